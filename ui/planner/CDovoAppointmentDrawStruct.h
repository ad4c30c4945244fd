#pragma once
#include <afxwin.h>

// One drawn part of an appointment: its rectangle, which of the
// appointment's ends it holds and whether it is painted.
class CDovoAppointmentDrawStruct {
 public:
  // The part holds the appointment's start (1) or finish (2).
  enum Border { BorderStart = 1, BorderFinish = 2 };

  CDovoAppointmentDrawStruct() { CDovoAppointmentDrawStruct::Reset(); }
  virtual ~CDovoAppointmentDrawStruct() = default;

  virtual void Reset();

  const CRect& GetRect() const { return rect; }
  void SetRect(const CRect& value) { rect = value; }
  int GetBorder() const { return border; }
  void SetBorder(int value) { border = value; }
  BOOL IsVisible() const { return visible; }
  void SetVisible(BOOL value) { visible = value; }

  CRect rect;
  int border = 0;
  BOOL visible = FALSE;
};
