#pragma once
#include <afx.h>
#include <shellapi.h>

#include "app/export/OutputFolders.h"

// An empty folder, whatever an earlier run left in it.
inline CString FreshFolder(const CString& folder) {
  SHFILEOPSTRUCTW remove = {};
  const CString doubleTerminated = folder + L'\0';
  remove.wFunc = FO_DELETE;
  remove.pFrom = doubleTerminated.GetString();
  remove.fFlags = FOF_NO_UI;
  ::SHFileOperationW(&remove);
  CreateOutputFolder(folder + L"\\");
  return folder;
}
