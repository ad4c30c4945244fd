#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoPixelPass.h"
#include "ui/foundation/CDovoShadowRenderer.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// Darkens one shadow pixel and tints it toward the base colour.
void ShadePixel(DWORD& pixel, int percentage, DWORD base) {
  const DWORD scaled = CDovoDrawManager::ScaleColorPercent(pixel & 0xFFFFFF, percentage);
  DWORD result = 0;
  for (int i = 0; i < 3; ++i) {
    result |= ((3 * ((scaled >> (8 * i)) & 0xFF) + ((base >> (8 * i)) & 0xFF)) / 4) << (8 * i);
  }
  pixel = result;
}

// Pixel (x, y) of the shadow area: row y - 1 from its top, column x, or
// column width + depth - x for a shadow on the left.
class ShadowArea {
 public:
  ShadowArea(CDovoPixelPass& pass, int width, int depth, bool rightSide)
      : m_pass(pass), m_span(width + depth), m_rightSide(rightSide) {}

  void Shade(int x, int y, int percentage, DWORD base) {
    const int column = m_rightSide ? x : m_span - x;
    const int row = y - 1;
    if (column < 0 || column >= m_pass.Width() || row < 0 || row >= m_pass.Height()) return;
    ShadePixel(m_pass.At(column, row), percentage, base);
  }

 private:
  CDovoPixelPass& m_pass;
  int m_span;
  bool m_rightSide;
};

void ShadePasses(ShadowArea& area, int width, int height, int depth, int minPercent, int maxPercent, DWORD base) {
  const int step = (maxPercent - minPercent) / depth;
  for (int i = 0; i < depth; ++i) {
    for (int y = height; y <= height + depth - i - 1; ++y)
      area.Shade(depth + i, y, maxPercent - (depth - i) * step, base);
    for (int x = 2 * depth - i; x <= width + i - 1; ++x) area.Shade(x, height + i, maxPercent - i * step, base);
    for (int y = 2 * depth - i; y <= height + i; ++y) area.Shade(width + i, y, maxPercent - i * step, base);
    for (int x = width; x <= width + depth - i - 1; ++x)
      area.Shade(x, depth + i, maxPercent - (depth - i) * step, base);
  }
}

void SaveStrip(CDC& dc, CBitmap* save, int x, int y, int width, int height, int bitmapWidth, int bitmapHeight) {
  CDC memoryDC;
  if (save == nullptr || !memoryDC.CreateCompatibleDC(&dc)) return;
  if (!save->CreateCompatibleBitmap(&dc, bitmapWidth, bitmapHeight)) return;
  CBitmap* previous = memoryDC.SelectObject(save);
  memoryDC.BitBlt(0, 0, width, height, &dc, x, y, SRCCOPY);
  memoryDC.SelectObject(previous);
}

// The shadow from a blurred spot, where layered windows can blend it. The
// flip cancels the renderer's own turn to the left in a right-to-left
// application, so the spot always falls to the right; a shadow on the left is
// that one seen in a mirror, whichever way the application reads.
bool DrawSoftShadow(CDC& dc, int width, int height, int depth, int minPercent, int maxPercent, COLORREF base,
                    bool rightSide) {
  if (!dovoGlobalData.m_layeredWindowsSupported || dovoGlobalData.m_isWin9x) return false;
  CDovoShadowRenderer renderer;
  if (!renderer.Create(depth, base, 100 - minPercent, 100 - maxPercent, CDovoToolBarImages::IsRTL(), 1.0, 0.25))
    return false;
  const CRect area(0, 0, width + depth, height + depth);
  if (!rightSide) CDovoDrawManager(dc).MirrorRect(area);
  renderer.DrawFrame(&dc, CRect(depth, depth, width + depth, height + depth), 0, 255);
  if (!rightSide) CDovoDrawManager(dc).MirrorRect(area);
  return true;
}

}  // namespace

BOOL CDovoDrawManager::DrawShadow(CRect rect, int depth, int minBrightness, int maxBrightness, CBitmap* saveBottom,
                                  CBitmap* saveSide, COLORREF base, BOOL rightSide) {
  if (depth <= 0 || rect.IsRectEmpty()) return TRUE;
  if (base == static_cast<COLORREF>(-1)) base = RGB(192, 192, 192);
  const int width = rect.Width();
  const int height = rect.Height();
  const int sideX = rightSide ? rect.right : rect.left - depth;
  const int bottomX = rightSide ? rect.left : rect.left - depth;
  if (saveBottom != nullptr && saveSide != nullptr && saveBottom->GetSafeHandle() != nullptr &&
      saveSide->GetSafeHandle() != nullptr) {
    m_dc.DrawState(CPoint(sideX, rect.top), CSize(depth, height + depth), static_cast<HBITMAP>(*saveSide), DST_BITMAP);
    m_dc.DrawState(CPoint(bottomX, rect.bottom), CSize(width + depth, depth), static_cast<HBITMAP>(*saveBottom),
                   DST_BITMAP);
    return TRUE;
  }
  const CRect areaRect(CPoint(bottomX, rect.top), CSize(width + depth, height + depth));
  CDovoPixelPass pass(m_dc, areaRect);
  if (!pass.IsValid()) return FALSE;
  if (!DrawSoftShadow(pass.GetDC(), width, height, depth, minBrightness, maxBrightness, base, rightSide != FALSE)) {
    ShadowArea area(pass, width, depth, rightSide != FALSE);
    ShadePasses(area, width, height, depth, minBrightness, maxBrightness, PixelWord(base));
  }
  pass.Commit();
  SaveStrip(m_dc, saveSide, sideX, rect.top, depth, height + depth, depth + 1, height + depth);
  SaveStrip(m_dc, saveBottom, bottomX, rect.bottom, width + depth, depth, width + depth, depth + 1);
  return TRUE;
}
