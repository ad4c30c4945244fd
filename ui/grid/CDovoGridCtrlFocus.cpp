#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// End-edit reasons.
const DWORD kEndFocusLost = 0x10004;
const DWORD kEndCancelled = 2;
const UINT_PTR kClickTimer = 1;
// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

}  // namespace

void CDovoGridCtrl::InvalidateSelection() {
  const auto invalidate = [this](CDovoGridRow* row) {
    if (row->IsSelected() && !row->GetRect().IsRectEmpty()) InvalidateRect(row->GetRect());
  };
  if (!IsRowIndexUsable()) {
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) invalidate(m_lstRows.GetNext(pos));
    return;
  }
  // Only the rows in the window have anything to repaint: a focus change
  // costs what is shown, not the whole list. The group rows made for
  // grouping are not the row list's: a current one is redrawn on its own.
  CRect client;
  GetClientRect(&client);
  const int count = static_cast<int>(m_rowBottoms.size());
  const int dy = m_ptRowShift.y - m_ptIndexShift.y;
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  int index = FindRowIndexAt(client.top - 1);
  // A row's band starts where the one before it ends.
  for (POSITION pos = FindDisplayedRow(index); pos != nullptr && index < count; ++index) {
    if (index > 0 && m_rowBottoms[static_cast<size_t>(index - 1)] + dy > client.bottom) break;
    CDovoGridRow* row = rows.GetNext(pos);
    if (!row->IsGroup() || (row->GetFlags() & kGeneratedGroupRow) == 0) invalidate(row);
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
