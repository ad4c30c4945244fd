/*
 * Hands the program's web address to the shell, which starts the browser.
 */
#include "app/shell/ProgramWebPage.h"

#include <shellapi.h>

// The header's extern declaration gives this const array external linkage.
const TCHAR kProgramWebPage[] = _T("https://www.tavrel.example/eml-viewer/");

void OpenProgramWebPage() { ::ShellExecute(nullptr, _T("open"), kProgramWebPage, nullptr, nullptr, SW_SHOWMAXIMIZED); }
