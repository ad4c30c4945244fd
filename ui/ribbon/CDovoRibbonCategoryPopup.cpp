/*
 * Shows the category of a minimized ribbon in a popup window, and trims a rectangle to the monitor
 * the ribbon is on. The popup and the tab are linked before the window is created, and a failed
 * creation undoes the tab's side of the link.
 */
#include <algorithm>
#include <memory>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

void CDovoRibbonCategory::ClampToWorkArea(const CDovoRibbonBar& ribbonBar, CRect& rect) {
  CRect bar;
  ribbonBar.GetWindowRect(bar);
  CRect work;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  const HMONITOR monitor = ::MonitorFromPoint(bar.TopLeft(), MONITOR_DEFAULTTONEAREST);
  if (monitor != nullptr && ::GetMonitorInfo(monitor, &info)) {
    work = info.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  }
  // The rectangle is cut, not moved, and its height is left alone: with a work area from 0 to
  // 1920, 1800..2100 becomes 1800..1920.
  rect.left = std::max(rect.left, work.left);
  rect.right = std::min(rect.right, work.right);
}

CDovoRibbonPanelMenu* CDovoRibbonCategory::ShowInPopup(const CRect& rect) {
  CDovoRibbonBar* bar = m_pParentRibbonBar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->GetHideFlags() != CDovoRibbonBar::kMinimized) {
    return nullptr;
  }
  auto popup = std::make_unique<CDovoRibbonPanelMenu>(this, rect.Size());
  // The popup holds a copy of the category; this link to the original tab lets ReleaseCategoryTab
  // find it later.
  popup->GetRibbonBar()->GetCategory()->m_pParentMenuElement = &m_Tab;
  const BOOL rtl = (bar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  m_Tab.SetDroppedDown(popup.get());
  if (!popup->Create(bar, rtl ? rect.right : rect.left, rect.top, nullptr)) {
    m_Tab.SetDroppedDown(nullptr);
    return nullptr;
  }
  // From here the popup goes with its window.
  popup->m_bAutoDelete = TRUE;
  m_Tab.m_bIsPopupShown = TRUE;
  return popup.release();
}
