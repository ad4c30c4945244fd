/*
 * Carries out a click on the edit's button. OnBrowse picks the action from the mode and the search
 * state, and the dialogs themselves come from the current CDovoEditBrowseDialogs object. File and
 * folder results go through TakeBrowseResult, which writes the text and notifies the owner. The
 * calculator and the dialog popup stay open after the call, each remembered in a pointer, so a
 * second click closes it instead of opening another.
 */
#include <cstdio>

#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoEditBrowseDialogs.h"
#include "ui/controls/CDovoParentEditPtr.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// 61696, the framework's text for a file name it cannot take.
const UINT kIncorrectFileNameString = 0xF100;

// The number the text starts with, read with either decimal sign; 0 when
// it starts with none.
double CalculatorStartValue(CString text) {
  double value = 0.0;
  if (text.IsEmpty()) return value;
  // "12,5" becomes "12.5" and gives 12.5, while "abc" gives 0. The text came in by value, so the
  // edit's own text keeps its comma.
  text.Replace(L',', L'.');
  if (swscanf(text, L"%lf", &value) != 1) value = 0.0;
  return value;
}

BOOL IsExistingFolder(const CString& path) {
  const DWORD attributes = ::GetFileAttributes(path);
  // The failure value has all its bits set, the directory bit among them, so a missing path would
  // pass as a folder without the first test.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void CDovoEdit::ClosePopupDialog(BOOL /*bOK*/, DWORD_PTR /*userData*/) {
  if (m_pWndPopupDlg == nullptr) return;
  const HWND hDialog = m_pWndPopupDlg->GetSafeHwnd();
  // The pointer is cleared before the popup is gone, so a repeated call does nothing. WM_CLOSE is
  // posted so that a dialog calling this from its own handler can finish that handler first.
  m_pWndPopupDlg = nullptr;
  if (hDialog != nullptr) ::PostMessage(::GetParent(hDialog), WM_CLOSE, 0, 0);
}

void CDovoEdit::OnAfterUpdate() {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
  // Posted in the form of a control's own notifications, so the owner handles them after the
  // browse action has returned.
  owner->PostMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(m_hWnd));
  owner->PostMessage(WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), reinterpret_cast<LPARAM>(m_hWnd));
}

void CDovoEdit::OnCalculatorUserCommand(CWnd* /*pCalculator*/, UINT /*uiCmd*/) {}

void CDovoEdit::OnBrowse() {
  CRect rectWindow;
  GetWindowRect(rectWindow);
  if (m_Mode == BrowseMode_PopupDialog) {
    BrowsePopupDialog(rectWindow);
    return;
  }
  // In search mode a filled edit shows the clear button, so the click empties the text. With an
  // empty text the click just falls through to SetFocus.
  if (m_bSearchMode && !m_bTextIsEmpty) {
    SetWindowText(L"");
    m_bIsButtonHighlighted = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    return;
  }
  switch (m_Mode) {
    case BrowseMode_Calculator:
      if (m_pCalcPopup != nullptr) {
        m_pCalcPopup->SendMessage(WM_CLOSE);
        m_pCalcPopup = nullptr;
        return;
      }
      BrowseCalculator(rectWindow);
      // An open calculator keeps the focus; if none was opened, the focus goes to the edit below.
      if (m_pCalcPopup != nullptr) return;
      break;
    case BrowseMode_File:
      BrowseFile();
      break;
    case BrowseMode_Folder:
      BrowseFolder();
      break;
    default:
      break;
  }
  SetFocus();
}

void CDovoEdit::BrowseCalculator(const CRect& rectWindow) {
  CString text;
  GetWindowText(text);
  CDovoEditBrowseDialogs::CalculatorRequest request;
  request.value = CalculatorStartValue(text);
  request.at = CPoint(rectWindow.left, rectWindow.bottom);
  if (!m_lstCalcAdditionalCommands.IsEmpty()) request.extraKeys = &m_lstCalcAdditionalCommands;
  if (!m_lstCalcAdditionalCommandIDs.IsEmpty()) request.extraCommands = &m_lstCalcAdditionalCommandIDs;
  request.displayFormat = m_strCalcDisplayFormat;
  m_pCalcPopup = CDovoEditBrowseDialogs::GetCurrent().OpenCalculator(*this, request);
}

void CDovoEdit::TakeBrowseResult(const CString& result, const CString& previous) {
  // Choosing what was already there changes nothing, sets no modified flag and sends no
  // notifications.
  if (result == previous) return;
  SetWindowText(result);
  SetModify(TRUE);
  OnAfterUpdate();
}

void CDovoEdit::BrowseFile() {
  CString text;
  GetWindowText(text);
  // These characters cannot stand in a file name. An override of OnIllegalFileName may correct the
  // text through its reference and return TRUE to go on; the version here returns FALSE, which
  // ends the browse.
  if (text.FindOneOf(L"*?<>|") >= 0 && !OnIllegalFileName(text)) return;

  CDovoEditBrowseDialogs::FileRequest request;
  request.defaultExt = m_strDefFileExt;
  request.filter = m_strFileFilter;
  const int lastSlash = text.ReverseFind(L'\\');
  // An existing folder "C:\Docs" is opened itself. For "C:\Docs\a.txt" the last backslash is at 7,
  // which gives the folder "C:\Docs" and the name "a.txt". A plain "a.txt" has no backslash and is
  // passed on as the name.
  if (!text.IsEmpty() && IsExistingFolder(text)) {
    request.initialFolder = text;
  } else if (lastSlash >= 1) {
    request.initialFolder = text.Left(lastSlash);
    request.fileName = text.Mid(lastSlash + 1);
  } else {
    request.fileName = text;
  }
  CString path;
  if (CDovoEditBrowseDialogs::GetCurrent().OpenFile(*this, request, path)) TakeBrowseResult(path, text);
  if (CWnd* parent = GetParent()) parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CDovoEdit::BrowseFolder() {
  CString text;
  GetWindowText(text);
  CString folder;
  if (CDovoEditBrowseDialogs::GetCurrent().BrowseForFolder(*this, text, m_strFolderBrowseTitle, m_ulBrowseFolderFlags,
                                                           folder)) {
    TakeBrowseResult(folder, text);
  }
}

void CDovoEdit::BrowsePopupDialog(const CRect& rectWindow) {
  if (m_pWndPopupDlg != nullptr) {
    ClosePopupDialog(FALSE, 0);
    return;
  }
  if (CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu()) active->SendMessage(WM_CLOSE);
  CDovoEditBrowseDialogs::PopupDialogRequest request;
  request.dialogClass = m_pDlgClass;
  request.templateId = m_nIDDlgTemplate;
  request.resizable = m_bIsResizablePopup;
  request.at = CPoint(rectWindow.left, rectWindow.bottom);
  m_pWndPopupDlg = CDovoEditBrowseDialogs::GetCurrent().OpenPopupDialog(*this, request);
  // The cast gives null when no dialog was opened or it is of another class. Otherwise the dialog
  // gets a new link back to this edit, and the one it held is deleted first.
  if (auto* dialog = dynamic_cast<CDovoDialog*>(m_pWndPopupDlg)) {
    delete dialog->m_pParentEdit;
    dialog->m_pParentEdit = new CDovoParentEditPtr(this);
  }
}

BOOL CDovoEdit::OnIllegalFileName(CString& strFileName) {
  CString title;
  if (!title.LoadString(kIncorrectFileNameString)) title.Empty();
  // The message box stands in when the balloon cannot be shown.
  if (!ShowBalloonTip(title, strFileName, TTI_ERROR)) {
    CString message;
    message.Format(L"%s\r\n%s", strFileName.GetString(), title.GetString());
    MessageBox(message, nullptr, MB_ICONEXCLAMATION);
  }
  return FALSE;
}
