#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// End-edit reasons.
const DWORD kEndFocusLost = 0x10004;
const DWORD kEndCancelled = 2;
const UINT_PTR kClickTimer = 1;

}  // namespace

void CDovoGridCtrl::InvalidateSelection() {
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = m_lstRows.GetNext(pos);
    if (row->IsSelected() && !row->GetRect().IsRectEmpty()) InvalidateRect(row->GetRect());
  }
}

void CDovoGridCtrl::RedrawRow(CDovoGridRow* row) {
  if (GetSafeHwnd() == nullptr || row->GetRect().IsRectEmpty()) return;
  InvalidateRect(row->GetRect());
  if (!m_bHoldUpdateWindow) UpdateWindow();
}

void CDovoGridCtrl::OnSetFocus(CWnd* pOldWnd) {
  CDovoWnd::OnSetFocus(pOldWnd);
  m_bFocused = TRUE;
  // The filter box that had the focus gets it back.
  CWnd* filterEdit = m_bFilterBar ? m_Columns.GetColumnFilterEdit(m_nFilterBarFocus) : nullptr;
  if (filterEdit != nullptr && filterEdit->GetSafeHwnd() != nullptr && filterEdit->IsWindowVisible()) {
    filterEdit->SetFocus();
  }
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr) return;
  InvalidateRect(row->GetRect());
  InvalidateSelection();
  if (!m_bSelecting) UpdateWindow();
}

void CDovoGridCtrl::OnKillFocus(CWnd* pNewWnd) {
  const HWND newFocus = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
  // The grid's own children (the editor among them) and its column
  // chooser take the focus without ending the edit.
  const bool keepsEdit =
      newFocus != nullptr && (::IsChild(GetSafeHwnd(), newFocus) ||
                              (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() == newFocus));
  CDovoGridRow* row = GetCurSel();
  if (!keepsEdit && (row == nullptr || row->OnKillFocus(pNewWnd))) {
    SetEndEditReason(kEndFocusLost);
    EndEditItem(FALSE);
    m_bFocused = FALSE;
    InvalidateSelection();
    if (row != nullptr) RedrawRow(row);
  }
  CDovoWnd::OnKillFocus(pNewWnd);
}

void CDovoGridCtrl::EndMouseInteraction() {
  if (m_nDragColumn >= 0) CancelColumnDrag();
  if (m_bTracking) {
    m_bTracking = FALSE;
    ReleaseGridCapture();
  }
  if (m_bSelecting) {
    KillTimer(kClickTimer);
    m_bClickTimer = FALSE;
    m_ptClick = CPoint(0, 0);
    m_bSelecting = FALSE;
    ReleaseGridCapture();
  }
}

void CDovoGridCtrl::OnCancelMode() {
  EndMouseInteraction();
  const bool hotColumn = m_Columns.SetHighlightedColumn(-1) != -1;
  const bool hotButton = m_Columns.SetHighlightedColumnBtn(-1) != -1;
  if (hotColumn || hotButton) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ReleaseGridCapture();
  m_InplaceToolTip.Deactivate();
  SetEndEditReason(kEndCancelled);
  EndEditItem(FALSE);
  CDovoWnd::OnCancelMode();
}

void CDovoGridCtrl::OnStyleChanged(int styleType, LPSTYLESTRUCT style) {
  CDovoWnd::OnStyleChanged(styleType, style);
  m_bRebuildDisplayList = TRUE;
  AdjustLayout();
}

UINT CDovoGridCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CDovoGridCtrl::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) {
  CDovoWnd::OnNcCalcSize(calcValidRects, params);
  if ((GetStyle() & WS_BORDER) != 0) ::InflateRect(&params->rgrc[0], -1, -1);
}

LRESULT CDovoGridCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) { return reinterpret_cast<LRESULT>(m_hFont); }

LRESULT CDovoGridCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}
