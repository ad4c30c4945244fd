#pragma once
#include <afxtempl.h>
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/CDovoTabButton.h"

class COleDataObject;

// The tab window: a strip of tabs along one edge and the active tab's
// window in the rest. The style number picks the shape of the tabs: 0 plain
// 3D, 1 flat, 2 flat beside a horizontal scroll bar, 3 plain 3D with scroll
// buttons, 4 wide overlapping tabs, 5 overlapping tabs, 6 and 7
// half-overlapping tabs (7 with scroll buttons), 8 tabs over an indicator.
class CDovoTabWnd : public CDovoBaseTabWnd {
  DECLARE_DYNCREATE(CDovoTabWnd)

 public:
  // The library's margins before a tab's image and beside its label.
  static constexpr int kImageMargin = 4;
  static constexpr int kTextMargin = 4;
  // The tooltip type of the tabs and their close buttons.
  static constexpr UINT kTooltipType = 4;
  enum ResizeMode { kResizeNone = 0, kResizeRight = 1, kResizeBottom = 2 };

  // The window: the tabs in a strip along the top or bottom edge, the active
  // tab's window in the rest. The strip's close button closes the active
  // tab's window.
  using CDovoBaseTabWnd::Create;
  BOOL Create(int style, const RECT& rect, CWnd* parent, UINT id, Location location = LOCATION_BOTTOM,
              BOOL closeButton = FALSE);
  // Changes the shape of the tabs; the strip's buttons and scroll bar stay as made.
  BOOL ModifyTabStyle(int style);

  BOOL IsFlatTab() const { return m_flat; }
  BOOL IsStyle4() const { return m_style4; }
  BOOL IsStyle5() const { return m_style5; }
  BOOL IsStyle6() const { return m_style6; }
  BOOL IsStyle8() const { return m_style8; }
  BOOL IsPlain3D() const { return !m_flat && !m_style4 && !m_style5 && !m_style6 && !m_style8; }
  BOOL IsHighlightTabs() const { return m_bHighLightTabs; }
  BOOL IsFlatFrame() const { return m_flatFrame; }
  BOOL IsActiveMDIGroup() const { return m_activeGroup; }
  BOOL IsMDIFocused() const { return m_mdiFocused; }
  BOOL HasCloseOnTabs() const { return m_closeOnTabMode != 0; }
  BOOL IsCloseOnActiveTabOnly() const { return m_closeOnTabMode == 1; }
  // The first tab of the display order when one is in use, else the first visible one.
  int GetFirstDisplayedTab() const {
    return m_arTabIndexes.GetSize() == m_iTabsNum && m_iTabsNum > 0 ? m_arTabIndexes[0] : m_firstVisibleTab;
  }
  // A style-8 window may paint its strip in the bar colours instead of the button face.
  void SetStyle8BarColors(BOOL bBarColors) { m_style8BarColors = bBarColors; }
  BOOL IsStyle8BarColors() const { return m_style8BarColors; }

  // The frame line runs the whole width, under the buttons too.
  void SetFullFrameLine(BOOL bFull) { m_fullFrameLine = bFull; }
  BOOL IsFullFrameLine() const { return m_fullFrameLine; }

  // Not redrawn: the next paint shows it.
  void SetDrawFrame(BOOL bDraw) { m_drawFrame = bDraw; }
  BOOL IsDrawFrame() const { return m_drawFrame; }
  // The same frame round the windows area, drawn again at once with `redraw`.
  void SetWndAreaBorder(BOOL border, BOOL redraw = TRUE);
  // The strip's close button for the active tab's window; the strip is laid out again.
  void SetStripCloseButton(BOOL closeButton);
  BOOL HasStripCloseButton() const { return m_closeButton; }
  // FALSE leaves the background to the windows under the tab window, as
  // the MDI client's children cover its windows area.
  void EnableBackgroundErase(BOOL enable) { m_noBackgroundErase = !enable; }
  // A top strip gets an outline along its left, top and right edges.
  void SetStripOutline(BOOL outline) { m_stripOutline = outline; }

  // Tabs that do not fit are hidden instead of scrolled, and the right
  // button lists every tab. Flat tabs need scroll buttons for it.
  void SetHideOverflowTabs(BOOL bHide);
  BOOL IsHideOverflowTabs() const { return m_hideOverflow; }
  // A close button on the active tab, or none.
  void SetCloseOnTab(BOOL bCloseOnTab);
  // 0 none; 1 on the active tab; 2 also on the tab under the mouse; 3 as 2
  // with room on every tab; 4 on every tab.
  void SetCloseOnTabMode(int mode);
  int GetCloseOnTabMode() const { return m_closeOnTabMode; }
  // Never for flat tabs.
  void SetBoldActiveTab(BOOL bBold);
  void HideSingleTab(BOOL bHide = TRUE) override;
  void SetHideWhenNoTabs(BOOL bHide);
  void SetButtonsVisible(BOOL bVisible);
  void SetResizeMode(int mode);
  int GetResizeMode() const { return m_resizeMode; }
  // The strip's right button lists the open files instead of scrolling.
  void EnableActiveFilesButton(BOOL enable) {
    m_activeFilesButton = enable;
    SetHideOverflowTabs(enable);
  }
  BOOL IsActiveFilesButton() const { return m_activeFilesButton; }
  // This tab window is the active tab group.
  void SetActiveInGroup(BOOL active) { m_activeInGroup = active; }
  BOOL IsActiveInGroup() const { return m_activeInGroup; }
  void SetMDIFocused(BOOL bFocused);
  // Labels are edited in place on flat tabs only.
  void EnableInPlaceEdit(BOOL bEnable) override;
  // The editor leaves the tab's slanted ends and its top and bottom lines free.
  void CalcInPlaceEditRect(int iTab, CRect& rectEdit) override;
  void SetNewTabPlaceholder(BOOL bSet) override;
  BOOL HasNewTabPlaceholder() const override { return m_newTabPlaceholder; }

  // At least one tab has a background colour.
  BOOL IsColored() const override {
    for (int i = 0; i < GetTabsNum(); i++) {
      if (GetTabBkColor(i) != static_cast<COLORREF>(-1)) return TRUE;
    }
    return FALSE;
  }

  // The tab under the mouse, -1 for none.
  int GetHighlightedTab() const { return m_iHighlighted; }
  void SetHighlightedTab(int iTab) { m_iHighlighted = IsTabIndex(iTab) ? iTab : -1; }

  // Flat tabs show no images: both answer FALSE for them.
  BOOL SetImageList(UINT uiBitmapResId, int cx = 15, COLORREF clrTransparent = RGB(255, 0, 255)) override;
  BOOL SetImageList(HIMAGELIST hImageList) override;
  // Icons are stretched to the image size instead of keeping their own.
  void EnableIconScaling(BOOL bScale) { m_scaleIcons = bScale; }
  BOOL IsIconScaling() const { return m_scaleIcons; }

  // Close boxes on the tabs themselves; the layout places each one.
  BOOL IsTabCloseButtons() const override { return m_closeOnTabMode != 0; }
  void SetTabCloseButtonRect(int iTab, const CRect& rect) {
    if (IsTabIndex(iTab)) m_arTabs[iTab]->m_rectClose = rect;
  }
  // FALSE when the tab shows no close box.
  BOOL GetTabCloseButton(int iTab, CRect& rect, BOOL& bHighlighted, BOOL& bPressed) const {
    if (m_closeOnTabMode == 0 || !IsTabIndex(iTab) || m_arTabs[iTab]->m_rectClose.IsRectEmpty()) return FALSE;
    rect = m_arTabs[iTab]->m_rectClose;
    bHighlighted = m_arTabs[iTab]->m_bCloseHighlighted;
    bPressed = m_arTabs[iTab]->m_bClosePressed;
    return TRUE;
  }
  // The close box under the mouse, -1 for none, and whether it is held down.
  void SetHighlightedCloseButton(int iTab, BOOL bPressed) {
    for (int i = 0; i < GetTabsNum(); i++) {
      m_arTabs[i]->m_bCloseHighlighted = i == iTab;
      m_arTabs[i]->m_bClosePressed = i == iTab && bPressed;
    }
  }

  BOOL IsPropertySheetTab() const { return m_propertySheetTab; }
  BOOL IsDialogControl() const { return m_bDialogControl; }

  // Lays the strip out on its new edge; anything but the top is the bottom.
  void SetLocation(int location) override;
  // The height of the tab strip; 0 while it is hidden.
  int GetTabsHeight() const;
  void SetTabsHeight(int height) { m_nTabsHeight = height; }
  // The tab height for the font, the images and the style; flat tabs also
  // make their fonts to fit it.
  void CalcTabsHeight() override;
  // The part of the tab strip the tabs scroll in, set by the layout.
  void GetTabsRect(CRect& rect) const { rect = m_tabsArea; }
  void SetTabsAreaRect(const CRect& rect) { m_tabsArea = rect; }
  BOOL IsPtInTabArea(CPoint point) const override { return m_tabsArea.PtInRect(point); }
  // The tab area goes to the side the strip is on, the other rectangle is empty.
  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
  // The width of the scroll and close buttons of the strip, set by the layout.
  int GetButtonsAreaWidth() const { return m_buttonsAreaWidth; }
  void SetButtonsAreaWidth(int width) { m_buttonsAreaWidth = width; }
  // The tab the strip is scrolled to, for styles 4 to 7; the tabs before it are out of sight.
  int GetFirstVisibleTab() const { return m_firstVisibleTab; }
  void SetFirstVisibleTab(int iTab) { m_firstVisibleTab = iTab; }
  // Style-8 tabs stand on an indicator as high as their font's text; 0 for the other styles.
  int GetTabsAdditionalHeight() const { return m_additionalHeight; }
  // The rectangle the tab windows take, in client coordinates.
  void GetWndArea(CRect& rect) const override { rect = m_wndArea; }

  BOOL SetActiveTab(int iTab) override;
  // Places the strip, its buttons and scroll bar, the tabs and the tab windows anew.
  void RecalcLayout() override;
  // FALSE leaves the tab windows where their owner puts them: MDI children
  // are the MDI client's, not this window's, and the client fits them.
  void EnableWindowLayout(BOOL enable) { m_resizeWindows = enable; }
  BOOL IsWindowLayoutEnabled() const { return m_resizeWindows; }
  // Scrolls the strip until the tab shows; in hide-overflow mode a hidden tab moves to the front.
  // FALSE for an index that is no tab's, TRUE otherwise.
  BOOL EnsureVisible(int iTab) override;
  // Both restart overlapping tabs from the first; a move also brings the active tab into sight.
  void SwapTabs(int nFirst, int nSecond) override;
  void MoveTab(int nSource, int nDest) override;
  // The custom font, else the flat font of flat tabs, else the large or the regular UI font.
  CFont* GetTabFont() override;
  // The close button's place on the tab, empty when it does not fit.
  void CalcTabCloseRect(CDovoTabInfo* pTab, int iTab);
  // Enables the scroll buttons for what is left to scroll.
  void UpdateScrollButtons();
  // The buttons' glyphs for the style and the layout direction.
  void UpdateButtonGlyphs();
  // Style 2: the shared bar takes the active window's horizontal scrolling,
  // or the given one; FALSE for the other styles.
  BOOL UpdateSharedScrollBar(LPSCROLLINFO lpScrollInfo = nullptr);
  void HideActiveWndScrollBar();

  // Paints the whole window.
  virtual void DrawTabs(CDC* pDC);
  // Every tab's rectangle and full width.
  virtual void LayoutTabs();
  // Keeps the scroll offset within what can scroll and updates the buttons.
  virtual void ClampTabsScroll();
  // Style 2: the shared scroll bar and its splitter.
  virtual void PlaceScrollBar();
  // The colour variant of a strip button's glyph.
  virtual int GetButtonGlyphState(CDovoTabButton* pButton);
  // The window is a tab group of the MDI client area.
  virtual BOOL IsMDITabGroup() const;
  virtual void Draw3DTab(CDC* pDC, CDovoTabInfo* pTab, BOOL bActive);
  virtual void DrawFlatTab(CDC* pDC, CDovoTabInfo* pTab, BOOL bActive);
  // The resize tracker on the screen: the old one goes, the new one comes.
  virtual void DrawResizeTracker(const CRect& rectNew, const CRect& rectOld);

  // --- Activation and input ---
  // The tab under the point, -1 for none. Overlapping tabs give the active
  // tab's slanted upper left corner to the tab showing there.
  int GetTabFromPoint(CPoint point) const override;
  // The window a click on no tab goes to, null for none.
  virtual CWnd* GetWindowForMouse(CPoint point);
  // The MDI client activates the child of the tab, when that tab is the
  // active one; -1 for the active tab.
  void ActivateMDIChild(int iTab = -1);
  // The visible tabs by label at (x, y), in screen coordinates; the chosen one becomes active.
  virtual void ShowTabsListMenu(int x, int y);
  // The small icon of a command of the open tab list menu, null for none.
  static HICON GetTabMenuIcon(UINT uiCommand);
  // The tab's tools cover the tab and its close button; a hidden tool covers nothing.
  void UpdateTabTooltipRects(CDovoTabInfo* pTab, BOOL bShow);
  // The close buttons on tabs follow the mouse from tab to tab.
  void OnHighlightedTabChanged(int iPrevHighlighted) override;
  // A dragged toolbar button opens the tab under it in a tabbed toolbar.
  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  // Ends a resize drag; unless cancelled the parent hears of the new size.
  void StopResize(BOOL bCancel);
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Process-wide: activating a tab that is not a view gives its window the focus.
  static inline BOOL m_bActivateTabSetsFocus = TRUE;
  // Process-wide: MDI tab groups switch tabs without locking their parent's redraw.
  static inline BOOL m_bDisableMDIRedrawLock = TRUE;

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

  // Set while the keyboard or the tab list menu activates a tab.
  BOOL m_bSetActiveTabByKeyboard = FALSE;
  // A view that becomes the active tab is not made the frame's active view.
  BOOL m_bNoViewActivation = FALSE;
  // Unlocking the parent's redraw repaints only this window's part of it.
  BOOL m_bRedrawOwnRect = FALSE;

 private:
  // The tab list menu's icons by command while it is open.
  static inline CMap<UINT, UINT, HICON, HICON> m_mapTabMenuIcons{10};

  static UINT GetTabMenuCommand(int iTab);
  // -1 for a command that names no tab.
  static int GetTabFromMenuCommand(UINT uiCommand);
  static BOOL IsInSlantedCorner(const CRect& tab, CPoint point);
  int TabAtDisplayPosition(int position) const;
  int DisplayPositionOf(int iTab) const;
  BOOL ActivateTabByKeyboard(int iTab);
  void SwitchTabByKeyboard(BOOL bForward);
  void ShowActiveWnd(CWnd* pWnd);
  void FocusActiveWnd(CWnd* pWnd);
  void EnableCloseButtonFor(CWnd* pWnd);
  BOOL LockParentRedraw();
  void UnlockParentRedraw();
  void FollowAutoRollUp(CWnd* pWnd);
  void StartIndicatorAnimation(const CRect& from, const CRect& to);
  void StopIndicatorAnimation();
  void ForwardMouse(CWnd* pTarget, UINT message, UINT nFlags, CPoint point);
  void StartResize();
  void MoveResizeTracker(CPoint point);
  void MoveSplitter(CPoint point);
  void EndMDITabMove(CPoint point);

 protected:
  // Called at the end of WM_SETFONT, after the layout followed the font.
  virtual void OnFontChanged() {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnFrameMove(BOOL rightToLeft) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnSysColorChange();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  // Set by the tab strip of a property sheet.
  BOOL m_propertySheetTab = FALSE;
  // Both set by the MDI client area: no background erase, and an outline round a top strip.
  BOOL m_noBackgroundErase = FALSE;
  BOOL m_stripOutline = FALSE;

 private:
  // --- The window's own state, in the order the layout and drawing use it ---
  // Styles 1 and 2: flat tabs.
  BOOL m_flat = FALSE;
  BOOL m_style4 = FALSE;
  BOOL m_style5 = FALSE;
  // Styles 6 and 7.
  BOOL m_style6 = FALSE;
  BOOL m_style8 = FALSE;
  // Style 2: a horizontal scroll bar shares the strip with the flat tabs.
  BOOL m_sharedScrollBar = FALSE;
  BOOL m_scrollButtons = FALSE;
  // The strip's close button for the active tab's window.
  BOOL m_closeButton = FALSE;
  // The shared scroll bar's right edge.
  int m_scrollBarRight = 0;
  CRect m_tabsArea;
  CRect m_wndArea;
  CScrollBar m_scrollBar;
  // The strip buttons made, in creation order.
  CList<HWND, HWND> m_buttons;
  BOOL m_buttonsVisible = TRUE;
  // Pixels the tabs are shifted left by.
  int m_scrollOffset = 0;
  int m_maxScroll = 0;
  int m_totalWidth = 0;
  // Styles 4 to 7 scroll by whole tabs.
  int m_firstVisibleTab = 0;
  int m_scrollBarWidth = 0;
  // Between the flat tabs and the shared scroll bar.
  CRect m_splitter;
  BOOL m_trackingSplitter = FALSE;
  BOOL m_flatFrame = TRUE;
  BOOL m_resizeWindows = TRUE;
  BOOL m_drawFrame = TRUE;
  BOOL m_hideWhenNoTabs = FALSE;
  BOOL m_boldActiveTab = FALSE;
  // 0 none; 1 on the active tab; 2 also on the tab under the mouse; 3 as 2
  // with room on every tab; 4 on every tab.
  int m_closeOnTabMode = 0;
  CRect m_paintClip;
  // Tabs that do not fit are hidden instead of scrolled.
  BOOL m_hideOverflow = FALSE;
  BOOL m_tabsHidden = FALSE;
  BOOL m_newTabPlaceholder = FALSE;
  int m_maxTabWidth = 0;
  // 0 none; 1 resize bar along the right edge; 2 along the bottom edge.
  int m_resizeMode = 0;
  BOOL m_activeFilesButton = FALSE;
  BOOL m_activeInGroup = FALSE;
  CRect m_resizeBar;
  CRect m_resizeTracker;
  CRect m_dragBounds;
  BOOL m_resizing = FALSE;
  // Both set by the MDI client area.
  BOOL m_activeGroup = FALSE;
  BOOL m_mdiFocused = FALSE;
  BOOL m_animateIndicator = TRUE;
  int m_animationOffset = 0;
  int m_animationStep = 0;

  BOOL m_style8BarColors = FALSE;
  BOOL m_fullFrameLine = FALSE;
  int m_buttonsAreaWidth = 0;
  BOOL m_scaleIcons = FALSE;
  int m_additionalHeight = 0;

  CDovoTabButton m_leftButton;
  CDovoTabButton m_rightButton;
  CDovoTabButton m_firstButton;
  CDovoTabButton m_lastButton;
  CDovoTabButton m_closeTabButton;

  void PlaceActiveWindow();
  BOOL IsStyle4To7() const { return m_style4 || m_style5 || m_style6; }
  BOOL IsStripHidden() const;
  void SetStyleFlags(int style, BOOL flat);
  void CreateFlatFonts();
  int TabFontTextHeight();
  void RecalcLayoutIfCreated();
  // The tab at that place of the display order.
  int TabIconWidth(const CDovoTabInfo& tab) const;
  // The width the tab needs, close button included.
  int MeasureTab(CDC& dc, const CDovoTabInfo& tab, int tabIndex, int height, BOOL measureBold);
  void ShrinkTabsToFit(int visible, int newTabWidth);
  void PlaceStripButtons(int x, int top, int width, int height, BOOL hideStrip);
  void InvalidateAfterLayout(int border);
  void ResetOverlappingScroll();
  void ClampScrollOffset();
  void CreateStripButtons();
  void CreateStripButton(CDovoTabButton& button, int glyph, int variant, int disabledGlyph);
  int ButtonGlyphVariant() const;
  void ShowTabsListBelowButton();
  void SetCloseToolRect(const CDovoTabInfo& tab, const CRect& rect);
  BOOL GetToolRect(CToolTipCtrl& toolTip, int toolId, CRect& rect);
  int IndexOfTab(const CDovoTabInfo* pTab) const;
  struct TabFrameColours {
    COLORREF dark, black, highlight, face, darkShadow, light;
    CBrush* faceBrush;
    CBrush* blackBrush;
  };
  void DrawTabsFrame(CDC* pDC, const CRect& client, const TabFrameColours& colours, BOOL lookErased, CPen& penBlack,
                     CPen& penHighlight);
  void FillFrameBands(CDC* pDC, const CRect& frame, int border, int rightExtra);
  void DrawFrameLine(CDC* pDC, const CRect& frame, int y, int border, CPen& pen);
  void DrawTabStrip(CDC* pDC, int border, CPen& penBlack);
  void DrawActive3DTab(CDC* pDC);
  void DrawActiveFlatTab(CDC* pDC, CPen& penBlack);
};
