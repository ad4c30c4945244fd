/*
 * Paints the default look of a grid's fixed parts: headers, the select-all corner, the group-by
 * box, caption rows, selection and data borders, column chooser items and sort arrows. The
 * handlers draw into the caller's DC with brushes and colours shared through dovoGlobalData, and
 * most of them ignore the grid they are given. Handlers that return a COLORREF fill the area first
 * and then hand back a colour that goes with the fill. Some handlers build on others: the row
 * header uses the column header's fill, and a chooser item starts as a group-by item. Sort arrows
 * take the themed route when it is available and a glyph otherwise.
 */
#include <vssym32.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

// Means "no colour set". RGB() leaves the top byte zero, so no colour made with it can equal this
// value.
const COLORREF kNoColor = static_cast<COLORREF>(-1);
const UINT kGlyphSortUp = 24;
const UINT kGlyphSortDown = 13;

// A raised button-coloured frame, as header items and cells have.
void DrawRaisedFrame(CDC* pDC, const CRect& rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorDarkShadow);
}

// The grid's own theme colour wins. A null grid, or a theme entry still at kNoColor, falls back to
// the face colour, so the result can go straight into a pen.
COLORREF GridLineColor(CDovoGridCtrl* pGrid, BOOL bVertical) {
  if (pGrid != nullptr) {
    const CDovoGridColors& colors = pGrid->GetColorTheme();
    const COLORREF clrLine = bVertical ? colors.m_clrVertLine : colors.m_clrHorzLine;
    if (clrLine != kNoColor) return clrLine;
  }
  return dovoGlobalData.m_colorFace;
}

// LineTo leaves out the end point, so callers pass an end one pixel beyond the last pixel they
// want.
void DrawLine(CDC* pDC, CPoint from, CPoint to) {
  pDC->MoveTo(from);
  pDC->LineTo(to);
}

}  // namespace

void CDovoVisualManager::OnFillGridBackground(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}

void CDovoVisualManager::OnFillGridHeaderBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
}

void CDovoVisualManager::OnFillGridRowHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  OnFillGridHeaderBackground(pGrid, pDC, rect);
}

BOOL CDovoVisualManager::OnDrawGridHeaderItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL /*bPressed*/) {
  DrawRaisedFrame(pDC, rect);
  return TRUE;
}

BOOL CDovoVisualManager::OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                       BOOL /*bPressed*/) {
  DrawRaisedFrame(pDC, rect);
  return TRUE;
}

BOOL CDovoVisualManager::OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                       BOOL /*bPressed*/) {
  DrawRaisedFrame(pDC, rect);
  return TRUE;
}

void CDovoVisualManager::OnFillGridSelectAllAreaBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                           BOOL /*bPressed*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
}

void CDovoVisualManager::OnDrawGridSelectAllMarker(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, int /*nPadding*/,
                                                   BOOL /*bPressed*/) {
  // The caller's own clip stays in force.
  const POINT triangle[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  // RestoreDC undoes both the polygon clip and the background colour that FillSolidRect sets. For
  // a rect of (0, 0, 10, 10) the corners are (10, 0), (10, 10) and (0, 10), which is the lower
  // right half.
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, triangle, 3, WINDING);
  pDC->FillSolidRect(rect, dovoGlobalData.m_colorShadow);
  pDC->RestoreDC(saved);
}

COLORREF CDovoVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
  CBrush brush(dovoGlobalData.m_colorShadow);
  pDC->FillRect(rect, &brush);
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  return dovoGlobalData.m_colorShadow;
}

COLORREF CDovoVisualManager::GetGridGroupByBoxLineColor() const { return dovoGlobalData.m_colorBarText; }

void CDovoVisualManager::OnDrawGridGroupByBoxItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                        BOOL /*bPressed*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  DrawClassicFrame(pDC, rect, data.m_colorWindowCopy, data.m_colorBtnText);
  // Only the right and bottom edges move in, so a 20 x 10 item gets its second frame at 19 x 9.
  // The left and top edges are drawn again in the same colour.
  rect.right--;
  rect.bottom--;
  DrawClassicFrame(pDC, rect, data.m_colorWindowCopy, data.m_colorShadow);
}

void CDovoVisualManager::OnFillGridGroupBackground(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}

void CDovoVisualManager::OnDrawGridSelectionBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bActive,
                                                   BOOL /*bLeft*/, BOOL /*bRight*/) {
  // The rect is a copy, so the caller's stays as it was. An inactive selection gets no border at
  // all.
  rect.DeflateRect(1, 1);
  if (bActive) {
    DrawRaisedFrame(pDC, rect);
  }
}

void CDovoVisualManager::OnDrawGridDataBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
  const COLORREF clrLine = dovoGlobalData.m_colorDarkShadow;
  DrawClassicFrame(pDC, rect, clrLine, clrLine);
  // The second frame lies directly inside the first in the same colour, which gives a border two
  // pixels thick.
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, clrLine, clrLine);
}

COLORREF CDovoVisualManager::OnDrawGridCaptionRow(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  pDC->FillRect(rect, GetGridCaptionBrush(pGrid));
  CPen penVert(PS_SOLID, 1, GridLineColor(pGrid, TRUE));
  // Keep the pen returned here: it is the caller's. The later SelectObject for penHorz returns
  // penVert, so its result is of no use for restoring.
  CPen* pOldPen = pDC->SelectObject(&penVert);
  const CPoint oldPosition = pDC->GetCurrentPosition();
  DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom));
  CPen penHorz(PS_SOLID, 1, GridLineColor(pGrid, FALSE));
  pDC->SelectObject(&penHorz);
  // Both horizontal lines end at right - 1, which LineTo excludes, so the last column keeps the
  // vertical line's colour. With a rect of (0, 0, 100, 20) the vertical line is at x = 99, and the
  // others cover x = 0 to 98 at y = 0 and y = 19.
  DrawLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.right - 1, rect.top));
  DrawLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right - 1, rect.bottom - 1));
  pDC->MoveTo(oldPosition);
  // Both pens are locals, so the caller's pen must be back in the DC before they are destroyed.
  pDC->SelectObject(pOldPen);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::GetGridColorScaleBaseColors(CDovoGridCtrl* /*pGrid*/, COLORREF& clrLow, COLORREF& clrMid,
                                                     COLORREF& clrHigh) {
  clrLow = RGB(250, 150, 150);
  clrMid = RGB(255, 235, 132);
  clrHigh = RGB(99, 190, 123);
}

COLORREF CDovoVisualManager::OnFillGridColumnChooserItem(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
  // This fills the whole item, so it has to run before the selection fill below, which would
  // otherwise be painted over.
  OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect, bSelected);
  if (!bSelected) {
    return kNoColor;
  }
  // Shrinking by one pixel keeps the outer frame visible around the selection colour.
  rect.DeflateRect(1, 1);
  pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
  return dovoGlobalData.m_colorSelectionText;
}

void CDovoVisualManager::OnDrawGridSortArrow(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, BOOL bIsUp) {
  DrawHeaderSortArrow(pDC, rect, bIsUp);
}

void CDovoVisualManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bIsUp) {
  if (m_hThemeHeader != nullptr && dovoGlobalData.m_isWin7Plus) {
    // The theme's arrow is wider than it is high.
    const int minWidth = rect.Height() * 3 / 2;
    if (rect.Width() < minWidth) {
      // InflateRect adds the amount on both sides, so the centre stays put. A rect 8 wide and 10
      // high has a minWidth of 15, grows by 7 on each side and ends up 22 wide.
      rect.InflateRect(minWidth / 2, 0);
    }
    DrawThemePart(m_hThemeHeader, pDC, HP_HEADERSORTARROW, bIsUp ? HSAS_SORTEDUP : HSAS_SORTEDDOWN, rect);
    return;
  }
  CDovoGlyphImages::DrawCentered(pDC, bIsUp ? kGlyphSortUp : kGlyphSortDown, rect);
}
