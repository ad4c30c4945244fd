/*
 * Finds the storage order of a DIB section's rows and sets up a view that walks them from the top
 * of the screen down. Attach asks IsBottomUp first, because the order decides both the first row's
 * address and the sign of the step. The view points straight into the bitmap's memory, so the
 * bitmap must outlive it.
 */
#include "ui/foundation/CDovoDibAccessor.h"

#include <vector>

bool CDovoDibAccessor::IsBottomUp(HBITMAP bitmap) {
  DIBSECTION section = {};
  if (::GetObject(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) {
    return true;
  }
  if (section.dsBmih.biHeight < 0) return false;
  const BITMAP& info = section.dsBm;
  // With a single row both orders are the same.
  if (info.bmBitsPixel < 24 || info.bmHeight < 2) return true;
  // Rows alike from top to bottom read the same in either order, so one
  // stored byte is marked and the system asked where the bottom row lies.
  BYTE* first = static_cast<BYTE*>(info.bmBits);
  const BYTE last = first[static_cast<size_t>(info.bmWidthBytes) * (info.bmHeight - 1)];
  const BYTE kept = first[0];
  // The marker differs from the last stored row's first byte even on wraparound: 255 gives 0, or 1
  // if the kept byte is 0.
  BYTE marker = static_cast<BYTE>(last + 1);
  if (marker == kept) ++marker;
  first[0] = marker;
  ::GdiFlush();
  BITMAPINFO request = {};
  request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = info.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = info.bmBitsPixel;
  request.bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> bottomRow(info.bmWidthBytes);
  HDC dc = ::GetDC(nullptr);
  const int read = ::GetDIBits(dc, bitmap, 0, 1, bottomRow.data(), &request, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, dc);
  // The marked pixel is restored before any return.
  first[0] = kept;
  return read != 1 || bottomRow[0] == marker;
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
  // Rows are padded to four bytes: 5 pixels of 3 bytes take 16, not 15.
  m_stride = (m_bytesPerPixel * info.bmWidth + 3) & ~3;
  m_left = topLeft.x;
  m_viewWidth = info.bmWidth - topLeft.x;
  m_viewHeight = height - topLeft.y;
  BYTE* bits = static_cast<BYTE*>(info.bmBits);
  // In a bottom-up bitmap of height 4, a view from y = 1 starts at stored row 2 and steps back to
  // row 0.
  m_firstRow = bottomUp ? bits + (height - 1 - topLeft.y) * m_stride : bits + topLeft.y * m_stride;
  m_rowStep = bottomUp ? -m_stride : m_stride;
  return TRUE;
}
