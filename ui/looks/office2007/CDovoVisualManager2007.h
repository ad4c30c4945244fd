/*
 * Declares a look that takes its colours and skins from a colour style and rests on the Office
 * 2003 look for the rest. The style choice, its module, the image prefix and the tone pair are
 * static and can be set before a look exists, while colours, brushes, skins and caches belong to
 * the instance. OnUpdateSystemColors resets the instance, lets the base derive its colours and
 * then has LoadStyle pass the STYLE element to ParseStyleXML. CanDrawImage says whether the loaded
 * skins may be used. The bitmap caches are keyed by size alone, so they must be emptied whenever
 * their renderers change.
 */
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoBitmapCache.h"

// Named only as a pointer, in DialogImplOf, so a forward declaration is enough here.
class CDovoDlgImpl;

// The Office 2007 look: colours, metrics and skin images come from a colour
// style, a tag text of type "STYLE_XML" and the PNG images it names. Until a
// style is loaded it draws as the Office 2003 look.
class CDovoVisualManager2007 : public CDovoVisualManager2003 {
  // Gives the class its runtime class, which IsKindOf tests to find out whether the current look
  // is of this family; a derived look passes that test too. Creation by runtime class needs the
  // constructor without arguments.
  DECLARE_DYNCREATE(CDovoVisualManager2007)

 public:
  // The values index the table of colour words in GetStyleResourceName, and SetStyle accepts kBlue
  // to kSilver by range. A new style therefore needs the next number, a word in that table and a
  // wider range check.
  enum Style { kBlue = 0, kBlack = 1, kAqua = 2, kSilver = 3 };

  // The skins of one context-category colour of the ribbon.
  class CContextCategory {
   public:
    // Empties the renderers and the caches together. The four colours keep their values, so
    // whoever reuses the object for another style has to reset them separately.
    void CleanUp();

    // The skins of a category are not among those HasFrameSkins checks, so a missing image here
    // does not leave the style unloaded.
    CDovoControlRenderer m_ctrlCaption;
    CDovoControlRenderer m_ctrlBack;
    CDovoControlRenderer m_ctrlTab;
    CDovoControlRenderer m_ctrlBtnDefault;
    // CLR_NONE is 0xFFFFFFFF. RGB leaves the top byte zero, with white being 0x00FFFFFF, so the
    // marker cannot be mistaken for a real colour and can be tested with a plain comparison.
    COLORREF m_clrCaptionText = CLR_NONE;
    COLORREF m_clrText = CLR_NONE;
    COLORREF m_clrTextHighlighted = CLR_NONE;
    COLORREF m_clrTextActive = CLR_NONE;
    // A cache finds its entries by size and does not notice that a renderer has new images. If it
    // is not cleared along with the renderer, it goes on handing out the old frames for the sizes
    // it knows.
    CDovoBitmapCache m_cacheBack;
    // An entry also notes whether the renderer was mirrored when it was made, so mirroring the
    // renderer later calls for a cleared cache too.
    CDovoBitmapCache m_cacheBtnDefault;
  };

  // Loads no style: the statics may already hold a choice, but it is read only when
  // OnUpdateSystemColors runs.
  CDovoVisualManager2007();
  // Clears the static module and prefix but puts the style number back, so the next look of this
  // family finds no module and picks one again for the same style.
  ~CDovoVisualManager2007() override;

  // FALSE for a number outside the enum, or, while a look of this family is current, when the
  // current resource module has no text for the style; in both cases the old style stays. TRUE
  // with another look current means only that the choice was noted.
  static BOOL SetStyle(int nStyle);
  // The choice, not proof of a loaded style: it holds a value before any look exists and also when
  // loading failed.
  static int GetStyle() { return m_nCurrentStyle; }
  // Passing the module already in use does nothing. To force a reload from the same module,
  // CleanStyle has to run first, as SetStyle does. Another handle makes the current look, if it is
  // of this family, rebuild its colours at once.
  static void SetResourceHandle(HINSTANCE hinstRes);
  // Touches only the statics: the style goes to kBlue, the module to null and the prefix to empty.
  // Skins and colours already loaded into a look stay until its next OnUpdateSystemColors. The
  // module is not freed.
  static void CleanStyle();
  // Puts the colour word in front of a fixed name: kAqua gives AQUA_IDX_ZAV_OFFICE2007_STYLE.
  // SetStyle and OnUpdateSystemColors both build the name here, so the lookup and the load agree.
  static CString GetStyleResourceName(int nStyle);
  // Puts the image prefix in front of an ID, or returns the ID unchanged while the prefix is
  // empty. The prefix is read at the time of the call, so it has to be set before the images are
  // asked for.
  static CString MakeResourceID(LPCTSTR lpszID);

  // Depends on the display as well as on the style: a switch to high contrast or to 8 bits per
  // pixel turns it off even while a style is loaded. Skin drawing should ask this, not m_bLoaded
  // alone.
  BOOL CanDrawImage() const;

  // The one place shown that starts a load, reached from SetResourceHandle as well as from a
  // colour change. An override has to call it, or no style gets loaded and the popup shadow kept
  // for the unstyled look goes stale.
  void OnUpdateSystemColors() override;
  // Gives the same answer as IsOwnerDrawCaption, so a derived look that changes that one changes
  // this as well.
  BOOL IsStatusBarCoversFrame() override;
  int GetSmartDockingTheme() override;
  BOOL OnErasePrintPreviewBackground(CDC* pDC, CRect rect) override;
  // Returns a brush the look holds: the menu group brush if the style made one, else the bar
  // background of the base look. The caller must not delete it.
  CBrush* GetGridCaptionBrush(CDovoGridCtrl* pGrid) override;
  // Follows the chosen style number alone. With kBlack chosen it answers TRUE even before the
  // style is loaded or when it could not be.
  BOOL IsDarkScheme() const override { return m_nCurrentStyle == kBlack; }
  // Falls back on the global bar face brush when the style gave no dialog background. The
  // reference is to a shared object, so the caller must neither change nor delete it.
  CBrush& GetDlgBackBrush(CWnd* pDlg) override;

  // Frames, captions and caption buttons.
  BOOL IsOwnerDrawCaption() override;
  BOOL OnNcActivate(CWnd* pWnd, BOOL bActive) override;
  void OnActivateApp(CWnd* pWnd, BOOL bActive) override;
  BOOL OnSetWindowRegion(CWnd* pWnd, int cx, int cy) override;
  BOOL OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) override;
  // The test turns any nonzero BOOL into 1, so the index stays within the two entries.
  CSize GetNcBtnSize(BOOL bSmall) const override { return m_szNcBtnSize[bSmall ? 1 : 0]; }
  COLORREF GetRibbonCaptionTextColor(BOOL bActive, BOOL bTitle) override;
  // nState: 0 normal, 1 pressed, 2 highlighted.
  virtual void DrawNcBtn(CDC* pDC, const CRect& rect, UINT nButton, int nState, BOOL bSmall, BOOL bActive,
                         BOOL bInRibbonCaption, BOOL bEnabled);
  CFont& GetRibbonCaptionFont() override;
  // Composes a caption off screen: back, icon, the buttons of lstSysButtons (CDovoFrameCaptionButton) and text.
  virtual void DrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx, const CString& strTitle,
                             const CString& strDocument, HICON hIcon, BOOL bPrefix, BOOL bActive, BOOL bTextCenter,
                             const CObList& lstSysButtons);
  // Draws the title and document parts of a caption in their colours; rect ends as the last part's rectangle.
  virtual void DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument, BOOL bPrefix,
                          BOOL bActive, BOOL bRTL, BOOL bCenter, BOOL bGlass = FALSE, int nGlowSize = 0,
                          COLORREF clrText = static_cast<COLORREF>(-1));
  // Splits a frame's window text into its title and document parts; see the frame's FWS_ flags.
  static void SplitCaption(const CString& strText, const CString& strFrameTitle, DWORD dwStyle, CString& strTitle,
                           CString& strDocument, BOOL& bPrefix);
  CBrush& GetPropertySheetListBrush(CDovoPropertySheet* pSheet, COLORREF* pclrLine) override;

  // OnUpdateSystemColors calls this first, before the base derives its colours and before the
  // checks that may stop a load. An override that adds style colours has to reset them here and
  // call this version too, or they would show through when no style is loaded.
  virtual void ResetStyleColors();
  // FALSE here; being virtual, it lets a derived look answer otherwise without touching its
  // callers.
  virtual BOOL IsStyleOption() const { return FALSE; }

  // Bars, status bar, caption bar, Outlook bar, toolbar buttons and menus.
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton) override;
  void OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, CDovoButtonState state,
                              BOOL bHorz) override;
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) override;
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override;
  void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
  void GetPinSize(CSize& size, CWnd* pWnd) override;
  void OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL bHot, BOOL bPressed,
                 BOOL bHighlighted) override;
  // The default for bNCArea is taken from the type the call is made through, not from the object,
  // so this virtual needs the same default wherever it is declared.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) override;
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  void OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle) override;
  COLORREF GetStatusBarPaneTextColor(CDovoStatusBar* pStatusBar, CDovoStatusBarPaneInfo* pPane) override;
  COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd, BOOL bActive) override;
  void OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize) override;
  void OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                   CRect rectBorderSize) override;
  COLORREF GetCaptionBarTextColor(CDovoCaptionBar* pBar) override;
  void OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) override;
  // The text colour comes back through clrText. The caller should set it beforehand, as a version
  // that leaves it alone hands back the old value.
  void OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                               COLORREF& clrText) override;
  // The rectangle is passed by reference, unlike in most drawing hooks here, so the caller's own
  // copy may be different after the call.
  void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed) override;
  void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
  void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
  // The part of a frame's bottom border beside and below its status bar, drawn with the status bar's skins.
  void DrawNcStatusBarStrip(CDC* pDC, CWnd* pWnd, const CRect& rectWindow, CSize border);
  // Two one-pixel lines side by side, the first in pen1, centred across rect.
  virtual void DrawSeparator(CDC* pDC, const CRect& rect, CPen& pen1, CPen& pen2, BOOL bHorz);
  // Being virtual with a default for bHorz, it needs an override to repeat TRUE, or the line's
  // direction would depend on the type it is called through.
  virtual void DrawStandardSeparator(CDC* pDC, const CRect& rect, BOOL bHorz = TRUE);
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;
  COLORREF GetMenuItemTextColor(CDovoToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
  COLORREF GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) override;
  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
  void OnDrawMenuCheck(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL bHighlight, BOOL bIsRadio) override;
  void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
  void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                              BOOL bIsDisabled) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState state) override;
  int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size) override;
  void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) override;
  void OnDrawMenuItemButton(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rectButton, BOOL bHighlight,
                            BOOL bDisabled) override;
  COLORREF GetDisabledTextColor() override;
  // Disabled images take the tone of disabled toolbar text.
  COLORREF GetDisabledImageTint() const override;
  // Does not ask CanDrawImage, so the answer is the same with no style loaded.
  BOOL IsHighlightWholeMenuItem() override { return TRUE; }
  BOOL IsCheckedMenuImageFrameless() override { return FALSE; }

  // Gets the reader with its buffer already narrowed to the inside of the STYLE element. The
  // result goes straight into m_bLoaded, so returning FALSE leaves the look without its skins even
  // if some were read. OnUpdateSystemColors then still checks the frame skins.
  virtual BOOL ParseStyleXML(CDovoTagManager& tm);
  // The section parsers take a section's text instead of the reader, so one of them cannot disturb
  // the reader ParseStyleXML is working with. They are virtual, which lets a derived look replace
  // a single section.
  virtual BOOL ParseStyleXMLVersion(const CString& strItem);
  virtual BOOL ParseStyleXMLGlobals(const CString& strItem);
  virtual BOOL ParseStyleXMLMainWnd(const CString& strItem);
  virtual BOOL ParseStyleXMLMenu(const CString& strItem);
  virtual BOOL ParseStyleXMLBars(const CString& strItem);
  virtual BOOL ParseStyleXMLEdit(const CString& strItem);
  virtual BOOL ParseStyleXMLCombo(const CString& strItem);
  virtual BOOL ParseStyleXMLTask(const CString& strItem);
  virtual BOOL ParseStyleXMLTabs(const CString& strItem);
  virtual BOOL ParseStyleXMLHeader(const CString& strItem);
  virtual BOOL ParseStyleXMLRibbon(const CString& strItem);
  virtual BOOL ParseStyleXMLPlanner(const CString& strItem);
  virtual BOOL ParseStyleXMLGrid(const CString& strItem);
  virtual BOOL ParseStyleXMLOutlook(const CString& strItem);
  virtual BOOL ParseStyleXMLPopup(const CString& strItem);
  virtual BOOL ParseStyleXMLSlider(const CString& strItem);
  virtual BOOL ParseStyleXMLCalculator(const CString& strItem);

  // Tabs, tasks pane, headers, combo boxes, edits, spins, check boxes, radio buttons and look queries.
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) override;
  void OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, int nImageID, BOOL bIsHighlighted, BOOL bIsPressed,
                       BOOL bIsDisabled) override;
  void GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                         COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                         CBrush*& pbrBlack) override;
  COLORREF GetTabTextColor(CDovoTabWnd* pTabWnd, int iTab, BOOL bActive) override;
  int GetTabCloseButtonShift(CDovoTabWnd* pTabWnd) override;
  BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed) override;
  BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed) override;
  CSize GetCheckRadioDefaultSize() override;
  int GetRibbonQATRightMargin() override;
  COLORREF GetRibbonTabTextColor(BOOL bDisabled) override;
  COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
  // This query and the three below give the answer of CanDrawImage, so tabs, popups, scroll bars
  // and list boxes switch together. When the display changes or a style fails to load, they all go
  // back to FALSE at the same time.
  BOOL IsHighlightTabsOnMouseOver() const override { return CanDrawImage(); }
  BOOL IsTranslucentPopupAllowed() override { return CanDrawImage(); }
  BOOL IsOwnerDrawScrollBar() const override { return CanDrawImage(); }
  BOOL IsOwnerDrawListBox() const override { return CanDrawImage(); }
  // The frame of the ribbon check or radio skin for a check state.
  static int CheckRadioFrame(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed);
  // The rectangle is a reference, so a border that shrinks it would leave the caller with the
  // smaller area.
  void OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                              BOOL bIsHighlighted) override;
  COLORREF GetHeaderCtrlTextColor(CDovoHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) override;
  void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                         CDovoToolbarComboBoxButton* pButton) override;
  void OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                           CDovoToolbarEditBoxButton* pButton) override;
  void OnFillSpinButton(CDC* pDC, CDovoSpinButtonCtrl* pSpinCtrl, CRect rect, BOOL bDisabled) override;
  void OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage, BOOL bHilited) override;
  void OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted, BOOL bIsSelected,
                               BOOL bCanCollapse) override;
  void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                  BOOL bIsSelected) override;
  void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override;
  // A tool-box caption's dark bar and its expanding box; returns where the caption's text part starts.
  int DrawToolBoxCaptionBar(CDC* pDC, const CDovoTasksPaneGroup& group, BOOL bCanCollapse);
  void DrawTasksGroupCaptionBack(CDC* pDC, const CDovoTasksPaneGroup& group, BOOL bIsHighlighted);
  // The group's own colour, or the style's for its kind.
  COLORREF TasksGroupCaptionTextColor(const CDovoTasksPaneGroup& group, BOOL bHot) const;
  // Takes the rectangle by reference too; a caller that needs the button's full area afterwards
  // has to keep a copy.
  void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState, CDovoTabWnd* pTabWnd) override;

  // Ribbon status bar panes, slider and progress bar; grid and Gantt header parts.
  COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar, CDovoRibbonStatusBarPane* pPane) override;
  COLORREF GetRibbonStatusBarTextColor(CDovoRibbonStatusBar* pStatusBar) override;
  void OnDrawRibbonSliderZoomButton(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bIsZoomOut,
                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
  void OnDrawRibbonSliderChannel(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect) override;
  void OnDrawRibbonSliderThumb(CDC* pDC, CDovoRibbonSlider* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                               BOOL bDisabled) override;
  void OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                               BOOL bInfiniteMode) override;
  void OnFillGridHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) override;
  BOOL OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  void OnFillGridRowHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) override;
  BOOL OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  void OnFillGridSelectAllAreaBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  void OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding, BOOL bPressed) override;
  BOOL OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
  COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
  void OnDrawGridGroupByBoxItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
  COLORREF GetGridLeftOffsetColor(CDovoGridCtrl* pGrid) override;
  COLORREF OnFillGridRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
  void OnFillGridDataBar(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;
  // The parameter is a reference to an array, so the compiler accepts exactly twelve colours and a
  // shorter array cannot be passed by mistake.
  void GetGanttColors(CWnd* pChart, COLORREF (&colors)[12], COLORREF clrBase) override;
  void OnDrawGanttHeaderCell(CWnd* pChart, CDC* pDC, const CDovoGanttHeaderCell& cellInfo, BOOL bHilite) override;
  COLORREF GetGanttHeaderTextColor(BOOL bHilite) override;
  // Draws the done part of a progress bar within inner; filled is the chunk inside it.
  void DrawProgressFill(CDC* pDC, BOOL vertical, const CRect& inner, CRect filled);
  // A vertical slider on the quick-access toolbar lies flat like the toolbar.
  static BOOL IsVerticalSlider(const CDovoRibbonSlider& slider);

  // Push buttons, group boxes, dialogs and small controls.
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  // The frame of the push-button skin for a button's state.
  static int PushButtonFrame(BOOL bDisabled, BOOL bFocused, BOOL bDefault, BOOL bPushed, BOOL bChecked, BOOL bHot);
  void OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption) override;
  BOOL OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) override;
  void OnDrawDialogSizeGrip(CDC* pDC, CWnd* pDlg, CRect rect) override;
  void OnDrawSliderChannel(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bDrawOnGlass) override;
  void OnDrawSliderThumb(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                         BOOL bDisabled, BOOL bVertical, BOOL bLeftTop, BOOL bRightBottom, BOOL bDrawOnGlass) override;
  void OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) override;
  void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) override;
  BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) override;
  BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                              CDovoCalculator* pCalculator) override;
  BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                               CDovoCalculator* pCalculator) override;
  COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) override;
  // The frame of the calculator key skin, or of the push-button skin when the style has none.
  int CalculatorKeyFrame(int nState, int nCommand);
  void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz, CDovoSpinButtonCtrl* pSpinCtrl) override;
  // A gradient from start at the bottom to finish at the top, inside a one-pixel frame unless border is -1.
  static void FillFramedGradient(CDC* pDC, CRect rect, COLORREF start, COLORREF finish, COLORREF border);

  // Scroll bars, popups, menus, tooltips and lists.
  void OnScrollBarDrawButton(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                             BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
  void OnScrollBarFillBackground(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                 BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
  void OnScrollBarDrawThumb(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                            BOOL bPressed, BOOL bDisabled) override;
  BOOL OnEraseMDIClientArea(CDC* pDC, CRect rectClient) override;
  // The default type is -1 cast to UINT, the largest value, 4294967295 with 32 bits. Like any
  // default on a virtual method it follows the type of the call, so it has to match the other
  // declarations.
  BOOL GetToolTipStyle(CDovoToolTipStyle& params, UINT nType = static_cast<UINT>(-1)) override;
  void OnErasePopupWindowBackground(CDC* pDC, CRect rect) override;
  COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup) override;
  COLORREF GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) override;
  // Goes by CanDrawImage like the tab and scroll bar queries, so static frames return to the
  // system's drawing when the skins cannot be used.
  BOOL IsOwnerDrawStaticFrame(CDovoStatic* /*pStatic*/) override { return CanDrawImage(); }
  void OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) override;
  void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                CDovoDateTimeCtrl* pCtrl) override;
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override;
  // bDrawLine is passed in and out. Set it before the call, because a version that leaves it alone
  // hands the old value back.
  void OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* pPropSheet, CRect rect, BOOL& bDrawLine) override;
  COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
  COLORREF OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bPressed, BOOL bHighlighted,
                                  BOOL bDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton) override;
  COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                             BOOL bSelected) override;
  COLORREF OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect, BOOL bFocused,
                              BOOL bSelected) override;
  HBRUSH GetListControlFillBrush(CDovoListCtrl* pListCtrl) override;
  COLORREF GetListControlTextColor(CDovoListCtrl* pListCtrl) override;
  COLORREF GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
  COLORREF GetTreeControlTextColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;

  // Ribbon buttons, edits and galleries.
  COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) override;
  void OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) override;
  // The returned colour is only half of the answer: bHandled comes back by reference and needs a
  // value before the call.
  COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton, BOOL& bHandled) override;
  void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton) override;
  void OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* pButton, CRect rect) override;
  COLORREF GetRibbonEditBackgroundColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                        BOOL bIsDisabled) override;
  COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CDovoRibbonButton* pButton) override;
  void OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) override;
  void OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton) override;
  void OnDrawRibbonPaletteBorder(CDC* pDC, CDovoRibbonPaletteButton* pButton, CRect rect) override;
  void OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str) override;
  void OnDrawRibbonCheckBoxMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, BOOL bIsDisabled,
                                BOOL bIsPressed, BOOL bIsHighlighted) override;
  void OnDrawRibbonRadioButtonMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, BOOL bIsDisabled,
                                   BOOL bIsPressed, BOOL bIsHighlighted) override;
  COLORREF GetRibbonHyperlinkTextColor(CDovoRibbonHyperlink* pHyperlink) override;
  void OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CDovoRibbonButton* pButton, CRect rect, BOOL bIsSelected,
                                              BOOL bHighlighted) override;
  COLORREF OnDrawRibbonDefaultPaneButton(CDC* pDC, CDovoRibbonButton* pButton) override;
  // The frames of a collapsed panel's button on the quick access toolbar and on the ribbon.
  void DrawDefaultPaneButtonOnQAT(CDC* pDC, CDovoRibbonButton& button);
  void DrawDefaultPaneButtonIcon(CDC* pDC, CDovoRibbonButton& button);
  // Image 0 of a menu mark strip, centred, or stretched over a smaller box when images scale with the DPI.
  void DrawRibbonMenuMark(CDC* pDC, CDovoToolBarImages& marks, CRect rect);

  // Ribbon frame.
  void OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText) override;
  int GetRibbonQATCaptionGap() override;
  COLORREF OnDrawRibbonCaptionLine(CDC* pDC, CDovoRibbonBar* pBar, int x1, int y, int x2) override;
  COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) override;
  void OnDrawRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) override;
  void OnDrawRibbonLaunchButton(CDC* pDC, CDovoRibbonLaunchButton* pButton, CDovoRibbonPanel* pPanel) override;
  void OnDrawDefaultRibbonImage(CDC* pDC, CRect rectImage, BOOL bIsDisabled, BOOL bIsPressed,
                                BOOL bIsHighlighted) override;
  void OnDrawRibbonCaptionButton(CDC* pDC, CDovoRibbonCaptionButton* pButton) override;
  void OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) override;
  void OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll) override;
  COLORREF OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) override;
  void OnDrawRibbonMainPanelFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) override;
  void OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) override;
  void OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) override;
  void OnFillRibbonPanelMenuBar(CDC* pDC, CDovoRibbonPanelMenuBar* pBar, CRect rect) override;
  int GetRibbonPanelMenuImageMargin(CDovoRibbonPanelMenu* pMenu) override;
  void OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) override;
  COLORREF OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;

  // Ribbon buttons groups and the quick access toolbar.
  COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CDovoRibbonButtonsGroup* pGroup, CRect rect) override;

  // Planner views: colours derived from the view's background, captions, cells and headers.
  COLORREF GetPlannerWorkingHoursColor(CDovoPlannerView* pView) override;
  COLORREF GetPlannerNonWorkingHoursColor(CDovoPlannerView* pView) override;
  COLORREF GetPlannerDerivedViewColor(CDovoPlannerView* pView, BOOL bNonWorking, BOOL bDarker) override;
  COLORREF GetPlannerViewWorkingHourLineColor(CDovoPlannerView* pView) override;
  COLORREF GetPlannerViewNonWorkingHourLineColor(CDovoPlannerView* pView) override;
  COLORREF GetPlannerAppointmentTimeColor(CDovoPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                          DWORD dwDrawFlags) override;
  DWORD GetPlannerDrawFlags() const override;
  void PreparePlannerBackItem(BOOL bIsToday, BOOL bSelected) override;
  void OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bWorkingHours) override;
  COLORREF OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                BOOL bNoBorder, BOOL bHorz) override;
  void OnDrawPlannerCaptionText(CDC* pDC, CDovoPlannerView* pView, CRect rect, const CString& strText, COLORREF clrText,
                                int nAlign, BOOL bHighlight) override;
  COLORREF OnFillPlannerUpperArea(CDC* pDC, CDovoPlannerView* pView, CRect rect, COLORREF& clrLine) override;
  void OnFillPlannerWeekBar(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  void OnDrawPlannerHeader(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  void OnDrawPlannerHeaderPane(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  void OnFillPlannerHeaderAllDay(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                     BOOL bSelected) override;

  // Remakes a GDI object as a solid brush or 1-pixel pen of a colour.
  static void RemakeBrush(CBrush& brush, COLORREF colour);
  // An MFC pen must hold no handle when a new one is created in it, so an existing pen has to be
  // deleted first. It must not be selected in a DC at that moment.
  static void RemakePen(CPen& pen, COLORREF colour);

  // Shared by the whole program and kept when a look is destroyed. CleanStyle sets it to kBlue, so
  // code that cleans and wants to keep the choice has to save it first, as the destructor does.
  static int m_nCurrentStyle;
  // Null means that no module has been picked, which makes OnUpdateSystemColors call SetStyle.
  // While it is set, a load makes it the resource module and puts the previous one back
  // afterwards. It is borrowed and never freed here.
  static HINSTANCE m_hStyleModule;
  // Used by MakeResourceID and emptied by CleanStyle, so that the IDs of one style are not looked
  // up with the prefix of another.
  static CString m_strImagePrefix;
  // Copied with the target colour into the tag reader at the start of each load and taken out at
  // the end. A new value therefore shows only after the style is loaded again.
  static COLORREF m_clrToneBase;
  // The second half of the pair. Set both before a load, since they are lent together.
  static COLORREF m_clrToneTarget;

  // Load state.
  BOOL m_bLoaded = FALSE;
  // Entry 0 is the normal size and entry 1 the small one, as GetNcBtnSize reads them.
  CSize m_szNcBtnSize[2];
  BOOL m_bNcTextCenter = FALSE;

  // Tool bar and status bar skins.
  CDovoToolBarImages m_imgToolBarGripper;
  CDovoToolBarImages m_imgToolBarTear;
  CDovoControlRenderer m_ctrlStatusBarBack;
  CDovoControlRenderer m_ctrlStatusBarBackExt;
  CDovoToolBarImages m_imgStatusBarPaneBorder;
  CDovoToolBarImages m_imgStatusBarSizeBox;

  // Caption buttons and caption; [0] normal, [1] small.
  CDovoControlRenderer m_ctrlSysBtnBack[2];
  // The index has the same meaning in each of these pairs of caption button skins and glyphs, so
  // one index has to be used for back and glyph alike.
  CDovoControlRenderer m_ctrlSysBtnBackClose[2];
  CDovoToolBarImages m_imgSysBtnClose[2];
  CDovoToolBarImages m_imgSysBtnRestore[2];
  CDovoToolBarImages m_imgSysBtnMaximize[2];
  CDovoToolBarImages m_imgSysBtnMinimize[2];
  CDovoToolBarImages m_imgSysBtnHelp[2];
  // Empty until a font is created in it, so its handle has to be tested before it is used.
  CFont m_fontCaption;
  COLORREF m_clrAppCaptionActiveStart = CLR_NONE;
  COLORREF m_clrAppCaptionActiveFinish = CLR_NONE;
  COLORREF m_clrAppCaptionInactiveStart = CLR_NONE;
  COLORREF m_clrAppCaptionInactiveFinish = CLR_NONE;
  COLORREF m_clrAppCaptionActiveText = CLR_NONE;
  COLORREF m_clrAppCaptionInactiveText = CLR_NONE;
  COLORREF m_clrAppCaptionActiveTitleText = CLR_NONE;
  COLORREF m_clrAppCaptionInactiveTitleText = CLR_NONE;
  COLORREF m_clrMainClientArea = CLR_NONE;
  CBrush m_brMainClientArea;

  // Bar texts.
  COLORREF m_clrMenuBarGradientLight = CLR_NONE;
  COLORREF m_clrMenuBarGradientDark = CLR_NONE;
  COLORREF m_clrMenuBarGradientVertLight = CLR_NONE;
  COLORREF m_clrMenuBarGradientVertDark = CLR_NONE;
  COLORREF m_clrMenuBarBtnText = CLR_NONE;
  COLORREF m_clrMenuBarBtnTextHighlighted = CLR_NONE;
  COLORREF m_clrMenuBarBtnTextDisabled = CLR_NONE;
  COLORREF m_clrToolBarBtnText = CLR_NONE;
  COLORREF m_clrToolBarBtnTextHighlighted = CLR_NONE;
  COLORREF m_clrToolBarBtnTextDisabled = CLR_NONE;
  COLORREF m_clrMenuText = CLR_NONE;
  COLORREF m_clrMenuTextHighlighted = CLR_NONE;
  COLORREF m_clrMenuTextDisabled = CLR_NONE;
  COLORREF m_clrStatusBarText = CLR_NONE;
  COLORREF m_clrStatusBarTextDisabled = CLR_NONE;
  COLORREF m_clrExtendedStatusBarTextDisabled = CLR_NONE;

  // Edit and combo boxes.
  COLORREF m_clrEditBorder = CLR_NONE;
  COLORREF m_clrEditBorderDisabled = CLR_NONE;
  COLORREF m_clrEditBorderHighlighted = CLR_NONE;
  COLORREF m_clrEditSelection = CLR_NONE;
  COLORREF m_clrComboBorder = CLR_NONE;
  COLORREF m_clrComboBorderDisabled = CLR_NONE;
  COLORREF m_clrComboBorderPressed = CLR_NONE;
  COLORREF m_clrComboBorderHighlighted = CLR_NONE;
  COLORREF m_clrComboBtnStart = CLR_NONE;
  COLORREF m_clrComboBtnFinish = CLR_NONE;
  COLORREF m_clrComboBtnBorder = CLR_NONE;
  COLORREF m_clrComboBtnStartDisabled = CLR_NONE;
  COLORREF m_clrComboBtnFinishDisabled = CLR_NONE;
  COLORREF m_clrComboBtnBorderDisabled = CLR_NONE;
  COLORREF m_clrComboBtnStartPressed = CLR_NONE;
  COLORREF m_clrComboBtnFinishPressed = CLR_NONE;
  COLORREF m_clrComboBtnBorderPressed = CLR_NONE;
  COLORREF m_clrComboBtnStartHighlighted = CLR_NONE;
  COLORREF m_clrComboBtnFinishHighlighted = CLR_NONE;
  COLORREF m_clrComboBtnBorderHighlighted = CLR_NONE;
  COLORREF m_clrComboSelection = CLR_NONE;
  CDovoControlRenderer m_ctrlComboBoxBtn;

  // Header controls.
  COLORREF m_clrHeaderNormalStart = CLR_NONE;
  COLORREF m_clrHeaderNormalFinish = CLR_NONE;
  COLORREF m_clrHeaderNormalBorder = CLR_NONE;
  COLORREF m_clrHeaderNormalText = CLR_NONE;
  COLORREF m_clrHeaderHighlightedStart = CLR_NONE;
  COLORREF m_clrHeaderHighlightedFinish = CLR_NONE;
  COLORREF m_clrHeaderHighlightedBorder = CLR_NONE;
  COLORREF m_clrHeaderHighlightedText = CLR_NONE;
  COLORREF m_clrHeaderPressedStart = CLR_NONE;
  COLORREF m_clrHeaderPressedFinish = CLR_NONE;
  COLORREF m_clrHeaderPressedBorder = CLR_NONE;
  COLORREF m_clrHeaderPressedText = CLR_NONE;

  // Separators and menu groups.
  COLORREF m_clrSeparator1 = CLR_NONE;
  COLORREF m_clrSeparator2 = CLR_NONE;
  // A pen without a handle until one is created; test GetSafeHandle before selecting it.
  CPen m_penSeparator2;
  CPen m_penToolBarBottomLineLight;
  COLORREF m_clrMenuGroupText = CLR_NONE;
  // Its handle decides what GetGridCaptionBrush returns. A brush left over from an earlier style
  // would hide the fallback to the bar background, so it has to be deleted when styles change.
  CBrush m_brMenuGroupBackground;

  // Caption bar.
  COLORREF m_clrCaptionBarText = CLR_NONE;
  COLORREF m_clrCaptionBarTextMessage = CLR_NONE;

  // Frames, popups and menus.
  CDovoControlRenderer m_ctrlMainBorder;
  // Not covered by HasFrameSkins: a missing image here leaves the style loaded, and drawing code
  // has to cope with a renderer without frames.
  CDovoControlRenderer m_ctrlMDIChildBorder;
  CDovoControlRenderer m_ctrlDialogBorder;
  // Checked by HasFrameSkins together with m_ctrlMainBorder. If the style names an image for it
  // and no frame results, the whole style counts as not loaded.
  CDovoControlRenderer m_ctrlMainBorderCaption;
  CDovoControlRenderer m_ctrlMainBorderAppCaption;
  CDovoControlRenderer m_ctrlPopupBorder;
  CDovoControlRenderer m_ctrlPopupResizeBar;
  CDovoToolBarImages m_imgPopupResizeBarIconHV;
  CDovoToolBarImages m_imgPopupResizeBarIconHVT;
  CDovoToolBarImages m_imgPopupResizeBarIconV;
  CDovoControlRenderer m_ctrlMenuBarBtn;
  CDovoControlRenderer m_ctrlMenuItemBack;
  CDovoToolBarImages m_imgMenuItemMarkerC;
  CDovoToolBarImages m_imgMenuItemMarkerR;
  CDovoToolBarImages m_imgMenuItemPin;
  CDovoControlRenderer m_ctrlMenuItemShowAll;
  CDovoControlRenderer m_ctrlMenuHighlighted[2];
  CDovoControlRenderer m_ctrlMenuButtonBorder;
  CDovoControlRenderer m_ctrlMenuScrollBtn[2];
  CDovoControlRenderer m_ctrlToolBarBtn;

  // Task pane.
  COLORREF m_clrTaskGroupCaptionDarkHighlighted = CLR_NONE;
  COLORREF m_clrTaskGroupCaptionLightHighlighted = CLR_NONE;
  COLORREF m_clrTaskSpecialCaptionDarkHighlighted = CLR_NONE;
  COLORREF m_clrTaskSpecialCaptionLightHighlighted = CLR_NONE;
  COLORREF m_clrTaskSpecialCaptionText = CLR_NONE;
  COLORREF m_clrTaskSpecialCaptionTextHighlighted = CLR_NONE;
  COLORREF m_clrTaskGroupCaptionText = CLR_NONE;
  COLORREF m_clrTaskGroupCaptionTextHighlighted = CLR_NONE;
  CDovoControlRenderer m_ctrlTaskScrollBtn;

  // Tabs; renderer [1] is [0] upside down, for tabs at the bottom.
  COLORREF m_clrTabTextActive = CLR_NONE;
  COLORREF m_clrTabTextInactive = CLR_NONE;
  COLORREF m_clrTabTextHighlighted = CLR_NONE;
  CDovoControlRenderer m_ctrlTab3D[2];
  COLORREF m_clrTab3DFace = CLR_DEFAULT;
  // The 3D tab frame colours start as CLR_DEFAULT, 0xFF000000, while the tab text colours start as
  // CLR_NONE, 0xFFFFFFFF. A test for an unset colour has to use the constant that belongs to the
  // field.
  COLORREF m_clrTab3DBlack = CLR_DEFAULT;
  COLORREF m_clrTab3DDark = CLR_DEFAULT;
  COLORREF m_clrTab3DDarkShadow = CLR_DEFAULT;
  COLORREF m_clrTab3DLight = CLR_DEFAULT;
  COLORREF m_clrTab3DHighlight = CLR_DEFAULT;
  // From here the marker for an unset colour is CLR_NONE again.
  COLORREF m_clrTab3DTextActive = CLR_NONE;
  COLORREF m_clrTab3DTextInactive = CLR_NONE;
  COLORREF m_clrTab3DTextHighlighted = CLR_NONE;
  CDovoControlRenderer m_ctrlTabFlat[2];
  COLORREF m_clrTabFlatFace = CLR_DEFAULT;
  // The same split as for the 3D tabs: CLR_DEFAULT for the frame colours, CLR_NONE for the texts.
  COLORREF m_clrTabFlatBlack = CLR_DEFAULT;
  COLORREF m_clrTabFlatDark = CLR_DEFAULT;
  COLORREF m_clrTabFlatDarkShadow = CLR_DEFAULT;
  COLORREF m_clrTabFlatLight = CLR_DEFAULT;
  COLORREF m_clrTabFlatHighlight = CLR_DEFAULT;
  CPen m_penTabFlatInner[2];
  CPen m_penTabFlatOuter[2];
  COLORREF m_clrTabFlatTextActive = CLR_NONE;
  COLORREF m_clrTabFlatTextInactive = CLR_NONE;
  COLORREF m_clrTabFlatTextHighlighted = CLR_NONE;

  // Outlook bar.
  CDovoControlRenderer m_ctrlOutlookWndBar;
  CDovoControlRenderer m_ctrlOutlookWndPageBtn;
  COLORREF m_clrOutlookPageTextNormal = CLR_NONE;
  COLORREF m_clrOutlookPageTextHighlighted = CLR_NONE;
  COLORREF m_clrOutlookPageTextPressed = CLR_NONE;
  COLORREF m_clrOutlookCaptionTextNormal = CLR_NONE;
  CDovoControlRenderer m_ctrlOutlookSplitter;

  // Scroll bars: [0] horizontal, [1] vertical; then style 1 or 2.
  CDovoControlRenderer m_ctrlScrollBar_Back[2][2];
  // The second index runs from 0 to 1 for styles 1 and 2, so one has to be taken off a style
  // number before it can be used: the vertical bar in style 2 is [1][1]. The four scroll bar
  // arrays share this layout.
  CDovoControlRenderer m_ctrlScrollBar_Item[2][2];
  CDovoControlRenderer m_ctrlScrollBar_ThumbBack[2][2];
  CDovoControlRenderer m_ctrlScrollBar_ThumbIcon[2][2];

  // Slider thumbs: both, up, top, right, vertical, left.
  CDovoControlRenderer m_ctrlSliderThumb[6];

  // Ribbon.
  COLORREF m_clrRibbonBarBtnText = CLR_NONE;
  COLORREF m_clrRibbonBarBtnTextHighlighted = CLR_NONE;
  COLORREF m_clrRibbonBarBtnTextDisabled = CLR_NONE;
  CDovoControlRenderer m_ctrlRibbonCaptionQA;
  CDovoControlRenderer m_ctrlRibbonCaptionQA_Glass;
  COLORREF m_clrRibbonCategoryText = CLR_NONE;
  COLORREF m_clrRibbonCategoryTextHighlighted = CLR_NONE;
  COLORREF m_clrRibbonCategoryTextActive = CLR_NONE;
  COLORREF m_clrRibbonCategoryTextDisabled = CLR_NONE;
  CDovoControlRenderer m_ctrlRibbonCategoryBack;
  CDovoControlRenderer m_ctrlRibbonCategoryTab;
  CDovoControlRenderer m_ctrlRibbonCategoryTabSep;
  CDovoControlRenderer m_ctrlRibbonCategoryBtnPage[2];
  COLORREF m_clrRibbonPanelText = CLR_NONE;
  COLORREF m_clrRibbonPanelTextHighlighted = CLR_NONE;
  COLORREF m_clrRibbonPanelCaptionText = CLR_NONE;
  COLORREF m_clrRibbonPanelCaptionTextHighlighted = CLR_NONE;
  CDovoControlRenderer m_ctrlRibbonPanelBack_T;
  CDovoControlRenderer m_ctrlRibbonPanelBack_B;
  CDovoToolBarImages m_RibbonPanelSeparator;
  CDovoControlRenderer m_ctrlRibbonPanelQAT;
  CDovoControlRenderer m_ctrlRibbonMainPanel;
  CDovoControlRenderer m_ctrlRibbonMainPanelBorder;
  CDovoControlRenderer m_ctrlRibbonBtnMainPanel;
  COLORREF m_clrRibbonMainPanelBkgnd = CLR_DEFAULT;
  // Separate from the colour above it: changing the colour does not change a brush already made,
  // so the two have to be set together.
  CBrush m_brRibbonMainPanelBkgnd;
  CDovoControlRenderer m_ctrlRibbonBtnGroup_S;
  CDovoControlRenderer m_ctrlRibbonBtnGroup_F;
  CDovoControlRenderer m_ctrlRibbonBtnGroup_M;
  CDovoControlRenderer m_ctrlRibbonBtnGroup_L;
  CDovoControlRenderer m_ctrlRibbonBtnGroupMenu_F[2];
  CDovoControlRenderer m_ctrlRibbonBtnGroupMenu_M[2];
  CDovoControlRenderer m_ctrlRibbonBtnGroupMenu_L[2];
  CDovoControlRenderer m_ctrlRibbonBtn[2];
  CDovoControlRenderer m_ctrlRibbonBtnMenuH[2];
  CDovoControlRenderer m_ctrlRibbonBtnMenuV[2];
  CDovoControlRenderer m_ctrlRibbonBtnLaunch;
  CDovoToolBarImages m_RibbonBtnLaunchIcon;
  CDovoControlRenderer m_ctrlRibbonBtnMain;
  CDovoControlRenderer m_ctrlRibbonBtnDefault;
  CDovoControlRenderer m_ctrlRibbonBtnDefaultIcon;
  CDovoToolBarImages m_RibbonBtnDefaultImage;
  CDovoControlRenderer m_ctrlRibbonBtnDefaultQATIcon;
  CDovoControlRenderer m_ctrlRibbonBtnDefaultQAT;
  CDovoControlRenderer m_ctrlRibbonBtnCheck;
  CDovoControlRenderer m_ctrlRibbonBtnRadio;
  CDovoControlRenderer m_ctrlRibbonBtnPush;
  CDovoControlRenderer m_ctrlRibbonBtnGroup;
  CDovoControlRenderer m_ctrlRibbonBtnPalette[3];
  CDovoControlRenderer m_ctrlRibbonBtnStatusPane;
  CDovoControlRenderer m_ctrlRibbonSliderThumb;
  CDovoControlRenderer m_ctrlRibbonSliderThumbA[5];
  CDovoControlRenderer m_ctrlRibbonSliderBtnPlus;
  CDovoControlRenderer m_ctrlRibbonSliderBtnMinus;
  CDovoControlRenderer m_ctrlRibbonProgressBack;
  CDovoControlRenderer m_ctrlRibbonProgressNormal;
  CDovoControlRenderer m_ctrlRibbonProgressNormalExt;
  CDovoControlRenderer m_ctrlRibbonProgressInfinity;
  CDovoControlRenderer m_ctrlRibbonProgressBackV;
  CDovoControlRenderer m_ctrlRibbonProgressNormalV;
  CDovoControlRenderer m_ctrlRibbonProgressNormalExtV;
  CDovoControlRenderer m_ctrlRibbonProgressInfinityV;
  CDovoControlRenderer m_ctrlRibbonBorder_QAT;
  CDovoControlRenderer m_ctrlRibbonBorder_Floaty;
  CDovoControlRenderer m_ctrlRibbonBorder_Panel;
  CDovoControlRenderer m_ctrlRibbonKeyTip;
  COLORREF m_clrRibbonKeyTipTextNormal = CLR_NONE;
  COLORREF m_clrRibbonKeyTipTextDisabled = CLR_NONE;
  COLORREF m_clrRibbonEdit = CLR_NONE;
  COLORREF m_clrRibbonEditDisabled = CLR_NONE;
  COLORREF m_clrRibbonEditHighlighted = CLR_NONE;
  COLORREF m_clrRibbonEditPressed = CLR_NONE;
  COLORREF m_clrRibbonEditBorder = CLR_NONE;
  COLORREF m_clrRibbonEditBorderDisabled = CLR_NONE;
  COLORREF m_clrRibbonEditBorderHighlighted = CLR_NONE;
  COLORREF m_clrRibbonEditBorderPressed = CLR_NONE;
  COLORREF m_clrRibbonEditSelection = CLR_NONE;
  COLORREF m_clrRibbonComboBtnStart = CLR_NONE;
  COLORREF m_clrRibbonComboBtnFinish = CLR_NONE;
  COLORREF m_clrRibbonComboBtnBorder = CLR_NONE;
  COLORREF m_clrRibbonComboBtnStartDisabled = CLR_NONE;
  COLORREF m_clrRibbonComboBtnFinishDisabled = CLR_NONE;
  COLORREF m_clrRibbonComboBtnBorderDisabled = CLR_NONE;
  COLORREF m_clrRibbonComboBtnStartPressed = CLR_NONE;
  COLORREF m_clrRibbonComboBtnFinishPressed = CLR_NONE;
  COLORREF m_clrRibbonComboBtnBorderPressed = CLR_NONE;
  COLORREF m_clrRibbonComboBtnStartHighlighted = CLR_NONE;
  COLORREF m_clrRibbonComboBtnFinishHighlighted = CLR_NONE;
  COLORREF m_clrRibbonComboBtnBorderHighlighted = CLR_NONE;
  CDovoControlRenderer m_ctrlRibbonComboBoxBtn;
  CDovoControlRenderer m_ctrlRibbonContextPanelBack_T;
  CDovoControlRenderer m_ctrlRibbonContextPanelBack_B;
  COLORREF m_clrRibbonContextPanelText = CLR_NONE;
  COLORREF m_clrRibbonContextPanelTextHighlighted = CLR_NONE;
  COLORREF m_clrRibbonContextPanelCaptionText = CLR_NONE;
  COLORREF m_clrRibbonContextPanelCaptionTextHighlighted = CLR_NONE;
  // Cache answers -1 for a size it already holds. Drawing code therefore asks FindIndex first,
  // calls Cache only when that gives -1, and passes the index to Get.
  CDovoBitmapCache m_cacheRibbonContextPanelBack_T;
  // Holds bitmaps of its own and no pointer to the renderer it was filled from, so the two may be
  // destroyed in either order; only a change of the renderer calls for Clear.
  CDovoBitmapCache m_cacheRibbonContextPanelBack_B;
  CDovoControlRenderer m_ctrlRibbonContextSeparator;
  // Red, orange, yellow, green, blue, indigo, violet.
  CContextCategory m_ctrlRibbonContextCategory[7];

  // Frames of the ribbon renderers drawn through a cache.
  CDovoBitmapCache m_cacheRibbonCategoryBack;
  // Sizes pile up until Clear, since no entry is dropped on its own. A part drawn at many heights
  // and widths, as while a window is being resized, adds a full set of frames for each one.
  CDovoBitmapCache m_cacheRibbonPanelBack_T;
  CDovoBitmapCache m_cacheRibbonPanelBack_B;
  CDovoBitmapCache m_cacheRibbonBtnDefault;
  // An entry holds the frames in the renderer's own order, so the frame number used with the
  // renderer also works with the cached item.
  CDovoBitmapCache m_cacheRibbonBtnGroup_S;
  CDovoBitmapCache m_cacheRibbonBtnGroup_F;
  CDovoBitmapCache m_cacheRibbonBtnGroup_M;
  CDovoBitmapCache m_cacheRibbonBtnGroup_L;
  // Arrays like the renderers of the same name: a frame must come from the cache with the
  // renderer's index, or the two variants would share bitmaps at equal sizes.
  CDovoBitmapCache m_cacheRibbonBtnGroupMenu_F[2];
  CDovoBitmapCache m_cacheRibbonBtnGroupMenu_M[2];
  CDovoBitmapCache m_cacheRibbonBtnGroupMenu_L[2];

  // The style's type times ten; types below 20 draw some parts differently.
  int m_nType = 20;

  // Planner.
  COLORREF m_clrPlannerTodayCaptionGradient[4] = {};
  // Starts as CLR_NONE, unlike the gradient above, which starts as zeros. Zero is plain black, so
  // an unset gradient entry cannot be told from a black one.
  COLORREF m_clrPlannerTodayBorder = CLR_NONE;
  COLORREF m_clrPlannerNcArea = CLR_NONE;
  COLORREF m_clrPlannerNcLine = CLR_NONE;
  COLORREF m_clrPlannerNcText = CLR_NONE;

  // Grid.
  COLORREF m_clrGridHeaderNormalStart = CLR_NONE;
  COLORREF m_clrGridHeaderNormalFinish = CLR_NONE;
  COLORREF m_clrGridHeaderNormalBorder = CLR_NONE;
  COLORREF m_clrGridHeaderPressedStart = CLR_NONE;
  COLORREF m_clrGridHeaderPressedFinish = CLR_NONE;
  COLORREF m_clrGridHeaderPressedBorder = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalBackStart = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalBackFinish = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedBackStart = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedBackFinish = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalBorderHighlighted = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalBorderShadow = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedBorderHighlighted = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedBorderShadow = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalSignStart = CLR_NONE;
  COLORREF m_clrGridHeaderAllNormalSignFinish = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedSignStart = CLR_NONE;
  COLORREF m_clrGridHeaderAllPressedSignFinish = CLR_NONE;
  // Holds no handle until a pen is created in it, so it cannot be selected before that.
  CPen m_penGridSeparator;
  COLORREF m_clrGridLeftOffset = CLR_NONE;
  COLORREF m_clrGridGroupLine = CLR_NONE;
  COLORREF m_clrGridGroupSubLine = CLR_NONE;

  // Popup windows.
  COLORREF m_clrPopupGradientLight = CLR_NONE;
  COLORREF m_clrPopupGradientDark = CLR_NONE;

  // Tooltips.
  CDovoToolTipStyle m_ToolTipParams;
  BOOL m_bToolTipParams = FALSE;

  // Ribbon hyperlinks.
  COLORREF m_clrRibbonHyperlinkInactive = CLR_NONE;
  COLORREF m_clrRibbonHyperlinkActive = CLR_NONE;
  COLORREF m_clrRibbonStatusbarHyperlinkInactive = CLR_NONE;
  COLORREF m_clrRibbonStatusbarHyperlinkActive = CLR_NONE;

  // Dialogs.
  COLORREF m_clrDlgBackground = CLR_NONE;
  // While it has no handle, GetDlgBackBrush returns the global bar face brush. It has to be
  // deleted for a style without a dialog background, or dialogs would keep the old one.
  CBrush m_brDlgBackground;
  COLORREF m_clrDlgButtonsArea = CLR_NONE;

  // Calculator.
  CDovoControlRenderer m_ctrlCalculatorBtn;
  COLORREF m_clrCalculatorBtnText = CLR_NONE;
  COLORREF m_clrCalculatorBtnTextExtended = CLR_NONE;
  COLORREF m_clrCalculatorBtnTextUser = CLR_NONE;

  CBrush m_brListControlFill;
  CDovoGridColors m_GridColors;
  // In the scenic ribbon, panel captions take the panel text colours.
  BOOL m_bScenicPanelCaptionText = TRUE;
  // The window whose frame is being drawn, NULL otherwise.
  CWnd* m_pDrawingNcWnd = nullptr;

  // Loads the named style text with the style's module and tone pair and
  // reads its STYLE element, whose result becomes the style-loaded flag;
  // FALSE when the text is missing.
  BOOL LoadStyle(const CString& resourceName, int styleType);

  // Caption queries: the frame's caption buttons and the ribbon caption's toolbar.
  // The 2010 look's caption buttons.
  virtual BOOL UseAlternateCaptionButtons() const { return FALSE; }
  // Styles of type 10 put the toolbar right at the application button.
  int GetRibbonQATCaptionOffset() const override {
    // Type 10 gives 0. Other types, such as the default 20, keep the offset of the 2003 look.
    return m_nType == 10 ? 0 : CDovoVisualManager2003::GetRibbonQATCaptionOffset();
  }

 private:
  void ParseGridHeader(CDovoTagManager& header);
  void DeriveGridSelectAllColors();
  void ParseGridSelectAllArea(CDovoTagManager& area);
  void SetGridColorsFromLook();
  // Runs only after LoadStyle has found its text, and can only withdraw the loaded flag, not set
  // it.
  BOOL HasFrameSkins();
  void DeriveEditDefaults();
  void DeriveComboDefaults();
  void DeriveTabTextDefaults();
  void DeriveRibbonDefaults();
  void DeriveGridDefaults();
  void ReadGlobalHighlights(CDovoTagManager& tm);
  void ReadCaption(const CString& strItem);
  void ReadCaptionButtons(const CString& strItem);
  void ReadMenuGlyphColors(CDovoTagManager& tm);
  void ReadBarsDefault(CDovoTagManager& tm);
  void ReadBarsToolBar(CDovoTagManager& tm);
  void ReadBarsMenuBar(CDovoTagManager& tm);
  void ReadBarsPopupBar(CDovoTagManager& tm);
  void ReadBarsStatusBar(CDovoTagManager& tm);
  void ReadBarsCaptionBar(CDovoTagManager& tm);
  void ReadBarsScrollBar(CDovoTagManager& tm);
  void ReadComboButton(const CString& strItem);
  void ReadTaskGroup(const CString& strItem);
  // The last parameter is a reference to an array of exactly two renderers, which fits the [2]
  // pairs for top and bottom tabs and keeps out a single renderer.
  void ReadTabButton(CDovoTagManager& tm, LPCTSTR image, CDovoControlRenderer (&renderers)[2]);
  void ReadTabFlatPens(CDovoTagManager& tm);
  void ResetNoneColors();
  void ResetFixedColors();
  void CleanRenderers();
  // Belongs with CleanRenderers: a cache left full would go on serving the old style's frames,
  // because a lookup compares nothing but the size.
  void ClearStripsAndCaches();
  void DeleteStyleGdiObjects();
  // The dialog implementation of a CDovoDialog or CDovoPropertySheet, NULL for other windows.
  static CDovoDlgImpl* DialogImplOf(CWnd* pWnd);
  // The ribbon's caption: its quick access toolbar and the title.
  void DrawRibbonCaptionQAT(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectText, BOOL bGlass, UINT image);
  // rectText is passed by reference, so the caller's rectangle may have changed when this returns.
  void DrawRibbonCaptionText(CDC* pDC, CWnd* frame, CRect& rectText, BOOL bActive, BOOL bGlass, BOOL bCenter);
  // Grows the caption by the ribbon's caption row and draws it.
  void DrawNcRibbonCaption(CDC* pDC, CRect& rectCaption, CDovoRibbonBar* pRibbonBar, BOOL bActive);
  // Below type 20 a caption is a gradient under the skin's frame.
  void DrawNcCaptionGradient(CDC* pDC, CDovoControlRenderer& skin, const CRect& rect, UINT frame);
  // The top border of a dialog without a caption bar: one pixel on the left, top and right.
  void DrawNcDialogStripFrame(CDC* pDC, const CRect& rect, UINT frame);
  // Draws the icon and answers where the caption's contents go on.
  int DrawNcIcon(CDC* pDC, HICON hIcon, const CRect& content, BOOL bMaximized, int borderWidth, int captionHeight);
  // Works out a window's caption rectangle, title and icon and draws the caption.
  void DrawNcCaptionOf(CDC* pDC, CWnd* pWnd, CRect& rectCaption, const CRect& rectClient, BOOL bActive,
                       const CObList& lstSysButtons);
  void DrawNcBorder(CDC* pDC, CWnd* pWnd, const CRect& rectBorder, BOOL bDialog, BOOL bActive);
  void DrawNcCaptionBack(CDC* pDC, const CRect& rect, BOOL bMaximized, int borderHeight, UINT frame, BOOL bDialogStrip);
  // Draws the buttons and answers where the text must end.
  int DrawNcCaptionButtons(CDC* pDC, const CObList& lstSysButtons, DWORD dwStyle, CSize border, int textRight,
                           BOOL bActive);
  // A selected or focused list item: the ribbon button skin when the item is at least minHeight high after
  // losing a pixel above and below, else a framed fill.
  COLORREF FillListItem(CDC* pDC, CRect rect, BOOL bFocused, BOOL bSelected, int minHeight);

  // The menu shadow colour the Office 2003 look derived: the style's own
  // gives way to it whenever the style is reset.
  COLORREF m_clrPopupShadowUnstyled = CLR_NONE;
};
