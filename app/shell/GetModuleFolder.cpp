/*
 * Takes the full path of the running executable and cuts it at the last backslash.
 */
#include "app/shell/GetModuleFolder.h"

CString GetModuleFolder() {
  TCHAR path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileName(nullptr, path, MAX_PATH);
  CString folder(path, static_cast<int>(length));
  folder = folder.Left(folder.ReverseFind(_T('\\')));
  // Left dropped the backslash it cut at, so it is put back.
  if (folder.Right(1) != _T("\\")) folder += _T('\\');
  return folder;
}
