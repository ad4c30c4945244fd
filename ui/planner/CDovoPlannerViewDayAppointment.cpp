#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr DWORD kDrawGradient = 0x1;
constexpr DWORD kDrawPlainSelection = 0x4;
constexpr DWORD kDrawTimesAsText = 0x8;
constexpr DWORD kDrawBarStrip = 0x10;
constexpr DWORD kDrawNoBar = 0x20;
constexpr DWORD kDrawNoImages = 0x40;
constexpr DWORD kDrawNoRecurrenceImage = 0x80;
constexpr int kBarWidth = 6;

double MinuteOfDay(const COleDateTime& date) { return date.GetHour() * 60.0 + date.GetMinute(); }

// Where in its rows a timed appointment's duration bar runs.
struct Bar {
  CRect rect;
  bool zero = false;
  bool misaligned = true;
  bool full = false;
};

Bar MeasureBar(const CDovoAppointment& app, const CRect& r, int border, int minutesPerRow) {
  Bar bar;
  bar.rect = CRect(r.left, r.top, r.left + kBarWidth, r.bottom);
  COleDateTime start = app.GetStart();
  COleDateTime finish = app.GetFinish();
  const bool crossesMidnight = MidnightOf(start) != MidnightOf(finish);
  double startRow = MinuteOfDay(start) / minutesPerRow;
  double endRow = (crossesMidnight ? 1440.0 : MinuteOfDay(finish)) / minutesPerRow;
  if (crossesMidnight && border == CDovoAppointmentDrawStruct::BorderFinish) {
    startRow = 0.0;
    endRow = MinuteOfDay(finish) / minutesPerRow;
  }
  const double firstRow = std::floor(startRow);
  const double lastRow = std::ceil(endRow);
  bar.misaligned = firstRow != startRow || lastRow != endRow;
  // No length, or less than a minute on a row boundary: a mark, not a bar.
  bar.zero = start == finish || lastRow <= firstRow;
  if (bar.zero) return bar;
  const double pixelsPerRow = r.Height() / (lastRow - firstRow);
  bar.rect.top = r.top + static_cast<int>((startRow - firstRow) * pixelsPerRow);
  bar.rect.bottom = r.bottom - static_cast<int>(pixelsPerRow * (lastRow - endRow));
  bar.full = bar.rect.IsRectEmpty() || (bar.rect.top == r.top && bar.rect.bottom == r.bottom);
  return bar;
}

}  // namespace

void CDovoPlannerViewDay::DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pEntry) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pEntry == nullptr || ctrl == nullptr) return;
  auto* entry = dynamic_cast<CDovoAppointmentDrawStructEx*>(pEntry);
  const DWORD flags = ctrl->GetDrawFlags();
  const bool gradient = (flags & kDrawGradient) != 0;
  const bool bar = (flags & kDrawNoBar) == 0;
  const bool stripBar = (flags & kDrawBarStrip) != 0 && bar;
  const bool plain = (flags & kDrawPlainSelection) != 0 || stripBar;
  const bool isLong = pApp->IsAllDay() || pApp->IsMultiDay();
  const bool timedDay = IsDayLayout() && !isLong;
  const bool selected = pApp->IsSelected() != FALSE;
  const int border = pEntry->border;
  const bool begins = (border & CDovoAppointmentDrawStruct::BorderStart) != 0;
  const bool ends = (border & CDovoAppointmentDrawStruct::BorderFinish) != 0;
  const CRect entryRect = pEntry->rect;
  CRect r = entryRect;
  int partial = 0;

  Bar duration;
  if (!isLong && bar) duration = MeasureBar(*pApp, r, border, GetMinutesPerRow());
  const bool zero = !isLong && duration.zero;
  if (isLong) r.DeflateRect(4, 0);

  COLORREF back1 = pApp->GetBackgroundColor();
  COLORREF back2 = back1;
  COLORREF frame1 = dovoGlobalData.m_colorWindowFrame;
  COLORREF frame2 = frame1;
  COLORREF text = pApp->GetForegroundColor();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->PreparePlannerAppointmentColors(this, selected, !isLong, flags, back1, back2, frame1, frame2, text);

  if (timedDay && (!selected || plain)) {
    CDovoDrawManager manager(*pDC);
    manager.DrawShadow(r, 5, 100, 70);
  }
  if (gradient && !(selected && isLong && !plain)) {
    CRect inner = r;
    inner.DeflateRect(1, 1);
    CDovoDrawManager manager(*pDC);
    manager.FillGradient(inner, back1, back2, TRUE, 0, 0);
  } else {
    CBrush fill(back1);
    pDC->FillRect(r, &fill);
  }

  const COLORREF durationColour =
      pApp->GetDurationColor() != CLR_DEFAULT ? pApp->GetDurationColor() : dovoGlobalData.m_colorWindow;
  CPen framePen(PS_SOLID, 0, frame1);
  if (!isLong && bar) {
    if (stripBar) {
      if (pApp->GetDurationColor() != CLR_DEFAULT) {
        CBrush brush(durationColour);
        pDC->FillRect(CRect(duration.rect.left, duration.rect.top, duration.rect.right + 1, duration.rect.bottom),
                      &brush);
      }
    } else {
      pDC->FillRect(CRect(r.left, r.top, duration.rect.right, r.bottom), &dovoGlobalData.m_brushWindow);
      CBrush brush(durationColour);
      CPen* oldPen = pDC->SelectObject(&framePen);
      if (zero) {
        POINT triangle[3] = {
            {r.left, r.top}, {duration.rect.right, r.top}, {duration.rect.right, r.top + duration.rect.right - r.left}};
        CRgn region;
        region.CreatePolygonRgn(triangle, 3, WINDING);
        pDC->FillRgn(&region, &brush);
        DrawLine(pDC, triangle[0].x, triangle[0].y, triangle[2].x, triangle[2].y);
      } else {
        const CRect filled(duration.rect.left, duration.rect.top, duration.rect.right + 1, duration.rect.bottom);
        pDC->FillRect(filled, &brush);
        pDC->Draw3dRect(filled, frame1, frame1);
      }
      DrawLine(pDC, duration.rect.right, r.top, duration.rect.right, r.bottom);
      pDC->SelectObject(oldPen);
    }
    r.left = duration.rect.right + 1;
  }

  const COLORREF oldText = pDC->SetTextColor(text);
  const CSize clock = GetClockIconSize();
  if (isLong && !pApp->IsAllDay()) {
    const bool asText = ((flags & kDrawTimesAsText) != 0 && !IsTimeAsClocks()) || clock == CSize(0, 0);
    if (!asText) {
      const int y = r.top + (r.Height() - clock.cy) / 2;
      if (begins && HasTimeOfDay(pApp->GetStart())) {
        DrawClockIcon(pDC, CPoint(r.left + 1, y), pApp->GetStart());
        r.left += clock.cx + 3;
      }
      if (ends && HasTimeOfDay(pApp->GetFinish())) {
        DrawClockIcon(pDC, CPoint(r.right - clock.cx - 1, y), pApp->GetFinish());
        r.right -= clock.cx + 3;
      }
    } else {
      const COLORREF timeColour = look->GetPlannerAppointmentTimeColor(this, selected, !isLong, flags);
      const COLORREF before = timeColour != CLR_DEFAULT ? pDC->SetTextColor(timeColour) : pDC->GetTextColor();
      const int timeWidth = WidestTimeWidth(pDC);
      const int space = pDC->GetTextExtent(L" ").cx;
      const UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
      if (r.Width() < 3 * (timeWidth + space)) {
        partial = 1;
      } else {
        if (begins && HasTimeOfDay(pApp->GetStart())) {
          CRect box(r.left + 2, r.top, r.left + 2 + timeWidth, r.bottom - 1);
          pDC->DrawText(pApp->GetStartText(), box, format);
          r.left = box.right + space;
        }
        if (ends && HasTimeOfDay(pApp->GetFinish())) {
          CRect box(r.right - 3 - timeWidth, r.top, r.right - 3, r.bottom - 1);
          pDC->DrawText(pApp->GetFinishText(), box, format);
          r.right = box.left - space;
        }
      }
      pDC->SetTextColor(before);
    }
  }

  bool cut = false;
  const CSize imageSize = CDovoPlannerManagerCtrl::GetAppointmentImageSize();
  if (imageSize != CSize(0, 0)) {
    CArray<int, int> images;
    int x = r.left + 1 + (isLong ? 0 : 3);
    if (pApp->IsRecurrenceClone() && (flags & kDrawNoRecurrenceImage) == 0 && imageSize.cx * 1.5 < r.right - x) {
      images.Add(pApp->IsChangedOccurrence() ? 1 : 0);
      x += imageSize.cx;
    }
    if ((flags & kDrawNoImages) == 0) {
      for (POSITION pos = pApp->GetImages().GetHeadPosition(); pos != nullptr;) {
        const int index = pApp->GetImages().GetNext(pos);
        if (imageSize.cx >= r.right - x) {
          cut = true;
          break;
        }
        images.Add(index);
        x += imageSize.cx;
      }
    }
    if (!images.IsEmpty()) {
      int left = r.left + 1 + (isLong ? 0 : 3);
      const int y = isLong ? r.top + (r.Height() - imageSize.cy) / 2 : r.top + 1;
      for (INT_PTR i = 0; i < images.GetSize(); ++i, left += imageSize.cx)
        CDovoPlannerManagerCtrl::DrawAppointmentImage(pDC, CPoint(left, y), images[i]);
      r.left = left + 1;
    }
  }

  const int space = pDC->GetTextExtent(L" ").cx;
  if (!isLong && duration.misaligned && !pApp->GetStartText().IsEmpty() && !cut) {
    CString times = pApp->GetStartText();
    if (!pApp->GetFinishText().IsEmpty() && !zero) times += L"-" + pApp->GetFinishText();
    const COLORREF timeColour = look->GetPlannerAppointmentTimeColor(this, selected, !isLong, flags);
    const COLORREF before = timeColour != CLR_DEFAULT ? pDC->SetTextColor(timeColour) : pDC->GetTextColor();
    CRect box(r.left + 4, r.top + 1, r.right - 1, r.bottom);
    pDC->DrawText(times, box, DT_NOPREFIX);
    pDC->SetTextColor(before);
    r.left += 4 + pDC->GetTextExtent(times).cx + space;
  }

  const CString& description = pApp->GetDescription();
  if (!description.IsEmpty() && !cut) {
    const int width = pDC->GetTextExtent(description).cx;
    const int lineHeight = pDC->GetTextExtent(L"Xg").cy;
    if (isLong) {
      CRect box(r.left + 4, r.top, r.right - 1, r.bottom - 1);
      if (width < box.Width()) box.left += (box.Width() - width) / 2;
      pDC->DrawText(description, box, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
      if (box.Width() < width) partial = 1;
    } else {
      CRect box(r.left + 4, r.top + 1, r.right - 1, r.bottom);
      if (duration.misaligned && r.Width() < width + 4 && r.Height() >= 2 * lineHeight) {
        box = CRect(entryRect.left + 4 + (bar ? 7 : 0), r.top + 1 + lineHeight, r.right - 1, r.bottom);
      }
      UINT format = DT_NOPREFIX;
      if (width > box.Width() - 5 && box.Height() >= 2 * lineHeight) {
        box.bottom = box.top + box.Height() / lineHeight * lineHeight;
        format |= DT_WORDBREAK;
      }
      pDC->DrawText(description, box, format);
      if (box.Width() < width && (format & DT_WORDBREAK) == 0) partial = 1;
    }
  } else if (!description.IsEmpty()) {
    partial = 1;
  }
  pDC->SetTextColor(oldText);

  r.left = entryRect.left;
  if (isLong) {
    r.right = entryRect.right;
    r.DeflateRect(4, 0);
  }
  CRect inner = r;
  if (isLong) {
    if (!begins) inner.left -= 1;
    if (!ends) inner.right += 1;
    inner.InflateRect(0, 1);
  } else {
    inner.left = entryRect.left + (bar && !(stripBar && duration.full) ? 8 : 1);
    if (plain) inner.DeflateRect(0, 1, 1, 1);
    inner.IntersectRect(inner, viewRect);
  }
  if (!isLong && inner.top == viewRect.top) {
    inner.DeflateRect(1, 0, 1, 1);
  } else {
    inner.DeflateRect(1, 1);
  }
  if (entry != nullptr) {
    entry->editRect = inner;
    entry->textRect = inner;
    if (isLong) entry->textRect.DeflateRect(0, 1);
  }

  if (!isLong) {
    const COLORREF frame = selected && plain ? frame2 : frame1;
    pDC->Draw3dRect(r, frame, frame);
    if (selected && !plain) {
      CBrush handle(durationColour);
      if (begins) pDC->FillRect(CRect(r.left + 1, r.top - 5, r.right - 1, r.top - 1), &handle);
      if (ends) pDC->FillRect(CRect(r.left + 1, r.bottom + 1, r.right - 1, r.bottom + 5), &handle);
      pDC->Draw3dRect(r, frame2, frame2);
    }
  } else {
    CPen pen(PS_SOLID, 0, frame2);
    CPen* oldPen = pDC->SelectObject(&pen);
    if (begins && ends) {
      pDC->Draw3dRect(r, frame2, frame2);
    } else {
      DrawLine(pDC, r.left, r.top, r.right, r.top);
      DrawLine(pDC, r.left, r.bottom - 1, r.right, r.bottom - 1);
      if (begins) DrawLine(pDC, r.left, r.top, r.left, r.bottom);
      if (ends) DrawLine(pDC, r.right - 1, r.top, r.right - 1, r.bottom);
    }
    if (selected) {
      DrawLine(pDC, r.left - (begins ? 0 : 1), r.top - 1, r.right + (ends ? 0 : 1), r.top - 1);
      DrawLine(pDC, r.left - (begins ? 0 : 1), r.bottom, r.right + (ends ? 0 : 1), r.bottom);
    }
    pDC->SelectObject(oldPen);
  }
  if (entry != nullptr) entry->partial = partial;
}
