#pragma once
#include <afxwin.h>

class CDovoTabWnd;
class CDovoVisualManager;

// Draws a standard 3D or slanted tab of the classic look: its fill, outline,
// 3D edges and, for the active tab, the strip joining it to the contents.
// rectContent gets where the label goes; FALSE when the tab is scrolled out
// of the tab area and nothing was drawn.
BOOL DrawClassic3DTab(CDovoVisualManager& look, CDC* pDC, const CRect& rectTab, int iTab, BOOL bIsActive,
                      CDovoTabWnd* pTabWnd, CRect& rectContent);
