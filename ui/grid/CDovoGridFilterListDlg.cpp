/*
 * Shows the values of a filter popup as check boxes and carries the choice back to that popup, its
 * parent window. Entry 0 of the list is the select-all entry and the values follow from 1, which
 * is why the loops over values start there. FillList builds the list from the popup's present
 * choice, OnCheckChange keeps entry 0 in step with the clicks, and OnOK writes the result. Nothing
 * is written to the popup before OnOK, so Cancel and new searches leave its choice alone.
 */
#include "ui/grid/CDovoGridFilterListDlg.h"

#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/grid/CDovoBaseFilterPopupMenu.h"

BEGIN_MESSAGE_MAP(CDovoGridFilterListDlg, CDovoDialog)
ON_EN_CHANGE(CDovoGridFilterListDlg::kSearchBoxId, OnSearchChange)
ON_CONTROL(CLBN_CHKCHANGE, CDovoGridFilterListDlg::kValueListId, OnCheckChange)
END_MESSAGE_MAP()

namespace {

const UINT kSearchPromptId = 17300;
const UINT kSelectAllId = 17301;

const int kUnchecked = 0;
const int kChecked = 1;
const int kIndeterminate = 2;

}  // namespace

CDovoGridFilterListDlg::CDovoGridFilterListDlg(UINT commandId, const CStringList& values)
    : CDovoDialog(kTemplateId), m_nCommandId(commandId) {
  // Copies the strings, so the caller's list need not outlive the dialog.
  m_lstValues.AddTail(&values);
  m_bLibraryTemplate = TRUE;
  EnableVisualManagerStyle(TRUE, FALSE);
  EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout), TRUE);
  SetWhiteBackground(TRUE);
}

void CDovoGridFilterListDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, kSearchBoxId, m_wndEdit);
  DDX_Control(pDX, kValueListId, m_wndList);
  DDX_Text(pDX, kSearchBoxId, m_strSearch);
}

BOOL CDovoGridFilterListDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  if (auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout)) {
    using Layout = CDovoStaticLayout;
    layout->AddAnchor(kSearchBoxId, Layout::e_MoveTypeNone, Layout::e_SizeTypeHorz);
    layout->AddAnchor(kValueListId, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth);
    layout->AddAnchor(IDOK, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone);
    layout->AddAnchor(IDCANCEL, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone);
  }
  CString prompt;
  prompt.LoadString(kSearchPromptId);
  m_strSelectAll.LoadString(kSelectAllId);
  m_wndEdit.EnableSearchMode(TRUE, prompt);
  FillList();
  m_wndEdit.SetFocus();
  // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
  // control.
  return FALSE;
}

CDovoBaseFilterPopupMenu* CDovoGridFilterListDlg::GetPopup() const {
  return dynamic_cast<CDovoBaseFilterPopupMenu*>(GetParent());
}

void CDovoGridFilterListDlg::FillList() {
  m_wndList.ResetContent();
  CDovoBaseFilterPopupMenu* popup = GetPopup();
  if (popup == nullptr) return;
  const CString first =
      m_strSearch.IsEmpty() ? L"(" + m_strSelectAll + L")" : L"(" + m_strSelectAll + L": '" + m_strSearch + L"')";
  m_wndList.AddString(first);
  // A search starts with all its matches checked, whatever the popup's earlier choice was.
  const BOOL firstChecked = popup->IsAll() || !m_strSearch.IsEmpty();
  m_wndList.SetCheck(0, firstChecked ? kChecked : kUnchecked);

  // Blanks around the search text and its case do not count. A search of blanks alone lists each
  // value, yet still counts as a search for the label and the check marks.
  CString search = m_strSearch;
  search.Trim();
  search.MakeLower();
  BOOL someChecked = FALSE;
  for (POSITION pos = m_lstValues.GetHeadPosition(); pos != nullptr;) {
    const CString& value = m_lstValues.GetNext(pos);
    CString lower = value;
    lower.MakeLower();
    if (!search.IsEmpty() && lower.Find(search) < 0) continue;
    const int index = m_wndList.AddString(value);
    const BOOL checked = firstChecked || popup->IsValueSelected(value);
    m_wndList.SetCheck(index, checked ? kChecked : kUnchecked);
    // Entry 0 turns indeterminate only when it started unchecked and a listed value is selected.
    if (checked && !firstChecked) someChecked = TRUE;
  }
  if (someChecked) m_wndList.SetCheck(0, kIndeterminate);
  // Only the select-all entry is left, so there is nothing it could select.
  if (m_wndList.GetCount() == 1) m_wndList.EnableItem(0, FALSE);
  UpdateOkButton();
}

// OK needs a choice: some value checked, or every one.
void CDovoGridFilterListDlg::UpdateOkButton() {
  int marked = 0;
  for (int index = 0; index < m_wndList.GetCount(); ++index) {
    if (m_wndList.GetCheck(index) != kUnchecked) ++marked;
  }
  // Entry 0 is counted too: one checked value under an indeterminate entry 0 makes 2 and enables
  // OK, while a checked entry 0 without any match makes 1 and does not.
  m_btnOK.EnableWindow(marked > 1);
}

void CDovoGridFilterListDlg::OnSearchChange() {
  // Brings the typed text into m_strSearch, which FillList reads.
  UpdateData(TRUE);
  FillList();
}

void CDovoGridFilterListDlg::OnCheckChange() {
  const int current = m_wndList.GetCurSel();
  if (current < 0) return;
  UpdateData(TRUE);
  const int firstState = m_wndList.GetCheck(0);
  if (current > 0) {
    // Entry 0 does not return to checked here, even when the last value gets its mark; OnOK finds
    // a full choice by going through the values.
    if (m_wndList.GetCheck(current) != firstState) m_wndList.SetCheck(0, kIndeterminate);
  } else {
    for (int index = 1; index < m_wndList.GetCount(); ++index) m_wndList.SetCheck(index, firstState);
    // With a search only the matches are chosen, never every value.
    if (!m_strSearch.IsEmpty() && firstState == kChecked) m_wndList.SetCheck(0, kIndeterminate);
  }
  UpdateOkButton();
}

void CDovoGridFilterListDlg::OnOK() {
  UpdateData(TRUE);
  CDovoBaseFilterPopupMenu* popup = GetPopup();
  if (popup != nullptr) {
    // This has to come before AddValue: the grid's popup empties its old values in SetAll, also
    // for FALSE.
    popup->SetAll(m_wndList.GetCheck(0) == kChecked && m_strSearch.IsEmpty());
    if (!popup->IsAll()) {
      BOOL everyValue = TRUE;
      for (int index = 1; index < m_wndList.GetCount(); ++index) {
        if (m_wndList.GetCheck(index) != kChecked) {
          everyValue = FALSE;
          continue;
        }
        CString value;
        m_wndList.GetText(index, value);
        popup->AddValue(value);
      }
      // Values checked one by one until none is left out count as every value. With a search they
      // stay a list, since values outside the matches were not chosen.
      if (everyValue && m_strSearch.IsEmpty()) popup->SetAll(TRUE);
    }
  }
  CWnd* parent = GetParent();
  // Posted, not sent: the popup handles the close after this method has returned, so it can still
  // be used for Apply below.
  if (parent != nullptr) parent->PostMessage(WM_CLOSE);
  if (popup == nullptr) return;
  CWnd* target = popup->m_pMessageWnd != nullptr ? popup->m_pMessageWnd : GetOwner();
  popup->Apply(target, m_nCommandId);
}

void CDovoGridFilterListDlg::OnCancel() {
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->PostMessage(WM_CLOSE);
}

BOOL CDovoGridFilterListDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEWHEEL && m_wndList.GetSafeHwnd() != nullptr) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect list;
    m_wndList.GetWindowRect(list);
    // The wheel message goes to the focused window. When the cursor is over the list but the
    // message is for another window, the list gets it instead; messages already meant for the list
    // take the normal way.
    if (pMsg->hwnd != m_wndList.GetSafeHwnd() && list.PtInRect(cursor)) {
      m_wndList.SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
      return TRUE;
    }
  }
  if (pMsg->message == WM_KEYDOWN && !m_bNoMenuItems && MoveToMenuItems(*pMsg)) return TRUE;
  return CDovoDialog::PreTranslateMessage(pMsg);
}

BOOL CDovoGridFilterListDlg::MoveToMenuItems(const MSG& msg) {
  CWnd* popup = GetParent();
  if (popup == nullptr) return FALSE;
  const BOOL shift = ::GetKeyState(VK_SHIFT) < 0;
  CWnd* focus = CWnd::GetFocus();
  const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
  const BOOL up = msg.wParam == VK_UP || (msg.wParam == VK_TAB && shift);
  const BOOL down = msg.wParam == VK_DOWN || (msg.wParam == VK_TAB && !shift);
  UINT key = 0;
  // Going up from the search box enters the menu at its last item through End; going down from
  // Cancel enters at its first through Home.
  if (up && focused == m_wndEdit.GetSafeHwnd()) key = VK_END;
  if (down && focused == m_btnCancel.GetSafeHwnd()) key = VK_HOME;
  if (key == 0) return FALSE;
  popup->SetFocus();
  // Posted after the focus has moved, so the key arrives when the popup already has the focus.
  popup->PostMessage(WM_KEYDOWN, key, 0);
  return TRUE;
}
