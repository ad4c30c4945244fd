#pragma once

#include <windows.h>

// A crypt32 function looked up at run time: a crypt32 that lacks it fails the call that needs it, not
// the program's start. Null, with the last error set, when it is missing.
template <typename Function>
Function crypt32Function(const char* name) {
  HMODULE module = LoadLibraryA("crypt32.dll");
  FARPROC found = module == nullptr ? nullptr : GetProcAddress(module, name);
  if (found == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}
