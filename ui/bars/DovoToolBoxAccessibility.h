#pragma once
#include <afxwin.h>
#include <oleacc.h>

// The answers both tool boxes give as containers of their pages' windows.

// The accessible client object of `window` in `dispatch` (S_OK), or S_FALSE
// when it has no window or the system gives no object.
HRESULT DovoAccessibleClientOf(const CWnd* window, IDispatch** dispatch);
// The window under the screen point: the pane itself as child 0, another
// window as its client object; S_FALSE when none is obtained.
HRESULT DovoAccessibleHitTest(HWND pane, long x, long y, VARIANT* child);
