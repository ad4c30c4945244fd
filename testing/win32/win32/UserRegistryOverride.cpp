/*
 * Opens the sandbox's key and has the system use it for HKEY_CURRENT_USER until destruction.
 */
#include "testing/win32/win32/UserRegistryOverride.h"

namespace wintest {

UserRegistryOverride::UserRegistryOverride(const RegistrySandbox& sandbox) {
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, sandbox.path().c_str(), 0, KEY_ALL_ACCESS, &key_) != ERROR_SUCCESS) {
    key_ = nullptr;
    return;
  }
  active_ = ::RegOverridePredefKey(HKEY_CURRENT_USER, key_) == ERROR_SUCCESS;
}

UserRegistryOverride::~UserRegistryOverride() {
  // Null gives the predefined key back; this comes before key_ is closed.
  if (active_) ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  if (key_ != nullptr) ::RegCloseKey(key_);
}

}  // namespace wintest
