/*
 * Keeps a combo box's list as a history and completes typed text from it. A key press passes
 * PreTranslateMessage first, which decides whether the edit update that follows may complete, and
 * OnEditUpdate acts on that decision. Entries come in through AddToHistory, and Serialize writes
 * and reads them in list order, followed by the edit text.
 */
#include "app/shell/CHistoryCombo.h"

IMPLEMENT_SERIAL(CHistoryCombo, CComboBox, 0)

BEGIN_MESSAGE_MAP(CHistoryCombo, CComboBox)
ON_CONTROL_REFLECT(CBN_EDITUPDATE, OnEditUpdate)
END_MESSAGE_MAP()

CHistoryCombo::CHistoryCombo(BOOL bAllowSortStyle) : m_allowSortStyle(bAllowSortStyle) {}

// MFC calls this for windows it creates itself; a combo attached to a dialog template's control
// keeps the template's style.
BOOL CHistoryCombo::PreCreateWindow(CREATESTRUCT& cs) {
  // A sorted list would not keep the newest entry on top.
  if (!m_allowSortStyle) cs.style &= ~static_cast<DWORD>(CBS_SORT);
  return CComboBox::PreCreateWindow(cs);
}

BOOL CHistoryCombo::PreTranslateMessage(MSG* pMsg) {
  if (m_autoComplete && pMsg->message == WM_KEYDOWN) {
    m_completeThisKeystroke = pMsg->wParam != VK_DELETE && pMsg->wParam != VK_BACK;
  }
  return CComboBox::PreTranslateMessage(pMsg);
}

int CHistoryCombo::AddToHistory(const CString& text) {
  CString entry = text;
  entry.Trim(L' ');
  const int index = InsertString(0, entry);
  // The search starts after index 0 and wraps round to it last, so an older copy is found before
  // the new one. With a, b, c, adding b gives b, a, b, c; the search returns 2 and that copy goes.
  // A result of 0 means the new entry is the sole match.
  const int older = FindStringExact(0, entry);
  if (older != CB_ERR && older != 0) DeleteString(older);
  while (GetCount() > kMaxEntries) DeleteString(kMaxEntries);
  SetCurSel(index);
  return index;
}

void CHistoryCombo::AddCurrentText(BOOL bAddOnlyIfNotEmpty) {
  CString text;
  GetWindowText(text);
  if (bAddOnlyIfNotEmpty && text.IsEmpty()) return;
  AddToHistory(text);
}

void CHistoryCombo::OnEditUpdate() {
  if (!m_autoComplete || !m_completeThisKeystroke) return;
  CString typed;
  GetWindowText(typed);
  const int length = typed.GetLength();
  const DWORD selection = GetEditSel();
  const bool selectionValid = selection != static_cast<DWORD>(CB_ERR);
  const int start = LOWORD(selection);
  const int end = HIWORD(selection);

  // SelectString takes the first entry that begins with the typed text and overwrites the edit
  // text. When none does, the typed text and the selection are put back.
  if (SelectString(-1, typed) == CB_ERR) {
    SetWindowText(typed);
    if (selectionValid) SetEditSel(start, end);
  }
  // The completed tail stays selected, so the next keystroke replaces it.
  if (!selectionValid || end >= length) {
    // With the caret at the end, typing ab against an entry abcdef selects from 2 to the end,
    // which is cdef. A caret further left means the user is editing inside the text, so the
    // selection is restored instead.
    SetEditSel(length, -1);
  } else {
    SetEditSel(start, end);
  }
}

void CHistoryCombo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreHistory(ar);
  } else {
    LoadHistory(ar);
  }
}

void CHistoryCombo::StoreHistory(CArchive& ar) {
  // Adds the pending text before the count is taken, so that the count and the loop include it.
  // LoadHistory must read in the same order: count, entries, edit text.
  AddCurrentText(TRUE);
  const int count = GetCount();
  ar << static_cast<WORD>(count);
  for (int i = 0; i < count; ++i) {
    CString entry;
    GetLBText(i, entry);
    ar << entry;
  }
  CString text;
  GetWindowText(text);
  ar << text;
}

void CHistoryCombo::LoadHistory(CArchive& ar) {
  ResetContent();
  WORD count = 0;
  ar >> count;
  for (WORD i = 0; i < count; ++i) {
    CString entry;
    ar >> entry;
    AddString(entry);
  }
  CString text;
  ar >> text;
  const int found = FindStringExact(-1, text);
  if (found == CB_ERR && (GetStyle() & CBS_DROPDOWN) != 0) {
    SetWindowText(text);
  } else {
    SetCurSel(found);
  }
}
