// The paint area's tools: what a press, a drag and a release of the left
// button do to the edited bitmap.
#include <algorithm>

#include "ui/menus/CDovoImageEditDlg.h"
#include "ui/menus/CImagePaintArea.h"

namespace {

// Selects a pen, brush or bitmap for one scope and puts the previous one back. Locals are
// destroyed in reverse order, so a selector has to be declared after its DC and after the object
// it selects.
class SelectedObject {
 public:
  SelectedObject(CDC& dc, CGdiObject* object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
  SelectedObject(CDC& dc, int stockObject) : m_dc(dc), m_previous(dc.SelectStockObject(stockObject)) {}
  ~SelectedObject() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  BOOL ok() const { return m_previous != nullptr; }

 private:
  CDC& m_dc;
  CGdiObject* m_previous;
};

// Of two differing edges the larger moves out by one, so that GDI, which
// leaves out a shape's right and bottom edges, draws both end pixels.
void TakeInLargerEdge(LONG& start, LONG& end) {
  // Edges 3 and 7 become 3 and 8, and 7 and 3 become 8 and 3. Equal edges stay equal, so
  // FinishShape can still recognise a single pixel.
  if (start < end) {
    ++end;
  } else if (end < start) {
    ++start;
  }
}

}  // namespace

void CImagePaintArea::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  // A press outside the grid takes no capture, so the moves and the release that follow it are
  // ignored.
  if (m_pBitmap == nullptr || !GridRect().PtInRect(point)) return;
  if (m_nMode == kPencil) {
    DrawPixel(point);
  } else if (IsShapeTool()) {
    const CPoint pixel = PointToPixel(point);
    m_rectDraw = CRect(pixel, pixel);
  }
  // The capture marks a running drag for OnMouseMove and OnLButtonUp, and brings their messages in
  // when the mouse is outside the window. Fill and colour picking wait for the release.
  SetCapture();
}

void CImagePaintArea::OnMouseMove(UINT nFlags, CPoint point) {
  if ((nFlags & MK_LBUTTON) == 0 || m_pBitmap == nullptr || GetCapture() != this) return;
  CRect client;
  GetClientRect(client);
  // During capture the point can lie outside the window; in a client 162 wide, x = 500 becomes
  // 161.
  point.x = std::max(client.left, std::min(point.x, client.right - 1));
  point.y = std::max(client.top, std::min(point.y, client.bottom - 1));
  if (m_nMode == kPencil) {
    DrawPixel(point);
    return;
  }
  if (!IsShapeTool()) return;
  CClientDC dc(this);
  CRgn clip;
  // The band's pen is as wide as a cell, so it is clipped to keep it off the area around the grid.
  clip.CreateRectRgnIndirect(GridRect());
  dc.SelectClipRgn(&clip);
  SelectedObject pen(dc, &m_penStretch);
  SelectedObject brush(dc, NULL_BRUSH);
  // Drawn twice with R2_NOT, the band is gone again.
  dc.SetROP2(R2_NOT);
  // Removes the band at the old end pixel before the end moves. None was drawn while start and end
  // were equal, and the test before the second drawing must stay the same, or the inversions no
  // longer pair up.
  if (m_rectDraw.TopLeft() != m_rectDraw.BottomRight()) DrawRubberBand(dc);
  const CPoint end = PointToPixel(point);
  m_rectDraw.right = end.x;
  m_rectDraw.bottom = end.y;
  if (m_rectDraw.TopLeft() != m_rectDraw.BottomRight()) DrawRubberBand(dc);
}

void CImagePaintArea::DrawRubberBand(CDC& dc) {
  const CRect shape = PixelRectToClient(m_rectDraw);
  if (m_nMode == kLine) {
    dc.MoveTo(shape.TopLeft());
    dc.LineTo(shape.BottomRight());
  } else if (m_nMode == kRectangle) {
    dc.Rectangle(shape);
  } else {
    dc.Ellipse(shape);
  }
}

void CImagePaintArea::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  // Ignores a release whose press did not start a drag here.
  if (GetCapture() != this) return;
  ::ReleaseCapture();
  if (m_pBitmap == nullptr) return;
  switch (m_nMode) {
    case kPencil:
      DrawPixel(point);
      break;
    case kFill:
      FloodFillAt(PointToPixel(point));
      break;
    case kPickColor:
      PickColorAt(PointToPixel(point));
      break;
    default:
      FinishShape(point);
      break;
  }
  m_rectDraw.SetRectEmpty();
}

void CImagePaintArea::FinishShape(CPoint point) {
  // A rectangle or ellipse takes in its end row and column too.
  if (m_nMode != kLine) {
    TakeInLargerEdge(m_rectDraw.top, m_rectDraw.bottom);
    TakeInLargerEdge(m_rectDraw.left, m_rectDraw.right);
  }
  // Start and end on one pixel give a dot. No band is on the window then, so DrawPixel's own
  // painting is enough.
  if (m_rectDraw.TopLeft() == m_rectDraw.BottomRight()) {
    DrawPixel(point);
    return;
  }
  {
    SelectedObject bitmap(m_memDC, m_pBitmap);
    if (!bitmap.ok()) return;
    SelectedObject pen(m_memDC, &m_penDraw);
    SelectedObject brush(m_memDC, NULL_BRUSH);
    CRect shape = m_rectDraw;
    // A line keeps its direction, since LineTo omits the last pixel and that must be the end
    // pixel: from column 2 to 5 it sets 2, 3 and 4, and DrawPixel adds 5. Other shapes are
    // normalised instead.
    if (m_nMode == kLine) {
      m_memDC.MoveTo(shape.TopLeft());
      m_memDC.LineTo(shape.BottomRight());
    } else {
      shape.NormalizeRect();
      if (m_nMode == kRectangle) {
        m_memDC.Rectangle(shape);
      } else {
        m_memDC.Ellipse(shape);
      }
    }
  }
  // A line stops short of its end pixel, which the pencil sets.
  if (m_nMode == kLine) DrawPixel(point);
  // The full repaint shows the new pixels and also wipes off the last rubber band, which the
  // release does not invert away.
  RepaintAfterChange();
}

void CImagePaintArea::FloodFillAt(CPoint pixel) {
  {
    SelectedObject bitmap(m_memDC, m_pBitmap);
    if (!bitmap.ok()) return;
    CBrush paint(m_rgbColor);
    // Declared after the brush it selects, so the brush is out of the DC again before it is
    // deleted.
    SelectedObject brush(m_memDC, &paint);
    // FLOODFILLSURFACE spreads through adjoining pixels of the given colour, so that colour is
    // read from the clicked pixel first.
    const COLORREF target = m_memDC.GetPixel(pixel.x, pixel.y);
    m_memDC.ExtFloodFill(pixel.x, pixel.y, target, FLOODFILLSURFACE);
  }
  RepaintAfterChange();
}

void CImagePaintArea::PickColorAt(CPoint pixel) {
  COLORREF color = CLR_INVALID;
  {
    SelectedObject bitmap(m_memDC, m_pBitmap);
    if (!bitmap.ok()) return;
    color = m_memDC.GetPixel(pixel.x, pixel.y);
  }
  // Called once the bitmap is out of m_memDC, so the dialog's handler finds it unselected.
  if (m_pParentDlg != nullptr) m_pParentDlg->OnPickColor(color);
}

void CImagePaintArea::RepaintAfterChange() {
  Invalidate();
  // Paints at once instead of waiting for the next paint message.
  UpdateWindow();
  if (CWnd* parent = GetParent()) parent->InvalidateRect(m_rectParentPreview);
}

void CImagePaintArea::OnCancelMode() {
  CButton::OnCancelMode();
  // Without the capture, later moves and the release no longer touch the bitmap.
  if (GetCapture() == this) ::ReleaseCapture();
}

BOOL CImagePaintArea::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // A mode out of range or a cursor that failed to load falls back to the button's usual cursor,
  // as does a position outside the grid.
  const HCURSOR tool = m_nMode >= 0 && m_nMode < kToolCount ? m_hcurTools[m_nMode] : nullptr;
  if (tool == nullptr || !GridRect().PtInRect(cursor)) return CButton::OnSetCursor(pWnd, nHitTest, message);
  ::SetCursor(tool);
  return TRUE;
}
