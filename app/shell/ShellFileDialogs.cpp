/*
 * Runs the system's Open and folder dialogs and returns plain paths, empty when nothing was
 * chosen. Callers go through System, which gives the replacement once Replace was called and
 * otherwise one shared instance.
 */
#include "app/shell/ShellFileDialogs.h"

#include <afxdlgs.h>
#include <shlobj.h>

namespace {

// Room for the names of many picked files: a buffer too small for the
// choice makes the dialog fail, and the user's pick is silently lost.
const DWORD kFileBufferLength = 65536;

}  // namespace

std::vector<CString> ShellFileDialogs::PickFiles(CWnd* owner, const CString& filter, const CString& title) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_EXPLORER,
                     filter.IsEmpty() ? nullptr : filter.GetString(), owner);
  // The dialog writes into this buffer and GetNextPathName reads from it, so it must live until
  // the last path is taken.
  std::vector<TCHAR> buffer(kFileBufferLength, 0);
  dialog.m_ofn.lpstrFile = buffer.data();
  // Counted in characters, not bytes.
  dialog.m_ofn.nMaxFile = kFileBufferLength;
  dialog.m_ofn.lpstrTitle = title;
  std::vector<CString> paths;
  // A dialog that fails ends here too, and looks like Cancel to the caller.
  if (dialog.DoModal() != IDOK) return paths;
  for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;) paths.push_back(dialog.GetNextPathName(pos));
  return paths;
}

CString ShellFileDialogs::PickFolder(CWnd* owner, const CString& title, PathBox box) {
  BROWSEINFOW info = {};
  info.hwndOwner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | (box == PathBox::shown ? BIF_EDITBOX : 0);
  // The new dialog style needs COM initialised on this thread. The returned item list belongs to
  // the caller and is freed below whether or not it has a path.
  PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&info);
  if (chosen == nullptr) return CString();
  wchar_t folder[MAX_PATH] = {};
  const BOOL named = ::SHGetPathFromIDListW(chosen, folder);
  ::CoTaskMemFree(chosen);
  // An item without a file system path gives an empty string, as Cancel does.
  return named ? CString(folder) : CString();
}

namespace {

ShellFileDialogs& SystemDialogs() {
  static ShellFileDialogs dialogs;
  return dialogs;
}

// Not owned: the object given to Replace must outlive every later use of System.
ShellFileDialogs* replacement = nullptr;

}  // namespace

ShellFileDialogs& ShellFileDialogs::System() { return replacement != nullptr ? *replacement : SystemDialogs(); }

void ShellFileDialogs::Replace(ShellFileDialogs& dialogs) { replacement = &dialogs; }
