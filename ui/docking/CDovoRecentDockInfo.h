#pragma once
#include <afxwin.h>

class CDovoDockBar;
class CDovoDockBarRow;

// Where a bar was last docked and where it last floated, so that a double
// click or a restore can take it back there.
class CDovoRecentDockInfo {
 public:
  // Screen coordinates.
  CRect m_rectRecentFloatingRect{10, 10, 110, 110};
  // The same for a frame that holds several bars.
  CRect m_rectRecentMultiFloatingRect;
  DWORD m_dwRecentAlignment = CBRS_ALIGN_LEFT;
  int m_nRecentRowIndex = 0;
  // Not owned.
  CDovoDockBar* m_pRecentDockBar = nullptr;
  CDovoDockBarRow* m_pRecentDockBarRow = nullptr;
  // In the client coordinates of the dock bar, or of the dock site.
  CRect m_rectRecentDocked;
};
