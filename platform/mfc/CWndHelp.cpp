#include "platform/mfc/CWnd.h"

#include "platform/mfc/AfxModule.h"

namespace {

// The program's own path with its extension replaced.
CString HelpFilePath(LPCTSTR lpszExtension) {
  TCHAR szPath[MAX_PATH] = {};
  ::GetModuleFileName(AfxGetInstanceHandle(), szPath, MAX_PATH);
  CString path(szPath);
  const int nDot = path.ReverseFind(_T('.'));
  if (nDot > path.ReverseFind(_T('\\'))) path = path.Left(nDot);
  return path + lpszExtension;
}

}  // namespace

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  CWnd* pWnd = GetTopLevelParent();
  ::WinHelp(pWnd != nullptr ? pWnd->m_hWnd : m_hWnd, HelpFilePath(_T(".hlp")), nCmd, dwData);
}

void CWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
  // The HTML help engine is loaded only when help is asked for.
  using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
  static HMODULE hHelpEngine = ::LoadLibrary(_T("hhctrl.ocx"));
  if (hHelpEngine == nullptr) return;
  // Through a function type without parameters, the one cast between
  // function types the compiler takes as deliberate.
  auto pfnHtmlHelp =
      reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void (*)()>(::GetProcAddress(hHelpEngine, "HtmlHelpW")));
  if (pfnHtmlHelp == nullptr) return;
  CWnd* pWnd = GetTopLevelParent();
  pfnHtmlHelp(pWnd != nullptr ? pWnd->m_hWnd : m_hWnd, HelpFilePath(_T(".chm")), nCmd, dwData);
}
