/*
 * Builds a 32-bit picture whose pixels can be reached both through a GDI device context and
 * directly as memory. GDI drawing leaves alpha at zero, so it is sealed to opaque before an image
 * is blended over it and before the bitmap is handed out. Direct pixel access is preceded by a GDI
 * flush, because GDI may still hold batched drawing.
 */
#include "ui/docking/DovoMarkerPicture.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// Gives 0 for a null or unreadable bitmap, which BlendImage then treats like an image without
// alpha.
int BitDepth(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return 0;
  return info.bmBitsPixel;
}

// A COLORREF keeps red in its low byte, while the pixel keeps blue there, so the two swap:
// RGB(255, 128, 0) becomes 0xFFFF8000.
std::uint32_t OpaquePixel(COLORREF colour) {
  return 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// A premultiplied 32-bit copy of part of the image selected into `source`:
// the transparent colour clear, every other pixel opaque.
HBITMAP KeyedCopy(CDC& source, const CRect& part) {
  void* bits = nullptr;
  HBITMAP copy = CDovoDrawManager::CreateBitmap32(CSize(part.Width(), -part.Height()), &bits);
  if (copy == nullptr || bits == nullptr) return copy;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), copy);
  dc.BitBlt(0, 0, part.Width(), part.Height(), &source, part.left, part.top, SRCCOPY);
  ::SelectObject(dc.GetSafeHdc(), previous);
  ::GdiFlush();
  // The top byte is masked off on both sides of the comparison, since the blit leaves no
  // dependable alpha there.
  const std::uint32_t key = OpaquePixel(CDovoDockManager::GetSmartDockingParams().m_clrTransparent) & 0x00FFFFFFu;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int i = 0; i < part.Width() * part.Height(); ++i) {
    const std::uint32_t colour = pixels[i] & 0x00FFFFFFu;
    // A keyed pixel loses its colour along with its alpha: in premultiplied form, colour left
    // under zero alpha would still be added to the target.
    pixels[i] = colour == key ? 0 : (colour | 0xFF000000u);
  }
  // The caller owns the copy and must delete it.
  return copy;
}

}  // namespace

DovoMarkerPicture::DovoMarkerPicture(CSize size) : m_size(size) {
  void* bits = nullptr;
  // Top-down, so that row y of the bits is row y of the picture.
  m_bitmap = CDovoDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &bits);
  // `m_bits` is set only once both the bitmap and the device context exist, so it doubles as the
  // validity flag the drawing methods test.
  if (m_bitmap == nullptr || bits == nullptr || !m_dc.CreateCompatibleDC(nullptr)) return;
  m_bits = static_cast<std::uint32_t*>(bits);
  m_previous = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
}

DovoMarkerPicture::~DovoMarkerPicture() {
  // The bitmap has to leave the device context before it can be deleted. After Detach both handles
  // are null and nothing is left to release.
  if (m_previous != nullptr) ::SelectObject(m_dc.GetSafeHdc(), m_previous);
  if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
}

void DovoMarkerPicture::SealGdiDrawing() {
  if (m_bits == nullptr) return;
  ::GdiFlush();
  // A blended pixel with no alpha is black; any other colour without
  // alpha came from GDI.
  for (int i = 0; i < m_size.cx * m_size.cy; ++i) {
    // For example, 0x00FF8000 becomes 0xFFFF8000, while 0x80402010 and 0 stay as they are.
    if ((m_bits[i] & 0xFF000000u) == 0 && (m_bits[i] & 0x00FFFFFFu) != 0) m_bits[i] |= 0xFF000000u;
  }
}

void DovoMarkerPicture::BlendImage(HBITMAP source, const CRect& from, const CRect& to, BYTE alpha) {
  if (m_bits == nullptr || source == nullptr || from.IsRectEmpty() || to.IsRectEmpty()) return;
  const auto alphaBlend = CDovoToolBarImages::GetAlphaBlend();
  if (alphaBlend == nullptr) return;
  // This has to come before the blend: afterwards a GDI pixel under a half-clear image would carry
  // partial alpha and no longer be recognised.
  SealGdiDrawing();
  CDC sourceDc;
  sourceDc.CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(sourceDc.GetSafeHdc(), source);
  // An image without alpha of its own gets it from the transparent colour,
  // so that it fades like the others and keeps its black pixels.
  HBITMAP keyed = BitDepth(source) == 32 ? nullptr : KeyedCopy(sourceDc, from);
  CDC keyedDc;
  HGDIOBJ keyedPrevious = nullptr;
  HDC blendFrom = sourceDc.GetSafeHdc();
  CPoint origin = from.TopLeft();
  if (keyed != nullptr && keyedDc.CreateCompatibleDC(nullptr)) {
    keyedPrevious = ::SelectObject(keyedDc.GetSafeHdc(), keyed);
    blendFrom = keyedDc.GetSafeHdc();
    origin = CPoint(0, 0);
  }
  // The constant alpha scales the alpha of each source pixel: 128 makes an opaque pixel about half
  // opaque.
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
  alphaBlend(m_dc.GetSafeHdc(), to.left, to.top, to.Width(), to.Height(), blendFrom, origin.x, origin.y, from.Width(),
             from.Height(), blend);
  if (keyedPrevious != nullptr) ::SelectObject(keyedDc.GetSafeHdc(), keyedPrevious);
  if (keyed != nullptr) ::DeleteObject(keyed);
  ::SelectObject(sourceDc.GetSafeHdc(), previous);
}

void DovoMarkerPicture::Outline(const CRect& rect, COLORREF colour) {
  if (m_bits == nullptr) return;
  ::GdiFlush();
  const std::uint32_t pixel = OpaquePixel(colour);
  // Pixels outside the picture are dropped, so a rectangle may reach over its edges.
  const auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < m_size.cx && y < m_size.cy) m_bits[y * m_size.cx + x] = pixel;
  };
  // The right and bottom edges are exclusive: a rectangle (0, 0, 10, 5) paints columns 0 and 9 and
  // rows 0 and 4.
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
  // Sealing needs `m_bits`, so it runs before the members are cleared.
  SealGdiDrawing();
  if (m_previous != nullptr) ::SelectObject(m_dc.GetSafeHdc(), m_previous);
  m_previous = nullptr;
  m_bits = nullptr;
  HBITMAP bitmap = m_bitmap;
  m_bitmap = nullptr;
  return bitmap;
}
