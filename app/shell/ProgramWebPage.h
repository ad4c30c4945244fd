#pragma once
#include <afxwin.h>

// The program's web site.
extern const TCHAR kProgramWebPage[];

// Opens the program's web site in the user's browser, maximised.
void OpenProgramWebPage();
