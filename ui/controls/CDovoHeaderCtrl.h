#pragma once
#include <afxcmn.h>

#include <map>

// The library's header control: the current look draws the items' frames,
// the background, the sort arrows and the hot item; the control draws the
// items' images, bitmaps and texts. It keeps one sort direction per column
// and tracks the item under the mouse.
class CDovoHeaderCtrl : public CHeaderCtrl {
  DECLARE_DYNAMIC(CDovoHeaderCtrl)

 public:
  // A negative column removes every mark without repainting; without bAdd
  // (or while several sort columns are not allowed) the column's mark
  // replaces the others.
  void SetSortColumn(int iColumn, BOOL bIsAscending = TRUE, BOOL bAdd = FALSE);
  // 1 ascending, -1 descending, 0 no mark.
  int GetColumnState(int iColumn) const;
  BOOL IsMultipleSort() const { return m_bMultipleSort; }

  // Set when one of its ancestors is a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it asks for the look's own colours rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

  // iItem -1 is the empty area right of the last item.
  virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
  virtual void OnFillBackground(CDC* pDC);
  virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);
  virtual void OnDraw(CDC* pDC);

 protected:
  void PreSubclassWindow() override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnMouseLeave();
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bVisualManagerStyle = FALSE;
  // Per column: 1 ascending, -1 descending; a missing column has no mark.
  std::map<int, int> m_mapColumnsStatus;
  BOOL m_bIsMousePressed = FALSE;
  // Set while the platform prints its own client area (the filter row)
  // into our drawing.
  BOOL m_bIsPrintingClient = FALSE;
  BOOL m_bMultipleSort = FALSE;
  // The direction of the arrow being drawn.
  BOOL m_bAscending = TRUE;
  int m_nHighlightedItem = -1;
  BOOL m_bTracked = FALSE;
  BOOL m_bIsDlgControl = FALSE;
  // Given by WM_SETFONT; not owned.
  HFONT m_hFont = nullptr;

 private:
  void DetermineDialogControl();
  CFont* GetDrawingFont() const;
  void SetHighlightedItem(int iItem);
  void RedrawNow();
  // The item whose header part is under the point, -1 for none.
  int ItemAt(CPoint point);
  void DrawItems(CDC* pDC);
  // Returns where the text area ends.
  int DrawItemSortArrow(CDC* pDC, CRect rect, int iState, BOOL bIsPressed);
  void DrawItemImage(CDC* pDC, const HDITEM& item, CRect& rectText);
  void DrawItemBitmap(CDC* pDC, const HDITEM& item, CRect& rectText);
  void DrawItemText(CDC* pDC, const HDITEM& item, CRect rectText, BOOL bIsPressed, BOOL bIsHighlighted);
};
