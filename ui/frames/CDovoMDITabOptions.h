#pragma once
#include <afxwin.h>

// How an MDI frame's tabs look and behave, given when the tabs are switched
// on and kept by the client area.
struct CDovoMDITabOptions {
  CDovoMDITabOptions();
  // The eight fields a saved MDI state carries, location first.
  void Serialize(CArchive& ar);

  // 1 at the top, 0 at the bottom.
  int m_nTabLocation = 1;
  // The tab window's style number, 1 to 8.
  int m_nTabStyle = 3;
  // The tab window's close-buttons mode; 0 none.
  int m_nTabCloseButtons = 0;
  // The children's icons on their tabs.
  BOOL m_bTabIcons = FALSE;
  // A close button at the end of the strip.
  BOOL m_bTabCloseButton = TRUE;
  // Tab tooltips are asked of the tab window's parent and the frame.
  BOOL m_bTabCustomTooltips = FALSE;
  BOOL m_bAutoColor = FALSE;
  // The strip's right button lists the open files instead of scrolling.
  BOOL m_bDocumentMenu = FALSE;
  BOOL m_bTabsSwapByDrag = TRUE;
  // The look's border size for MDI tab windows; -1 keeps the window's own.
  int m_nTabBorderSize;
  // A frame drawn round the children's area.
  BOOL m_bWndAreaBorder = TRUE;
  // With no close-buttons mode: a close button on the active tab.
  BOOL m_bActiveTabCloseButton = FALSE;
  // A new tab group takes an emptied, hidden one instead of a new window.
  BOOL m_bReuseRemovedTabGroups = FALSE;
  BOOL m_bActiveTabBoldFont = TRUE;
  BOOL m_bLargeTabFont = FALSE;
};
