/*
 * Setters for the strip's options, the tab order and the placeholder tab. They store the value
 * first and then redo the layout, which RecalcLayoutIfCreated skips while there is no window, so
 * options can be set before creation. Where a change makes the old scroll position meaningless,
 * the strip goes back to its start.
 */
#include "ui/frames/CDovoTabWnd.h"

namespace {

constexpr UINT kTipScrollRight = 16049;
constexpr UINT kTipActiveFiles = 16050;

}  // namespace

void CDovoTabWnd::RecalcLayoutIfCreated() {
  if (GetSafeHwnd() != nullptr) RecalcLayout();
}

// Flat tabs without scroll buttons have no right button to turn into the list.
void CDovoTabWnd::SetHideOverflowTabs(BOOL bHide) {
  if (m_flat && !m_scrollButtons) return;
  m_hideOverflow = bHide;
  if (m_rightButton.GetSafeHwnd() != nullptr) {
    CString tip;
    tip.LoadString(bHide ? kTipActiveFiles : kTipScrollRight);
    m_rightButton.SetTooltip(tip);
    UpdateButtonGlyphs();
  }
  RecalcLayoutIfCreated();
  // The old offset belongs to the other overflow mode, so scrolling restarts before the active tab
  // is brought into view.
  m_scrollOffset = 0;
  m_firstVisibleTab = 0;
  if (GetSafeHwnd() != nullptr) EnsureVisible(m_iActiveTab);
}

// The layout and the drawing each ask for one of the two edges: any other
// value would put the strip on one edge and the tabs on the other.
void CDovoTabWnd::SetLocation(int location) {
  CDovoBaseTabWnd::SetLocation(location == LOCATION_TOP ? LOCATION_TOP : LOCATION_BOTTOM);
}

void CDovoTabWnd::SetWndAreaBorder(BOOL border, BOOL redraw) {
  // With redraw off the new value is only stored and shows at the next paint.
  if (m_drawFrame == border) return;
  m_drawFrame = border;
  if (!redraw || GetSafeHwnd() == nullptr) return;
  Invalidate(TRUE);
  UpdateWindow();
}

void CDovoTabWnd::SetStripCloseButton(BOOL closeButton) {
  m_closeButton = closeButton;
  RecalcLayoutIfCreated();
}

// Gives only the modes 0 and 1; higher ones need SetCloseOnTabMode.
void CDovoTabWnd::SetCloseOnTab(BOOL bCloseOnTab) { SetCloseOnTabMode(bCloseOnTab ? 1 : 0); }

void CDovoTabWnd::SetCloseOnTabMode(int mode) {
  m_closeOnTabMode = mode;
  RecalcLayoutIfCreated();
  if (GetSafeHwnd() != nullptr) EnsureVisible(m_iActiveTab);
}

void CDovoTabWnd::SetBoldActiveTab(BOOL bBold) {
  // Flat tabs store FALSE whatever is asked, so a later change of style does not bring the bold
  // text back.
  m_boldActiveTab = bBold && !m_flat;
  RecalcLayoutIfCreated();
  UpdateSharedScrollBar();
}

void CDovoTabWnd::HideSingleTab(BOOL bHide) {
  if (m_bHideSingleTab == bHide) return;
  m_bHideSingleTab = bHide;
  RecalcLayoutIfCreated();
  UpdateSharedScrollBar();
}

void CDovoTabWnd::SetHideWhenNoTabs(BOOL bHide) {
  if (m_hideWhenNoTabs == bHide) return;
  m_hideWhenNoTabs = bHide;
  RecalcLayoutIfCreated();
  UpdateSharedScrollBar();
}

void CDovoTabWnd::SetButtonsVisible(BOOL bVisible) {
  m_buttonsVisible = bVisible;
  RecalcLayoutIfCreated();
}

void CDovoTabWnd::SetResizeMode(int mode) {
  m_resizeMode = mode;
  RecalcLayoutIfCreated();
}

void CDovoTabWnd::SetMDIFocused(BOOL bFocused) {
  if (m_mdiFocused == bFocused) return;
  m_mdiFocused = bFocused;
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoTabWnd::EnableInPlaceEdit(BOOL bEnable) {
  if (m_flat) m_bIsInPlaceEdit = bEnable;
}

// With a strip height of 24 the edit box loses 12 pixels at the left and right and 1 at the top
// and bottom.
void CDovoTabWnd::CalcInPlaceEditRect(int /*iTab*/, CRect& rectEdit) { rectEdit.DeflateRect(m_nTabsHeight / 2, 1); }

BOOL CDovoTabWnd::SetImageList(UINT uiBitmapResId, int cx, COLORREF clrTransparent) {
  if (m_flat) return FALSE;
  return CDovoBaseTabWnd::SetImageList(uiBitmapResId, cx, clrTransparent);
}

BOOL CDovoTabWnd::SetImageList(HIMAGELIST hImageList) {
  if (m_flat) return FALSE;
  return CDovoBaseTabWnd::SetImageList(hImageList);
}

void CDovoTabWnd::SetNewTabPlaceholder(BOOL bEnable) {
  // Only the last tab is looked at, so the placeholder must stay at the end to be found.
  const BOOL present = m_iTabsNum > 0 && m_arTabs[m_iTabsNum - 1]->m_bIsNewTab;
  if (bEnable && !present) {
    // The placeholder has no window, so code that walks the tabs must expect a null m_pWnd. It
    // uses up a tab id like any other, which its tooltip needs.
    auto* tab = new CDovoTabInfo(_T(""), static_cast<UINT>(-1), nullptr, m_nNextTabID, FALSE);
    tab->m_bIsNewTab = TRUE;
    m_arTabs.Add(tab);
    m_iTabsNum++;
    if (m_pToolTip->GetSafeHwnd() != nullptr) {
      m_pToolTip->AddTool(this, m_bCustomToolTips ? LPSTR_TEXTCALLBACK : _T(""), CRect(), m_nNextTabID);
    }
    m_nNextTabID++;
  } else if (!bEnable && present) {
    RemoveTab(m_iTabsNum - 1, FALSE);
  }
  m_newTabPlaceholder = bEnable;
  RecalcLayoutIfCreated();
}

void CDovoTabWnd::SwapTabs(int nFirst, int nSecond) {
  CDovoBaseTabWnd::SwapTabs(nFirst, nSecond);
  ResetOverlappingScroll();
}

void CDovoTabWnd::MoveTab(int nSource, int nDest) {
  CDovoBaseTabWnd::MoveTab(nSource, nDest);
  ResetOverlappingScroll();
  // The reset may have scrolled the active tab out of view.
  EnsureVisible(m_iActiveTab);
}

// Overlapping tabs scroll by whole tabs: a new order starts from the first.
void CDovoTabWnd::ResetOverlappingScroll() {
  // Other styles keep their pixel offset, which does not depend on the order.
  if (!IsStyle4To7()) return;
  m_scrollOffset = 0;
  m_firstVisibleTab = 0;
}
