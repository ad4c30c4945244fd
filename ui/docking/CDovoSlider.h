#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"

class CDovoTrackingWnd;

// The strip between docked panes that the user drags to resize them. An
// inner slider separates the two parts of a layout node; a default slider
// separates an edge group of panes from the rest of the frame and owns the
// group's tree, through which every pane operation on it goes.
class CDovoSlider : public CDovoBaseControlBar {
  DECLARE_DYNCREATE(CDovoSlider)

 public:
  // Orientation bits of the slider style: parts above and below a
  // horizontal slider, left and right of a vertical one.
  static constexpr DWORD SLIDER_STYLE_HORZ = 0x1;
  static constexpr DWORD SLIDER_STYLE_VERT = 0x2;

  explicit CDovoSlider(BOOL bDefaultSlider = FALSE) { Init(bDefaultSlider); }
  // A default slider deletes the manager it owns.
  ~CDovoSlider() override;

  // Back to a slider with no window.
  void Init(BOOL bDefaultSlider);

  // Writes the base record, then the id, step, rectangle in the parent,
  // visible flag, style, thickness, default flag and drag limits; a default
  // slider's tree follows. The dock manager's layout reader reads it.
  void Serialize(CArchive& ar) override;

  // The thickness is the rectangle's width for a vertical slider, its
  // height for a horizontal one; a default slider makes its tree's manager.
  using CDovoBaseControlBar::Create;
  using CDovoBaseControlBar::CreateEx;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);

  BOOL IsHorizontal() const { return (m_dwSliderStyle & SLIDER_STYLE_HORZ) != 0; }
  BOOL IsDefault() const { return m_bDefaultSlider; }
  BOOL IsResizable() const override { return TRUE; }
  BOOL CanFloat() const override;
  BOOL IsAutoHideMode() const { return m_bAutoHideMode; }
  void SetAutoHideMode(BOOL bMode) { m_bAutoHideMode = bMode; }
  int GetThickness() const { return m_nThickness; }
  DWORD GetSliderStyle() const { return m_dwSliderStyle; }
  // The slider's own size with its tree's beside it.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  // Moves the slider across its axis by the offset and lays the panes on
  // both sides out again.
  virtual void Move(CSize offset, BOOL flag);

  // --- Pane operations, forwarded to the tree ---
  virtual void AddControlBar(CDovoDockingControlBar* pBar);
  virtual BOOL InsertControlBar(CDovoDockingControlBar* pBar, CDovoDockingControlBar* pTarget, DWORD alignment,
                                BOOL flag = FALSE);
  virtual BOOL ReplaceControlBar(CDovoDockingControlBar* pOldBar, CDovoDockingControlBar* pNewBar);
  // Takes the pane out of the tree and the dock manager's lists. A default
  // slider left with an empty tree that no record uses goes too, unless the
  // pane remembers it; one that shows nothing hides.
  virtual void RemoveControlBar(CDovoDockingControlBar* pBar);
  // Puts the pane back where its recent dock info says it was docked: in its
  // own node, else its tabbed pane's. Null when it remembers neither.
  virtual CDovoDockingControlBar* AddRecentControlBar(CDovoDockingControlBar* pBar);
  // Another manager's shown panes join this tree beside the target pane.
  virtual BOOL AddManagerAtBar(CDovoDockingControlBar* pTargetBar, CDovoBarContainerManager* pOther, DWORD alignment);
  // An empty tree takes another manager's shown panes.
  virtual BOOL AddManager(CDovoBarContainerManager* pOther, BOOL bOuterEdge);
  // Lays out a default slider and its tree in the screen rectangle given
  // to the edge group: the slider on the inner side, the tree beside it.
  // The moves join the batch `hdwp` holds (at once when it holds null).
  virtual void RepositionInRect(CRect rect, HDWP& hdwp);
  // A default slider that serves no auto-hidden pane shows while its tree
  // does; answers whether it shows.
  virtual BOOL UpdateVisibility();
  // A pane of the tree was shown or hidden; a hidden one's room goes to
  // the rest of its node.
  virtual void ShowControlBar(CDovoDockingControlBar* pBar, BOOL show);
  virtual BOOL AnyBarCanFloatByStyle() const;
  // The pane of the tree the dragged bar would dock to at the screen point:
  // as its tab, or beside it in `rect` (empty when it may not dock there).
  virtual void FindDockTarget(CWnd* dragged, int x, int y, CRect& rect, BOOL& asTab, CDovoDockingControlBar*& target);
  // A default slider whose tree is empty and unused leaves the dock
  // manager and destroys itself.
  virtual void RemoveSelfIfEmpty();
  // Ends a drag; with `apply` the slider moves to where the feedback is.
  virtual void StopTracking(BOOL apply);

  // The first pane of the slider's tree; an auto-hidden pane is the only one.
  CDovoBaseControlBar* GetFirstBar() const;
  void GetBars(CObList& bars) const;
  void GetManagerRect(CRect& rect) const;
  CDovoBarContainer* FindContainer(CDovoDockingControlBar* pBar, BOOL& left) const;
  CDovoDockingControlBar* FindTabbedBarByTabID(int id) const;
  // The pane remembers the node that holds it as its docked place.
  void StoreRecentDockInfo(CDovoDockingControlBar* pBar);
  // A tab remembers the node that holds its tabbed pane.
  void StoreTabRecentDockInfo(CDovoDockingControlBar* pBar, CDovoDockingControlBar* pTabbedBar);

  // For a default slider the tree it owns; for an inner slider the
  // manager of its tree; null when detached.
  CDovoBarContainerManager* m_pContainerManager = nullptr;
  // Set for a slider made with new: it deletes itself once its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 private:
  void OnLButtonDown();
  void OnMouseMove(CPoint screenPoint);
  void OnPaintSlider();
  void OnNcDestroySlider();
  static void LoadCursors();

  int m_nSliderID = -1;
  DWORD m_dwSliderStyle = 0;
  int m_nThickness = 0;
  BYTE m_bTracking = FALSE;
  BOOL m_bDefaultSlider = FALSE;
  BOOL m_bAutoHideMode = FALSE;
  int m_nMinOffset = 0;
  int m_nMaxOffset = 0;
  int m_nStep = -1;
  CRect m_rectTrack;
  CRect m_rectDragBounds;
  // Owned; exists only during a drag.
  CDovoTrackingWnd* m_pTrackWnd = nullptr;

  static inline HCURSOR s_cursorAcross = nullptr;
  static inline HCURSOR s_cursorAlong = nullptr;
};
