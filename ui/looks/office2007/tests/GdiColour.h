#pragma once
#include <afxwin.h>

// The colour a solid brush or pen was made with.
inline COLORREF BrushColour(CBrush& brush) {
  LOGBRUSH logBrush = {};
  brush.GetLogBrush(&logBrush);
  return logBrush.lbColor;
}

inline COLORREF PenColour(CPen& pen) {
  LOGPEN logPen = {};
  pen.GetLogPen(&logPen);
  return logPen.lopnColor;
}
