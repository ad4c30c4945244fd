/*
 * Turns the folder into a wildcard pattern, adding a backslash only where one is missing.
 */
#include "app/shell/FindFolderEntries.h"

BOOL FindFolderEntries(CFileFind& finder, const CString& folder) {
  CString pattern = folder;
  if (pattern.Right(1) != L"\\") pattern += L"\\";
  return finder.FindFile(pattern + L"*.*");
}
