/*
 * Reads and writes single values under HKEY_CURRENT_USER through the plain registry API, opening
 * and closing the key within each call so that no handle outlives it.
 */
#include "testing/win32/win32/RegistryValues.h"

namespace wintest {

RegistryValue readUserValue(const std::wstring& key, const std::wstring& name) {
  RegistryValue value;
  HKEY handle = nullptr;
  // Any failure to open, not just a missing key, comes back as the default ERROR_FILE_NOT_FOUND.
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return value;
  DWORD size = 0;
  // Without a buffer this only asks for type and size; an empty value is finished here, with
  // ERROR_SUCCESS and no bytes.
  value.result = ::RegQueryValueExW(handle, name.c_str(), nullptr, &value.type, nullptr, &size);
  value.bytes.resize(size);
  if (value.result == ERROR_SUCCESS && size > 0) {
    value.result = ::RegQueryValueExW(handle, name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
  }
  ::RegCloseKey(handle);
  return value;
}

bool writeUserValue(const std::wstring& key, const std::wstring& name, DWORD type, const std::vector<BYTE>& bytes) {
  HKEY handle = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  const LONG result = ::RegSetValueExW(handle, name.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
  ::RegCloseKey(handle);
  return result == ERROR_SUCCESS;
}

}  // namespace wintest
