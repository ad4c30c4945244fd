#pragma once
#include <afxwin.h>

class CDovoBarContainerManager;
class CDovoDockingControlBar;

// One node of a layout tree of docked panes. So far a node holds a single
// pane, its left part; the tree's manager made it.
class CDovoBarContainer : public CObject {
 public:
  explicit CDovoBarContainer(CDovoBarContainerManager* manager) : m_pContainerManager(manager) {}

  // The union of the node's shown parts in screen coordinates; with
  // `ignoreVisibility` hidden parts count too.
  virtual void GetContainerRect(CRect& rect, BOOL ignoreVisibility = FALSE) const;
  // Gives the node's content the rectangle, in the client coordinates of
  // the panes' parent; the moves join the batch `hdwp` holds (at once when
  // it holds null).
  virtual void ResizeToRect(const CRect& rect, HDWP& hdwp, BOOL repaint);
  // Some part of the node is shown.
  BOOL IsVisible() const { return !IsLeftPartEmpty(); }

  // Not owned: the pane is a window of the dock site.
  CDovoDockingControlBar* m_pBarLeft = nullptr;
  CDovoBarContainerManager* m_pContainerManager;

 private:
  // No shown pane in the left part; an auto-hidden pane counts as shown.
  BOOL IsLeftPartEmpty() const;
};
