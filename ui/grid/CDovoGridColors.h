#pragma once
#include <afxwin.h>

#include "ui/controls/ScrollBarColors.h"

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

  // Values that follow the blocks: the flag a grid sets from its look, and
  // the colour of the control's border.
  class ControlData {
   public:
    BOOL m_bLookColorSet = TRUE;
    // Carried with the set; nothing reads them.
    COLORREF m_clrSpare[3] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1)};
    COLORREF m_clrBorder = static_cast<COLORREF>(-1);
  };

  // Every value of other, field by field.
  void CopyFrom(const CDovoGridColors& other);
  // The base part of other (up to the preview text colour); everything
  // after it back to its defaults.
  void CopyBaseAndReset(const CDovoGridColors& other);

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

  // Selections while the grid has no focus.
  ColorData m_InactiveSelColors;
  ColorData m_InactiveGroupSelColors;
  // Cell decorations: data bars and the three colours of a colour scale.
  ColorData m_DataBarColors;
  ColorData m_ColorScaleLowColors;
  ColorData m_ColorScaleMidColors;
  ColorData m_ColorScaleHighColors;
  // Carried with the set; nothing reads them.
  ColorData m_SpareColors[2];
  ControlData m_ControlData;
  // A first colour of -1 leaves the scroll bars in the grid's own style.
  ScrollBarColors m_ScrollBarColors;
};
