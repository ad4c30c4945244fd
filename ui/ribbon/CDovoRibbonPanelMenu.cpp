/*
 * Drives the popup window around a ribbon menu bar: it sizes a gallery's drop-down, scrolls the
 * list by whole elements and offers keys to the bar. The scroll position is the bar's
 * m_nFirstVisibleRow. Both wheel and ScrollToShow change it one row at a time and call
 * AdjustLocations after each step, because the next step is decided on the new element positions.
 */
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

#include <cstdlib>

#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CDovoRibbonPanelMenu::CDovoRibbonPanelMenu(CDovoRibbonPaletteButton* pPaletteButton) : m_wndRibbonBar(pPaletteButton) {
  m_bScrollable = TRUE;
  if (!pPaletteButton->IsMenuResizeEnabled()) return;
  const CSize size = m_wndRibbonBar.GetPanel()->GetPaletteMenuSize();
  if (size.cx <= 0 || size.cy <= 0) return;
  // The border counts on both sides: a 200 by 100 menu with a border of 3 is passed on as 206 by
  // 106.
  const int border = 2 * GetBorderSize();
  if (pPaletteButton->IsMenuResizeVertical()) {
    EnableVerticalResizing(size.cy + border);
  } else {
    EnableResizing(CSize(size.cx + border, size.cy + border));
  }
}

BEGIN_MESSAGE_MAP(CDovoRibbonPanelMenu, CDovoPopupMenu)
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CDovoRibbonPanelMenu::TakeWheelSteps(int& remainder, int delta) {
  // A turn the other way starts afresh.
  if ((remainder < 0 && delta > 0) || (remainder > 0 && delta < 0)) remainder = 0;
  remainder += delta;
  // Division rounds toward zero, so both directions behave alike. With a WHEEL_DELTA of 120, a
  // remainder of 80 and a turn of 50 make 130: one step, and 10 stays.
  const int steps = remainder / WHEEL_DELTA;
  remainder -= steps * WHEEL_DELTA;
  return steps;
}

BOOL CDovoRibbonPanelMenu::IsScrollUpAvailable() { return m_wndRibbonBar.m_nFirstVisibleRow > 0; }

BOOL CDovoRibbonPanelMenu::IsScrollDnAvailable() {
  const CDovoRibbonPanel* panel = m_wndRibbonBar.GetPanel();
  // Past the last element the list would start over at the top.
  return panel == nullptr || (panel->m_bNeedsScrolling && m_wndRibbonBar.m_nFirstVisibleRow < panel->GetCount() - 1);
}

void CDovoRibbonPanelMenu::ScrollToShow(const CDovoBaseRibbonElement& element) {
  if (!m_bScrollable || m_wndRibbonBar.GetSafeHwnd() == nullptr) return;
  BOOL scrolled = FALSE;
  for (;;) {
    CRect client;
    m_wndRibbonBar.GetClientRect(client);
    const CRect rect = element.GetRect();
    int step = 0;
    // Down is taken only while the element's top lies below the window's top. Otherwise an element
    // taller than the window would send the loop up and down without end.
    if (rect.top < client.top && IsScrollUpAvailable()) {
      step = -1;
    } else if (rect.bottom > client.bottom && rect.top > client.top && IsScrollDnAvailable()) {
      step = 1;
    }
    if (step == 0) break;
    m_wndRibbonBar.m_nFirstVisibleRow += step;
    m_wndRibbonBar.AdjustLocations();
    AdjustScroll(FALSE);
    scrolled = TRUE;
  }
  if (scrolled) m_wndRibbonBar.RedrawWindow();
}

void CDovoRibbonPanelMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The key may close this popup: nothing of it is touched after a taken key.
  if (m_wndRibbonBar.OnKey(nChar)) return;
  CDovoPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CDovoRibbonPanelMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  // A turn that arrives while another is being handled is dropped but still reported as handled.
  if (m_bWheelBusy) return TRUE;
  m_bWheelBusy = TRUE;
  const int steps = TakeWheelSteps(m_nWheelRemainder, zDelta);
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int before = bar->m_nFirstVisibleRow;
  // Positive steps go up, negative ones down. Steps beyond either end of the list change nothing.
  for (int step = 0; step < std::abs(steps); ++step) {
    if (steps < 0 && IsScrollDnAvailable()) {
      ++bar->m_nFirstVisibleRow;
    } else if (steps > 0 && IsScrollUpAvailable()) {
      --bar->m_nFirstVisibleRow;
    }
    // Each step decides on the list as the step before left it.
    if (bar->GetSafeHwnd() != nullptr) bar->AdjustLocations();
  }
  if (bar->m_nFirstVisibleRow != before && bar->GetSafeHwnd() != nullptr) {
    AdjustScroll(FALSE);
    bar->RedrawWindow();
  }
  m_bWheelBusy = FALSE;
  return TRUE;
}
