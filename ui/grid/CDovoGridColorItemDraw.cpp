/*
 * Paints a colour cell on screen and on paper: the base class draws the text in what is left
 * beside a square at the left, then the swatch is filled and framed.
 */
#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridPrintDrawing.h"

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);

}  // namespace

// The square at the cell's left, one pixel in on each side and one more at
// the left and top.
CRect CDovoGridColorItem::SwatchRect(const CRect& cell) {
  // A cell from 0,0 to 100,20 gives 2,2 to 19,19, a square of 17.
  return CRect(cell.left + 2, cell.top + 2, cell.left + cell.Height() - 1, cell.bottom - 1);
}

COLORREF CDovoGridColorItem::SwatchColor() const { return m_Color == kAutomatic ? m_ColorAutomatic : m_Color; }

void CDovoGridColorItem::DrawTextBesideSwatch(CDC* dc, CRect rect, BOOL print) {
  const BOOL automatic = m_Color == kAutomatic;
  if (automatic) {
    // The label is dropped on both sides of the base call: before it, so that the automatic
    // colour's text is built, and after it, so that this text does not linger once the flag is
    // down.
    m_bShowAutoLabel = TRUE;
    InvalidateLabel();
  }
  CRect text = rect;
  text.left += rect.Height();
  if (print) {
    CDovoGridItem::OnPrintValue(dc, text);
  } else {
    CDovoGridItem::OnDrawValue(dc, text);
  }
  if (automatic) {
    m_bShowAutoLabel = FALSE;
    InvalidateLabel();
  }
}

void CDovoGridColorItem::OnDrawValue(CDC* dc, CRect rect) {
  DrawTextBesideSwatch(dc, rect, FALSE);

  const CRect swatch = SwatchRect(rect);
  CBrush fill(SwatchColor());
  dc->FillRect(swatch, &fill);
  CBrush frame(RGB(0, 0, 0));
  dc->FrameRect(swatch, &frame);
}

void CDovoGridColorItem::OnPrintValue(CDC* dc, CRect rect) {
  DrawTextBesideSwatch(dc, rect, TRUE);

  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const GridPrintParams& print = grid->GetPrintParams();
  const CSize pixel = print.OnePixel();
  CRect swatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
  swatch.DeflateRect(pixel);
  swatch.left += pixel.cx;
  swatch.top += pixel.cy;
  // IntersectRect needs ordered edges, so the rectangle is normalized first; a swatch wholly
  // outside the clip is not printed, and a partly covered one is filled only inside it.
  swatch.NormalizeRect();
  if (!swatch.IntersectRect(swatch, print.clipRect)) return;
  CBrush fill(SwatchColor());
  dc->FillRect(swatch, &fill);
  CPen& line = grid->GetVertLinePen();
  CPen* oldPen = line.GetSafeHandle() != nullptr ? dc->SelectObject(&line) : nullptr;
  PrintFrameEdges(dc, swatch, print.clipRect);
  if (oldPen != nullptr) dc->SelectObject(oldPen);
}
