#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoDummyDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/DovoInvertedOutline.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// The tab of a tab-shaped outline: where it starts along the pane's strip
// side, and how long it is.
constexpr int kTabOffset = 10;
constexpr int kTabLength = 40;
// What a pane too narrow for the whole tab keeps right of the tab.
constexpr int kNarrowTabGap = 4;

// A placeholder tab would stand in a strip that is not drawn.
BOOL ShowsTabStrip(const CDovoBaseTabbedBar& tabbed) {
  return tabbed.GetVisibleTabsNum() > (tabbed.IsHideSingleTab() ? 1 : 0);
}

}  // namespace

CDovoDragFrameImpl::~CDovoDragFrameImpl() {
  if (m_pPlaceholder != nullptr && m_pPlaceholder->GetSafeHwnd() != nullptr) m_pPlaceholder->DestroyWindow();
  delete m_pPlaceholder;
}

void CDovoDragFrameImpl::PlaceTabPreviewAt(CDovoBaseControlBar* pBar) {
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(pBar);
  if (tabbed != nullptr && ShowsTabStrip(*tabbed)) {
    m_pTargetBar = pBar;
    PlaceTabPreview(tabbed, TRUE);
    return;
  }
  if (IsTabPreviewShown() || dynamic_cast<CDovoDockingControlBar*>(pBar) == nullptr) return;
  DrawTabOutline(pBar, FALSE);
  m_pTargetBar = pBar;
  m_pTabPreviewTarget = pBar;
  m_nTabPreviewIndex = 1;
}

void CDovoDragFrameImpl::PlaceTabPreview(CDovoBaseTabbedBar* pTabbedBar, BOOL bFirstTime) {
  CDovoBaseTabWnd* tabs = pTabbedBar != nullptr ? pTabbedBar->GetUnderlyingTabWnd() : nullptr;
  if (IsTabPreviewShown() || tabs == nullptr || m_pDraggedWnd == nullptr) return;
  if (!bFirstTime) EndDrawDragFrame(FALSE);
  CWnd* named = m_pDraggedWnd;
  if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(m_pDraggedWnd)) named = frame->GetFirstControlBar();
  CString label;
  if (named != nullptr) named->GetWindowText(label);

  if (m_pPlaceholder == nullptr) m_pPlaceholder = new CDovoDummyDockingControlBar;
  if (m_pPlaceholder->GetSafeHwnd() == nullptr) {
    CWnd* parent = m_pDockManager != nullptr ? m_pDockManager->GetDockSiteFrameWnd() : nullptr;
    if (parent == nullptr) parent = m_pDraggedWnd->GetTopLevelFrame();
    if (!m_pPlaceholder->CreatePlaceholder(parent)) return;
  }
  tabs->AddTab(m_pPlaceholder, label, static_cast<UINT>(-1), TRUE);
  if (IsSmartDockingActive()) m_pDraggedWnd->ShowWindow(SW_HIDE);
  m_nTabPreviewIndex = tabs->GetTabFromHwnd(m_pPlaceholder->GetSafeHwnd());
  m_pTabPreviewTarget = pTabbedBar;
}

void CDovoDragFrameImpl::RemoveTabPreview(CDovoBaseControlBar* pBar) {
  if (!IsTabPreviewShown()) return;
  CDovoBaseControlBar* target = pBar != nullptr ? pBar : m_pTabPreviewTarget;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(target);
  const BOOL smart = IsSmartDockingActive();
  if (tabbed != nullptr && !m_bTabOutlineDrawn && m_pPlaceholder != nullptr &&
      m_pPlaceholder->GetSafeHwnd() != nullptr) {
    m_pPlaceholder->ShowWindow(SW_HIDE);
    CDovoBaseTabWnd* tabs = tabbed->GetUnderlyingTabWnd();
    if (tabs != nullptr && tabs->GetTabWnd(m_nTabPreviewIndex) == m_pPlaceholder) {
      // The strip redraws without the placeholder while the outline's lock
      // would keep it as it was.
      if (m_bUpdateLocked) m_pDockManager->LockUpdate(FALSE);
      tabs->RemoveTab(m_nTabPreviewIndex, TRUE);
      if (m_bUpdateLocked) m_pDockManager->LockUpdate(TRUE);
    }
    if (smart) m_pDraggedWnd->ShowWindow(SW_SHOW);
  } else {
    DrawTabOutline(target, TRUE);
  }
  m_nTabPreviewIndex = -1;
  m_pTabPreviewTarget = nullptr;
}

void CDovoDragFrameImpl::DrawTabOutline(CDovoBaseControlBar* pBar, BOOL bErase) {
  if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr) return;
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

  // An outline inverted before the markers started is erased as drawn.
  const BOOL inverted = bErase && m_bTabOutlineDrawn;
  if (IsSmartDockingActive() && !inverted) {
    CDovoSmartDockingManager& markers = *m_pDockManager->m_pSDManager;
    if (bErase) {
      markers.HidePlace();
    } else {
      markers.ShowTabbedPlaceAt(body, kTabOffset, tab.Width(), tab.Height());
    }
    return;
  }
  // Drawn once and erased once: the outline is inverted, so a second pass
  // either way would leave it on the screen.
  if (bErase != m_bTabOutlineDrawn) return;

  for (const CRect& part : {tab, body, seam}) DovoInvertOutline(nullptr, part, width, width);
  m_bTabOutlineDrawn = !bErase;
}
