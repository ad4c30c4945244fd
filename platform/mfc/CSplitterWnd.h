#pragma once
#include <vector>

#include "afxres.h"
#include "platform/mfc/CCreateContext.h"
#include "platform/mfc/CWnd.h"

// A window divided into rows and columns of panes (views, or splitters
// again) with bars between them that the user drags to resize them. Pane
// (row, col) is the child with id IdFromRowCol(row, col). Each row and
// column has an ideal size (where the user left it) and a minimum below
// which it is hidden; the last row and column take what is left.
class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)

 public:
  enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
  struct CRowColInfo {
    int nMinSize;
    int nIdealSize;
    int nCurSize;
  };

  CSplitterWnd();
  ~CSplitterWnd() override;

  // A splitter with a fixed number of panes (up to 16 by 16), all made by
  // the caller with CreateView or as nested splitters of the pane's id.
  virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                            UINT nID = AFX_IDW_PANE_FIRST);
  // The view of pane (row, col), sized sizeInit until the first layout;
  // without a context it shows the document of the active view.
  virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  void GetRowInfo(int row, int& cyCur, int& cyMin) const;
  void SetRowInfo(int row, int cyIdeal, int cyMin);
  void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
  void SetColumnInfo(int col, int cxIdeal, int cxMin);

  CWnd* GetPane(int row, int col) const;
  BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
  virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

  // Places the panes after a change of size or of the row and column sizes.
  virtual void RecalcLayout();
  // Draws a bar, a border around a pane or an intersection; with no DC it
  // only invalidates the rectangle.
  virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
  virtual void OnInvertTracker(const CRect& rect);

 protected:
  // What a point is over: nothing, the bar below row n (vSplitterBar1 + n),
  // the bar right of column n (hSplitterBar1 + n), or where two cross.
  enum HitTestValue {
    noHit = 0,
    vSplitterBar1 = 101,
    vSplitterBar15 = 115,
    hSplitterBar1 = 201,
    hSplitterBar15 = 215,
    splitterIntersection1 = 301,
    splitterIntersection225 = 525
  };

  virtual int HitTest(CPoint pt) const;
  virtual void StartTracking(int ht);
  virtual void StopTracking(BOOL bAccept);
  virtual void TrackRowSize(int y, int row);
  virtual void TrackColumnSize(int x, int col);
  void GetHitRect(int ht, CRect& rect) const;
  // Left (top) edge of column (row) n.
  int ColumnLeft(int col) const;
  int RowTop(int row) const;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

  int m_nMaxRows;
  int m_nMaxCols;
  int m_nRows;
  int m_nCols;
  std::vector<CRowColInfo> m_pColInfo;
  std::vector<CRowColInfo> m_pRowInfo;
  int m_cxSplitterGap;  // width of a bar between columns
  int m_cySplitterGap;
  int m_cxBorder;  // sunken border drawn around each view pane
  int m_cyBorder;

  BOOL m_bTracking;
  int m_htTrack;
  CPoint m_ptTrackOffset;  // where in the bar it was grabbed
  CRect m_rectTracker;     // the bar being dragged, shown inverted
  CRect m_rectTracker2;    // the second bar of an intersection
  CRect m_rectLimit;

 private:
  BOOL IsSplitterPane(HWND hWndPane) const;
  CRect PaneRect(int row, int col) const;

  DECLARE_MESSAGE_MAP()
};
