/*
 * Names a registry key after the process ID, the tick count and a serial, creates it on
 * construction and deletes its whole tree on destruction.
 */
#include "testing/win32/win32/RegistrySandbox.h"

namespace wintest {
namespace {

// Keeps two sandboxes made within one tick apart.
LONG s_serial = 0;

}  // namespace

RegistrySandbox::RegistrySandbox()
    : name_(L"DovoTest-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::GetTickCount()) + L"-" +
            std::to_wstring(::InterlockedIncrement(&s_serial))) {
  // The handle is not kept: users reach the key by its path.
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, path().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
      ERROR_SUCCESS) {
    ::RegCloseKey(key);
  }
}

RegistrySandbox::~RegistrySandbox() { ::RegDeleteTreeW(HKEY_CURRENT_USER, path().c_str()); }

}  // namespace wintest
