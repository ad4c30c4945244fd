#include "afxpriv.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CWinApp.h"

namespace {

// The help context of what lies under a screen point: the first answer to
// WM_HELPHITTEST from the deepest window there up to the frame; else a
// control's own id, else the frame's resource.
DWORD_PTR HelpContextAt(CFrameWnd* pFrame, POINT ptScreen) {
  POINT ptClient = ptScreen;
  ::ScreenToClient(pFrame->m_hWnd, &ptClient);
  HWND hWndHit = ::ChildWindowFromPointEx(pFrame->m_hWnd, ptClient, CWP_SKIPINVISIBLE);
  for (HWND hWndChild = hWndHit; hWndChild != nullptr && hWndChild != pFrame->m_hWnd;) {
    POINT ptChild = ptScreen;
    ::ScreenToClient(hWndChild, &ptChild);
    HWND hWndDeeper = ::ChildWindowFromPointEx(hWndChild, ptChild, CWP_SKIPINVISIBLE);
    if (hWndDeeper == nullptr || hWndDeeper == hWndChild) break;
    hWndHit = hWndChild = hWndDeeper;
  }
  for (HWND hWnd = hWndHit; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    POINT pt = ptScreen;
    ::ScreenToClient(hWnd, &pt);
    const auto dwContext = static_cast<DWORD_PTR>(::SendMessage(hWnd, WM_HELPHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
    if (dwContext != 0) return dwContext == static_cast<DWORD_PTR>(-1) ? 0 : dwContext;
    if (hWnd == pFrame->m_hWnd) break;
  }
  if (hWndHit != nullptr && hWndHit != pFrame->m_hWnd && ::GetDlgCtrlID(hWndHit) != 0 &&
      (::GetWindowLong(hWndHit, GWL_STYLE) & WS_CHILD) != 0 && ::GetDlgCtrlID(hWndHit) < AFX_IDW_CONTROLBAR_FIRST)
    return HID_BASE_CONTROL + static_cast<UINT>(::GetDlgCtrlID(hWndHit));
  return pFrame->m_nIDHelp != 0 ? HID_BASE_RESOURCE + pFrame->m_nIDHelp : 0;
}

// The window commands help mode answers with their help; the others, the
// menu keys among them, still run so that a menu can be opened.
bool IsAnsweredSystemCommand(UINT nItemID) {
  switch (nItemID) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
    case SC_TASKLIST:
      return true;
    default:
      return false;
  }
}

bool InHelpMode(const CFrameWnd* pFrame) {
  const CFrameWnd* pTopFrame = pFrame->GetTopLevelFrame();
  return pTopFrame != nullptr && pTopFrame->m_bHelpMode;
}

// The help of command nID instead of the command, and the end of help
// mode; the default help when nobody has a topic for it.
void AnswerWithHelp(CFrameWnd* pFrame, UINT nID) {
  pFrame->GetTopLevelFrame()->ExitHelpMode();
  if (pFrame->SendMessage(WM_COMMANDHELP, 0, static_cast<LPARAM>(HID_BASE_COMMAND + nID)) == 0)
    pFrame->SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
}

// A menu run from help mode took the mouse; help mode goes on with it.
void RecaptureForHelp(CFrameWnd* pFrame) {
  if (pFrame->m_bHelpMode && ::IsWindow(pFrame->m_hWnd)) pFrame->SetCapture();
}

// A click on the frame's menu bar or system menu opens that menu, so that
// a command can be chosen for its help.
bool OpenedMenuAt(CFrameWnd* pFrame, POINT ptScreen) {
  const LRESULT nHit = pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
  if (nHit != HTMENU && nHit != HTSYSMENU) return false;
  ::ReleaseCapture();
  pFrame->SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(nHit), MAKELPARAM(ptScreen.x, ptScreen.y));
  RecaptureForHelp(pFrame);
  return true;
}

// Shortcut keys still give their commands and the menu keys open the
// menus, whose commands come back as help; no other key reaches a window.
void TakeHelpModeKey(CFrameWnd* pFrame, MSG& msg) {
  if (pFrame->PreTranslateMessage(&msg)) return;
  if (msg.message != WM_SYSKEYDOWN && msg.message != WM_SYSKEYUP && msg.message != WM_SYSCHAR) return;
  ::TranslateMessage(&msg);
  ::DispatchMessage(&msg);
  RecaptureForHelp(pFrame);
}

}  // namespace

BOOL CFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (!m_bHelpMode) return CWnd::OnSetCursor(pWnd, nHitTest, message);
  ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
  return TRUE;
}

BOOL CFrameWnd::CanEnterHelpMode() { return !m_bHelpMode && ::LoadCursor(nullptr, IDC_HELP) != nullptr; }

void CFrameWnd::OnContextHelp() {
  if (!CanEnterHelpMode()) return;
  m_bHelpMode = TRUE;
  HWND hWnd = m_hWnd;
  SetCapture();
  ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
  SendMessage(WM_SETMESSAGESTRING, AFX_IDS_HELPMODEMESSAGE);

  // A click picks the context, or opens a menu; Escape, the right button
  // or losing the capture ends the mode without help.
  DWORD_PTR dwContext = 0;
  bool bPicked = false;
  MSG msg = {};
  while (m_bHelpMode && ::GetCapture() == hWnd && ::GetMessage(&msg, nullptr, 0, 0)) {
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN) {
      POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      if (msg.message == WM_LBUTTONDOWN) ::ClientToScreen(msg.hwnd, &pt);
      if (OpenedMenuAt(this, pt)) continue;
      dwContext = HelpContextAt(this, pt);
      bPicked = true;
      break;
    }
    if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN ||
        msg.message == WM_CANCELMODE)
      break;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_SETCURSOR) {
      ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
      continue;
    }
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
      TakeHelpModeKey(this, msg);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  if (msg.message == WM_QUIT) ::PostQuitMessage(static_cast<int>(msg.wParam));
  if (!::IsWindow(hWnd)) return;
  m_bHelpMode = FALSE;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
  if (bPicked && dwContext != 0) WinHelp(dwContext, HELP_CONTEXT);
}

void CFrameWnd::ExitHelpMode() {
  if (!m_bHelpMode) return;
  m_bHelpMode = FALSE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nID = LOWORD(wParam);
  // Commands from controls and the help commands themselves still run.
  if (InHelpMode(this) && lParam == 0 && nID != ID_HELP && nID != ID_DEFAULT_HELP && nID != ID_CONTEXT_HELP) {
    AnswerWithHelp(this, nID);
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

void CFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  const UINT nItemID = nID & 0xFFF0;
  if (InHelpMode(this) && IsAnsweredSystemCommand(nItemID)) {
    AnswerWithHelp(this, ID_COMMAND_FROM_SC(nItemID));
    return;
  }
  // The caption's help button enters help mode through the main frame's
  // command, whoever's caption it is on.
  if (nItemID == SC_CONTEXTHELP) {
    GetTopLevelFrame()->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    return;
  }
  CWnd::OnSysCommand(nID, lParam);
}

LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam) {
  if (lParam == 0 && m_nIDHelp != 0) lParam = static_cast<LPARAM>(HID_BASE_RESOURCE + m_nIDHelp);
  CWinApp* pApp = AfxGetApp();
  if (lParam == 0 || pApp == nullptr) return FALSE;
  pApp->WinHelp(static_cast<DWORD_PTR>(lParam));
  return TRUE;
}
