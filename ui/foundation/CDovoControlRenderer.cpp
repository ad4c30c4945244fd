/*
 * Draws the frame and interior of a control from one bitmap, cut into corners, sides and a middle,
 * so that one image fits controls of different sizes. Create loads the image and completes the
 * rectangles that say where the cuts are; the drawing methods then pair each source part with a
 * place in the target. The parameters, the image list and the mirrored flag describe the same
 * pixels, so whatever turns or mirrors the bitmap has to keep them in step.
 */
#include "ui/foundation/CDovoControlRenderer.h"

#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"

IMPLEMENT_DYNCREATE(CDovoControlRenderer, CObject)

namespace {

// Marks a colour as not set. It differs from CLR_DEFAULT, which the transparent colour uses for
// the same purpose.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// All four edges at zero mean that the rectangle was not given. An empty rectangle elsewhere does
// not count as that.
bool IsZero(const CRect& rect) { return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0; }

// Adds a half and cuts off the fraction, so 4.5 becomes 5. This rounds to nearest only for values
// that are not negative.
int Rounded(double value) { return static_cast<int>(value + 0.5); }

CRect Scaled(const CRect& rect, double scale) {
  const int left = Rounded(rect.left * scale);
  const int top = Rounded(rect.top * scale);
  // The size is rounded by itself, not taken from a scaled right edge, so parts of equal size stay
  // equal. At scale 1.5, left 3 and width 3 give left 5 and width 5; scaling the right edge 6 to 9
  // would leave a width of 4.
  return CRect(left, top, left + Rounded(rect.Width() * scale), top + Rounded(rect.Height() * scale));
}

}  // namespace

CDovoControlRenderer::~CDovoControlRenderer() { CleanUp(); }

void CDovoControlRenderer::ApplyTransparentColor() {
  if (m_params.m_clrTransparent == CLR_DEFAULT || m_params.m_clrTransparent == m_images.GetTransparentColor()) {
    return;
  }
  m_images.SetTransparentColor(m_params.m_clrTransparent);
  m_images.CreateStateImage(0);
  m_images.CreateStateImage(1);
}

BOOL CDovoControlRenderer::Create(const CDovoControlRendererParams& params, BOOL flipVertically) {
  // Resets m_params as well, so params must not be the renderer's own parameters.
  CleanUp();
  m_params.CopyFrom(params);
  // Having no image source is not an error, but the rectangles are then left as given.
  if (m_params.m_imageName.IsEmpty() && m_params.m_resourceId == 0 && m_params.m_bitmap == nullptr) return TRUE;
  m_images.SetImageSize(m_params.m_rectImage.Size());
  m_images.SetCheckPremultiplied(m_params.m_checkPremultiplied);
  m_images.SetMapTo3DColors(m_params.m_mapTo3DColors);
  // A failed load still leaves the parameters in place, but is reported.
  const BOOL loaded = m_params.m_bitmap != nullptr ? m_images.AddImage(m_params.m_bitmap, TRUE) >= 0
                                                   : m_images.LoadImageResource(m_params.GetResourceID());
  if (flipVertically) m_images.MirrorVert();
  ApplyTransparentColor();
  if (m_params.m_clrBase != kNone && m_params.m_clrTarget != kNone) {
    m_images.AdaptColors(m_params.m_clrBase, m_params.m_clrTarget, TRUE);
  }
  if (CDovoToolBarImages::IsRTL() && m_images.GetImageWell() != nullptr && m_params.m_clrTransparent == CLR_DEFAULT &&
      m_images.GetBitsPerPixel() == 32) {
    // Sets m_mirrored too, so SourcePart later looks for each part on the opposite side.
    Mirror();
  }
  CRect& corners = m_params.m_rectCorners;
  CRect& sides = m_params.m_rectSides;
  // Has to precede the flip below, so that sides taken from the corners are swapped along with
  // them.
  if (IsZero(sides)) sides = corners;
  if (IsZero(m_params.m_rectInter)) {
    m_params.m_rectInter = CRect(CPoint(0, 0), m_params.m_rectImage.Size());
    // The interior is relative to the image's own corner: a 20 by 10 image with corners of 3 gives
    // (3, 3, 17, 7).
    m_params.m_rectInter.DeflateRect(corners.left, corners.top, corners.right, corners.bottom);
  }
  // The pixels were turned upside down above, so the measures must follow. In an image 10 high, an
  // interior from 2 to 7 becomes 3 to 8.
  if (flipVertically) {
    std::swap(corners.top, corners.bottom);
    std::swap(sides.top, sides.bottom);
    const int height = m_params.m_rectImage.Height();
    CRect& inter = m_params.m_rectInter;
    inter = CRect(inter.left, height - inter.bottom, inter.right, height - inter.top);
  }
  return loaded;
}

CRect CDovoControlRenderer::SourcePart(CRect part, UINT index, bool mirrored) const {
  const CRect& image = m_params.m_rectImage;
  // Reflects the part inside the image: in one from 0 to 20, a left strip 0 to 3 is found at 17 to
  // 20.
  if (mirrored)
    part = CRect(image.left + image.right - part.right, part.top, image.left + image.right - part.left, part.bottom);
  // A single image holds its states stacked downwards, so with a height of 10 index 2 starts 20
  // lower. With several images the index picks the image instead, in DrawPart.
  if (m_images.GetCount() == 1) part.OffsetRect(0, static_cast<int>(index) * image.Height());
  return part;
}

void CDovoControlRenderer::DrawPart(CDC* dc, const CRect& rect, const CRect& part, UINT index, int horizontalAlign,
                                    int verticalAlign, BYTE alpha, bool mirrorable) {
  const int image = m_images.GetCount() == 1 ? 0 : static_cast<int>(index);
  const CRect source = SourcePart(part, index, m_mirrored && mirrorable);
  m_images.DrawEx(dc, rect, image, horizontalAlign, verticalAlign, source, alpha);
}

// The interior goes first and leaves out only the sides, so corners larger than the sides are
// painted over it.
void CDovoControlRenderer::Draw(CDC* dc, CRect rect, UINT index, BYTE alpha) {
  CRect inside = rect;
  const CRect& sides = m_params.m_rectSides;
  inside.DeflateRect(sides.left, sides.top, sides.right, sides.bottom);
  FillInteriorStretched(dc, inside, index, alpha);
  DrawFrame(dc, rect, index, alpha);
}

void CDovoControlRenderer::DrawFrame(CDC* dc, CRect rect, UINT index, BYTE alpha) {
  const CRect& i = m_params.m_rectImage;
  const CRect& c = m_params.m_rectCorners;
  const CRect& s = m_params.m_rectSides;
  const int innerHeight = rect.Height() - c.top - c.bottom;
  const int innerWidth = rect.Width() - c.left - c.right;
  // Gives up only when there is no room in either direction; with room in one, those sides and the
  // corners are still drawn.
  if (innerHeight < 1 && innerWidth < 1) return;
  // Alignment codes for DrawPart: keep to the near edge, keep to the far edge, or stretch.
  constexpr int kStart = 0, kEnd = 2, kStretch = 3;
  if (innerHeight >= 1) {
    if (s.left > 0) {
      // A side keeps its thickness and is stretched only along its length, between the corners.
      // With a height of 30 and corners of 4, the strip covers the middle 22.
      DrawPart(dc, CRect(rect.left, rect.top + c.top, rect.left + s.left, rect.bottom - c.bottom),
               CRect(i.left, i.top + c.top, i.left + s.left, i.bottom - c.bottom), index, kStart, kStretch, alpha);
    }
    if (s.right > 0) {
      DrawPart(dc, CRect(rect.right - s.right, rect.top + c.top, rect.right, rect.bottom - c.bottom),
               CRect(i.right - s.right, i.top + c.top, i.right, i.bottom - c.bottom), index, kEnd, kStretch, alpha);
    }
  }
  if (innerWidth >= 1) {
    if (s.top > 0) {
      DrawPart(dc, CRect(rect.left + c.left, rect.top, rect.right - c.right, rect.top + s.top),
               CRect(i.left + c.left, i.top, i.right - c.right, i.top + s.top), index, kStretch, kStart, alpha);
    }
    if (s.bottom > 0) {
      DrawPart(dc, CRect(rect.left + c.left, rect.bottom - s.bottom, rect.right - c.right, rect.bottom),
               CRect(i.left + c.left, i.bottom - s.bottom, i.right - c.right, i.bottom), index, kStretch, kEnd, alpha);
    }
  }
  if (c.left > 0 && c.top > 0) {
    // A corner gets the whole target and is placed by alignment alone, so it is not stretched.
    DrawPart(dc, rect, CRect(i.left, i.top, i.left + c.left, i.top + c.top), index, kStart, kStart, alpha);
  }
  if (c.right > 0 && c.top > 0) {
    DrawPart(dc, rect, CRect(i.right - c.right, i.top, i.right, i.top + c.top), index, kEnd, kStart, alpha);
  }
  if (c.left > 0 && c.bottom > 0) {
    DrawPart(dc, rect, CRect(i.left, i.bottom - c.bottom, i.left + c.left, i.bottom), index, kStart, kEnd, alpha);
  }
  if (c.right > 0 && c.bottom > 0) {
    DrawPart(dc, rect, CRect(i.right - c.right, i.bottom - c.bottom, i.right, i.bottom), index, kEnd, kEnd, alpha);
  }
}

void CDovoControlRenderer::FillInterior(CDC* dc, CRect rect, int horizontalAlign, int verticalAlign, UINT index,
                                        BYTE alpha) {
  if (m_params.m_rectInter.IsRectEmpty()) return;
  CRect part = m_params.m_rectInter;
  // Turns the interior, kept relative to the image, into bitmap coordinates as DrawPart expects.
  part.OffsetRect(m_params.m_rectImage.TopLeft());
  DrawPart(dc, rect, part, index, horizontalAlign, verticalAlign, alpha);
}

void CDovoControlRenderer::FillInteriorStretched(CDC* dc, CRect rect, UINT index, BYTE alpha) {
  // 3 is the stretch code, as in DrawFrame.
  FillInterior(dc, rect, 3, 3, index, alpha);
}

void CDovoControlRenderer::OnSysColorChange() {
  if (m_images.GetImageWell() != nullptr) m_images.Reload();
}

BOOL CDovoControlRenderer::Mirror() {
  if (!m_images.Mirror()) return FALSE;
  // Changes only after the pixels did, so a second Mirror brings back the original sides.
  m_mirrored = !m_mirrored;
  return TRUE;
}

BOOL CDovoControlRenderer::Rotate(BOOL clockwise) {
  if (m_images.GetImageWell() == nullptr) return FALSE;
  // Made before anything is cleared, so a failure leaves the renderer as it was.
  HBITMAP turned = CDovoDrawManager::RotateBitmap(m_images.GetImageWell(), clockwise);
  if (turned == nullptr) return FALSE;
  // Must come before SetImageSize below, which needs the turned width and height.
  m_params.Rotate(clockwise);
  m_images.Clear();
  m_images.SetImageSize(m_params.m_rectImage.Size());
  m_images.SetCheckPremultiplied(m_params.m_checkPremultiplied);
  m_images.SetMapTo3DColors(m_params.m_mapTo3DColors);
  ApplyTransparentColor();
  m_images.AddImage(turned, TRUE);
  ::DeleteObject(turned);
  return TRUE;
}

void CDovoControlRenderer::CleanUp() {
  m_images.Clear();
  if (m_images.GetTransparentColor() != kNone) {
    m_images.SetTransparentColor(kNone);
    m_images.CreateStateImage(0);
    m_images.CreateStateImage(1);
  }
  m_params.Reset();
  m_mirrored = FALSE;
}

BOOL CDovoControlRenderer::CopyTo(CDovoControlRenderer& destination) {
  // Cleaning the destination would otherwise wipe the source itself. If copying the images fails,
  // the destination stays cleaned.
  if (&destination == this) return FALSE;
  destination.CleanUp();
  if (!m_images.CopyTo(destination.m_images)) return FALSE;
  destination.m_params.CopyFrom(m_params);
  destination.m_mirrored = m_mirrored;
  return TRUE;
}

BOOL CDovoControlRenderer::SmoothResize(double scale) {
  // Only enlarges: a scale of 1.0 or less is refused. The rectangles change only after the images
  // did, so a failure leaves them untouched.
  if (scale <= 1.0 || !m_images.SmoothResize(scale)) return FALSE;
  m_params.m_rectImage = Scaled(m_params.m_rectImage, scale);
  m_params.m_rectInter = Scaled(m_params.m_rectInter, scale);
  m_scaled = TRUE;
  return TRUE;
}
