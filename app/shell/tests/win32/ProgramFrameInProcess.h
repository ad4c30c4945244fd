#pragma once
#include <afxwin.h>

#include <memory>

class CMainFrame;

// The program's main frame made in this process as the application's main
// window, with the start-up wizard left out; null when it could not be made.
// Where the test program has no application object, one of that name is
// made first and handed to the caller to keep.
CMainFrame* OpenProgramFrame(std::unique_ptr<CWinApp>& ownApp, const wchar_t* appName);
