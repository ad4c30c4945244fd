#pragma once
#include <afxwin.h>

// A rectangle of a DC copied into a 32-bit bottom-up DIB section for
// editing pixel words, and copied back by Commit. Everything it created is
// released by the destructor; a pass that could not be set up is invalid
// and leaves the DC alone.
class CDovoPixelPass {
 public:
  CDovoPixelPass(CDC& target, const CRect& rect);
  ~CDovoPixelPass();
  CDovoPixelPass(const CDovoPixelPass&) = delete;
  CDovoPixelPass& operator=(const CDovoPixelPass&) = delete;

  BOOL IsValid() const { return m_bits != nullptr; }
  int Width() const { return m_rect.Width(); }
  int Height() const { return m_rect.Height(); }
  // Row 0 is the top row on screen.
  DWORD& At(int x, int y) { return m_bits[(Height() - 1 - y) * Width() + x]; }
  DWORD* Pixels() { return m_bits; }
  int Count() const { return Width() * Height(); }
  CDC& GetDC() { return m_memoryDC; }

  void Commit();

 private:
  CDC& m_target;
  CRect m_rect;
  CDC m_memoryDC;
  CBitmap m_compatible;
  HBITMAP m_dib = nullptr;
  HGDIOBJ m_previous = nullptr;
  DWORD* m_bits = nullptr;
};
