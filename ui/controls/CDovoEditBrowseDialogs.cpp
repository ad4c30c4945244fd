#include "ui/controls/CDovoEditBrowseDialogs.h"

#include <afxdlgs.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoShellManager.h"

namespace {

CDovoEditBrowseDialogs systemDialogs;
CDovoEditBrowseDialogs* currentDialogs = &systemDialogs;

}  // namespace

CDovoEditBrowseDialogs& CDovoEditBrowseDialogs::GetCurrent() { return *currentDialogs; }

void CDovoEditBrowseDialogs::SetCurrent(CDovoEditBrowseDialogs* dialogs) {
  currentDialogs = dialogs != nullptr ? dialogs : &systemDialogs;
}

BOOL CDovoEditBrowseDialogs::OpenFile(CDovoEdit& edit, const FileRequest& request, CString& path) {
  CFileDialog dialog(TRUE, request.defaultExt, request.fileName, 0, request.filter, edit.GetParent(), 0, TRUE);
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

// The library has no calculator or dialog popup yet: none opens.
CWnd* CDovoEditBrowseDialogs::OpenCalculator(CDovoEdit& /*edit*/, const CalculatorRequest& /*request*/) {
  return nullptr;
}

CWnd* CDovoEditBrowseDialogs::OpenPopupDialog(CDovoEdit& /*edit*/, const PopupDialogRequest& /*request*/) {
  return nullptr;
}
