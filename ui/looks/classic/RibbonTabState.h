#pragma once
#include <afxwin.h>

class CDovoRibbonBar;
class CDovoRibbonTab;

// How a ribbon category tab shows: a minimized ribbon's tab is active only
// while its popup is up, and hot under the mouse or the keyboard focus.
struct RibbonTabState {
  RibbonTabState(CDovoRibbonTab& tab, BOOL bIsActive);

  // Null for a tab outside a ribbon.
  CDovoRibbonBar* bar = nullptr;
  // The tab below its 3-pixel top margin.
  CRect rect;
  BOOL active = FALSE;
  BOOL hot = FALSE;
};
