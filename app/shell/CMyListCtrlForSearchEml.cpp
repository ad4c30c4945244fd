/*
 * Reports row clicks to the parent and shows each cell's text as a tip. OnToolHitTest turns the
 * cell under the mouse into a tool id, and OnToolNeedText turns that id back into row and column
 * to fetch the text, so both depend on the same numbering.
 */
#include "app/shell/CMyListCtrlForSearchEml.h"

#include "app/shell/ShellMessages.h"

namespace {

// A cell's tool id: never 0, which names no tool.
constexpr UINT_PTR kColumnsPerRow = 16;

// Row 2, column 3 gives 2 * 16 + 3 + 1 = 36; going back, 35 / 16 is 2 and 35 % 16 is 3.
UINT_PTR CellToolId(int row, int column) { return static_cast<UINT_PTR>(row) * kColumnsPerRow + column + 1; }

}  // namespace

BEGIN_MESSAGE_MAP(CMyListCtrlForSearchEml, CDovoListCtrl)
ON_WM_LBUTTONDOWN()
ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflected)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolNeedText)
END_MESSAGE_MAP()

void CMyListCtrlForSearchEml::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoListCtrl::OnLButtonDown(nFlags, point);
  LVHITTESTINFO hit = {};
  hit.pt = point;
  const int row = HitTest(&hit);
  if (row < 0) return;
  if ((hit.flags & LVHT_ONITEMLABEL) != 0) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  // A row without a check box has nothing to tell.
  if ((GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) == 0) return;
  const CString folder = GetItemText(row, 0);
  // Sent, not posted: the parent reads the text through a pointer into the local string.
  GetParent()->SendMessage(UWM_OPEN_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()),
                           GetCheck(row) ? 1 : 0);
}

void CMyListCtrlForSearchEml::OnClickReflected(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CMyListCtrlForSearchEml::PreSubclassWindow() {
  CDovoListCtrl::PreSubclassWindow();
  EnableToolTips(TRUE);
}

INT_PTR CMyListCtrlForSearchEml::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  LVHITTESTINFO hit = {};
  hit.pt = point;
  const int row = static_cast<int>(::SendMessage(m_hWnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Column 16 of row 0 would get id 17, which is column 0 of row 1.
  if (row < 0 || hit.iSubItem < 0 || hit.iSubItem >= static_cast<int>(kColumnsPerRow)) return -1;
  const UINT_PTR id = CellToolId(row, hit.iSubItem);
  if (pTI != nullptr) {
    // LVM_GETSUBITEMRECT takes its input in the rectangle: the wanted part in left, the column in
    // top.
    RECT cell = {LVIR_BOUNDS, hit.iSubItem, 0, 0};
    ::SendMessage(m_hWnd, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    pTI->hwnd = m_hWnd;
    pTI->uId = id;
    pTI->rect = cell;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
  }
  return static_cast<INT_PTR>(id);
}

BOOL CMyListCtrlForSearchEml::OnToolNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
  if (pNMHDR->idFrom == 0) return FALSE;
  const UINT_PTR cell = pNMHDR->idFrom - 1;
  m_tipText = GetItemText(static_cast<int>(cell / kColumnsPerRow), static_cast<int>(cell % kColumnsPerRow));
  reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = const_cast<LPWSTR>(m_tipText.GetString());
  *pResult = 0;
  return TRUE;
}
