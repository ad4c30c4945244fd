/*
 * Asks the shell for its image list and for icon indexes through SHGetFileInfo.
 */
#include "app/shell/CUseShGetFileInfo.h"

#include <shellapi.h>

HIMAGELIST CUseShGetFileInfo::GetSystemImageList(BOOL bSmall) {
  SHFILEINFO info = {};
  const UINT flags = SHGFI_SYSICONINDEX | (bSmall ? SHGFI_SMALLICON : 0);
  // With SHGFI_SYSICONINDEX the return value is the image list's handle.
  return reinterpret_cast<HIMAGELIST>(::SHGetFileInfo(_T("c:\\"), 0, &info, sizeof(info), flags));
}

int CUseShGetFileInfo::GetIconIndex(LPCTSTR lpszFileName, BOOL bSmall) {
  SHFILEINFO info = {};
  const UINT flags = SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES | (bSmall ? SHGFI_SMALLICON : 0);
  ::SHGetFileInfo(lpszFileName, FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), flags);
  // The structure starts zeroed, so a failed call yields index 0.
  return info.iIcon;
}
