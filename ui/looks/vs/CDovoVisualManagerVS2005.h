#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/looks/office2003/CDovoVisualManager2003.h"

// The VS2005 look: the Office 2003 colours toned down, highlight-coloured
// docking captions, Office XP tabs with the active one in the window colour,
// chamfered auto-hide buttons and smart docking.
class CDovoVisualManagerVS2005 : public CDovoVisualManager2003 {
  DECLARE_DYNCREATE(CDovoVisualManagerVS2005)

 public:
  CDovoVisualManagerVS2005();
  ~CDovoVisualManagerVS2005() override;

  // VS2005 look: colours.
  void OnUpdateSystemColors() override;

  // VS2005 look: bars, separators and highlighted areas.
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CDovoToolbarButton* pButton) override;
  void OnDrawToolBoxFrame(CDC* pDC, const CRect& rect) override;
  COLORREF GetPropertyGroupColor(CDovoPropertyList* pControl) override;
  BOOL GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) override;

  // VS2005 look: captions and caption buttons.
  COLORREF OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                   CRect rectButtons) override;
  void OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                           BOOL bDisabled, int nImageID = -1) override;
  int GetDockingBarCaptionExtraHeight() const override { return -2; }
  BOOL IsOutlookBarCaptionBorder(CDovoOutlookWnd* /*pWnd*/) override { return FALSE; }

  // VS2005 look: tabs.
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override;
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override;
  void GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                         COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace,
                         CBrush*& pbrBlack) override;
  int GetMDITabsBorderSize() override { return 1; }
  int GetDockingTabsBorderSize() override;

  // VS2005 look: auto-hide buttons.
  BOOL HasOverlappedAutoHideButtons() const override { return FALSE; }
  void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* pButton) override;
  void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize, CDovoAutoHideButton* pButton) override;
  // The button's outline, open towards the strip edge; returns the number of points.
  virtual int CreateAutoHideButtonPolygon(CRect rect, DWORD dwAlignmentStyle, std::unique_ptr<POINT[]>& points);

 protected:
  // The colour scheme is 1 (blue) or 2 (olive green).
  BOOL IsBlueOrOliveScheme() const { return m_nWindowsColorScheme == 1 || m_nWindowsColorScheme == 2; }
  // The scheme is one of the three standard ones.
  BOOL IsStandardScheme() const { return m_nWindowsColorScheme >= 1 && m_nWindowsColorScheme <= 3; }

  // The combo box theme's border, which outlines the active tab of style 5
  // tab windows; -1, and no pen, without a theme that gives one.
  COLORREF m_clrActiveTabBorder = static_cast<COLORREF>(-1);
  CPen m_penActiveTabBorder;
  // Blue and olive schemes only: an open toolbar menu button and a checked menu item.
  CBrush m_brMenuButtonDroppedDown;
  CBrush m_brMenuItemChecked;
  // The look's own copy of the theme's scheme: the Office 2003 look's may be switched off.
  int m_nWindowsColorScheme = -1;

 private:
  // The colour steps on top of the Office 2003 look's; returns the fills of
  // the dropped-down menu button and the checked menu item.
  void AdjustColors(COLORREF& droppedDown, COLORREF& checked);
  void AdjustToolBarGradients();
  void AdjustSchemeColors();
  COLORREF ReadActiveTabBorder() const;
  void RecreateOwnBrushesAndPen(COLORREF droppedDown, COLORREF checked);
  // The dropped-down or checked menu button fill; FALSE when the button is not one of them.
  BOOL FillMenuButtonArea(CDC* pDC, const CRect& rect, CBrush* pBrush, CDovoToolbarButton* pButton);
};
