#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoOutlookBar;
class CDovoOutlookButton;

// A page of an Outlook bar: a column of large shortcut buttons, centred in
// the pane, over a colour or a tiled image. Buttons scroll by whole buttons
// with two small arrows in the pane's right-hand corners, the wheel and pan
// gestures.
class CDovoOutlookBarPane : public CDovoToolBar {
  DECLARE_SERIAL(CDovoOutlookBarPane)

 public:
  CDovoOutlookBarPane();
  ~CDovoOutlookBarPane() override = default;

  // The control-bar style is the pane's behaviour style (DOVO_CBRS_ bits).
  virtual BOOL Create(CWnd* parent, DWORD style, UINT id, DWORD controlBarStyle);
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_LEFT, UINT id = 1) override {
    return Create(parent, style, id, 0);
  }

  // A button whose image is drawn from the icon; the icon stays the caller's.
  // With alpha the icon keeps its own transparency, else it is drawn on the
  // transparent colour.
  BOOL AddButton(HICON icon, LPCTSTR label, UINT id, int insertAt = -1, BOOL alpha = FALSE);
  // A button for an image already in the pane's list; -1 for none.
  BOOL AddButton(int image, LPCTSTR label, UINT id, int insertAt = -1);
  // Appends the bitmap to the pane's image list; the first one sets the
  // list's image size. The bitmap stays the caller's. The new index.
  int AddImage(HBITMAP bitmap);
  // 0 for none. A bitmap that cannot be loaded leaves the pane without one.
  void SetBackImage(UINT id);
  BOOL HasBackgroundImage() const { return m_imagesBackground.GetCount() > 0; }
  // The loaded image shows only on a screen of more than 256 colours.
  BOOL IsBackImageShown() const { return m_showBackImage; }
  // Over a shown background image a hot button is lightened instead of
  // drawn in its state.
  BOOL IsDrawShadedHighlight() const { return HasBackgroundImage() && m_showBackImage; }
  // The pane keeps its button images in a list of its own instead of the
  // list all panes share; only while it has no buttons.
  void EnableOwnImages(BOOL enable = TRUE);
  BOOL HasOwnImages() const { return m_ownImages; }

  // One button up or down, while there is more to see that way.
  void ScrollUp();
  void ScrollDown();
  // Pixels of vertical pan; a pan past the first or the last button leaves
  // the excess in overPan. FALSE when nothing moved and nothing is over.
  virtual BOOL OnGesturePan(int deltaY, int& overPan);
  BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;
  int GetScrollOffset() const { return m_scrollOffset; }
  int GetFirstVisibleButton() const { return m_firstVisibleButton; }
  BOOL CanScrollDown() const { return m_canScrollDown; }
  void ResetScroll() { m_scrollOffset = m_firstVisibleButton = 0; }
  CDovoButton& GetUpButton() { return m_btnUp; }
  CDovoButton& GetDownButton() { return m_btnDown; }

  void AdjustLocations() override;
  void RemoveAllButtons() override;
  // The buttons the pane was given first (`SetButtons`) come back in place
  // of the present ones; FALSE when it was given none.
  virtual BOOL RestoreInitialButtons();
  // A loaded list that is not the initial one gives way to it: TRUE when the
  // initial buttons were restored.
  virtual BOOL CheckLoadedButtons(const CList<CDovoToolbarButton*, CDovoToolbarButton*>& loaded);
  // The initial buttons saved with the pane's state are the loaded list.
  BOOL MergeResourceItems(const CList<CDovoToolbarButton*, CDovoToolbarButton*>& stored) override {
    return CheckLoadedButtons(stored);
  }
  BOOL CanBeRestored() const override { return !GetOriginalButtons().IsEmpty(); }
  BOOL RestoreOriginalState() override { return RestoreInitialButtons(); }
  // Always a column, docked left or right.
  DWORD GetCurrentAlignment() const override { return m_dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT); }
  // A page of the outlook bar, not a bar of the frame's own.
  BOOL IsShownInBarsMenu() const override { return FALSE; }
  // Not a floating bar of the frame: the dock manager neither floats nor
  // restores it as one.
  BOOL CanFloatByStyle() const override { return FALSE; }
  // A page still tears off its outlook bar while its tab may be detached.
  BOOL CanFloat() const override { return CDovoToolBar::CanFloatByStyle(); }
  // Pages join an outlook bar as its tabs.
  BOOL CanBeAttached() const override { return TRUE; }
  BOOL PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) override;
  BOOL DropButton(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  CDovoToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
  // Dragging a button sideways makes no separators in a column of shortcuts.
  void OnSmallDrag(CDovoToolbarButton* /*pButton*/, CPoint /*ptStart*/, CPoint /*ptEnd*/) override {}
  void OnChangeImageStrip(CDovoToolbarButton* pButton, CDovoToolBarImages*& pImages) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // A page torn off an outlook bar docks only onto an outlook bar, as its
  // new last page. The outlook bar under the screen point, if any.
  BOOL IsPointOnDockSite(CPoint point, CDovoOutlookBar*& target) const;
  // Dragged by the mouse, the page floats only once the cursor has left its
  // outlook bar, which it then remembers to go back to.
  BOOL OnBeforeFloat(CRect& rect, int dockMethod) override;
  // By mouse onto `target`; by double click back to the bar it was torn from.
  BOOL DockControlBar(CDovoOutlookBar* target, int dockMethod);
  // A floating page dragged over an outlook bar joins it there and then;
  // it never docks at a dock bar of the frame, so there is none to answer.
  BOOL NeedsStateChange(int sensitivity, CDovoDockBar*& dockBar) override;
  // A double click on the floating page's caption takes it home.
  BOOL DockToBar(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) override;
  // A page leaves its outlook window's list of pages when it floats.
  void RemoveFromDockBar() override;
  HWND GetSourceBar() const { return m_hwndSourceBar; }

  // Derived panes may draw a button themselves and answer TRUE; nothing in
  // the pane asks yet.
  virtual BOOL OnDrawButton(CDC* pDC, CDovoOutlookButton* pButton, const CRect& rect, BOOL highlighted) {
    (void)pDC;
    (void)pButton;
    (void)rect;
    (void)highlighted;
    return FALSE;
  }
  // Derived panes may draw a button's image themselves and answer TRUE.
  virtual BOOL OnDrawButtonImage(CDC* pDC, CDovoOutlookButton* pButton, CDovoToolBarImages* pImages, int image,
                                 const CRect& rect) {
    (void)pDC;
    (void)pButton;
    (void)pImages;
    (void)image;
    (void)rect;
    return FALSE;
  }

  // The labels' colour; -1 for the look's.
  COLORREF m_clrRegText = static_cast<COLORREF>(-1);
  // Transparent in button images, and the ground icons are drawn on.
  COLORREF m_clrTransparentColor = RGB(255, 0, 255);
  // The pane's ground; -1 for the look's bar background.
  COLORREF m_clrBackColor = static_cast<COLORREF>(-1);
  // The width the outlook window last gave the pane; -1 before it did.
  int m_nPageWidth = -1;
  // Vertical gap above the first button and between buttons.
  int m_nButtonSpacing = 0;
  // Set by the outlook window while it sizes the pane: the pane then only
  // moves its buttons.
  BOOL m_bSizedByOutlookWnd = FALSE;
  // Tiled behind the buttons.
  CDovoToolBarImages m_imagesBackground;

  // Timers of the held scroll arrows.
  static constexpr UINT_PTR kScrollUpTimer = 1;
  static constexpr UINT_PTR kScrollDownTimer = 2;
  static constexpr UINT kScrollRepeatMs = 200;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnSysColorChange();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  DECLARE_MESSAGE_MAP()

  void DoPaint(CDC* pDCPaint) override;

 private:
  // The list every pane without its own images adds to.
  static CDovoToolBarImages& SharedPaneImages();
  CDovoToolBarImages& ButtonImages() { return m_ownImages ? m_ownImageList : SharedPaneImages(); }
  const CDovoToolBarImages& ButtonImages() const { return m_ownImages ? m_ownImageList : SharedPaneImages(); }
  void LoadBackImage();
  // The tiled image, the pane's colour or the look's bar background.
  void FillPaneBackground(CDC& dc, const CRect& client);
  // The arrow under a client point, or null.
  CDovoButton* ScrollButtonAt(CPoint point);
  void PlaceScrollButton(CDovoButton& button, BOOL show, CPoint topLeft, BOOL topmost);
  void Redraw();
  BOOL IsTooSmallForScrollButtons(const CRect& client) const;

  CDovoButton m_btnUp;
  CDovoButton m_btnDown;
  UINT m_backImageId = 0;
  BOOL m_showBackImage = FALSE;
  // Pixels the buttons are shifted up.
  int m_scrollOffset = 0;
  // The first button not scrolled out at the top.
  int m_firstVisibleButton = 0;
  // The last button reaches below the client area.
  BOOL m_canScrollDown = FALSE;
  BOOL m_ownImages = FALSE;
  CDovoToolBarImages m_ownImageList;
  // The outlook bar the page was torn from.
  HWND m_hwndSourceBar = nullptr;
};
