#pragma once
#include <afxwin.h>

// A shape's 32-bit bottom-up canvas over its bounding rectangle; its pixels
// start transparent, or hold the background where nothing can blend.
class CDovoShapeCanvas {
 public:
  CDovoShapeCanvas(CDC& target, const CRect& bounds);
  ~CDovoShapeCanvas();
  CDovoShapeCanvas(const CDovoShapeCanvas&) = delete;
  CDovoShapeCanvas& operator=(const CDovoShapeCanvas&) = delete;

  bool IsValid() const { return m_bits != nullptr; }
  int Width() const { return m_bounds.Width(); }
  int Height() const { return m_bounds.Height(); }
  // Rows counted from the bottom, as the bitmap stores them.
  DWORD& FromBottom(int x, int row) { return m_bits[row * Width() + x]; }
  DWORD& FromTop(int x, int y) { return FromBottom(x, Height() - 1 - y); }
  bool Contains(int x, int row) const { return x >= 0 && x < Width() && row >= 0 && row < Height(); }
  // Sets the pixel at (x, y) of the target's coordinates, when inside.
  void Set(int x, int y, DWORD value);

  void Blend(CDC& target);
  void Copy(CDC& target);

  // The colour as an opaque pixel word, and at an intensity of 0 to 1,
  // premultiplied.
  static DWORD Opaque(COLORREF color);
  static DWORD AtIntensity(COLORREF color, double intensity);

 private:
  CRect m_bounds;
  CDC m_dc;
  HBITMAP m_dib = nullptr;
  HGDIOBJ m_previous = nullptr;
  DWORD* m_bits = nullptr;
};
