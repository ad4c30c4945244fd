#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

// The library frames know which control IDs they gave to bars the user made.
const CDovoFrameImpl* FrameImplOf(CFrameWnd* frame) {
  if (auto* plain = dynamic_cast<CDovoFrameWnd*>(frame)) return &plain->m_Impl;
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return &mdi->m_Impl;
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return &inPlace->m_Impl;
  return nullptr;
}

}  // namespace

void CDovoToolBar::EnableCustomizeButton(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeText,
                                         BOOL bQuickCustomize) {
  BOOL bChanged = FALSE;
  if (bEnable) {
    if (m_customizeButton != nullptr) {
      m_customizeButton->m_uiCustomizeCmdId = uiCustomizeCmd;
      m_customizeButton->m_strCustomizeText = strCustomizeText;
    } else {
      const int index = InsertButtonCopy(CCustomizeButton(uiCustomizeCmd, strCustomizeText));
      if (index < 0) return;
      m_customizeButton = static_cast<CCustomizeButton*>(GetButton(index));
      bChanged = TRUE;
    }
    m_customizeOptions.quickCustomize = bQuickCustomize;
  } else if (m_customizeButton != nullptr) {
    // RemoveButton keeps the chevron; it is always the last button.
    ShiftIndexesAfterRemoval(GetCount() - 1);
    CDovoToolbarButton* pChevron = m_Buttons.RemoveTail();
    pChevron->OnCancelMode();
    delete pChevron;
    m_customizeButton = nullptr;
    bChanged = TRUE;
  }
  if (GetSafeHwnd() == nullptr) return;
  if (bChanged) {
    AdjustLayout();
    if (!IsFloating()) AdjustDockingLayout();
  }
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoToolBar::EnableDocking(DWORD dwAlignment) {
  SetBehaviourStyle(DOVO_CBRS_FLOAT);
  SetEnabledAlignment(dwAlignment);
}

BOOL CDovoToolBar::IsSiblingInSameDockBar() const {
  const CustomizeOptions& options = m_customizeOptions;
  if (!options.siblingPairing || options.sibling == nullptr) return FALSE;
  const CDovoDockBar* pDockBar = GetParentDockBar();
  return pDockBar != nullptr && options.sibling->GetParentDockBar() == pDockBar;
}

BOOL CDovoToolBar::IsSameSiblingRow() const {
  const CustomizeOptions& options = m_customizeOptions;
  if (!options.siblingPairing || options.sibling == nullptr) return FALSE;
  return m_dockRow != nullptr && options.sibling->m_dockRow == m_dockRow;
}

void CDovoToolBar::ShowSiblingInOneRow() {
  if (IsSiblingInSameDockBar() && !IsSameSiblingRow()) MoveSibling(TRUE);
}

void CDovoToolBar::ShowSiblingInTwoRows() {
  if (IsSiblingInSameDockBar() && IsSameSiblingRow()) MoveSibling(FALSE);
}

void CDovoToolBar::MoveSibling(BOOL bIntoThisRow) {
  CDovoDockBar* dockBar = GetParentDockBar();
  CDovoToolBar* sibling = m_customizeOptions.sibling;
  if (dockBar == nullptr || m_dockRow == nullptr) return;
  CRect mine;
  GetWindowRect(mine);
  dockBar->ScreenToClient(mine);
  CRect place;
  sibling->GetWindowRect(place);
  const BOOL horizontal = IsHorizontal();
  if (bIntoThisRow) {
    place.MoveToXY(horizontal ? mine.right : mine.left, horizontal ? mine.top : mine.bottom);
  } else {
    // Just past this bar's row, where the dock bar finds the next row or makes one.
    const int across = m_dockRow->GetOffset() + m_dockRow->GetExtent();
    place.MoveToXY(horizontal ? mine.left : across, horizontal ? across : mine.top);
  }
  dockBar->ClientToScreen(place);
  dockBar->RemoveControlBar(sibling);
  dockBar->DockControlBar(sibling, DM_RECT, place);
  AdjustDockingLayout();
}

BOOL CDovoToolBar::IsUserDefined() const {
  const CDovoFrameImpl* pImpl = FrameImplOf(GetTopLevelFrame());
  return pImpl != nullptr && pImpl->IsUserToolbarID(static_cast<UINT>(GetDlgCtrlID()));
}

// Controls on the buttons are painted as the bar wants only while the user
// customizes the bar.
HBRUSH CDovoToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (m_bCustomizeMode && !m_locked && pWnd != nullptr) {
    for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
      CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
      if (!pButton->IsEmbeddedWindowOrChild(pWnd->GetSafeHwnd())) continue;
      if (HBRUSH brush = pButton->OnCtlColor(pDC, nCtlColor)) return brush;
      break;
    }
  }
  return CDovoBaseToolBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

// The whole window belongs to the buttons: the frame around them is not a
// sizing border.
LRESULT CDovoToolBar::OnNcHitTest(CPoint /*point*/) { return HTCLIENT; }

// A bar of menu items lives inside its popup, which draws the frame around
// it: the whole window is its items'.
void CDovoToolBar::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) {
  if (m_menuMode) {
    CDovoBaseToolBar::OnNcCalcSize(calcValidRects, params);
    return;
  }
  m_ncImpl.CalcNcSize(params->rgrc[0]);
}

void CDovoToolBar::OnNcPaint() {
  if (m_menuMode) {
    CDovoBaseToolBar::OnNcPaint();
    return;
  }
  m_ncImpl.DrawNcArea();
}
