/*
 * Draws the calendar's day cells and picks the text and arrow colour that goes on them. The
 * selection and fill overrides first ask IsLowColor and hand over to the base class if it is true;
 * otherwise they all end in DrawCalendarCell, which outlines the cell and fills it with fixed
 * colours for one of three states. Text and arrows are always drawn by the base class, with the
 * colour swapped beforehand to suit those cells. Cell and text colour depend on the same
 * IsCellState test, so a new state has to be added there for both to agree.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

constexpr UINT kToday = 0x1;
constexpr UINT kSelected = 0x40;
constexpr UINT kMarked = 0x800;

// Whole values are compared, not bits: 0x41, kToday and kSelected together, matches nothing, so no
// cell is drawn and the text keeps the caller's colour.
BOOL IsCellState(UINT nState) { return nState == kToday || nState == kSelected || nState == kMarked; }

// The four colours of a two-half vertical blend: top to middle, middle to bottom.
struct CellBlend {
  // The two middle colours differ so that the blend can step halfway down. The selected cell, for
  // example, goes from RGB(215, 239, 252) straight to RGB(189, 230, 253).
  COLORREF top, upperMiddle, lowerMiddle, bottom;
};

void FillBand(CDC& dc, int left, int top, int right, int bottom, const CellBlend& blend) {
  CDovoDrawManager::FillGradient4Rows(dc, left, top, right, bottom, blend.top, blend.upperMiddle, blend.lowerMiddle,
                                      blend.bottom);
}

void DrawFrame(CDC& dc, int left, int top, int right, int bottom, const CellBlend& blend) {
  CDovoDrawManager::DrawGradientBorder(dc, left, top, right, bottom, blend.top, blend.upperMiddle, blend.lowerMiddle,
                                       blend.bottom);
}

COLORREF OutlineColour(UINT nState) {
  if (nState == kToday) return RGB(44, 98, 139);
  // The last colour belongs to kMarked; DrawCalendarCell has already turned away any state outside
  // the three.
  return nState == kSelected ? RGB(60, 127, 177) : RGB(142, 143, 143);
}

// The outline stands one pixel above the cell and one past its right and bottom edges.
void DrawOutline(CDC* pDC, const CRect& rect, COLORREF clr) {
  // Polyline does not close a figure, so the first point is repeated as the fifth. A cell of
  // (10,10,30,28) gets its corners at x 10 and 30, y 9 and 28.
  const POINT outline[] = {{rect.left, rect.top - 1},
                           {rect.left, rect.bottom},
                           {rect.right, rect.bottom},
                           {rect.right, rect.top - 1},
                           {rect.left, rect.top - 1}};
  CPen pen(PS_SOLID, 1, clr);
  CPen* oldPen = pDC->SelectObject(&pen);
  pDC->Polyline(outline, 5);
  // The old pen must be back in place before the local one is destroyed at the end of the
  // function, as a selected GDI object cannot be deleted.
  pDC->SelectObject(oldPen);
}

// Nests two frames and a fill, each one pixel further in. A cell of (10,10,30,28) is framed at
// (11,10,30,28), then at (12,11,29,27), and filled at (13,12,28,26).
void DrawTodayCell(CDC& dc, const CRect& rect) {
  DrawFrame(dc, rect.left + 1, rect.top, rect.right, rect.bottom,
            {RGB(104, 135, 153), RGB(110, 141, 159), RGB(96, 134, 157), RGB(82, 126, 152)});
  // Set after the outer frame, which covers this corner and would otherwise paint over the darker
  // pixel.
  dc.SetPixelV(rect.left + 1, rect.top, RGB(90, 120, 138));
  DrawFrame(dc, rect.left + 2, rect.top + 1, rect.right - 1, rect.bottom - 1,
            {RGB(145, 178, 169), RGB(166, 199, 217), RGB(145, 190, 214), RGB(123, 178, 208)});
  FillBand(dc, rect.left + 3, rect.top + 2, rect.right - 2, rect.bottom - 2,
           {RGB(194, 228, 246), RGB(194, 228, 246), RGB(169, 217, 242), RGB(144, 203, 235)});
}

// The fill covers the same rectangle as the frame, so it has to come first; the lighter frame then
// replaces its edge.
void DrawBandedCell(CDC& dc, const CRect& rect, const CellBlend& band, const CellBlend& frame) {
  FillBand(dc, rect.left + 1, rect.top, rect.right, rect.bottom, band);
  DrawFrame(dc, rect.left + 1, rect.top, rect.right, rect.bottom, frame);
}

// The look's own day cell: an outline, then fixed blends inside it.
void DrawCalendarCell(CDC* pDC, const CRect& rect, UINT nState) {
  if (!IsCellState(nState)) return;
  DrawOutline(pDC, rect, OutlineColour(nState));
  if (nState == kToday) {
    DrawTodayCell(*pDC, rect);
  } else if (nState == kSelected) {
    DrawBandedCell(*pDC, rect, {RGB(234, 246, 253), RGB(215, 239, 252), RGB(189, 230, 253), RGB(166, 217, 244)},
                   {RGB(250, 253, 254), RGB(245, 251, 254), RGB(238, 249, 254), RGB(232, 245, 252)});
  } else {
    DrawBandedCell(*pDC, rect, {RGB(242, 242, 242), RGB(234, 234, 234), RGB(220, 220, 220), RGB(207, 207, 207)},
                   {RGB(252, 252, 252), RGB(250, 250, 250), RGB(246, 246, 246), RGB(243, 243, 243)});
  }
}

// The look's cells are light: text and arrows on them are black.
COLORREF ColourOnCell(UINT nState, COLORREF clr) { return IsCellState(nState) ? RGB(0, 0, 0) : clr; }

}  // namespace

void CDovoVisualManagerXP::OnDrawCalendarSelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect,
                                                   UINT nFlags, COLORREF clr) {
  // Fine gradients need many colours, so low colour displays get the base class drawing, with the
  // arguments passed on unchanged.
  if (IsLowColor()) {
    CDovoVisualManager::OnDrawCalendarSelection(pDC, pCalendar, lpszDay, rect, nFlags, clr);
    return;
  }
  DrawCalendarCell(pDC, rect, nFlags);
}

void CDovoVisualManagerXP::OnDrawCalendarDaySelection(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect,
                                                      UINT nFlags, COLORREF clr) {
  if (IsLowColor()) {
    CDovoVisualManager::OnDrawCalendarDaySelection(pDC, pCalendar, lpszDay, rect, nFlags, clr);
    return;
  }
  // A marked day is drawn here as a selected one, blue instead of grey. OnFillCalendarDay and
  // OnDrawCalendarSelection pass the state through and keep the grey cell.
  DrawCalendarCell(pDC, rect, nFlags == kMarked ? kSelected : nFlags);
}

void CDovoVisualManagerXP::OnFillCalendarDay(CDC* pDC, CRect rect, UINT nFlags, COLORREF clr) {
  if (IsLowColor()) {
    CDovoVisualManager::OnFillCalendarDay(pDC, rect, nFlags, clr);
    return;
  }
  DrawCalendarCell(pDC, rect, nFlags);
}

void CDovoVisualManagerXP::OnDrawCalendarText(CDC* pDC, CDovoCalendar* pCalendar, LPCTSTR lpszDay, CRect rect,
                                              UINT nFlags, COLORREF clr) {
  // The colour changes only when this look has painted the cell. In low colour the base class
  // painted it, and the caller's colour belongs to that background.
  if (!IsLowColor()) clr = ColourOnCell(nFlags, clr);
  CDovoVisualManager::OnDrawCalendarText(pDC, pCalendar, lpszDay, rect, nFlags, clr);
}

void CDovoVisualManagerXP::OnDrawCalendarArrow(CDC* pDC, CDovoCalendar* pCalendar, UINT nState, CRect rect, int nDir,
                                               COLORREF clr) {
  // The same rule as for the day text: black on one of the three cells, the given colour
  // elsewhere.
  if (!IsLowColor()) clr = ColourOnCell(nState, clr);
  CDovoVisualManager::OnDrawCalendarArrow(pDC, pCalendar, nState, rect, nDir, clr);
}

void CDovoVisualManagerXP::OnDrawCalendarDoubleArrow(CDC* pDC, UINT nState, CRect rect, int nDir, COLORREF clr) {
  CDovoVisualManager::OnDrawCalendarDoubleArrow(pDC, nState, rect, nDir, ColourOnCell(nState, clr));
}
