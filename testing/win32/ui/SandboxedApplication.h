#pragma once
#include <afxwin.h>

#include <memory>

#include "testing/win32/win32/RegistrySandbox.h"
#include "ui/frames/CDovoWorkspace.h"

// Points the application's registry key at a sandbox key and gives the
// program a workspace for the object's span; it makes an application object
// of its own only when the test program has none, and leaves an existing
// one's key and profile as it found them.
class SandboxedApplication {
 public:
  SandboxedApplication();
  ~SandboxedApplication();
  SandboxedApplication(const SandboxedApplication&) = delete;
  SandboxedApplication& operator=(const SandboxedApplication&) = delete;

  // Leaves the application without a registry key, as before SetRegistryKey.
  void RemoveRegistryKey();
  // The application's key under HKEY_CURRENT_USER, with its trailing
  // backslash; the sections of its state lie below it.
  CString ApplicationPath() const;
  // The key the workspace's state goes to, with its trailing backslash.
  CString WorkspacePath() const;

  wintest::RegistrySandbox m_sandbox;
  std::unique_ptr<CDovoWorkspace> m_workspace = std::make_unique<CDovoWorkspace>();

 private:
  std::unique_ptr<CWinApp> m_ownApp;
  CWinApp* m_app = nullptr;
  CString m_savedKey;
  CString m_savedProfile;
  bool m_hadKey = false;
  bool m_hadProfile = false;
};
