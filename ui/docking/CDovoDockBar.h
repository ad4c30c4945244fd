#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBarRow.h"

// The strip along one edge of a frame into which toolbars and the menu bar
// dock. It keeps its bars in rows (columns along a side edge), decides which
// row a bar goes into, and grows and shrinks with the rows it gains, loses,
// shows and hides; the rows place the bars along themselves.
class CDovoDockBar : public CDovoBaseControlBar {
  DECLARE_DYNCREATE(CDovoDockBar)

 public:
  ~CDovoDockBar() override;

  // A zero-thick strip at the parent's edge of the alignment in `style`,
  // with the edge's dock bar ID.
  using CDovoBaseControlBar::CreateEx;
  using CWnd::Create;
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, DWORD controlBarStyle,
                      CCreateContext* context = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, DWORD controlBarStyle,
                        CCreateContext* context = nullptr);
  virtual int GetDockBarID() const { return m_nDockBarID; }

  // --- Rows ---
  virtual CDovoDockBarRow* CreateRow(CDovoDockBar* dockBar, int offset, int extent);
  // A new row before `position` (at the end when null); the dock bar grows
  // by its extent and the rows after it move away.
  CDovoDockBarRow* AddRow(POSITION position, int extent);
  BOOL RemoveRow(CDovoDockBarRow* row);
  // Answers the change taken; 0 when the row would get thinner than its bars.
  int ResizeRow(CDovoDockBarRow* row, int newExtent, BOOL adjustLayout = TRUE);
  void ShowRow(CDovoDockBarRow* row, BOOL show, BOOL adjustLayout);
  // Only neighbours among the visible rows swap.
  void SwapRows(CDovoDockBarRow* rowA, CDovoDockBarRow* rowB);
  // The visible row whose band holds the screen point; `before` tells that
  // no row was hit and the point lies before the dock bar.
  CDovoDockBarRow* RowFromPoint(CPoint point, BOOL& before) const;
  // RowFromPoint for the top-left corner of a dock bar client rectangle.
  CDovoDockBarRow* RowFromClientPoint(const CRect& rect) const;
  CDovoDockBarRow* FindRowByBar(const CDovoBaseControlBar* bar) const;
  // 0 for a null row or one of another dock bar.
  int GetRowIndex(const CDovoDockBarRow* row) const;
  // Steps `position` to the next (or previous) visible row; a null position
  // starts at the head (or tail). Null, with a null position, at the end.
  CDovoDockBarRow* GetNextVisibleRow(POSITION& position, BOOL forward) const;
  // Moves the dock bar's inner edge by `delta`.
  void ResizeDockBar(int delta, BOOL adjustLayout);
  virtual void OnInsertRow(POSITION position);
  virtual void OnRemoveRow(POSITION position, BOOL force);
  virtual int ResizeRowBy(CDovoDockBarRow* row, int delta);
  virtual void OnShowRow(POSITION position, BOOL show);

  // --- Bars ---
  // Dock method 1: the row under the cursor; 2: the bar's recent row;
  // 4: the row under the rectangle's top-left corner; else a new last row.
  virtual void DockControlBar(CDovoControlBar* bar, int dockMethod, LPCRECT rect = nullptr);
  // Docks the bar just before `barRef` in its row; FALSE when `barRef` is in
  // no row.
  virtual BOOL DockControlBarLeftOf(CDovoControlBar* bar, CDovoControlBar* barRef);
  virtual void RemoveControlBar(CDovoBaseControlBar* bar);
  // One drag step of a docked bar; TRUE when the bar was floated.
  virtual BOOL MoveControlBar(CDovoControlBar* bar, CPoint point, int dx, int dy);
  using CDovoBaseControlBar::ShowControlBar;
  virtual BOOL ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay, BOOL activate);
  virtual CDovoBaseControlBar* ControlBarFromPoint(CPoint point) const;
  CDovoBaseControlBar* FindBarByID(UINT id) const;
  // TRUE while one of the docked bars is dragged.
  virtual BOOL IsBarDragging() const;

  // --- Layout ---
  // Fits the visible rows to their bars; answers the window's size.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  // The dock manager is about to give the dock bar `rectNew` (dock bar
  // client coordinates): the rows adapt their bars to it first.
  virtual void RepositionBars(const CRect& rectNew);
  // Every bar stores where it stands as its home.
  virtual void SaveBarRects();
  // The frame lays its bars out again.
  virtual void AdjustFrameLayout();
  void AdjustLayout();
  virtual BOOL SetWindowRect(const CWnd* insertAfter, const CRect& rect, UINT flags);
  BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const override { return bar != nullptr; }

  // Docked bars in docking order; not owned.
  CList<CDovoBaseControlBar*, CDovoBaseControlBar*> m_lstControlBars;
  // The rows in the order of their offsets; owned.
  CList<CDovoDockBarRow*, CDovoDockBarRow*> m_lstRows;
  // Set for a dock bar made with new by its frame's dock manager: the bar
  // deletes itself once its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  void PostNcDestroy() override;
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDestroy();
  afx_msg void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

  int m_nDockBarID = 0;

 private:
  // The row a bar docking by `dockMethod` goes into; null for a new row.
  CDovoDockBarRow* ChooseRow(CDovoControlBar* bar, int dockMethod, int thickness, CRect& dockRect, BOOL& before);
  CDovoDockBarRow* RecentRow(CDovoControlBar* bar, int dockMethod, int thickness, BOOL& before);
  // Moves every row from `position` on across the dock bar by `delta`.
  void MoveRowsFrom(POSITION position, int delta);
  int Thickness(const CSize& size) const { return IsHorizontal() ? size.cy : size.cx; }
};
