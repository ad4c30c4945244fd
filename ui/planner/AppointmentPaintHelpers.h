#pragma once
#include <afxdisp.h>
#include <afxwin.h>

// Small measures the views share when they paint appointments.

// The widest time text of the locale in the DC's font, to size time boxes.
int WidestTimeWidth(CDC* dc);

// Whether the date carries a time other than midnight.
inline bool HasTimeOfDay(const COleDateTime& date) { return date.GetHour() != 0 || date.GetMinute() != 0; }

inline COleDateTime MidnightOf(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

inline void DrawLine(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}
