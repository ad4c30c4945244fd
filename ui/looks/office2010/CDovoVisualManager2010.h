#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/office2007/CDovoBitmapCache.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// The Office 2010 look: the 2007 look with styles of its own, a ribbon
// section that adds the backstage view and the 2010 ribbon skins. Without a
// style it draws as the 2007 look does without one.
class CDovoVisualManager2010 : public CDovoVisualManager2007 {
  DECLARE_DYNCREATE(CDovoVisualManager2010)

 public:
  enum Style { kBlue = 0, kSilver = 1, kBlack = 2 };

  // The 2010 skins of one context-category colour of the ribbon.
  struct ContextCategoryParts {
    void CleanUp();

    CDovoControlRenderer m_ctrlSeparator;
    CDovoControlRenderer m_ctrlPanel;
    CDovoControlRenderer m_ctrlTabGlow;
    CDovoBitmapCache m_cachePanel;
  };

  CDovoVisualManager2010();
  ~CDovoVisualManager2010() override;

  static CString GetStyleResourceName(int nStyle);
  static BOOL SetStyle(int nStyle);
  static int GetStyle() { return m_nStyle2010; }
  static void CleanStyle();
  static void SetResourceHandle(HINSTANCE hinstRes);

  void OnUpdateSystemColors() override;
  void ResetStyleColors() override;
  BOOL ParseStyleXMLVersion(const CString& strItem) override;
  BOOL ParseStyleXMLRibbon(const CString& strItem) override;

  // Look queries.
  int GetMessageBarMargin() const override { return 0; }
  BOOL IsDarkScheme() const override { return m_nStyle2010 == kBlack; }

  static int m_nStyle2010;

  // Ribbon skins of the 2010 look.
  CDovoToolBarImages m_RibbonBtnMinimizeIcon;
  CDovoControlRenderer m_ctrlRibbonCategoryTabFrame;
  CDovoControlRenderer m_ctrlRibbonPanelBack;
  CDovoControlRenderer m_ctrlRibbonBtnGroupSeparator;

  // Backstage view.
  CDovoControlRenderer m_ctrlRibbonBsBtnNormal;
  CDovoControlRenderer m_ctrlRibbonBsBtnView;
  CDovoToolBarImages m_RibbonBsBtnViewIcon;
  CDovoToolBarImages m_RibbonBsListIcon;
  CDovoToolBarImages m_RibbonBsSeparatorHorz;
  CDovoToolBarImages m_RibbonBsSeparatorVert;
  CDovoControlRenderer m_ctrlRibbonBsPanelBack;
  COLORREF m_clrRibbonBsTextNormal = CLR_NONE;
  COLORREF m_clrRibbonBsTextHighlighted = CLR_NONE;
  COLORREF m_clrRibbonBsTextActive = CLR_NONE;
  COLORREF m_clrRibbonBsTextDisabled = CLR_NONE;
  CDovoControlRenderer m_ctrlRibbonBsBtnPush;

  CDovoBitmapCache m_cacheRibbonPanelBack;
  // Red, orange, yellow, green, blue, indigo, violet, as the 2007 records.
  ContextCategoryParts m_ctrlRibbonContextParts[7];
  // The application-button skins recoloured to the application button's colour.
  CDovoControlRenderer m_ctrlRibbonBtnMainColored[3];

  // Separators, backstage push buttons and the backstage list mark.
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  COLORREF OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                             BOOL bSelected) override;
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  void OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) override;
  // A popup menu's line on the menu's separator colour; lines across a menu are the standard ones.
  virtual void DrawPopupMenuSeparator(CDC* pDC, CRect rect, BOOL bHorz);
  // The frame of the backstage push-button skin for a button's state.
  static int BackstagePushButtonFrame(BOOL bDisabled, BOOL bFocused, BOOL bDefault, BOOL bPressed, BOOL bChecked,
                                      BOOL bHot);

  // Bars, caption bar, Outlook bar and data views.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  COLORREF GetCaptionBarTextColor(CDovoCaptionBar* pBar) override;
  void OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) override;
  COLORREF OnFillCaptionBarButton(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bPressed, BOOL bHighlighted,
                                  BOOL bDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton) override;
  void OnDrawCaptionBarButtonBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted,
                                    BOOL bIsDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton) override;
  void OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                               COLORREF& clrText) override;
  void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed) override;
  void OnDrawOutlookBarFrame(CDC* pDC, CRect rect) override;
  COLORREF GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override;
  COLORREF OnFillGridItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem,
                          BOOL bSortedColumn) override;
  COLORREF OnFillReportCtrlRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                         BOOL bMarked) override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;
  COLORREF OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected,
                                BOOL bNoBorder, BOOL bHorz) override;

  // Ribbon caption, application button and the band under the tabs.
  void OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) override;
  void OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText) override;
  COLORREF OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) override;
  void OnDrawRibbonContextCaptionText(CDC* pDC, CDovoRibbonContextCaption* pCaption, const CString& strText, CRect rect,
                                      BOOL bOnGlass, BOOL bActive) override;
  void OnDrawRibbonTabsSeparator(CDC* pDC, CRect rect) override;
  // The recoloured copies of the application-button skins are made again in the new colour.
  void SetMainButtonColor(COLORREF clr) override;
  // Ribbon tabs, panels and buttons.
  void OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) override;
  COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) override;
  COLORREF OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
  COLORREF OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) override;
  COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) override;
  COLORREF GetRibbonEditBackgroundColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted, BOOL bIsPaneHighlighted,
                                        BOOL bIsDisabled) override;
  void OnDrawRibbonPaletteButtonIcon(CDC* pDC, CDovoRibbonPaletteIcon* pButton, UINT idGlyph, CRect rect) override;
  int GetRibbonPopupBorderSize(const CDovoBaseRibbonElement* pElement) const override;
  void OnDrawRibbonMinimizeButtonImage(CDC* pDC, CDovoBaseRibbonElement* pButton, BOOL bRibbonIsMinimized) override;
  CSize GetRibbonMinimizeButtonImageSize() override;
  int GetRibbonButtonsGroupSeparatorWidth() override { return 3; }
  BOOL IsRibbonDrawButtonsGroupSeparator() override { return TRUE; }
  void OnDrawRibbonButtonsGroupSeparator(CDC* pDC, CRect rect) override;
  CFont* GetRibbonLargeFont() override;
  void OnDrawRibbonTabsBackground(CDC* pDC, CDovoRibbonBar* pBar, CRect rect) override;

  // Look queries answered alike with or without a scheme.
  int GetOutlookWndBottomHeight() const override { return 6; }
  BOOL IsRibbonScenicLook() const override { return TRUE; }
  int GetRibbonQATCaptionOffset() const override { return 13; }
  int GetRibbonQATCaptionGap() override { return 0; }
  BOOL IsRibbonCaptionFlat() const override { return TRUE; }
  int GetRibbonTabsSeparatorHeight() const override { return 3; }
  BOOL IsRibbonTabsOnCaption() const override { return TRUE; }
  BOOL IsLightBackground() const override { return FALSE; }
  BOOL UseAlternateCaptionButtons() const override { return TRUE; }

  // Planner areas and shadows.
  void OnFillPlanner(CDC* pDC, CDovoPlannerView* pView, CRect rect) override;
  CBrush& GetShadowBrush(CWnd* pWnd, COLORREF* pColor) override;

 private:
  // Separators and data views.
  // One row of the backstage's horizontal line across rect, tiled from the left.
  void DrawTiledSeparatorLine(CDC* pDC, const CRect& rect, int lineTop);
  // The text of a selected grid row or cell while the grid has no focus.
  COLORREF UnfocusedGridSelectionText(CDovoGridCtrl* pGrid, COLORREF clrText) const;

  // Ribbon caption and application button.
  // The skin itself while the application button has no colour, else its copy in that colour, made on first use.
  CDovoControlRenderer& ColoredSkin(CDovoControlRenderer& skin, CDovoControlRenderer& copy);
  void DrawRibbonCaptionToolbarArea(CDC* pDC, CDovoRibbonBar* pBar, BOOL bGlassMaximized, UINT image);
  void DrawRibbonCaptionFrameIcon(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectCaption, CRect& rectText);
  void DrawRibbonCaptionTitle(CDC* pDC, CWnd* frame, CRect& rectText, BOOL bActive, BOOL bGlass);
  // Ribbon buttons: a command of the backstage view's list, and the skin of such a command, recoloured to the
  // application button's colour when it has one.
  COLORREF FillBackstageCommand(CDC* pDC, CDovoRibbonButton& button);
  CDovoControlRenderer& BackstageCommandSkin(BOOL bAttachedView);
};
