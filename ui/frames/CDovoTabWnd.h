#pragma once
#include <afxtempl.h>
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/frames/CDovoBaseTabWnd.h"

// The tab window: a strip of tabs along one edge and the active tab's
// window in the rest. The style number picks the shape of the tabs.
class CDovoTabWnd : public CDovoBaseTabWnd {
 public:
  // Changes the shape of the tabs of a live window.
  BOOL ModifyTabStyle(int style) {
    m_flat = style == 1;
    m_style4 = style == 4;
    m_style5 = style == 5;
    m_style6 = style == 6 || style == 7;
    m_style8 = style == 8;
    m_bHighLightTabs = m_style4;
    return TRUE;
  }

  BOOL IsFlatTab() const { return m_flat; }
  BOOL IsStyle4() const { return m_style4; }
  BOOL IsStyle5() const { return m_style5; }
  BOOL IsStyle6() const { return m_style6; }
  BOOL IsStyle8() const { return m_style8; }
  BOOL IsPlain3D() const { return !m_flat && !m_style4 && !m_style5 && !m_style6 && !m_style8; }
  BOOL IsHighlightTabs() const { return m_bHighLightTabs; }
  // A style-8 window may paint its strip in the bar colours instead of the button face.
  void SetStyle8BarColors(BOOL bBarColors) { m_style8BarColors = bBarColors; }
  BOOL IsStyle8BarColors() const { return m_style8BarColors; }

  // The frame line runs the whole width, under the buttons too.
  void SetFullFrameLine(BOOL bFull) { m_fullFrameLine = bFull; }
  BOOL IsFullFrameLine() const { return m_fullFrameLine; }
  void SetUpperCaseLabels(BOOL bUpperCase) { m_bLabelsUpperCase = bUpperCase; }
  BOOL IsUpperCaseLabels() const { return m_bLabelsUpperCase; }

  void SetDrawFrame(BOOL bDraw) { m_drawFrame = bDraw; }
  BOOL IsDrawFrame() const { return m_drawFrame; }

  // -1 asks for the usual border of 2 pixels.
  void SetTabBorderSize(int size, BOOL bRepaint = TRUE) {
    m_nTabBorderSize = size == -1 ? kDefaultBorderSize : size;
    if (bRepaint && GetSafeHwnd() != nullptr) RedrawWindow();
  }
  int GetTabBorderSize() const { return m_nTabBorderSize; }

  void EnableAutoColor(BOOL bEnable) { m_bIsAutoColor = bEnable; }
  BOOL IsAutoColor() const { return m_bIsAutoColor; }
  // An empty list brings back the built-in colours.
  void SetAutoColors(const CArray<COLORREF, COLORREF>& colors) { m_arAutoColors.Copy(colors); }
  const CArray<COLORREF, COLORREF>& GetAutoColors() const { return m_arAutoColors; }

  // -1 takes the look's colours back.
  void SetTabTextColor(int iTab, COLORREF colour) {
    if (IsTabIndex(iTab)) m_arTabs[iTab]->m_clrText = colour;
  }
  void SetTabBkColor(int iTab, COLORREF colour) {
    if (IsTabIndex(iTab)) m_arTabs[iTab]->m_clrBack = colour;
  }
  // -1 for a tab without a text colour of its own.
  virtual COLORREF GetTabTextColor(int iTab) const {
    return IsTabIndex(iTab) ? m_arTabs[iTab]->m_clrText : static_cast<COLORREF>(-1);
  }
  // The tab's own colour, else its automatic one while those are on, else -1.
  virtual COLORREF GetTabBkColor(int iTab) const {
    if (!IsTabIndex(iTab)) return static_cast<COLORREF>(-1);
    const COLORREF own = m_arTabs[iTab]->m_clrBack;
    if (own != static_cast<COLORREF>(-1) || !m_bIsAutoColor || m_arAutoColors.IsEmpty()) return own;
    return m_arAutoColors[iTab % m_arAutoColors.GetSize()];
  }
  // At least one tab has a background colour.
  virtual BOOL IsColored() const {
    for (int i = 0; i < GetTabsNum(); i++) {
      if (GetTabBkColor(i) != static_cast<COLORREF>(-1)) return TRUE;
    }
    return FALSE;
  }

  // The tab under the mouse, -1 for none.
  int GetHighlightedTab() const { return m_iHighlighted; }
  void SetHighlightedTab(int iTab) { m_iHighlighted = IsTabIndex(iTab) ? iTab : -1; }

  void SetLocation(Location location) { m_location = location; }
  // The height of the tab strip.
  int GetTabsHeight() const { return m_nTabsHeight; }
  void SetTabsHeight(int height) { m_nTabsHeight = height; }
  // The strip along the client edge the tabs stand on.
  void GetTabsRect(CRect& rect) const {
    GetClientRect(rect);
    if (m_location == LOCATION_TOP) {
      rect.bottom = rect.top + m_nTabsHeight;
    } else {
      rect.top = rect.bottom - m_nTabsHeight;
    }
  }

  // The part of the tab strip the tabs scroll in, set by the layout.
  void GetTabsAreaRect(CRect& rect) const { rect = m_tabsArea; }
  void SetTabsAreaRect(const CRect& rect) { m_tabsArea = rect; }
  // The width of the scroll and close buttons at the end of the strip, set by the layout.
  int GetButtonsAreaWidth() const { return m_buttonsAreaWidth; }
  void SetButtonsAreaWidth(int width) { m_buttonsAreaWidth = width; }
  // The tab the strip is scrolled to; the tabs before it are out of sight.
  int GetFirstVisibleTab() const { return m_firstVisibleTab; }
  void SetFirstVisibleTab(int iTab) { m_firstVisibleTab = iTab; }

  // Tab images come from the image list by index, or from an icon of the
  // tab's own; neither is owned by the tab window.
  void SetImageList(CImageList* pImages) { m_images = pImages; }
  CImageList* GetImageList() const { return m_images; }
  // The image list's image size, else the small icon size.
  CSize GetImageSize() const {
    int cx = 0;
    int cy = 0;
    if (m_images != nullptr && m_images->GetIconSize(&cx, &cy)) return CSize(cx, cy);
    return CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  }
  // Icons are stretched to the image size instead of keeping their own.
  void EnableIconScaling(BOOL bScale) { m_scaleIcons = bScale; }
  BOOL IsIconScaling() const { return m_scaleIcons; }
  // Labels show an ampersand as it is instead of underlining the next letter.
  void SetLabelNoPrefix(BOOL bNoPrefix) { m_bDrawFlag = bNoPrefix; }
  BOOL IsLabelNoPrefix() const { return m_bDrawFlag; }

  // Close boxes on the tabs themselves; the layout places each one.
  void EnableTabCloseButtons(BOOL bEnable) { m_closeOnTabMode = bEnable ? 1 : 0; }
  BOOL IsTabCloseButtons() const { return m_closeOnTabMode != 0; }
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

  static constexpr int kDefaultBorderSize = 2;

  // The window: the tabs in a strip along the top or
  // bottom edge, the active tab's window in the rest. A tab's window that is
  // a child of the tab window is placed and shown by it; any other is only
  // shown and hidden.
  using CDovoBaseTabWnd::Create;
  BOOL Create(int style, const RECT& rect, CWnd* parent, UINT id, Location location = LOCATION_BOTTOM,
              BOOL closeButton = FALSE);
  BOOL SetActiveTab(int iTab) override;
  // Scrolls the strip until the tab is in sight.
  void EnsureVisible(int iTab) override;
  // The rectangle the active tab's window takes, in client coordinates.
  void GetWndArea(CRect& rect) const override;
  // Style-8 tabs are taller by the text height of their font; 0 for the other styles.
  int GetTabsAdditionalHeight() const { return m_additionalHeight; }
  // Places the strip, the tabs and the active tab's window anew.
  void RecalcLayout() override;

 protected:
  // Called at the end of WM_SETFONT, after the layout followed the font.
  virtual void OnFontChanged() {}

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // Set by the tab strip of a property sheet.
  BOOL m_propertySheetTab = FALSE;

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
  // Both set by the MDI client area.
  BOOL m_noBackgroundErase = FALSE;
  BOOL m_stripOutline = FALSE;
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
  CImageList* m_images = nullptr;
  BOOL m_scaleIcons = FALSE;
  int m_additionalHeight = 0;

  // The window's font, else the library's regular one.
  CFont* GetTabFont() const;
  void PlaceTabs();
  void PlaceActiveWindow();
};
