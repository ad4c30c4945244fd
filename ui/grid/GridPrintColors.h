#pragma once
#include <afxwin.h>

// The fixed colours of a printed grid; -1 until a print job sets them.
struct GridPrintColors {
  COLORREF headerLine = static_cast<COLORREF>(-1);
  COLORREF headerFill = static_cast<COLORREF>(-1);
  COLORREF groupLine = static_cast<COLORREF>(-1);
  COLORREF groupFill = static_cast<COLORREF>(-1);
  COLORREF indentFill = static_cast<COLORREF>(-1);
  COLORREF rowBackground = static_cast<COLORREF>(-1);
  COLORREF gridLine = static_cast<COLORREF>(-1);
  COLORREF text = static_cast<COLORREF>(-1);
};
