#pragma once
#include <afxwin.h>

#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

// The VS2008 look: rounded gradient menu highlights, one gradient across the
// frame behind the tab areas, theme-drawn tabs and, from Vista, the theme's
// own bar and menu colours.
class CDovoVisualManagerVS2008 : public CDovoVisualManagerVS2005 {
  DECLARE_DYNCREATE(CDovoVisualManagerVS2008)

 public:
  CDovoVisualManagerVS2008();
  ~CDovoVisualManagerVS2008() override;

  // VS2008: colours and look queries.
  void OnUpdateSystemColors() override;
  BOOL IsHighlightTabsOnMouseOver() const override { return TRUE; }
  int GetMDITabsBorderSize() override { return 4; }
  BOOL IsTabActiveLineShown() const override { return FALSE; }
  void GetMenuImageMargins(CRect& rectMargins) const override { rectMargins.SetRect(4, 2, 0, 2); }
  int GetSmartDockingTheme() override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;

  // VS2008: bars, docking captions and menu-bar buttons.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea = FALSE) override;
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;

  // VS2008: menus and the customize dialog's command list.
  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
  void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) override;
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected = FALSE) override;

  // VS2008: tabs, tab areas and auto-hide buttons.
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) override;
  void OnDrawTabResizeBar(CDC* pDC, CDovoTabWnd* pTabWnd, BOOL bIsVert, CRect rect, CBrush* pbrFace,
                          CPen* pPen) override;
  void GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                         COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                         CBrush*& pbrBlack) override;
  BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize, CDovoAutoHideButton* pButton) override;

 protected:
  BOOL m_bThemedColors = FALSE;

 private:
  // The three colours of a highlighted menu item or selected command row.
  struct HighlightColors {
    COLORREF bottom;
    COLORREF top;
    COLORREF border;
  };

  // Colour update steps.
  BOOL ComputeThemedColors() const;
  void ReadExplorerBarColors();
  void DeriveThemedColors();

  HighlightColors MenuHighlightColors(BOOL blue) const;
  BOOL IsBlueScheme() { return GetStandardWindowsTheme() == 1; }
  COLORREF FillCommandRow(CDC* pDC, const CRect& rect, BOOL blueOrThemed);
  // The light grey image column of blue-scheme menus, with a separator line on its right.
  void FillGreyImageColumn(CDC* pDC, const CRect& column);

  // The frame-wide gradient behind style 5 tab areas, their buttons and resize bars.
  void FillFrameGradient(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, CWnd* pPainted);
  BOOL DrawsOwnTab(CDovoTabWnd* pTabWnd, int iTab) const;
  void DrawThemedTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd);
  COLORREF ThemedTabTextColor(int iTab, BOOL bIsActive, int state, CDovoTabWnd* pTabWnd) const;
  void DrawThemedAutoHideButton(CDC* pDC, const CRect& rect, CDovoAutoHideButton* pButton);
};
