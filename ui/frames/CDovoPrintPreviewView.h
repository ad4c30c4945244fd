#pragma once
#include <afxpriv.h>

#include "ui/frames/CDovoPrintPreviewToolBar.h"

class CDovoRibbonBar;
class CDovoRibbonButton;
class CDovoStatusBar;

// The print preview of the library's frames: the page drawing, zooming and
// printing of the platform's preview, under the library's toolbar or, in a
// frame with a visible ribbon, under the ribbon's print preview category,
// with the page numbers in the frame's status line. The frame lays it out
// in the area its docked bars leave, as it does its own view. One at a time.
class CDovoPrintPreviewView : public CPreviewView {
  DECLARE_DYNCREATE(CDovoPrintPreviewView)

 public:
  CDovoPrintPreviewView() = default;
  ~CDovoPrintPreviewView() override;

  // The preview that is open, or null.
  static CDovoPrintPreviewView* GetActivePreview() { return m_pActivePreview; }

  // Resources of the toolbar.
  static constexpr UINT kHostBarTemplate = 16658;
  static constexpr UINT kToolBarResource = 16960;
  static constexpr UINT kToolBarPng = 16957;
  // Carries the two-page image in the toolbar resource; never shown.
  static constexpr UINT kTwoPagesImageCommand = 16959;
  // Large images of the ribbon's one/two pages button: it offers two pages
  // while one shows, and one while two do.
  static constexpr int kRibbonTwoPagesImage = 5;
  static constexpr int kRibbonOnePageImage = 4;

  // The page numbers go to the library's status bar, when the frame has one.
  void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) override;

  CDovoPrintPreviewToolBar m_wndToolBar;
  // The frame's ribbon bar, when it has one; not owned.
  CDovoRibbonBar* m_pWndRibbonBar = nullptr;
  // The ribbon's one/two pages button, found on first use; not owned.
  CDovoRibbonButton* m_pNumPageButton = nullptr;
  // The frame's library status bar, when it has one; not owned.
  CDovoStatusBar* m_pWndStatusBar = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // The look paints the ground around the pages, when it has one of its own.
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDestroy();
  afx_msg void OnUpdatePreviewNumPage(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsRibbonShown() const;
  // The ribbon's button shows the other way of showing pages, and its key tip
  // the number of pages it gives.
  void UpdateRibbonNumPageButton(BOOL onePageShown);
  // FALSE leaves the preview without a toolbar.
  BOOL CreateToolBar(CFrameWnd* frame);
  // Stretches the host bar and the toolbar to the frame's width; the frame
  // lays out again only when that size changed.
  void PositionToolBar();

  // Images of the one/two pages button: shown while one page is and while
  // two are.
  int m_onePageImage = -1;
  int m_twoPagesImage = -1;
  int m_togglePagesIndex = -1;
  CSize m_recentToolBarSize = CSize(-1, -1);

  static inline CDovoPrintPreviewView* m_pActivePreview = nullptr;
};

// Opens the library's print preview of the view; a preview already open is
// left as it is. A frame whose ribbon's backstage view has a Print page
// shows that page instead.
void DOVOPrintPreview(CView* pView);
