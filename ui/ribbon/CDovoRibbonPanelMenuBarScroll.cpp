#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Where the scroll code moves the position, kept between 0 and max - page.
int ScrolledPosition(const SCROLLINFO& info, UINT code, int lineStep) {
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (code) {
    case SB_LINEUP:
      position -= lineStep;
      break;
    case SB_LINEDOWN:
      position += lineStep;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBPOSITION:
      position = info.nPos;
      break;
    case SB_THUMBTRACK:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      break;
  }
  return std::clamp(position, 0, std::max(info.nMax - page, 0));
}

}  // namespace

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
  const int position =
      ScrolledPosition(info, nSBCode, gallery != nullptr ? gallery->GetMenuRowHeight() : dovoGlobalData.m_textHeight);
  if (position != info.nPos) {
    if (gallery != nullptr) {
      m_pPanel->ScrollGallery(position);
    } else {
      m_pPanel->m_nScrollPosition = position;
      AdjustLocations();
    }
  }
  m_wndScrollBarVert.SetScrollPos(position);
  RedrawWindow();
}
