/*
 * Keeps the combo button's items, their data and the selection, both in the stored lists and in
 * the combo window when there is one. The text and data lists run in parallel: one index names the
 * same item in both, so every insertion has to touch both. InsertItem carries a change from the
 * lists to the window, and ReadItemsFromWindow goes the other way. Index -1 asks the window for
 * its selection first and falls back on m_iSelIndex without one.
 */
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoComboBox.h"

namespace {

// ASCII letters folded, as the combo box's own exact search does.
TCHAR FoldCase(TCHAR c) { return c >= _T('a') && c <= _T('z') ? static_cast<TCHAR>(c - _T('a') + _T('A')) : c; }

// Equal lengths let one index run through both strings. "Abc" matches "aBC", but accented letters
// must match exactly.
BOOL EqualFolded(const CString& a, LPCTSTR b) {
  const int length = a.GetLength();
  if (length != static_cast<int>(_tcslen(b))) return FALSE;
  for (int i = 0; i < length; ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return FALSE;
  }
  return TRUE;
}

}  // namespace

int CDovoToolbarComboBoxButton::FindItem(LPCTSTR lpszText) const {
  if (lpszText == nullptr) return -1;
  int index = 0;
  for (POSITION position = m_lstItems.GetHeadPosition(); position != nullptr; ++index) {
    if (EqualFolded(m_lstItems.GetNext(position), lpszText)) return index;
  }
  return -1;
}

int CDovoToolbarComboBoxButton::CompareItems(const CString& item1, const CString& item2) const {
  return item1.Compare(item2);
}

int CDovoToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
  return InsertItem(lpszItem, dwData, FALSE);
}

int CDovoToolbarComboBoxButton::AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
  return InsertItem(lpszItem, dwData, TRUE);
}

int CDovoToolbarComboBoxButton::InsertItem(LPCTSTR lpszItem, DWORD_PTR dwData, BOOL sorted) {
  if (lpszItem == nullptr || _tcslen(lpszItem) > static_cast<size_t>(kMaxItemLength)) return -1;
  int index = FindItem(lpszItem);
  // A full list still takes new data for a text it already has; only a new text is refused.
  if (index < 0 && GetCount() >= kMaxItems) return -1;
  if (m_strEdit.IsEmpty()) {
    m_strEdit = lpszItem;
    SetEditText(m_strEdit);
  }
  if (index >= 0) {
    m_lstItemData.SetAt(m_lstItemData.FindIndex(index), dwData);
  } else {
    index = sorted ? SortedPosition(lpszItem) : GetCount();
    // FindIndex answers null for the index just past the end, so an item that goes last needs
    // AddTail.
    if (index < GetCount()) {
      m_lstItems.InsertBefore(m_lstItems.FindIndex(index), lpszItem);
      m_lstItemData.InsertBefore(m_lstItemData.FindIndex(index), dwData);
    } else {
      m_lstItems.AddTail(lpszItem);
      m_lstItemData.AddTail(dwData);
    }
  }
  if (m_pWndCombo != nullptr) {
    // The window is searched by text, so an item it already holds is not added twice. Its index is
    // kept apart from the list's, because AddString may place the item elsewhere under CBS_SORT.
    int shown = m_pWndCombo->FindStringExact(-1, lpszItem);
    if (shown == CB_ERR) {
      shown = index < m_pWndCombo->GetCount() ? m_pWndCombo->InsertString(index, lpszItem)
                                              : m_pWndCombo->AddString(lpszItem);
    }
    m_pWndCombo->SetCurSel(shown);
    m_pWndCombo->SetItemData(shown, dwData);
    // A start of -1 removes any text selection in the combo's edit part.
    m_pWndCombo->SetEditSel(-1, 0);
  }
  return index;
}

// Expects a list already in CompareItems order. With "b" and "d" stored, "c" gets 1 and "e" gets
// 2, the end; an item that compares equal is passed over, so the new one follows it.
int CDovoToolbarComboBoxButton::SortedPosition(LPCTSTR lpszItem) const {
  const CString item = lpszItem;
  int index = 0;
  for (POSITION position = m_lstItems.GetHeadPosition(); position != nullptr; ++index) {
    if (CompareItems(item, m_lstItems.GetNext(position)) < 0) return index;
  }
  return index;
}

LPCTSTR CDovoToolbarComboBoxButton::GetItem(int iIndex) const {
  if (iIndex == -1) {
    iIndex = m_pWndCombo != nullptr ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    if (iIndex == -1) return nullptr;
  }
  if (iIndex < 0 || iIndex >= GetCount()) return nullptr;
  // The pointer leads into the stored list and holds only until that item is changed or removed.
  return m_lstItems.GetAt(m_lstItems.FindIndex(iIndex));
}

DWORD_PTR CDovoToolbarComboBoxButton::GetItemData(int iIndex) const {
  if (iIndex == -1) {
    iIndex = m_pWndCombo != nullptr ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    if (iIndex == -1) return 0;
  }
  if (m_pWndCombo != nullptr) return m_pWndCombo->GetItemData(iIndex);
  if (iIndex < 0 || iIndex >= GetCount()) return 0;
  return m_lstItemData.GetAt(m_lstItemData.FindIndex(iIndex));
}

BOOL CDovoToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify) {
  if (iIndex >= GetCount()) return FALSE;
  m_iSelIndex = iIndex < -1 ? -1 : iIndex;
  // Without a window m_strEdit is left alone, so a text read by Serialize survives the selection
  // made after it.
  if (m_pWndCombo == nullptr) return TRUE;
  if (m_iSelIndex == -1) {
    m_strEdit.Empty();
  } else {
    m_pWndCombo->GetLBText(m_iSelIndex, m_strEdit);
  }
  SetEditText(m_strEdit);
  // Selecting the current item again sends no notification.
  if (m_iSelIndex == m_pWndCombo->GetCurSel()) return TRUE;
  // Clearing the selection answers CB_ERR too.
  if (m_pWndCombo->SetCurSel(m_iSelIndex) != m_iSelIndex) return FALSE;
  if (bNotify) NotifyCommand(CBN_SELENDOK);
  return TRUE;
}

void CDovoToolbarComboBoxButton::SetEditText(const CString& text) {
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr) return;
  CString shown;
  m_pWndEdit->GetWindowText(shown);
  // Setting an edit's text raises EN_CHANGE and resets the caret, so an equal text is left alone.
  if (shown != text) m_pWndEdit->SetWindowText(text);
}

// Needs a combo window, as the pointer is not tested. The window's order replaces that of the
// lists; m_iSelIndex is left to the caller.
void CDovoToolbarComboBoxButton::ReadItemsFromWindow() {
  m_lstItems.RemoveAll();
  OnItemDataClearing();
  m_lstItemData.RemoveAll();
  const int count = m_pWndCombo->GetCount();
  for (int i = 0; i < count; ++i) {
    CString text;
    m_pWndCombo->GetLBText(i, text);
    m_lstItems.AddTail(text);
    m_lstItemData.AddTail(m_pWndCombo->GetItemData(i));
  }
}
