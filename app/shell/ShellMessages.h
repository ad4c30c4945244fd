#pragma once
#include <afxwin.h>

// The caption of every message box of the program.
constexpr LPCTSTR kMessageCaption = _T("Tavrel VAVI Duvari");

// Posted to the main frame once it is shown.
constexpr UINT UWM_APP_STARTED = WM_USER + 100;

// Sent by the "Add Folder" progress dialog's Stop to its notify window.
constexpr UINT UWM_STOP_SCAN = WM_USER + 503;

// The saving progress dialog's Cancel, to its owner page: lParam 1 pauses
// the save, any other value lets it go on.
constexpr UINT UWM_PAUSE_SAVE = WM_USER + 205;
// A save's reports, forwarded by the main frame to the saving progress
// dialog: the bar's percentage; the item line's text (lParam, or null);
// the total count; the source file and saving folder joined by "+" (lParam).
constexpr UINT UWM_PROGRESS_POS = WM_USER + 206;
constexpr UINT UWM_PROGRESS_ITEM = WM_USER + 215;
constexpr UINT UWM_PROGRESS_TOTAL = WM_USER + 216;
constexpr UINT UWM_PROGRESS_FOLDER = WM_USER + 226;
// The saving progress dialog's confirmed stop, to its owner page.
constexpr UINT UWM_STOP_SAVE = WM_USER + 501;
