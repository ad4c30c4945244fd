#pragma once
#include <windows.h>

#include <string>

namespace wintest {

// A key of its own under HKEY_CURRENT_USER\Software for one test run, so a
// test can point an application's registry key at it; the key goes away with
// all its sub-keys when the sandbox does.
class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  // The key's name below Software, e.g. for CWinApp::SetRegistryKey.
  const std::wstring& name() const { return name_; }
  // The key's path below HKEY_CURRENT_USER: "Software\<name>".
  std::wstring path() const { return L"Software\\" + name_; }

 private:
  std::wstring name_;
};

}  // namespace wintest
