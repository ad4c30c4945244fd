/*
 * Adds constructors and arithmetic to the plain SIZE structure, working separately on cx and cy.
 * The operators that yield a CPoint or CRect are only declared here and defined in the source
 * file.
 */
#pragma once
#include "platform/mfc/AfxDefs.h"

// A declaration is enough for the return types below.
class CPoint;
class CRect;

// A width and height (cx, cy).
class CSize : public tagSIZE {
 public:
  CSize() noexcept { cx = cy = 0; }
  CSize(int initCX, int initCY) noexcept {
    cx = initCX;
    cy = initCY;
  }
  // Not explicit, so a plain SIZE can be passed where a CSize is expected.
  CSize(SIZE initSize) noexcept {
    cx = initSize.cx;
    cy = initSize.cy;
  }
  explicit CSize(POINT initPt) noexcept {
    cx = initPt.x;
    cy = initPt.y;
  }
  // Low word: cx, high word: cy, both signed.
  explicit CSize(DWORD dwSize) noexcept {
    // The cast to short restores the sign: 0xFFFF0005 gives cx 5 and cy -1.
    cx = static_cast<short>(LOWORD(dwSize));
    cy = static_cast<short>(HIWORD(dwSize));
  }

  BOOL operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
  BOOL operator!=(SIZE size) const noexcept { return !(*this == size); }
  void operator+=(SIZE size) noexcept {
    cx += size.cx;
    cy += size.cy;
  }
  void operator-=(SIZE size) noexcept {
    cx -= size.cx;
    cy -= size.cy;
  }
  void SetSize(int CX, int CY) noexcept {
    cx = CX;
    cy = CY;
  }

  CSize operator+(SIZE size) const noexcept { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const noexcept { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const noexcept { return CSize(-cx, -cy); }
  CPoint operator+(POINT point) const noexcept;
  CPoint operator-(POINT point) const noexcept;
  CRect operator+(const RECT* lpRect) const noexcept;
  CRect operator-(const RECT* lpRect) const noexcept;
};
