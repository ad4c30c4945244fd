#pragma once
#include <windows.h>

class CDovoMenuBar;
class CDovoToolBar;
class CDovoRibbonStatusBar;
class CProgressDlg;

// The bars the program's look paints apart from the others; set by the main
// frame and the list pane when they create them, never owned here.
extern CDovoMenuBar* ShellMenuBar;
extern CDovoToolBar* ShellToolBar;
extern CDovoRibbonStatusBar* ShellStatusBar;
extern CDovoToolBar* ShellListToolBar;

// The main frame's "Add Folder" progress dialog, owned by the frame.
extern CProgressDlg* ScanProgressDialog;

// The window of the saving progress dialog, set by the destination page
// before a save starts. A handle, not the dialog object: a report that
// arrives after the dialog went finds no window instead of a freed object.
extern HWND SaveProgressDialog;
