/*
 * Declares a look that overrides the base manager's drawing and query methods and answers several
 * queries straight from its own colour members. Those colours are worked out in one pass, at
 * construction and again on each system colour change, and the brushes and pens are rebuilt from
 * them in the same pass. The drawing methods can therefore share the ready-made objects instead of
 * creating their own. The members are public and open to derived looks, but the steps that fill
 * them are private, so a derived look adjusts them after the base has run.
 */
#pragma once
#include <afxwin.h>

#include "ui/looks/core/CDovoVisualManager.h"

// These classes appear below as pointers or references, so naming them is enough and their headers
// stay out of this one.
class CDovoRibbonEdit;
class CDovoButton;
class CDovoSpinButtonCtrl;
class CDovoToolbarButton;
class CDovoToolbarMenuButton;

// The Office XP look: flat bars and menus in colours blended at run time
// from the system colours; base of the Office 2003 and Windows-theme looks,
// which reuse its brushes and pens.
class CDovoVisualManagerXP : public CDovoVisualManager {
  DECLARE_DYNCREATE(CDovoVisualManagerXP)

 public:
  // The default argument makes this the default constructor too, which DECLARE_DYNCREATE needs in
  // order to create the look by its run-time class.
  explicit CDovoVisualManagerXP(BOOL bTemporary = FALSE);
  ~CDovoVisualManagerXP() override;

  // Runs the base class's update before the XP colours are derived. A derived look that changes
  // colours or brushes should call this first and then apply its own, or the rebuild overwrites
  // them.
  void OnUpdateSystemColors() override;
  BOOL IsLook2000Allowed() const override { return FALSE; }
  BOOL IsHighlightWholeMenuItem() override { return TRUE; }
  BOOL IsPushButtonBorderDrawn() override { return FALSE; }
  int GetMenuImageGutterMargin() const override { return 3; }
  int GetPopupMenuHorzOffset() const override { return 0; }
  int GetPopupMenuBorderSize() const override { return 1; }
  BOOL IsCustomizeOptionAllowed() const override { return FALSE; }
  BOOL IsGridSortArrowOption() const override { return TRUE; }
  // The same colour the separator pen is made with, so tab lines and separators change together.
  COLORREF GetTabAreaLineColor(CDovoTabWnd* /*pTabWnd*/) override { return m_clrSeparator; }
  COLORREF GetAutoHideButtonTextColor(CDovoAutoHideButton* /*pButton*/) override {
    // Read from the global data at each call, so it needs no copy here. The inline bodies in this
    // class rely on the base header to bring in dovoGlobalData.
    return dovoGlobalData.m_colorDarkShadow;
  }
  // The brush stays a member of the look, so the caller must not delete it. Its handle is replaced
  // when the colours are updated; ask again instead of keeping the handle.
  CBrush* GetGridCaptionBrush(CDovoGridCtrl* /*pGrid*/) override { return &m_brBarBkgnd; }

  // Gripper brushes are made on first use and kept across colour updates.
  virtual void CreateGripperBrushes();
  // The light colour blended with the bar face.
  virtual COLORREF GetWindowColor() const;
  // Frames, captions and caption buttons.
  CBrush& GetPropertySheetListBrush(CDovoPropertySheet* pSheet, COLORREF* pclrLine) override;

  // Tabs, tasks pane, headers, combo boxes, edits, spins, check boxes, radio buttons and look queries.
  virtual void OnFillSpinButton(CDC* pDC, CDovoSpinButtonCtrl* pSpinCtrl, CRect rect, BOOL bDisabled);

  // Standalone controls: drop, spin and push buttons, calculator keys.
  void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                         CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                CDovoDateTimeCtrl* pCtrl) override;
  void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz, CDovoSpinButtonCtrl* pSpinCtrl) override;
  // Answers through two channels: the BOOL result and clrText, which is a reference and can be
  // changed for the caller.
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                              CDovoCalculator* pCalculator) override;
  BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                               CDovoCalculator* pCalculator) override;

  // As with OnDrawPushButton, clrText is a reference and can carry a text colour back.
  BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) override;
  void OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) override;
  COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                             BOOL bSelected) override;
  COLORREF OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect, BOOL bFocused,
                              BOOL bSelected) override;
  void OnDrawSplitterBorder(CDC* pDC, CDovoSplitterWnd* pSplitterWnd, CRect rect) override;
  // Takes rect by reference, unlike OnDrawSplitterBorder, so a change made to it reaches the
  // caller.
  void OnDrawSplitterBox(CDC* pDC, CDovoSplitterWnd* pSplitterWnd, CRect& rect) override;
  COLORREF GetPropertyGroupColor(CDovoPropertyList* pControl) override;
  COLORREF GetPropertyGroupTextColor(CDovoPropertyList* pControl) override;
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override;
  // The colours go back through the reference; the BOOL is a separate answer.
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;
  // The group rows' fill of the look's own grid colours.
  COLORREF GetReportCtrlGroupBackgroundColor() override;
  BOOL IsGridColorSetFlagOn() const override { return TRUE; }
  void OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding, BOOL bPressed) override;
  void OnDrawGridSelectionBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive, BOOL bLeft,
                                 BOOL bRight) override;
  COLORREF OnFillGridColumnChooserItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
  void OnErasePopupWindowBackground(CDC* pDC, CRect rect) override;
  void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
  void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius) override;
  void OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) override;
  // Both parameters are results, so the values passed in need no meaning.
  void GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder) override;
  // At 8 bits per pixel or less, or in high contrast, several controls keep the classic drawing.
  static BOOL IsLowColor() {
    // The exact opposite of the test in UpdateXPColors, so the classic drawing goes with the plain
    // colours. At 8 bits the answer is TRUE, at 32 bits FALSE, and at 32 bits with either high
    // contrast flag TRUE again. Change both tests together.
    return dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.m_highContrastBlack ||
           dovoGlobalData.m_highContrastWhite;
  }

  // Tabs, captions, caption buttons and floating frames.
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) override;
  // The rectangle is a reference here, so the border can shrink it for whatever the caller draws
  // next; OnEraseTabsButton gets a copy.
  void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState, CDovoTabWnd* pTabWnd) override;
  void OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, int nImageID, BOOL bIsHighlighted, BOOL bIsPressed,
                       BOOL bIsDisabled) override;
  COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd, BOOL bActive) override;
  void OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize) override;
  void OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                   CRect rectBorderSize) override;
  void OnDrawAppBarBorder(CDC* pDC, CDovoAppBarWnd* pAppBar, CRect rectBorder, CRect rectBorderSize) override;
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  // C++ takes a default argument from the static type of the pointer, not from the override that
  // runs. Keep the -1 equal to the base declaration's, or the same call would mean different
  // things through the two types.
  void OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                           BOOL bDisabled, int nImageID = -1) override;
  // The caption button's glyph at ptImage, in the variant that shows on its fill.
  virtual void OnDrawCaptionButtonIcon(CDC* pDC, CDovoCaptionButton* pButton, int nImageID, BOOL bActive,
                                       BOOL bDisabled, CPoint ptImage);
  void OnDrawDockingBarScrollButton(CDC* pDC, CDovoCaptionButton* pButton) override;
  void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;

  // Tasks pane, toolbox and message bar.
  void OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                               BOOL bCanCollapse) override;
  void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                  BOOL bIsSelected) override;
  void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial) override;
  // The flat groups have no frame.
  void OnDrawTasksGroupAreaBorder(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bSpecial*/, BOOL /*bNoTitle*/) override {}
  void OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage, BOOL bHilited) override;
  void OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) override;
  COLORREF OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted,
                                  BOOL bIsDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton) override;
  void OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted,
                                    BOOL bIsDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton) override;

  // Toolbar buttons and menus.
  // Fills a highlighted button or area; a NULL brush fills nothing, pButton may be null.
  virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton);
  // Stretches a dropped menu button's rectangle toward its open menu, so that their frames meet.
  virtual void ExtendDroppedButtonRect(CDovoToolbarMenuButton* pMenuButton, CRect& rect);

  // Bars, grippers, separators and status bar panes.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  // Can hand a changed rectangle back to the caller, because rect is a reference.
  void OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) override;
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) override;
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  // Gives the bare colour for callers that do not draw with m_penSeparator; both come from the
  // same member.
  COLORREF GetSeparatorColor() override { return m_clrSeparator; }
  void OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
  // A framed panel in the bar colours; pObject is not used.
  virtual void OnDrawFramedBarArea(CDC* pDC, CObject* pObject, CRect rect);

  // Toolbar buttons and highlighted areas.
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, CDovoButtonState state,
                              BOOL bHorz) override;
  void OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                           CDovoToolbarEditBoxButton* pButton) override;
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) override;
  BOOL IsWhiteTextOnGlass(CDovoToolbarButton* pButton, BOOL bHighlighted) override;
  // Uses the highlight colour, so image shadows follow the fill they appear on.
  COLORREF GetImageShadowBaseColor() const override { return m_clrHighlight; }
  // The active caption takes the pressed-button colour and an inactive one the highlight, so the
  // two states stay apart without colours of their own.
  COLORREF GetActiveCaptionGradientColor(BOOL bActive) override { return bActive ? m_clrHighlightDn : m_clrHighlight; }

  // Popup menus.
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override;
  // The two bitmap pointers belong to the caller; this method receives them and does not take them
  // over by its signature.
  void OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth, int iMinBrightness,
                        int iMaxBrightness, CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRTL) override;
  // The text colour for the highlighted item can go back through clrText, beside the separate
  // query GetHighlightedMenuItemTextColor.
  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
  COLORREF GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) override;
  COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
  void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
  void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                              BOOL bIsDisabled) override;
  // The default for bIsSelected has to match the base declaration, for the same reason as nImageID
  // in OnDrawCaptionButton.
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE) override;
  void OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL bSelected) override;

  // Ribbon elements.
  COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) override;
  void OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) override;
  void OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* pButton, CRect rect) override;
  void OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) override;
  void OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) override;
  // bIsDarkBackground is always set: the highlight keeps the text dark.
  COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton, BOOL& bIsDarkBackground) override;
  void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton) override;
  COLORREF OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
  void OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll) override;
  COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar, CDovoRibbonStatusBarPane* pPane) override;
  // Yields three colours in one call: the return value, and clrLine and clrFill through their
  // references.
  COLORREF GetRibbonSliderColors(CDovoRibbonSlider* pSlider, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled,
                                 COLORREF& clrLine, COLORREF& clrFill) override;
  void OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* pSeparator, CRect rect) override;
  // The caller chooses separately whether the top and the bottom edge are drawn, and
  // DrawPaletteBoxEdges takes the same pair of choices.
  void OnDrawRibbonColorPaletteBox(CDC* pDC, CDovoRibbonColorButton* pColorButton, CDovoRibbonPaletteIcon* pIcon,
                                   COLORREF clrFill, CRect rect, BOOL bDrawTopEdge, BOOL bDrawBottomEdge,
                                   BOOL bIsHighlighted, BOOL bIsChecked) override;

  // Calendar cells, the planner's day captions and its time line.
  void OnDrawCalendarSelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                               COLORREF clr) override;
  void OnDrawCalendarDaySelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                                  COLORREF clr) override;
  void OnDrawCalendarText(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect, UINT nFlags,
                          COLORREF clr) override;
  void OnFillCalendarDay(CDC* pDC, CRect rect, UINT nFlags, COLORREF clr) override;
  void OnDrawCalendarArrow(CDC* pDC, CDovoCalendar* pCalendar, UINT nState, CRect rect, int nDir,
                           COLORREF clr) override;
  void OnDrawCalendarDoubleArrow(CDC* pDC, UINT nState, CRect rect, int nDir, COLORREF clr) override;
  // Today, selected and borderless are independent flags, so an implementation has to cope with
  // their combinations.
  COLORREF OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                BOOL bNoBorder, BOOL bHorz) override;
  void OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;

  // The bar face lightened for tab areas.
  static COLORREF LightenedBarFace(COLORREF face);

  // This brush and the next are filled by CreateGripperBrushes and left alone by
  // RecreateBrushesAndPens. Until that call they hold no handle.
  CBrush m_brGripperHorz;
  CBrush m_brGripperVert;
  // From here on most colours are followed by the brush or pen made from them. Changing a colour
  // does not change its brush: delete the brush and create it again as well, or fills and lines
  // drawn from the two will disagree. RecreateBrushesAndPens is private, so a derived look has to
  // do this itself.
  COLORREF m_clrBarBkgnd;
  CBrush m_brBarBkgnd;
  COLORREF m_clrMenuRarelyUsed;
  CBrush m_brMenuRarelyUsed;
  COLORREF m_clrMenuLight;
  CBrush m_brMenuLight;
  // Has no colour member of its own. It is made from m_clrBarBkgnd, so a dropped menu button can
  // blend into the bar.
  CBrush m_brMenuConnect;
  COLORREF m_clrInactiveTabText;
  // Made from a colour that UpdateXPColors holds in a local variable, so the brush is the one
  // place in this class where that colour is kept.
  CBrush m_brTabBack;
  COLORREF m_clrHighlight;
  // Shared by many drawing calls, so a caller that selects it into a DC must select the old brush
  // back. GDI does not delete an object that is still selected, and the next colour update deletes
  // this one.
  CBrush m_brHighlight;
  COLORREF m_clrHighlightDn;
  CBrush m_brHighlightDn;
  COLORREF m_clrHighlightChecked;
  CBrush m_brHighlightChecked;
  // Holds -1 after each rebuild, a value RGB() cannot produce. Test for it before using this as a
  // colour, and set it after the base update, not before.
  COLORREF m_clrHighlightBorderAlt;
  COLORREF m_clrGripper;
  COLORREF m_clrSeparator;
  // Solid and one pixel wide, like m_penHighlightBorder, so its lines fit rectangles measured in
  // whole pixels.
  CPen m_penSeparator;
  COLORREF m_clrPaneBorder;
  COLORREF m_clrMenuBorder;
  COLORREF m_clrHighlightBorder;
  CPen m_penHighlightBorder;
  // Like m_brTabBack, made from a colour that is passed in and not stored in a member.
  CBrush m_brFloatingToolbarBorder;
  // Set to TRUE by the constructor, with the two flags after it; a derived look can turn them off
  // in its own constructor.
  BOOL m_bConnectMenuToParentButton;
  BOOL m_bDroppedButtonShadow;
  BOOL m_bDrawLastTabSeparator;
  // A copy of the system link colour, taken at each rebuild.
  COLORREF m_clrTaskHotText;
  // Follows the same -1 rule as m_clrHighlightBorderAlt and is reset at the same point.
  COLORREF m_clrSeparatorAlt;
  COLORREF m_clrScrollButtonFace;
  // Copied from the bar shadow colour at each rebuild, so an assignment made before an update is
  // lost.
  COLORREF m_clrScrollButtonBorder;

 protected:
  // A one-pixel line along the rectangle's bottom edge, from left to right: planner captions and time lines.
  static void DrawBottomLine(CDC* pDC, const CRect& rect, CPen& pen);

 private:
  // A list or combo list item that is focused or selected; returns its text colour.
  COLORREF FillHighlightedItem(CDC* pDC, const CRect& rect, BOOL bFocused, BOOL bSelected);

  // Takes the edit by const reference: filling reads its state and must leave it unchanged.
  void FillRibbonEditXP(CDC* pDC, const CDovoRibbonEdit& edit);
  // The two rectangles are the halves of a split button, passed apart so that each can be filled
  // for its own state.
  void FillSplitRibbonButton(CDC* pDC, const CDovoRibbonButton& button, const CRect& command, const CRect& menu);
  void DrawRibbonSplitLine(CDC* pDC, const CDovoRibbonButton& button);
  void DrawPaletteBoxEdges(CDC* pDC, const CRect& rect, BOOL top, BOOL bottom);

  // The tab background, the parent dialog's, or a plain face.
  void FillTabBackground(CDC* pDC, const CRect& rect, CDovoTabWnd* pTabWnd, BOOL bBarFaceAllowed);
  // The black and highlight pens are passed in by the caller, which owns them; pbrFace is a
  // pointer and pbrFace's owner is likewise outside this method.
  void DrawActiveTabEdges(CDC* pDC, const CRect& rectTab, int iTab, CDovoTabWnd* pTabWnd, CBrush* pbrFace,
                          CPen& blackPen, CPen& highlightPen);
  // Not virtual, because the constructor calls it, at a time when the members of a derived look do
  // not exist yet. It starts both local colours at 0 and passes them by reference to one of the
  // two derivations below.
  void UpdateXPColors();
  // Returns the lightened bar face and the floating toolbar border colour.
  void DeriveBlendedColors(COLORREF& tabBack, COLORREF& floatingBorder);
  // The counterpart for low colour and high contrast. It has to set the same members and both
  // outputs, since the rebuild that follows does not know which branch ran.
  void DerivePlainColors(COLORREF& tabBack, COLORREF& floatingBorder);
  // Must come after one of the derivations, because it reads the colour members they set. It
  // deletes the old objects before creating new ones, so it can run any number of times without
  // leaking handles.
  void RecreateBrushesAndPens(COLORREF tabBack, COLORREF floatingBorder);
};
