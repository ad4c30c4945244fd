#pragma once
#include "platform/mfc/AfxDefs.h"

#include <objidl.h>

// A bitmap decoded from an image file or stream (PNG, BMP, JPEG, GIF, ...)
// into a DIB section the object owns until Detach or Destroy. Images with an
// alpha channel become 32-bpp DIBs with the alpha kept as stored (not
// premultiplied); 32-bpp images without one stay 32 bpp, all others become
// 24 bpp. Decoding goes through GDI+, started on first use.
class CImage {
 public:
  CImage() = default;
  ~CImage();
  CImage(const CImage&) = delete;
  CImage& operator=(const CImage&) = delete;

  // S_OK, or a failure with the image left empty.
  HRESULT Load(LPCTSTR pszFileName);
  HRESULT Load(IStream* pStream);

  // Takes over a bitmap (a DIB section, for the pixel members) and gives it
  // back; the object owns what it holds in between.
  void Attach(HBITMAP hBitmap);
  HBITMAP Detach();
  void Destroy();

  bool IsNull() const { return m_hBitmap == nullptr; }
  operator HBITMAP() const { return m_hBitmap; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetBPP() const { return m_nBPP; }
  // The pixel rows, from the top one; a bottom-up DIB keeps that one last,
  // so its pitch is negative.
  void* GetBits();
  int GetPitch() const;

 private:
  HBITMAP m_hBitmap = nullptr;  // owned
  void* m_pBits = nullptr;      // the DIB section's rows as stored
  bool m_bTopDown = false;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nBPP = 0;
};
