#pragma once
#include <afxwin.h>

class CDovoRibbonBar;

// What every library frame window embeds: its links to the bars it hosts.
class CDovoFrameImpl {
 public:
  // Set when the frame's main ribbon bar is added; the frame does not own it.
  CDovoRibbonBar* m_pRibbonBar = nullptr;
  // Set when the frame must keep no window region: the look removes any it had.
  BOOL m_bNoWindowRegion = FALSE;
};
