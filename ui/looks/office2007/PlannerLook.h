#pragma once
#include <afxwin.h>

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"

// Views laid out as day columns, the day view's kin, get the paler colours.
inline bool IsPlannerDayView(CDovoPlannerView* pView) { return dynamic_cast<CDovoPlannerViewDay*>(pView) != nullptr; }

inline bool IsPlannerMonthView(CDovoPlannerView* pView) {
  return dynamic_cast<CDovoPlannerViewMonth*>(pView) != nullptr;
}

// A colour with its saturation and value scaled and kept at most 1. The hue
// stays, so a grey base gives greys.
inline COLORREF ScaleSaturationAndValue(COLORREF colour, double saturation, double value) {
  double hue = 0;
  double oldSaturation = 0;
  double oldValue = 0;
  CDovoDrawManager::RGBtoHSV(colour, &hue, &oldSaturation, &oldValue);
  return CDovoDrawManager::HSVtoRGB(hue, std::min(oldSaturation * saturation, 1.0), std::min(oldValue * value, 1.0));
}

// A one-colour 3D rectangle; Draw3dRect paints through the back colour, and the caller's stays.
inline void DrawPlannerFrame(CDC* pDC, const CRect& rect, COLORREF colour) {
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rect, colour, colour);
  pDC->SetBkColor(back);
}
