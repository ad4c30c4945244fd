/*
 * Keeps two parallel arrays, the drawn frames and the sizes they were made at, so that an index
 * from FindIndex or Cache can be handed to Get.
 */
#include "ui/looks/office2007/CDovoBitmapCache.h"

#include <memory>

CDovoBitmapCache::~CDovoBitmapCache() { Clear(); }

int CDovoBitmapCache::FindIndex(const CSize& size) const {
  for (INT_PTR i = 0; i < m_Sizes.GetSize(); ++i) {
    if (m_Sizes[i] == size) return static_cast<int>(i);
  }
  return -1;
}

int CDovoBitmapCache::Cache(const CSize& size, CDovoControlRenderer& renderer) {
  // A known size answers -1 here too, so a caller that wants its index asks FindIndex.
  if (FindIndex(size) != -1) return -1;
  auto item = std::make_unique<CBitmapCacheItem>();
  item->Create(size, renderer);
  // Growing the array can throw, so the unique_ptr lets go only after Add has returned.
  const INT_PTR index = m_CacheItems.Add(item.get());
  item.release();
  m_Sizes.Add(size);
  return static_cast<int>(index);
}

int CDovoBitmapCache::CacheY(int height, CDovoControlRenderer& renderer) {
  return Cache(CSize(renderer.GetParams().m_rectImage.Width(), height), renderer);
}

CDovoBitmapCache::CBitmapCacheItem* CDovoBitmapCache::Get(int index) {
  // FindIndex's -1 for an unknown size ends up here as null.
  if (index < 0 || index >= m_CacheItems.GetSize()) return nullptr;
  return m_CacheItems[index];
}

void CDovoBitmapCache::Clear() {
  for (INT_PTR i = 0; i < m_CacheItems.GetSize(); ++i) delete m_CacheItems[i];
  m_CacheItems.RemoveAll();
  m_Sizes.RemoveAll();
}
