#pragma once
#include <afxwin.h>

// A 32-bit memory DC whose pixels the tests read back, first filled with one
// colour.
class ClassicCanvas {
 public:
  static constexpr COLORREF kPaper = RGB(1, 2, 3);

  explicit ClassicCanvas(int width = 40, int height = 40) {
    m_screen = ::GetDC(nullptr);
    m_dc.Attach(::CreateCompatibleDC(m_screen));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(m_screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_oldBitmap = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, kPaper);
  }
  ~ClassicCanvas() {
    ::SelectObject(m_dc.GetSafeHdc(), m_oldBitmap);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc.Detach());
    ::ReleaseDC(nullptr, m_screen);
  }
  ClassicCanvas(const ClassicCanvas&) = delete;
  ClassicCanvas& operator=(const ClassicCanvas&) = delete;

  CDC* DC() { return &m_dc; }
  COLORREF At(int x, int y) { return m_dc.GetPixel(x, y); }
  // TRUE when no pixel of the canvas differs from the paper.
  BOOL IsBlank() {
    BITMAP bm{};
    ::GetObject(m_bitmap, sizeof(bm), &bm);
    for (int y = 0; y < bm.bmHeight; ++y) {
      for (int x = 0; x < bm.bmWidth; ++x) {
        if (At(x, y) != kPaper) return FALSE;
      }
    }
    return TRUE;
  }

 private:
  HDC m_screen = nullptr;
  CDC m_dc;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_oldBitmap = nullptr;
};

// TRUE when the top-left width by height pixels of two canvases are the same.
inline BOOL SamePixels(ClassicCanvas& a, ClassicCanvas& b, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.At(x, y) != b.At(x, y)) return FALSE;
    }
  }
  return TRUE;
}
