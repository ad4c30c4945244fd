#pragma once
#include <afxwin.h>

// The colours of a scroll bar that paints itself without the look; -1 leaves
// an entry to the one it falls back on.
struct ScrollBarColors {
  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrPressedBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrBackgroundBorder = static_cast<COLORREF>(-1);
  COLORREF m_clrPart = static_cast<COLORREF>(-1);
  COLORREF m_clrPressedPart = static_cast<COLORREF>(-1);
  COLORREF m_clrPartBorder = static_cast<COLORREF>(-1);
  COLORREF m_clrPressedPartBorder = static_cast<COLORREF>(-1);
  // Derive the hot colours, and the gradients, from the part colours.
  BOOL m_bDeriveHot = FALSE;
  BOOL m_bGradient = FALSE;
  COLORREF m_clrHotPart = static_cast<COLORREF>(-1);
  COLORREF m_clrPartGradient = static_cast<COLORREF>(-1);
  COLORREF m_clrHotPartGradient = static_cast<COLORREF>(-1);
  COLORREF m_clrPressedPartGradient = static_cast<COLORREF>(-1);

  void Reset() { *this = ScrollBarColors(); }
};
