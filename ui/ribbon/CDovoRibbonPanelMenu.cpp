#include "ui/ribbon/CDovoRibbonPanelMenu.h"

#include <cstdlib>

#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CDovoRibbonPanelMenu::CDovoRibbonPanelMenu(CDovoRibbonPaletteButton* pPaletteButton) : m_wndRibbonBar(pPaletteButton) {
  m_bScrollable = TRUE;
  if (!pPaletteButton->IsMenuResizeEnabled()) return;
  const CSize size = m_wndRibbonBar.GetPanel()->GetPaletteMenuSize();
  if (size.cx <= 0 || size.cy <= 0) return;
  const int border = 2 * GetBorderSize();
  if (pPaletteButton->IsMenuResizeVertical()) {
    EnableVerticalResizing(size.cy + border);
  } else {
    EnableResizing(CSize(size.cx + border, size.cy + border));
  }
}

BEGIN_MESSAGE_MAP(CDovoRibbonPanelMenu, CDovoPopupMenu)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

int CDovoRibbonPanelMenu::TakeWheelSteps(int& remainder, int delta) {
  // A turn the other way starts afresh.
  if ((remainder < 0 && delta > 0) || (remainder > 0 && delta < 0)) remainder = 0;
  remainder += delta;
  const int steps = remainder / WHEEL_DELTA;
  remainder -= steps * WHEEL_DELTA;
  return steps;
}

BOOL CDovoRibbonPanelMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  if (m_bWheelBusy) return TRUE;
  m_bWheelBusy = TRUE;
  const int steps = TakeWheelSteps(m_nWheelRemainder, zDelta);
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int before = bar->m_nFirstVisibleRow;
  for (int step = 0; step < std::abs(steps); ++step) {
    if (steps < 0 && m_wndRibbonBar.GetPanel()->m_bNeedsScrolling) {
      ++bar->m_nFirstVisibleRow;
    } else if (steps > 0 && bar->m_nFirstVisibleRow > 0) {
      --bar->m_nFirstVisibleRow;
    }
  }
  if (bar->m_nFirstVisibleRow != before && bar->GetSafeHwnd() != nullptr) {
    bar->AdjustLocations();
    AdjustScroll(FALSE);
    bar->RedrawWindow();
  }
  m_bWheelBusy = FALSE;
  return TRUE;
}
