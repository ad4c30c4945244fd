/*
 * Wraps the system's RECT in a value type with no data of its own, so that it can be passed
 * wherever a RECT pointer is expected. Most of the work goes to the system's rectangle functions,
 * and the operators are built on the named members. A point or a size moves the rectangle, while a
 * rectangle operand of + or - grows or shrinks it side by side. The sides may be in reverse order
 * until NormalizeRect puts them right, so widths and heights can be negative.
 */
#pragma once
#include "platform/mfc/CPoint.h"

// A rectangle (left, top, right, bottom); right and bottom lie outside it.
// Members that combine rectangles follow the system's rectangle functions.
class CRect : public tagRECT {
 public:
  CRect() noexcept { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) noexcept {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  CRect(const RECT& srcRect) noexcept { CopyRect(&srcRect); }
  CRect(LPCRECT lpSrcRect) noexcept { CopyRect(lpSrcRect); }
  // The size is added to the corner: point (10, 20) with size (30, 40) gives (10, 20, 40, 60).
  CRect(POINT point, SIZE size) noexcept {
    left = point.x;
    top = point.y;
    right = left + size.cx;
    bottom = top + size.cy;
  }
  CRect(POINT topLeft, POINT bottomRight) noexcept {
    left = topLeft.x;
    top = topLeft.y;
    right = bottomRight.x;
    bottom = bottomRight.y;
  }

  int Width() const noexcept { return right - left; }
  int Height() const noexcept { return bottom - top; }
  CSize Size() const noexcept { return CSize(Width(), Height()); }
  // Relies on left and top lying next to each other, as x and y do in a POINT. The result refers
  // to the rectangle itself, so writing to it moves that corner alone and changes the size.
  CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const noexcept { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division drops the fraction toward zero: sides 0 and 5 give 2, sides -5 and 0 give -2.
  CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
  void SwapLeftRight() noexcept { SwapLeftRight(this); }
  static void WINAPI SwapLeftRight(LPRECT lpRect) noexcept;

  operator LPRECT() noexcept { return this; }
  operator LPCRECT() const noexcept { return this; }

  // True as soon as the width or the height is zero or negative, so (5, 5, 5, 9) is empty though
  // it is not null.
  BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
  BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  // Points on the left and top sides count as inside, those on the right and bottom sides do not.
  // A rectangle with reversed sides contains no point, so normalize it first.
  BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }

  void SetRect(int x1, int y1, int x2, int y2) noexcept { ::SetRect(this, x1, y1, x2, y2); }
  void SetRect(POINT topLeft, POINT bottomRight) noexcept {
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  }
  void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
  void CopyRect(LPCRECT lpSrcRect) noexcept { ::CopyRect(this, lpSrcRect); }
  BOOL EqualRect(LPCRECT lpRect) const noexcept { return ::EqualRect(this, lpRect); }

  // Moves both sides of each axis, so the width grows by twice x: (10, 10, 20, 20) by 2 and 3
  // becomes (8, 7, 22, 23).
  void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
  void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
  void InflateRect(LPCRECT lpRect) noexcept;
  void InflateRect(int l, int t, int r, int b) noexcept;
  void DeflateRect(int x, int y) noexcept { ::InflateRect(this, -x, -y); }
  void DeflateRect(SIZE size) noexcept { DeflateRect(size.cx, size.cy); }
  void DeflateRect(LPCRECT lpRect) noexcept;
  void DeflateRect(int l, int t, int r, int b) noexcept;

  void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
  void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }
  void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
  void MoveToY(int y) noexcept {
    // The height must be taken before top changes. Moving (0, 10, 5, 30) to y = 5 sets bottom to
    // 20 + 5 = 25, then top to 5.
    bottom = Height() + y;
    top = y;
  }
  void MoveToX(int x) noexcept {
    // As in MoveToY, the far side comes first, while left still gives the old width.
    right = Width() + x;
    left = x;
  }
  void MoveToXY(int x, int y) noexcept {
    MoveToX(x);
    MoveToY(y);
  }
  void MoveToXY(POINT point) noexcept { MoveToXY(point.x, point.y); }
  void NormalizeRect() noexcept;

  // When the two do not overlap, this rectangle becomes all zero and the result is FALSE.
  BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept { return ::IntersectRect(this, lpRect1, lpRect2); }
  // An empty source is ignored, so a union can be gathered step by step from an empty rectangle.
  BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept { return ::UnionRect(this, lpRect1, lpRect2); }
  // Cuts only when the second rectangle spans the first fully in one direction, since the result
  // must be a rectangle. From (0, 0, 10, 10), taking (5, 0, 10, 10) leaves (0, 0, 5, 10), but
  // taking (5, 5, 10, 10) leaves it whole.
  BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) noexcept {
    return ::SubtractRect(this, lpRectSrc1, lpRectSrc2);
  }
  CRect MulDiv(int nMultiplier, int nDivisor) const noexcept;

  CRect& operator=(const RECT& srcRect) noexcept {
    CopyRect(&srcRect);
    return *this;
  }
  // Compares the four sides, so two empty rectangles at different places are not equal.
  BOOL operator==(const RECT& rect) const noexcept { return EqualRect(&rect); }
  BOOL operator!=(const RECT& rect) const noexcept { return !EqualRect(&rect); }
  void operator+=(POINT point) noexcept { OffsetRect(point); }
  void operator+=(SIZE size) noexcept { OffsetRect(size); }
  // Grows each side by the matching member: (10, 10, 20, 20) += (1, 2, 3, 4) gives (9, 8, 23, 24).
  // For the area covering both rectangles use |= instead.
  void operator+=(LPCRECT lpRect) noexcept { InflateRect(lpRect); }
  void operator-=(POINT point) noexcept { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) noexcept { OffsetRect(-size.cx, -size.cy); }
  void operator-=(LPCRECT lpRect) noexcept { DeflateRect(lpRect); }
  // The BOOL of IntersectRect is dropped here; test IsRectEmpty afterwards to learn whether
  // anything was left.
  void operator&=(const RECT& rect) noexcept { IntersectRect(this, &rect); }
  void operator|=(const RECT& rect) noexcept { UnionRect(this, &rect); }

  CRect operator+(POINT point) const noexcept {
    CRect rect(*this);
    rect.OffsetRect(point);
    return rect;
  }
  CRect operator-(POINT point) const noexcept {
    CRect rect(*this);
    rect.OffsetRect(-point.x, -point.y);
    return rect;
  }
  CRect operator+(SIZE size) const noexcept {
    CRect rect(*this);
    rect.OffsetRect(size);
    return rect;
  }
  CRect operator-(SIZE size) const noexcept {
    CRect rect(*this);
    rect.OffsetRect(-size.cx, -size.cy);
    return rect;
  }
  CRect operator+(LPCRECT lpRect) const noexcept {
    CRect rect(*this);
    rect.InflateRect(lpRect);
    return rect;
  }
  CRect operator-(LPCRECT lpRect) const noexcept {
    CRect rect(*this);
    rect.DeflateRect(lpRect);
    return rect;
  }
  CRect operator&(const RECT& rect2) const noexcept {
    CRect rect;
    rect.IntersectRect(this, &rect2);
    return rect;
  }
  CRect operator|(const RECT& rect2) const noexcept {
    CRect rect;
    rect.UnionRect(this, &rect2);
    return rect;
  }
};
