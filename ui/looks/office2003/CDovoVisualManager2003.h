#pragma once
#include <afxwin.h>

#include "ui/looks/officexp/CDovoVisualManagerXP.h"

// The Office 2003 look: soft two-colour gradients whose colours follow the
// running Windows theme and its colour scheme. It also rewrites the global
// bar colours, so that every control paints with the theme-matched face.
class CDovoVisualManager2003 : public CDovoVisualManagerXP {
  DECLARE_DYNCREATE(CDovoVisualManager2003)

 public:
  CDovoVisualManager2003();
  ~CDovoVisualManager2003() override;

  BOOL IsWindowsThemeOpen() const override { return m_hThemeWindow != nullptr; }
  void OnUpdateSystemColors() override;
  BOOL IsHighlightFlat() const override {
    return m_clrHighlightGradientLight == m_clrHighlightGradientDark &&
           m_clrHighlightDnGradientLight == m_clrHighlightDnGradientDark;
  }
  COLORREF GetToolbarHighlightColor() override { return m_clrToolBarImageHighlight; }
  BOOL IsToolBarShapeRounded(CDovoToolBar* pBar) override;
  BOOL IsDockingTabFrameDrawn() override { return FALSE; }
  COLORREF GetActiveCaptionGradientColor(BOOL bActive) override {
    return bActive ? m_clrHighlightDnGradientDark : m_clrHighlightGradientDark;
  }
  BOOL IsTabHighlightedOnHover() const override { return TRUE; }
  BOOL IsTabFrameLineFull() const override { return FALSE; }
  CBrush* GetGridCaptionBrush(CDovoGridCtrl* pGrid) override;
  COLORREF GetGridTreeLineColor() override { return m_clrHighlightMenuItem; }
  // Buttons and combo boxes take the Windows theme when it is open.
  BOOL DrawPushButtonWinXP(CDC* pDC, CRect rect, CDovoButton* pButton, UINT uiState) override {
    return DrawPushButton(pDC, rect, pButton, uiState);
  }
  BOOL DrawComboDropButtonWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  BOOL DrawComboBorderWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  int GetCustomizeButtonMargin() const override { return 1; }
  BOOL IsOffsetPressedButton() const override { return FALSE; }
  COLORREF GetWindowColor() const override;

  // Bars: outside the fallback the bar's own background meets its neighbours without a border.
  void OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) override;
  // Bar backgrounds: gradients per toolbar, one long gradient across the dock bars.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  // The chevron of a docked toolbar; nState 0 normal, 1 checked or pressed, 2 hot or dropped down.
  virtual void OnDrawToolBarCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, int nState, BOOL bHasCustomizeCommand,
                                            BOOL bHasHiddenButtons);
  // Bars: grippers, separators, menu frames, captions and status bars.
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) override;
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override;
  void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
  void OnDrawCaptionBarBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                              BOOL bFlatBorder) override;
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  void OnDrawFramedBarArea(CDC* pDC, CObject* pObject, CRect rect) override;
  void OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
  void OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress, long nProgressTotal,
                               long nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                               COLORREF clrProgressText, BOOL bProgressText) override;
  void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) override;

  // Tabs, auto-hide buttons and the Outlook bar.
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) override;
  void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState, CDovoTabWnd* pTabWnd) override;
  void GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                         COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                         CBrush*& pbrBlack) override;
  void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* pButton) override;
  void OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                               COLORREF& clrText) override;
  void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed) override;
  void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
  void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;

  // Planner: captions, time line, working hours and the view colours derived from them.
  COLORREF OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                BOOL bNoBorder, BOOL bHorz) override;
  void OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  void OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bWorkingHours) override;
  COLORREF GetPlannerDerivedViewColor(CDovoPlannerView* pView, BOOL bNonWorking, BOOL bDarker) override;
  virtual COLORREF GetPlannerNonWorkingColor(COLORREF clr);
  virtual COLORREF GetPlannerViewBackgroundColor(CDovoPlannerView* pView);
  virtual COLORREF GetPlannerWorkingHoursColor(CDovoPlannerView* pView) { return GetPlannerViewBackgroundColor(pView); }
  virtual COLORREF GetPlannerNonWorkingHoursColor(CDovoPlannerView* pView) {
    return GetPlannerNonWorkingColor(GetPlannerWorkingHoursColor(pView));
  }

  // Grid and Gantt chart: expand boxes, header borders, markers, the colour sets and items.
  void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) override;
  BOOL OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  void OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding, BOOL bPressed) override;
  void OnDrawGridGroupUnderline(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) override;
  void OnDrawGridDataBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;
  void GetGanttColors(CWnd* pChart, COLORREF (&colors)[12], COLORREF clrBase) override;
  void OnFillGanttItem(CWnd* pChart, CDC* pDC, CRect rect, COLORREF clrFill, double dSplitRatio) override;

  // Calendar colours.
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override;

  // Tasks panes and tool boxes.
  void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
  void OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                               BOOL bCanCollapse) override;
  void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial) override;
  void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
  void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                  BOOL bIsSelected) override;
  void OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage, BOOL bHilited) override;
  BOOL OnDrawToolBoxPageButtonBorder(CDC* pDC, CRect rect, CDovoToolbarButton* pButton) override;
  BOOL OnDrawToolBoxItemBorder(CDC* pDC, CRect rect, CDovoToolBoxButton* pButton) override;
  // Header controls.
  void OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                              BOOL bIsHighlighted) override;
  void OnDrawHeaderCtrlSortArrow(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsUp) override;
  // Desktop alerts.
  void OnErasePopupWindowBackground(CDC* pDC, CRect rect) override;
  void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
  void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius) override;
  COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup) override;
  COLORREF GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) override;
  void OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  // Smart docking markers and tooltips.
  void GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder) override;
  COLORREF GetSmartDockingMarkerToneColor() override;
  BOOL GetToolTipStyle(CDovoToolTipStyle& params, UINT nType = static_cast<UINT>(-1)) override;

  // Ribbon elements.
  COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) override;
  COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CDovoRibbonButtonsGroup* pGroup, CRect rect) override;
  COLORREF OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) override;
  COLORREF OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) override;
  void OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* pSeparator, CRect rect) override;
  COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar, CDovoRibbonStatusBarPane* pPane) override;
  COLORREF GetRibbonSliderColors(CDovoRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled,
                                 COLORREF& clrLine, COLORREF& clrFill) override;
  void OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                               BOOL bInfiniteMode) override;

  // Highlights, buttons, menus, combo boxes and small controls.
  void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState state) override;
  int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size) override;
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE) override;
  void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                         CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) override;
  void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
  BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) override;
  BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                              CDovoCalculator* pCalculator) override;
  BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                               CDovoCalculator* pCalculator) override;

  // Toolbar buttons: a docked toolbar's chevron is drawn whole, out to the bar's edge, without a border.
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  // Property list: the selected row.
  COLORREF OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp, CDovoPropertyList* pPropList, CRect& rect,
                                      BOOL bFocused) override;
  // Group rows in the classic colours: the Office XP look's darker shade clashes with the gradients.
  COLORREF GetPropertyGroupColor(CDovoPropertyList* pControl) override {
    return CDovoVisualManager::GetPropertyGroupColor(pControl);
  }
  COLORREF GetPropertyGroupTextColor(CDovoPropertyList* pControl) override {
    return CDovoVisualManager::GetPropertyGroupTextColor(pControl);
  }

  virtual COLORREF GetBaseThemeColor();
  virtual COLORREF GetHighlightMenuItemColor() const { return m_clrHighlightMenuItem; }
  virtual void UpdateGlobalBarColors();

  // At 8 bits per pixel or less, or in high contrast, the look draws as the Office XP look.
  static BOOL IsFallback();

  // The theme's system colour, or the plain one without a theme.
  COLORREF GetThemedSysColor(HTHEME hTheme, int nIndex) const;

  static BOOL m_bFollowGlobalTheme;
  static BOOL m_bUseThemeColorScheme;
  static BOOL m_bThemedStatusBar;

  int m_nWinXPColorScheme;
  COLORREF m_clrBarGradientDark;
  COLORREF m_clrBarGradientLight;
  COLORREF m_clrToolBarGradientDark;
  COLORREF m_clrToolBarGradientLight;
  COLORREF m_clrToolBarImageHighlight;
  COLORREF m_clrToolBarGradientVertLight;
  COLORREF m_clrToolBarGradientVertDark;
  COLORREF m_clrCustomizeButtonGradientDark;
  COLORREF m_clrCustomizeButtonGradientLight;
  COLORREF m_clrToolBarBottomLine;
  CPen m_penToolBarBottomLine;
  COLORREF m_clrToolBarGradientLightShade;
  COLORREF m_clrToolBarGradientDarkShade;
  COLORREF m_clrHighlightMenuItem;
  COLORREF m_clrHighlightGradientLight;
  COLORREF m_clrHighlightGradientDark;
  COLORREF m_clrHighlightDnGradientLight;
  COLORREF m_clrHighlightDnGradientDark;
  COLORREF m_clrHighlightCheckedGradientLight;
  COLORREF m_clrHighlightCheckedGradientDark;
  CPen m_penSeparatorLight;
  COLORREF m_clrGripper;
  COLORREF m_clrCaptionBarGradientLight;
  COLORREF m_clrCaptionBarGradientDark;
  CBrush m_brBarFace;
  CBrush m_brToolBarGradientLight;
  COLORREF m_clrTaskPaneGradientDark;
  COLORREF m_clrTaskPaneGradientLight;
  COLORREF m_clrTaskPaneGroupCaptionDark;
  COLORREF m_clrTaskPaneGroupCaptionLight;
  COLORREF m_clrTaskPaneGroupCaptionSpecialDark;
  COLORREF m_clrTaskPaneGroupCaptionSpecialLight;
  COLORREF m_clrTaskPaneGroupAreaLight;
  COLORREF m_clrTaskPaneGroupAreaDark;
  COLORREF m_clrTaskPaneGroupAreaSpecialLight;
  COLORREF m_clrTaskPaneGroupAreaSpecialDark;
  COLORREF m_clrTaskPaneGroupBorder;
  CPen m_penTaskPaneGroupBorder;
  CPen m_penGridExpandBoxLight;
  CPen m_penGridExpandBoxDark;
  COLORREF m_clrGridSelectAllAreaPressed;
  COLORREF m_clrPlannerTodayCaption;
  COLORREF m_clrPlannerTodayLine;
  CPen m_penPlannerTodayLine;
  BOOL m_bIsStandardWinXPTheme;
  BOOL m_bGripperDotShadow;
  BOOL m_bTabGradient;

 protected:
  // A tool box group's caption bar: one pixel in, two at the bottom, over a light bottom line.
  void FillToolBoxCaptionBar(CDC* pDC, const CRect& caption);
  // The hot fill: the menu-item highlight, or the XP highlight when unset.
  COLORREF HotFillColor() const;

 private:
  // The colours, direction and flat part of a bar's background.
  struct BarGradient {
    COLORREF start;
    COLORREF finish;
    BOOL vertical;
    int flat;
    // Spans the virtual screen from the bar's left edge.
    BOOL spanned;
  };

  BOOL FillThemedStatusBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect);
  BOOL FillCaptionBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect);
  BOOL FillPopupMenuBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient, CRect rectClip);
  BarGradient GetBarGradient(CDovoBaseControlBar* pBar) const;
  void FillBarGradient(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient);
  void AlignOnFrameGradient(CDovoBaseControlBar* pBar, CRect& rect);
  void FillRoundedToolBarFrame(CDC* pDC, CDovoToolBar* pBar, const CRect& rectClient);
  void DrawToolBarFrameEnd(CDC* pDC, CDovoToolBar* pBar, const CRect& rectClient);
  void DrawSeparatorLines(CDC* pDC, const CPoint (&dark)[2], const CPoint (&light)[2]);

  // The separator colour and the planner's today line, which the theme and
  // the plain derivations compute and the shared steps then apply.
  struct DerivedLines {
    COLORREF separator;
    COLORREF todayLine;
  };

  // A category tab's gradient inside its outline.
  void FillRibbonTab(CDC* pDC, CDovoRibbonTab& tab, const CRect& rect, const POINT (&outline)[8], BOOL bActive,
                     BOOL bHot);
  void Update2003Colors();
  void DetectTheme();
  void DeriveColors();
  void DerivePlainFallbackStart();
  void DeriveGradients(COLORREF base);
  DerivedLines DeriveThemeColors(COLORREF base);
  DerivedLines DerivePlainColors();
  void DeriveTaskPaneColors();
  void ApplyCommonColors(const DerivedLines& lines);
  void ApplyFallbackColors();
  void FillToolBarGradient(CDC* pDC, const CRect& rect);

  // Set once the colours were derived outside the plain fallback: the
  // fallback changes only a few fields and keeps the rest.
  BOOL m_bColorsDerived = FALSE;
};
