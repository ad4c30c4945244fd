#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// The tab of a tab-shaped outline: where it starts along the pane's strip
// side, and how long it is.
constexpr int kTabOffset = 10;
constexpr int kTabLength = 40;
// What a pane too narrow for the whole tab keeps right of the tab.
constexpr int kNarrowTabGap = 4;

}  // namespace

void CDovoDragFrameImpl::PlaceTabPreviewAt(CDovoBaseControlBar* pBar) {
  if (IsTabPreviewShown() || dynamic_cast<CDovoDockingControlBar*>(pBar) == nullptr) return;
  DrawTabOutline(pBar, FALSE);
  m_pTargetBar = pBar;
  m_pTabPreviewTarget = pBar;
  m_nTabPreviewIndex = 1;
}

void CDovoDragFrameImpl::RemoveTabPreview(CDovoBaseControlBar* pBar) {
  if (!IsTabPreviewShown()) return;
  DrawTabOutline(pBar != nullptr ? pBar : m_pTabPreviewTarget, TRUE);
  m_nTabPreviewIndex = -1;
  m_pTabPreviewTarget = nullptr;
}

void CDovoDragFrameImpl::DrawTabOutline(CDovoBaseControlBar* pBar, BOOL bErase) {
  // Drawn once and erased once: the outline is inverted, so a second pass
  // either way would leave it on the screen.
  if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || bErase != m_bTabOutlineDrawn) return;
  if (IsSmartDockingActive()) return;
  CRect window;
  pBar->GetWindowRect(window);
  const int width = dovoGlobalData.m_dragFrameWidthAlt;
  const int tabHeight = dovoGlobalData.m_textHeight;
  const BOOL onTop = CDovoTabbedControlBar::m_tabsOnTop;

  CRect body = window;
  CRect tab(window.left + kTabOffset, 0, window.left + kTabOffset + kTabLength, 0);
  if (onTop) {
    body.top += tabHeight;
    tab.top = window.top;
    tab.bottom = window.top + tabHeight;
  } else {
    body.bottom -= tabHeight;
    tab.top = window.bottom - tabHeight;
    tab.bottom = window.bottom;
  }
  if (tab.right >= window.right) tab.right = window.right - width - kNarrowTabGap;
  // Inverted once more, the line tab and body share goes, and the two
  // read as one shape.
  const int seamAt = onTop ? tab.bottom : tab.top;
  const CRect seam(tab.left + width, seamAt - width, tab.right - width, seamAt + width);

  const CRect none;
  for (const CRect& part : {tab, body, seam}) DrawFrameRect(none, part, TRUE, width, width);
  m_bTabOutlineDrawn = !bErase;
}
