/*
 * Holds what a planner view needs whatever its layout: date range, selection, day rectangles,
 * fonts, scroll state and hit testing. A view works for the control given to OnActivate until
 * OnDeactivate, and without a control its queries give neutral answers. Changes of date, font or
 * scroll position end in AdjustLayout, which measures the row height, places the scroll bars,
 * rebuilds dayRects and then fits captions and appointments to them. The index in dayRects is the
 * number of days from dateStart, and hit testing and GetDateRect rely on it.
 */
#include "ui/planner/CDovoPlannerView.h"

#include <cmath>
#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/planner/CDovoPlannerClockIcons.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/PlannerTimeText.h"

IMPLEMENT_DYNAMIC(CDovoPlannerView, CObject)

namespace {

// Draw flags the base reads: bold captions, compact captions, no arrows.
constexpr DWORD kDrawBold = 0x400;
constexpr DWORD kDrawCompactCaptions = 0x800;
constexpr DWORD kDrawNoArrows = 0x1000;
// One notch of the wheel as Windows reports it.
constexpr int kWheelStep = 120;
constexpr int kDateFormatLength = 260;

}  // namespace

// An all-day appointment includes its finish day, while a timed one stops short of its finish.
// From 22:00 on the 3rd to 00:00 on the 4th it belongs to the 3rd only. The second half of the
// timed test keeps an appointment that both starts and ends at midnight, which would otherwise be
// in no day.
BOOL IsAppointmentInDay(const CDovoAppointment* appointment, const COleDateTime& day) {
  if (appointment == nullptr) return FALSE;
  const COleDateTime& start = appointment->GetStart();
  const COleDateTime& finish = appointment->GetFinish();
  const COleDateTime d(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
  const COleDateTime s0(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
  if (appointment->IsAllDay()) {
    const COleDateTime f0(finish.GetYear(), finish.GetMonth(), finish.GetDay(), 0, 0, 0);
    return s0 <= d && d <= f0;
  }
  return (s0 <= d && d < finish) || (s0 == d && d == finish);
}

CDovoPlannerView::CDovoPlannerView() = default;

CDovoPlannerView::~CDovoPlannerView() { ClearDropPreview(); }

int CDovoPlannerView::WholeDays(const COleDateTime& from, const COleDateTime& to) {
  const double days = static_cast<DATE>(to) - static_cast<DATE>(from);
  // Dates are fractions of days in a double, so a span of three days may come out as 2.9999999.
  // Rounding to seconds first gives 259200 and thus 3, where plain truncation would give 2.
  const long long seconds = std::llround(days * 86400.0);
  return static_cast<int>(seconds / 86400);
}

COleDateTime CDovoPlannerView::DatePart(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

BOOL CDovoPlannerView::HasWindow() const { return ctrl != nullptr && ctrl->GetSafeHwnd() != nullptr; }

// Counts both end days: a range of 6 days and 23:59:59 has 6 whole days and so 7 in all.
int CDovoPlannerView::GetDayCount() const { return WholeDays(dateStart, dateEnd) + 1; }

COleDateTime CDovoPlannerView::CalculateDateStart(const COleDateTime& date) { return DatePart(date); }

BOOL CDovoPlannerView::IsDateInSelection(const COleDateTime& date) const {
  // The two ends are kept in the order they were given, which may be backwards, so they are sorted
  // for the test.
  const bool ordered = selection[0] <= selection[1];
  const COleDateTime& low = ordered ? selection[0] : selection[1];
  const COleDateTime& high = ordered ? selection[1] : selection[0];
  return low <= date && date <= high;
}

void CDovoPlannerView::SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
  // Both ends are brought into the shown range: a date before dateStart becomes dateStart, one
  // after dateEnd becomes dateEnd.
  auto clamp = [this](const COleDateTime& date) {
    if (date < dateStart) return dateStart;
    if (dateEnd < date) return dateEnd;
    return date;
  };
  const COleDateTime first = clamp(start);
  const COleDateTime second = clamp(end);
  if (first != selection[0] || second != selection[1]) {
    selection[0] = first;
    selection[1] = second;
  }
  // Repaints at once when asked, even if the selection stayed the same.
  if (bRedraw && HasWindow() && ctrl->IsWindowVisible())
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

COleDateTime CDovoPlannerView::GetDateFromPoint(CPoint point) const {
  for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
    CRect cell = dayRects[i];
    // PtInRect leaves out the right and bottom edges. One more pixel lets a point on them count;
    // where two widened cells overlap, the earlier day wins.
    cell.InflateRect(0, 0, 1, 1);
    if (cell.PtInRect(point)) return dateStart + COleDateTimeSpan(static_cast<LONG>(i), 0, 0, 0);
  }
  // A miss returns the zero date, whose status is still valid, so checking the status does not
  // reveal it.
  return COleDateTime();
}

UINT CDovoPlannerView::GetResourceIDFromPoint(CPoint /*point*/) const {
  return ctrl != nullptr ? ctrl->GetCurrentResourceID() : 0;
}

// Where appointments overlap, the first in the control's list is returned.
CDovoAppointment* CDovoPlannerView::GetAppointmentFromPoint(CPoint point) const {
  if (ctrl == nullptr) return nullptr;
  const auto& appointments = ctrl->visibleAppointments;
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    if (appointments[i] != nullptr && appointments[i]->PointInRect(point)) return appointments[i];
  }
  return nullptr;
}

CRect CDovoPlannerView::GetDateRect(const COleDateTime& date) const {
  // The size check covers the time when the range has changed but the cells have not been rebuilt;
  // an empty rectangle is returned then.
  if (date < dateStart || dateEnd < date || dayRects.GetSize() != GetDayCount()) return CRect(0, 0, 0, 0);
  // The time of day is dropped first: with a range from the 3rd, the 5th at 14:30 gives index 2.
  const int index = WholeDays(dateStart, DatePart(date));
  if (index < 0 || index >= dayRects.GetSize()) return CRect(0, 0, 0, 0);
  return dayRects[index];
}

// The appointments are fetched before the layout that places them, and the one repaint is left to
// AdjustLayout. dateStart and dateEnd are not moved here, and SetSelection clamps to them, so a
// date outside the range ends up selected as the range's edge.
void CDovoPlannerView::SetDate(const COleDateTime& date) {
  currentDate = DatePart(date);
  QueryAppointments();
  SetSelection(currentDate, currentDate, FALSE);
  AdjustLayout(TRUE);
}

void CDovoPlannerView::QueryAppointments() {
  if (ctrl != nullptr) ctrl->RequeryAppointments();
}

// Rebuilds everything that depends on size, font or scroll position. The order matters, because
// each step uses what the earlier ones left in rowHeight, viewRect and dayRects. Does nothing for
// an inactive view or before the window exists.
void CDovoPlannerView::AdjustLayout(BOOL bRedraw) {
  if (!active || !HasWindow()) return;
  CClientDC dc(ctrl);
  HGDIOBJ oldFont = SelectFont(&dc, TRUE);
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);

  // The row takes the tallest of text, clock icon and image with their margins. A text height of
  // 13 with no extra gives 17, a 16 high clock raises it to 18, and a 20 high image to 22.
  int height = metrics.tmHeight + CDovoVisualManager::GetInstance()->GetPlannerRowExtraHeight() + 4;
  const CSize clock = GetClockIconSize();
  if (clock.cy + 2 >= height) height = clock.cy + 2;
  const CSize images = CDovoPlannerManagerCtrl::GetAppointmentImageSize();
  if (images.cy + 2 >= height) height = images.cy + 2;
  rowHeight = height;

  CRect client;
  ctrl->GetClientRect(client);
  // Starts as the whole client area; PlaceScrollBars then takes the bar's width off the right,
  // before any cells are computed.
  viewRect = client;
  AdjustScrollSizes(&dc, client);
  PlaceScrollBars(client);

  // Emptied first, so that cells of the old layout do not stay in front of the new ones and shift
  // the index of every day.
  dayRects.RemoveAll();
  ClearUpDownRects();
  AdjustRects();
  // Needs the new cells for their widths and the font still selected in the device context.
  AdjustCaptionFormat(&dc);
  AdjustAppointments();
  // Clamps the selection again, in case the shown range has moved away from it.
  SetSelection(selection[0], selection[1], FALSE);

  if (bRedraw) ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // The old font goes back before the device context is released at the end of the method.
  if (oldFont != nullptr) dc.SelectObject(oldFont);
}

// Puts the bars along the right edge and narrows viewRect to make room. With no bar shown,
// viewRect keeps its full width.
void CDovoPlannerView::PlaceScrollBars(const CRect& client) {
  CScrollBar* bar = ctrl->GetScrollBarCtrl(SB_VERT);
  CScrollBar* header = ctrl->GetHeaderScrollBarCtrl(SB_VERT);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!ctrl->showScrollBar) {
    if (bar != nullptr) bar->ShowWindow(SW_HIDE);
    if (header != nullptr) header->ShowWindow(SW_HIDE);
    return;
  }
  const int width = ::GetSystemMetrics(SM_CXHSCROLL);
  viewRect.right -= width;
  int barTop = client.top;
  int barHeight = client.Height();
  if (ctrl->showHeaderScrollBar && HasHeaderScrollBar()) {
    if (header != nullptr) {
      header->ShowWindow(SW_SHOW);
      // The header bar gets the height that viewRect leaves free, and the main bar stands beside
      // viewRect. In a client 400 high with viewRect from 60 down, they are 60 and 340 high.
      header->SetWindowPos(nullptr, viewRect.right, client.top, width, client.Height() - viewRect.Height(), flags);
    }
    barTop = viewRect.top;
    barHeight = viewRect.Height();
  } else if (header != nullptr) {
    header->ShowWindow(SW_HIDE);
  }
  if (bar != nullptr) {
    bar->ShowWindow(SW_SHOW);
    bar->SetWindowPos(nullptr, viewRect.right, barTop, width, barHeight, flags);
  }
}

// Takes the first format that fits every day cell, so the list must run from widest to narrowest.
// The last is accepted unmeasured, and an empty list leaves captionFormat as it was.
void CDovoPlannerView::AdjustCaptionFormat(CDC* pDC) {
  CStringArray formats;
  GetCaptionFormats(formats);
  const bool compact = ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawCompactCaptions) != 0;
  for (INT_PTR f = 0; f < formats.GetSize(); ++f) {
    captionFormat = formats[f];
    if (f == formats.GetSize() - 1) break;
    bool fits = true;
    for (INT_PTR day = 0; fits && day < dayRects.GetSize(); ++day) {
      CString text;
      FormatDate(dateStart + COleDateTimeSpan(static_cast<LONG>(day), 0, 0, 0), text, captionFormat);
      CSize extent(0, 0);
      ::GetTextExtentPoint32W(pDC->GetSafeHdc(), text, text.GetLength(), &extent);
      int width = extent.cx;
      // Compact captions must fit in about six tenths of the width: a text of 60 counts as 100
      // and, with the margin, needs a cell of 106.
      if (compact) width = width * 10 / 6;
      fits = dayRects[day].Width() >= width + 6;
    }
    if (fits) break;
  }
}

void CDovoPlannerView::UpdateScrollBars() {
  if (ctrl == nullptr) return;
  auto push = [](CScrollBar* bar, int maximum, int page, int position) {
    if (bar == nullptr) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    // Range, page and position go in one call, so the position is checked against the new range
    // and not the old one.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = maximum;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    bar->SetScrollInfo(&info, TRUE);
    bar->EnableScrollBar(ESB_ENABLE_BOTH);
    bar->EnableWindow(TRUE);
  };
  if (ctrl->showHeaderScrollBar)
    push(ctrl->GetHeaderScrollBarCtrl(SB_VERT), headerScrollMax, headerScrollPage, headerScrollPos);
  push(ctrl->GetScrollBarCtrl(SB_VERT), scrollMax, scrollPage, scrollPos);
}

int CDovoPlannerView::HitTestArea(CPoint point) const {
  if (!viewRect.PtInRect(point)) return HitNowhere;
  // With arrows switched off, their rectangles are not looked at and the point counts as client
  // area.
  if (ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawNoArrows) != 0) return HitClient;
  for (INT_PTR i = 0; i < upArrowRects.GetSize(); ++i) {
    if (upArrowRects[i].PtInRect(point)) return HitUpArrow;
  }
  for (INT_PTR i = 0; i < downArrowRects.GetSize(); ++i) {
    if (downArrowRects[i].PtInRect(point)) return HitDownArrow;
  }
  return HitClient;
}

int CDovoPlannerView::HitTestAppointment(CPoint point) const {
  const CDovoAppointment* appointment = GetAppointmentFromPoint(point);
  if (appointment == nullptr) return HitNowhere;
  const int code = appointment->HitTest(point);
  // Only codes from HitBody to HitRight are moved up by 10 into the view's own numbering;
  // CanResize relies on them staying in sequence.
  if (code < CDovoAppointment::HitBody || code > CDovoAppointment::HitRight) return HitNowhere;
  return code + 10;
}

int CDovoPlannerView::HitTest(CPoint point) const {
  const int area = HitTestArea(point);
  // An arrow wins over an appointment beneath it. HitNowhere is tried as well, so an appointment
  // outside viewRect can still be hit.
  if (area == HitClient || area == HitNowhere) {
    const int onAppointment = HitTestAppointment(point);
    if (onAppointment != HitNowhere) return onAppointment;
  }
  return area;
}

void CDovoPlannerView::ClearUpDownRects() {
  upArrowRects.RemoveAll();
  downArrowRects.RemoveAll();
}

// Sets the bar's thumb from the stored position and lays out again; the position itself is not
// changed here. A null bar means the main one, which is how OnMouseWheel and OnScroll call it.
BOOL CDovoPlannerView::OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* pScrollBar) {
  if (!HasWindow()) return FALSE;
  CScrollBar* header = ctrl->GetHeaderScrollBarCtrl(SB_VERT);
  if (pScrollBar != nullptr && pScrollBar == header) {
    pScrollBar->SetScrollPos(headerScrollPos, TRUE);
  } else {
    ctrl->SetScrollPos(SB_VERT, scrollPos, TRUE);
  }
  AdjustLayout(TRUE);
  return TRUE;
}

BOOL CDovoPlannerView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*point*/) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return FALSE;
  if (scrollMax <= 0) return TRUE;
  // Only whole notches count: a delta of 240 scrolls two lines, one of 60 none.
  const int lines = std::abs(static_cast<int>(zDelta)) / kWheelStep;
  for (int i = 0; i < lines; ++i) OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
  return TRUE;
}

BOOL CDovoPlannerView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
  // The low word carries two codes, with the vertical one in its high byte; 0xFF there means no
  // vertical movement.
  const UINT vertical = HIBYTE(LOWORD(nScrollCode));
  if (vertical == 0xFF) return FALSE;
  // Without bDoScroll the caller only asks whether scrolling is possible.
  if (!bDoScroll) return scrollMax != 0;
  OnVScroll(vertical, nPos, nullptr);
  return TRUE;
}

// Keeps the given handle itself, so the caller's font must outlive its use here, and returns the
// one it replaces. The bold and vertical fonts are separate copies held by the view.
HFONT CDovoPlannerView::SetFont(HFONT hFont) {
  const HFONT old = font;
  font = hFont;
  // The derived fonts follow the font they came from, and go with it.
  boldFont.DeleteObject();
  verticalFont.DeleteObject();
  if (hFont != nullptr) {
    LOGFONTW logFont = {};
    if (::GetObjectW(hFont, sizeof(logFont), &logFont) == sizeof(logFont)) {
      LOGFONTW bold = logFont;
      bold.lfWeight = FW_BOLD;
      boldFont.CreateFontIndirect(&bold);
      LOGFONTW vertical = logFont;
      // In tenths of a degree: 900 turns the text by 90 degrees so that it runs upwards.
      vertical.lfEscapement = 900;
      vertical.lfOrientation = 900;
      verticalFont.CreateFontIndirect(&vertical);
    }
  }
  if (hFont != old) AdjustLayout(TRUE);
  return old;
}

HFONT CDovoPlannerView::GetFont(BOOL bBold) const {
  // Bold is granted only if the control's draw flags ask for it; otherwise a bold request gets the
  // normal font.
  const bool bold = bBold && ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawBold) != 0;
  if (bold) {
    if (boldFont.GetSafeHandle() != nullptr) return static_cast<HFONT>(boldFont.GetSafeHandle());
    return static_cast<HFONT>(dovoGlobalData.m_fontMainBold.GetSafeHandle());
  }
  if (font != nullptr) return font;
  return static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle());
}

HFONT CDovoPlannerView::GetVerticalFont() const {
  if (verticalFont.GetSafeHandle() != nullptr) return static_cast<HFONT>(verticalFont.GetSafeHandle());
  return static_cast<HFONT>(dovoGlobalData.m_fontVertUp.GetSafeHandle());
}

// Returns the object that was selected before, or null if nothing was selected, so callers test
// the result before restoring it.
HGDIOBJ CDovoPlannerView::SelectFont(CDC* pDC, BOOL bBold) {
  const HFONT selected = GetFont(bBold);
  if (pDC == nullptr || selected == nullptr) return nullptr;
  return ::SelectObject(pDC->GetSafeHdc(), selected);
}

void CDovoPlannerView::FormatDate(const COleDateTime& date, CString& text, const CString& format) {
  text.Empty();
  SYSTEMTIME time = {};
  // An invalid date leaves the text empty.
  if (date.GetStatus() != COleDateTime::valid || !date.GetAsSystemTime(time)) return;
  wchar_t buffer[kDateFormatLength] = {};
  // A result that does not fit the buffer makes the call return 0, and the text then stays empty
  // too.
  if (::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &time, format, buffer, kDateFormatLength) > 0) text = buffer;
}

void CDovoPlannerView::OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* /*pPrevious*/) {
  // An active view ignores a second activation, even for another control, so OnDeactivate has to
  // come in between.
  if (active) return;
  ctrl = pCtrl;
  // Control and flag are set before the calls below, since QueryAppointments goes through ctrl and
  // AdjustLayout returns at once when inactive.
  active = TRUE;
  headerScrollPos = headerScrollMax = headerScrollPage = 0;
  scrollPos = scrollMax = scrollPage = 0;
  QueryAppointments();
  if (HasWindow()) {
    UpdateResources();
    AdjustLayout(TRUE);
  }
}

void CDovoPlannerView::OnDeactivate(CDovoPlannerManagerCtrl* /*pCtrl*/) {
  if (!active) return;
  active = FALSE;
  ctrl = nullptr;
}

BOOL CDovoPlannerView::IsReadOnly() const { return ctrl != nullptr && ctrl->m_bReadOnly; }

BOOL CDovoPlannerView::CanResize(int hitCode) const {
  // A range test: it holds only while the codes from HitAppointmentTop to HitAppointmentRight are
  // consecutive and stand for edges.
  return !IsReadOnly() && hitCode >= HitAppointmentTop && hitCode <= HitAppointmentRight;
}

// True while date, area and resource under the capture are all still those it began with.
BOOL CDovoPlannerView::IsCaptureStartPoint() const {
  return captureDateCurrent == captureDateStart && captureAreaCurrent == captureArea &&
         captureResourceCurrent == captureResource;
}

CSize CDovoPlannerView::GetClockIconSize() const {
  // A zero size adds only 2 to the comparison in AdjustLayout, so missing icons do not raise the
  // row height.
  if (ctrl == nullptr || ctrl->GetClockIcons() == nullptr) return CSize(0, 0);
  return ctrl->GetClockIcons()->GetIconSize();
}

void CDovoPlannerView::DrawClockIcon(CDC* pDC, const CPoint& topLeft, const COleDateTime& time) const {
  if (ctrl == nullptr || ctrl->GetClockIcons() == nullptr) return;
  ctrl->GetClockIcons()->DrawIcon(pDC, topLeft, time);
}

const CArray<CDovoAppointment*, CDovoAppointment*>& CDovoPlannerView::GetVisibleAppointments() const {
  // Static, so that the reference returned without a control stays valid after the call.
  static const CArray<CDovoAppointment*, CDovoAppointment*> none;
  return ctrl != nullptr ? ctrl->visibleAppointments : none;
}

BOOL CDovoPlannerView::IsOwnDragDrop() const { return ctrl != nullptr && ctrl->dragDrop; }

DROPEFFECT CDovoPlannerView::GetOwnDropEffect() const { return ctrl != nullptr ? ctrl->dragOverEffect : 0; }

BOOL CDovoPlannerView::IsCaptureActive() const { return ctrl != nullptr && ctrl->captured; }

CString CDovoPlannerView::GetSelectionText() const {
  const bool ordered = selection[0] <= selection[1];
  const COleDateTime& low = ordered ? selection[0] : selection[1];
  const COleDateTime& high = ordered ? selection[1] : selection[0];
  // One second is added because the end is inclusive: a selection up to 10:29:59 is passed on as
  // ending at 10:30.
  return FormatDateRangeText(low, high + COleDateTimeSpan(0, 0, 0, 1));
}

CString CDovoPlannerView::GetToolTipText(CPoint point) const {
  const CDovoAppointment* app = GetAppointmentFromPoint(point);
  return app != nullptr ? app->GetToolTipText() : CString();
}

void CDovoPlannerView::UpdateToolTipsIfNeeded() {
  if (!toolTipsDirty) return;
  if (ctrl != nullptr) ctrl->UpdateToolTips();
  // The flag is cleared even without a control, so a later call does nothing until it is set
  // again.
  toolTipsDirty = FALSE;
}

void CDovoPlannerView::AddToolTipRect(const CRect& rect) {
  if (ctrl != nullptr) ctrl->AddToolTipRect(rect);
}

BOOL CDovoPlannerView::GetUserColors(UINT resourceID, const COleDateTime& start, const COleDateTime& end,
                                     PlannerUserColors& colours) const {
  // Both colours are reset before the control is asked, so one it leaves alone reads as
  // CLR_DEFAULT and not as an old value.
  colours.work = CLR_DEFAULT;
  colours.nonWork = CLR_DEFAULT;
  // The answer is a code, not only a yes or no: pass it on whole.
  return ctrl != nullptr ? ctrl->GetUserColors(static_cast<int>(resourceID), start, end, colours) : FALSE;
}
