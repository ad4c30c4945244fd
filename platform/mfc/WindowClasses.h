#pragma once
#include "platform/mfc/AfxDefs.h"

// Registers a window class of the program (once; later calls find it).
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);
// A class with the given style, cursor, background and icon, named after
// them so that equal requests share it; the name stays valid for the
// program's life.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                                   HICON hIcon = nullptr);
// The class of windows created without one.
LPCTSTR AFXAPI AfxDefaultWndClass();
