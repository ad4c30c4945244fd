/*
 * Runs the command bound to a double-click in a view, and opens context help through WinHelp.
 */
#include <afxwin.h>

#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoWorkspace.h"

BOOL CDovoWorkspace::RunViewDoubleClickCommand(CWnd* view, int viewId) {
  const CDovoMouseManager* mouse = CDovoMouseManager::s_instance;
  if (mouse == nullptr) return FALSE;
  const UINT command = mouse->GetViewDblClickCommand(viewId);
  if (command == 0 || command == static_cast<UINT>(-1)) {
    ::MessageBeep(static_cast<UINT>(-1));
    return FALSE;
  }
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  // The manager launches a user tool itself and its result is returned. Another command goes as
  // WM_COMMAND to the view's top-level frame, or to the main window when there is no view.
  if (tools != nullptr && tools->FindTool(command) != nullptr) return tools->InvokeTool(command);
  CWnd* target = view != nullptr ? view->GetTopLevelFrame() : AfxGetMainWnd();
  if (target == nullptr) return FALSE;
  target->SendMessage(WM_COMMAND, command);
  return TRUE;
}

BOOL CDovoWorkspace::ShowContextHelp(CWnd* wnd, DWORD_PTR data) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return FALSE;
  // The application's help file sits beside the program.
  TCHAR program[MAX_PATH] = {};
  if (::GetModuleFileName(AfxGetInstanceHandle(), program, MAX_PATH) == 0) return FALSE;
  CString helpFile(program);
  const int dot = helpFile.ReverseFind(_T('.'));
  // The dot counts only after the last backslash: C:\app\tool.exe becomes C:\app\tool.hlp, and
  // C:\app.v2\tool becomes C:\app.v2\tool.hlp.
  if (dot > helpFile.ReverseFind(_T('\\'))) helpFile = helpFile.Left(dot);
  helpFile += _T(".hlp");
  return ::WinHelp(wnd->GetSafeHwnd(), helpFile, HELP_CONTEXTMENU, data);
}
