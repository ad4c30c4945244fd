/*
 * Draws grid headers, selection and Gantt header cells with theme parts and supplies the grid's
 * highlight colours. The border methods for headers return a result: TRUE after themed drawing,
 * otherwise whatever the base manager answers. GetGridColors lets the XP manager fill the colour
 * set first and then replaces just the two selection blocks with menu colours.
 */
#include <vssym32.h>

#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// The selection and the selected group rows share the menu's highlight.
void SetHighlightBlock(CDovoGridColors::ColorData& block, COLORREF back, COLORREF gradient, COLORREF border,
                       COLORREF text) {
  block.m_clrBackground = back;
  block.m_clrGradient = gradient;
  block.m_clrBorder = border;
  block.m_clrText = text;
}

}  // namespace

// The themed header is drawn with HIS_NORMAL whether or not bPressed is set; the flag matters only
// to the base drawing.
BOOL CDovoWinXPVisualManager::OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!IsThemedGridHeader()) return CDovoVisualManager::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
  DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, rect);
  return TRUE;
}

BOOL CDovoWinXPVisualManager::OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!IsThemedGridHeader()) return CDovoVisualManager::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
  DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEMLEFT, HILS_NORMAL, rect);
  return TRUE;
}

BOOL CDovoWinXPVisualManager::OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  // The corner cell is drawn as a column header, so it follows that method's theme test and
  // fallback too.
  return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

void CDovoWinXPVisualManager::OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding,
                                                        BOOL bPressed) {
  if (m_hThemeStatusBar == nullptr) {
    CDovoVisualManagerXP::OnDrawGridSelectAllMarker(pGrid, pDC, rect, nPadding, bPressed);
    return;
  }
  // Undoes the padding at the left and top only: with a padding of 2, (10, 10, 20, 20) becomes (8,
  // 8, 20, 20). The status bar's gripper then serves as the marker.
  rect.left -= nPadding;
  rect.top -= nPadding;
  DrawThemePart(m_hThemeStatusBar, pDC, SP_GRIPPER, 0, rect);
}

void CDovoWinXPVisualManager::OnDrawGridSelectionBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive,
                                                        BOOL bLeft, BOOL bRight) {
  if (m_hThemeToolBar == nullptr) {
    CDovoVisualManagerXP::OnDrawGridSelectionBorder(pGrid, pDC, rect, bActive, bLeft, bRight);
    return;
  }
  // The hot button part sits one pixel inside the cell range; when the selection is inactive, the
  // themed path draws no border.
  rect.DeflateRect(1, 1);
  if (bActive) DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, TS_HOT, rect);
}

BOOL CDovoWinXPVisualManager::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  // This has to run first: it sets the colours not touched below, and its selection text colour is
  // the fallback for the theme's.
  CDovoVisualManagerXP::GetGridColors(pGrid, colors);
  if (m_hThemeMenu == nullptr) return TRUE;
  const COLORREF text =
      ThemeColorOr(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, colors.m_SelColors.m_clrText);
  // Both blocks get the same four values, so if the theme has no text colour, selected group rows
  // also take the XP selection's text colour.
  SetHighlightBlock(colors.m_SelColors, m_clrHighlight, m_clrMenuLight, m_clrHighlightDn, text);
  SetHighlightBlock(colors.m_GroupSelColors, m_clrHighlight, m_clrMenuLight, m_clrHighlightDn, text);
  return TRUE;
}

void CDovoWinXPVisualManager::OnDrawGanttHeaderCell(CWnd* pChart, CDC* pDC, const CDovoGanttHeaderCell& cellInfo,
                                                    BOOL bHilite) {
  // Tests only the header theme's handle, not IsThemedGridHeader as the grid headers do.
  if (m_hThemeHeader == nullptr) {
    CDovoVisualManager::OnDrawGanttHeaderCell(pChart, pDC, cellInfo, bHilite);
    return;
  }
  DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, cellInfo.m_rectCell);
}
