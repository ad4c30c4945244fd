/*
 * Runs the auto-complete list under the edit. The owner fills a string list while a sent message
 * is being handled, and from that UpdateAutoCompleteList closes the list, keeps it or opens a new
 * one; the Down key can also open it. When the edit loses the focus, the selected item goes into
 * the text and the list is closed.
 */
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoEditDropDownList.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// The list shows this many text lines at most, and keeps two when resized.
const int kMaxVisibleLines = 15;
// With a text height of 16 the list grows to at most 15 * 16 = 240 pixels and shrinks to no less
// than 2 * 16 = 32.
const int kMinResizedLines = 2;

}  // namespace

BOOL CDovoEdit::OnFillAutoCompleteList(const CString& /*strText*/, CStringList& lstAutocomplete) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return FALSE;
  // The message is sent, not posted, because the list belongs to the caller and must be filled on
  // return. What counts is whether it holds strings, not the message's result.
  owner->SendMessage(DOVO_WM_EDIT_ON_FILL_AUTOCOMPLETE_LIST, static_cast<WPARAM>(GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(&lstAutocomplete));
  return !lstAutocomplete.IsEmpty();
}

BOOL CDovoEdit::IsAutoCompleteListOpen() const {
  // The list object can outlast its window, so the pointer alone does not tell whether the list is
  // open.
  return m_pDropDownPopup != nullptr && m_pDropDownPopup->GetSafeHwnd() != nullptr;
}

void CDovoEdit::CreateAutocompleteList(const CStringList& lstAutocomplete) {
  CloseAutocompleteList();
  m_pDropDownPopup = std::make_unique<CDovoEditDropDownList>(this);
  for (POSITION position = lstAutocomplete.GetHeadPosition(); position != nullptr;) {
    m_pDropDownPopup->AddString(lstAutocomplete.GetNext(position));
  }
  m_pDropDownPopup->m_nMaxHeight = kMaxVisibleLines * dovoGlobalData.m_textHeight;

  CRect rectWindow;
  GetWindowRect(rectWindow);
  const int x = (GetExStyle() & WS_EX_RTLREADING) != 0 ? rectWindow.right : rectWindow.left;
  if (!m_pDropDownPopup->Track(CPoint(x, rectWindow.bottom), GetOwner())) return;
  if (m_pDropDownPopup->GetMenuBar()->GetSafeHwnd() != nullptr) {
    m_pDropDownPopup->EnableVerticalResizing(kMinResizedLines * dovoGlobalData.m_textHeight);
    m_pDropDownPopup->RecalcLayout(TRUE);
    m_pDropDownPopup->RemoveShadow();
  }
}

void CDovoEdit::CloseAutocompleteList() {
  if (IsAutoCompleteListOpen()) m_pDropDownPopup->DestroyWindow();
  m_pDropDownPopup.reset();
}

void CDovoEdit::UpdateAutoCompleteList() {
  CString text;
  GetWindowText(text);
  CStringList proposals;
  // The owner is asked last, so an empty text or a multi-line edit never reaches it from here. The
  // final test covers an override that returns TRUE without adding strings.
  const BOOL offers = !text.IsEmpty() && (GetStyle() & ES_MULTILINE) == 0 && OnFillAutoCompleteList(text, proposals) &&
                      !proposals.IsEmpty();
  if (!offers) {
    CloseAutocompleteList();
    return;
  }
  // The same proposals keep the open list as it is, selection included.
  if (!IsAutoCompleteListOpen() || !m_pDropDownPopup->IsSameList(proposals)) CreateAutocompleteList(proposals);
}

void CDovoEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (IsAutoCompleteListOpen()) {
    // The open list moves its selection with these.
    if (nChar == VK_UP || nChar == VK_DOWN) return;
  } else if (nChar == VK_DOWN && (GetStyle() & ES_MULTILINE) == 0) {
    // Unlike UpdateAutoCompleteList, this also asks for an empty text, so Down can offer proposals
    // before anything is typed.
    CString text;
    GetWindowText(text);
    CStringList proposals;
    if (OnFillAutoCompleteList(text, proposals) && !proposals.IsEmpty()) CreateAutocompleteList(proposals);
  }
  CDovoLookFlagsCtrl<CEdit>::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoEdit::TakeAutoCompleteSelection() {
  const int selection = m_pDropDownPopup->GetCurSel();
  // A negative index means that nothing is selected; the typed text then stays and the list just
  // closes.
  if (selection >= 0) {
    CString text;
    m_pDropDownPopup->GetText(selection, text);
    m_bAutoCompleteSuppressed = TRUE;
    SetWindowText(text);
    m_bAutoCompleteSuppressed = FALSE;
  }
  CloseAutocompleteList();
}

void CDovoEdit::OnKillFocus(CWnd* pNewWnd) {
  if (IsAutoCompleteListOpen()) TakeAutoCompleteSelection();
  CDovoLookFlagsCtrl<CEdit>::OnKillFocus(pNewWnd);
}
