/*
 * Captures the state of a frame's control bars and puts it back, with a named profile as the
 * store. Saving walks the frame's child windows and records one entry per bar; loading finds each
 * bar again by its control id, so ids must stay the same between the two.
 */
#include "platform/mfc/CControlBar.h"
#include "platform/mfc/CDockState.h"
#include "platform/mfc/CFrameWnd.h"

namespace {

// The frame's bars: its own children that are bar objects.
template <typename Visit>
void ForEachBar(HWND hWndFrame, Visit visit) {
  for (HWND hWnd = ::GetTopWindow(hWndFrame); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    // Only a window that already has a permanent wrapper is considered, so the walk creates no
    // temporary objects.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar))) visit(static_cast<CControlBar*>(pWnd));
  }
}

}  // namespace

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  CControlBar* pFound = nullptr;
  ForEachBar(m_hWnd, [&](CControlBar* pBar) {
    // The walk cannot stop early, so the null test makes the first bar in Z order win when two
    // share an id.
    if (pFound == nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID) pFound = pBar;
  });
  return pFound;
}

void CFrameWnd::GetDockState(CDockState& state) const {
  state.Clear();
  ForEachBar(m_hWnd, [&](CControlBar* pBar) {
    auto* pInfo = new CControlBarInfo;
    pInfo->m_pBar = pBar;
    pInfo->m_nBarID = static_cast<UINT>(pBar->GetDlgCtrlID());
    pInfo->m_bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    pInfo->m_bHorz = (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    pInfo->m_bFloating = (pBar->GetBarStyle() & CBRS_FLOATING) != 0;
    CRect rect;
    pBar->GetWindowRect(&rect);
    // Window rectangles come in screen coordinates; the saved position is relative to the frame's
    // client area.
    ScreenToClient(&rect);
    pInfo->m_pointPos = rect.TopLeft();
    state.m_arrBarInfo.Add(pInfo);
  });
}

void CFrameWnd::SetDockState(const CDockState& state) {
  for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
    const auto* pInfo = static_cast<const CControlBarInfo*>(state.m_arrBarInfo[i]);
    // Bars saved by an older layout that this frame no longer has are skipped.
    if (CControlBar* pBar = GetControlBar(pInfo->m_nBarID)) pBar->ShowWindow(pInfo->m_bVisible ? SW_SHOWNA : SW_HIDE);
  }
  // One layout pass after the loop covers all the bars shown or hidden.
  RecalcLayout();
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const {
  CDockState state;
  GetDockState(state);
  state.SaveState(lpszProfileName);
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName) {
  CDockState state;
  if (state.LoadState(lpszProfileName)) SetDockState(state);
}
