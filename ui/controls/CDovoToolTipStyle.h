/*
 * Holds plain settings with defaults; the tooltip manager copies them by value into one slot per
 * type, and the tooltip reads its own copy while measuring and painting.
 */
#pragma once
#include <afxwin.h>

// How the library's owner-drawn tooltips look; -1 colours leave the choice
// to the current look.
class CDovoToolTipStyle {
 public:
  BOOL m_bBalloonTooltip = FALSE;
  BOOL m_bDrawIcon = TRUE;
  BOOL m_bDrawDescription = TRUE;
  int m_nMaxDescrWidth = 200;
  BOOL m_bRoundedCorners = FALSE;
  BOOL m_bBoldLabel = TRUE;
  COLORREF m_clrFill = static_cast<COLORREF>(-1);
  COLORREF m_clrFillGradient = static_cast<COLORREF>(-1);
  // Counts when both fill colours are set; -1 then means 90.
  int m_nGradientAngle = -1;
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrBorder = static_cast<COLORREF>(-1);
  BOOL m_bDrawSeparator = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
  int m_nExtraHorzMargin = 0;
  int m_nExtraVertMargin = 0;
  int m_nDelayAutoPop = 0;
  int m_nDelayInitial = 0;
  int m_nDelayReshow = 0;
  int m_nDelayAutomatic = 0;
};
