/*
 * Paints one colour block of a grid and copies whole colour sets. The two copy methods build on
 * each other: CopyBaseAndReset clears the target and takes the base colours, and CopyFrom calls it
 * and then fills in the rest.
 */
#include "ui/grid/CDovoGridColors.h"

#include "ui/foundation/CDovoDrawManager.h"

BOOL CDovoGridColors::ColorData::Draw(CDC* dc, CRect rect, BOOL noBorder) const {
  if (m_clrBackground == static_cast<COLORREF>(-1)) return FALSE;
  if (m_clrGradient == static_cast<COLORREF>(-1)) {
    CBrush brush(m_clrBackground);
    dc->FillRect(rect, &brush);
  } else {
    CDovoDrawManager(*dc).FillGradientAngle(rect, m_clrBackground, m_clrGradient, m_nGradientAngle);
  }
  // The same colour on both sides turns the 3D frame into a plain one-pixel border.
  if (m_clrBorder != static_cast<COLORREF>(-1) && !noBorder) dc->Draw3dRect(rect, m_clrBorder, m_clrBorder);
  return TRUE;
}

void CDovoGridColors::CopyBaseAndReset(const CDovoGridColors& other) {
  // The reset comes before the copying, so other must be a different object; its own values would
  // be gone by the time they are read.
  const CDovoGridColors defaults;
  *this = defaults;
  m_clrBackground = other.m_clrBackground;
  m_clrText = other.m_clrText;
  m_clrHeader = other.m_clrHeader;
  m_EvenColors = other.m_EvenColors;
  m_OddColors = other.m_OddColors;
  m_GroupColors = other.m_GroupColors;
  m_GroupSelColors = other.m_GroupSelColors;
  m_SelColors = other.m_SelColors;
  m_HeaderColors = other.m_HeaderColors;
  m_HeaderSelColors = other.m_HeaderSelColors;
  m_LeftOffsetColors = other.m_LeftOffsetColors;
  m_clrHorzLine = other.m_clrHorzLine;
  m_clrVertLine = other.m_clrVertLine;
  m_clrPreviewText = other.m_clrPreviewText;
}

void CDovoGridColors::CopyFrom(const CDovoGridColors& other) {
  // Has to come first, because it puts the members assigned below back to their defaults. A member
  // added to the class stays at its default unless it is copied here too.
  CopyBaseAndReset(other);
  m_InactiveSelColors = other.m_InactiveSelColors;
  m_InactiveGroupSelColors = other.m_InactiveGroupSelColors;
  m_DataBarColors = other.m_DataBarColors;
  m_ColorScaleLowColors = other.m_ColorScaleLowColors;
  m_ColorScaleMidColors = other.m_ColorScaleMidColors;
  m_ColorScaleHighColors = other.m_ColorScaleHighColors;
  m_SpareColors[0] = other.m_SpareColors[0];
  m_SpareColors[1] = other.m_SpareColors[1];
  m_ControlData = other.m_ControlData;
  m_ScrollBarColors = other.m_ScrollBarColors;
}
