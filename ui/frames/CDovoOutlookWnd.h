#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/CDovoOutlookSrcrollButton.h"

// The window of an Outlook bar: one page per tab, the buttons of the pages
// up to the active one stacked at the top, the others at the bottom and the
// active page's window between them. A page activates
// when its button is released; a detachable page dragged off the buttons
// floats.
class CDovoOutlookWnd : public CDovoBaseTabWnd {
 public:
  CDovoOutlookWnd();

  BOOL Create(const RECT& rect, CWnd* parent, UINT id);
  // Refused, with the active page unchanged, when the page has no window or
  // the owner vetoes the change.
  BOOL SetActiveTab(int iTab) override;
  // The rectangle the active page's window takes, in client coordinates.
  void GetWndArea(CRect& rect) const override;
  // The page buttons in client coordinates: those stacked at the top, and
  // those at the bottom.
  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
  BOOL IsPtInTabArea(CPoint point) const override;
  void RecalcLayout() override;
  // -1 is the page whose button is held: a drag floats it before it is the
  // active one.
  int GetTabNumberToDetach(int nTabNum) const override { return nTabNum == -1 ? m_iPressed : nTabNum; }

  // Commands of the chevron menu; 0xF203 + n is the n-th small toolbar button.
  static constexpr UINT kShowMoreButtons = 0xF200;
  static constexpr UINT kShowFewerButtons = 0xF201;
  static constexpr UINT kShowOptions = 0xF202;
  static constexpr UINT kFirstToolbarButton = 0xF203;
  static constexpr UINT kLastCommand = 0xF20A;

  // Inside an Outlook bar in navigation-pane mode.
  BOOL IsNavigationPaneMode() const;
  // One large page button more or fewer, in navigation-pane mode.
  virtual void ShowMorePageButtons();
  virtual void ShowFewerPageButtons();
  virtual BOOL CanShowMorePageButtons() const { return m_nVisiblePageButtons < m_nMaxVisiblePageButtons; }
  virtual BOOL CanShowFewerPageButtons() const { return m_nVisiblePageButtons > 0; }
  // Lets the user choose which pages have buttons, and their order.
  virtual void ShowOptionsDialog();
  // No page floats out of a navigation pane.
  BOOL IsTabDetachable(int iTab) const override;
  // New pages show a large button each until the count is chosen again.
  void OnChangeTabs() override { m_nVisiblePageButtons = -1; }
  // An Outlook button dragged over a page button opens that page, where
  // it can be dropped; anywhere else it is refused.
  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;

  // Two buttons beside the active page's button and the next one, in the
  // classic layout only, that scroll the active page of an Outlook bar.
  void ShowScrollButtons(BOOL bShow, BOOL bEnableUp, BOOL bEnableDown);
  BOOL AreScrollButtonsShown() const { return m_bScrollButtons; }

  // Fills the bottom toolbar, in navigation-pane mode, with a small button
  // for each page that has no large one.
  void UpdateToolbar();

  // Draws the window; also used for WM_PRINTCLIENT.
  void OnDraw(CDC* pDC);
  // Pressed drawing shows the button held under the mouse as pressed.
  void DrawPageButton(CDC* pDC, int iTab, BOOL bDrawPressed);

  // A line in the bar shadow colour round the page area.
  void EnableBorderLine(BOOL enable) { m_borderLine = enable; }
  BOOL IsBorderLine() const { return m_borderLine; }

  // Page buttons shown large in navigation-pane mode; -1 means all.
  int m_nVisiblePageButtons = -1;
  // Large page buttons that fit.
  int m_nMaxVisiblePageButtons = 0;
  // The active page's label shows above it in navigation-pane mode.
  BOOL m_bShowCaption = TRUE;
  // The look frames the page area (with the border line on).
  BOOL m_bDrawPageFrame = TRUE;
  // A line under the page where no splitter is.
  BOOL m_bDrawSeparator = TRUE;
  // Face-coloured margin round the client area.
  int m_nBorderSize = 0;
  // Images for the small toolbar buttons, by the pages' image index, and
  // their size; without them the pages' own images serve.
  CImageList m_imagesToolbar;
  CSize m_sizeToolbarImage{0, 0};
  // The icons go into the toolbar with their alpha.
  BOOL m_bToolbarImagesAlpha = FALSE;
  // TA_LEFT, TA_RIGHT, else centred: the labels of large buttons in the classic layout.
  int m_nPageButtonTextAlign = TA_CENTER;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnPageButtonsCommand(UINT id);
  afx_msg void OnUpdatePageButtonsCommand(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL AreButtonsShown() const { return !(m_bHideSingleTab && GetVisibleTabsNum() <= 1); }
  void DrawCaption(CDC& dc);
  void FillBackground(CDC& dc, const CRect& client);
  // Paints the margin and takes it off the working rectangle.
  void DrawBorder(CDC& dc, CRect& work);
  // The image's width, 0 for a page without one.
  int DrawPageImage(CDC& dc, int iTab, const CRect& button);
  void LayOutNavigationPane(const CRect& client);
  void LayOutButtons(const CRect& client, int top);
  BOOL CreateToolbar();
  // Shown along the bottom in navigation-pane mode only.
  void PlaceToolbar(const CRect& client);
  // 16 x 16 when neither the toolbar images nor the pages' give a size.
  CSize ToolbarImageSize() const;
  int ToolbarHeight() const;
  void AddToolbarIcon(CDovoToolBarImages& strip, int iTab);
  void ChangePageButtons(int delta);
  // The splitter follows the cursor by whole page buttons.
  void TrackSplitter(CPoint point);
  // FALSE when the splitter was not being dragged.
  BOOL StopTracking();
  int VisibleTabsAfter(int iTab) const;
  // The scroll buttons take part in the classic layout only.
  BOOL HasScrollButtons() const { return m_bScrollButtons && !IsNavigationPaneMode(); }
  void PlaceScrollButton(CDovoOutlookSrcrollButton& button, CRect& pageButton);
  void RelayoutPage(int iTab);
  // The bar whose caption follows the active page shows its label.
  void ShowLabelInBarCaption(int iTab);
  // Moves a page's window, telling an outlook pane inside it its size.
  void PlacePage(int iTab, const CRect& area, UINT flags);
  // Where the active page's window goes.
  CRect m_rectWnd;
  // Navigation-pane mode only; empty otherwise.
  CRect m_rectCaption;
  // With a look that has the caption gap, the caption and the page start
  // this much lower, and a band of face colour this high lies above the
  // caption, over the border.
  static constexpr int kCaptionGap = 3;
  static constexpr int kCaptionGapFill = 5;
  CRect m_rectSplitter;
  BOOL m_borderLine = TRUE;
  CDovoOutlookBarToolBar m_wndToolBar{this};
  CDovoOutlookSrcrollButton m_btnScrollUp;
  CDovoOutlookSrcrollButton m_btnScrollDown;
  BOOL m_bScrollButtons = FALSE;
  // Set while drawing for WM_PRINTCLIENT.
  BOOL m_bPrintClient = FALSE;
  // The splitter is being dragged.
  BOOL m_bIsTracking = FALSE;
};
