#pragma once
#include <afxwin.h>

// The order, sizes and styles of the bands of every rebar among the frame's
// child windows, and each rebar's locked flag, under
// "<path>ZAVRebar-<control ID>". The path is used as it stands. FALSE when
// the state of a rebar could not be written; the others are written still.
BOOL SaveRebarStates(LPCTSTR path, CWnd* frame);
// Puts the bands back as saved. A rebar whose bands changed in number since,
// or whose state is missing or unreadable, keeps its bands as they are.
void LoadRebarStates(LPCTSTR path, CWnd* frame);
