/*
 * Turns an icon into a 32-bit bitmap with usable alpha. The icon is drawn into a memory bitmap of
 * its own size; if no pixel there carries alpha, a second drawing of the mask supplies it.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CMemoryDC.h"

namespace {

bool HasAlpha(const DWORD* pixels, int count) {
  for (int i = 0; i < count; ++i) {
    if ((pixels[i] >> 24) != 0) return true;
  }
  return false;
}

}  // namespace

HBITMAP CDovoDrawManager::CreateBitmapFromIcon(HICON icon) {
  ICONINFO info = {};
  if (icon == nullptr || !::GetIconInfo(icon, &info)) return nullptr;
  BITMAP colour = {};
  const bool described = info.hbmColor != nullptr && ::GetObject(info.hbmColor, sizeof(colour), &colour) != 0;
  // GetIconInfo hands over copies of both bitmaps, so they are released here on every path, after
  // the size has been read.
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  if (!described) return nullptr;
  const CSize size(colour.bmWidth, colour.bmHeight);
  CMemoryDC image;
  image.SetSize(size);
  if (image.GetBits() == nullptr) return nullptr;
  ::DrawIconEx(image.GetDC(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  ::GdiFlush();
  const int count = size.cx * size.cy;
  DWORD* pixels = image.GetBits();
  if (!HasAlpha(pixels, count)) {
    CMemoryDC mask;
    mask.SetSize(size);
    if (mask.GetBits() == nullptr) return nullptr;
    ::DrawIconEx(mask.GetDC(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_MASK);
    ::GdiFlush();
    for (int i = 0; i < count; ++i) {
      // The mask is white where the icon is transparent and black where it is solid, so 0xFF
      // becomes alpha 0 and 0 becomes 255.
      const DWORD alpha = 255 - ((mask.GetBits()[i] >> 16) & 0xFF);
      pixels[i] = (pixels[i] & 0xFFFFFF) | (alpha << 24);
    }
  }
  return CreateBitmap32FromBitmap(image.GetBitmap(), static_cast<COLORREF>(-1));
}
