#pragma once
#include <afxwin.h>

#include "ui/looks/officexp/CDovoVisualManagerXP.h"

class CDovoPopupMenuBar;

// The Windows-theme look: every element the running visual style knows is
// drawn by the theme; where its theme class is not open, the Office XP look
// draws it instead.
class CDovoWinXPVisualManager : public CDovoVisualManagerXP {
  DECLARE_DYNCREATE(CDovoWinXPVisualManager)

 public:
  explicit CDovoWinXPVisualManager(BOOL bTemporary = FALSE);
  ~CDovoWinXPVisualManager() override;

  // Makes plain 3D tabs theme-drawn; the look switch sets it before creating this look.
  static BOOL m_bThemed3DTabs;

  // Bars, menus and toolbar buttons.
  BOOL IsWindowsThemeOpen() const override { return m_hThemeWindow != nullptr; }
  void OnUpdateSystemColors() override;
  BOOL IsHighlightWholeMenuItem() override { return m_hThemeMenu != nullptr; }
  CSize GetButtonExtraBorder() const override { return m_hThemeWindow != nullptr ? CSize(2, 2) : CSize(0, 0); }
  int GetPopupMenuHorzOffset() const override { return 1; }
  BOOL IsMenuConnectedToParent() const override { return FALSE; }
  BOOL DrawComboDropButtonWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  BOOL DrawComboBorderWinXP(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) override {
    return DrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted);
  }
  int GetDockingBarCaptionExtraHeight() const override { return dovoGlobalData.m_isVistaPlus ? 0 : 3; }
  BOOL IsHighlightTabsOnMouseOver() const override { return m_hThemeTab != nullptr; }
  CSize GetCaptionButtonExtraBorder() const override;
  // One pixel of border lies between the caption and the pages.
  BOOL IsOutlookBarCaptionBorder(CDovoOutlookWnd* /*pWnd*/) override { return FALSE; }
  BOOL IsGridSortArrowOption() const override { return FALSE; }
  BOOL IsPushButtonBorderDrawn() override { return TRUE; }
  BOOL DrawPushButtonWinXP(CDC* pDC, CRect rect, CDovoButton* pButton, UINT uiState) override {
    return DrawPushButton(pDC, rect, pButton, uiState);
  }
  BOOL OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) override;
  // The background of a popup menu in the system's menu colour.
  virtual void OnFillPopupMenuBackground(CDC* pDC, CRect rect);

  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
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

  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
  COLORREF GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) override;
  void OnFillMenuImageRect(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override;
  void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
  void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlight) override;
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE) override;

  // Captions, frames, tabs, controls, the tasks pane and grids.

 protected:
  BOOL m_bOfficeXPStyleMenus = FALSE;
  COLORREF m_clrCalendarCaption = static_cast<COLORREF>(-1);
  COLORREF m_clrCalendarCaptionText = static_cast<COLORREF>(-1);

 private:
  // Bars, menus and toolbar buttons.
  BOOL FillThemedPopupMenuBar(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rectClient);
  void DrawMenuSeparator(CDC* pDC, CDovoPopupMenuBar* pMenuBar, CRect rect);
  void DrawToolbarSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz);
  // A theme colour property and the colour it replaces.
  struct ThemeColor {
    int property;
    COLORREF* target;
  };
  void ReplaceGlobalColorsFromTheme();
  // Each colour the theme's part gives in its normal state; none without the theme.
  template <size_t Count>
  void ReadThemeColors(HTHEME theme, int part, const ThemeColor (&colors)[Count]);
  // The theme's colour when it gives one; else the colour stays.
  void ReadThemeColor(HTHEME theme, int part, int state, int property, COLORREF& color);
};
