/*
 * Moves pixels between a MemoryCanvas and PNG files through GDI+. Saving wraps the canvas's bits
 * in a Bitmap without copying them and hands it to the encoder found by MIME type; loading decodes
 * into a fresh canvas that replaces the caller's only at the end. Both convert the path to UTF-16
 * and report failure by returning false.
 */
#include "testing/win32/win32/PngFile.h"

#include <windows.h>

#include <gdiplus.h>

#include <cwchar>
#include <utility>
#include <vector>

#include "testing/win32/win32/GdiplusSession.h"

namespace wintest {
namespace {

bool findPngEncoder(CLSID& encoder) {
  UINT count = 0, bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  // Sized by bytes and not by count, because GDI+ puts the strings that the entries point to in
  // the same block.
  std::vector<unsigned char> buffer(bytes);
  auto* const encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wcscmp(encoders[i].MimeType, L"image/png") == 0) {
      encoder = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

std::wstring widened(const std::string& utf8) {
  // The first call only counts. The length is passed explicitly, so no terminator is counted and
  // none ends up inside the string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

}  // namespace

bool savePng(const MemoryCanvas& canvas, const std::string& path) {
  if (!canvas.valid()) return false;
  // Started for each file: screenshots are few, and a test then needs no
  // set-up of its own.
  const GdiplusSession gdiplus;
  CLSID encoder;
  if (!gdiplus.started() || !findPngEncoder(encoder)) return false;
  const SIZE size = canvas.size();
  // The canvas's rows as they are: top-down 0x00RRGGBB is GDI+'s 32bppRGB.
  Gdiplus::Bitmap image(size.cx, size.cy, size.cx * 4, PixelFormat32bppRGB,
                        reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(canvas.bits())));
  return image.Save(widened(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

bool loadPng(const std::string& path, MemoryCanvas& canvas) {
  // Declared before the bitmap, so that it is destroyed after it: GDI+ objects must not outlive
  // the session.
  const GdiplusSession gdiplus;
  if (!gdiplus.started()) return false;
  Gdiplus::Bitmap image(widened(path).c_str());
  if (image.GetLastStatus() != Gdiplus::Ok) return false;
  const SIZE size = {static_cast<LONG>(image.GetWidth()), static_cast<LONG>(image.GetHeight())};
  MemoryCanvas loaded(size);
  if (!loaded.valid()) return false;
  // GDI+ writes the rows straight into the canvas's bits.
  Gdiplus::BitmapData rows = {};
  rows.Width = size.cx;
  rows.Height = size.cy;
  rows.Stride = size.cx * 4;
  rows.PixelFormat = PixelFormat32bppRGB;
  rows.Scan0 = const_cast<std::uint32_t*>(loaded.bits());
  const Gdiplus::Rect whole(0, 0, size.cx, size.cy);
  // UserInputBuf makes LockBits use the Scan0 set above instead of a buffer of its own, converting
  // to the requested format on the way.
  if (image.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppRGB,
                     &rows) != Gdiplus::Ok)
    return false;
  image.UnlockBits(&rows);
  canvas = std::move(loaded);
  return true;
}

}  // namespace wintest
