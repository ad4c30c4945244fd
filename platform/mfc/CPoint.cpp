/*
 * Shifts a copy of a rectangle by the point's coordinates, forwards or backwards.
 */
#include "platform/mfc/CPoint.h"

#include "platform/mfc/CRect.h"

CRect CPoint::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
CRect CPoint::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }
