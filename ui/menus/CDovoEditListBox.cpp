/*
 * Keeps the items of an editable list in a child list view and runs the in-place renaming of their
 * labels. Until CreateList has made the list view, the item operations do nothing and return -1,
 * zero, FALSE or empty text. Its notifications come back here: keys go to the caption buttons or
 * OnKey, selection changes to OnSelectionChanged. A rename starts in EditItem, which subclasses
 * the list view's editor with m_wndEdit and disables the caption buttons; OnEndLabelEdit undoes
 * both and hands the text to OnEndEditLabel.
 */
#include "ui/menus/CDovoEditListBox.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CDovoEditListBox, CDovoEditListBase)
ON_NOTIFY(LVN_KEYDOWN, CDovoEditListBox::kListId, OnKeyDown)
ON_NOTIFY(NM_DBLCLK, CDovoEditListBox::kListId, OnDblclkList)
ON_NOTIFY(LVN_GETDISPINFOW, CDovoEditListBox::kListId, OnGetdispinfo)
ON_NOTIFY(LVN_ENDLABELEDITW, CDovoEditListBox::kListId, OnEndLabelEdit)
ON_NOTIFY(LVN_ITEMCHANGED, CDovoEditListBox::kListId, OnItemChanged)
END_MESSAGE_MAP()

void CDovoEditListBox::CreateList() {
  if (GetSafeHwnd() == nullptr || m_pWndList != nullptr) return;
  m_pWndList = std::make_unique<CDovoListCtrl>();
  // Without LVS_EDITLABELS the list view starts no label editing at all.
  const DWORD style = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER |
                      LVS_NOSORTHEADER | LVS_EDITLABELS;
  if (!m_pWndList->CreateEx(WS_EX_CLIENTEDGE, L"SysListView32", L"", style, CRect(), this, kListId)) {
    m_pWndList.reset();
    return;
  }
  m_pWndList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
  m_pWndList->InsertColumn(0, L"", LVCFMT_LEFT);
}

void CDovoEditListBox::OnSizeList() {
  if (m_pWndList == nullptr) return;
  CRect client;
  GetClientRect(client);
  // Room is kept for a vertical scroll bar, so that its appearance brings no horizontal one: with
  // a client width of 200, edges of 2 and a bar of 17 the column gets 179.
  m_pWndList->SetColumnWidth(0, client.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL));
}

int CDovoEditListBox::AddItem(const CString& strText, DWORD_PTR dwData, int iIndex) {
  if (GetListHwnd() == nullptr) return -1;
  if (iIndex < 0) iIndex = m_pWndList->GetItemCount();
  // An image index of -1 is I_IMAGECALLBACK: the list view asks for the image through
  // OnGetdispinfo when it needs one.
  const int index = m_pWndList->InsertItem(iIndex, strText, -1);
  if (index < 0) return -1;
  // The data goes in before the selection, because SelectItem sets off OnSelectionChanged, which
  // may read it.
  m_pWndList->SetItemData(index, dwData);
  if (index == 0) SelectItem(0);
  return index;
}

// TRUE only when the removed item was selected and a neighbour was given the selection; FALSE does
// not mean that the row is still there.
BOOL CDovoEditListBox::RemoveItem(int iIndex) {
  if (GetListHwnd() == nullptr) return FALSE;
  const BOOL wasSelected = iIndex == GetSelItem();
  m_pWndList->DeleteItem(iIndex);
  const int count = m_pWndList->GetItemCount();
  if (!wasSelected || count == 0) return FALSE;
  // Of three items, removing 0 selects the new 0; removing 2 leaves a count of 2, so 1 is
  // selected.
  SelectItem(iIndex < count ? iIndex : count - 1);
  return TRUE;
}

int CDovoEditListBox::GetCount() const { return GetListHwnd() != nullptr ? m_pWndList->GetItemCount() : 0; }

int CDovoEditListBox::GetSelItem() const {
  return GetListHwnd() != nullptr ? m_pWndList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CDovoEditListBox::SelectItem(int iItem) {
  if (GetListHwnd() == nullptr) return FALSE;
  const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  if (!m_pWndList->SetItemState(iItem, state, state)) return FALSE;
  return m_pWndList->EnsureVisible(iItem, FALSE);
}

CString CDovoEditListBox::GetItemText(int iIndex) const {
  return GetListHwnd() != nullptr ? m_pWndList->GetItemText(iIndex, 0) : CString();
}

void CDovoEditListBox::SetItemText(int iIndex, const CString& strText) {
  if (GetListHwnd() != nullptr) m_pWndList->SetItemText(iIndex, 0, strText);
}

DWORD_PTR CDovoEditListBox::GetItemData(int iIndex) const {
  return GetListHwnd() != nullptr ? m_pWndList->GetItemData(iIndex) : 0;
}

void CDovoEditListBox::SetItemData(int iIndex, DWORD_PTR dwData) {
  if (GetListHwnd() != nullptr) m_pWndList->SetItemData(iIndex, dwData);
}

BOOL CDovoEditListBox::IsEditing() const { return m_wndEdit.IsAttached(); }

BOOL CDovoEditListBox::EditItem(int iIndex) {
  if (GetListHwnd() == nullptr) return FALSE;
  m_wndEdit.AttachToList(nullptr, FALSE);
  if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.UnsubclassWindow();
  // LVM_EDITLABEL works only while the list view has the focus.
  m_pWndList->SetFocus();
  const HWND editor = reinterpret_cast<HWND>(m_pWndList->SendMessage(LVM_EDITLABELW, static_cast<WPARAM>(iIndex)));
  if (editor == nullptr) return FALSE;
  m_wndEdit.SubclassWindow(editor);
  if (m_bBrowseButton) m_wndEdit.EnableBrowseButton(TRUE, L"...");
  CRect label;
  m_pWndList->GetItemRect(iIndex, label, LVIR_LABEL);
  CRect client;
  m_wndEdit.GetClientRect(client);
  // Sized before AttachToList turns on the in-place mode, which adds SWP_NOSIZE to later changes
  // and would swallow this one too.
  m_wndEdit.SetWindowPos(nullptr, 0, 0, label.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_wndEdit.AttachToList(this, TRUE);
  EnableButtons(FALSE);
  return TRUE;
}

// The text is null after a cancel. The editor is detached before OnEndEditLabel, so IsEditing is
// already FALSE there; the zero result keeps the list view from storing the text itself, which
// leaves that to OnEndEditLabel.
void CDovoEditListBox::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  m_wndEdit.AttachToList(nullptr, FALSE);
  if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.UnsubclassWindow();
  OnEndEditLabel(info->item.pszText);
  EnableButtons(TRUE);
  *pResult = 0;
}

void CDovoEditListBox::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* key = reinterpret_cast<NMLVKEYDOWN*>(pNMHDR);
  BYTE modifiers = 0;
  if (::GetAsyncKeyState(VK_CONTROL) & 0x8000) modifiers |= FCONTROL;
  if (::GetAsyncKeyState(VK_MENU) & 0x8000) modifiers |= FALT;
  if (::GetAsyncKeyState(VK_SHIFT) & 0x8000) modifiers |= FSHIFT;
  if (!ClickButtonOfKey(key->wVKey, modifiers)) OnKey(key->wVKey, modifiers);
  *pResult = 0;
}

void CDovoEditListBox::OnDblclkList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  const int selected = GetSelItem();
  if ((m_uiStandardBtns & kNewButton) != 0 && selected < 0) {
    CreateNewItem();
  } else if (selected >= 0) {
    EditItem(selected);
  }
  *pResult = 0;
}

void CDovoEditListBox::OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if ((info->item.mask & LVIF_IMAGE) != 0) info->item.iImage = OnGetImage(info->item.iItem);
  *pResult = 0;
}

void CDovoEditListBox::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  // Only a flip of the selected bit counts: from 0 to selected and focused (3) the XOR gives 3,
  // which contains bit 2; from 2 to 3 only the focus changed. Moving the selection can report
  // twice, once per row.
  if ((change->uChanged & LVIF_STATE) != 0 && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED) != 0) {
    OnSelectionChanged();
  }
  *pResult = 0;
}

// A second click on the selected item renames it; a first one only selects.
BOOL CDovoEditListBox::PreTranslateMessage(MSG* pMsg) {
  if (GetListHwnd() == nullptr || pMsg->hwnd != GetListHwnd()) return CDovoEditListBase::PreTranslateMessage(pMsg);
  // A press on the label of the row already selected and focused is withheld from the list view
  // and remembered; the release decides. While the focus is elsewhere, the click goes through as
  // usual.
  if (pMsg->message == WM_LBUTTONDOWN && !IsEditing() && ::GetFocus() == GetListHwnd()) {
    LVHITTESTINFO hit = {};
    hit.pt = CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    const int item = m_pWndList->HitTest(&hit);
    const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
    if (item >= 0 && (hit.flags & LVHT_ONITEMLABEL) != 0 && m_pWndList->GetItemState(item, state) == state) {
      m_ptClick = hit.pt;
      m_pWndList->SetCapture();
      return TRUE;
    }
  } else if (pMsg->message == WM_LBUTTONUP && m_ptClick != CPoint(-1, -1)) {
    ::ReleaseCapture();
    LVHITTESTINFO hit = {};
    // A captured mouse may be released left of or above the list, so the coordinates must keep
    // their sign.
    hit.pt = CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    const int item = m_pWndList->HitTest(&hit);
    const BOOL still = std::abs(hit.pt.x - m_ptClick.x) < ::GetSystemMetrics(SM_CXDRAG) &&
                       std::abs(hit.pt.y - m_ptClick.y) < ::GetSystemMetrics(SM_CYDRAG);
    m_ptClick = CPoint(-1, -1);
    if (item >= 0 && still) EditItem(item);
    return TRUE;
  }
  return CDovoEditListBase::PreTranslateMessage(pMsg);
}
