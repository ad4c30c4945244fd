#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace wintest {

// A value as the registry holds it, read without the code under test.
struct RegistryValue {
  LONG result = ERROR_FILE_NOT_FOUND;
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

// The value of a key under HKEY_CURRENT_USER; ERROR_FILE_NOT_FOUND when the
// key is missing too.
RegistryValue readUserValue(const std::wstring& key, const std::wstring& name);

// Creates the key under HKEY_CURRENT_USER when needed; false when the key or
// the value cannot be written.
bool writeUserValue(const std::wstring& key, const std::wstring& name, DWORD type, const std::vector<BYTE>& bytes);

}  // namespace wintest
