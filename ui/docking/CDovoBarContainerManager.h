#pragma once
#include <afxwin.h>

#include <algorithm>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

class CDovoSlider;

// Pixels of a slider between two panes.
inline int g_nDefaultSliderThickness = 4;
// Room kept free between a default slider's drag and the area free for docking.
inline int g_nDockAreaMargin = 4;
// The id the next slider a manager makes takes.
inline int g_nNextSliderID = 1;
// The class managers make their sliders of.
extern CRuntimeClass* g_pSliderClass;
// The class a default slider makes its manager of.
extern CRuntimeClass* g_pContainerManagerClass;

// The panes of one layout tree: those docked along one edge of a frame, or
// those of one floating frame made for several panes, with the sliders made
// between them. The manager owns the tree, no pane and no slider window.
class CDovoBarContainerManager : public CObject {
  DECLARE_DYNCREATE(CDovoBarContainerManager)

 public:
  CDovoBarContainerManager() = default;
  // When it still owns its tree: the sliders forget it and the tree goes.
  ~CDovoBarContainerManager() override;
  CDovoBarContainerManager(const CDovoBarContainerManager&) = delete;
  CDovoBarContainerManager& operator=(const CDovoBarContainerManager&) = delete;

  // Writes the tree's record, then the pane count and each pane's id; a
  // tabbed pane as -1 and the id of its first tab. The dock manager's
  // layout reader reads it.
  void Serialize(CArchive& ar) override;

  // --- The tree ---
  // Makes the root node, of `nodeClass` when given; the default slider,
  // when there is one, owns the manager.
  virtual BOOL Create(CWnd* pParentWnd, CDovoSlider* pDefaultSlider, CRuntimeClass* nodeClass = nullptr);
  // The pane becomes the root's left pane and joins the list.
  virtual void AddControlBar(CDovoDockingControlBar* pBarToAdd);
  // Splits the target's place: the new pane takes the side `alignment`
  // names, with a slider between. FALSE when the target is not a pane of
  // the tree or no slider can be made; the panes stay where they were then.
  virtual BOOL InsertControlBar(CDovoDockingControlBar* pBarToInsert, CDovoDockingControlBar* pTargetBar,
                                DWORD alignment);
  // Takes the pane out of the tree and the list; the pane remembers the
  // list as it was.
  virtual BOOL RemoveControlBar(CDovoDockingControlBar* pBarToRemove);
  // Puts the pane back into the node of this tree it remembers, after the
  // nearest pane that was before it in the list. Answers the pane; null
  // when the node is not of this tree or its side is taken.
  virtual CDovoDockingControlBar* AddRecentControlBar(CDovoDockingControlBar* pBar,
                                                      CDovoBarContainer* pRecentContainer);
  // The pane remembers the node that holds it as its place.
  virtual void StoreRecentDockInfo(CDovoDockingControlBar* pBar);
  // Hangs another manager's tree beside the target pane, at the side
  // `alignment` names: with `bCopy` its shown part, which leaves the other
  // tree, else the whole tree, which this manager owns from then on.
  virtual BOOL AddManagerAtBar(CDovoDockingControlBar* pTargetBar, DWORD alignment, CDovoBarContainerManager* pOther,
                               BOOL bCopy);
  // An empty tree takes the shown part of another; its panes join this
  // group's default slider and the dock manager's list (to the head at the
  // outer edge).
  virtual BOOL AddManager(CDovoBarContainerManager* pOther, BOOL bOuterEdge);
  virtual BOOL ReplaceControlBar(CDovoDockingControlBar* pOldBar, CDovoDockingControlBar* pNewBar);
  // A slider moved by `offset`: an inner one's node follows it, the
  // default slider's tree is resized at its inner edge.
  virtual int OnSliderMove(CDovoSlider* pSlider, UINT flags, int offset, HDWP& hdwp);
  // How far the slider may be dragged from where it is, in screen pixels.
  virtual void GetMinMaxOffsets(CDovoSlider* pSlider, int& minOffset, int& maxOffset, int& step);
  // Lays the tree out in the rectangle (client coordinates of the dock
  // site); the moves join the batch `hdwp` holds.
  virtual void ResizeManager(const CRect& rect, HDWP& hdwp);
  // Moves the tree's edge at `side` (1 or 2 horizontal) out or in.
  virtual void StretchFromSide(int side, BOOL grow, int amount, HDWP& hdwp);
  // The tree's shown parts, in screen coordinates; empty without a root.
  virtual void GetManagerRect(CRect& rect) const;
  virtual BOOL UpdateVisibility();
  virtual BOOL IsVisible() const;
  virtual void GetMinSize(CSize& size) const;
  virtual int GetVisibleBarCount() const;
  // Every pane of the tree takes or drops its own caption: a frame for
  // several panes shows them while more than one pane is shown.
  virtual void SetPaneCaptionStyle(BOOL bHasCaption);
  // The tree's room that no pane or slider window covers.
  virtual void GetUncoveredRect(CRect& rect) const;
  virtual void HideAll();
  // Some pane's behaviour style lets it float.
  virtual BOOL AnyBarCanFloatByStyle() const;
  virtual BOOL AnyBarCanFloat() const;
  // Every pane may join a tabbed pane; TRUE for none.
  virtual BOOL AllBarsArePanes() const;
  virtual CDovoDockingControlBar* GetFirstBar() const;
  virtual CDovoDockingControlBar* GetFirstVisibleBar() const;
  virtual void NotifyBarsDragging(BOOL dragging);
  // The slider leaves the list and the node that holds it.
  virtual void RemoveSlider(CDovoSlider* pSlider);
  // The node whose left pane (left TRUE), else right pane, is the pane.
  virtual CDovoBarContainer* FindContainer(CDovoDockingControlBar* pBar, BOOL& left) const;
  // The default slider serves an auto-hidden pane: its panes count as shown.
  BOOL IsAutoHideMode() const;

  BOOL IsEmpty() const { return m_lstBars.IsEmpty(); }
  int GetNodeCount() const;
  int GetTotalUseCount() const;
  void RemoveInvalidBars();
  CDovoDockingControlBar* FindTabbedBarByTabID(int id) const;
  // A pane that is a window with an id, or a tabbed pane with a tab; any
  // other leaves the list.
  BOOL IsValidBar(CDovoDockingControlBar* pBar);
  // Appends the panes and the sliders.
  void CollectLists(CObList& bars, CObList& sliders) const;
  // Drops the panes and sliders whose windows show.
  void RemoveVisibleFromLists();
  void AddBarToList(CDovoDockingControlBar* pane) { m_lstBars.AddTail(pane); }
  // The default slider goes once its tree is empty and unused.
  void CheckDefaultSlider();
  // A slider of `g_pSliderClass` in the dock site, with an id no other
  // slider of the tree has (the next counter value for -1); null when its
  // window cannot be made.
  CDovoSlider* CreateSlider(const CRect& rect, DWORD orientation, int id = -1);
  // Where a tree hung beside a pane goes: the pane's new place, the tree's
  // place and the slider between them, in the dock site's client coordinates.
  struct PlaceAtBar {
    CRect target;
    CRect inserted;
    CDovoSlider* slider = nullptr;
  };
  // Measures the shown part of `pMeasured` beside the target and makes the
  // slider; FALSE when no slider can be made, before anything moved.
  BOOL MakePlaceAtBar(CDovoDockingControlBar* pTargetBar, const CDovoBarContainer* pMeasured, DWORD alignment,
                      PlaceAtBar& place);
  // Moves the target and the tree into the place and hangs the tree beside
  // the target.
  BOOL HangNodeAtBar(CDovoDockingControlBar* pTargetBar, CDovoBarContainer* pNode, DWORD alignment,
                     const PlaceAtBar& place);
  // A node of the manager's node class holding the parts.
  CDovoBarContainer* MakeNode(CDovoDockingControlBar* left = nullptr, CDovoDockingControlBar* right = nullptr,
                              CDovoSlider* slider = nullptr);
  CWnd* GetDockSite() const { return m_pDockSite; }

  // The pane under a screen point: on its tab strip (tabArea), its caption
  // (caption), or within `sensitivity` of its edges below the caption. When
  // nothing is there and not `exact`, any pane within `sensitivity` of the
  // point.
  virtual CDovoDockingControlBar* ControlBarFromPoint(CPoint point, int sensitivity, BOOL exact, BOOL& tabArea,
                                                      BOOL& caption) {
    tabArea = FALSE;
    for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
      if (pane == nullptr) continue;
      CRect topTabs;
      CRect bottomTabs;
      pane->GetTabArea(topTabs, bottomTabs);
      if (topTabs.PtInRect(point) || bottomTabs.PtInRect(point)) {
        tabArea = TRUE;
        return pane;
      }
      if (pane->HitTest(point, TRUE) == HTCAPTION) {
        caption = TRUE;
        return pane;
      }
      CRect body;
      pane->GetWindowRect(body);
      body.top += pane->GetCaptionHeight();
      body.bottom -= bottomTabs.Height();
      if (!body.PtInRect(point)) continue;
      body.DeflateRect(sensitivity, sensitivity);
      if (sensitivity == 0 || !body.PtInRect(point)) return pane;
    }
    if (exact) return nullptr;
    for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
      if (pane == nullptr) continue;
      CRect reach;
      pane->GetWindowRect(reach);
      reach.InflateRect(sensitivity, sensitivity);
      if (reach.PtInRect(point)) return pane;
    }
    return nullptr;
  }

  // Splits `target` for a new part at the side `alignment`: the new part
  // takes at most half of it and at least `minimum`, a slider lies between
  // them. Orientation 1 is a horizontal slider, 2 a vertical one.
  static void CalcInsertRects(CRect& target, CRect& inserted, CRect& slider, DWORD& orientation, DWORD alignment,
                              CSize minimum) {
    inserted.right = inserted.left + std::max<int>(inserted.Width(), minimum.cx);
    inserted.bottom = inserted.top + std::max<int>(inserted.Height(), minimum.cy);
    const DWORD side = alignment & CBRS_ALIGN_ANY;
    int h = 0;
    if (side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM) {
      h = std::min<int>(target.Height() / 2, inserted.Height());
      orientation = 1;
      inserted.left = slider.left = target.left;
      inserted.right = slider.right = target.right;
    } else {
      h = std::min<int>(target.Width() / 2, inserted.Width());
      orientation = 2;
      inserted.top = slider.top = target.top;
      inserted.bottom = slider.bottom = target.bottom;
    }
    const int t = g_nDefaultSliderThickness;
    switch (side) {
      case CBRS_ALIGN_RIGHT:
        inserted.SetRect(target.right - h, inserted.top, target.right, inserted.bottom);
        target.right = inserted.left - t;
        slider.left = target.right;
        slider.right = inserted.left;
        break;
      case CBRS_ALIGN_LEFT:
        inserted.SetRect(target.left, inserted.top, target.left + h, inserted.bottom);
        target.left = inserted.right + t;
        slider.left = inserted.right;
        slider.right = target.left;
        break;
      case CBRS_ALIGN_TOP:
        inserted.SetRect(inserted.left, target.top, inserted.right, target.top + h);
        target.top = inserted.bottom + t;
        slider.top = inserted.bottom;
        slider.bottom = target.top;
        break;
      case CBRS_ALIGN_BOTTOM:
        inserted.SetRect(inserted.left, target.bottom - h, inserted.right, target.bottom);
        target.bottom = inserted.top - t;
        slider.top = target.bottom;
        slider.bottom = inserted.top;
        break;
      default:
        break;
    }
  }

  // The panes of the tree in docking order; not owned.
  CObList m_lstBars;
  // The sliders made inside the tree; their windows delete them.
  CObList m_lstSliders;
  // Owned while m_bOwnsTree; made by Create.
  CDovoBarContainer* m_pRootContainer = nullptr;
  // Null makes plain nodes.
  CRuntimeClass* m_pContainerClass = nullptr;
  // The slider that owns this manager, or null.
  CDovoSlider* m_pDefaultSlider = nullptr;
  // Cleared once the tree went to another manager.
  BOOL m_bOwnsTree = TRUE;
  // The parent of the panes and sliders; not owned.
  CWnd* m_pDockSite = nullptr;

 private:
  // The dock site lays out from right to left.
  BOOL IsSiteRightToLeft() const;
  // Panes remember their docked place here, their floating place in a mini frame.
  BOOL IsDockedCase() const;
  void SaveListOfBars(CDovoDockingControlBar* pBar) const;
  // A node that gave its slider away makes one again where it was.
  void RestoreSavedSlider(CDovoBarContainer& node);
  void InsertAfterFormerPredecessor(CDovoDockingControlBar* pBar);
  // The sliders join the list and are this manager's from now on.
  void AdoptSliders(const CObList& sliders);
  void RefreshPaneCaptions();
  void ScreenToSite(CRect& rect) const;
  int MoveDefaultSlider(int offset, HDWP& hdwp);
  void GetDefaultSliderOffsets(int& minOffset, int& maxOffset, int& step);
  void WriteBarIds(CArchive& ar);
};
