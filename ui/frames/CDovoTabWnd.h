#pragma once
#include <afxtempl.h>
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/frames/CDovoBaseTabWnd.h"

// The tab window: a strip of tabs along one edge and the active tab's
// window in the rest. The style number picks the shape of the tabs.
class CDovoTabWnd : public CDovoBaseTabWnd {
 public:
  enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

  // Changes the shape of the tabs of a live window.
  BOOL ModifyTabStyle(int style) {
    m_flat = style == 1 || style == 2;
    m_style4 = style == 4;
    m_style5 = style == 5;
    m_style6 = style == 6 || style == 7;
    m_style8 = style == 8;
    m_highlightTabs = m_style4;
    return TRUE;
  }

  BOOL IsFlatTab() const { return m_flat; }
  BOOL IsStyle4() const { return m_style4; }
  BOOL IsStyle5() const { return m_style5; }
  BOOL IsStyle6() const { return m_style6; }
  BOOL IsStyle8() const { return m_style8; }
  BOOL IsPlain3D() const { return !m_flat && !m_style4 && !m_style5 && !m_style6 && !m_style8; }
  BOOL IsHighlightTabs() const { return m_highlightTabs; }
  // A style-8 window may paint its strip in the bar colours instead of the button face.
  void SetStyle8BarColors(BOOL bBarColors) { m_style8BarColors = bBarColors; }
  BOOL IsStyle8BarColors() const { return m_style8BarColors; }

  // The frame line runs the whole width, under the buttons too.
  void SetFullFrameLine(BOOL bFull) { m_fullFrameLine = bFull; }
  BOOL IsFullFrameLine() const { return m_fullFrameLine; }
  void SetUpperCaseLabels(BOOL bUpperCase) { m_upperCaseLabels = bUpperCase; }
  BOOL IsUpperCaseLabels() const { return m_upperCaseLabels; }

  void SetDrawFrame(BOOL bDraw) { m_drawFrame = bDraw; }
  BOOL IsDrawFrame() const { return m_drawFrame; }

  // -1 asks for the usual border of 2 pixels.
  void SetTabBorderSize(int size, BOOL bRepaint = TRUE) {
    m_tabBorderSize = size == -1 ? kDefaultBorderSize : size;
    if (bRepaint && GetSafeHwnd() != nullptr) RedrawWindow();
  }
  int GetTabBorderSize() const { return m_tabBorderSize; }

  void EnableAutoColor(BOOL bEnable) { m_autoColor = bEnable; }
  BOOL IsAutoColor() const { return m_autoColor; }
  // An empty list brings back the built-in colours.
  void SetAutoColors(const CArray<COLORREF, COLORREF>& colors) { m_autoColors.Copy(colors); }
  const CArray<COLORREF, COLORREF>& GetAutoColors() const { return m_autoColors; }

  BOOL GetTabLabel(int iTab, CString& label) const {
    if (!IsTabIndex(iTab)) return FALSE;
    label = m_tabs[iTab].label;
    return TRUE;
  }
  BOOL SetTabLabel(int iTab, const CString& label) {
    if (!IsTabIndex(iTab)) return FALSE;
    m_tabs[iTab].label = label;
    return TRUE;
  }
  // -1 takes the look's colours back.
  void SetTabTextColor(int iTab, COLORREF colour) {
    if (IsTabIndex(iTab)) m_tabs[iTab].textColour = colour;
  }
  void SetTabBkColor(int iTab, COLORREF colour) {
    if (IsTabIndex(iTab)) m_tabs[iTab].backColour = colour;
  }
  // -1 for a tab without a text colour of its own.
  virtual COLORREF GetTabTextColor(int iTab) const {
    return IsTabIndex(iTab) ? m_tabs[iTab].textColour : static_cast<COLORREF>(-1);
  }
  // The tab's own colour, else its automatic one while those are on, else -1.
  virtual COLORREF GetTabBkColor(int iTab) const {
    if (!IsTabIndex(iTab)) return static_cast<COLORREF>(-1);
    if (m_tabs[iTab].backColour != static_cast<COLORREF>(-1) || !m_autoColor || m_autoColors.IsEmpty()) {
      return m_tabs[iTab].backColour;
    }
    return m_autoColors[iTab % m_autoColors.GetSize()];
  }
  // At least one tab has a background colour.
  virtual BOOL IsColored() const {
    for (int i = 0; i < GetTabsNum(); i++) {
      if (GetTabBkColor(i) != static_cast<COLORREF>(-1)) return TRUE;
    }
    return FALSE;
  }

  // The tab under the mouse, -1 for none.
  int GetHighlightedTab() const { return m_highlightedTab; }
  void SetHighlightedTab(int iTab) { m_highlightedTab = IsTabIndex(iTab) ? iTab : -1; }

  Location GetLocation() const { return m_location; }
  void SetLocation(Location location) { m_location = location; }
  // The height of the tab strip.
  int GetTabsHeight() const { return m_tabsHeight; }
  void SetTabsHeight(int height) { m_tabsHeight = height; }
  // The strip along the client edge the tabs stand on.
  void GetTabsRect(CRect& rect) const {
    GetClientRect(rect);
    if (m_location == LOCATION_TOP) {
      rect.bottom = rect.top + m_tabsHeight;
    } else {
      rect.top = rect.bottom - m_tabsHeight;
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
  // -1 for none.
  void SetTabImage(int iTab, int image) {
    if (IsTabIndex(iTab)) m_tabs[iTab].image = image;
  }
  int GetTabImage(int iTab) const { return IsTabIndex(iTab) ? m_tabs[iTab].image : -1; }
  // Icons are stretched to the image size instead of keeping their own.
  void EnableIconScaling(BOOL bScale) { m_scaleIcons = bScale; }
  BOOL IsIconScaling() const { return m_scaleIcons; }
  // Labels show an ampersand as it is instead of underlining the next letter.
  void SetLabelNoPrefix(BOOL bNoPrefix) { m_labelNoPrefix = bNoPrefix; }
  BOOL IsLabelNoPrefix() const { return m_labelNoPrefix; }

  // Close boxes on the tabs themselves; the layout places each one.
  void EnableTabCloseButtons(BOOL bEnable) { m_tabCloseButtons = bEnable; }
  BOOL IsTabCloseButtons() const { return m_tabCloseButtons; }
  void SetTabCloseButtonRect(int iTab, const CRect& rect) {
    if (IsTabIndex(iTab)) m_tabs[iTab].closeButton = rect;
  }
  // FALSE when the tab shows no close box.
  BOOL GetTabCloseButton(int iTab, CRect& rect, BOOL& bHighlighted, BOOL& bPressed) const {
    if (!m_tabCloseButtons || !IsTabIndex(iTab) || m_tabs[iTab].closeButton.IsRectEmpty()) return FALSE;
    rect = m_tabs[iTab].closeButton;
    bHighlighted = iTab == m_highlightedCloseButton;
    bPressed = bHighlighted && m_closeButtonPressed;
    return TRUE;
  }
  // The close box under the mouse, -1 for none, and whether it is held down.
  void SetHighlightedCloseButton(int iTab, BOOL bPressed) {
    m_highlightedCloseButton = IsTabIndex(iTab) ? iTab : -1;
    m_closeButtonPressed = bPressed;
  }

  BOOL IsPropertySheetTab() const { return m_propertySheetTab; }
  BOOL IsDialogControl() const { return m_dialogControl; }

  static constexpr int kDefaultBorderSize = 2;

  // The window: the tabs in a strip along the top or
  // bottom edge, the active tab's window in the rest. A tab's window that is
  // a child of the tab window is placed and shown by it; any other is only
  // shown and hidden.
  using CDovoBaseTabWnd::Create;
  BOOL Create(int style, const RECT& rect, CWnd* parent, UINT id, Location location = LOCATION_BOTTOM,
              BOOL closeButton = FALSE);
  using CDovoBaseTabWnd::AddTab;
  // `pTabWnd` may be null for a tab that shows no window yet.
  int AddTab(CWnd* pTabWnd, LPCTSTR label, UINT imageIndex, BOOL detachable);
  BOOL SetActiveTab(int iTab) override;
  // Scrolls the strip until the tab is in sight.
  void EnsureVisible(int iTab);
  // -1 outside every tab.
  int GetTabFromPoint(CPoint point) const;
  // The tab's rectangle in client coordinates; empty while out of sight.
  BOOL GetTabRect(int iTab, CRect& rect) const;
  // The rectangle the active tab's window takes, in client coordinates.
  void GetWndArea(CRect& rect) const;
  // Style-8 tabs are taller by the text height of their font; 0 for the other styles.
  int GetTabsAdditionalHeight() const { return m_additionalHeight; }
  // Places the strip, the tabs and the active tab's window anew.
  virtual void RecalcLayout();

 protected:
  // Called at the end of WM_SETFONT, after the layout followed the font.
  virtual void OnFontChanged() {}

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // Both set by the tab strip of a property sheet.
  BOOL m_propertySheetTab = FALSE;
  BOOL m_dialogControl = FALSE;

 private:
  BOOL m_flat = FALSE;
  BOOL m_style4 = FALSE;
  BOOL m_style5 = FALSE;
  BOOL m_style6 = FALSE;
  BOOL m_style8 = FALSE;
  BOOL m_highlightTabs = FALSE;
  BOOL m_style8BarColors = FALSE;
  BOOL m_drawFrame = TRUE;
  BOOL m_fullFrameLine = FALSE;
  BOOL m_upperCaseLabels = FALSE;
  BOOL m_autoColor = FALSE;
  int m_tabBorderSize = kDefaultBorderSize;
  CArray<COLORREF, COLORREF> m_autoColors;
  int m_highlightedTab = -1;
  Location m_location = LOCATION_BOTTOM;
  int m_tabsHeight = 0;
  CRect m_tabsArea;
  int m_buttonsAreaWidth = 0;
  int m_firstVisibleTab = 0;
  CImageList* m_images = nullptr;
  BOOL m_scaleIcons = FALSE;
  BOOL m_labelNoPrefix = FALSE;
  BOOL m_tabCloseButtons = FALSE;
  int m_highlightedCloseButton = -1;
  BOOL m_closeButtonPressed = FALSE;
  int m_additionalHeight = 0;

  // The window's font, else the library's regular one.
  CFont* GetTabFont() const;
  void PlaceTabs();
  void PlaceActiveWindow();
};
