/*
 * Adds construction, comparison and arithmetic to the Windows POINT without adding data. The
 * compound operators change the point through Offset, while the binary ones return new values. The
 * rectangle operators are just declared here, because CRect is not needed in full until they are
 * defined.
 */
#pragma once
#include "platform/mfc/CSize.h"

// A point (x, y).
class CPoint : public tagPOINT {
 public:
  CPoint() noexcept { x = y = 0; }
  CPoint(int initX, int initY) noexcept {
    x = initX;
    y = initY;
  }
  CPoint(POINT initPt) noexcept {
    x = initPt.x;
    y = initPt.y;
  }
  explicit CPoint(SIZE initSize) noexcept {
    x = initSize.cx;
    y = initSize.cy;
  }
  // Low word: x, high word: y, both signed (as in mouse message positions).
  explicit CPoint(LPARAM dwPoint) noexcept {
    // The cast to short keeps the sign: 0xFFF60014 gives x = 20 and y = -10, as happens on a
    // monitor above the primary one.
    x = static_cast<short>(LOWORD(dwPoint));
    y = static_cast<short>(HIWORD(dwPoint));
  }

  void Offset(int xOffset, int yOffset) noexcept {
    x += xOffset;
    y += yOffset;
  }
  void Offset(POINT point) noexcept { Offset(point.x, point.y); }
  void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
  void SetPoint(int X, int Y) noexcept {
    x = X;
    y = Y;
  }

  BOOL operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
  BOOL operator!=(POINT point) const noexcept { return !(*this == point); }
  void operator+=(SIZE size) noexcept { Offset(size); }
  void operator-=(SIZE size) noexcept { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) noexcept { Offset(point); }
  void operator-=(POINT point) noexcept { Offset(-point.x, -point.y); }

  CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator-() const noexcept { return CPoint(-x, -y); }
  CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
  // The difference of two points is a distance, hence a CSize: (10, 7) - (4, 2) gives (6, 5).
  CSize operator-(POINT point) const noexcept { return CSize(x - point.x, y - point.y); }
  CRect operator+(const RECT* lpRect) const noexcept;
  CRect operator-(const RECT* lpRect) const noexcept;
};
