#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoDrawManager.h"

// The steps the colour updates of the 2003 look and its descendants share.
namespace color_update {

inline COLORREF Scale(COLORREF color, int percent) { return CDovoDrawManager::ScaleColorPercent(color, percent); }

inline COLORREF Mix(COLORREF a, COLORREF b, double ratio, int weightA, int weightB) {
  return CDovoDrawManager::SmartMixColors(a, b, ratio, weightA, weightB);
}

inline void RemakeBrush(CBrush& brush, COLORREF color) {
  brush.DeleteObject();
  brush.CreateSolidBrush(color);
}

inline void RemakePen(CPen& pen, COLORREF color) {
  pen.DeleteObject();
  pen.CreatePen(PS_SOLID, 1, color);
}

}  // namespace color_update
