#pragma once
#include <afxwin.h>

// The caption of every message box of the program.
constexpr LPCTSTR kMessageCaption = _T("Tavrel VAVI Duvari");

// The program's own window messages. Workers send them to the main frame
// (posting only where said) and never touch a window themselves.

// Posted to the main frame once it is shown.
constexpr UINT UWM_APP_STARTED = WM_USER + 100;
// To the frame: load the EML folder of the tree item in wParam into the list.
constexpr UINT UWM_LOAD_EML_FOLDER = WM_USER + 200;
// To the frame: preview a row; wParam its image, lParam its locator text.
constexpr UINT UWM_SHOW_PREVIEW = WM_USER + 201;
// To the frame: the tree, the list and the preview usable again.
constexpr UINT UWM_ENABLE_PREVIEW = WM_USER + 500;
// From the destination page to the frame: start the save.
constexpr UINT UWM_START_SAVE = WM_USER + 202;
// From a save thread at its end to the frame.
constexpr UINT UWM_SAVE_WIZARD_DONE = WM_USER + 203;
// From the destination page to the frame once the save started.
constexpr UINT UWM_SAVE_STARTED = WM_USER + 204;
// lParam 1 pauses the save, anything else resumes it.
constexpr UINT UWM_PAUSE_SAVE = WM_USER + 205;
// Save progress, passed on by the frame to the saving progress dialog:
// the bar position (wParam), the item text (lParam), the total count
// (wParam) and the "source+folder" text (lParam).
constexpr UINT UWM_PROGRESS_POS = WM_USER + 206;
constexpr UINT UWM_PROGRESS_ITEM = WM_USER + 215;
constexpr UINT UWM_PROGRESS_TOTAL = WM_USER + 216;
constexpr UINT UWM_PROGRESS_FOLDER = WM_USER + 226;
// The folder search dialog and its thread.
constexpr UINT UWM_START_EML_SEARCH = WM_USER + 207;
constexpr UINT UWM_STOP_EML_SEARCH = WM_USER + 208;
constexpr UINT UWM_PAUSE_EML_SEARCH = WM_USER + 209;  // wParam 1 pauses, anything else resumes
constexpr UINT UWM_EML_SEARCH_STARTED = WM_USER + 210;
constexpr UINT UWM_EML_SEARCH_DONE = WM_USER + 211;
constexpr UINT UWM_OPEN_FOUND_EML_FOLDER = WM_USER + 212;
constexpr UINT UWM_CHECK_FOUND_EML_FOLDER = WM_USER + 217;
// From the save threads at their end to the frame: show the finish dialog.
constexpr UINT UWM_SHOW_PST_FINISH = WM_USER + 213;
constexpr UINT UWM_SHOW_SAVE_FINISH = WM_USER + 214;
// To the folder tree: fill it (wParam 1 or 2).
constexpr UINT UWM_FILL_TREE = WM_USER + 218;
// From a scan thread at its end to the window that started it.
constexpr UINT UWM_SCAN_DONE = WM_USER + 219;
// To the frame: load the mailbox of the tree item in wParam into the list.
constexpr UINT UWM_LOAD_MAILBOX = WM_USER + 220;
// From the list-loading thread at its end.
constexpr UINT UWM_MAIL_LIST_LOADED = WM_USER + 221;
// To the frame: show the status page of a running process.
constexpr UINT UWM_SHOW_PROCESS_PAGE = WM_USER + 222;
// To the frame: show the empty-list page.
constexpr UINT UWM_SHOW_EMPTY_PAGE = WM_USER + 225;
// To the frame: stop the save.
constexpr UINT UWM_STOP_SAVE = WM_USER + 501;
// From the frame to the save wizard: end yourself.
constexpr UINT UWM_END_SAVE_WIZARD = WM_USER + 502;
// Sent by the "Add Folder" progress dialog's Stop to its notify window.
constexpr UINT UWM_STOP_SCAN = WM_USER + 503;
// Posted by the list-loading thread as it ends; wParam is the load's number.
constexpr UINT UWM_LOAD_PENDING = WM_USER + 504;
