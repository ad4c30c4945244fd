#pragma once
#include <afxwin.h>

// Helpers the self-drawing controls share.

// Selects the font a control was given, or DEFAULT_GUI_FONT when it was given
// none or its font has since been deleted (then it is forgotten); returns the
// DC's previous font for putting back.
HGDIOBJ DovoSelectControlFont(CDC* pDC, HFONT& hFont);

// Has the parent repaint the area under a control that lets its background
// show through, so old text or state does not remain.
void DovoRedrawInParent(CWnd* pWnd, UINT flags);

// Draws the look's border over the frame the system just painted, for a
// control with a border or a client edge.
void DovoDrawLookBorder(CWnd* pWnd);

// Draws the look's border into a WM_PRINT that asks for the non-client area,
// for a control with a border or a client edge.
void DovoPrintLookBorder(CWnd* pWnd, WPARAM wParam, LPARAM lParam);
