#pragma once
#include <afxwin.h>

// The colours a grid paints with; -1 leaves a colour to the grid's own
// choice.
class CDovoGridColors {
 public:
  // Fill, text, gradient and border of one kind of grid area.
  class ColorData {
   public:
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrGradient = static_cast<COLORREF>(-1);
    int m_nGradientAngle = 90;
    COLORREF m_clrBorder = static_cast<COLORREF>(-1);

    // Fills rect with the block (a gradient when it has one) and frames it in
    // the border colour unless noBorder; FALSE, drawing nothing, without a
    // fill colour.
    BOOL Draw(CDC* dc, CRect rect, BOOL noBorder = FALSE) const;
  };

  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrHeader = static_cast<COLORREF>(-1);
  ColorData m_EvenColors;
  ColorData m_OddColors;
  ColorData m_GroupColors;
  ColorData m_GroupSelColors;
  ColorData m_SelColors;
  ColorData m_HeaderColors;
  ColorData m_HeaderSelColors;
  ColorData m_LeftOffsetColors;
  COLORREF m_clrHorzLine = static_cast<COLORREF>(-1);
  COLORREF m_clrVertLine = static_cast<COLORREF>(-1);
  COLORREF m_clrPreviewText = static_cast<COLORREF>(-1);
  // Selection while the grid has no focus, of cells and of group rows; the
  // cells' data bars and the low, middle and high ends of a colour scale.
  ColorData m_SelColorsInactive;
  ColorData m_GroupSelColorsInactive;
  ColorData m_DataBarColors;
  COLORREF m_clrColorScaleLow = static_cast<COLORREF>(-1);
  COLORREF m_clrColorScaleMid = static_cast<COLORREF>(-1);
  COLORREF m_clrColorScaleHigh = static_cast<COLORREF>(-1);
};
