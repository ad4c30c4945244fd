#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoWnd.h"

class CPreviewDC;
struct CPrintInfo;

// A child control that shows a view's pages as they will print: it runs
// the view's printing steps against a preview DC, renders each shown page
// into a scratch bitmap and copies it into a back buffer inside a shadow
// frame. Zoom 0 shows a whole page, 1 fits the width, 2 the height, 3 to
// 100 is a percentage; from 10 up as many pages as fit make a grid. Page
// and zoom changes go to the parent as WM_COMMAND.
class CDovoPrintPreviewCtrl : public CDovoWnd {
  DECLARE_DYNCREATE(CDovoPrintPreviewCtrl)

 public:
  CDovoPrintPreviewCtrl();
  ~CDovoPrintPreviewCtrl() override;

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        LPVOID lpParam = nullptr);
  // A print setup job description without a DC of its own; the caller owns it.
  virtual CPrintInfo* CreatePrintInfo();
  // FALSE without a view. A null print info makes one the control owns.
  virtual BOOL SetPrintView(CView* pPrintView, CPrintInfo* pPrintInfo = nullptr);
  virtual BOOL PreparePreview();
  virtual void EndPreview();
  virtual void DrawPreview(CDC* pDC);
  virtual void OnFillBackground(CDC* pDC, const CRect& rect);
  // FALSE for a page the view does not have; the rectangle stays white.
  virtual BOOL RenderPage(CDC* pDC, const CRect& rect, UINT nPage);
  virtual void DrawPageImage(CDC* pDstDC, const CRect& rectDst, CDC* pSrcDC, const CRect& rectSrc);
  virtual void NotifyZoomChanged();
  virtual void NotifyPageChanged();
  // TRUE when it filled the two printer-to-screen ratios itself.
  virtual BOOL CalcScaleRatio() { return FALSE; }

  // After the owner changed the printer or its settings.
  BOOL RestartPreview();
  void SetCurrentPage(UINT nPage, BOOL bRedraw);
  void SetZoom(int nZoom, BOOL bRedraw);
  // 0 when no page lies under the point.
  UINT HitTestPage(CPoint point) const;
  UINT GetFirstVisiblePage() const;
  void RecalcLayout(BOOL bUpdateScrollBars);
  void UpdateScrollBars(BOOL bRedraw);

  CSize GetMargins() const { return m_sizeMargins; }
  CSize GetPageGap() const { return m_sizePageGap; }
  CRect GetPageFrameInsets() const { return m_rectPageFrameInsets; }
  UINT GetCurrentPage() const { return m_nCurrentPage; }
  int GetZoom() const { return m_nZoom; }
  double GetZoomFactor() const { return m_dblZoomFactor; }
  CPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }
  CView* GetPrintView() const { return m_pPrintView; }
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nRows; }
  CRect GetPageRect() const { return m_rectPage; }
  BOOL IsPixelScroll() const { return m_bPixelScroll; }
  CPoint GetScrollPosition() const { return CPoint(m_nPosH, m_nPosV); }
  int GetFirstRow() const { return m_nFirstRow; }

  void SetLimits(int nColumns, int nRows) {
    m_nColumnLimit = nColumns;
    m_nRowLimit = nRows;
  }
  void SetZoomCommand(UINT nID, BOOL bPost = FALSE) {
    m_nZoomCommand = nID;
    m_bZoomPost = bPost;
  }
  void SetPageCommand(UINT nID, BOOL bPost = FALSE) {
    m_nPageCommand = nID;
    m_bPagePost = bPost;
  }
  void SetVisualManagerStyle(BOOL bSet) { m_visualManagerStyle = bSet; }
  BOOL IsBackstageMode() const { return m_bBackstageMode; }
  void SetBackstageMode(BOOL bSet) { m_bBackstageMode = bSet; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
  afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The client area less margins and gap, as if no bars were shown.
  CRect PageArea() const;
  UINT MinPage() const;
  UINT MaxPage() const;
  BOOL HasSeveralPages() const;
  // The page bitmap's size: the page at 100 %, or as shown when smaller.
  CSize PageBitmapSize() const;
  void UpdateBackBuffer();
  void Scroll(int nBar, UINT nSBCode, int nPos);
  void SendCommand(UINT nID, BOOL bPost);

  CView* m_pPrintView = nullptr;
  CPrintInfo* m_pPrintInfo = nullptr;
  BOOL m_bOwnPrintInfo = FALSE;
  UINT m_nCurrentPage = 1;
  int m_nColumns = 1;
  int m_nRows = 1;
  int m_nColumnLimit = 0;
  int m_nRowLimit = 0;
  int m_nFirstRow = 0;
  int m_nPosH = 0;
  int m_nPosV = 0;
  int m_nZoom = 0;
  double m_dblZoomFactor = 0.0;
  UINT m_nZoomCommand = 0;
  BOOL m_bZoomPost = FALSE;
  UINT m_nPageCommand = 0;
  BOOL m_bPagePost = FALSE;
  CRect m_rectPage;
  CSize m_sizePage{0, 0};
  CSize m_sizePrinterPPI{0, 0};
  double m_dblRatioX = 1.0;
  double m_dblRatioY = 1.0;
  CSize m_sizeMargins{10, 10};
  CSize m_sizePageGap{6, 6};
  CRect m_rectPageFrameInsets;
  CPreviewDC* m_pPreviewDC = nullptr;
  CDC m_dcPrinter;
  CDC m_dcPage;
  CBitmap m_bmpPage;
  CDC m_dcBackBuffer;
  CBitmap m_bmpBackBuffer;
  BOOL m_bRepaint = FALSE;
  BOOL m_bRenderAtDisplaySize = TRUE;
  BOOL m_bHorzBar = FALSE;
  BOOL m_bVertBar = FALSE;
  BOOL m_bPixelScroll = FALSE;
  BOOL m_bInLayout = FALSE;
  BOOL m_bFocusRect = TRUE;
  BOOL m_bBackstageMode = FALSE;
  CDovoControlRenderer m_frameRenderer;
};
