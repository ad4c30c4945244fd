/*
 * Both functions look up a bitmap by size, build it on a miss, and fall back to the renderer when
 * Get yields null.
 */
#include "ui/looks/office2007/CachedSkin.h"

void DrawCachedSkin(CDC* pDC, CDovoControlRenderer& skin, CDovoBitmapCache& cache, const CRect& rect, int frame) {
  if (rect.IsRectEmpty() || frame < 0) return;
  int index = cache.FindIndex(rect.Size());
  if (index == -1) index = cache.Cache(rect.Size(), skin);
  CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(index);
  if (item != nullptr) {
    item->Draw(pDC, rect.left, rect.top, frame);
  } else {
    skin.Draw(pDC, rect, frame);
  }
}

void DrawCachedSkinByHeight(CDC* pDC, CDovoControlRenderer& skin, CDovoBitmapCache& cache, const CRect& rect,
                            int frame) {
  const CDovoControlRendererParams& params = skin.GetParams();
  // The target's width is not in the key: rectangles 80 and 200 wide, both 24 high, share one
  // bitmap.
  int index = cache.FindIndex(CSize(params.m_rectImage.Width(), rect.Height()));
  if (index < 0) index = cache.CacheY(rect.Height(), skin);
  CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(index);
  if (item == nullptr) {
    skin.Draw(pDC, rect, frame);
    return;
  }
  // Right margin: an image ending at 30 whose interior ends at 26 gives 4.
  item->DrawY(pDC, rect, params.m_rectInter.left, params.m_rectImage.right - params.m_rectInter.right, frame);
}
