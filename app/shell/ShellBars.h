#pragma once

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
