/*
 * Describes a look whose answers depend on which theme classes are open. Its getters test the
 * inherited theme handles when they are called, so their results can change whenever
 * OnUpdateSystemColors reopens the themes. That method also resets the calendar colours and copies
 * theme colours into dovoGlobalData; the constructor runs it, so a new object is ready to draw.
 * The handles are tested separately: an open window theme does not mean that the menu, tab or
 * button theme is open too.
 */
#pragma once
#include <afxwin.h>

#include "ui/looks/officexp/CDovoVisualManagerXP.h"

// A forward declaration is enough, because the header only uses pointers to this class.
class CDovoPopupMenuBar;

// The Windows-theme look: every element the running visual style knows is
// drawn by the theme; where its theme class is not open, the Office XP look
// draws it instead.
class CDovoWinXPVisualManager : public CDovoVisualManagerXP {
  // Pairs with IMPLEMENT_DYNCREATE in the source file. Creation by class name calls the
  // constructor without arguments, so bTemporary must keep its default value.
  DECLARE_DYNCREATE(CDovoWinXPVisualManager)

 public:
  // Passes bTemporary on to the base class. The constructor refreshes dovoGlobalData whatever the
  // value, so a temporary look changes the global colours too. It runs this class's
  // OnUpdateSystemColors; a derived override does not run during construction, so a derived class
  // has to call its own.
  explicit CDovoWinXPVisualManager(BOOL bTemporary = FALSE);
  ~CDovoWinXPVisualManager() override;

  // Makes plain 3D tabs theme-drawn; the look switch sets it before creating this look.
  static BOOL m_bThemed3DTabs;

  // Bars, menus and toolbar buttons.
  BOOL IsWindowsThemeOpen() const override { return m_hThemeWindow != nullptr; }
  // Must run again after the system colours or the visual style change: it reopens the themes, and
  // the handle tests in this class follow from that. An override should call this version before
  // it uses a theme handle.
  void OnUpdateSystemColors() override;
  // Follows the menu theme, not the window theme, so this can be FALSE while IsWindowsThemeOpen is
  // TRUE.
  BOOL IsHighlightWholeMenuItem() override { return m_hThemeMenu != nullptr; }
  // Changes the size of buttons: with the window theme open they need 2 more in each direction.
  // Layouts worked out before a theme change no longer fit after it.
  CSize GetButtonExtraBorder() const override { return m_hThemeWindow != nullptr ? CSize(2, 2) : CSize(0, 0); }
  int GetPopupMenuHorzOffset() const override { return 1; }
  BOOL IsMenuConnectedToParent() const override { return FALSE; }
  // Hands its arguments to the shared drawing step unchanged and returns that step's result, so a
  // caller can tell from FALSE that it has to draw the button itself.
  BOOL DrawComboDropButtonWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  // Works like DrawComboDropButtonWinXP, but for the border around the combo box.
  BOOL DrawComboBorderWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  // The caption is 3 pixels higher on systems before Vista. Only the system version counts here,
  // not whether a theme is open.
  int GetDockingBarCaptionExtraHeight() const override { return dovoGlobalData.m_isVistaPlus ? 0 : 3; }
  // Tracking the mouse over tabs depends on the tab theme alone; m_bThemed3DTabs does not matter
  // here, although IsThemedTabs needs both.
  BOOL IsHighlightTabsOnMouseOver() const override { return m_hThemeTab != nullptr; }
  // Gives 5 by 5 from Windows 8 on and 1 by 1 before it, but nothing at all without the window
  // theme, whatever the system.
  CSize GetCaptionButtonExtraBorder() const override;
  // One pixel of border lies between the caption and the pages.
  BOOL IsOutlookBarCaptionBorder(CDovoOutlookWnd* /*pWnd*/) override { return FALSE; }
  BOOL IsGridSortArrowOption() const override { return FALSE; }
  BOOL IsPushButtonBorderDrawn() override { return TRUE; }
  // Takes the state from the caller, while OnDrawPushButton passes 0 to the same drawing step.
  BOOL DrawPushButtonWinXP(CDC* pDC, CRect rect, CDovoButton* pButton, UINT uiState) override {
    return DrawPushButton(pDC, rect, pButton, uiState);
  }
  // With the button theme open, clrText is overwritten with the global button text colour,
  // whatever the caller put in. Without it the base look draws the button and decides about the
  // colour.
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  // The background of a popup menu in the system's menu colour.
  virtual void OnFillPopupMenuBackground(CDC* pDC, CRect rect);

  // The default of bNCArea comes from the static type of the caller's pointer, not from the
  // override that runs. It must therefore match the base class's default; the same holds for the
  // defaults of OnFillCommandsListBackground and OnDrawCaptionButton.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  // The rectangle is a reference, so a change made here reaches the caller, unlike in
  // OnDrawBarGripper, which gets a copy.
  void OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) override;
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) override;
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  void OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
  void OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress, long nProgressTotal,
                               long nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                               COLORREF clrProgressText, BOOL bProgressText) override;
  void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) override;

  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, CDovoButtonState state,
                              BOOL bHorz) override;
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) override;
  void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                         CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                           CDovoToolbarEditBoxButton* pButton) override;

  // clrText is a reference through which the caller's text colour can be replaced; the label has
  // to be drawn after this call to use it.
  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
  COLORREF GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) override;
  void OnFillMenuImageRect(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override;
  void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
  void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE) override;

  // Captions, frames, tabs, controls, the tasks pane and grids.
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  void OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                           BOOL bDisabled, int nImageID = -1) override;
  void OnDrawCaptionButtonIcon(CDC* pDC, CDovoCaptionButton* pButton, int nImageID, BOOL bActive, BOOL bDisabled,
                               CPoint ptImage) override;
  COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd, BOOL bActive) override;
  void OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize) override;
  void OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                   CRect rectBorderSize) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) override;
  BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTabCloseButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsHighlighted, BOOL bIsPressed,
                            BOOL bIsDisabled) override;
  // Takes the rectangle by reference, while OnEraseTabsButton works on a copy of it.
  void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState, CDovoTabWnd* pTabWnd) override;
  void OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                              BOOL bIsHighlighted) override;
  COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                             BOOL bSelected) override;
  COLORREF OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect, BOOL bFocused,
                              BOOL bSelected) override;
  void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) override;
  void OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
  BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                              CDovoCalculator* pCalculator) override;
  BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) override;
  void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz, CDovoSpinButtonCtrl* pSpinCtrl) override;
  void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                CDovoDateTimeCtrl* pCtrl) override;
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override;
  void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
  void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial) override;
  void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
  void OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                               BOOL bCanCollapse) override;
  void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                  BOOL bIsSelected) override;
  BOOL OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  BOOL OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  BOOL OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  void OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding, BOOL bPressed) override;
  void OnDrawGridSelectionBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive, BOOL bLeft,
                                 BOOL bRight) override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;
  // Fixed at FALSE, whatever GetGridColors returns and whichever themes are open.
  BOOL IsGridColorSetFlagOn() const override { return FALSE; }
  void OnDrawGanttHeaderCell(CWnd* pChart, CDC* pDC, const CDovoGanttHeaderCell& cellInfo, BOOL bHilite) override;
  void OnFillPropListItem(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) override;
  COLORREF OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp, CDovoPropertyList* pPropList, CRect& rect,
                                      BOOL bFocused) override;
  COLORREF GetPropertyGroupColor(CDovoPropertyList* pControl) override;
  COLORREF GetPropertyGroupTextColor(CDovoPropertyList* pControl) override;
  void OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                               COLORREF& clrText) override;
  void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed) override;
  void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
  void OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton) override;
  BOOL OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) override;
  BOOL OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton) override;
  COLORREF GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) override;
  void OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  BOOL IsPopupWindowCloseButtonThemed(CDovoButton* pButton) override;

 protected:
  // Captions, frames, tabs, controls, the tasks pane and grids: shared steps.
  // The theme's colour of a part, or fallback when the theme has none.
  COLORREF ThemeColorOr(HTHEME theme, int part, int state, int property, COLORREF fallback) const {
    // Writes to fallback only when the theme has the property. The parameter is a copy, so the
    // caller's variable stays as it was: with a fallback of RGB(4, 5, 6) and no theme colour, the
    // result is RGB(4, 5, 6).
    ReadThemeColor(theme, part, state, property, fallback);
    return fallback;
  }
  // Plain 3D tabs are the theme's while the look switch asks for it and the tab theme is open.
  BOOL IsThemedTabs() const { return m_bThemed3DTabs && m_hThemeTab != nullptr; }
  // A focused or selected list or combo item: the menu theme's highlight.
  COLORREF FillThemedListItem(CDC* pDC, const CRect& rect);
  // Grid header items above 8 bits per pixel without high contrast.
  BOOL IsThemedGridHeader() const { return m_hThemeHeader != nullptr && !IsLowColor(); }

  // The constructor sets this to FALSE again after the base class is built; a derived look that
  // wants another value has to set it in its own constructor body.
  BOOL m_bOfficeXPStyleMenus = FALSE;
  // The value -1 means that the theme gave no colour, so test for it before drawing with this
  // field. Each OnUpdateSystemColors puts -1 back before it reads the theme.
  COLORREF m_clrCalendarCaption = static_cast<COLORREF>(-1);
  // Read separately from the caption's fill colour, so one of the two can be set while the other
  // is still -1.
  COLORREF m_clrCalendarCaptionText = static_cast<COLORREF>(-1);

 private:
  // Bars, menus and toolbar buttons.
  BOOL FillThemedPopupMenuBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient);
  void DrawMenuSeparator(CDC* pDC, CDovoPopupMenuBar* pMenuBar, CRect rect);
  void DrawToolbarSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz);
  // A theme colour property and the colour it replaces.
  struct ThemeColor {
    // The TMT_ identifier under which the theme is asked for the colour.
    int property;
    // Points to a field of dovoGlobalData or of this look and does not own it. It is written only
    // if the theme has the property.
    COLORREF* target;
  };
  // Call it only after the themes are open and the system colours are fresh. It ends by rebuilding
  // the global brushes and pens, so GDI objects taken from dovoGlobalData earlier should not be
  // kept across the call.
  void ReplaceGlobalColorsFromTheme();
  // Each colour the theme's part gives in its normal state; none without the theme.
  template <size_t Count>
  void ReadThemeColors(HTHEME theme, int part, const ThemeColor (&colors)[Count]);
};
