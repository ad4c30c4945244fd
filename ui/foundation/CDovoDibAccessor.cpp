#include "ui/foundation/CDovoDibAccessor.h"

#include <cstring>
#include <vector>

bool CDovoDibAccessor::IsBottomUp(HBITMAP bitmap) {
  DIBSECTION section = {};
  if (::GetObject(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) {
    return true;
  }
  if (section.dsBmih.biHeight < 0) return false;
  const BITMAP& info = section.dsBm;
  if (info.bmBitsPixel < 24) return true;
  BITMAPINFO request = {};
  request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = info.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = info.bmBitsPixel;
  request.bmiHeader.biCompression = BI_RGB;
  const size_t size = static_cast<size_t>(info.bmWidthBytes) * info.bmHeight;
  std::vector<BYTE> rows(size);
  HDC dc = ::GetDC(nullptr);
  const int read = ::GetDIBits(dc, bitmap, 0, info.bmHeight, rows.data(), &request, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, dc);
  return read != info.bmHeight || std::memcmp(rows.data(), info.bmBits, size) == 0;
}

BOOL CDovoDibAccessor::Attach(HBITMAP bitmap, POINT topLeft) {
  DIBSECTION section = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section)) return FALSE;
  const BITMAP& info = section.dsBm;
  if (info.bmBits == nullptr || info.bmBitsPixel < 8) return FALSE;
  const int height = info.bmHeight;
  const bool bottomUp = IsBottomUp(bitmap);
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
