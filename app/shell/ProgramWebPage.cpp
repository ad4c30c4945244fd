#include "app/shell/ProgramWebPage.h"

#include <afxwin.h>
#include <shellapi.h>

void OpenProgramWebPage() {
  ::ShellExecute(nullptr, _T("open"), _T("https://www.tavrel.example/eml-viewer/"), nullptr, nullptr, SW_SHOWMAXIMIZED);
}
