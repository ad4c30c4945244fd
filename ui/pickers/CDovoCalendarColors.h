#pragma once
#include <afxwin.h>

// The colours a calendar asks the look for before it paints; -1 keeps the
// calendar's own.
struct CDovoCalendarColors {
  COLORREF clrCaption = static_cast<COLORREF>(-1);
  COLORREF clrCaptionText = static_cast<COLORREF>(-1);
  COLORREF clrSelected = static_cast<COLORREF>(-1);
  COLORREF clrSelectedText = static_cast<COLORREF>(-1);
  COLORREF clrTodayBorder = static_cast<COLORREF>(-1);
  COLORREF clrBackground = static_cast<COLORREF>(-1);
  COLORREF clrText = static_cast<COLORREF>(-1);
  COLORREF clrInactiveText = static_cast<COLORREF>(-1);
  COLORREF clrLine = static_cast<COLORREF>(-1);
};
