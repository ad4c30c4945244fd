/*
 * Stores a button's colour and repaints its window if one exists.
 */
#include "ui/pickers/CDovoColorButton.h"

IMPLEMENT_DYNAMIC(CDovoColorButton, CDovoButton)

void CDovoColorButton::SetColor(COLORREF color) {
  m_Color = color;
  if (GetSafeHwnd() != nullptr) Invalidate();
}
