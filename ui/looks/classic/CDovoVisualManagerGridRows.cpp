/*
 * Chooses and paints the colours of grid and report rows, cells, group underlines and data bars.
 * The choice rests on whether the grid uses bar colours and whether it has the focus, and the
 * small helpers at the top answer both for the row and cell handlers. A focused selection takes
 * the selection brush, an unfocused one the face brush. Handlers that return kNoColor name no text
 * colour of their own.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

// A null grid counts as one without bar colours, and HasFocus likewise treats it as unfocused. The
// handlers can therefore pass pGrid on unchecked.
BOOL UsesBarColours(CDovoGridCtrl* pGrid) { return pGrid != nullptr && pGrid->IsControlBarColors(); }
BOOL HasFocus(CDovoGridCtrl* pGrid) { return pGrid != nullptr && pGrid->IsFocused(); }

// The reference is to a brush owned by dovoGlobalData; callers may take its address but must not
// delete it.
CBrush& FaceBrush(CDovoGridCtrl* pGrid) {
  return UsesBarColours(pGrid) ? dovoGlobalData.m_brushBarFace : dovoGlobalData.m_brushFace;
}

COLORREF ShadowColour(CDovoGridCtrl* pGrid) {
  return UsesBarColours(pGrid) ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorShadow;
}

}  // namespace

COLORREF CDovoVisualManager::GetGridLeftOffsetColor(CDovoGridCtrl* pGrid) {
  // With 256 colours or fewer a computed shade may have no exact palette entry, so a ready-made
  // shadow colour is used instead.
  if (dovoGlobalData.m_bitsPerPixel <= 8) return ShadowColour(pGrid);
  const COLORREF face = UsesBarColours(pGrid) ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorFace;
  return CDovoDrawManager::ScaleColorPercent(face, 94);
}

void CDovoVisualManager::OnDrawGridGroupUnderline(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  FillClassicSolid(pDC, rect, ShadowColour(pGrid));
}

COLORREF CDovoVisualManager::OnFillGridRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
  const CDovoGlobalData& data = dovoGlobalData;
  // The fill comes before the returns below, so the row is painted whichever text colour is
  // chosen. Grey text rows are tested first and keep the shadow colour even when selected and
  // focused.
  pDC->FillRect(rect, HasFocus(pGrid) ? &dovoGlobalData.m_brushSelection : &FaceBrush(pGrid));
  if (pGrid != nullptr && pGrid->IsGrayTextRows()) return ShadowColour(pGrid);
  if (!bSelected) return data.m_colorWindowText;
  return HasFocus(pGrid) ? data.m_colorSelectionText : data.m_colorLink;
}

COLORREF CDovoVisualManager::OnFillGridItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                            BOOL bActiveItem, BOOL bSortedColumn) {
  const CDovoGlobalData& data = dovoGlobalData;
  // The active cell is handled here even when it is selected: it gets the window brush and
  // kNoColor. A plain cell that is neither active nor in a sorted column is not painted, so
  // whatever lies beneath stays visible.
  if (!bSelected || bActiveItem) {
    if (bActiveItem) {
      pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    } else if (bSortedColumn && pGrid != nullptr) {
      CBrush sorted(pGrid->GetSortedColor());
      pDC->FillRect(rect, &sorted);
    }
    return kNoColor;
  }
  if (HasFocus(pGrid)) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
    return data.m_colorSelectionText;
  }
  pDC->FillRect(rect, &FaceBrush(pGrid));
  return UsesBarColours(pGrid) ? data.m_colorBarText : data.m_colorBtnText;
}

COLORREF CDovoVisualManager::OnFillReportCtrlRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bMarked) {
  // An unselected row is not painted here; a marked one only gets a different return colour.
  if (!bSelected) return bMarked ? m_clrHighlightCopy : kNoColor;
  if (HasFocus(pGrid)) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
    return dovoGlobalData.m_colorSelectionText;
  }
  pDC->FillRect(rect, &FaceBrush(pGrid));
  return m_clrHighlightCopy;
}

COLORREF CDovoVisualManager::GetReportCtrlGroupBackgroundColor() { return dovoGlobalData.m_colorLight; }

void CDovoVisualManager::OnFillGridDataBar(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
  // Either a dark window colour or a dark theme selects the dark pair. The frame is lighter than
  // the fill there and darker than the fill in the light pair.
  const BOOL dark = CDovoDrawManager::IsDarkColor(dovoGlobalData.m_colorWindow) || IsDarkTheme();
  const COLORREF fill = dark ? RGB(20, 75, 175) : RGB(205, 221, 249);
  const COLORREF frame = dark ? RGB(76, 131, 233) : RGB(156, 187, 243);
  CBrush brush(fill);
  pDC->FillRect(rect, &brush);
  DrawClassicFrame(pDC, rect, frame, frame);
}
