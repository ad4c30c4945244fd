#include "ui/bars/CDovoDropDownFrame.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"

namespace {

// Room for the border around the toolbar.
const int kExtraWidth = 6;
const int kExtraHeight = 8;
// Between the button and a popup that opens above it.
const int kGapAboveButton = 4;

CRect WorkAreaAt(CPoint point) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return CRect(info.rcWork);
  CRect work;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

}  // namespace

void CDovoDropDownFrame::RecalcLayout(BOOL /*bNotify*/) {
  if (GetSafeHwnd() == nullptr || m_wndToolBar.GetSafeHwnd() == nullptr) return;
  const BOOL below = IsBelowHorizontalBar();
  // Under a horizontal bar the items stand in a column, beside a vertical one in a row.
  CSize size = m_wndToolBar.CalcSize(below);
  size.cx += kExtraWidth;
  size.cy += kExtraHeight;

  const CRect work = WorkAreaAt(CPoint(m_x, m_y));
  if (m_x + size.cx > work.right) {
    CDovoToolBar* bar = GetParentToolBar();
    if (below || bar == nullptr) {
      m_x = work.right - size.cx - 1;
    } else {
      CRect rectBar;
      bar->GetWindowRect(rectBar);
      m_x = rectBar.left - size.cx;
    }
  }
  if (m_y + size.cy > work.bottom) {
    m_y -= size.cy;
    if (m_pParentBtn != nullptr) {
      m_y -= m_pParentBtn->m_rect.Height() + kGapAboveButton;
    } else if (m_y < 0) {
      m_y = 0;
    }
  }
  SetWindowPos(nullptr, m_x, m_y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoDropDownFrame::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (m_wndToolBar.GetSafeHwnd() == nullptr) return;
  m_wndToolBar.SetWindowPos(nullptr, kBorderSize, kBorderSize, cx - 2 * kBorderSize, cy - 2 * kBorderSize,
                            SWP_NOZORDER | SWP_NOACTIVATE);
}
