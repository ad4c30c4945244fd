// How the colour picker draws each of its kinds, and how the palette kinds
// lay out their cells.
#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The factors of the hexagon's six directions; sin(60°) in single precision.
constexpr double kSin60 = 0.8660253882408142;
// In walking order from a ring's east corner, with y growing downwards: down-left, west, up-left,
// up-right, east and down-right, which leads back to the start.
constexpr double kDirections[6][2] = {{-0.5, kSin60}, {-1.0, 0.0}, {-0.5, -kSin60},
                                      {0.5, -kSin60}, {1.0, 0.0},  {0.5, kSin60}};
// Times 1.5 this is the sine of 60°, the distance between two rows of cells one unit wide.
constexpr double kTan30 = 0.5773502588272095;

// Whole degrees of the direction; due west is -180.
double HueAngle(int dx, int dy) {
  if (dy == 0) return dx >= 0 ? 0.0 : -180.0;
  // The fraction is cut towards zero, so mirrored points get mirrored angles: (10, 17) gives 59
  // and (10, -17) gives -59.
  return std::trunc(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / kPi);
}

}  // namespace

void CDovoColorPickerCtrl::BuildHexagon() {
  // DrawItem calls this on every paint; the cells are laid out only when there are none.
  if (GetCellCount() > 0) return;
  CRect square;
  GetClientRect(square);
  if (square.Height() < square.Width()) {
    // Cuts the longer side equally at both ends: 260 by 200 loses 30 left and right and becomes
    // 200 by 200.
    const int excess = (square.Width() - square.Height()) / 2;
    square.DeflateRect(excess, 0);
  } else {
    const int excess = (square.Height() - square.Width()) / 2;
    square.DeflateRect(0, excess);
  }
  // The widest row holds thirteen cells, the centre and six rings on either side. A square of 200
  // gives a size of 16.
  const int size = square.Height() / 13 + 1;
  const int cx = (square.left + square.right) / 2;
  const int cy = (square.top + square.bottom) / 2;
  // The centre must be added first and each ring must start in the east: OnPaletteKey relies on
  // cell 1 being the one east of the centre.
  AddCell(CPoint(cx, cy), size, RGB(255, 255, 255), 0);
  for (int ring = 1; ring <= 6; ++ring) {
    int x = cx + ring * size;
    int y = cy;
    // Rings darken outwards, from about 0.96 in the first to about 0.24 in the sixth.
    const double lightness = (7 - ring) / 7.0 + 0.1;
    for (const auto& direction : kDirections) {
      // Cutting towards zero gives opposite directions equal and opposite steps, so the walk
      // closes exactly. Size 16 gives 8 and 13 for the slanted ones.
      const int stepX = static_cast<int>(size * direction[0]);
      const int stepY = static_cast<int>(size * direction[1]);
      // Each side adds as many cells as the ring's number, six times that in all: ring 3 has 18.
      for (int count = 0; count < ring; ++count) {
        const COLORREF color = CDovoDrawManager::HLStoRGBDegrees(HueAngle(x - cx, y - cy), lightness, 1.0);
        AddCell(CPoint(x, y), size, color, 16);
        x += stepX;
        y += stepY;
      }
    }
  }
}

void CDovoColorPickerCtrl::BuildGreys() {
  if (GetCellCount() > 0) return;
  CRect client;
  GetClientRect(client);
  // The whole row is 13 p wide and its two large end cells have size 2 p, so both width and height
  // limit p. A client area of 260 by 40 gives 18.
  int p = std::min(client.Height() / 2 - 2, client.Width() / 13);
  // An even p makes the half steps below exact.
  if (p % 2 != 0) ++p;
  const int cy = (client.top + client.bottom) / 2;
  // The distance between the two rows of small cells: p = 18 gives 15.
  const int z = static_cast<int>(p * kTan30 * 1.5);
  const int y1 = cy - z / 2;
  const int y2 = y1 + z;
  // The first pass only measures, the second centres and makes the cells.
  const auto pass = [&](int x0, BOOL make) {
    if (make) AddCell(CPoint(x0 + p, cy), 2 * p, RGB(255, 255, 255), 0);
    int x = x0 + 2 * p + p;
    int y = y1;
    // Fifteen greys run from 240 down to 30, between the white and the black end cell.
    int grey = 240;
    for (int index = 0; index < 15; ++index) {
      if (make) AddCell(CPoint(x, y), p, RGB(grey, grey, grey), 7);
      x += p / 2;
      // The small cells alternate between the upper and the lower row, half a cell further right
      // each time.
      y = y == y1 ? y2 : y1;
      grey -= 15;
    }
    if (make) AddCell(CPoint(x + p + p / 2 - 1, cy), 2 * p, RGB(0, 0, 0), 0);
    return x + p / 2 + 2 * p;
  };
  // The client area starts at 0, so the returned right end is also the width. With p = 18 it is
  // 234, and in a width of 260 the row then starts at 13.
  const int width = pass(client.left, FALSE);
  pass((client.right - width) / 2, TRUE);
}

void CDovoColorPickerCtrl::DrawCells(CDC& dc) {
  dovoGlobalData.DrawParentBackground(this, &dc);
  for (int index = 0; index < GetCellCount(); ++index) GetCell(index)->Draw(dc);
  // The selection is drawn after all the cells, so that no neighbour covers it. The search runs
  // backwards: of several cells with the same colour the last is marked.
  for (int index = GetCellCount() - 1; index >= 0; --index) {
    if (GetCell(index)->GetColor() != m_color) continue;
    GetCell(index)->DrawSelection(dc, GetFocus() == this);
    break;
  }
}

void CDovoColorPickerCtrl::DrawPicture(CDC& dc) {
  CRect client;
  GetClientRect(client);
  const int width = client.Width();
  const int height = client.Height();
  if (width <= 0 || height <= 0) return;
  CDC picture;
  if (!picture.CreateCompatibleDC(&dc)) return;
  // Only a new bitmap is filled, as working out every pixel is slow. A change of colour merely
  // moves the mark over the cached picture.
  const BOOL made = m_picture.GetSafeHandle() == nullptr;
  if (made && !m_picture.CreateCompatibleBitmap(&dc, width, height)) return;
  CBitmap* oldBitmap = picture.SelectObject(&m_picture);
  CPalette* oldPalette = picture.SelectPalette(m_palette, FALSE);
  picture.RealizePalette();
  if (made) {
    // Hue left to right, saturation growing upwards; blocks where colours are few.
    const int step = dovoGlobalData.m_bitsPerPixel <= 8 ? 4 : 1;
    for (int y = 0; y < height; y += step) {
      for (int x = 0; x < width; x += step) {
        // Lightness stays at 0.5 whatever the current colour is. Here y counts from the bottom:
        // with a height of 100, y = 0 is painted in row 99, which matches how OnMouseMove reads a
        // saturation back.
        const COLORREF color =
            CDovoDrawManager::HLStoRGB(static_cast<double>(x) / width, 0.5, static_cast<double>(y) / height);
        if (step == 1) {
          picture.SetPixel(x, height - y - step, color);
        } else {
          picture.FillSolidRect(x, height - y - step, step, step, color);
        }
      }
    }
  }
  dc.BitBlt(0, 0, width, height, &picture, 0, 0, SRCCOPY);
  if (oldPalette != nullptr) picture.SelectPalette(oldPalette, FALSE);
  // The bitmap outlives this call and must leave the DC: it could not be selected again or deleted
  // while still selected.
  picture.SelectObject(oldBitmap);
}

void CDovoColorPickerCtrl::DrawLuminanceBar(CDC& dc) {
  const CRect rect = GetLuminanceRect();
  // Worked out row by row on each paint, because the colours depend on the current hue and
  // saturation.
  for (int y = rect.top; y <= rect.bottom; ++y) {
    const COLORREF color = CDovoDrawManager::HLStoRGB(m_hue, LuminanceFromY(y), m_saturation);
    dc.FillSolidRect(0, y, m_luminanceBarWidth, 1, color);
  }
}

void CDovoColorPickerCtrl::DrawSwatch(CDC& dc, const CRect& rect) {
  // An odd height leaves one row over at the bottom, which the frame covers: 41 gives two halves
  // of 20 and the frame's last line.
  const int half = rect.Height() / 2;
  dc.FillSolidRect(rect.left, rect.top, rect.Width(), half, m_color);
  dc.FillSolidRect(rect.left, rect.top + half, rect.Width(), half, m_colorReference);
  dc.Draw3dRect(rect, dovoGlobalData.m_colorDarkShadow, dovoGlobalData.m_colorDarkShadow);
}

void CDovoColorPickerCtrl::DrawCursor(CDC* pDC, const CRect& rect) {
  const int half = rect.Width() / 2;
  const BOOL focused = GetFocus() == this;
  switch (m_kind) {
    case kPicture: {
      const COLORREF color = focused ? RGB(0, 0, 0) : RGB(255, 255, 255);
      // Four short bars, one from each side, leave the middle open so the chosen colour stays
      // visible. In a mark 19 wide the upright ones cover columns 8 to 10.
      pDC->FillSolidRect(rect.left + half - 1, rect.top, 3, 5, color);
      pDC->FillSolidRect(rect.left + half - 1, rect.bottom - 5, 3, 5, color);
      pDC->FillSolidRect(rect.left, rect.top + half - 1, 5, 3, color);
      pDC->FillSolidRect(rect.right - 5, rect.top + half - 1, 5, 3, color);
      return;
    }
    case kLuminanceBar: {
      // The tip points left, towards the bar. Right and bottom lie just outside a rectangle, hence
      // the minus one.
      POINT triangle[3] = {{rect.left, rect.top + half}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1}};
      CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBtnText);
      CBrush brush(focused ? dovoGlobalData.m_colorBtnText : dovoGlobalData.m_colorShadow);
      CPen* oldPen = pDC->SelectObject(&pen);
      CBrush* oldBrush = pDC->SelectObject(&brush);
      pDC->Polygon(triangle, 3);
      // The pen and brush are destroyed on leaving the block, so they are deselected first.
      pDC->SelectObject(oldBrush);
      pDC->SelectObject(oldPen);
      return;
    }
    case kHueBar: {
      const int centre = rect.left + rect.Width() / 2;
      CRect inner = rect;
      // The triangle points down and fills about the middle third. A mark 12 high gives k = 4, so
      // it is 10 wide and 5 high.
      inner.DeflateRect(0, rect.Height() / 3);
      const int k = inner.Height();
      POINT triangle[3] = {{centre - k - 1, inner.top}, {centre + k + 1, inner.top}, {centre, inner.bottom + 1}};
      CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
      CBrush brush(focused ? RGB(0, 0, 0) : RGB(255, 255, 255));
      CPen* oldPen = pDC->SelectObject(&pen);
      CBrush* oldBrush = pDC->SelectObject(&brush);
      const int oldFill = pDC->SetPolyFillMode(WINDING);
      pDC->Polygon(triangle, 3);
      pDC->SetPolyFillMode(oldFill);
      pDC->SelectObject(oldBrush);
      pDC->SelectObject(oldPen);
      return;
    }
    default:
      return;
  }
}

void CDovoColorPickerCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (m_palette == nullptr || m_palette->GetSafeHandle() == nullptr) return;
  CDC* itemDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect = lpDrawItemStruct->rcItem;
  CPalette* oldItemPalette = itemDC->SelectPalette(m_palette, FALSE);
  itemDC->RealizePalette();
  CRect clip;
  itemDC->GetClipBox(clip);

  CDC memory;
  CBitmap bitmap;
  const BOOL buffered =
      memory.CreateCompatibleDC(itemDC) && bitmap.CreateCompatibleBitmap(itemDC, rect.Width(), rect.Height());
  // Without a memory bitmap the control is drawn straight onto the item's DC.
  CDC& dc = buffered ? memory : *itemDC;
  CBitmap* oldBitmap = nullptr;
  CPalette* oldMemoryPalette = nullptr;
  if (buffered) {
    oldBitmap = memory.SelectObject(&bitmap);
    oldMemoryPalette = memory.SelectPalette(m_palette, FALSE);
    memory.RealizePalette();
    // A new bitmap has undefined content, and not every kind paints its whole area.
    dovoGlobalData.DrawParentBackground(this, &memory);
  }

  switch (m_kind) {
    case kSwatch:
      DrawSwatch(dc, rect);
      break;
    case kLuminanceBar:
      DrawLuminanceBar(dc);
      DrawCursor(&dc, GetCursorRect());
      break;
    case kPicture:
    case kHueBar:
      DrawPicture(dc);
      DrawCursor(&dc, GetCursorRect());
      dc.Draw3dRect(rect, dovoGlobalData.m_colorDarkShadow, dovoGlobalData.m_colorBtnHighlight);
      break;
    case kHexagon:
      BuildHexagon();
      DrawCells(dc);
      break;
    case kGreys:
      BuildGreys();
      DrawCells(dc);
      break;
    default:
      break;
  }

  if (buffered) {
    // Only the part that needs repainting is copied.
    itemDC->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
    if (oldMemoryPalette != nullptr) memory.SelectPalette(oldMemoryPalette, FALSE);
    // The bitmap was declared after the DC and so is destroyed before it; it must not be selected
    // by then.
    memory.SelectObject(oldBitmap);
  }
  if (oldItemPalette != nullptr) itemDC->SelectPalette(oldItemPalette, FALSE);
}
