/*
 * Adjusts a rectangle side by side and scales it. The pointer overloads pass their four sides on
 * by value, so a rectangle can be inflated or deflated by itself.
 */
#include "platform/mfc/CRect.h"

#include <utility>

void WINAPI CRect::SwapLeftRight(LPRECT lpRect) noexcept { std::swap(lpRect->left, lpRect->right); }

void CRect::InflateRect(LPCRECT lpRect) noexcept {
  InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b) noexcept {
  left -= l;
  top -= t;
  right += r;
  bottom += b;
}

void CRect::DeflateRect(LPCRECT lpRect) noexcept {
  DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// The sides may cross: (0, 0, 4, 4) deflated by 3 on each side becomes (3, 3, 1, 1).
void CRect::DeflateRect(int l, int t, int r, int b) noexcept {
  left += l;
  top += t;
  right -= r;
  bottom -= b;
}

void CRect::NormalizeRect() noexcept {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

// Each side is rounded to the nearest whole number, so 5 scaled by 1/2 gives 3; a zero divisor or
// an overflow gives -1 for that side.
CRect CRect::MulDiv(int nMultiplier, int nDivisor) const noexcept {
  return CRect(::MulDiv(left, nMultiplier, nDivisor), ::MulDiv(top, nMultiplier, nDivisor),
               ::MulDiv(right, nMultiplier, nDivisor), ::MulDiv(bottom, nMultiplier, nDivisor));
}
