#pragma once
#include <afxwin.h>

// The caption of every message box of the program.
constexpr LPCTSTR kMessageCaption = _T("Tavrel VAVI Duvari");

// Posted to the main frame once it is shown.
constexpr UINT UWM_APP_STARTED = WM_USER + 100;

// Sent by the "Add Folder" progress dialog's Stop to its notify window.
constexpr UINT UWM_STOP_SCAN = WM_USER + 503;
