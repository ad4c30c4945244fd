#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/DockRowPlan.h"

class CDovoDockBar;

// One band of a dock bar: a row across a top or bottom dock bar, a column
// down a left or right one. It holds the bars docked in it side by side and
// decides where they stand along it: where a new bar goes, how neighbours
// make way for a dragged bar, and how bars shrink when the band gets too
// short and grow back when it gets longer. Its offset is its distance from
// the dock bar's top (or left) side and its extent its thickness.
//
// Along and across: the row axis is x for a horizontal row and y for a
// vertical one; a bar's length runs along it, its thickness across it;
// forward means toward larger coordinates. Rectangles are screen
// coordinates unless a name says otherwise.
class CDovoDockBarRow : public CObject {
 public:
  // The alignment is the dock bar's.
  CDovoDockBarRow(CDovoDockBar* pDockBar, DWORD dwAlignment, int nOffset, int nExtent);

  // A derived row may refuse to be made; the dock bar then deletes it.
  virtual BOOL Create() { return TRUE; }

  BOOL IsHorizontal() const { return (m_dwAlignment & CBRS_ORIENT_HORZ) != 0; }
  virtual BOOL IsVisible() const { return m_bVisible; }
  virtual BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
  // A bar of the row keeps it to itself (the menu bar does).
  virtual BOOL IsExclusiveRow() const;
  int GetOffset() const { return m_nOffset; }
  int GetExtent() const { return m_nExtent; }
  CDovoDockBar* GetDockBar() const { return m_pDockBar; }

  // --- Geometry ---
  // The band, in screen coordinates.
  CRect GetRowRect() const;
  // The band in dock bar client coordinates, running from 0 to the extent
  // across the axis.
  void ScreenToClient(CRect& rect) const;
  // The band's length less that of the visible bars, measured on their
  // windows, or on their stored rectangles when `stored`.
  virtual int GetAvailableLength(BOOL stored) const;
  // The thickest bar (of the visible ones when asked), plus the extra
  // space; 0 without bars.
  int GetMaxBarThickness(BOOL visibleOnly) const;
  virtual int GetVisibleCount() const;
  // The visible bars end to end: their lengths add up, the thickest gives
  // the thickness. A hidden row takes no thickness and any length.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  // The end of the last bar in dock bar client coordinates; 0 when empty.
  int GetLastBarEnd() const;

  // --- Bars ---
  // Puts a new bar into the row: at the screen rectangle's place along it,
  // else at the row start (after the last bar when `afterLast`). The dock
  // method is not used here.
  virtual void AddControlBar(CDovoBaseControlBar* bar, int dockMethod, LPCRECT rect = nullptr, BOOL afterLast = FALSE);
  // Puts a bar into the row along the axis where the cursor holds it (dock
  // method 1) or where its window stands, keeping its size.
  virtual void AddControlBarAtPosition(CDovoBaseControlBar* bar, int dockMethod);
  // Files a placed bar among the others by its start and fits the row to it.
  virtual void OnControlBarAdded(CDovoBaseControlBar* bar);
  // An emptied row is deleted by the dock bar; otherwise the other bars go
  // back home and share the free length.
  virtual void RemoveControlBar(CDovoBaseControlBar* bar);
  // The new bar takes the old one's place in the list; FALSE when the old
  // bar is not in the row.
  virtual BOOL ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar);
  // FALSE for a bar that is not in the row.
  virtual BOOL ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay);
  // One drag step along the row; neighbours make way or swap sides. The
  // places are worked out first and each bar moves once.
  void MoveControlBar(CDovoBaseControlBar* bar, int dx, int dy, BOOL swap);
  // With `restore` the visible bars but `except` go back to their stored
  // places along the axis; otherwise they store where they stand.
  void SyncStoredRects(BOOL restore, CDovoBaseControlBar* except);
  // The bars that are shorter than their stored length take the free length.
  void RedistributeFreeSpace();
  // As above, computed on scratch rectangles first so that each bar moves
  // at most once.
  void RedistributeFreeSpaceVirtual();
  // Lines up auto-hide toolbars from `start`, groups `gap` pixels apart.
  virtual void ArrangeBars(int start, int gap);
  // Keeps the bars inside the band and clear of one another, pushing them
  // from `bar` outward; the last bars shrink first when they do not fit.
  virtual void AdjustBarsToRow(CDovoBaseControlBar* bar);
  // After a bar changed size on its own: the row fits its bars again.
  void RepositionBars(CWnd* changedBar);

  // --- The bars against the band ---
  // The first (or last) visible bar; null when none is.
  CDovoBaseControlBar* GetEdgeVisibleBar(BOOL first) const;
  // How far the bar (the head or tail bar for null) sticks out past the
  // band start (`first`) or end; negative while it lies inside.
  int GetOverhang(const CDovoBaseControlBar* bar, BOOL first) const;
  // Moves the bar along the band, keeping its length, so that it starts
  // `offset` pixels after the band start; answers the batch to go on with.
  HDWP PlaceBarAt(CDovoBaseControlBar* bar, int offset, HDWP deferred = nullptr);
  // Every bar repaints its non-client frame.
  void RedrawBarFrames();

  // --- Changes asked by the dock bar ---
  virtual int ChangeExtent(int delta);
  virtual void Move(int delta);
  virtual void UpdateVisibleState(BOOL delay);
  virtual void ShowRow(BOOL show, BOOL delay);
  // The dock bar got a new rectangle (dock bar client coordinates); `side`
  // is the WMSZ_ side that moved, -1 when a bar was shown.
  virtual void OnDockBarResize(const CRect& rectNew, int side, BOOL grow, int amount);

  // The bars of the row in order along it; not owned.
  CList<CDovoBaseControlBar*, CDovoBaseControlBar*> m_lstControlBars;
  // Hidden bars count as visible while set.
  BOOL m_bShowAll = FALSE;
  // Thickness the row adds beyond its bars, before them when the flag is set.
  int m_nExtraSpace = 0;
  BOOL m_bExtraSpaceBefore = FALSE;

 protected:
  BOOL IsBarVisible(const CDovoBaseControlBar* bar) const;
  // Start, end and length along the axis, and the thickness across it.
  LONG Start(const CRect& rect) const { return IsHorizontal() ? rect.left : rect.top; }
  LONG End(const CRect& rect) const { return IsHorizontal() ? rect.right : rect.bottom; }
  int Length(const CRect& rect) const { return IsHorizontal() ? rect.Width() : rect.Height(); }
  int Thickness(const CRect& rect) const { return IsHorizontal() ? rect.Height() : rect.Width(); }
  // Moves a rectangle along the axis.
  void Shift(CRect& rect, int along) const { rect.OffsetRect(IsHorizontal() ? along : 0, IsHorizontal() ? 0 : along); }
  static CRect WindowRect(const CDovoBaseControlBar* bar);
  static CRect StoredRect(const CDovoBaseControlBar* bar);
  // Moves the bar's window to a screen rectangle; the row's own moves do
  // not re-enter RepositionBars.
  HDWP MoveBarTo(CDovoBaseControlBar* bar, const CRect& rect, HDWP deferred = nullptr);
  // The visible bars' places along the band, worked on before any moves.
  DockRowPlan Plan() const;
  // Moves every bar whose planned place differs from its window; with
  // `acrossToRow` also onto the row across the axis.
  void Apply(const DockRowPlan& plan, BOOL acrossToRow);
  // Keeps the planned bars inside the band, pushing from `pushFrom`; a lone
  // bar too long for the band shrinks (and moves to the band start when
  // `moveLoneBar`). TRUE when it was that lone bar.
  BOOL AdjustPlan(DockRowPlan& plan, int pushFrom, BOOL moveLoneBar);

 private:
  // The room the bar has in the direction (negative going backward); FALSE
  // when there is none.
  BOOL GetFreeSpaceAlong(const DockRowPlan& plan, int index, BOOL forward, int& space) const;
  // The bars in the way of the dragged bar's new place make way: pushed
  // ahead, or jumping over it when their home lies behind it.
  void MoveNeighbours(DockRowPlan& plan, int index, int newStart, int newEnd, BOOL forward, int step, BOOL swap);
  void SwapWithNeighbour(DockRowPlan& plan, int index, int neighbour, int newStart, int newEnd, BOOL forward, int step);
  // Bars behind the dragged bar that were pushed away follow it home.
  void PullBackBars(DockRowPlan& plan, int index, BOOL forward, int step);
  void ShrinkAfterShorterDockBar(DockRowPlan& plan, int side, int delta, int free);
  void ShrinkAfterLongerDockBar(DockRowPlan& plan, int delta);
  void KeepEdgeBarsInside(DockRowPlan& plan);
  // Bars away from home move back toward it by up to `amount`.
  void ReturnBarsHome(DockRowPlan& plan, int amount);

  CDovoDockBar* m_pDockBar;
  DWORD m_dwAlignment;
  BOOL m_bVisible = TRUE;
  int m_nOffset;
  int m_nExtent;
  // Set while the row moves bars itself.
  BOOL m_bPlacingBars = FALSE;
};
