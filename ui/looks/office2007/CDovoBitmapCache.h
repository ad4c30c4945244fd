#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoToolBarImages.h"

// Every frame of a skin drawn once per size into 32-bit bitmaps, so that a
// ribbon part painted again at a size it had copies one bitmap instead of
// cutting and stretching nine parts. Sizes are kept until Clear.
class CDovoBitmapCache {
 public:
  // The frames of one renderer at one size.
  class CBitmapCacheItem {
   public:
    CBitmapCacheItem() = default;
    virtual ~CBitmapCacheItem() = default;
    CBitmapCacheItem(const CBitmapCacheItem&) = delete;
    CBitmapCacheItem& operator=(const CBitmapCacheItem&) = delete;

    void Create(const CSize& size, CDovoControlRenderer& renderer);
    void Draw(CDC* dc, int x, int y, int index, BYTE alpha = 255);
    // The frame's left and right ends at their own widths, the rest
    // stretched between them.
    void DrawY(CDC* dc, const CRect& rect, int leftWidth, int rightWidth, int index, BYTE alpha = 255);

   protected:
    CDovoToolBarImages m_Images;
    // The frames are always drawn unmirrored; this says the renderer was
    // mirrored, so the ends swap when drawn.
    BOOL m_bMirror = FALSE;
  };

  CDovoBitmapCache() = default;
  virtual ~CDovoBitmapCache();
  CDovoBitmapCache(const CDovoBitmapCache&) = delete;
  CDovoBitmapCache& operator=(const CDovoBitmapCache&) = delete;

  int FindIndex(const CSize& size) const;
  // The new entry's index, or -1 when the size is cached already.
  int Cache(const CSize& size, CDovoControlRenderer& renderer);
  // At the width of the renderer's image.
  int CacheY(int height, CDovoControlRenderer& renderer);
  CBitmapCacheItem* Get(int index);
  void Clear();

 protected:
  // Owned; entry i was made at m_Sizes[i].
  CArray<CBitmapCacheItem*, CBitmapCacheItem*> m_CacheItems;
  CArray<CSize, CSize> m_Sizes;
};
