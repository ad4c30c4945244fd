#include "ui/foundation/CDovoDibAccessor.h"

BOOL CDovoDibAccessor::Attach(HBITMAP bitmap, POINT topLeft) {
  DIBSECTION section = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section)) return FALSE;
  const BITMAP& info = section.dsBm;
  if (info.bmBits == nullptr || info.bmBitsPixel < 8) return FALSE;
  const int height = info.bmHeight;
  const bool bottomUp = section.dsBmih.biHeight > 0;
  if (topLeft.x < 0 || topLeft.y < 0 || topLeft.x >= info.bmWidth || topLeft.y >= height) return FALSE;
  m_bytesPerPixel = info.bmBitsPixel / 8;
  m_stride = (m_bytesPerPixel * info.bmWidth + 3) & ~3;
  m_left = topLeft.x;
  m_viewWidth = info.bmWidth - topLeft.x;
  m_viewHeight = height - topLeft.y;
  BYTE* bits = static_cast<BYTE*>(info.bmBits);
  m_firstRow = bottomUp ? bits + (height - 1 - topLeft.y) * m_stride : bits + topLeft.y * m_stride;
  m_rowStep = bottomUp ? -m_stride : m_stride;
  return TRUE;
}
