/*
 * Joins the system directory and the file name into one full path and loads that.
 */
#include "ui/foundation/DovoSystemLibrary.h"

#include <string>

HMODULE DovoLoadSystemLibrary(LPCWSTR fileName) {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  // When the buffer is too small, the call returns the size it needs, not a length written.
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::wstring path(directory, length);
  path += L'\\';
  path += fileName;
  return ::LoadLibraryW(path.c_str());
}
