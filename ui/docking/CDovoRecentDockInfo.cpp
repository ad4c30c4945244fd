/*
 * Remembers where a pane was last docked and where it last floated, in two separate records.
 * StoreDockInfo picks the record by whether the pane now has a parent mini frame, and SetInfo
 * copies one of the two from another bar. Sliders and frames are kept as window handles and looked
 * up in MFC's permanent map when needed, so one that has closed is found as null instead of being
 * used.
 */
#include "ui/docking/CDovoRecentDockInfo.h"

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/DovoRegisteredMessages.h"

CDovoRecentDockInfo& CDovoRecentDockInfo::operator=(const CDovoRecentDockInfo& src) {
  if (this == &src) return *this;
  m_rectRecentFloatingRect = src.m_rectRecentFloatingRect;
  m_dwRecentAlignmentToFrame = src.m_dwRecentAlignmentToFrame;
  m_nRecentRowIndex = src.m_nRecentRowIndex;
  m_pRecentDockBar = src.m_pRecentDockBar;
  m_pRecentDockBarRow = src.m_pRecentDockBarRow;
  m_nRecentIndex = src.m_nRecentIndex;
  m_hRecentDefaultSlider = src.m_hRecentDefaultSlider;
  m_hRecentMiniFrame = src.m_hRecentMiniFrame;
  m_recentSliderInfo = src.m_recentSliderInfo;
  m_recentMiniFrameInfo = src.m_recentMiniFrameInfo;
  return *this;
}

void CDovoRecentDockInfo::StoreDockInfo(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pTabbedBar) {
  // Bars that are not docking panes store nothing here.
  auto* bar = dynamic_cast<CDovoDockingControlBar*>(m_pBar);
  if (bar == nullptr) return;
  const CDovoSlider* slider = pTabbedBar != nullptr ? pTabbedBar->GetDefaultSlider() : bar->GetDefaultSlider();
  CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame();
  if (miniFrame == nullptr) {
    StoreDocked(*bar, pRecentContainer, pTabbedBar, slider);
  } else {
    StoreFloating(*bar, *miniFrame, pRecentContainer, pTabbedBar);
  }
}

void CDovoRecentDockInfo::StoreDocked(CDovoDockingControlBar& bar, CDovoBarContainer* pRecentContainer,
                                      CDovoDockingControlBar* pTabbedBar, const CDovoSlider* slider) {
  // With neither a frame nor a slider, the docked record stays as it was. The floating record lets
  // go of its nodes, though it still takes the pane's rectangle and percent.
  if (slider == nullptr) {
    m_hRecentMiniFrame = nullptr;
    m_recentMiniFrameInfo.StoreDockInfo(nullptr, &bar);
    return;
  }
  m_recentSliderInfo.StoreDockInfo(pRecentContainer, &bar, pTabbedBar);
  // Client coordinates stay right when the main window moves. With the dock site's client origin
  // at screen (100, 150), a pane at (120, 180) is kept at (20, 30).
  if (CWnd* dockSite = bar.GetDockSite()) dockSite->ScreenToClient(m_recentSliderInfo.m_rectDockedRect);
  m_hRecentDefaultSlider = slider->GetSafeHwnd();
  m_dwRecentAlignmentToFrame = slider->GetCurrentAlignment();
}

void CDovoRecentDockInfo::StoreFloating(CDovoDockingControlBar& bar, CWnd& miniFrame,
                                        CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pTabbedBar) {
  // Looked up before the handle is overwritten, as the earlier frame still has to be told below.
  auto* earlierFrame = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(m_hRecentMiniFrame));
  m_hRecentMiniFrame = miniFrame.GetSafeHwnd();
  m_recentMiniFrameInfo.StoreDockInfo(pRecentContainer, &bar, pTabbedBar);
  miniFrame.ScreenToClient(m_recentMiniFrameInfo.m_rectDockedRect);
  // This is the rectangle of the whole frame on the screen, unlike the pane's own rectangle
  // converted above.
  miniFrame.GetWindowRect(m_rectRecentFloatingRect);
  // The frame the pane left closes itself when the pane was its last one.
  if (earlierFrame != nullptr && earlierFrame->GetSafeHwnd() != nullptr) {
    earlierFrame->PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME, 0, 0);
  }
}

void CDovoRecentDockInfo::SetInfo(BOOL bForDock, const CDovoRecentDockInfo& srcInfo) {
  // Only one half is taken; the other place and the toolbar row fields keep their values.
  if (bForDock) {
    m_dwRecentAlignmentToFrame = srcInfo.m_dwRecentAlignmentToFrame;
    m_hRecentDefaultSlider = srcInfo.m_hRecentDefaultSlider;
    m_recentSliderInfo.SetInfo(srcInfo.m_recentSliderInfo);
  } else {
    m_rectRecentFloatingRect = srcInfo.m_rectRecentFloatingRect;
    m_hRecentMiniFrame = srcInfo.m_hRecentMiniFrame;
    m_recentMiniFrameInfo.SetInfo(srcInfo.m_recentMiniFrameInfo);
  }
}

void CDovoRecentDockInfo::SaveListOfRecentBars(const CList<HWND, HWND>& list, BOOL bForSlider) {
  CList<HWND, HWND>& place = Place(bForSlider).m_lstRecentListOfBars;
  place.RemoveAll();
  place.AddTail(&list);
}

CDovoSlider* CDovoRecentDockInfo::GetRecentDefaultSlider() const {
  return dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(m_hRecentDefaultSlider));
}
