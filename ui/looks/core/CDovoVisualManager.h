#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoWinXPThemeManager.h"

class CDovoAutoHideButton;
class CDovoComboBox;
class CDovoEdit;
class CDovoListCtrl;
class CDovoGridCtrl;
class CDovoTabWnd;
class CDovoStatusBar;
class CDovoToolBar;
class CDovoToolbarButton;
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
  // NULL selects the classic look; a class that is not a look is ignored.
  static void SetDefaultManager(CRuntimeClass* pRuntimeClass);
  static void DestroyInstance(BOOL bAutoDestroyOnly = FALSE);
  static void RedrawAll();
  static void NotifyFrames();
  static void RefreshBars();

  void SetLook2000(BOOL bLook2000 = TRUE);
  BOOL IsLook2000() const { return m_bLook2000; }
  BOOL IsTemporary() const { return m_bTemporary; }
  BOOL IsAutoDestroy() const { return m_bAutoDestroy; }
  // FALSE without a window; TRUE for a window the look never recorded.
  BOOL IsWindowActive(CWnd* pWnd) const;

  void Serialize(CArchive& ar) override;

  virtual BOOL IsWindowsThemeOpen() const { return FALSE; }
  virtual void OnUpdateSystemColors();
  virtual BOOL IsHighlightFlat() const { return TRUE; }
  virtual BOOL IsDwmCompositionEnabled();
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
  virtual int GetTabCloseButtonShift() const { return 0; }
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
  virtual BOOL IsOwnerDrawScrollBar() const { return FALSE; }
  virtual BOOL IsPushButtonBorderDrawn() { return TRUE; }
  virtual BOOL IsOwnerDrawListBox() const { return FALSE; }
  // TRUE when the look drew the whole content of the combo box itself.
  virtual BOOL OnDrawComboBoxText(CDC* /*pDC*/, CDovoComboBox* /*pComboBox*/) { return FALSE; }
  virtual COLORREF GetEditTextColor(CDovoEdit* /*pEdit*/) { return dovoGlobalData.m_colorWindowText; }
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

  // Bars, status bar, caption bar, Outlook bar, toolbar buttons and menus.
  enum CDovoButtonState { ButtonsIsRegular, ButtonsIsPressed, ButtonsIsHighlighted };
  // The classic fill needs button kinds not built yet: nothing is filled.
  virtual void OnFillButtonInterior(CDC* /*pDC*/, CDovoToolbarButton* /*pButton*/, CRect /*rect*/,
                                    CDovoButtonState /*state*/) {}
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

 protected:
  // Records a window's activation; handles of windows that are gone are
  // dropped first, so the map never outlives its windows.
  void SetWindowActive(CWnd* pWnd, BOOL bActive);
  INT_PTR GetActivationRecordCount() const { return m_ActivateFlags.GetCount(); }

  CMap<HWND, HWND, BOOL, BOOL> m_ActivateFlags;
  BOOL m_bAutoDestroy;

  static CDovoVisualManager* m_pCurrentManager;
  static CRuntimeClass* m_pDefaultManagerClass;

 private:
  void ClassicUpdateSystemColors();
  static CDovoVisualManager* CreateDefaultInstance();
};
