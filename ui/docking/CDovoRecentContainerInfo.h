#pragma once
#include <afxwin.h>

class CDovoBarContainer;
class CDovoDockingControlBar;

// Where a pane was in a layout tree the last time it left it: the node and
// its side, the pane's share of it and its rectangle, and the panes that
// were in the tree with it.
class CDovoRecentContainerInfo : public CObject {
 public:
  CDovoRecentContainerInfo() = default;
  CDovoRecentContainerInfo(const CDovoRecentContainerInfo&) = delete;
  // A copy of every field, the side included; the copy holds the nodes too.
  CDovoRecentContainerInfo& operator=(const CDovoRecentContainerInfo& src);

  // Remembers the node as the place of the pane, or of the tabbed pane
  // that holds it as a tab; with no node, forgets the old one. What was
  // stored before a failure stays.
  virtual void StoreDockInfo(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pBar,
                             CDovoDockingControlBar* pTabbedBar = nullptr);
  // Takes the source's nodes, rectangle, share and list, but keeps its own
  // side.
  virtual void SetInfo(const CDovoRecentContainerInfo& srcInfo);

  // Not owned.
  CDovoBarContainer* m_pRecentBarContainer = nullptr;
  // The pane's window rectangle when stored: screen coordinates until the
  // owner converts it to its dock site's or frame's client coordinates.
  CRect m_rectDockedRect{0, 0, 30, 30};
  int m_nRecentPercent = 50;
  // The pane was the node's left (or top) part.
  BOOL m_bIsRecentLeftBar = TRUE;
  // The panes of the tree when the pane left it, in the tree's order.
  CList<HWND, HWND> m_lstRecentListOfBars;
  // The node of the tabbed pane that held the pane as a tab; not owned.
  CDovoBarContainer* m_pRecentContainerOfTabWnd = nullptr;

 private:
  void StoreDockInfoOrThrow(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pBar,
                            CDovoDockingControlBar* pTabbedBar);
};
