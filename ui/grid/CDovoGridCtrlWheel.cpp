/*
 * Turns the mouse wheel into zooming with Ctrl held, or else into scrolling by pages or lines as
 * the system setting asks. Fractions of a line are carried in m_fWheelRemainder between messages,
 * so fine-grained wheels scroll evenly.
 */
#include <cmath>
#include <cstdlib>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

const double kZoomStep = 0.1;
// Lines per notch that scroll a page instead.
const UINT kPagePerNotch = static_cast<UINT>(-1);

UINT WheelScrollLines() {
  UINT lines = 0;
  return ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0) ? lines : 1;
}

}  // namespace

BOOL CDovoGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  // The open menu has the wheel.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return TRUE;
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return FALSE;
  if ((nFlags & MK_CONTROL) != 0) {
    // The wheel message gives screen coordinates; SetScale gets the point relative to the list's
    // corner.
    ScreenToClient(&point);
    point -= m_rectList.TopLeft();
    SetScale(m_dScale + (zDelta > 0 ? kZoomStep : -kZoomStep), TRUE, point.x, point.y);
    return TRUE;
  }
  if (m_nVertScrollPage >= m_nVertScrollTotal) return FALSE;

  // A turn the other way drops what the last one carried.
  if ((m_fWheelRemainder > 0) != (zDelta > 0)) m_fWheelRemainder = 0;
  const UINT lines = WheelScrollLines();
  const bool down = zDelta < 0;
  if (lines == kPagePerNotch) {
    OnVScroll(down ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
    return TRUE;
  }
  // At 3 lines per notch, a delta of 60 wants 1.5 lines: one is scrolled and 0.5 kept, so the next
  // 60 scrolls two.
  const float wanted = static_cast<float>(zDelta / 120.0 * lines + m_fWheelRemainder);
  const int count = std::abs(static_cast<int>(wanted));
  m_fWheelRemainder = wanted - std::trunc(wanted);
  if (m_nWheelLineLimit == -1 || count < m_nWheelLineLimit) {
    m_bHoldScrollPaint = TRUE;
    for (int i = 0; i < count; ++i) OnVScroll(down ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    m_bHoldScrollPaint = FALSE;
    if (count > 0) UpdateWindow();
  } else {
    // At or above the limit one jump replaces the single steps: 6 lines of 20 pixels move 120.
    const int distance = count * m_nRowHeight;
    OnVScroll(SB_THUMBPOSITION, m_nVertScrollOffset + (down ? distance : -distance), nullptr);
  }
  return TRUE;
}
