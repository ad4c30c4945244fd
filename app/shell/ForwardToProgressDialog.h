#pragma once
#include <windows.h>

// Sends a worker's progress report on, unchanged, to the progress dialog
// while its window exists; a report for a dialog already gone is dropped
// and answered with 0.
LRESULT ForwardToProgressDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
