/*
 * Paints the grid's column and row headers, the corner cell that selects all, the group-by box and
 * the Gantt chart's header cells. Without CanDrawImage each method passes its arguments on to an
 * older look, which is CDovoVisualManager2003 for some and CDovoVisualManager for others.
 * Otherwise the helpers choose the normal or pressed colours, fill a gradient and put lines over
 * it. The colours and the separator pen are members that ParseStyleXMLGrid fills, so a style has
 * to be loaded before these methods draw. Fills come before lines, or the lines would be covered.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/PenLine.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

// Bit of the grid's header flags that runs the column separators the whole height.
constexpr DWORD kFullHeightSeparators = 0x100;

struct HeaderColours {
  COLORREF start, finish, border;
};

// Keeps the three colours of one state together, so that a caller cannot combine a pressed
// gradient with a normal border. By default the pressed set is the normal gradient with its ends
// exchanged.
HeaderColours HeaderSet(const CDovoVisualManager2007& look, BOOL pressed) {
  if (pressed) {
    return {look.m_clrGridHeaderPressedStart, look.m_clrGridHeaderPressedFinish, look.m_clrGridHeaderPressedBorder};
  }
  return {look.m_clrGridHeaderNormalStart, look.m_clrGridHeaderNormalFinish, look.m_clrGridHeaderNormalBorder};
}

// Finish goes in before start here, together with TRUE, while row headers pass start before finish
// with FALSE. Keep order and flag together when changing either.
void FillHeaderGradient(CDC* pDC, const CRect& rect, const HeaderColours& colours) {
  CDovoDrawManager(*pDC).FillGradient(rect, colours.finish, colours.start, TRUE);
}

// Makes a pen for each line, since the border colour depends on the state; the separator has a
// lasting pen of its own.
void DrawColourLine(CDC* pDC, COLORREF colour, CPoint from, CPoint to) {
  CPen pen(PS_SOLID, 1, colour);
  DrawPenLine(pDC, pen, from, to);
}

// The separator between two header cells: a fifth of the height short at each end unless full.
void DrawHeaderSeparator(CDC* pDC, CPen& pen, const CRect& rect, BOOL fullHeight) {
  // A cell 20 high gets an inset of 4 at both ends. The division drops the remainder, so below a
  // height of 5 the line is not shortened.
  const int inset = fullHeight ? 0 : rect.Height() / 5;
  DrawPenLine(pDC, pen, CPoint(rect.right - 1, rect.top + inset), CPoint(rect.right - 1, rect.bottom - inset));
}

}  // namespace

void CDovoVisualManager2007::OnFillGridHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillGridHeaderBackground(pGrid, pDC, rect);
    return;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

BOOL CDovoVisualManager2007::OnDrawGridHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
  const HeaderColours colours = HeaderSet(*this, bPressed);
  FillHeaderGradient(pDC, rect, colours);
  // A null grid is accepted here and gets the short separator.
  const BOOL fullHeight = pGrid != nullptr && (pGrid->GetHeaderFlags() & kFullHeightSeparators) != 0;
  DrawHeaderSeparator(pDC, m_penGridSeparator, rect, fullHeight);
  // The border lines are drawn after the separator, so they lie on top where a full-height
  // separator meets them.
  DrawColourLine(pDC, colours.border, CPoint(rect.left, rect.top), CPoint(rect.right, rect.top));
  DrawColourLine(pDC, colours.border, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1));
  return FALSE;
}

void CDovoVisualManager2007::OnFillGridRowHeaderBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
    return;
  }
  // Spares the top pixel row, as the row header items below do, because the separator of the row
  // above is drawn there.
  rect.top++;
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

BOOL CDovoVisualManager2007::OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
  const HeaderColours colours = HeaderSet(*this, bPressed);
  CRect face = rect;
  // With rows at 0 to 20 and 20 to 40, the first draws its separator at y = 20, which is the top
  // of the second. Starting the second gradient at 21 keeps that line visible.
  face.top++;
  CDovoDrawManager(*pDC).FillGradient(face, colours.start, colours.finish, FALSE);
  DrawPenLine(pDC, m_penGridSeparator, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom));
  // Both side lines run to bottom + 1, so that they also cover the pixel row of the separator,
  // which lies just below rect.
  DrawColourLine(pDC, colours.border, CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom + 1));
  DrawColourLine(pDC, colours.border, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom + 1));
  return FALSE;
}

void CDovoVisualManager2007::OnFillGridSelectAllAreaBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed) {
  if (!CanDrawImage()) {
    CDovoVisualManager::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    return;
  }
  // Uses the corner's own colours, not those of the column headers, though by default they are
  // derived from them.
  const COLORREF start = bPressed ? m_clrGridHeaderAllPressedBackStart : m_clrGridHeaderAllNormalBackStart;
  const COLORREF finish = bPressed ? m_clrGridHeaderAllPressedBackFinish : m_clrGridHeaderAllNormalBackFinish;
  CDovoDrawManager(*pDC).FillGradient(rect, finish, start, TRUE);
}

// The sign is a triangle in the bottom right half of the corner.
void CDovoVisualManager2007::OnDrawGridSelectAllMarker(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, int nPadding,
                                                       BOOL bPressed) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawGridSelectAllMarker(pGrid, pDC, rect, nPadding, bPressed);
    return;
  }
  const POINT triangle[] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  // The clip region belongs to the device context, so it is saved here and restored below;
  // otherwise later drawing would be cut to the triangle.
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, triangle, 3, WINDING, RGN_COPY);
  const COLORREF start = bPressed ? m_clrGridHeaderAllPressedSignStart : m_clrGridHeaderAllNormalSignStart;
  const COLORREF finish = bPressed ? m_clrGridHeaderAllPressedSignFinish : m_clrGridHeaderAllNormalSignFinish;
  // The gradient spans the whole corner and the clip shows only part of it, so the colours in the
  // triangle depend on the size of rect, not on the triangle alone.
  CDovoDrawManager(*pDC).FillGradient(rect, finish, start, TRUE);
  pDC->RestoreDC(saved);
}

BOOL CDovoVisualManager2007::OnDrawGridSelectAllAreaBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!CanDrawImage()) return CDovoVisualManager::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
  // Two rings: the outer one has the column header's border colour on all sides and joins the
  // corner to the headers, the inner one uses highlight and shadow for a raised edge.
  const COLORREF outer = bPressed ? m_clrGridHeaderPressedBorder : m_clrGridHeaderNormalBorder;
  DrawClassicFrame(pDC, rect, outer, outer);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect,
                   bPressed ? m_clrGridHeaderAllPressedBorderHighlighted : m_clrGridHeaderAllNormalBorderHighlighted,
                   bPressed ? m_clrGridHeaderAllPressedBorderShadow : m_clrGridHeaderAllNormalBorderShadow);
  return FALSE;
}

COLORREF CDovoVisualManager2007::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) return CDovoVisualManager::OnFillGridGroupByBoxBackground(pDC, rect);
  // The result is the text colour to use on this background, not the colour that was filled.
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager2007::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) return CDovoVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
  // Paints nothing, so the title stands on whatever background is already there; only the text
  // colour is supplied.
  return dovoGlobalData.m_colorBarText;
}

// A group-by item is a dragged column header and never shows pressed.
void CDovoVisualManager2007::OnDrawGridGroupByBoxItemBorder(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
  if (!CanDrawImage()) {
    CDovoVisualManager::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect, bPressed);
    return;
  }
  // FALSE picks the normal set even if bPressed is set.
  FillHeaderGradient(pDC, rect, HeaderSet(*this, FALSE));
  DrawClassicFrame(pDC, rect, m_clrGridHeaderNormalBorder, m_clrGridHeaderNormalBorder);
}

void CDovoVisualManager2007::OnDrawGanttHeaderCell(CWnd* pChart, CDC* pDC, const CDovoGanttHeaderCell& cellInfo,
                                                   BOOL bHilite) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawGanttHeaderCell(pChart, pDC, cellInfo, bHilite);
    return;
  }
  const CRect& rect = cellInfo.m_rectCell;
  FillHeaderGradient(pDC, rect, HeaderSet(*this, FALSE));
  DrawHeaderSeparator(pDC, m_penGridSeparator, rect, FALSE);
  // The header row decides which edge carries the line. A cell from 0 to 20 gets it at y = 19 if
  // the row asks for the bottom, and at y = 0 otherwise, also when there is no row.
  const BOOL atBottom = cellInfo.m_pHeaderRow != nullptr && cellInfo.m_pHeaderRow->m_bLineAtBottom;
  const int y = atBottom ? rect.bottom - 1 : rect.top;
  DrawColourLine(pDC, m_clrGridHeaderNormalBorder, CPoint(rect.left, y), CPoint(rect.right, y));
}
