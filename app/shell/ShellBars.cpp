/*
 * Holds the shared window pointers and handle, null until set, so users must check them.
 */
#include "app/shell/ShellBars.h"

CDovoMenuBar* ShellMenuBar = nullptr;
CDovoToolBar* ShellToolBar = nullptr;
CDovoRibbonStatusBar* ShellStatusBar = nullptr;
CDovoToolBar* ShellListToolBar = nullptr;
CProgressDlg* ScanProgressDialog = nullptr;
HWND SaveProgressDialog = nullptr;
