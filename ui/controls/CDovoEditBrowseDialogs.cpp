/*
 * Opens the file, folder, calculator and dialog windows that an edit's browse action asks for,
 * through one replaceable object. Callers reach it by GetCurrent, whose pointer starts at a
 * file-local instance and can be swapped by SetCurrent for an object that overrides the virtual
 * methods. The file and folder calls report the choice through an out parameter, while the two
 * popup calls return a window that is still open.
 */
#include "ui/controls/CDovoEditBrowseDialogs.h"

#include <afxdlgs.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoShellManager.h"
#include "ui/pickers/CDovoCalculatorPopup.h"
#include "ui/pickers/CDovoDlgPopupMenu.h"

namespace {

CDovoEditBrowseDialogs systemDialogs;
CDovoEditBrowseDialogs* currentDialogs = &systemDialogs;

}  // namespace

CDovoEditBrowseDialogs& CDovoEditBrowseDialogs::GetCurrent() { return *currentDialogs; }

void CDovoEditBrowseDialogs::SetCurrent(CDovoEditBrowseDialogs* dialogs) {
  // The pointer never becomes null, so GetCurrent dereferences it unchecked. Only the address is
  // kept, so a caller's object must stay alive until it is replaced.
  currentDialogs = dialogs != nullptr ? dialogs : &systemDialogs;
}

BOOL CDovoEditBrowseDialogs::OpenFile(CDovoEdit& edit, const FileRequest& request, CString& path) {
  CFileDialog dialog(TRUE, request.defaultExt, request.fileName, 0, request.filter, edit.GetParent(), 0, TRUE);
  // lpstrInitialDir borrows the request's buffer, which stays valid because the request outlives
  // DoModal.
  if (!request.initialFolder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = request.initialFolder;
  if (dialog.DoModal() != IDOK) return FALSE;
  path = dialog.GetPathName();
  return TRUE;
}

BOOL CDovoEditBrowseDialogs::BrowseForFolder(CDovoEdit& edit, const CString& initialFolder, const CString& title,
                                             UINT flags, CString& folder) {
  if (dovoShellManager == nullptr) return FALSE;
  return dovoShellManager->BrowseForFolder(folder, &edit, initialFolder, title.IsEmpty() ? nullptr : title.GetString(),
                                           flags);
}

CWnd* CDovoEditBrowseDialogs::OpenCalculator(CDovoEdit& edit, const CalculatorRequest& request) {
  auto* popup = new CDovoCalculatorPopup(request.value, 0, &edit);
  CDovoCalculator& calculator = popup->GetCalculator();
  if (request.extraKeys != nullptr) calculator.SetExtraStringList(*request.extraKeys);
  if (request.extraCommands != nullptr) calculator.SetExtraCommandIdList(*request.extraCommands);
  if (!request.displayFormat.IsEmpty()) calculator.SetDisplayFormat(request.displayFormat);
  if (!popup->Create(&edit, request.at.x, request.at.y, nullptr, TRUE, FALSE)) {
    // A popup that failed to open does not destroy itself, so it is deleted here.
    delete popup;
    return nullptr;
  }
  calculator.SetFocus();
  CRect rectEdit;
  edit.GetWindowRect(rectEdit);
  popup->RemoveShadow(&rectEdit);
  return popup;
}

CWnd* CDovoEditBrowseDialogs::OpenPopupDialog(CDovoEdit& edit, const PopupDialogRequest& request) {
  auto* popup = new CDovoDlgPopupMenu(&edit, request.dialogClass, request.templateId);
  popup->m_bResizable = request.resizable;
  if (!popup->Create(&edit, request.at.x, request.at.y, nullptr, FALSE, FALSE)) {
    delete popup;
    return nullptr;
  }
  return popup->GetDialog();
}
