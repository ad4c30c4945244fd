#include <shellapi.h>

#include "app/shell/CMainFrame.h"
#include "app/shell/GetModuleFolder.h"
#include "app/shell/ProgramWebPage.h"
#include "app/shell/ShellMessages.h"

// The help file is the one installed beside the program: a file of that
// name in whatever folder the program was started from is not opened.
void CMainFrame::OnLocalHelp() {
  const CString file = GetModuleFolder() + _T("Help- Tavrel for RERI ve VAZ.chm");
  if (::GetFileAttributes(file) == INVALID_FILE_ATTRIBUTES) {
    MessageBox(_T("Tavrel for RERI ve VAZ.chm file not exist, please reinstall software."), kMessageCaption,
               MB_ICONINFORMATION);
    return;
  }
  ::ShellExecute(m_hWnd, _T("open"), file, nullptr, nullptr, SW_SHOWNORMAL);
}

void CMainFrame::OnOnlineHelp() { OpenProgramWebPage(); }

BOOL CMainFrame::OnHelpInfo(HELPINFO*) {
  OnOnlineHelp();
  return TRUE;
}
