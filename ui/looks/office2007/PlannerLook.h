#pragma once
#include <afxwin.h>

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/CDovoPlannerViewMulti.h"

// Views laid out as day columns, the day view's kin, get the paler colours.
inline bool IsPlannerDayView(CDovoPlannerView* pView) { return dynamic_cast<CDovoPlannerViewDay*>(pView) != nullptr; }

inline bool IsPlannerMultiView(CDovoPlannerView* pView) {
  return dynamic_cast<CDovoPlannerViewMulti*>(pView) != nullptr;
}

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

// Today's caption: each half runs from its start colour to its finish colour and back.
inline void FillPlannerTodayCaption(CDC* pDC, const CRect& rect, const COLORREF (&colours)[4], BOOL bHorz) {
  CDovoDrawManager draw(*pDC);
  CRect first = rect;
  CRect second = rect;
  if (bHorz) {
    first.bottom = second.top = rect.CenterPoint().y;
    draw.Fill4ColorsGradient(first, colours[0], colours[1], colours[1], colours[0], FALSE, 50);
    draw.Fill4ColorsGradient(second, colours[2], colours[3], colours[3], colours[2], FALSE, 50);
  } else {
    first.right = second.left = rect.CenterPoint().x;
    draw.Fill4ColorsGradient(first, colours[1], colours[0], colours[0], colours[1], TRUE, 50);
    draw.Fill4ColorsGradient(second, colours[3], colours[2], colours[2], colours[3], TRUE, 50);
  }
}
