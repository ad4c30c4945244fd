#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A push button that picks a colour. A ribbon colour gallery it hosts hands
// it the colour the user chose there.
class CDovoColorButton : public CDovoButton {
  DECLARE_DYNAMIC(CDovoColorButton)

 public:
  static constexpr COLORREF kAutomaticColor = static_cast<COLORREF>(-1);

  // Repaints the window, when there is one.
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_Color; }

 protected:
  COLORREF m_Color = kAutomaticColor;
};
