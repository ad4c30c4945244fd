/*
 * Holds the application object and what hangs on it: start-up and exit, stored settings, command
 * line, cursors and message boxes. The constructor publishes the object in theApp, which the
 * global functions read, so it must exist before AfxWinMain calls InitInstance and then Run. The
 * profile methods share one switch: while m_pszRegistryKey is null they use an INI file, and after
 * SetRegistryKey they use keys under HKEY_CURRENT_USER.
 */
#include "platform/mfc/CWinApp.h"

#include <shellapi.h>

#include <cstdlib>
#include <cwchar>
#include <memory>
#include <vector>

#include "afxres.h"
#include "platform/mfc/AfxResourceHandle.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CCommandLineInfo.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// Null before the application object is constructed and after it is destroyed; the global
// functions below check for that.
CWinApp* theApp = nullptr;

// An open registry key, closed when it goes.
struct RegistryKey {
  // Stays null when opening fails, so callers pass its address to the registry call and test it
  // afterwards.
  HKEY hKey = nullptr;
  ~RegistryKey() {
    if (hKey != nullptr) ::RegCloseKey(hKey);
  }
};

// Binary values in an .INI file: two letters 'A'..'P' per byte, low nibble first.
CString EncodeBinary(const BYTE* pData, UINT nBytes) {
  CString text;
  for (UINT i = 0; i < nBytes; ++i) {
    // For example, 0x2F becomes "PC": the low nibble 15 gives 'P' and the high nibble 2 gives 'C'.
    text += static_cast<TCHAR>(_T('A') + (pData[i] & 0x0F));
    text += static_cast<TCHAR>(_T('A') + ((pData[i] >> 4) & 0x0F));
  }
  return text;
}

bool DecodeBinary(const CString& text, std::vector<BYTE>& data) {
  // Each byte takes two letters, so an odd length cannot come from EncodeBinary.
  if (text.GetLength() % 2 != 0) return false;
  data.resize(text.GetLength() / 2);
  for (size_t i = 0; i < data.size(); ++i) {
    const int low = text[static_cast<int>(2 * i)] - _T('A');
    const int high = text[static_cast<int>(2 * i + 1)] - _T('A');
    // One letter outside 'A'..'P' rejects the whole text; data may then be partly filled and must
    // not be used.
    if (low < 0 || low > 15 || high < 0 || high > 15) return false;
    data[i] = static_cast<BYTE>(low | (high << 4));
  }
  return true;
}

// Gives the file name without folder or extension: "C:\Apps\Demo.exe" yields "Demo". With no
// backslash ReverseFind returns -1, so Mid starts at 0 and keeps the whole name; just the part
// after the last dot is dropped.
CString ModuleBaseName(HINSTANCE hInstance) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileName(hInstance, path, MAX_PATH);
  CString name(path);
  name = name.Mid(name.ReverseFind(_T('\\')) + 1);
  const int dot = name.ReverseFind(_T('.'));
  return dot < 0 ? name : name.Left(dot);
}

}  // namespace

CWinApp* AFXAPI AfxGetApp() { return theApp; }

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  // A thread without a main window of its own falls back to the application's.
  if (pThread != nullptr && pThread->GetMainWnd() != nullptr) return pThread->GetMainWnd();
  return theApp != nullptr ? theApp->GetMainWnd() : nullptr;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() { return theApp != nullptr ? theApp->m_hInstance : ::GetModuleHandle(nullptr); }

LPCTSTR AFXAPI AfxGetAppName() { return theApp != nullptr && theApp->m_pszAppName ? theApp->m_pszAppName : _T(""); }

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType) {
  HINSTANCE hResource = AfxGetResourceHandle();
  if (::FindResource(hResource, lpszName, lpszType) != nullptr) return hResource;
  // The fallback is not searched here, so a handle coming back does not prove that the resource
  // exists.
  return AfxGetInstanceHandle();
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(nullptr),
      m_hInstance(::GetModuleHandle(nullptr)),
      m_lpCmdLine(nullptr),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(nullptr),
      m_pszRegistryKey(nullptr),
      m_pszProfileName(nullptr),
      m_pRecentFileList(nullptr),
      m_nWaitCursorCount(0),
      m_hcurWaitCursorRestore(nullptr) {
  // Set first, so that functions called later in this constructor already find the application.
  theApp = this;
  // The application object stands for the thread that made it.
  AfxGetThreadState()->m_pCurrentWinThread = this;
  m_nThreadID = ::GetCurrentThreadId();
  const CString exeName = ModuleBaseName(m_hInstance);
  SetOwnedString(m_pszExeName, exeName);
  // Declared outside the condition because lpszAppName may point into it until SetOwnedString has
  // made its copy. The name comes from the argument, else the string resource, else the
  // executable's name.
  CString title;
  if (lpszAppName == nullptr && title.LoadString(AFX_IDS_APP_TITLE)) lpszAppName = title;
  SetOwnedString(m_pszAppName, lpszAppName != nullptr ? lpszAppName : static_cast<LPCTSTR>(exeName));
  // For Demo.exe this is "Demo.INI", the settings file unless SetRegistryKey is called.
  SetOwnedString(m_pszProfileName, exeName + _T(".INI"));
}

CWinApp::~CWinApp() {
  delete m_pDocManager;
  delete m_pRecentFileList;
  // The strings follow the documented convention: malloc'd, so that
  // programs may replace them with their own _tcsdup copies.
  free(const_cast<LPTSTR>(m_pszAppName));
  free(const_cast<LPTSTR>(m_pszExeName));
  free(const_cast<LPTSTR>(m_pszRegistryKey));
  free(const_cast<LPTSTR>(m_pszProfileName));
  // An object that is no longer the current one must not clear the pointer of its successor.
  if (theApp == this) theApp = nullptr;
}

// Frees the old string before copying the new one, so value must not point into the member being
// replaced. A null value leaves the member null.
void CWinApp::SetOwnedString(LPCTSTR& member, LPCTSTR value) {
  free(const_cast<LPTSTR>(member));
  member = value != nullptr ? _wcsdup(value) : nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
  // After the message loop the current message is WM_QUIT, whose wParam is the code given to
  // PostQuitMessage.
  return static_cast<int>(m_msgCur.wParam);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  // Calling this again replaces the list without writing the old one. Zero means no list, and
  // AddToRecentFileList then does nothing.
  delete m_pRecentFileList;
  m_pRecentFileList = nullptr;
  if (nMaxMRU == 0) return;
  m_pRecentFileList = new CRecentFileList(0, _T("Recent File List"), _T("File%d"), static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->Add(lpszPathName);
}

int CWinApp::Run() {
  // Without a main window nothing could ever end the loop.
  if (m_pMainWnd == nullptr) ::PostQuitMessage(0);
  return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount) {
  // First the command UI, then the temporary objects; then nothing more
  // until the next busy message.
  if (lCount <= 1) CWinThread::OnIdle(lCount);
  // Count 0 does its work and asks for another call; count 1 does its work and returns FALSE,
  // which ends the idle round.
  return lCount < 1;
}

// Switches the profile methods from the INI file to the registry. Call it before any setting is
// read or written, since values already in the INI file are not carried over.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  SetOwnedString(m_pszRegistryKey, lpszRegistryKey);
  // The profile name now serves as a key name, so "Demo.INI" gives way to the application's name.
  // With the key "Vendor" and the name "Demo", settings go under Software\Vendor\Demo.
  SetOwnedString(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  CString key;
  key.LoadString(nIDRegistryKey);
  SetRegistryKey(key);
}

// Opens the application's key, creating missing levels. The two parent keys close themselves on
// return; the returned key stays open and the caller must close it. Null means that no registry
// key was set or that a step failed.
HKEY CWinApp::GetAppRegistryKey() {
  if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return nullptr;
  RegistryKey software;
  RegistryKey company;
  HKEY hAppKey = nullptr;
  if (::RegOpenKeyEx(HKEY_CURRENT_USER, _T("Software"), 0, KEY_WRITE | KEY_READ, &software.hKey) == ERROR_SUCCESS &&
      ::RegCreateKeyEx(software.hKey, m_pszRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                       nullptr, &company.hKey, nullptr) == ERROR_SUCCESS) {
    ::RegCreateKeyEx(company.hKey, m_pszProfileName, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr,
                     &hAppKey, nullptr);
  }
  return hAppKey;
}

// Creates the section if it is missing, so even reading a setting can leave an empty key behind.
// The caller closes the result, which is null on failure.
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) {
  RegistryKey app;
  app.hKey = GetAppRegistryKey();
  HKEY hSectionKey = nullptr;
  if (app.hKey != nullptr)
    ::RegCreateKeyEx(app.hKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr,
                     &hSectionKey, nullptr);
  return hSectionKey;
}

CString CWinApp::ProfileFile() const { return m_pszProfileName != nullptr ? m_pszProfileName : _T(""); }

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  if (m_pszRegistryKey == nullptr) return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, ProfileFile());
  RegistryKey section;
  section.hKey = GetSectionKey(lpszSection);
  DWORD dwValue = 0;
  DWORD dwType = 0;
  // Passed in as the buffer's size and returned as the value's size, which is why it is checked
  // again below.
  DWORD dwCount = sizeof(DWORD);
  if (section.hKey != nullptr &&
      ::RegQueryValueEx(section.hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &dwCount) ==
          ERROR_SUCCESS &&
      dwType == REG_DWORD && dwCount == sizeof(DWORD))
    return dwValue;
  // Reached for a missing entry as well as for one of another type. A default of -1 comes back as
  // 0xFFFFFFFF, which a cast to int turns back into -1.
  return static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  if (m_pszRegistryKey == nullptr) {
    CString text;
    text.Format(_T("%d"), nValue);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, text, ProfileFile());
  }
  RegistryKey section;
  section.hKey = GetSectionKey(lpszSection);
  // Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF, whereas the INI file holds the
  // text "-1".
  const auto dwValue = static_cast<DWORD>(nValue);
  return section.hKey != nullptr &&
         ::RegSetValueEx(section.hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                         sizeof(dwValue)) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  if (m_pszRegistryKey == nullptr) {
    // Grows the buffer until the whole value fits.
    for (DWORD nSize = 256;; nSize *= 2) {
      std::vector<TCHAR> buffer(nSize);
      const DWORD nLength = ::GetPrivateProfileString(
          lpszSection, lpszEntry, lpszDefault != nullptr ? lpszDefault : _T(""), buffer.data(), nSize, ProfileFile());
      // For a named entry, a result of nSize - 1 means the text may have been cut off: 255
      // characters in a buffer of 256 lead to another try with 512.
      if (nLength < nSize - 1) return CString(buffer.data(), static_cast<int>(nLength));
    }
  }
  RegistryKey section;
  section.hKey = GetSectionKey(lpszSection);
  DWORD dwType = 0;
  DWORD dwCount = 0;
  // This first query has no buffer and fetches just the type and the size in bytes.
  if (section.hKey != nullptr &&
      ::RegQueryValueEx(section.hKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount) == ERROR_SUCCESS &&
      dwType == REG_SZ) {
    // The extra zeroed element ends the text even if the value was stored without a terminator.
    // "abc" with its terminator takes 8 bytes, so the buffer gets 8 / 2 + 1 = 5 characters.
    std::vector<TCHAR> buffer(dwCount / sizeof(TCHAR) + 1);
    if (::RegQueryValueEx(section.hKey, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(buffer.data()),
                          &dwCount) == ERROR_SUCCESS)
      return CString(buffer.data());
  }
  return CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  if (m_pszRegistryKey == nullptr) return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, ProfileFile());
  // Follows WritePrivateProfileString: a null entry deletes the whole section, and a null value
  // further down deletes the one entry. RegDeleteKey fails if the section has subkeys.
  if (lpszEntry == nullptr) {
    RegistryKey app;
    app.hKey = GetAppRegistryKey();
    return app.hKey != nullptr && ::RegDeleteKey(app.hKey, lpszSection) == ERROR_SUCCESS;
  }
  RegistryKey section;
  section.hKey = GetSectionKey(lpszSection);
  if (section.hKey == nullptr) return FALSE;
  if (lpszValue == nullptr) return ::RegDeleteValue(section.hKey, lpszEntry) == ERROR_SUCCESS;
  // REG_SZ sizes are in bytes and include the terminator, so "abc" is written as 8.
  const auto nBytes = static_cast<DWORD>((wcslen(lpszValue) + 1) * sizeof(TCHAR));
  return ::RegSetValueEx(section.hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue), nBytes) ==
         ERROR_SUCCESS;
}

// On success the caller owns *ppData and must free it with delete[]. On failure it is null and the
// size is 0, whatever they held before.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
  *ppData = nullptr;
  *pBytes = 0;
  std::vector<BYTE> data;
  if (m_pszRegistryKey == nullptr) {
    const CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
    // An empty text counts as no value, unlike the registry branch, where a value of zero bytes
    // succeeds.
    if (text.IsEmpty() || !DecodeBinary(text, data)) return FALSE;
  } else {
    RegistryKey section;
    section.hKey = GetSectionKey(lpszSection);
    DWORD dwType = 0;
    DWORD dwCount = 0;
    if (section.hKey == nullptr ||
        ::RegQueryValueEx(section.hKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount) != ERROR_SUCCESS ||
        dwType != REG_BINARY)
      return FALSE;
    // Sized from the first query, so that the second one can fill it in a single call.
    data.resize(dwCount);
    if (dwCount > 0 &&
        ::RegQueryValueEx(section.hKey, lpszEntry, nullptr, &dwType, data.data(), &dwCount) != ERROR_SUCCESS)
      return FALSE;
  }
  *ppData = new BYTE[data.size()];
  std::copy(data.begin(), data.end(), *ppData);
  *pBytes = static_cast<UINT>(data.size());
  return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes) {
  // INI files hold text, so the bytes are written as letters that GetProfileBinary decodes.
  if (m_pszRegistryKey == nullptr) return WriteProfileString(lpszSection, lpszEntry, EncodeBinary(pData, nBytes));
  RegistryKey section;
  section.hKey = GetSectionKey(lpszSection);
  return section.hKey != nullptr &&
         ::RegSetValueEx(section.hKey, lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  int argc = 0;
  LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (argv == nullptr) return;
  // Starts at 1 because argv[0] is the program itself.
  for (int i = 1; i < argc; ++i) {
    const TCHAR* pszParam = argv[i];
    const BOOL bFlag = pszParam[0] == _T('-') || pszParam[0] == _T('/');
    // The leading '-' or '/' is stripped and reported through bFlag instead: "/p" arrives as "p"
    // with TRUE. The last argument is marked, so the parser knows when no more will follow.
    rCmdInfo.ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i == argc - 1);
  }
  ::LocalFree(argv);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
      return TRUE;
    case CCommandLineInfo::FileNew:
      // The application's own ID_FILE_NEW handler, else the document
      // layer's; either must leave a main window.
      if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) OnFileNew();
      // Success is judged by the result, not the handler: without a main window the program could
      // not go on.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
      // Printing and registering documents are not part of this library.
      return FALSE;
  }
}

// Counts nested requests: 1 begins a wait, -1 ends one and 0 shows the cursor again. Two nested
// waits take the count to 1, 2, 1 and 0, and the old cursor returns just at the last step.
void CWinApp::DoWaitCursor(int nCode) {
  m_nWaitCursorCount += nCode;
  if (m_nWaitCursorCount > 0) {
    HCURSOR hcurPrevious = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    // Saved for the outermost wait alone; a nested one would record the wait cursor itself and
    // bring that back at the end.
    if (nCode > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = hcurPrevious;
  } else {
    // An end without a matching begin must not leave the count below zero, or the next wait would
    // not show.
    m_nWaitCursorCount = 0;
    ::SetCursor(m_hcurWaitCursorRestore);
  }
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const {
  // Cursors are looked up by their group resource, so that type decides which module has it.
  return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
  return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
  HWND hWndTop = nullptr;
  // GetSafeOwner may disable a top-level window for the time of the box and reports it in hWndTop;
  // it is enabled again below.
  CWnd* pOwner = CWnd::GetSafeOwner(nullptr, &hWndTop);
  // Boxes without an icon get the one that fits their buttons.
  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
        nType |= MB_ICONEXCLAMATION;
        break;
      case MB_YESNO:
      case MB_YESNOCANCEL:
        nType |= MB_ICONQUESTION;
        break;
      case MB_ABORTRETRYIGNORE:
      // No icon is added for these, and the box appears without one.
      case MB_RETRYCANCEL:
        break;
    }
  }
  const int nResult = ::MessageBox(AfxGetSafeHwnd(pOwner), lpszPrompt, m_pszAppName, nType);
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  return nResult;
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  if (CWinApp* pApp = AfxGetApp()) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBox(nullptr, lpszText, nullptr, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  // A missing string shows no box and returns 0, which is none of the button codes.
  if (!text.LoadString(nIDPrompt)) return 0;
  // A help ID of -1 stands for the prompt's own ID.
  return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
  CWinApp* pApp = AfxGetApp();
  // The application object has to be constructed before this point, normally as a global variable.
  if (pApp == nullptr) return -1;
  pApp->m_hInstance = hInstance;
  pApp->m_lpCmdLine = lpCmdLine;
  pApp->m_nCmdShow = nCmdShow;
  if (!pApp->InitInstance()) {
    // A failed InitInstance skips the message loop, but a window it already made is destroyed and
    // ExitInstance still runs.
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    return pApp->ExitInstance();
  }
  return pApp->Run();
}
