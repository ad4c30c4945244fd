#pragma once
#include <afxwin.h>

// One column header item as the printing code hands it to the columns info
// and the grid.
struct GridHeaderPrintInfo {
  CDC* pDC = nullptr;
  int nColumn = -1;
  CRect rectItem;
  // The part of the page being printed; nothing is drawn outside it.
  CRect rectClip;
};
