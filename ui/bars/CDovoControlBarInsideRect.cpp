/*
 * Shrinks a rectangle by the room a bar's borders and gripper take. CDovoControlBarImpl passes
 * zeros and reads the moved edges as insets.
 */
#include "ui/bars/CDovoControlBar.h"

namespace {

constexpr int kGripperSize = 7;

}  // namespace

void CDovoControlBar::CalcInsideRect(CRect& rect, BOOL horizontal) const {
  const DWORD style = GetBarStyle();
  if (!IsFloating() && !IsTabbed()) {
    if (style & CBRS_BORDER_LEFT) ++rect.left;
    if (style & CBRS_BORDER_TOP) ++rect.top;
    if (style & CBRS_BORDER_RIGHT) --rect.right;
    if (style & CBRS_BORDER_BOTTOM) --rect.bottom;
  }
  // With zeros, all borders 1 and no border styles, a horizontal left-to-right bar with a docked
  // gripper gives left 8, top 1, right -1 and bottom -1.
  const BOOL gripper = (style & CBRS_GRIPPER) != 0 && (style & CBRS_FLOATING) == 0;
  if (horizontal) {
    rect.left += m_nLeftBorder;
    rect.top += m_nTopBorder;
    rect.right -= m_nRightBorder;
    rect.bottom -= m_nBottomBorder;
    if (gripper) {
      if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
        rect.right -= kGripperSize;
      } else {
        rect.left += kGripperSize;
      }
    }
  } else {
    // The borders turn with the bar.
    rect.left += m_nTopBorder;
    rect.top += m_nLeftBorder;
    rect.right -= m_nBottomBorder;
    rect.bottom -= m_nRightBorder;
    if (gripper) rect.top += kGripperSize;
  }
}
