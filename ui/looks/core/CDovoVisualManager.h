#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoWinXPThemeManager.h"

class CImageList;
class CDovoAppBarWnd;
class CDovoBaseControlBar;
class CDovoBaseToolBar;
class CDovoCaptionBar;
class CDovoDockingControlBar;
class CDovoMiniFrameWnd;
class CDovoCaptionButton;
class CDovoOutlookWnd;
class CDovoSlider;
struct CDovoStatusBarPaneInfo;
class CDovoAutoHideButton;
class CDovoCalculator;
class CDovoGroup;
class CDovoSpinButtonCtrl;
class CDovoSplitterWnd;
class CDovoProperty;
class CDovoCalendar;
struct CDovoCalendarColors;
class CDovoComboBox;
class CDovoDateTimeCtrl;
class CDovoEdit;
class CDovoGanttHeaderCell;
class CDovoPlannerView;
class CDovoListCtrl;
class CDovoPropertyList;
class CDovoPropertySheet;
class CDovoBaseRibbonElement;
class CDovoRecentFileButton;
class CDovoRibbonBar;
class CDovoRibbonPanelMenu;
class CDovoRibbonButton;
class CDovoRibbonButtonsGroup;
class CDovoRibbonEdit;
class CDovoRibbonHyperlink;
class CDovoRibbonPaletteButton;
class CDovoRibbonPaletteIcon;
class CDovoRibbonApplicationButton;
class CDovoRibbonBar;
class CDovoRibbonCaptionButton;
class CDovoRibbonCategory;
class CDovoRibbonCategoryScroll;
class CDovoRibbonContextCaption;
class CDovoRibbonLaunchButton;
class CDovoRibbonMainPanel;
class CDovoRibbonPanel;
class CDovoRibbonPanelMenu;
class CDovoRibbonPanelMenuBar;
class CDovoRibbonTab;
class CDovoPopupMenu;
class CDovoPopupWindow;
class CDovoSliderCtrl;
class CDovoGridColors;
class CDovoGridCtrl;
class CDovoHeaderCtrl;
class CDovoRibbonProgressBar;
class CDovoRibbonButtonsGroup;
class CDovoRibbonColorButton;
class CDovoRibbonSeparator;
class CDovoRibbonSlider;
class CDovoRibbonStatusBar;
class CDovoRibbonStatusBarPane;
class CDovoScrollBar;
class CDovoTabWnd;
class CDovoTasksPaneGroup;
class CDovoTasksPaneTask;
class CDovoToolTipStyle;
class CDovoToolTipCtrl;
class CDovoToolBoxButton;
class CDovoTreeCtrl;
class CDovoStatic;
class CDovoStatusBar;
class CDovoToolBar;
class CDovoToolbarButton;
class CDovoToolbarComboBoxButton;
class CDovoToolbarEditBoxButton;
class CDovoToolbarMenuButton;

// The current look of the UI library: every control asks GetInstance for it
// each time it paints and draws its parts through its operations. This class
// is also the classic look. Only one instance is current; a temporary one
// (built to read its colours) never touches that state. UI thread only.
class CDovoVisualManager : public CDovoWinXPThemeManager {
  DECLARE_DYNCREATE(CDovoVisualManager)

 public:
  explicit CDovoVisualManager(BOOL bTemporary = FALSE);
  ~CDovoVisualManager() override;

  static CDovoVisualManager* GetInstance();
  // The look in force, or null while none is; unlike GetInstance it makes none.
  static CDovoVisualManager* GetCurrentInstance() { return m_pCurrentManager; }
  // NULL selects the classic look; a class that is not a look is ignored.
  static void SetDefaultManager(CRuntimeClass* pRuntimeClass);
  // The look class SetDefaultManager registered, or null.
  static CRuntimeClass* GetDefaultManager() { return m_pDefaultManagerClass; }
  static void DestroyInstance(BOOL bAutoDestroyOnly = FALSE);
  static void RedrawAll();
  static void NotifyFrames();
  static void RefreshBars();
  // The layout direction bars were last laid out in; the looks mirror by it.
  static inline BOOL m_rightToLeft = FALSE;

  void SetLook2000(BOOL bLook2000 = TRUE);
  BOOL IsLook2000() const { return m_bLook2000; }
  // Only the classic look offers the Look 2000 option.
  virtual BOOL IsLook2000Allowed() const { return TRUE; }
  BOOL IsTemporary() const { return m_bTemporary; }
  BOOL IsAutoDestroy() const { return m_bAutoDestroy; }
  // FALSE without a window; TRUE for a window the look never recorded.
  BOOL IsWindowActive(CWnd* pWnd) const;

  void Serialize(CArchive& ar) override;

  virtual BOOL IsWindowsThemeOpen() const { return FALSE; }
  virtual void OnUpdateSystemColors();
  virtual BOOL IsHighlightFlat() const { return TRUE; }
  virtual BOOL IsDwmCompositionEnabled();
  // Floating frames with thin borders and a shadow; no look here asks for them.
  virtual BOOL UseThinFrameBorders() const { return FALSE; }
  // Docking captions and auto-hide button texts in upper case.
  virtual BOOL IsCaptionTextUpperCase() const { return FALSE; }
  // Fills the print preview's background; FALSE leaves the view to erase it.
  virtual BOOL OnErasePrintPreviewBackground(CDC* /*pDC*/, CRect /*rect*/) { return FALSE; }
  virtual BOOL IsStatusBarCoversFrame() { return FALSE; }
  virtual BOOL IsHighlightWholeMenuItem() { return FALSE; }
  virtual BOOL IsCheckedMenuImageFrameless() { return FALSE; }
  virtual COLORREF GetToolbarHighlightColor() { return static_cast<COLORREF>(-1); }
  virtual BOOL IsToolBarShapeRounded(CDovoToolBar* /*pBar*/) { return FALSE; }
  virtual COLORREF GetDisabledTextColor() { return dovoGlobalData.m_colorGrayText; }
  virtual double GetLightImageRatio() const { return m_dblLightImageRatio; }
  virtual COLORREF GetActiveCaptionGradientColor(BOOL /*bActive*/) {
    return dovoGlobalData.m_colorActiveCaptionGradient;
  }
  virtual int GetDockingBarCaptionExtraHeight() const { return 0; }
  virtual COLORREF GetTabAreaLineColor(CDovoTabWnd* /*pTabWnd*/) { return dovoGlobalData.m_colorBarShadow; }
  virtual BOOL IsTabHighlightedOnHover() const { return FALSE; }
  virtual BOOL IsHighlightTabsOnMouseOver() const { return FALSE; }
  virtual int GetTabsAreaHorzMargin(CDovoTabWnd* /*pTabWnd*/) { return 2; }
  virtual int GetTabsAreaOption(CDovoTabWnd* /*pTabWnd*/) { return -1; }
  virtual BOOL IsTabFrameLineFull() const { return TRUE; }
  virtual BOOL IsTabLabelUpperCase() const { return FALSE; }
  virtual int GetTabExtraHeight(CDovoTabWnd* /*pTabWnd*/) { return 0; }
  // -1 leaves the tab window its own margin.
  virtual int GetTabHorzMargin(CDovoTabWnd* /*pTabWnd*/, BOOL /*bActive*/) { return -1; }
  virtual int GetMDITabsBorderSize() { return -1; }
  virtual int GetDockingTabsBorderSize() { return -1; }
  virtual COLORREF GetAutoHideButtonTextColor(CDovoAutoHideButton* /*pButton*/) {
    return dovoGlobalData.m_colorBarText;
  }
  virtual BOOL IsDockingTabFrameDrawn() { return TRUE; }
  virtual CSize GetButtonExtraBorder() const { return CSize(0, 0); }
  virtual CSize GetCaptionButtonExtraBorder() const { return CSize(0, 0); }
  virtual BOOL OnNcActivate(CWnd* pWnd, BOOL bActive);
  virtual void OnActivateApp(CWnd* pWnd, BOOL bActive);
  virtual BOOL IsTranslucentPopupAllowed() { return FALSE; }
  // Whether bars keep copies of their window icons made for the look.
  virtual BOOL IsMakeOwnBarIcons() const { return FALSE; }
  virtual BOOL IsOwnerDrawScrollBar() const { return FALSE; }
  virtual BOOL IsPushButtonBorderDrawn() { return TRUE; }
  virtual BOOL IsOwnerDrawListBox() const { return FALSE; }
  // TRUE when the look drew the whole content of the combo box itself.
  virtual BOOL OnDrawComboBoxText(CDC* /*pDC*/, CDovoComboBox* /*pComboBox*/) { return FALSE; }
  virtual COLORREF GetEditTextColor(CDovoEdit* /*pEdit*/) { return dovoGlobalData.m_colorWindowText; }
  // The grey of edit and combo box prompts.
  virtual COLORREF GetPromptTextColor() { return dovoGlobalData.m_colorLightText; }
  virtual COLORREF GetListControlTextColor(CDovoListCtrl* /*pListCtrl*/) { return dovoGlobalData.m_colorWindowText; }
  virtual int GetSmartDockingTheme() { return 1; }
  virtual BOOL HasOverlappedAutoHideButtons() const { return FALSE; }
  // The classic look leaves captions and their system buttons to Windows.
  virtual BOOL IsOwnerDrawCaption() { return FALSE; }
  virtual BOOL OnNcPaint(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectRedraw*/) { return FALSE; }
  virtual CSize GetNcBtnSize(BOOL /*bSmall*/) const { return CSize(0, 0); }
  virtual COLORREF GetPlannerDefaultColor() const { return m_clrPlannerDefault; }
  virtual COLORREF GetPlannerGreyColor() const { return m_clrPlannerGrey; }
  virtual DWORD GetPlannerDrawFlags() const { return 0; }
  virtual int GetRibbonQATRightMargin() { return 0; }
  virtual int GetRibbonQATCaptionGap() { return 0; }
  // -1 lets the ribbon use its own colour.
  virtual COLORREF GetRibbonTabTextColor(BOOL bDisabled) {
    return bDisabled ? GetDisabledTextColor() : static_cast<COLORREF>(-1);
  }
  virtual COLORREF GetRibbonButtonTextColor(BOOL bDisabled) {
    return bDisabled ? GetDisabledTextColor() : static_cast<COLORREF>(-1);
  }
  virtual int GetMenuImageGutterMargin() const { return 2; }
  virtual int GetPopupMenuHorzOffset() const { return 1; }
  // The frame of a popup menu, in pixels on each side.
  virtual int GetPopupMenuBorderSize() const { return 2; }
  // -1: the shadow renderer's own colour.
  virtual COLORREF GetMenuShadowColor() const { return static_cast<COLORREF>(-1); }
  virtual BOOL IsCustomizeOptionAllowed() const { return TRUE; }
  virtual BOOL IsGridSortArrowOption() const { return FALSE; }
  // pGrid may be NULL.
  virtual CBrush* GetGridCaptionBrush(CDovoGridCtrl* /*pGrid*/) { return &dovoGlobalData.m_brushBarFace; }
  virtual COLORREF GetGridTreeLineColor() { return dovoGlobalData.m_colorLight; }
  // The classic look leaves these controls to its own drawing.
  virtual BOOL DrawPushButtonWinXP(CDC* /*pDC*/, CRect /*rect*/, CDovoButton* /*pButton*/, UINT /*uiState*/) {
    return FALSE;
  }
  virtual BOOL DrawComboDropButtonWinXP(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/, BOOL /*bIsDropped*/,
                                        BOOL /*bIsHighlighted*/) {
    return FALSE;
  }
  virtual BOOL DrawComboBorderWinXP(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/, BOOL /*bIsDropped*/,
                                    BOOL /*bIsHighlighted*/) {
    return FALSE;
  }
  virtual int GetCustomizeButtonMargin() const { return 2; }
  virtual BOOL IsOffsetPressedButton() const { return TRUE; }
  virtual BOOL IsMenuConnectedToParent() const { return m_bConnectMenuToParent; }
  virtual int GetMenuImageMargin() const { return m_nMenuImageMargin; }
  // The glyph variant of a menu button's arrow.
  virtual int GetMenuArrowState(CDovoToolbarMenuButton* /*pButton*/, BOOL /*bHighlight*/, BOOL /*bPushed*/,
                                BOOL bDisabled) {
    return bDisabled ? 1 : 0;
  }

  // Classic borders, edits, small controls and grid defaults.
  virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass);
  virtual void OnDrawControlBorderSysColors(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass);
  // Non-client borders of edits, combos, spins, lists and trees, in the window's own DC.
  virtual void OnDrawWindowBorder(CWnd* pWnd);
  virtual void OnDrawWindowBorderSysColors(CWnd* pWnd);
  // nState: 0 normal, 1 pressed, 2 hot; nCommand is the key's command code.
  virtual BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                                      CDovoCalculator* pCalculator);
  virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                       CDovoCalculator* pCalculator);
  virtual COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand);
  // The text colour of the list box.
  virtual COLORREF OnFillListBox(CDC* pDC, CListBox* pListBox, CRect rect);
  // -1 keeps the list's own text colour.
  virtual COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                                     BOOL bSelected);
  virtual COLORREF OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect, BOOL bFocused,
                                      BOOL bSelected);
  virtual HBRUSH GetListControlFillBrush(CDovoListCtrl* pListCtrl);
  virtual COLORREF GetListControlMarkedColor(CDovoListCtrl* pListCtrl);
  virtual void OnDrawSliderChannel(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bDrawOnGlass);
  virtual void OnDrawSliderThumb(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                 BOOL bDisabled, BOOL bVertical, BOOL bLeftTop, BOOL bRightBottom, BOOL bDrawOnGlass);
  virtual void OnDrawSliderTic(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bVertical, BOOL bLeftTop,
                               BOOL bDrawOnGlass);
  // The markers of a slider's selection range.
  virtual void OnDrawSliderPointer(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bFirst, BOOL bVertical,
                                   BOOL bLeftTop, BOOL bDrawOnGlass);
  virtual void OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect);
  // rectBorderSize holds the widths of the four sides.
  virtual void OnDrawAppBarBorder(CDC* pDC, CDovoAppBarWnd* pAppBar, CRect rectBorder, CRect rectBorderSize);
  virtual void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect);
  virtual void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText);
  virtual void OnDrawOutlookBarFrame(CDC* pDC, CRect rect);
  virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd);
  virtual void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* pButton);
  virtual void GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder);
  virtual COLORREF GetSmartDockingMarkerToneColor() { return dovoGlobalData.m_colorActiveCaption; }
  // A disabled push button without an image embosses its text.
  virtual BOOL IsEmbossDisabledButtonText() { return TRUE; }
  // Whether a push button that the look draws shows its focus rectangle.
  virtual BOOL IsDrawFocusRectOnPushButton(CDovoButton* /*pButton*/) { return TRUE; }
  virtual BOOL IsMenuItemImageDisabled(CWnd* /*pButton*/, BOOL /*bHighlighted*/, int /*nCheckedPressedStyle*/,
                                       BOOL bDisabled) {
    return bDisabled ? TRUE : FALSE;
  }
  // -1 and CLR_DEFAULT: the tree control keeps its own colours.
  virtual COLORREF GetTreeControlFillColor(CDovoTreeCtrl* /*pTreeCtrl*/, BOOL /*bSelected*/, BOOL /*bFocused*/,
                                           BOOL /*bDisabled*/) {
    return static_cast<COLORREF>(-1);
  }
  virtual COLORREF GetTreeControlTextColor(CDovoTreeCtrl* /*pTreeCtrl*/, BOOL /*bSelected*/, BOOL /*bFocused*/,
                                           BOOL /*bDisabled*/) {
    return static_cast<COLORREF>(-1);
  }
  virtual COLORREF GetTreeControlLineColor(CDovoTreeCtrl* /*pTreeCtrl*/, BOOL /*bSelected*/, BOOL /*bFocused*/,
                                           BOOL /*bDisabled*/) {
    return CLR_DEFAULT;
  }
  virtual COLORREF GetRibbonStatusBarTextColor(CDovoRibbonStatusBar* /*pStatusBar*/) {
    return dovoGlobalData.m_colorBarText;
  }
  virtual COLORREF GetURLLinkColor(CDovoButton* pLinkButton, BOOL bHover);
  virtual COLORREF GetHighlightColor(CWnd* /*pWnd*/, BOOL bFocused) {
    return bFocused ? m_clrHighlight : m_clrHighlightLight;
  }
  virtual COLORREF GetHighlightTextColor(CWnd* /*pWnd*/, BOOL bFocused) {
    return bFocused ? m_clrHighlightText : m_clrHighlightTextLight;
  }
  // PNG strips of the property sheets' navigation buttons.
  virtual UINT GetNavigationButtonsImageID(BOOL bLarge) { return bLarge ? 17114 : 17110; }
  virtual UINT GetNavigationButtonsImageID2(BOOL bLarge) { return bLarge ? 17115 : 17111; }
  virtual COLORREF GetPropertyDisabledTextColor(CWnd* /*pControl*/) { return dovoGlobalData.m_colorGrayText; }
  virtual COLORREF GetPropertyLinkColor(CWnd* /*pControl*/) { return dovoGlobalData.m_colorLink; }
  virtual COLORREF GetGridItemSortedColor(CDovoGridCtrl* pGrid);
  virtual void OnFillGridBackground(CDC* pDC, CRect rect);
  virtual void OnFillGridHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  virtual void OnFillGridRowHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  virtual BOOL OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
  virtual BOOL OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
  virtual BOOL OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
  virtual void OnFillGridSelectAllAreaBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
  virtual void OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding, BOOL bPressed);
  virtual void OnDrawGridSortArrow(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bIsUp);
  // The text colour of the group-by box; also the column chooser's background.
  virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect);
  // The frame colour of the hint of an empty group-by box.
  virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect);
  virtual COLORREF GetGridGroupByBoxLineColor() const;
  virtual void OnDrawGridGroupByBoxItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
  virtual void OnFillGridGroupBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  virtual BOOL IsGridGroupUnderline() const { return TRUE; }
  virtual void OnDrawGridSelectionBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive, BOOL bLeft,
                                         BOOL bRight);
  virtual void OnDrawGridDataBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  // Returns the caption's text colour.
  virtual COLORREF OnDrawGridCaptionRow(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  virtual void GetGridColorScaleBaseColors(CDovoGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMid, COLORREF& clrHigh);
  // -1 for an item that is not selected.
  virtual COLORREF OnFillGridColumnChooserItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected);
  // Gantt charts: the set's indices 2 and 8 are shades of clrBase (the window
  // colour for CLR_DEFAULT), index 4 is left as it is.
  virtual void GetGanttColors(CWnd* pChart, COLORREF (&colors)[12], COLORREF clrBase);
  virtual void OnFillGanttChartBackground(CWnd* pChart, CDC* pDC, CRect rect, COLORREF clrFill);
  virtual void OnFillGanttChartCell(CWnd* pChart, CDC* pDC, CRect rectCell, CRect rect, const COLORREF (&colors)[12],
                                    BOOL bFirstColour);
  virtual void OnDrawGanttHeaderCell(CWnd* pChart, CDC* pDC, const CDovoGanttHeaderCell& cellInfo, BOOL bHilite);
  virtual COLORREF GetGanttHeaderTextColor(BOOL bHilite);
  // dSplitRatio: the share of the item above its split line, for the looks that draw one.
  virtual void OnFillGanttItem(CWnd* pChart, CDC* pDC, CRect rect, COLORREF clrFill, double dSplitRatio);
  // The header theme's arrow on Windows 7 and later, else the standard glyphs.
  void DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bIsUp);

  // Bars, status bar, caption bar, Outlook bar, toolbar buttons and menus.
  enum CDovoButtonState { ButtonsIsRegular, ButtonsIsPressed, ButtonsIsHighlighted };
  // Shades checked buttons; the Show-All item lightens while hot.
  virtual void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state);
  virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight);
  virtual COLORREF GetMenuItemTextColor(CDovoToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled);
  virtual COLORREF GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton);
  virtual void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText);
  virtual void OnDrawMenuCheck(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL bHighlight, BOOL bIsRadio);
  virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive);
  virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                                      BOOL bIsDisabled);
  virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState state);
  virtual int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size);
  virtual void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox);
  virtual void OnDrawMenuItemButton(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rectButton, BOOL bHighlight,
                                    BOOL bDisabled);

  BOOL m_bLook2000;
  int m_nMenuShadowDepth;
  BOOL m_bMenuFlatLook;
  BOOL m_bShadowHighlightedImage;
  BOOL m_bEmbossDisabledImage;
  BOOL m_bFadeInactiveImage;
  BOOL m_bShadeCheckedButtons;
  BOOL m_bMenuImageGutterOff;
  BOOL m_bTemporary;
  int m_nTasksPaneVertMargin;
  int m_nTasksPaneHorzMargin;
  int m_nTasksGroupVertOffset;
  int m_nTasksGroupCaptionHeight;
  int m_nTasksGroupCaptionHorzOffset;
  int m_nTasksGroupCaptionVertOffset;
  int m_nTasksHorzOffset;
  int m_nTasksVertOffset;
  int m_nTasksGroupHorzMargin;
  int m_nTasksIconHorzOffset;
  int m_nTasksIconVertOffset;
  BOOL m_bTasksPaneOption;
  COLORREF m_clrHighlightCopy;
  BOOL m_bConnectMenuToParent;
  int m_nMenuImageMargin;
  BOOL m_bAlwaysFillTab;
  BOOL m_bTab3DEdges;
  BOOL m_bTasksGroupCaptionOption;
  COLORREF m_clrPopupShadow;
  COLORREF m_clrShadowActive;
  COLORREF m_clrShadowInactive;
  COLORREF m_clrPlannerDefault;
  COLORREF m_clrPlannerGrey;
  // Made on first use by the planner's working-hours fill; owned here.
  CBrush m_brPlannerWork;
  CBrush m_brBarShadow;
  BOOL m_bPlannerBackItemToday;
  BOOL m_bPlannerBackItemSelected;
  BOOL m_bPlannerOption;
  CPoint m_ptRibbonImageOffset;
  COLORREF m_clrHighlight;
  COLORREF m_clrHighlightText;
  COLORREF m_clrHighlightLight;
  COLORREF m_clrHighlightTextLight;
  COLORREF m_clrMainButton;
  BOOL m_bRibbonTabsSquare;
  int m_nCurrDrawnTab;
  double m_dblLightImageRatio;
  COLORREF m_clrBarShadowCopy;
  COLORREF m_clrBarTextCopy;

  // Frames, captions and caption buttons.
  // Rounds the top corners of a frame whose caption the ribbon draws.
  virtual BOOL OnSetWindowRegion(CWnd* pWnd, int cx, int cy);
  // The brush of a property sheet's list area; pclrLine, when given, takes the colour of its top line.
  virtual CBrush& GetPropertySheetListBrush(CDovoPropertySheet* pSheet, COLORREF* pclrLine);

  // Tabs, tasks pane, headers, combo boxes, edits, spins, check boxes, radio buttons and look queries.
  // The glyph box of a check box or radio button.
  virtual CSize GetCheckRadioDefaultSize();
  // Draws a header item's border; a pressed item leaves its contents one pixel down and right.
  virtual void OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                      BOOL bIsHighlighted);
  // -1 lets the header keep its own text colour.
  virtual COLORREF GetHeaderCtrlTextColor(CDovoHeaderCtrl* /*pCtrl*/, BOOL /*bIsPressed*/, BOOL /*bIsHighlighted*/) {
    return static_cast<COLORREF>(-1);
  }
  virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                 CDovoToolbarComboBoxButton* pButton);
  // bIsHighlighted: the edit box is hot or focused, or flat edit boxes are off.
  virtual void OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                   CDovoToolbarEditBoxButton* pButton);
  // A scroll or close button of a tab strip; the rectangle left is the button's face.
  virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState, CDovoTabWnd* pTabWnd);
  // A tasks pane's scroll button; nBorderSize pixels above it belong to it too.
  virtual void OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage, BOOL bHilited);
  // A one-pixel frame that keeps the DC's colours, drawn glass-safe while drawing on glass.
  static void DrawOnePixelFrame(CDC* pDC, const CRect& rect, COLORREF colour);

  // Tasks panes, combo drop buttons, grid rows and cells, Gantt header text.
  virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                     CDovoToolbarComboBoxButton* pButton);
  virtual void OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                                       BOOL bCanCollapse);
  // TRUE leaves the collapse box off a tool box group's caption bar.
  virtual BOOL IsTasksGroupCaptionOption() const { return m_bTasksGroupCaptionOption; }
  virtual void OnDrawTasksGroupIcon(CDC* pDC, CDovoTasksPaneGroup* pGroup, int nIconHOffset, BOOL bIsHighlighted,
                                    BOOL bIsSelected, BOOL bCanCollapse);
  virtual void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                          BOOL bIsSelected);
  // A plus (closed) or minus (open) in a box.
  virtual void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox);
  virtual BOOL IsDarkTheme() const { return FALSE; }
  virtual void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {
    OnDrawExpandingBox(pDC, rect, bIsOpened, colorBox);
  }
  virtual COLORREF GetGridLeftOffsetColor(CDovoGridCtrl* pGrid);
  virtual void OnDrawGridGroupUnderline(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  // Returns the row's text colour.
  virtual COLORREF OnFillGridRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected);
  // -1 keeps the item's own text colour.
  virtual COLORREF OnFillGridItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem,
                                  BOOL bSortedColumn);
  // bMarked: an unselected row answers the look's highlight colour instead of -1.
  virtual COLORREF OnFillReportCtrlRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                 BOOL bMarked);
  // What a report control fills its group rows with.
  virtual COLORREF GetReportCtrlGroupBackgroundColor();
  virtual void OnFillGridDataBar(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect);
  virtual void OnDrawGanttHeaderText(CWnd* pWnd, CDC* pDC, const CDovoGanttHeaderCell& cellInfo, const CString& strText,
                                     BOOL bHilite);

  // Toolbar buttons and menus: button and menu borders, rarely used items, resize bars, pins, button text.
  // state: regular, pressed (checked or pressed bit) or highlighted.
  virtual void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state);
  // The line between the command and the arrow of a split menu button.
  virtual void OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, CDovoButtonState state,
                                      BOOL bHorz);
  virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed);
  virtual void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect);
  // nResizeFlags: 1 and 3 corner grippers (at the bottom, at the top), others a bar gripper.
  virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags);
  virtual void OnDrawMenuResizeGripper(CDC* pDC, CRect rect, int nResizeFlags, COLORREF clrGripper);
  virtual void GetPinSize(CSize& size, CWnd* pWnd);
  // The library glyph size scaled for the display; every look ignores bSmall.
  virtual void GetGlyphImageSize(CSize& size, BOOL bSmall);
  // The fifth and sixth arguments are the callers' and not used by the looks.
  virtual void OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL bHot, BOOL bPressed,
                         BOOL bHighlighted);
  virtual COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state);

  // Tab windows.
  // The tab's shape in the tab window's style, then its content.
  virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd);
  // pbrFill may be NULL: nothing is filled then.
  virtual void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd);
  // The colour bar, label and close box; clrText -1 asks GetTabTextColor.
  virtual void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd,
                                COLORREF clrText);
  // TRUE when the look filled the area under the tabs.
  virtual BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd);
  virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd);
  // A small glyph button on a tab window, such as a tab's close box.
  virtual void OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, int nImageID, BOOL bIsHighlighted,
                               BOOL bIsPressed, BOOL bIsDisabled);
  virtual void GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                                 COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                                 CBrush*& pbrBlack);
  // -1 leaves the tab its own text colour.
  virtual COLORREF GetTabTextColor(CDovoTabWnd* /*pTabWnd*/, int /*iTab*/, BOOL /*bActive*/) {
    return static_cast<COLORREF>(-1);
  }
  // How far each tab's close box moves left.
  virtual int GetTabCloseButtonShift(CDovoTabWnd* /*pTabWnd*/) { return 0; }

  // Classic edits, dialogs, app-bar captions, auto-hide borders and property lists.
  // nState: 0 normal, 1 pressed, 2 hot; clrText is the text colour the edit draws the button's text in.
  virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText);
  // A read-only or disabled edit shows its dialog's background.
  virtual CBrush& GetEditBackgroundBrush(CDovoEdit* pEdit);
  // pDlg may be NULL.
  virtual CBrush& GetDlgBackBrush(CWnd* /*pDlg*/) { return dovoGlobalData.m_brushBarFace; }
  // -1 keeps the calculator's own display text colour.
  virtual COLORREF GetCalculatorDisplayTextColor() { return static_cast<COLORREF>(-1); }
  virtual void OnDrawAppBarCaption(CDC* pDC, CDovoAppBarWnd* pAppBar, CRect rectCaption, const CString& strCaption);
  virtual COLORREF GetDockingTabsBorderColor(CDovoAutoHideButton* /*pButton*/) {
    return dovoGlobalData.m_colorBarShadow;
  }
  // rectBorderSize holds the widths of the four sides; a side of width 0 is not drawn.
  virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize, CDovoAutoHideButton* pButton);
  // pControl may be NULL.
  virtual COLORREF GetPropertyGroupColor(CDovoPropertyList* pControl);
  virtual COLORREF GetPropertyGroupTextColor(CDovoPropertyList* pControl);

  // Bars, separators, status bar, caption bar and Outlook bar.
  // An empty clip rectangle fills the whole client rectangle.
  virtual void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                   BOOL bNCArea = FALSE);
  // pBar may be NULL.
  virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar);
  // pBar is never NULL.
  virtual void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz);
  // Returns the caption's text colour.
  virtual COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                           CRect rectButtons);
  virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle);
  virtual COLORREF GetStatusBarPaneTextColor(CDovoStatusBar* pStatusBar, CDovoStatusBarPaneInfo* pPane);
  // Returns the caption's text colour.
  virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd, BOOL bActive);
  // rectBorderSize holds the widths of the four sides.
  virtual void OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize);
  virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                           CRect rectBorderSize);
  virtual COLORREF GetCaptionBarTextColor(CDovoCaptionBar* pBar);
  virtual void OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect);
  virtual void OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                       COLORREF& clrText);
  // rectBtn ends as the button's face inside the border.
  virtual void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed);

  // Classic captions, caption buttons, sliders, caption bar, Outlook bar and status bar.
  // The caller has selected the caption's font and text colour.
  virtual void OnDrawControlBarCaptionText(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                           const CString& strTitle, CRect rectCaption);
  virtual BOOL IsMiniFrameCaptionBold(CDC* /*pDC*/) { return TRUE; }
  virtual BOOL IsLargeCaptionFont() const { return FALSE; }
  // nImageID -1 takes the button's own glyph.
  virtual void OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                                   BOOL bDisabled, int nImageID = -1);
  virtual void OnDrawDockingBarScrollButton(CDC* pDC, CDovoCaptionButton* pButton);
  virtual void OnDrawSlider(CDC* pDC, CDovoSlider* pSlider, CRect rect, BOOL bAutoHideMode);
  virtual int GetAutoHideButtonTextOffset() const { return 0; }
  // clrBarBorder -1 fills with the bar face.
  virtual void OnDrawCaptionBarBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                      BOOL bFlatBorder);
  // Returns the button's text colour, or -1 when the bar fills the button itself.
  virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                          BOOL bIsHighlighted, BOOL bIsDisabled, BOOL bHasDropDownArrow,
                                          BOOL bIsSysButton);
  virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                            BOOL bIsHighlighted, BOOL bIsDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton);
  virtual void OnDrawCaptionBarCloseButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                           BOOL bIsHighlighted, COLORREF clrText);
  // Around a message bar's information area, on every side.
  virtual int GetMessageBarMargin() const { return 4; }
  virtual BOOL IsCaptionBarOption() const { return TRUE; }
  virtual int GetOutlookBarSplitterHeight() const { return 8; }
  virtual BOOL IsOutlookBarCaptionBorder(CDovoOutlookWnd* /*pWnd*/) { return TRUE; }
  // clrProgressBarDest -1 fills flat; clrProgressText -1 is the highlight text colour.
  virtual void OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress, long nProgressTotal,
                                       long nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                       COLORREF clrProgressText, BOOL bProgressText);
  // Returns the inactive caption's text colour.
  virtual COLORREF OnDrawInactiveCaptionBox(CDC* pDC, CRect rect);
  virtual BOOL IsSmallSystemBorder() const { return FALSE; }

  // Ribbon status bar panes, slider and progress bar; grid colours.
  // Returns the pane's text colour, -1 for the bar's own.
  virtual COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar, CDovoRibbonStatusBarPane* pPane);
  virtual void OnDrawRibbonSliderZoomButton(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                            BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
  virtual void OnDrawRibbonSliderChannel(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect);
  virtual void OnDrawRibbonSliderThumb(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bDisabled);
  // Fills the grid's colour record with the look's colours; the classic look leaves the grid its own.
  virtual BOOL GetGridColors(CDovoGridCtrl* /*pGrid*/, CDovoGridColors& /*colors*/) { return TRUE; }
  // Whether a grid that follows the look marks its colour set as the look's.
  virtual BOOL IsGridColorSetFlagOn() const { return FALSE; }
  // rectChunk is the filled part of rectProgress; bInfiniteMode shows a moving pattern instead.
  virtual void OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                                       BOOL bInfiniteMode);

  // Push buttons, group boxes, dialogs and small controls.
  // TRUE when the look drew the button's face; clrText then takes its text colour.
  virtual BOOL OnDrawPushButton(CDC* /*pDC*/, CRect /*rect*/, CDovoButton* /*pButton*/, COLORREF& /*clrText*/) {
    return FALSE;
  }
  virtual void OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption);
  // TRUE when the look filled the dialog's background.
  virtual BOOL OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect);
  virtual void OnDrawDialogSizeGrip(CDC* pDC, CWnd* pDlg, CRect rect);
  // nState: 1 and 2 press the first or second half, 4 and 8 make them hot, 16 disables both.
  virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz, CDovoSpinButtonCtrl* pSpinCtrl);

  // Scroll bars, popups, menus, tooltips and lists.
  // The classic look leaves scroll bars to Windows.
  virtual void OnScrollBarDrawButton(CDC* /*pDC*/, CDovoScrollBar* /*pScrollBar*/, CRect /*rect*/, BOOL /*bHorz*/,
                                     BOOL /*bHighlighted*/, BOOL /*bPressed*/, BOOL /*bFirst*/, BOOL /*bDisabled*/) {}
  virtual void OnScrollBarFillBackground(CDC* /*pDC*/, CDovoScrollBar* /*pScrollBar*/, CRect /*rect*/, BOOL /*bHorz*/,
                                         BOOL /*bHighlighted*/, BOOL /*bPressed*/, BOOL /*bFirst*/,
                                         BOOL /*bDisabled*/) {}
  virtual void OnScrollBarDrawThumb(CDC* /*pDC*/, CDovoScrollBar* /*pScrollBar*/, CRect /*rect*/, BOOL /*bHorz*/,
                                    BOOL /*bHighlighted*/, BOOL /*bPressed*/, BOOL /*bDisabled*/) {}
  // TRUE when the look painted the MDI client area; the classic look leaves it to Windows.
  virtual BOOL OnEraseMDIClientArea(CDC* /*pDC*/, CRect /*rectClient*/) { return FALSE; }
  // The border of MDI tab windows; -1 leaves them theirs.
  virtual int GetMDITabBorderSize() const { return -1; }
  // Fills params with how the look wants a tooltip of kind nType drawn.
  virtual BOOL GetToolTipStyle(CDovoToolTipStyle& params, UINT nType = static_cast<UINT>(-1));
  virtual void OnErasePopupWindowBackground(CDC* pDC, CRect rect);
  // Returns the caption's text colour.
  virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup);
  virtual COLORREF GetPopupWindowCaptionTextColor(CDovoPopupWindow* /*pPopup*/, BOOL /*bActive*/) {
    return dovoGlobalData.m_colorCaptionText;
  }
  // TRUE when the look draws the etched lines and frames of statics.
  virtual BOOL IsOwnerDrawStaticFrame(CDovoStatic* /*pStatic*/) { return FALSE; }
  // The line of an etched static control; the classic look leaves it to Windows.
  virtual void OnDrawEtchedSeparator(CDC* /*pDC*/, CDovoStatic* /*pStatic*/, CRect /*rect*/, BOOL /*bHorz*/) {}
  virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                        CDovoDateTimeCtrl* pCtrl);
  // pCalendar may be NULL.
  virtual void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors);
  // The header band of a property sheet; bDrawLine is left TRUE for the sheet's lines under the band.
  virtual void OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* pPropSheet, CRect rect, BOOL& bDrawLine);

  // Classic bars and buttons.
  // rect is in window coordinates from (0, 0); it shrinks by the edges drawn.
  virtual void OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect);
  // For controls that draw a separator line of their own.
  virtual COLORREF GetSeparatorColor() { return dovoGlobalData.m_colorBarShadow; }
  // rectExclude is for looks whose shadow leaves the parent item clear.
  virtual void OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth,
                                int iMinBrightness, int iMaxBrightness, CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight,
                                BOOL bRTL);
  virtual void OnFillMenuImageRect(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) {
    OnFillButtonInterior(pDC, pButton, rect, state);
  }
  virtual void OnDrawMenuImageRectBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) {
    OnDrawButtonBorder(pDC, pButton, rect, state);
  }
  // Returns the label's text colour.
  virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect);
  // TRUE: the look frames checked menu items itself, so they are not filled for their state.
  virtual BOOL IsOwnerDrawMenuCheck() { return FALSE; }
  // Set: a highlighted checked menu item carries TBBS_MARKED while its image frame is drawn.
  BOOL m_bMarkHighlightedMenuCheck = FALSE;
  // A line of the Customize dialog's command lists; returns its text colour.
  virtual COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE);
  virtual void OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL bSelected);
  virtual void OnFillComboEditArea(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CDovoToolbarComboBoxButton* pButton);
  virtual COLORREF GetComboboxTextColor(CDovoToolbarComboBoxButton* /*pButton*/, BOOL bDisabled, BOOL /*bIsDropped*/,
                                        BOOL /*bIsHighlighted*/) {
    return bDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorWindowText;
  }
  // Returns the background brush; the global data owns it.
  virtual HBRUSH GetToolbarEditColors(CDovoToolbarButton* /*pButton*/, COLORREF& clrText, COLORREF& clrBk) {
    clrText = dovoGlobalData.m_colorWindowText;
    clrBk = dovoGlobalData.m_colorWindow;
    return static_cast<HBRUSH>(dovoGlobalData.m_brushWindow.GetSafeHandle());
  }
  virtual COLORREF GetEditDisabledTextColor() { return dovoGlobalData.m_colorLightText; }
  // A checked button's face stays light on glass, so its text stays dark.
  virtual BOOL IsWhiteTextOnGlass(CDovoToolbarButton* pButton, BOOL bHighlighted);
  virtual BOOL IsLightImages() const { return FALSE; }
  virtual COLORREF GetImageShadowBaseColor() const { return dovoGlobalData.m_colorBarFace; }
  // The colour a disabled image of 24 bits or more is greyed toward when it
  // cannot be drawn at constant alpha; -1 greys only.
  virtual COLORREF GetDisabledImageTint() const { return static_cast<COLORREF>(-1); }
  // How light the grey images of strips come out: 0 to 2, 1 as they are.
  virtual double GetGrayImageLuminosity() const { return 1.0; }
  virtual BOOL IsToolbarControlsColored() const { return FALSE; }
  virtual BOOL IsTopLevelMenuItemUpperCase() const { return FALSE; }
  // The space around a popup menu item's image, as left, top, right and bottom.
  virtual void GetMenuImageMargins(CRect& rectMargins) const { rectMargins.SetRect(2, 1, 0, 2); }
  // -1: the shadow is computed from what lies under it.
  virtual COLORREF GetPopupShadowColor() const { return m_clrPopupShadow; }
  virtual COLORREF GetShadowColor(BOOL bActive) const { return bActive ? m_clrShadowActive : m_clrShadowInactive; }

  // Ribbon buttons, edits and galleries. The fills return the element's text colour, -1 for its own.
  virtual COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton);
  virtual void OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton);
  // bIsDarkText is cleared when the text drawn on the highlight is light.
  virtual COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton, BOOL& bIsDarkText);
  virtual void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton);
  virtual void OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* pButton, CRect rect);
  virtual COLORREF GetRibbonEditBackgroundColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                                BOOL bIsDisabled);
  virtual COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CDovoRibbonButton* pButton);
  virtual void OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CDovoRibbonButton* pButton);
  virtual void OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton);
  virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CDovoRibbonPaletteButton* pButton, CRect rect);
  virtual void OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str);
  // A disabled element's key tip drawn at half opacity.
  virtual BOOL IsLayeredRibbonKeyTip() const { return FALSE; }
  // The font of a backstage command that shows a page; null keeps the DC's font.
  virtual CFont* GetBackstageCommandFont() { return nullptr; }
  // The marks of check boxes and radio buttons drawn as menu items.
  virtual void OnDrawRibbonCheckBoxMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, BOOL bIsDisabled,
                                        BOOL bIsPressed, BOOL bIsHighlighted);
  virtual void OnDrawRibbonRadioButtonMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, BOOL bIsDisabled,
                                           BOOL bIsPressed, BOOL bIsHighlighted);
  virtual COLORREF GetRibbonHyperlinkTextColor(CDovoRibbonHyperlink* pHyperlink);
  // The drop-down mark of a collapsed panel's button.
  virtual void OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CDovoRibbonButton* pButton, CRect rect,
                                                      BOOL bIsSelected, BOOL bHighlighted);

  // Ribbon frame.
  // rectText ends where the caption text was drawn.
  virtual void OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText);
  // Returns the text colour of the category tabs, -1 for the ribbon's own.
  virtual COLORREF OnDrawRibbonCaptionLine(CDC* pDC, CDovoRibbonBar* pBar, int x1, int y, int x2);
  // Returns the tab's text colour, -1 for the ribbon's own.
  virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive);
  virtual void OnDrawRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption);
  virtual void OnDrawRibbonLaunchButton(CDC* pDC, CDovoRibbonLaunchButton* pButton, CDovoRibbonPanel* pPanel);
  // The image of an element that has none of its own.
  virtual void OnDrawDefaultRibbonImage(CDC* pDC, CRect rectImage, BOOL bIsDisabled, BOOL bIsPressed,
                                        BOOL bIsHighlighted);
  virtual void OnDrawRibbonCaptionButton(CDC* pDC, CDovoRibbonCaptionButton* pButton);
  // The application button's background, by its hot and pressed states.
  virtual void OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton);
  virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll);
  // Returns the caption's text colour, -1 for the ribbon's own.
  virtual COLORREF OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption);
  // The application menu's frame, its commands area and its recent files area.
  virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect);
  virtual void OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect);
  virtual void OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect);
  // The background of the quick access toolbar's overflow popup.
  virtual void OnFillRibbonPanelMenuBar(CDC* pDC, CDovoRibbonPanelMenuBar* pBar, CRect rect);
  // The width of the image column of a ribbon popup.
  virtual int GetRibbonPanelMenuImageMargin(CDovoRibbonPanelMenu* /*pMenu*/) { return GetMenuImageMargin(); }
  virtual void OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect);
  // Returns the text colour of the panel's elements, -1 for their own.
  virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption);

  // Ribbon caption, application button, categories and panels.
  virtual CFont& GetRibbonCaptionFont() { return dovoGlobalData.m_fontMainBold; }
  virtual COLORREF GetRibbonCaptionTextColor(BOOL /*bActive*/, BOOL /*bTitle*/) {
    return dovoGlobalData.m_colorWindowText;
  }
  // -1 draws the application button in the bar's colours.
  virtual void SetMainButtonColor(COLORREF clr) { m_clrMainButton = clr; }
  // The look's accent: the application button's colour, -1 for none.
  COLORREF GetMainButtonColor() const { return m_clrMainButton; }
  virtual void OnDrawRibbonQuickAccessToolbarSeparator(CDC* pDC, CRect rect);
  // The separator of an element of the quick access toolbar; the looks here
  // draw the toolbar's own separator instead.
  virtual void OnDrawRibbonQATSeparator(CDC* /*pDC*/, CDovoBaseRibbonElement* /*pElement*/, CRect /*rect*/) {}
  // Context colours 1 to 7; -1 for any other index.
  virtual COLORREF GetRibbonCategoryColor(int nColorIndex);
  virtual void OnDrawRibbonContextCaptionText(CDC* pDC, CDovoRibbonContextCaption* pCaption, const CString& strText,
                                              CRect rect, BOOL bOnGlass, BOOL bActive);
  // Returns the caption's text colour.
  virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption);
  // A collapsed panel's button; returns the colour of its border.
  virtual COLORREF OnDrawRibbonDefaultPaneButton(CDC* pDC, CDovoRibbonButton* pButton);
  // The image and text of a collapsed panel's button.
  virtual COLORREF OnDrawRibbonDefaultPaneButtonContext(CDC* pDC, CDovoRibbonButton* pButton);
  virtual void OnDrawRibbonLabel(CDC* /*pDC*/, CDovoBaseRibbonElement* /*pLabel*/, CRect /*rect*/) {}
  virtual void OnFillRibbonPanelMenuBarList(CDC* pDC, CDovoRibbonPanelMenuBar* pBar, CRect rect);
  virtual void OnDrawRibbonTabsArea(CDC* /*pDC*/, CRect /*rect*/) {}
  virtual void OnDrawRibbonPanelSeparator(CDC* /*pDC*/, CRect /*rect*/) {}
  // pElement may be NULL.
  virtual int GetRibbonPopupBorderSize(const CDovoBaseRibbonElement* pElement) const;
  // Pixels a category keeps free above its panels.
  virtual int GetRibbonPanelMargin(CDovoRibbonCategory* /*pCategory*/) { return 3; }
  // The margin the application menu of the category keeps around its
  // commands (0, 2 or 4): its search box starts 4 less this right of them.
  virtual int GetRibbonMainPanelMargin(CDovoRibbonCategory* /*pCategory*/) { return 2; }
  // The layout mode of the category's application menu (0, 2 or 4), which
  // its main panel takes each time it opens.
  virtual int GetRibbonMainPanelLayout(CDovoRibbonCategory* /*pCategory*/) { return 0; }
  virtual int GetRibbonPanelCaptionExtraHeight(CDovoRibbonPanel* /*pPanel*/) { return 0; }
  virtual BOOL IsRibbonPanelDrawCaptionFirst(CDovoRibbonPanel* /*pPanel*/) { return FALSE; }
  virtual BOOL IsRibbonCaptionClickThrough() { return FALSE; }
  virtual BOOL IsRibbonTabsInCaption() { return TRUE; }
  virtual BOOL IsRibbonQuickAccessToolbarOnTop() { return FALSE; }
  virtual BOOL IsRibbonBackstageLayout() { return FALSE; }
  virtual BOOL IsRibbonQuickAccessToolbarOnGlass() { return FALSE; }
  // The ribbon bar's own questions: its caption image, where its tabs belong and how it shows the backstage view.
  virtual BOOL IsDrawRibbonCaptionImage() const { return FALSE; }
  // The empty part of the tab row drags the frame and lies on its glass.
  virtual BOOL IsRibbonTabsOnCaption() const { return FALSE; }
  // An open backstage view takes the tab row's place too.
  virtual BOOL IsRibbonBackstageHideTabs() const { return FALSE; }
  // The backstage commands column the bar draws while the view hides the tabs.
  virtual void OnFillRibbonBackstageCommands(CDC* /*pDC*/, CRect /*rect*/) {}
  // -1 keeps the toolbar's own colour.
  virtual COLORREF GetRibbonQATTextColor(BOOL bDisabled) {
    return bDisabled ? GetDisabledTextColor() : static_cast<COLORREF>(-1);
  }
  // Forms and the backstage view are drawn on white.
  virtual BOOL IsLightBackground() const { return TRUE; }
  // Tab texts and the scenic application label are shown in capitals.
  virtual BOOL IsUpperCaseRibbonText() const { return FALSE; }
  // NULL: the element keeps its own font.
  virtual CFont* GetRibbonButtonFont() { return nullptr; }
  virtual COLORREF GetRibbonBackstageTextColor();
  virtual BOOL IsWhiteBackgroundAllowed() const { return TRUE; }

  // Tasks panes, tool boxes and header controls: backgrounds, group frames, focus and sort arrows.
  virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rect);
  virtual void OnFillTasksGroupInterior(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bSpecial*/) {}
  // A group with a title leaves the top edge to its caption.
  virtual void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle);
  // rect is the tool box's whole client rectangle; it paints one pixel inside it.
  virtual void OnDrawToolBoxFrame(CDC* pDC, const CRect& rect);
  virtual void OnDrawFocusRect(CDC* pDC, const CRect& rect);
  virtual void OnFillHeaderCtrlBackground(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect rect);
  virtual void OnDrawHeaderCtrlSortArrow(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsUp);

  // Check boxes, radio buttons, splitters and property lists.
  // nState: 0 unchecked, 1 checked, 2 indeterminate.
  virtual void OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
  virtual void OnDrawCheckBoxEx(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled);
  virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
  virtual void OnDrawSplitterBorder(CDC* pDC, CDovoSplitterWnd* pSplitterWnd, CRect rect);
  virtual void OnDrawSplitterBox(CDC* pDC, CDovoSplitterWnd* pSplitterWnd, CRect& rect);
  virtual void OnFillSplitterBackground(CDC* pDC, CDovoSplitterWnd* pSplitterWnd, CRect rect);
  // Returns the text colour; clrBack takes the background colour.
  virtual COLORREF OnFillPropListBackground(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect, COLORREF& clrBack);
  // pPropList may be NULL.
  virtual void OnFillPropListItem(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect);
  // A look option of property lists; -1 where the look has none.
  virtual int GetPropListOption(CDovoPropertyList* /*pPropList*/) { return -1; }
  // Returns the property's text colour.
  virtual COLORREF OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp, CDovoPropertyList* pPropList, CRect& rect,
                                              BOOL bFocused);
  // Returns the colour of the group's lines.
  virtual COLORREF OnFillPropListGroupBackground(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect);
  virtual COLORREF OnFillPropListDescriptionArea(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect);
  virtual void OnDrawPropListInfoIcon(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect);
  virtual void OnDrawPropListComboButton(CDC* pDC, CRect rect, CWnd* pWndCombo, BOOL bIsDropped, BOOL bFocused,
                                         BOOL bEnabled, BOOL bPressed, BOOL bHighlighted);
  // Returns the button's text colour, -1 when its theme names none.
  virtual COLORREF OnDrawPropListPushButton(CDC* pDC, CRect rect, CWnd* pButton, BOOL bBarColors, BOOL bFocused,
                                            BOOL bEnabled, BOOL bPressed, BOOL bHighlighted);

  // Ribbon buttons groups and the quick access toolbar: the classic look leaves them to their buttons.
  // Returns the text colour of the group's buttons, -1 for their own.
  virtual COLORREF OnDrawRibbonButtonsGroup(CDC* /*pDC*/, CDovoRibbonButtonsGroup* /*pGroup*/, CRect /*rect*/) {
    return static_cast<COLORREF>(-1);
  }

  // Classic ribbon buttons, galleries, sliders and key tips.
  // -1 keeps the edit's own text colour.
  virtual COLORREF GetRibbonEditTextColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsDisabled);
  // The arrow of a menu item that opens a submenu, at rect.
  virtual void OnDrawRibbonMenuArrow(CDC* pDC, CDovoRibbonButton* pButton, UINT idGlyph, CRect rect);
  // The drop-down mark of a menu button, centred in the button; bAlternate points it right.
  virtual void OnDrawRibbonMenuButtonArrow(CDC* pDC, CDovoRibbonButton* pButton, BOOL bAlternate);
  virtual CSize GetRibbonMenuButtonArrowSize();
  // The scroll and menu glyphs of a gallery's side buttons.
  virtual void OnDrawRibbonPaletteButtonIcon(CDC* pDC, CDovoRibbonPaletteIcon* pButton, UINT idGlyph, CRect rect);
  // One box of a colour palette; clrFill -1 leaves its inside as it is. A column of boxes shares its inner edges.
  virtual void OnDrawRibbonColorPaletteBox(CDC* pDC, CDovoRibbonColorButton* pColorButton,
                                           CDovoRibbonPaletteIcon* pIcon, COLORREF clrFill, CRect rect,
                                           BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                           BOOL bIsChecked);
  // Sets the line and fill colours of the slider's zoom buttons and returns the fill.
  virtual COLORREF GetRibbonSliderColors(CDovoRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed,
                                         BOOL bIsDisabled, COLORREF& clrLine, COLORREF& clrFill);
  virtual void OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* pSeparator, CRect rect);
  // A dark scheme turns the looks' dark glyphs white.
  virtual BOOL IsDarkScheme() const { return FALSE; }

  // Tab windows: close and pin boxes, resize bar, pointer line, frame and look options.
  virtual void OnDrawTabCloseButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsHighlighted, BOOL bIsPressed,
                                    BOOL bIsDisabled);
  virtual void OnDrawTabPinButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsPinned, BOOL bIsHighlighted,
                                  BOOL bIsPressed, BOOL bIsDisabled);
  // The pen draws the bar's line along its left edge (vertical bar) or its top edge.
  virtual void OnDrawTabResizeBar(CDC* pDC, CDovoTabWnd* pTabWnd, BOOL bIsVert, CRect rect, CBrush* pbrFace,
                                  CPen* pPen);
  // A line across the tab area with a notch pointing at the active tab; an empty rectActive draws the line only.
  virtual void OnDrawTabsPointer(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectTabsArea, int nPointerHeight,
                                 CRect rectActive);
  virtual void OnDrawTabFrame(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectFrame, COLORREF clrFrame, CPen* pPen);
  // TRUE when the tab shows a colour bar, whose height the tab window then reserves.
  virtual BOOL IsTabColorBar(CDovoTabWnd* pTabWnd, int iTab);
  // A bottom tab strip with a frame keeps the line under its active tab.
  virtual BOOL IsTabActiveLineShown() const { return TRUE; }
  // TRUE repaints a tabbed pane's tab window when the pane's caption turns active or inactive.
  virtual BOOL RedrawTabsOnActivation() const { return FALSE; }
  // FALSE: the look draws no tab option of its own.
  virtual BOOL OnDrawTabOption(CDC* /*pDC*/, CRect /*rect*/, CDovoTabWnd* /*pTabWnd*/) { return FALSE; }
  // The colour variant of a strip button's glyph; -1 leaves the tab window its own.
  virtual int GetTabButtonGlyphState(CDovoTabWnd* /*pTabWnd*/, CDovoButton* /*pButton*/) { return -1; }
  // An MDI tab group at the top gets the same outline as any other top strip.
  virtual BOOL DrawsMDITabsOutline() const { return TRUE; }

  // Classic dialogs, window regions, popups, tooltips, glass text and group boxes.
  // The ribbon bar of a library frame; pWnd NULL asks about the main window.
  CDovoRibbonBar* GetFrameRibbonBar(CWnd* pWnd) const;
  virtual void OnFillWhiteDialog(CDC* pDC, CWnd* pDlg, CRect rect);
  // FALSE: the window places its caption buttons itself.
  virtual BOOL OnLayoutCaptionButtons(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectCaption*/) {
    return FALSE;
  }
  virtual void OnDrawPropertySheetListArea(CDC* pDC, CDovoPropertySheet* pSheet, CRect rect);
  // Paints the bar's background behind a child control placed on it; FALSE when pWnd is not on a bar.
  virtual BOOL OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip = nullptr);
  // clrText and clrLine keep the caller's colours unless the theme gives its own.
  virtual void OnFillToolTip(CDC* pDC, CDovoToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText, COLORREF& clrLine);
  virtual void GetToolTipTextMargins(CSize& size, CDovoToolTipCtrl* pToolTip);
  virtual BOOL DrawTextOnGlass(CDC* pDC, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize = 0,
                               COLORREF clrText = static_cast<COLORREF>(-1));
  virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect);
  virtual void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius);
  virtual COLORREF GetPopupWindowLinkTextColor(CDovoPopupWindow* /*pPopup*/, BOOL bHover) {
    return bHover ? dovoGlobalData.m_colorLinkHot : dovoGlobalData.m_colorLink;
  }
  virtual void OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton);
  virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton);
  // Whether the alert's close button is painted by the theme.
  virtual BOOL IsPopupWindowCloseButtonThemed(CDovoButton* /*pButton*/) { return FALSE; }
  // The button of a tool box page, checked while its page is shown.
  virtual BOOL OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton);
  // A tool: selected draws it pressed, hot raised.
  virtual BOOL OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton);
  virtual COLORREF GetToolBoxItemTextColor(CDovoToolBoxButton* /*pButton*/) { return dovoGlobalData.m_colorWindowText; }

  // Planner views: captions, time bars, time slots, headers and appointments.
  virtual void OnFillPlannerTimeBar(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  // A mark of the planner option; the looks here draw none.
  virtual void OnDrawPlannerOption(CDC* /*pDC*/, CDovoPlannerView* /*pView*/, CRect /*rect*/) {}
  // Returns the caption's text colour.
  virtual COLORREF OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                        BOOL bNoBorder, BOOL bHorz);
  // nAlign: DT_LEFT, DT_CENTER or DT_RIGHT.
  virtual void OnDrawPlannerCaptionText(CDC* pDC, CDovoPlannerView* pView, CRect rect, const CString& strText,
                                        COLORREF clrText, int nAlign, BOOL bHighlight);
  virtual void OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bWorkingHours);
  // The caller passes the appointment's own colours in, CLR_DEFAULT where it has none.
  virtual void PreparePlannerAppointmentColors(CDovoPlannerView* pView, BOOL bSelected, BOOL bSimple, DWORD dwDrawFlags,
                                               COLORREF& clrBack1, COLORREF& clrBack2, COLORREF& clrFrame1,
                                               COLORREF& clrFrame2, COLORREF& clrText);
  // CLR_DEFAULT keeps the DC's colour.
  virtual COLORREF GetPlannerAppointmentTimeColor(CDovoPlannerView* /*pView*/, BOOL /*bSelected*/, BOOL /*bSecond*/,
                                                  DWORD /*dwDrawFlags*/) {
    return CLR_DEFAULT;
  }
  virtual COLORREF GetPlannerDerivedViewColor(CDovoPlannerView* /*pView*/, BOOL /*bNonWorking*/, BOOL /*bDarker*/) {
    return m_clrPlannerGrey;
  }
  // Returns the text colour; clrLine takes the colour of the area's lines.
  virtual COLORREF OnFillPlannerUpperArea(CDC* pDC, CDovoPlannerView* pView, CRect rect, COLORREF& clrLine);
  virtual void OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  virtual void OnFillPlannerWeekBar(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  virtual void OnDrawPlannerHeader(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  virtual void OnDrawPlannerHeaderPane(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  virtual void OnFillPlannerHeaderAllDay(CDC* pDC, CDovoPlannerView* pView, CRect rect);
  virtual void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                             BOOL bSelected);
  virtual COLORREF GetPlannerViewWorkingHourLineColor(CDovoPlannerView* /*pView*/) {
    return dovoGlobalData.m_colorSelection;
  }
  virtual COLORREF GetPlannerViewNonWorkingHourLineColor(CDovoPlannerView* /*pView*/) {
    return dovoGlobalData.m_colorWindowFrame;
  }
  virtual void PreparePlannerBackItem(BOOL /*bIsToday*/, BOOL /*bSelected*/) {
    m_bPlannerBackItemToday = FALSE;
    m_bPlannerBackItemSelected = FALSE;
  }
  virtual void SetPlannerDrawOption(BOOL bOption) { m_bPlannerOption = bOption; }
  // Added to a view's row height on top of its font height.
  virtual int GetPlannerRowExtraHeight() const { return 0; }
  virtual COLORREF GetPlannerDefaultViewColor() const { return static_cast<COLORREF>(-1); }
  virtual COLORREF GetPlannerHourLineColor() const { return static_cast<COLORREF>(-1); }
  virtual COLORREF GetPlannerSelectionColor() const { return static_cast<COLORREF>(-1); }
  virtual BOOL IsPlannerCaptionDefault() const { return TRUE; }

  // Planner backgrounds and text.
  virtual CBrush* GetPlannerBackgroundBrush() { return &dovoGlobalData.m_brushWindow; }
  virtual COLORREF GetPlannerTextColor() const { return dovoGlobalData.m_colorWindowText; }

  // Calendar bar and day cells: nFlags 1, 64 and 2048 mark the day states that get a fill; nState is the same
  // kind of value for an arrow, which the classic look does not read.
  // Returns the bar's text colour.
  virtual COLORREF OnFillCalendarBarBackground(CDC* pDC, CWnd* pWnd, CRect rect);
  virtual void OnDrawCalendarSelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                                       COLORREF clr);
  virtual void OnDrawCalendarDaySelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                                          COLORREF clr);
  virtual void OnDrawCalendarText(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                                  COLORREF clr);
  virtual void OnFillCalendarDay(CDC* pDC, CRect rect, UINT nFlags, COLORREF clr);
  // nDir 1 points the arrow down, any other value right.
  virtual void OnDrawCalendarArrow(CDC* pDC, CDovoCalendar* pCalendar, UINT nState, CRect rect, int nDir, COLORREF clr);
  // A double chevron pointing left; nDir 1 moves it one pixel right and down.
  virtual void OnDrawCalendarDoubleArrow(CDC* pDC, UINT nState, CRect rect, int nDir, COLORREF clr);

  // Ribbon minimize button, separators between buttons groups, the large font and the area behind the tabs:
  // the looks here draw none of them; the button then has no image of the look's.
  virtual void OnDrawRibbonMinimizeButtonImage(CDC* /*pDC*/, CDovoBaseRibbonElement* /*pButton*/,
                                               BOOL /*bRibbonIsMinimized*/) {}
  virtual CSize GetRibbonMinimizeButtonImageSize() { return CSize(0, 0); }
  virtual int GetRibbonButtonsGroupSeparatorWidth() { return 0; }
  virtual BOOL IsRibbonDrawButtonsGroupSeparator() { return FALSE; }
  virtual void OnDrawRibbonButtonsGroupSeparator(CDC* /*pDC*/, CRect /*rect*/) {}
  // NULL: the element keeps its own font.
  virtual CFont* GetRibbonLargeFont() { return nullptr; }
  virtual void OnDrawRibbonTabsBackground(CDC* /*pDC*/, CDovoRibbonBar* /*pBar*/, CRect /*rect*/) {}
  // Layout answers for the ribbon and the Outlook-style bar; the looks give them whatever their scheme.
  // Height left below the page buttons of an Outlook-style bar.
  virtual int GetOutlookWndBottomHeight() const { return 8; }
  // Whether a ribbon without a scenic setting of its own is scenic.
  virtual BOOL IsRibbonScenicLook() const { return FALSE; }
  // The offset of a quick access toolbar in the caption of a ribbon that is not scenic.
  virtual int GetRibbonQATCaptionOffset() const { return 13; }
  // Above the ribbon's tabs and categories.
  virtual int GetRibbonTabTopOffset() const { return 3; }
  // A flat ribbon caption: the ribbon lays out and hit-tests its application button and maximized caption flat.
  virtual BOOL IsRibbonCaptionFlat() const { return FALSE; }
  // The band between the tab row and the panels; a scenic ribbon draws it while its backstage view is open.
  virtual int GetRibbonTabsSeparatorHeight() const { return 1; }
  virtual void OnDrawRibbonTabsSeparator(CDC* pDC, CRect rect);

  // Planner areas and shadows.
  // Fills the area of a planner view.
  virtual void OnFillPlanner(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
    pDC->FillRect(rect, GetPlannerBackgroundBrush());
  }
  // The brush shadows are filled with; pColor, when given, takes the shadow's colour.
  virtual CBrush& GetShadowBrush(CWnd* /*pWnd*/, COLORREF* pColor) {
    if (pColor != nullptr) *pColor = m_clrBarShadowCopy;
    return m_brBarShadow;
  }

 protected:
  // A bar on glass is black and a bar in a rebar takes the rebar's background; FALSE for any other bar.
  BOOL FillGlassOrRebarBackground(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect);
  // The trackbar theme is open and the screen can show it.
  BOOL IsTrackThemeUsable() const;

  // Records a window's activation; handles of windows that are gone are
  // dropped first, so the map never outlives its windows.
  void SetWindowActive(CWnd* pWnd, BOOL bActive);
  INT_PTR GetActivationRecordCount() const { return m_ActivateFlags.GetCount(); }
  // A library frame's ribbon bar while it is shown and draws the frame's caption, else NULL.
  static CDovoRibbonBar* GetCaptionRibbonBar(CWnd* pWnd);
  // The frame's small icon at the left of a ribbon caption; the text area starts after it.
  void DrawRibbonCaptionIcon(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectCaption, CRect& rectText, BOOL bGlass);
  // Windows-theme look and the classic look: the tasks-pane spacing that fits theme-drawn group captions.
  void SetClassicTasksPaneMetrics();
  // Office 2003 and Windows-theme looks: the theme's progress bar, or the classic one without the theme.
  void DrawThemedStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress, long nProgressTotal,
                                   long nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                   COLORREF clrProgressText, BOOL bProgressText);

  CMap<HWND, HWND, BOOL, BOOL> m_ActivateFlags;
  BOOL m_bAutoDestroy;

  static CDovoVisualManager* m_pCurrentManager;
  static CRuntimeClass* m_pDefaultManagerClass;

 private:
  void ClassicUpdateSystemColors();
  static CDovoVisualManager* CreateDefaultInstance();
};
