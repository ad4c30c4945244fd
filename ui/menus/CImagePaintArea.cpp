/*
 * Shows the edited bitmap as a grid of enlarged cells and converts between mouse points, bitmap
 * pixels and cell rectangles. SetBitmap derives the cell size from the client area, and the
 * conversions and drawing rest on it. The bitmap is selected into m_memDC only while it is read or
 * written, as a bitmap can be in one DC at a time. DrawPixel changes both the window and the
 * bitmap, then has the parent's preview repainted.
 */
#include "ui/menus/CImagePaintArea.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/menus/CDovoImageEditDlg.h"

BEGIN_MESSAGE_MAP(CImagePaintArea, CButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// The cursor resources of the tools, in tool order.
constexpr UINT kToolCursors[CImagePaintArea::kToolCount] = {16144, 16142, 16143, 16140, 16141, 16145};

// The edited bitmap selected into the paint area's memory DC for one scope.
class SelectedBitmap {
 public:
  // SelectObject returns null on failure, so callers test ok() before drawing, and the destructor
  // then has nothing to put back.
  SelectedBitmap(CDC& dc, CBitmap* bitmap) : m_dc(dc), m_previous(dc.SelectObject(bitmap)) {}
  ~SelectedBitmap() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
  BOOL ok() const { return m_previous != nullptr; }

 private:
  CDC& m_dc;
  CBitmap* m_previous;
};

// Sizes of 0 and 1 are handled apart because std::clamp needs its lower bound no higher than its
// upper.
int ClampPixel(int value, int size) { return size <= 1 ? 0 : std::clamp(value, 0, size - 1); }

}  // namespace

CImagePaintArea::CImagePaintArea(CDovoImageEditDlg* pParentDlg) : m_pParentDlg(pParentDlg) {
  m_memDC.CreateCompatibleDC(nullptr);
  m_penDraw.CreatePen(PS_SOLID, 1, m_rgbColor);
}

CImagePaintArea::~CImagePaintArea() {
  for (HCURSOR& cursor : m_hcurTools) {
    if (cursor != nullptr) ::DestroyCursor(cursor);
  }
}

void CImagePaintArea::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  for (int tool = 0; tool < kToolCount; ++tool) {
    // A cursor already loaded is kept, so attaching a window again does not leak it.
    if (m_hcurTools[tool] != nullptr) continue;
    // Not shared, so that the destructor may destroy them.
    m_hcurTools[tool] = static_cast<HCURSOR>(
        ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(kToolCursors[tool]), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  }
}

void CImagePaintArea::SetBitmap(CBitmap* pBitmap) {
  // Only the pointer is kept: the bitmap must outlive its use here, until another one or null is
  // set.
  m_pBitmap = pBitmap;
  BITMAP info = {};
  if (pBitmap == nullptr || pBitmap->GetBitmap(&info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0) {
    // Zero sizes make PointToPixel answer (0, 0) and DrawGrid draw nothing, which avoids dividing
    // by zero.
    m_sizeImage = CSize(0, 0);
    m_sizeCell = CSize(0, 0);
    return;
  }
  m_sizeImage = CSize(info.bmWidth, info.bmHeight);
  CRect cells;
  GetClientRect(cells);
  cells.DeflateRect(1, 1);
  // The window must already exist at its final size. A client 170 wide leaves 168 inside the
  // frame; 16 pixels get cells of 10, and the 8 left over stay unused.
  m_sizeCell = CSize(cells.Width() / m_sizeImage.cx, cells.Height() / m_sizeImage.cy);
  // CreatePen needs a CPen with no handle attached, so the old pen goes first.
  m_penStretch.DeleteObject();
  m_penStretch.CreatePen(PS_SOLID, std::min(m_sizeCell.cx, m_sizeCell.cy), dovoGlobalData.m_colorBtnText);
}

void CImagePaintArea::SetColor(COLORREF color) {
  m_rgbColor = color;
  m_penDraw.DeleteObject();
  m_penDraw.CreatePen(PS_SOLID, 1, color);
}

CRect CImagePaintArea::GridRect() const {
  // The cells start at (1, 1), inside a one-pixel frame.
  return CRect(0, 0, m_sizeCell.cx * m_sizeImage.cx + 2, m_sizeCell.cy * m_sizeImage.cy + 2);
}

CPoint CImagePaintArea::PointToPixel(CPoint point) const {
  if (m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0) return CPoint(0, 0);
  // With cells of 10, x from 1 to 10 is column 0 and 11 is column 1. In an image 16 wide, x = 161
  // on the right frame gives 16, clamped to 15.
  return CPoint(ClampPixel((point.x - 1) / m_sizeCell.cx, m_sizeImage.cx),
                ClampPixel((point.y - 1) / m_sizeCell.cy, m_sizeImage.cy));
}

CRect CImagePaintArea::PixelRectToClient(const CRect& pixels) const {
  // Corners land on cell centres: with cells of 10, column 3 gives 30 + 1 + 5 = 36.
  const auto x = [this](int column) { return column * m_sizeCell.cx + 1 + m_sizeCell.cx / 2; };
  const auto y = [this](int row) { return row * m_sizeCell.cy + 1 + m_sizeCell.cy / 2; };
  return CRect(x(pixels.left), y(pixels.top), x(pixels.right), y(pixels.bottom));
}

CRect CImagePaintArea::CellRect(int x, int y) const {
  const CPoint topLeft(1 + x * m_sizeCell.cx, 1 + y * m_sizeCell.cy);
  return CRect(topLeft, m_sizeCell);
}

void CImagePaintArea::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  // Painted from back to front: background, frame, grid lines, then the cells.
  dovoGlobalData.DrawParentBackground(this, pDC);
  const CRect grid = GridRect();
  pDC->Draw3dRect(grid, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorLight);
  DrawGrid(*pDC, grid);
  if (m_pBitmap != nullptr) DrawCells(*pDC);
}

void CImagePaintArea::DrawGrid(CDC& dc, const CRect& grid) {
  // A zero step would keep the loops below from ending.
  if (m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0) return;
  CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
  CPen* previous = dc.SelectObject(&pen);
  // For 16 cells of 10 the right edge is 162, so lines run from 10 to 150: 15 lines between 16
  // cells.
  for (int x = grid.left + m_sizeCell.cx; x <= grid.right - m_sizeCell.cx; x += m_sizeCell.cx) {
    dc.MoveTo(x, grid.top + 1);
    dc.LineTo(x, grid.bottom - 1);
  }
  for (int y = grid.top + m_sizeCell.cy; y <= grid.bottom - m_sizeCell.cy; y += m_sizeCell.cy) {
    dc.MoveTo(grid.left + 1, y);
    dc.LineTo(grid.right - 1, y);
  }
  dc.SelectObject(previous);
}

void CImagePaintArea::DrawCells(CDC& dc) {
  SelectedBitmap bitmap(m_memDC, m_pBitmap);
  if (!bitmap.ok()) return;
  for (int y = 0; y < m_sizeImage.cy; ++y) {
    for (int x = 0; x < m_sizeImage.cx; ++x) {
      const COLORREF color = m_memDC.GetPixel(x, y);
      if (color == CLR_INVALID) continue;
      CRect cell = CellRect(x, y);
      // One pixel is left free on each side for the grid lines: column 0 covers 1 to 10 and is
      // filled from 2 to 9.
      cell.DeflateRect(1, 1);
      dc.FillSolidRect(cell, CDovoToolBarImages::MapFromSysColor(color));
    }
  }
}

void CImagePaintArea::DrawPixel(CPoint point) {
  const CPoint pixel = PointToPixel(point);
  {
    // Painted straight to the window, so a pencil stroke need not redraw the whole grid for each
    // pixel.
    CClientDC dc(this);
    CRect cell = CellRect(pixel.x, pixel.y);
    cell.DeflateRect(1, 1);
    dc.FillSolidRect(cell, m_rgbColor);
  }
  {
    SelectedBitmap bitmap(m_memDC, m_pBitmap);
    if (!bitmap.ok()) return;
    // The colour goes in as chosen; only the standard greys follow the
    // system's colours.
    const COLORREF stored = m_bMapSysColors ? CDovoToolBarImages::MapToSysColor(m_rgbColor) : m_rgbColor;
    m_memDC.SetPixelV(pixel.x, pixel.y, stored);
  }
  if (CWnd* parent = GetParent()) parent->InvalidateRect(m_rectParentPreview);
}
