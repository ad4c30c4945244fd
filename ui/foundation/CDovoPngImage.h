#pragma once
#include <afxwin.h>

// A PNG image from a resource, a buffer or a file, decoded into an ordinary
// bitmap attached to this object; an image strip takes it over with Detach.
// Images with alpha arrive as 32-bit bitmaps with straight alpha.
class CDovoPngImage : public CBitmap {
 public:
  CDovoPngImage() = default;
  ~CDovoPngImage() override = default;

  // A null module means the application's resource module.
  BOOL LoadFromResource(LPCTSTR name, HINSTANCE module = nullptr);
  BOOL LoadFromResource(UINT id, HINSTANCE module = nullptr) { return LoadFromResource(MAKEINTRESOURCE(id), module); }
  BOOL LoadFromBuffer(const BYTE* data, UINT size);
  BOOL LoadFromFile(LPCTSTR path);

  // The resource type of PNG images.
  static LPCTSTR ResourceType() { return _T("PNG"); }
};
