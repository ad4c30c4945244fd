#include "ui/foundation/CDovoPngImage.h"

#include <atlimage.h>
#include <cstring>

namespace {

// The one decoder of all loads: every image passes through it and is
// detached at once, so it holds nothing between loads.
CImage& Decoder() {
  static CImage decoder;
  return decoder;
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
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return FALSE;
  void* copy = ::GlobalLock(block);
  if (copy != nullptr) {
    std::memcpy(copy, data, size);
    ::GlobalUnlock(block);
  }
  IStream* stream = nullptr;
  if (copy != nullptr && SUCCEEDED(::CreateStreamOnHGlobal(block, FALSE, &stream))) {
    if (SUCCEEDED(Decoder().Load(stream))) Attach(Decoder().Detach());
    stream->Release();
  }
  ::GlobalFree(block);
  return GetSafeHandle() != nullptr;
}

BOOL CDovoPngImage::LoadFromFile(LPCTSTR path) {
  if (FAILED(Decoder().Load(path))) return FALSE;
  return Attach(Decoder().Detach());
}
