/*
 * Supplies tree, calendar and grid colours for the 2010 look. When CanDrawImage fails, the results
 * are those of the 2007 look. Otherwise the tree fill is chosen here, while the calendar and grid
 * methods let the 2007 code work first and then replace part of what it gave back. Both grid fill
 * methods leave the painting to the 2007 code and pass its text colour through
 * UnfocusedGridSelectionText for selected cells or rows.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

constexpr COLORREF kDefault = static_cast<COLORREF>(-1);

BOOL IsOnDialog(CWnd* pWnd) {
  // GetParent needs a live window, so the pointer and the handle are tested first. Only the direct
  // parent counts: a grid nested in another window on a dialog gives FALSE.
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && dynamic_cast<CDialog*>(pWnd->GetParent()) != nullptr;
}

}  // namespace

COLORREF CDovoVisualManager2010::GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled) {
  if (!CanDrawImage())
    return CDovoVisualManager2007::GetTreeControlFillColor(pTreeCtrl, bSelected, bFocused, bDisabled);
  if (!bSelected) return m_clrToolBarGradientLight;
  return bFocused ? m_clrRibbonComboBtnStartHighlighted : dovoGlobalData.m_colorBarFace;
}

void CDovoVisualManager2010::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  CDovoVisualManager2007::GetCalendarColors(pCalendar, colors);
  if (CanDrawImage()) colors.clrSelectedText = m_clrMenuBarBtnTextHighlighted;
}

COLORREF CDovoVisualManager2010::UnfocusedGridSelectionText(CDovoGridCtrl* pGrid, COLORREF clrText) const {
  if (!CanDrawImage() || pGrid == nullptr || pGrid->IsFocused()) return clrText;
  return IsOnDialog(pGrid) ? dovoGlobalData.m_colorBtnText : m_clrMenuBarBtnText;
}

COLORREF CDovoVisualManager2010::OnFillGridItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bActiveItem, BOOL bSortedColumn) {
  const COLORREF clrText =
      CDovoVisualManager2007::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
  // An active item keeps the 2007 text colour even when it is selected and the grid has no focus.
  return bSelected && !bActiveItem ? UnfocusedGridSelectionText(pGrid, clrText) : clrText;
}

COLORREF CDovoVisualManager2010::OnFillReportCtrlRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bSelected, BOOL bMarked) {
  const COLORREF clrText = CDovoVisualManager2007::OnFillReportCtrlRowBackground(pGrid, pDC, rect, bSelected, bMarked);
  return bSelected ? UnfocusedGridSelectionText(pGrid, clrText) : clrText;
}

BOOL CDovoVisualManager2010::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  if (!CanDrawImage()) return CDovoVisualManager2007::GetGridColors(pGrid, colors);
  // This call must come first, because the lines below read the group colours and the angle it
  // leaves in colors. Its return value is dropped.
  CDovoVisualManager2007::GetGridColors(pGrid, colors);
  // Selected cells take the selected group's colours, at their own angle.
  const int angle = colors.m_SelColors.m_nGradientAngle;
  colors.m_SelColors = colors.m_GroupSelColors;
  colors.m_SelColors.m_nGradientAngle = angle;
  return TRUE;
}
