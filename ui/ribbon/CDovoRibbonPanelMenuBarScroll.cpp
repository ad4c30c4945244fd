/*
 * Moves the content of a gallery or backstage popup when its own scroll bar is used, then sets the
 * bar to the position reached; messages of other bars go to the base class.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonScrollStep.h"

void CDovoRibbonPanelMenuBar::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  const HWND own = m_wndScrollBarVert.GetSafeHwnd();
  if (own == nullptr || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != own) {
    CDovoPopupMenuBar::OnVScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  m_wndScrollBarVert.GetScrollInfo(&info, SIF_ALL);
  // A range the page all but covers has nothing to scroll.
  if (info.nMax - static_cast<int>(info.nPage) < 2) return;
  // A gallery scrolls by its rows, the backstage view by lines of text.
  CDovoRibbonPaletteButton* gallery = m_pPanel->GetPaletteButton();
  const int line = gallery != nullptr ? gallery->GetMenuRowHeight() : dovoGlobalData.m_textHeight;
  const int position = RibbonScrolledPosition(info, nSBCode, line, info.nPos, info.nTrackPos);
  if (position != info.nPos) {
    // The gallery shifts its laid-out rectangles in place; the other case stores the position and
    // has the locations adjusted to it.
    if (gallery != nullptr) {
      m_pPanel->ScrollGallery(position);
    } else {
      m_pPanel->m_nScrollPosition = position;
      AdjustLocations();
    }
  }
  // Windows doesn't keep a dragged thumb where it was dropped, so the position is set even if it
  // is unchanged.
  m_wndScrollBarVert.SetScrollPos(position);
  RedrawWindow();
}
