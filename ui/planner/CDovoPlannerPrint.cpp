/*
 * Prepares and draws the frame of a planner page. OnBeginPrinting copies the planner's settings,
 * queries the appointments and scales fonts and units to the printer, but places nothing. The
 * first OnPrint after it runs AdjustLayout, which cuts header and footer off the page, lets the
 * derived layout place its cells and appointments in the remaining body, and chooses a caption
 * format that fits. Later calls reuse those rectangles. The drawing helpers put back the pens,
 * brushes, fonts and modes they select into the device context, so they can be called in any order
 * once the layout stands.
 */
#include "ui/planner/CDovoPlannerPrint.h"

#include <afxdlgs.h>

#include <algorithm>
#include <cmath>

#include "ui/planner/CDovoAppointmentDrawStruct.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"

IMPLEMENT_DYNCREATE(CDovoPlannerPrint, CObject)

namespace {

constexpr int kBoldWeight = 700;

// The printer's resolution against the screen's, per axis.
struct Resolutions {
  int printerX;
  int printerY;
  int screenX;
  int screenY;
};

Resolutions ReadResolutions(CDC* pDC) {
  // A null window gives the device context of the whole screen. It is a shared resource and has to
  // be released after reading.
  HDC screen = ::GetDC(nullptr);
  const Resolutions result = {pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY),
                              ::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY)};
  ::ReleaseDC(nullptr, screen);
  return result;
}

LOGFONT PlannerLogFont(CDovoPlannerManagerCtrl* pPlanner) {
  // A planner without a font of its own prints in the system's GUI font.
  auto font = reinterpret_cast<HFONT>(pPlanner->SendMessage(WM_GETFONT));
  if (font == nullptr) font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONT logFont = {};
  ::GetObject(font, sizeof(logFont), &logFont);
  return logFont;
}

void Recreate(CFont& font, const LOGFONT& logFont) {
  // A CFont can hold only one handle, so the old one must go before a new one is created; this
  // lets a second print job reuse the same members. The font must not be selected in a device
  // context at this point.
  font.DeleteObject();
  font.CreateFontIndirect(&logFont);
}

int TextHeight(CDC* pDC, CFont& font) {
  // Text metrics describe the font currently selected, so the font is put in for the measurement
  // and the caller's font restored.
  CFont* previous = pDC->SelectObject(&font);
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  pDC->SelectObject(previous);
  return metrics.tmHeight;
}

}  // namespace

CDovoPlannerPrint::CDovoPlannerPrint() {
  greyBrush.CreateSolidBrush(RGB(0xE4, 0xE4, 0xE4));
  darkGreyBrush.CreateSolidBrush(RGB(0xC0, 0xC0, 0xC0));
  // A pen of width 0 is one device pixel wide at any resolution.
  blackPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
}

CDovoPlannerPrint::~CDovoPlannerPrint() { DeleteAppointments(); }

void CDovoPlannerPrint::DeleteAppointments() {
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    CDovoAppointment* appointment = appointments[i];
    if (appointment == nullptr) continue;
    // Only recurrence clones belong to the printout. Other entries are the planner's own
    // appointments, so they merely lose their print state; deleting them would leave the planner
    // with dangling pointers.
    if (appointment->IsRecurrenceClone()) {
      delete appointment;
    } else {
      appointment->ResetPrint();
    }
  }
  appointments.RemoveAll();
}

CString CDovoPlannerPrint::FormatDate(const COleDateTime& day, LPCWSTR format, DWORD flags) {
  SYSTEMTIME time = {};
  if (!day.GetAsSystemTime(time)) return CString();
  wchar_t text[260] = {};
  // The buffer's 260 characters include the terminating zero. A longer result makes the call fail,
  // and the caller gets an empty text, as for an invalid date.
  if (::GetDateFormatW(LOCALE_USER_DEFAULT, flags, &time, format, text, 260) == 0) return CString();
  return text;
}

int CDovoPlannerPrint::WholeDays(const COleDateTimeSpan& span) {
  const double days = static_cast<double>(span);
  // Dates are fractions of days in a double, so a full week may come out as 6.999999. The cast
  // alone would cut that to 6; with half a second added, about 0.0000058, it gives 7. Negative
  // spans are moved the other way.
  const double halfSecond = 0.5 / 86400.0;
  return static_cast<int>(days + (days < 0 ? -halfSecond : halfSecond));
}

COleDateTime CDovoPlannerPrint::DayOf(const COleDateTime& time) {
  return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

// A default COleDateTime is valid and holds 0.0. The appointment methods take it to mean no
// particular day, so they don't filter by day.
bool CDovoPlannerPrint::IsNoDay(const COleDateTime& day) {
  return day.GetStatus() == COleDateTime::valid && static_cast<DATE>(day) == 0.0;
}

int CDovoPlannerPrint::GetDayCount() const { return WholeDays(dateEnd - dateStart) + 1; }

void CDovoPlannerPrint::PreparePrinting(CPrintInfo* pInfo) {
  if (pInfo == nullptr) return;
  pInfo->SetMinPage(1);
  pInfo->SetMaxPage(1);
  // Takes the choices of a selection and of a page range out of the print dialog, as there is just
  // one page.
  pInfo->m_pPD->m_pd.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
}

void CDovoPlannerPrint::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CDovoPlannerManagerCtrl* pPlanner) {
  // On any of these the method leaves the former state untouched, needsLayout included.
  if (pPlanner == nullptr || pPlanner->GetSafeHwnd() == nullptr || pInfo == nullptr || pDC == nullptr ||
      pDC->GetSafeHdc() == nullptr)
    return;
  drawFlags = pPlanner->GetDrawFlags();
  needsLayout = TRUE;
  date = pPlanner->GetDate();
  dateStart = pPlanner->GetDateStart();
  dateEnd = pPlanner->GetDateEnd();
  // Whole hours only; a last hour before the first would leave the day
  // layout no rows to divide its height among.
  firstHour = std::min(std::max(std::trunc(pPlanner->firstPrintHour), 0.0), 23.0);
  // The first hour is the lower limit: with 8.5 and 5 as input, firstHour is 8 and lastHour is
  // raised to 8 as well.
  lastHour = std::min(std::max(std::trunc(pPlanner->lastPrintHour), firstHour), 23.0);
  // SetDate must come after the planner's range is copied, since a layout may replace dateStart
  // and dateEnd, and before the query, which has to cover the replaced range.
  SetDate(date);
  SetCompressWeekend(pPlanner->IsCompressWeekend());
  // Frees the clones of an earlier job before the query fills the list again.
  DeleteAppointments();
  pPlanner->QueryAppointments(appointments, dateStart, dateEnd);

  const Resolutions dpi = ReadResolutions(pDC);
  LOGFONT logFont = PlannerLogFont(pPlanner);
  // Keeps the printed text as large as on screen: a height of -11 at 96 dpi becomes -69 on a 600
  // dpi printer, where it would otherwise be tiny.
  logFont.lfHeight = ::MulDiv(logFont.lfHeight, dpi.printerY, dpi.screenY);
  logFont.lfWidth = ::MulDiv(logFont.lfWidth, dpi.printerX, dpi.screenX);
  // With the same resolutions the ratio is 6.25, so one unit is 6 printer pixels. Margins and line
  // offsets are multiples of it.
  unitX = RoundToInt(static_cast<double>(dpi.printerX) / dpi.screenX);
  unitY = RoundToInt(static_cast<double>(dpi.printerY) / dpi.screenY);
  Recreate(font, logFont);
  LOGFONT bold = logFont;
  bold.lfWeight = kBoldWeight;
  Recreate(boldFont, bold);
  LOGFONT vertical = logFont;
  // Angles are in tenths of a degree, so 900 turns the text by 90 degrees to read upwards. Both
  // fields are set alike, as GDI expects in its default graphics mode.
  vertical.lfEscapement = vertical.lfOrientation = 900;
  Recreate(vertFont, vertical);

  // An empty rectangle also means "not shown": a header or footer that is switched off is never
  // calculated, and its draw method returns at once.
  bodyRect.SetRectEmpty();
  headerRect.SetRectEmpty();
  footerRect.SetRectEmpty();
  printTime = PlannerNow();
  pageNumber = 0;
}

void CDovoPlannerPrint::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  // The layout waits until here because MFC sets the drawable rectangle in pInfo just before it
  // calls OnPrint, after OnBeginPrinting.
  if (needsLayout) {
    AdjustLayout(pDC, pInfo);
    needsLayout = FALSE;
  }
  pageNumber = static_cast<int>(pInfo->m_nCurPage);
  OnDrawPageHeader(pDC);
  OnDrawPageFooter(pDC);
}

void CDovoPlannerPrint::AdjustLayout(CDC* pDC, CPrintInfo* pInfo) {
  // Starts with the full page. Header and footer each take their strip from bodyRect, so both must
  // be done before the body is handed to the layout.
  bodyRect = pInfo->m_rectDraw;
  if (showHeader) {
    CalcPageHeaderRect(pDC);
    if (!headerRect.IsRectEmpty()) bodyRect.top = headerRect.bottom + 6 * unitY;
  }
  if (showFooter) {
    CalcPageFooterRect(pDC);
    if (!footerRect.IsRectEmpty()) bodyRect.bottom = footerRect.top - 6 * unitY;
  }
  // The bold font stays selected until the end, since AdjustCaptionFormat measures the captions
  // with whatever font is current.
  CFont* previous = pDC->SelectObject(&boldFont);
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  rowHeight = metrics.tmHeight + 4 * unitY;
  bodyRect.DeflateRect(unitX, unitY);
  AdjustBodyRect(pDC, bodyRect);
  // The order matters: AdjustRects can fill the emptied dayRects, the caption format is tested
  // against those widths, and the appointments are placed last, when the cells are known.
  dayRects.RemoveAll();
  AdjustRects();
  AdjustCaptionFormat(pDC);
  AdjustAppointments();
  pDC->SelectObject(previous);
}

void CDovoPlannerPrint::CalcPageHeaderRect(CDC* pDC) {
  LOGFONT logFont = {};
  font.GetLogFont(&logFont);
  logFont.lfHeight *= 3;
  logFont.lfWeight = kBoldWeight;
  Recreate(headerFont, logFont);
  // Room for two lines of the tripled font plus padding: with a text height of 200 and a unitY of
  // 6 that is 400 + 24 = 424 pixels.
  const int height = 4 * unitY + 2 * TextHeight(pDC, headerFont);
  headerRect = bodyRect;
  headerRect.bottom = headerRect.top + height;
}

void CDovoPlannerPrint::CalcPageFooterRect(CDC* pDC) {
  LOGFONT logFont = {};
  font.GetLogFont(&logFont);
  Recreate(footerFont, logFont);
  const int height = TextHeight(pDC, footerFont) + 4 * unitY;
  footerRect = bodyRect;
  footerRect.top = footerRect.bottom - height;
}

void CDovoPlannerPrint::AdjustCaptionFormat(CDC* pDC) {
  CStringArray formats;
  GetCaptionFormats(formats);
  const int days = GetDayCount();
  for (INT_PTR f = 0; f < formats.GetSize(); ++f) {
    // The format is stored before it is tested, so when none fits the last one in the list, the
    // shortest, remains.
    captionFormat = formats[f];
    bool fits = true;
    // Stops at the first caption that is too wide, and at the end of dayRects if it holds fewer
    // cells than the range has days.
    for (int j = 0; j < days && j < dayRects.GetSize() && fits; ++j) {
      const CString text = FormatDate(dateStart + COleDateTimeSpan(j, 0, 0, 0), captionFormat);
      fits = dayRects[j].Width() >= pDC->GetTextExtent(text).cx;
    }
    if (fits) return;
  }
}

void CDovoPlannerPrint::OnDrawPageHeader(CDC* pDC) {
  if (headerRect.IsRectEmpty()) return;
  CPen* previousPen = pDC->SelectObject(&blackPen);
  CBrush* previousBrush = pDC->SelectObject(&greyBrush);
  pDC->Rectangle(headerRect);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);
  const CString text = GetPageHeaderText();
  if (!text.IsEmpty()) {
    const int previousMode = pDC->SetBkMode(TRANSPARENT);
    CFont* previousFont = pDC->SelectObject(&headerFont);
    CRect box = headerRect;
    box.DeflateRect(4 * unitX, unitY);
    // No format flags, so the text starts at the top left and line breaks in it are kept;
    // DT_SINGLELINE would lose the second line.
    pDC->DrawText(text, box, 0);
    pDC->SelectObject(previousFont);
    pDC->SetBkMode(previousMode);
  }
  pDC->Draw3dRect(headerRect, frameColor, frameColor);
}

void CDovoPlannerPrint::OnDrawPageFooter(CDC* pDC) {
  if (footerRect.IsRectEmpty()) return;
  const int previousMode = pDC->SetBkMode(TRANSPARENT);
  CFont* previousFont = pDC->SelectObject(&footerFont);
  CRect box = footerRect;
  box.DeflateRect(0, unitY);

  SYSTEMTIME time = {};
  printTime.GetAsSystemTime(time);
  wchar_t day[100] = {};
  wchar_t clock[100] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, day, 100);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, clock, 100);
  // Date and time go to the right and the page number to the centre of the same box, so neither
  // needs the width of the other.
  pDC->DrawText(CString(day) + L" " + clock, box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  CString page;
  page.Format(L"%d", pageNumber);
  pDC->DrawText(page, box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);

  pDC->SelectObject(previousFont);
  pDC->SetBkMode(previousMode);
}

void CDovoPlannerPrint::AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWhole) {
  const bool hasDay = !IsNoDay(day);
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    CDovoAppointment* appointment = appointments[i];
    if (hasDay && !IsAppointmentInDay(appointment, day)) continue;
    UpdateVisibility(appointment, day, clip, bWhole);
  }
}

void CDovoPlannerPrint::UpdateVisibility(CDovoAppointment* pApp, const COleDateTime& day, const CRect& clip,
                                         BOOL bWhole) {
  const CRect rect = pApp->GetRectPrint(day);
  CRect inside;
  inside.IntersectRect(rect, clip);
  // With clip from 0 to 100, a piece from 90 to 120 has 10 pixels inside and shows, but not when
  // bWhole is set. With bWhole even a piece from 80 to 100 is hidden, because its bottom must lie
  // above 100, not on it.
  const BOOL visible = bWhole ? inside.Height() == rect.Height() && inside.bottom < clip.bottom : inside.Height() >= 2;
  pApp->SetVisiblePrint(visible, day);
}

BYTE CDovoPlannerPrint::OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day) {
  const bool hasDay = !IsNoDay(day);
  BYTE hidden = 0;
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    CDovoAppointment* appointment = appointments[i];
    if (hasDay && !IsAppointmentInDay(appointment, day)) continue;
    // Without a day everything is printed and the visibility set by UpdateVisibility isn't
    // consulted.
    if (!hasDay || appointment->IsVisiblePrint(day)) {
      // The appointment calls DrawAppointment back through this pointer. It is set only for the
      // duration of the call, so that no appointment keeps a pointer to a printout that may be
      // gone.
      appointment->SetPrinter(this);
      appointment->OnPrint(pDC);
      appointment->SetPrinter(nullptr);
    } else if (clip.IsRectNull()) {
      // A clip of all zeros has no above or below, so a hidden piece is simply reported as 1.
      hidden |= 1;
    } else {
      // The answers are bits: hidden pieces on both sides together give 3.
      hidden |= appointment->GetRectPrint(day).bottom <= clip.top ? 1 : 2;
    }
  }
  return hidden;
}

void CDovoPlannerPrint::OnFillCaption(CDC* pDC, const CRect& rect, int /*cellWidth*/) {
  pDC->FillRect(rect, &greyBrush);
}

void CDovoPlannerPrint::OnDrawDayCaption(CDC* pDC, const CRect& rect, const COleDateTime& day, BOOL bCentred,
                                         BOOL bUnderline, CBrush* background) {
  OnDrawCaption(pDC, rect, FormatDate(day, captionFormat), bCentred, bUnderline, background);
}

void CDovoPlannerPrint::OnDrawCaption(CDC* pDC, const CRect& rect, const CString& text, BOOL bCentred, BOOL bUnderline,
                                      CBrush* background) {
  if (background != nullptr) pDC->FillRect(rect, background);
  CRect box = rect;
  box.DeflateRect(2 * unitX, 0);
  const COLORREF previousColor = pDC->SetTextColor(textColor);
  const UINT line = DT_SINGLELINE | DT_VCENTER;
  const int newLine = text.Find(L'\n');
  // A compact caption may hold two parts on one line: "Mon\n12" prints Mon at the left and 12 in
  // the centre. In compact mode bCentred has no effect.
  if (HasDrawFlag(DrawCompactCaptions) && newLine >= 0) {
    pDC->DrawText(text.Left(newLine), box, line);
    pDC->DrawText(text.Mid(newLine + 1), box, line | DT_CENTER);
  } else if (HasDrawFlag(DrawCompactCaptions)) {
    pDC->DrawText(text, box, line);
  } else {
    pDC->DrawText(text, box, line | (bCentred ? DT_CENTER : DT_RIGHT));
  }
  pDC->SetTextColor(previousColor);
  if (!bUnderline) return;
  CPen* previousPen = pDC->SelectObject(&blackPen);
  // The bottom edge of a rectangle lies just outside it, so the last row inside is one pixel
  // higher.
  pDC->MoveTo(rect.left, rect.bottom - 1);
  pDC->LineTo(rect.right, rect.bottom - 1);
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrint::OutlinePiece(CDC* pDC, const CRect& rect, int border) const {
  // A local pen has to be deselected before it is destroyed, hence the restore at the end of the
  // method.
  CPen pen(PS_SOLID, 0, frameColor);
  CPen* previousPen = pDC->SelectObject(&pen);
  // With both ends present the piece is closed and one rectangle will do; the null brush keeps
  // what is already drawn inside it.
  if (border == (CDovoAppointmentDrawStruct::BorderStart | CDovoAppointmentDrawStruct::BorderFinish)) {
    CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(rect);
    pDC->SelectObject(previousBrush);
  } else {
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    // Moved in by one unit, as are the right-hand line and the ends of both side lines, so that
    // the frame stays within rect.
    pDC->MoveTo(rect.left, rect.bottom - unitY);
    pDC->LineTo(rect.right, rect.bottom - unitY);
    if ((border & CDovoAppointmentDrawStruct::BorderStart) != 0) {
      pDC->MoveTo(rect.left, rect.top);
      pDC->LineTo(rect.left, rect.bottom - unitY);
    }
    if ((border & CDovoAppointmentDrawStruct::BorderFinish) != 0) {
      pDC->MoveTo(rect.right - unitX, rect.top);
      pDC->LineTo(rect.right - unitX, rect.bottom - unitY);
    }
  }
  pDC->SelectObject(previousPen);
}
