#pragma once
#include <afx.h>
#include <shellapi.h>

#include "app/export/OutputFolders.h"

// An empty folder, whatever an earlier run left in it, by its full path: what
// the exports write there is read back by checkers that run elsewhere.
inline CString FreshFolder(const CString& name) {
  wchar_t full[MAX_PATH];
  const DWORD length = ::GetFullPathNameW(name, MAX_PATH, full, nullptr);
  const CString folder = length > 0 && length < MAX_PATH ? CString(full, length) : name;
  SHFILEOPSTRUCTW remove = {};
  const CString doubleTerminated = folder + L'\0';
  remove.wFunc = FO_DELETE;
  remove.pFrom = doubleTerminated.GetString();
  remove.fFlags = FOF_NO_UI;
  ::SHFileOperationW(&remove);
  CreateOutputFolder(folder + L"\\");
  return folder;
}
