#include "ui/foundation/CDovoPngImage.h"

#include <atlimage.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The one decoder of all loads: every image passes through it and is
// detached at once, so it holds nothing between loads.
CImage& Decoder() {
  static CImage decoder;
  return decoder;
}

// What a decode gave, kept as plain memory: no GDI object is held.
struct DecodedPixels {
  BITMAPINFOHEADER header;
  std::vector<BYTE> bits;
};

// Decoded images by the PNG bytes they came from. A look switched to again
// loads the same images from its style, and decoding is by far the dearest
// part of a load; the same bytes always decode to the same pixels.
class DecodedImages {
 public:
  const DecodedPixels* Find(const std::string& png) const {
    const auto found = m_images.find(png);
    return found != m_images.end() ? &found->second : nullptr;
  }

  void Keep(const std::string& png, HBITMAP decoded) {
    DIBSECTION section = {};
    if (::GetObject(decoded, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) return;
    const size_t size = static_cast<size_t>(section.dsBm.bmWidthBytes) * std::abs(section.dsBm.bmHeight);
    // Past the budget everything kept goes: images of looks in use come back
    // on their next load.
    if (m_bytes + size > kBudgetBytes) {
      m_images.clear();
      m_bytes = 0;
    }
    const BYTE* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
    m_images[png] = DecodedPixels{section.dsBmih, std::vector<BYTE>(bits, bits + size)};
    m_bytes += size;
  }

 private:
  static constexpr size_t kBudgetBytes = 64 << 20;
  std::unordered_map<std::string, DecodedPixels> m_images;
  size_t m_bytes = 0;
};

DecodedImages& Decoded() {
  static DecodedImages images;
  return images;
}

// A DIB section of its own with the kept pixels.
HBITMAP CopyOf(const DecodedPixels& pixels) {
  BITMAPINFO info = {};
  info.bmiHeader = pixels.header;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) std::memcpy(bits, pixels.bits.data(), pixels.bits.size());
  return bitmap;
}

HBITMAP Decode(const BYTE* data, UINT size) {
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return nullptr;
  void* copy = ::GlobalLock(block);
  if (copy != nullptr) {
    std::memcpy(copy, data, size);
    ::GlobalUnlock(block);
  }
  HBITMAP decoded = nullptr;
  IStream* stream = nullptr;
  if (copy != nullptr && SUCCEEDED(::CreateStreamOnHGlobal(block, FALSE, &stream))) {
    if (SUCCEEDED(Decoder().Load(stream))) decoded = Decoder().Detach();
    stream->Release();
  }
  ::GlobalFree(block);
  return decoded;
}

}  // namespace

BOOL CDovoPngImage::LoadFromResource(LPCTSTR name, HINSTANCE module) {
  if (module == nullptr) module = AfxGetResourceHandle();
  HRSRC resource = ::FindResource(module, name, ResourceType());
  if (resource == nullptr) return FALSE;
  HGLOBAL loaded = ::LoadResource(module, resource);
  if (loaded == nullptr) return FALSE;
  const void* data = ::LockResource(loaded);
  const DWORD size = ::SizeofResource(module, resource);
  const BOOL done = data != nullptr && size != 0 && LoadFromBuffer(static_cast<const BYTE*>(data), size);
  ::FreeResource(loaded);
  return done;
}

BOOL CDovoPngImage::LoadFromBuffer(const BYTE* data, UINT size) {
  const std::string png(reinterpret_cast<const char*>(data), size);
  const DecodedPixels* kept = Decoded().Find(png);
  HBITMAP bitmap = kept != nullptr ? CopyOf(*kept) : Decode(data, size);
  if (bitmap == nullptr) return FALSE;
  if (kept == nullptr) Decoded().Keep(png, bitmap);
  if (!Attach(bitmap)) ::DeleteObject(bitmap);
  return GetSafeHandle() != nullptr;
}

BOOL CDovoPngImage::LoadFromFile(LPCTSTR path) {
  if (FAILED(Decoder().Load(path))) return FALSE;
  return Attach(Decoder().Detach());
}
