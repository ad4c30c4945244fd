/*
 * Draws the frames of a renderer into 32-bit bitmaps and paints them back from there. Create
 * renders each frame unmirrored through RenderFrame and stores it in the image list in frame
 * order, so a frame keeps its index. Draw copies a frame as it is, while DrawY cuts it into two
 * ends and a stretched middle. The mirror flag noted by Create tells DrawY which side of the
 * stored frame each end comes from.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoBitmapCache.h"

namespace {

constexpr int kAlignStart = 0;
constexpr int kAlignEnd = 2;
constexpr int kAlignStretch = 3;
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// Draws frame `index` of the renderer into the bitmap, unmirrored, and
// leaves the renderer as it was.
bool RenderFrame(CBitmap& bitmap, const CSize& size, CDovoControlRenderer& renderer, int index) {
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return false;
  CBitmap* previous = dc.SelectObject(&bitmap);
  const BOOL mirrored = renderer.IsMirrored();
  // Mirror works as a toggle: the second call after drawing brings the caller's renderer back to
  // its mirrored state.
  if (mirrored) renderer.Mirror();
  renderer.Draw(&dc, CRect(CPoint(0, 0), size), static_cast<UINT>(index), 255);
  if (mirrored) renderer.Mirror();
  // The bitmap has to be out of the DC before the caller can use it elsewhere.
  dc.SelectObject(previous);
  return true;
}

}  // namespace

void CDovoBitmapCache::CBitmapCacheItem::Create(const CSize& size, CDovoControlRenderer& renderer) {
  m_Images.Clear();
  const int frames = renderer.GetFrameCount();
  if (frames < 1) return;
  m_Images.SetImageSize(size);
  m_Images.SetTransparentColor(kNoColor);
  m_bMirror = renderer.IsMirrored();
  for (int i = 0; i < frames; ++i) {
    CBitmap frame;
    // The first failure ends the loop. Frames added before it stay and keep their indexes.
    if (!frame.Attach(CDovoDrawManager::CreateBitmap32(size, nullptr)) || !RenderFrame(frame, size, renderer, i)) {
      return;
    }
    m_Images.AddImage(frame, TRUE);
  }
}

void CDovoBitmapCache::CBitmapCacheItem::Draw(CDC* dc, int x, int y, int index, BYTE alpha) {
  const CSize size = m_Images.GetImageSize();
  m_Images.DrawEx(dc, CRect(CPoint(x, y), size), index, kAlignStart, kAlignStart, CRect(), alpha);
}

void CDovoBitmapCache::CBitmapCacheItem::DrawY(CDC* dc, const CRect& rect, int leftWidth, int rightWidth, int index,
                                               BYTE alpha) {
  const CSize size = m_Images.GetImageSize();
  // What is left of the frame for the middle; each end drawn below takes its width off it.
  CRect rest(CPoint(0, 0), size);
  if (leftWidth > 0) {
    CRect slice = rest;
    if (m_bMirror) {
      // With a frame 20 wide, leftWidth 3 and rightWidth 4, a mirrored item takes its left end
      // from 17 to 20 and its right end from 0 to 4, leaving 4 to 17. Unmirrored they are 0 to 3
      // and 16 to 20, leaving 3 to 16.
      slice.left = rest.right = size.cx - leftWidth;
    } else {
      slice.right = rest.left = leftWidth;
    }
    m_Images.DrawEx(dc, rect, index, kAlignStart, kAlignStart, slice, alpha);
  }
  if (rightWidth > 0) {
    CRect slice = rest;
    if (m_bMirror) {
      slice.right = rest.left = rest.left + rightWidth;
    } else {
      slice.left = rest.right = rest.right - rightWidth;
    }
    m_Images.DrawEx(dc, rect, index, kAlignEnd, kAlignStart, slice, alpha);
  }
  // Ends that use up the whole frame leave nothing to stretch.
  if (rest.Width() >= 1) {
    const CRect middle(rect.left + leftWidth, rect.top, rect.right - rightWidth, rect.bottom);
    m_Images.DrawEx(dc, middle, index, kAlignStretch, kAlignStart, rest, alpha);
  }
}
