/*
 * Decodes image files and streams with GDI+ and keeps the result as a plain GDI bitmap. Both Load
 * methods empty the image, start GDI+ if needed, decode, copy the pixels into a new DIB section
 * and hand that to Attach, which reads the size and layout back from the bitmap itself. GDI+
 * objects live only during a load.
 */
#include "platform/mfc/CImage.h"

#include <gdiplus.h>

#include <cstring>
#include <memory>

namespace {

// GDI+ for the rest of the process, started by the first decoder.
bool StartGdiplus() {
  struct Session {
    Session() {
      Gdiplus::GdiplusStartupInput input;
      started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }
    ~Session() {
      if (started) Gdiplus::GdiplusShutdown(token);
    }
    ULONG_PTR token = 0;
    bool started = false;
  };
  // Constructed on the first call only; its destructor shuts GDI+ down at exit if the start
  // succeeded. A failed start is remembered, not retried.
  static Session session;
  return session.started;
}

// The bit depth and GDI+ format a decoded image is kept in.
struct Layout {
  int bpp;
  Gdiplus::PixelFormat format;
};

// Alpha is tested first, as a 32-bit format may or may not carry it. A palette image has neither
// trait and becomes 24 bpp.
Layout LayoutFor(Gdiplus::PixelFormat source) {
  if (Gdiplus::IsAlphaPixelFormat(source)) return {32, PixelFormat32bppARGB};
  if (Gdiplus::GetPixelFormatSize(source) == 32) return {32, PixelFormat32bppRGB};
  return {24, PixelFormat24bppRGB};
}

// Bytes in a row, rounded up to whole 32-bit words as DIBs require: 5 pixels at 24 bpp are 120
// bits, (120 + 31) / 32 = 4 words, so 16 bytes.
int PitchOf(int nWidth, int nBPP) { return ((nWidth * nBPP + 31) / 32) * 4; }

// A bottom-up DIB section with the decoded image's pixels; NULL when the
// image could not be decoded or the section not made.
HBITMAP DecodeToDib(Gdiplus::Bitmap* pSource) {
  if (pSource == nullptr || pSource->GetLastStatus() != Gdiplus::Ok) return nullptr;
  const int nWidth = static_cast<int>(pSource->GetWidth());
  const int nHeight = static_cast<int>(pSource->GetHeight());
  const Layout layout = LayoutFor(pSource->GetPixelFormat());
  if (nWidth <= 0 || nHeight <= 0) return nullptr;

  Gdiplus::BitmapData data = {};
  Gdiplus::Rect all(0, 0, nWidth, nHeight);
  // GDI+ converts the pixels to layout.format while locking, so the copy below need not know the
  // source format.
  if (pSource->LockBits(&all, Gdiplus::ImageLockModeRead, layout.format, &data) != Gdiplus::Ok) return nullptr;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = nWidth;
  info.bmiHeader.biHeight = nHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(layout.bpp);
  info.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (hBitmap != nullptr) {
    // The source's rows run from the top; the DIB's from the bottom.
    const int nPitch = PitchOf(nWidth, layout.bpp);
    const size_t nRowBytes = static_cast<size_t>(nWidth) * (layout.bpp / 8);
    // Row by row, because the order flips and data.Stride need not equal nPitch. With 3 rows,
    // source row 0 lands in DIB row 2.
    for (int y = 0; y < nHeight; ++y)
      std::memcpy(static_cast<BYTE*>(pBits) + static_cast<size_t>(nHeight - 1 - y) * nPitch,
                  static_cast<const BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride, nRowBytes);
  }
  pSource->UnlockBits(&data);
  return hBitmap;
}

HRESULT AttachDecoded(CImage& image, Gdiplus::Bitmap* pSource) {
  HBITMAP hBitmap = DecodeToDib(pSource);
  if (hBitmap == nullptr) return E_FAIL;
  image.Attach(hBitmap);
  return S_OK;
}

}  // namespace

CImage::~CImage() { Destroy(); }

void CImage::Destroy() {
  HBITMAP hBitmap = Detach();
  if (hBitmap != nullptr) ::DeleteObject(hBitmap);
}

// A handle GetObject cannot read leaves the image empty and is not taken over. Only a DIB section
// fills the whole DIBSECTION; for other bitmaps m_pBits stays null.
void CImage::Attach(HBITMAP hBitmap) {
  Destroy();
  DIBSECTION section = {};
  const int nBytes = ::GetObject(hBitmap, sizeof(section), &section);
  if (nBytes == 0) return;
  m_hBitmap = hBitmap;
  m_nWidth = section.dsBm.bmWidth;
  m_nHeight = section.dsBm.bmHeight;
  m_nBPP = section.dsBm.bmBitsPixel;
  m_pBits = nBytes == sizeof(DIBSECTION) ? section.dsBm.bmBits : nullptr;
  m_bTopDown = nBytes == sizeof(DIBSECTION) && section.dsBmih.biHeight < 0;
}

HBITMAP CImage::Detach() {
  HBITMAP hBitmap = m_hBitmap;
  m_hBitmap = nullptr;
  m_pBits = nullptr;
  m_nWidth = m_nHeight = m_nBPP = 0;
  return hBitmap;
}

// The top row of a bottom-up DIB lies (height - 1) pitches in: for 3 rows of 16 bytes, at offset
// 32.
void* CImage::GetBits() {
  if (m_pBits == nullptr || m_bTopDown) return m_pBits;
  return static_cast<BYTE*>(m_pBits) + static_cast<size_t>(m_nHeight - 1) * PitchOf(m_nWidth, m_nBPP);
}

int CImage::GetPitch() const { return m_bTopDown ? PitchOf(m_nWidth, m_nBPP) : -PitchOf(m_nWidth, m_nBPP); }

HRESULT CImage::Load(LPCTSTR pszFileName) {
  Destroy();
  if (pszFileName == nullptr || !StartGdiplus()) return E_FAIL;
  std::unique_ptr<Gdiplus::Bitmap> pBitmap(Gdiplus::Bitmap::FromFile(pszFileName));
  return AttachDecoded(*this, pBitmap.get());
}

HRESULT CImage::Load(IStream* pStream) {
  Destroy();
  if (pStream == nullptr || !StartGdiplus()) return E_FAIL;
  std::unique_ptr<Gdiplus::Bitmap> pBitmap(Gdiplus::Bitmap::FromStream(pStream));
  return AttachDecoded(*this, pBitmap.get());
}
