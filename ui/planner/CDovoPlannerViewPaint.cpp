/*
 * Draws and measures what the planner views share: appointments, scroll arrows, the header band
 * and day captions. Once a view has given its appointments their rectangles,
 * AdjustAppointmentsVisibility marks which ones show, and CheckVisibleAppointments turns hidden
 * ones into arrow places that OnDrawUpDownIcons paints later. Drawing reads those marks, so layout
 * has to come first. Colours, fills and caption text go through the CDovoVisualManager instance.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr DWORD kDrawNoArrows = 0x1000;

void DrawIcons(CDC* pDC, HICON icon, const CArray<CRect, CRect&>& rects, const CSize& size) {
  for (INT_PTR i = 0; i < rects.GetSize(); ++i)
    ::DrawIconEx(pDC->GetSafeHdc(), rects[i].left, rects[i].top, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

using AppointmentList = CArray<CDovoAppointment*, CDovoAppointment*>;

// A default COleDateTime holds 0.0, which callers pass when they mean no single day.
bool IsZeroDate(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

}  // namespace

// An own drag without the copy effect that is still at its start point has moved nothing yet, so
// its preview doesn't count.
BOOL CDovoPlannerView::IsPreviewInUse() const {
  if (dropPreviewAppointments.IsEmpty()) return FALSE;
  return !(IsOwnDragDrop() && (GetOwnDropEffect() & DROPEFFECT_COPY) == 0 && IsCaptureStartPoint());
}

// Returns bits for the appointments skipped as hidden: 1 for those ending at or above the clip's
// top, 2 for the others. With a null clip the side can't be told, so 1 is set. A zero day switches
// off both the day filter and the visibility test, and the result is then 0.
BYTE CDovoPlannerView::OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day) {
  if (GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) return 0;
  const bool dated = !IsZeroDate(day);
  const bool ownDrag = IsOwnDragDrop() != FALSE;
  const DROPEFFECT effect = GetOwnDropEffect();
  BYTE hidden = 0;
  auto walk = [&](const AppointmentList& list, bool preview) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CDovoAppointment* app = list[i];
      if (app == nullptr || (dated && !IsAppointmentInDay(app, day))) continue;
      if (dated && !app->IsVisibleDraw(day)) {
        if (clip.IsRectNull()) {
          hidden |= 1;
        } else {
          hidden |= clip.top < app->GetRectDraw(day).bottom ? 2 : 1;
        }
        continue;
      }
      // In an own move away from the start point neither branch runs for a selected original, so
      // it vanishes and leaves the preview to stand for it.
      if (!ownDrag || effect == 0 || !app->IsSelected() || preview) {
        app->OnDraw(pDC, this, day);
      } else if ((effect & DROPEFFECT_COPY) != 0 || IsCaptureStartPoint()) {
        // The original stays where the copy leaves it, unselected.
        app->SetSelected(FALSE);
        app->OnDraw(pDC, this, day);
        app->SetSelected(TRUE);
      }
    }
  };
  walk(GetVisibleAppointments(), false);
  if (!dropPreviewAppointments.IsEmpty()) walk(dropPreviewAppointments, true);
  return hidden;
}

// In whole-only mode the bottom has to lie strictly above the clip's: with a clip down to 100, an
// appointment at 79 to 97 shows and one at 82 to 100 is hidden. Otherwise two pixels of overlap
// are enough.
void CDovoPlannerView::AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWholeOnly) {
  if (GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) return;
  const bool anyDay = IsZeroDate(day);
  auto mark = [&](const AppointmentList& list) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CDovoAppointment* app = list[i];
      if (app == nullptr || (!anyDay && !IsAppointmentInDay(app, day))) continue;
      const CRect rect = app->GetRectDraw(day);
      CRect shown;
      shown.IntersectRect(rect, clip);
      const BOOL visible = (!bWholeOnly && shown.Height() > 1) ||
                           (bWholeOnly && shown.Height() == rect.Height() && shown.bottom < clip.bottom);
      app->SetVisibleDraw(visible, day);
    }
  };
  if (IsPreviewInUse()) mark(dropPreviewAppointments);
  mark(GetVisibleAppointments());
}

void CDovoPlannerView::CheckVisibleAppointments(BOOL bBelowOnly) {
  ClearUpDownRects();
  if (ctrl == nullptr || ctrl->GetUpDownIconSize() == CSize(0, 0)) return;
  if (GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) return;
  // While a moved preview stands in for them, the originals raise no arrow.
  const bool movedAway = IsPreviewInUse() && GetOwnDropEffect() != 0 && (GetOwnDropEffect() & DROPEFFECT_COPY) == 0 &&
                         !IsCaptureStartPoint();
  for (int i = 0; i < GetDayCount() && i < dayRects.GetSize(); ++i) {
    const COleDateTime date = dateStart + COleDateTimeSpan(i, 0, 0, 0);
    const CRect& cell = dayRects[i];
    int flags = 0;
    auto count = [&](const AppointmentList& list, bool preview) {
      for (INT_PTR k = 0; flags != 3 && k < list.GetSize(); ++k) {
        const CDovoAppointment* app = list[k];
        if (app == nullptr || !IsAppointmentInDay(app, date) || app->IsVisibleDraw(date)) continue;
        if (movedAway && !preview && app->IsSelected()) continue;
        if (bBelowOnly) {
          flags |= 2;
        } else if (!cell.IsRectNull()) {
          const CRect rect = app->GetRectDraw(date);
          // A cell from 100 to 300 takes an appointment ending at 100 as above it, and one
          // starting at 299 as below it, since 299 + 1 reaches the cell's bottom.
          if (cell.top >= rect.bottom) {
            flags |= 1;
          } else if (rect.top + 1 >= cell.bottom) {
            flags |= 2;
          }
        }
      }
    };
    count(GetVisibleAppointments(), false);
    if (!dropPreviewAppointments.IsEmpty()) count(dropPreviewAppointments, true);
    if (flags != 0) AddUpDownRect(flags, cell);
  }
}

void CDovoPlannerView::OnDrawUpDownIcons(CDC* pDC) {
  if (ctrl == nullptr || pDC == nullptr || pDC->GetSafeHdc() == nullptr) return;
  if ((ctrl->GetDrawFlags() & kDrawNoArrows) != 0) return;
  const CSize size = ctrl->GetUpDownIconSize();
  if (viewRect.Height() < size.cy) return;
  // Pass 0 paints the up arrows, pass 1 the down arrows. The icon is destroyed after each pass, so
  // GetUpDownIcon has to hand over a handle that may be destroyed.
  for (int index = 0; index < 2; ++index) {
    HICON icon = ctrl->GetUpDownIcon(index);
    if (icon == nullptr) continue;
    DrawIcons(pDC, icon, index == 0 ? upArrowRects : downArrowRects, size);
    ::DestroyIcon(icon);
  }
}

void CDovoPlannerView::OnDrawHeader(CDC* pDC, const CRect& band, int columnWidth) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawPlannerHeader(pDC, this, band);
  // A zero width would never move the column on, and the loop below wouldn't end.
  if (columnWidth <= 0) return;
  CRect column(band.left, band.top, band.left + columnWidth, band.bottom);
  column.DeflateRect(1, 0);
  // For a band from 0 to 300 and 100-pixel columns, panes go at 99 to 101 and 199 to 201. The next
  // would start at 299, past the limit of 296, so the band's right edge gets none.
  while (column.right < band.right - 4) {
    look->OnDrawPlannerHeaderPane(pDC, this, CRect(column.right, band.top + 2, column.right + 2, band.bottom - 2));
    column.OffsetRect(columnWidth, 0);
  }
}

void CDovoPlannerView::OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& text, COLORREF clrText, int align,
                                         BOOL bHighlight) {
  CDovoVisualManager::GetInstance()->OnDrawPlannerCaptionText(pDC, this, rect, text, clrText, align, bHighlight);
}

void CDovoPlannerView::OnDrawDayCaption(CDC* pDC, const CRect& rect, const COleDateTime& day, COLORREF clrText,
                                        int align, BOOL bHighlight) {
  CString text;
  FormatDate(day, text, captionFormat);
  OnDrawCaptionText(pDC, rect, text, clrText, align, bHighlight);
}

COLORREF CDovoPlannerView::GetHourLineColor(BOOL bWorkingRow, BOOL /*bHourLine*/) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  return bWorkingRow ? look->GetPlannerViewWorkingHourLineColor(this)
                     : look->GetPlannerViewNonWorkingHourLineColor(this);
}

void CDovoPlannerView::OnFillBackground(CDC* pDC, const CRect& rect, BOOL bWorking) {
  CDovoVisualManager::GetInstance()->OnFillPlannerWorkingHours(pDC, this, rect, bWorking);
}

COLORREF CDovoPlannerView::OnFillCaption(CDC* pDC, const CRect& rect, BOOL bToday, BOOL bSelected, BOOL bNoBottomLine) {
  return CDovoVisualManager::GetInstance()->OnFillPlannerCaption(pDC, this, rect, bToday, bSelected, bNoBottomLine,
                                                                 TRUE);
}
