#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoBarContainerManager;
class CDovoDockingControlBar;
class CDovoSlider;

// One node of a layout tree of docked panes. It splits its rectangle in a
// left and a right part (top and bottom under a horizontal slider) with a
// slider between them; each part holds a pane or a child node. Panes are
// windows of the dock site: a node never deletes them.
class CDovoBarContainer : public CObject {
  DECLARE_DYNAMIC(CDovoBarContainer)

 public:
  // What FindNode looks for.
  enum NodeLookup { kByLeftBar = 0, kByRightBar = 1, kBySlider = 2, kByNode = 3 };

  explicit CDovoBarContainer(CDovoBarContainerManager* manager = nullptr, CDovoDockingControlBar* leftBar = nullptr,
                             CDovoDockingControlBar* rightBar = nullptr, CDovoSlider* slider = nullptr);
  // Deletes the child nodes and destroys an inner slider's window. A child
  // subtree that a recent-dock record still uses is disposed instead.
  ~CDovoBarContainer() override;
  CDovoBarContainer(const CDovoBarContainer&) = delete;
  CDovoBarContainer& operator=(const CDovoBarContainer&) = delete;

  // Writes the node, then its children: pane ids (a tabbed pane's record in
  // their place), the slider's record, and a flag before each child's
  // record. The dock manager's layout reader reads it.
  void Serialize(CArchive& ar) override;

  // --- Geometry (screen coordinates unless said otherwise) ---
  // The union of the shown parts; with `ignoreVisibility` hidden ones count.
  virtual void GetContainerRect(CRect& rect, BOOL ignoreVisibility = FALSE) const;
  virtual void GetMinSize(CSize& size) const;
  virtual void GetLeftMinSize(CSize& size) const;
  virtual void GetRightMinSize(CSize& size) const;
  // -1 when no part asks for steps.
  virtual int GetResizeStep() const;
  // A pane of the node was shown or hidden: a hidden one's room goes to
  // what remains.
  virtual void OnShowControlBar(CDovoDockingControlBar* bar, BOOL show);
  // The node whose pane it is drops it; null when no node holds it.
  virtual CDovoBarContainer* RemoveControlBarFromTree(CDovoDockingControlBar* bar);
  // Drops the pane held on that side and lets what remains fill its room.
  virtual void RemoveControlBar(CDovoDockingControlBar* bar, BOOL rightSide);
  // Moves the node's windows so that it starts at the client point (x, y).
  virtual void MoveTo(int x, int y);
  // Moves one edge of the node by up to `delta`; answers the change applied.
  // The moves join the batch `hdwp` holds (at once when it holds null).
  virtual int StretchBy(int delta, BOOL horizontal, BOOL farEdge, BOOL moveSlider, HDWP& hdwp);
  // The node's slider moved by `offset`: both parts follow it.
  virtual int MoveInnerSlider(int offset, HDWP& hdwp);
  virtual void StretchPart(int delta, CDovoDockingControlBar* bar, CDovoBarContainer* child, BOOL horizontal,
                           BOOL farEdge, HDWP& hdwp);
  virtual int CalcPartAllowedChange(int delta, CDovoDockingControlBar* bar, CDovoBarContainer* child,
                                    BOOL farEdge) const;
  // How much of (dx, dy) an edge may move without the node going below
  // its minimum size.
  virtual void CalcAllowedChange(CSize& allowed, int dx, int dy, BOOL farEdge) const;
  // Lays the node out in the rectangle (client coordinates of the panes'
  // parent), sharing a change of size by the parts' current shares.
  virtual void ResizeToRect(const CRect& rect, HDWP& hdwp, BOOL repaint);
  // Moves the inner edge of one part by `delta`, keeping its minimum size.
  virtual void ResizePart(int delta, BOOL leftPart, HDWP& hdwp);
  // A new subtree holding the shown panes and the visible slider; this one
  // keeps the hidden panes and remembers the slider it gave away.
  virtual CDovoBarContainer* CopyVisiblePart(CDovoBarContainer* newParent);

  // --- Queries ---
  BOOL IsEmpty() const;
  BOOL IsLeftPartEmpty(BOOL checkVisibility = FALSE) const;
  BOOL IsRightPartEmpty(BOOL checkVisibility = FALSE) const;
  BOOL IsVisible() const;
  BOOL IsLeftBar(const CWnd* window) const { return window != nullptr && window == AsWnd(m_pLeftBar); }
  BOOL IsSliderHorizontal() const;
  // Depth first, the node itself, then its left and right subtrees.
  CDovoBarContainer* FindNode(const void* target, int lookup);
  int GetNodeCount() const;
  int GetTotalUseCount() const;
  // A slider shows exactly when both of its parts show something.
  void UpdateSliderVisibility();
  // Every share of the subtree again from the windows' rectangles.
  void UpdatePercentages();

  // --- Editing ---
  void SetBar(CDovoDockingControlBar* bar, BOOL left);
  void SetChild(CDovoBarContainer* node, BOOL left);
  // The new node takes the place of the pane it shares with this node.
  void ReplaceBarWithNode(CDovoBarContainer* node);
  // Hangs the node where its left (or right) pane is held in the subtree.
  BOOL AddNode(CDovoBarContainer* node, BOOL left);
  // Recent-dock records keep the node alive while they point at it.
  int AddRef() { return ++m_nUseCount; }
  int Release();
  // Detaches a node left with at most one part that no record uses.
  void Collapse();
  void CollapseEmptyNodes();
  BOOL SetBarByID(int id, CDovoDockingControlBar* bar);
  CDovoDockingControlBar* FindTabbedBarByTabID(int id);
  CList<int, int>* GetTabIDList(const CWnd* window);
  void SetContainerManager(CDovoBarContainerManager* manager, BOOL recursive);
  // Drops the panes the manager no longer accepts.
  void RemoveInvalidBars();

  // --- Recent places ---
  // The pane remembers this node as its place, unless it serves an
  // auto-hidden group.
  virtual void StoreRecentDockInfo(CDovoDockingControlBar* bar);
  // Puts the pane back at the side and share its recent dock info
  // remembers; answers the pane, or null when that side is taken.
  CDovoDockingControlBar* InsertBarByRecentInfo(CDovoDockingControlBar* bar);

  // Deletes a node no recent-dock record uses; any other leaves its tree
  // disposed, with its subtree.
  static void DeleteOrDispose(CDovoBarContainer* node);

  // Not owned.
  CDovoDockingControlBar* m_pLeftBar = nullptr;
  CDovoDockingControlBar* m_pRightBar = nullptr;
  // Owned by the manager's list; the window deletes the object.
  CDovoSlider* m_pSlider = nullptr;
  // Owned.
  CDovoBarContainer* m_pLeftContainer = nullptr;
  CDovoBarContainer* m_pRightContainer = nullptr;
  CDovoBarContainer* m_pParentContainer = nullptr;
  CDovoBarContainerManager* m_pContainerManager = nullptr;
  int m_nPercent = 50;
  // The slider CopyVisiblePart took away, so that one can be made again.
  BOOL m_bSavedSliderHorz = FALSE;
  int m_nUseCount = 0;
  DWORD m_dwSavedSliderStyle = 0;
  CRect m_rectSavedSlider;
  // Set from a loaded record; the panes are found by them once the whole
  // tree is made.
  int m_nSavedLeftBarID = -1;
  int m_nSavedRightBarID = -1;
  int m_nSavedSliderID = -1;
  CList<int, int> m_lstLeftTabIDs;
  CList<int, int> m_lstRightTabIDs;
  BOOL m_bDisposed = FALSE;

  // How a node of two shown parts divides across its slider, in pixels.
  struct Split {
    int width = 0;
    int left = 0;
    int fixedShare = -1;
  };

 private:
  static CWnd* AsWnd(CDovoDockingControlBar* bar);
  static const CWnd* AsWnd(const CDovoDockingControlBar* bar);
  BOOL IsAutoHideMode() const;
  BOOL IsBarShown(const CDovoDockingControlBar* bar) const;
  BOOL IsChildShown(const CDovoBarContainer* child) const;
  // A part's rectangle and minimum size: the shown pane's, replaced by the
  // shown child's.
  void GetPartRect(const CDovoDockingControlBar* bar, const CDovoBarContainer* child, CRect& rect,
                   CSize& minimum) const;
  // The node's extent across the slider and the left part's share of it.
  // After a stale split (one part filling the whole node) the left extent is
  // mended from the other part's share, which `fixedShare` then keeps (-1
  // otherwise). A resize also takes an empty part as stale and a share of 0
  // or 100 as even.
  Split MeasureSplit(BOOL resizing) const;
  // Screen to the client coordinates of the dock site.
  void ScreenToSite(CRect& rect) const;
  void HandRoomUpwards(const CRect& removed, HDWP& hdwp);
  void DisposeSubtree();
  void DestroySlider();
  // Where a returning pane goes before its node's split is applied: the
  // node's room, else the nearest ancestor's, else the remembered place;
  // never below the pane's minimum size. Client coordinates of the site.
  static CRect PlaceForReturn(const CRect& node, const CRect& around, const CRect& remembered,
                              const CDovoDockingControlBar& bar);
  // The part beside a returned pane moves beyond the slider, which lies
  // against the pane; FALSE when there is no such part.
  BOOL PlaceOtherPart(const CRect& placed, BOOL returnedLeft, CRect& other, HDWP& hdwp);
  // This node's slider moves past a descendant that filled again, and its
  // other part gives up the room.
  void MakeRoomFor(const CDovoBarContainer* node, const CRect& placed, const CRect& other, HDWP& hdwp);
  void WriteBar(CArchive& ar, CDovoDockingControlBar* bar) const;
};

// Nodes detached from their trees; recent-dock records may still point at
// them. They are deleted when the program ends.
class CDovoDisposedContainers : public CObList {
 public:
  CDovoDisposedContainers() = default;
  ~CDovoDisposedContainers() override;
  CDovoDisposedContainers(const CDovoDisposedContainers&) = delete;
  CDovoDisposedContainers& operator=(const CDovoDisposedContainers&) = delete;
};
extern CDovoDisposedContainers g_lstDisposedContainers;
