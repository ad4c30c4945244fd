#pragma once
#include <afxwin.h>

#include <cstdint>

// A premultiplied 32-bit picture for a per-pixel-alpha layered window,
// starting fully clear. GDI drawing through DC() writes no alpha, so every
// pixel it painted is made opaque before images are blended over it and
// before the picture is handed out.
class DovoMarkerPicture {
 public:
  explicit DovoMarkerPicture(CSize size);
  ~DovoMarkerPicture();
  DovoMarkerPicture(const DovoMarkerPicture&) = delete;
  DovoMarkerPicture& operator=(const DovoMarkerPicture&) = delete;

  BOOL IsValid() const { return m_bits != nullptr; }
  CDC& DC() { return m_dc; }
  // Draws `source` (part `from`) into `to` with the constant alpha: a
  // 32-bit image by its own alpha, any other keyed by the transparent colour.
  void BlendImage(HBITMAP source, const CRect& from, const CRect& to, BYTE alpha);
  // A 1-pixel opaque rectangle outline.
  void Outline(const CRect& rect, COLORREF colour);
  // The picture, now the caller's; the object is empty afterwards.
  HBITMAP Detach();
  // Makes what GDI drew so far opaque; blending does it by itself.
  void SealGdiDrawing();

 private:
  CSize m_size;
  CDC m_dc;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_previous = nullptr;
  std::uint32_t* m_bits = nullptr;
};
