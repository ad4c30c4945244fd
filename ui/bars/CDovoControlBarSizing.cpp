/*
 * Computes a bar's inner area and its size along the row. UpdateStoredRect records the size the
 * layout asks for, and StretchBar takes it as the ceiling when growing, so the record must be
 * current before a shrunken bar can regain its length.
 */
#include <algorithm>

#include "ui/bars/CDovoControlBar.h"

namespace {

// The gripper's room beside a docked bar's buttons.
constexpr int kGripperSize = 7;

}  // namespace

void CDovoControlBar::CalcInsideRect(CRect& rect, BOOL horizontal) const {
  const DWORD style = GetBarStyle();
  if (!IsFloating() && !IsTabbed()) {
    if ((style & CBRS_BORDER_LEFT) != 0) rect.left++;
    if ((style & CBRS_BORDER_TOP) != 0) rect.top++;
    if ((style & CBRS_BORDER_RIGHT) != 0) rect.right--;
    if ((style & CBRS_BORDER_BOTTOM) != 0) rect.bottom--;
  }
  const BOOL gripper = (style & CBRS_GRIPPER) != 0 && (style & CBRS_FLOATING) == 0;
  if (horizontal) {
    rect.left += m_nLeftBorder;
    rect.top += m_nTopBorder;
    rect.right -= m_nRightBorder;
    rect.bottom -= m_nBottomBorder;
    if (gripper) {
      // The extended style needs a window; before there is one, the gripper goes on the left.
      const BOOL rightToLeft = GetSafeHwnd() != nullptr && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
      if (rightToLeft) {
        rect.right -= kGripperSize;
      } else {
        rect.left += kGripperSize;
      }
    }
  } else {
    rect.left += m_nTopBorder;
    rect.top += m_nLeftBorder;
    rect.right -= m_nBottomBorder;
    rect.bottom -= m_nRightBorder;
    if (gripper) rect.top += kGripperSize;
  }
}

void CDovoControlBar::UpdateStoredRect() {
  if (GetSafeHwnd() == nullptr) return;
  CRect window;
  GetWindowRect(window);
  // Only the top-left corner comes from the window. The size is the calculated one, so a bar that
  // is squeezed now still records its full length.
  const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
  window.right = window.left + size.cx;
  window.bottom = window.top + size.cy;
  if (CWnd* parent = GetParent()) parent->ScreenToClient(window);
  m_storedRect = window;
}

// Returns the part of the stretch actually applied, which may be 0.
int CDovoControlBar::StretchBar(int stretch, HDWP /*deferred*/) {
  if (GetSafeHwnd() == nullptr) return 0;
  const BOOL horizontal = IsHorizontal();
  CRect window;
  GetWindowRect(window);
  const int length = horizontal ? window.Width() : window.Height();
  const int storedLength = horizontal ? m_storedRect.Width() : m_storedRect.Height();
  CSize minimum;
  GetMinSize(minimum);
  const int minimumLength = horizontal ? minimum.cx : minimum.cy;
  if (stretch > 0) {
    // At length 100, stored length 130 and minimum 80, a request of 50 yields 30 and one of -50
    // yields -20. The inner max keeps a bar already past a limit from moving the opposite way.
    stretch = std::min(stretch, std::max(0, storedLength - length));
  } else if (stretch < 0) {
    stretch = std::max(stretch, -std::max(0, length - minimumLength));
  }
  if (stretch == 0) return 0;
  if (horizontal) {
    window.right += stretch;
  } else {
    window.bottom += stretch;
  }
  if (CWnd* parent = GetParent()) parent->ScreenToClient(window);
  MoveWindow(window, TRUE, nullptr);
  return stretch;
}
