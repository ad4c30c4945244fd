/*
 * Rescales every image of the strip by a factor, using separate horizontal and vertical filter
 * kernels. The well is first converted to a 32-bit source, each image is resampled into a new
 * strip, and only then are the well, image size, colour key and depth switched over.
 */
#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/CDovoZoomKernel.h"
#include "ui/foundation/DovoResampleFilters.h"
#include "ui/foundation/DovoResamplePixels.h"

namespace {

// The pixels of a 32-bit DIB section, top row first.
bool ViewOf(HBITMAP bitmap, DovoPixelView& view, bool& bottomUp) {
  DIBSECTION section = {};
  // GetObject fills the whole DIBSECTION only for a DIB section; for other bitmaps it returns a
  // smaller size.
  if (::GetObject(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) {
    return false;
  }
  const ptrdiff_t stride = static_cast<ptrdiff_t>(section.dsBm.bmWidth) * 4;
  uint8_t* bits = static_cast<uint8_t*>(section.dsBm.bmBits);
  bottomUp = CDovoDibAccessor::IsBottomUp(bitmap);
  // A bottom-up bitmap stores its top row last. At 16 by 10 pixels the stride is 64, so the view
  // starts 576 bytes in and steps by -64.
  view.top = bottomUp ? bits + (section.dsBm.bmHeight - 1) * stride : bits;
  view.rowStep = bottomUp ? -stride : stride;
  return true;
}

}  // namespace

BOOL CDovoToolBarImages::SmoothResize(double factor) {
  if (m_imageWell == nullptr || m_bitsPerPixel < 24 || factor == 0) return FALSE;
  if (factor == 1.0) return TRUE;
  // Adding 0.5 rounds to the nearest pixel: 15 at factor 1.5 gives 22.5 and becomes 23.
  const CSize size(static_cast<int>(factor * m_imageSize.cx + 0.5), static_cast<int>(factor * m_imageSize.cy + 0.5));
  if (size == m_imageSize || size.cx <= 0 || size.cy <= 0 || m_count == 0) return TRUE;
  BITMAP info = {};
  if (::GetObject(m_imageWell, sizeof(info), &info) == 0) return FALSE;
  m_scale *= factor;
  // A single counted image in a taller well is taken as a vertical strip: 16 by 16 in a well 64
  // high gives 4 images.
  const bool vertical = m_count == 1 && m_imageSize.cy < info.bmHeight;
  const int count = vertical ? info.bmHeight / m_imageSize.cy : m_count;

  HBITMAP source = CDovoDrawManager::CreateBitmap32FromBitmap(m_imageWell, m_transparentColor);
  DovoPixelView sourceView{};
  bool bottomUp = true;
  if (source == nullptr || !ViewOf(source, sourceView, bottomUp)) {
    if (source != nullptr) ::DeleteObject(source);
    return FALSE;
  }
  const CSize wellSize = vertical ? CSize(size.cx, size.cy * count) : CSize(size.cx * count, size.cy);
  HBITMAP destination =
      CDovoDrawManager::CreateBitmap32(CSize(wellSize.cx, bottomUp ? wellSize.cy : -wellSize.cy), nullptr);
  DovoPixelView destinationView{};
  if (destination == nullptr || !ViewOf(destination, destinationView, bottomUp)) {
    ::DeleteObject(source);
    if (destination != nullptr) ::DeleteObject(destination);
    return FALSE;
  }
  const int filter = factor < 1 ? kDovoLanczos3Filter : kDovoMitchellFilter;
  // The kernels span one image, not the strip, so one pair serves all images.
  CDovoZoomKernel horizontal;
  CDovoZoomKernel verticalKernel;
  horizontal.Create(m_imageSize.cx, size.cx, 0, m_imageSize.cx, filter);
  verticalKernel.Create(m_imageSize.cy, size.cy, 0, m_imageSize.cy, filter);
  for (int image = 0; image < count; ++image) {
    const CPoint from = vertical ? CPoint(0, image * m_imageSize.cy) : CPoint(image * m_imageSize.cx, 0);
    const CPoint to = vertical ? CPoint(0, image * size.cy) : CPoint(image * size.cx, 0);
    DovoResampleImage(sourceView, from.x, from.y, destinationView, to.x, to.y, horizontal, verticalKernel);
  }
  ::DeleteObject(source);
  // Only the first resize records the unscaled size; later ones must not overwrite it.
  if (m_unscaledImageSize == CSize(0, 0)) m_unscaledImageSize = m_imageSize;
  m_imageSize = size;
  m_savedTransparentColor = m_transparentColor;
  m_transparentColor = static_cast<COLORREF>(-1);
  if (IsOwner()) {
    ReplaceImageWell(destination);
  } else {
    m_imageWell = destination;
  }
  m_bitsPerPixel = 32;
  return TRUE;
}
