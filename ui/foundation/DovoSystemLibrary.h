#pragma once
#include <windows.h>

// Loads a DLL of the system directory by its full path, so that a file of
// the same name in the program's or the current folder is never picked up.
// Null when it is not there.
HMODULE DovoLoadSystemLibrary(LPCWSTR fileName);

// Sets function to the module's export of that name; null when the module
// is null or lacks it.
template <typename Function>
void DovoLookUpFunction(HMODULE module, const char* name, Function& function) {
  function = module != nullptr
                 ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)))
                 : nullptr;
}
