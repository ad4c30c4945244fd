#pragma once
#include <windows.h>

// A view of the pixel rows of a DIB section of 8 bits per pixel or more,
// from a point to the bitmap's bottom-right corner, that visits the rows
// top to bottom on screen whatever the storage order.
class CDovoDibAccessor {
 public:
  BOOL Attach(HBITMAP bitmap, POINT topLeft);

  // Whether the DIB section's rows are stored bottom row first. Some
  // systems report a top-down section's height as positive, so the answer
  // comes from where a bottom-up read finds the first stored row.
  static bool IsBottomUp(HBITMAP bitmap);

  int GetHeight() const { return m_viewHeight; }
  int GetWidth() const { return m_viewWidth; }
  int GetBytesPerPixel() const { return m_bytesPerPixel; }
  // Row 0 is the top row of the view.
  BYTE* Row(int row) const { return m_firstRow + row * m_rowStep + m_left * m_bytesPerPixel; }

 private:
  BYTE* m_firstRow = nullptr;
  int m_stride = 0;
  int m_rowStep = 0;
  int m_left = 0;
  int m_viewWidth = 0;
  int m_viewHeight = 0;
  int m_bytesPerPixel = 0;
};
