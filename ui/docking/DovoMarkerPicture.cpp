#include "ui/docking/DovoMarkerPicture.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

int BitDepth(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return 0;
  return info.bmBitsPixel;
}

std::uint32_t OpaquePixel(COLORREF colour) {
  return 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

}  // namespace

DovoMarkerPicture::DovoMarkerPicture(CSize size) : m_size(size) {
  void* bits = nullptr;
  // Top-down, so that row y of the bits is row y of the picture.
  m_bitmap = CDovoDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &bits);
  if (m_bitmap == nullptr || bits == nullptr || !m_dc.CreateCompatibleDC(nullptr)) return;
  m_bits = static_cast<std::uint32_t*>(bits);
  m_previous = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
}

DovoMarkerPicture::~DovoMarkerPicture() {
  if (m_previous != nullptr) ::SelectObject(m_dc.GetSafeHdc(), m_previous);
  if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
}

void DovoMarkerPicture::SealGdiDrawing() {
  if (m_bits == nullptr) return;
  ::GdiFlush();
  // A blended pixel with no alpha is black; any other colour without
  // alpha came from GDI.
  for (int i = 0; i < m_size.cx * m_size.cy; ++i) {
    if ((m_bits[i] & 0xFF000000u) == 0 && (m_bits[i] & 0x00FFFFFFu) != 0) m_bits[i] |= 0xFF000000u;
  }
}

void DovoMarkerPicture::BlendImage(HBITMAP source, const CRect& from, const CRect& to, BYTE alpha) {
  if (m_bits == nullptr || source == nullptr || from.IsRectEmpty() || to.IsRectEmpty()) return;
  SealGdiDrawing();
  CDC sourceDc;
  sourceDc.CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(sourceDc.GetSafeHdc(), source);
  const auto alphaBlend = CDovoToolBarImages::GetAlphaBlend();
  if (BitDepth(source) == 32 && alphaBlend != nullptr) {
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    alphaBlend(m_dc.GetSafeHdc(), to.left, to.top, to.Width(), to.Height(), sourceDc.GetSafeHdc(), from.left, from.top,
               from.Width(), from.Height(), blend);
  } else {
    CDovoToolBarImages::TransparentBltEx(
        m_dc.GetSafeHdc(), to.left, to.top, from.Width(), from.Height(), &sourceDc, from.left, from.top,
        CDovoDockManager::GetSmartDockingParams().m_clrTransparent, to.Width(), to.Height());
    SealGdiDrawing();
  }
  ::SelectObject(sourceDc.GetSafeHdc(), previous);
}

void DovoMarkerPicture::Outline(const CRect& rect, COLORREF colour) {
  if (m_bits == nullptr) return;
  ::GdiFlush();
  const std::uint32_t pixel = OpaquePixel(colour);
  const auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < m_size.cx && y < m_size.cy) m_bits[y * m_size.cx + x] = pixel;
  };
  for (int x = rect.left; x < rect.right; ++x) {
    put(x, rect.top);
    put(x, rect.bottom - 1);
  }
  for (int y = rect.top; y < rect.bottom; ++y) {
    put(rect.left, y);
    put(rect.right - 1, y);
  }
}

HBITMAP DovoMarkerPicture::Detach() {
  SealGdiDrawing();
  if (m_previous != nullptr) ::SelectObject(m_dc.GetSafeHdc(), m_previous);
  m_previous = nullptr;
  m_bits = nullptr;
  HBITMAP bitmap = m_bitmap;
  m_bitmap = nullptr;
  return bitmap;
}
