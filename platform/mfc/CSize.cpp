/*
 * Defines the CSize operators that return CPoint or CRect, which need the full types; the
 * rectangle ones leave the work to CRect.
 */
#include "platform/mfc/CSize.h"

#include "platform/mfc/CRect.h"

CPoint CSize::operator+(POINT point) const noexcept { return CPoint(cx + point.x, cy + point.y); }
CPoint CSize::operator-(POINT point) const noexcept { return CPoint(cx - point.x, cy - point.y); }
CRect CSize::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
CRect CSize::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }
