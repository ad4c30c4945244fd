#pragma once
#include "ui/planner/CDovoAppointmentDrawStruct.h"

// A part drawn on screen, which also knows where its in-place edit opens,
// where a click starts editing and whether its drawing left something out.
class CDovoAppointmentDrawStructEx : public CDovoAppointmentDrawStruct {
 public:
  CDovoAppointmentDrawStructEx() { CDovoAppointmentDrawStructEx::Reset(); }

  void Reset() override;

  int GetPartial() const { return partial; }
  void SetPartial(int value) { partial = value; }
  const CRect& GetEditRect() const { return editRect; }
  void SetEditRect(const CRect& value) { editRect = value; }
  const CRect& GetTextRect() const { return textRect; }
  void SetTextRect(const CRect& value) { textRect = value; }

  // The times or the text did not fit: the part offers a tooltip.
  int partial = 0;
  CRect editRect;
  CRect textRect;
};
