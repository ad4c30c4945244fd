#pragma once
#include <windows.h>

#include "testing/win32/win32/RegistrySandbox.h"

namespace wintest {

// While it lives, HKEY_CURRENT_USER of this process is the sandbox's key, so
// that code reading the user's own settings (such as "Control Panel\Desktop")
// reads what the test wrote there instead. The sandbox must outlive it.
class UserRegistryOverride {
 public:
  explicit UserRegistryOverride(const RegistrySandbox& sandbox);
  // HKEY_CURRENT_USER is the user's own again.
  ~UserRegistryOverride();
  UserRegistryOverride(const UserRegistryOverride&) = delete;
  UserRegistryOverride& operator=(const UserRegistryOverride&) = delete;

  // FALSE when the key could not be opened or the system refused the override.
  bool active() const { return active_; }

 private:
  HKEY key_ = nullptr;
  bool active_ = false;
};

}  // namespace wintest
