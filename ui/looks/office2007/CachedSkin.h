#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/looks/office2007/CDovoBitmapCache.h"

// Skins the ribbon stretches over and over are drawn from bitmaps built once
// and kept in a cache; where the cache builds none, the skin draws itself.

// Stretched over the whole rectangle, built once per size. An empty
// rectangle or a frame below 0 draws nothing.
void DrawCachedSkin(CDC* pDC, CDovoControlRenderer& skin, CDovoBitmapCache& cache, const CRect& rect, int frame);

// As wide as its image, built once per height: its interior margins keep
// their width and the middle stretches.
void DrawCachedSkinByHeight(CDC* pDC, CDovoControlRenderer& skin, CDovoBitmapCache& cache, const CRect& rect,
                            int frame);
