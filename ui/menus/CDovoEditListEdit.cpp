/*
 * Wraps the list view's label editor: while the in-place mode is on, it refuses size changes and
 * leaves the whole window as client area, so no frame shows.
 */
#include "ui/menus/CDovoEditListEdit.h"

#include "ui/menus/CDovoEditListBox.h"

BEGIN_MESSAGE_MAP(CDovoEditListEdit, CDovoEdit)
ON_WM_WINDOWPOSCHANGING()
ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

void CDovoEditListEdit::AttachToList(CDovoEditListBox* pOwnerList, BOOL bInPlaceEdit) {
  m_pParentList = pOwnerList;
  m_bInPlaceEdit = bInPlaceEdit;
}

void CDovoEditListEdit::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  // The list view would size its editor to the text; the list keeps its own size.
  if (m_bInPlaceEdit) lpwndpos->flags |= SWP_NOSIZE;
  CDovoEdit::OnWindowPosChanging(lpwndpos);
}

void CDovoEditListEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  if (m_bInPlaceEdit) return;
  CDovoEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CDovoEditListEdit::OnBrowse() {
  if (m_pParentList == nullptr) return;
  // Taken first, since the hook may end the edit and destroy this window.
  const HWND self = GetSafeHwnd();
  m_pParentList->OnBrowse();
  if (::IsWindow(self)) ::SetFocus(self);
}
