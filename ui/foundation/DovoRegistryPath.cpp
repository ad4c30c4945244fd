/*
 * Builds the path from the application object's key and profile name; an explicit path comes back
 * unchanged, with no backslash added.
 */
#include "ui/foundation/DovoRegistryPath.h"

#include <afxwin.h>

CString MakeRegistryPath(LPCTSTR section, LPCTSTR explicitPath) {
  if (explicitPath != nullptr && explicitPath[0] != 0) return explicitPath;
  const CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr) return CString();
  CString path = L"SOFTWARE\\";
  // An empty key is left out together with its backslash: profile App and section Bars then give
  // "SOFTWARE\App\Bars\".
  if (app->m_pszRegistryKey[0] != 0) {
    path += app->m_pszRegistryKey;
    path += L"\\";
  }
  path += app->m_pszProfileName;
  path += L"\\";
  path += section;
  path += L"\\";
  return path;
}
