/*
 * Swaps the application's registry strings for sandbox ones on construction and puts copies of the
 * old ones back on destruction; the path methods read the strings as they stand at the time of the
 * call.
 */
#include "testing/win32/ui/SandboxedApplication.h"

namespace {

// The application's strings are malloc'd copies it frees itself.
void Replace(LPCTSTR& member, LPCTSTR value) {
  free(const_cast<LPTSTR>(member));
  member = value != nullptr ? _wcsdup(value) : nullptr;
}

}  // namespace

SandboxedApplication::SandboxedApplication() {
  m_app = AfxGetApp();
  if (m_app == nullptr) {
    m_ownApp = std::make_unique<CWinApp>(L"SandboxedTests");
    m_app = m_ownApp.get();
  }
  // SetRegistryKey frees both strings and sets new ones, so the old ones are copied first; the
  // flags tell a null string from an empty one when they are restored.
  m_hadKey = m_app->m_pszRegistryKey != nullptr;
  m_hadProfile = m_app->m_pszProfileName != nullptr;
  if (m_hadKey) m_savedKey = m_app->m_pszRegistryKey;
  if (m_hadProfile) m_savedProfile = m_app->m_pszProfileName;
  m_app->SetRegistryKey(m_sandbox.name().c_str());
}

SandboxedApplication::~SandboxedApplication() {
  Replace(m_app->m_pszRegistryKey, m_hadKey ? static_cast<LPCTSTR>(m_savedKey) : nullptr);
  Replace(m_app->m_pszProfileName, m_hadProfile ? static_cast<LPCTSTR>(m_savedProfile) : nullptr);
}

void SandboxedApplication::RemoveRegistryKey() { Replace(m_app->m_pszRegistryKey, nullptr); }

CString SandboxedApplication::ApplicationPath() const {
  return CString(L"SOFTWARE\\") + m_sandbox.name().c_str() + L"\\" + m_app->m_pszProfileName + L"\\";
}

CString SandboxedApplication::WorkspacePath() const {
  return ApplicationPath() + m_workspace->GetRegistryBase() + L"\\";
}
