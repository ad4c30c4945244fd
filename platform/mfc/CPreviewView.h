#pragma once
#include "platform/mfc/CDC.h"
#include "platform/mfc/CScrollView.h"

class CDialogBar;
struct CPrintInfo;
struct CPrintPreviewState;

// The view that stands in for a frame's client window during print
// preview: it shows one or two pages of the print view as they will print,
// zoomed out to fit or in up to their printed size, under a dialog bar with
// the preview commands (AFX_ID_PREVIEW_*). A click on a page zooms in one
// step on the spot clicked, and out again from the closest zoom. Closing it
// gives the frame back.
class CPreviewView : public CScrollView {
  DECLARE_DYNCREATE(CPreviewView)

 public:
  enum { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };

  CPreviewView();
  ~CPreviewView() override;

  // Runs the print view's preparation and its beginning of printing.
  virtual BOOL SetPrintView(CView* pPrintView);
  // Shows "Page n" (or "Pages n-m") from the page description in the
  // frame's status bar.
  virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
  void SetCurrentPage(UINT nPage, BOOL bClearRatios);
  // Zooms to nNewState showing nPage; the spot of the page under the client
  // point stays under it as far as the scroll range allows.
  void SetZoomState(UINT nNewState, UINT nPage, CPoint point);

 protected:
  friend class CView;

  void OnDraw(CDC* pDC) override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnPreviewClose();
  afx_msg void OnPreviewPrint();
  afx_msg void OnNextPage();
  afx_msg void OnPrevPage();
  afx_msg void OnNumPageChange();
  afx_msg void OnZoomIn();
  afx_msg void OnZoomOut();
  afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
  afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
  afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
  afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
  afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);

  CView* m_pOrigView;                   // the view preview was started from
  CView* m_pPrintView;                  // the view whose pages are shown
  CDialogBar* m_pToolBar;               // deletes itself with its window
  CPrintInfo* m_pPreviewInfo;           // owned, with the printer DC
  CPrintPreviewState* m_pPreviewState;  // owned
  CDC m_dcPrint;                        // the printer DC, attached while the preview lasts
  UINT m_nZoomOutPages;                 // pages side by side when zoomed out: 1 or 2
  UINT m_nZoomState;
  UINT m_nCurrentPage;
  UINT m_nPages;            // pages shown now
  CSize m_sizePrinterPage;  // printable area in printer pixels
  CSize m_sizePrinterPPI;

 private:
  // Whether the print view has page nPage.
  BOOL PageExists(UINT nPage);
  // The page drawn by the print view, recorded against the printer; null
  // when the page does not exist.
  HENHMETAFILE RenderPage(UINT nPage);
  CSize PageSizeOnScreen() const;
  CRect PageRect(UINT nIndex) const;
  // The client centre, where the zoom buttons zoom.
  CPoint ClientCentre() const;
  void UpdateScrollSizes();
  // Hands the frame back and destroys this view (and so deletes it).
  void ClosePreview();

  DECLARE_MESSAGE_MAP()
};
