#pragma once
#include "platform/mfc/AfxDefs.h"

class CWinApp;
class CWinThread;
class CWnd;

// The program's application object, thread objects and modules.
CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
// The main window of the current thread, or else of the application.
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
LPCTSTR AFXAPI AfxGetAppName();
// The module that has the resource: the resource module when it has it,
// else the program itself.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
