/*
 * Divides each day column of the day view among the resources of a multi-resource storage, one
 * sub-column apiece. UpdateResources copies ids, names and working hours into resourceColumns, and
 * AdjustRects then cuts the day rectangles into the columns' subColumns, one entry a day.
 * Appointment layout, painting and hit tests work from these, and several of them skip a column
 * whose entry count doesn't match the days. The current resource is the one whose column shows the
 * selection, and it also answers for points that fall on no column. The caption row is split in
 * half, days above and resources below.
 */
#include "ui/planner/CDovoPlannerViewMulti.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"
#include "ui/planner/model/CDovoPlannerResourceInfo.h"
#include "ui/planner/model/PlannerDates.h"

IMPLEMENT_DYNCREATE(CDovoPlannerViewMulti, CDovoPlannerViewDay)

namespace {

constexpr DWORD kDrawNoDurationStrip = 0x100;
constexpr DWORD kDrawBold = 0x400;
// Free pixels between stacked all-day bars. The scroll offset in AdjustAppointments and the
// stacking step both add it; they have to match, or scrolling would stop between bars.
constexpr int kAllDayPitchExtra = 2;

using AppointmentList = CArray<CDovoAppointment*, CDovoAppointment*>;

COleDateTime Midnight(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

bool Meets(const CRect& a, const CRect& b) {
  CRect common;
  return common.IntersectRect(a, b) != FALSE;
}

// A storage answers one resource's appointments after another, so a
// resource's part of a list is one run.
void AppendResourceRun(const AppointmentList& list, UINT id, AppointmentList& run) {
  // Skips to the first entry of this resource and copies until another one or a null turns up, so
  // it relies on the list being grouped. Entries are added behind what run already holds, which
  // lets a caller gather two lists.
  INT_PTR i = 0;
  while (i < list.GetSize() && (list[i] == nullptr || list[i]->GetResourceID() != id)) ++i;
  for (; i < list.GetSize() && list[i] != nullptr && list[i]->GetResourceID() == id; ++i) run.Add(list[i]);
}

const CDovoPlannerResourceInfo* ResourceInfo(const CDovoPlannerManagerCtrl* ctrl, UINT id) {
  if (ctrl == nullptr) return nullptr;
  const auto* storage = dynamic_cast<const CDovoAppointmentBaseMultiStorage*>(ctrl->GetStorage());
  return storage != nullptr ? dynamic_cast<const CDovoPlannerResourceInfo*>(storage->GetResourceInfo(id)) : nullptr;
}

// Dates compare unequal when their status differs, whatever they hold.
bool Differs(const COleDateTime& a, const COleDateTime& b) { return a.GetStatus() != b.GetStatus() || a != b; }

}  // namespace

CDovoPlannerViewMulti::XResource& CDovoPlannerViewMulti::XResource::operator=(const XResource& other) {
  resourceID = other.resourceID;
  name = other.name;
  workStart = other.workStart;
  workFinish = other.workFinish;
  nameTooWide = other.nameTooWide;
  // CArray has no assignment of its own, so its items go through Copy. A field added to XResource
  // has to be added here as well, or it's lost on assignment.
  subColumns.Copy(other.subColumns);
  return *this;
}

CDovoPlannerViewMulti::CDovoPlannerViewMulti() = default;

CDovoPlannerViewMulti::~CDovoPlannerViewMulti() {
  StopTimeLineTimer(FALSE);
  resourceColumns.clear();
}

// The pointer leads into the vector and holds only until resourceColumns changes size, as it can
// in UpdateResources.
const CDovoPlannerViewMulti::XResource* CDovoPlannerViewMulti::FindColumn(UINT id) const {
  for (const XResource& column : resourceColumns) {
    if (column.resourceID == id) return &column;
  }
  return nullptr;
}

BOOL CDovoPlannerViewMulti::SetCurrentResourceID(UINT id, BOOL bRedraw, BOOL bNotify) {
  if (id == currentResourceID) return TRUE;
  currentResourceID = id;
  if (bRedraw && HasWindow()) ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (bNotify && HasWindow() && ctrl->IsNotifyParent()) {
    CWnd* parent = ctrl->GetParent();
    // The message carries no id, so the parent has to ask the view for it. SendMessage waits, so
    // the parent's handler has finished before this returns.
    if (parent != nullptr) parent->SendMessage(DOVO_WM_PLANNER_RESOURCEID_CHANGED, 0, 0);
  }
  return TRUE;
}

// Brings the columns in line with the storage and returns TRUE only if something differed. FALSE
// also stands for no control or no multi-resource storage, and then the old columns stay.
BOOL CDovoPlannerViewMulti::UpdateResources() {
  if (ctrl == nullptr) return FALSE;
  const auto* storage = dynamic_cast<const CDovoAppointmentBaseMultiStorage*>(ctrl->GetStorage());
  if (storage == nullptr) return FALSE;
  CArray<UINT, UINT> ids;
  storage->GetResourceIDs(ids);
  BOOL changed = FALSE;
  if (static_cast<size_t>(ids.GetSize()) != resourceColumns.size()) {
    resourceColumns.resize(static_cast<size_t>(ids.GetSize()));
    changed = TRUE;
  }
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    XResource& column = resourceColumns[static_cast<size_t>(i)];
    // Columns go with ids by position. If the storage swaps two ids, the entries stay where they
    // are and are rewritten with each other's id, name and hours.
    if (column.resourceID != ids[i]) {
      column.resourceID = ids[i];
      changed = TRUE;
    }
    // Without a description the column keeps what it showed.
    const CDovoPlannerResourceInfo* info = ResourceInfo(ctrl, ids[i]);
    if (info == nullptr) continue;
    const CString name = info->GetResourceName();
    const COleDateTime start = info->GetWorkStart();
    const COleDateTime finish = info->GetWorkFinish();
    if (column.name != name) {
      column.name = name;
      changed = TRUE;
    }
    if (Differs(column.workStart, start)) {
      column.workStart = start;
      changed = TRUE;
    }
    if (Differs(column.workFinish, finish)) {
      column.workFinish = finish;
      changed = TRUE;
    }
  }
  return changed;
}

// Layout.

void CDovoPlannerViewMulti::AdjustRects() {
  // The base fills dayRects, which are divided below, so it goes first. An empty column list is
  // loaded here, so the first layout needs no earlier call of UpdateResources.
  CDovoPlannerViewDay::AdjustRects();
  if (resourceColumns.empty()) UpdateResources();
  const int days = static_cast<int>(dayRects.GetSize());
  for (XResource& column : resourceColumns) {
    column.nameTooWide = FALSE;
    column.subColumns.SetSize(days);
  }
  // Without a resource there are no columns to share a day.
  const int count = static_cast<int>(resourceColumns.size());
  if (count == 0) return;
  for (int i = 0; i < days; ++i) {
    CRect part = dayRects[i];
    // Rounding is made up in the last column: 100 pixels for three resources give 0 to 33, 33 to
    // 66 and 66 to 100. Neighbours share an edge, with no pixel between them. A single resource
    // gets the whole day from the division itself.
    const int width = RoundToInt(static_cast<double>(part.Width()) / count);
    part.right = part.left + width;
    for (int j = 0; j < count; ++j) {
      resourceColumns[static_cast<size_t>(j)].subColumns[i] = part;
      part.OffsetRect(width, 0);
      // The last column ends where the day ends.
      if (j + 2 == count) part.right = dayRects[i].right;
    }
  }
}

void CDovoPlannerViewMulti::AdjustCaptionFormat(CDC* pDC) {
  CDovoPlannerViewDay::AdjustCaptionFormat(pDC);
  for (XResource& column : resourceColumns) {
    if (column.subColumns.IsEmpty()) continue;
    CSize extent(0, 0);
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), column.name, column.name.GetLength(), &extent);
    // Only the first day is measured against. AdjustRects has reset nameTooWide, so after a new
    // layout a name that is still too wide marks the tooltips for rebuilding with the new
    // rectangles.
    const BOOL tooWide = extent.cx + 2 >= column.subColumns[0].Width();
    if (tooWide != column.nameTooWide) {
      column.nameTooWide = tooWide;
      toolTipsDirty = TRUE;
    }
  }
}

int CDovoPlannerViewMulti::CountAllDayRows() const {
  int most = 0;
  for (const XResource& column : resourceColumns) {
    AppointmentList mine;
    AppendResourceRun(GetVisibleAppointments(), column.resourceID, mine);
    if (IsPreviewInUse()) AppendResourceRun(dropPreviewAppointments, column.resourceID, mine);
    // Resources stand side by side, so the header needs the rows of the fullest one, not the sum:
    // 3 and 1 need 3. A dragged preview is counted with its resource.
    most = std::max(most, CountAllDayRowsOf(mine));
  }
  return most;
}

void CDovoPlannerViewMulti::AdjustAppointments() {
  const int days = GetDayCount();
  if ((GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) || dayRects.GetSize() != days) {
    ClearUpDownRects();
    return;
  }
  AppointmentList all;
  CollectLaidOut(all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    if (all[i] == nullptr) continue;
    all[i]->ResetDraw();
    // A long appointment shows as one bar a day in its own column.
    all[i]->SetDrawConcatenate(FALSE);
  }
  const int scrollPixels = GetFirstVisibleRow() * rowHeight;
  // The timed part scrolls by grid rows, the all-day part by bars: with a rowHeight of 18 and a
  // position of 2 that's 40 pixels.
  const int allDayScrollPixels = (rowHeight + kAllDayPitchExtra) * headerScrollPos;
  const bool preview = IsPreviewInUse() != FALSE;
  for (const XResource& column : resourceColumns) {
    if (column.subColumns.GetSize() != days) continue;
    AppointmentList shown;
    AppointmentList previewed;
    AppendResourceRun(GetVisibleAppointments(), column.resourceID, shown);
    if (preview) AppendResourceRun(dropPreviewAppointments, column.resourceID, previewed);
    for (int day = 0; day < days; ++day) {
      // LayOutTimedDay collects here what belongs in the all-day area. Real and preview
      // appointments share the list, so they're stacked together and don't cover each other.
      AppointmentList longOnes;
      LayOutTimedDay(day, column.subColumns[day], shown, scrollPixels, longOnes);
      if (preview) LayOutTimedDay(day, column.subColumns[day], previewed, scrollPixels, longOnes);
      if (!longOnes.IsEmpty()) LayOutAllDayRowsInColumn(longOnes, day, column.subColumns[day], allDayScrollPixels);
    }
  }
  for (int day = 0; day < days; ++day)
    AdjustAppointmentsVisibility(dateStart + COleDateTimeSpan(day, 0, 0, 0), viewRect, FALSE);
  CheckVisibleAppointments(FALSE);
  toolTipsDirty = TRUE;
}

void CDovoPlannerViewMulti::LayOutAllDayRowsInColumn(const AppointmentList& longOnes, int day, const CRect& column,
                                                     int allDayScrollPixels) {
  const COleDateTime date = dateStart + COleDateTimeSpan(day, 0, 0, 0);
  const int top = captionHeight - allDayScrollPixels + 1;
  for (INT_PTR i = 0; i < longOnes.GetSize(); ++i)
    longOnes[i]->SetRectDraw(CRect(column.left, top, column.right, top + rowHeight), date);
  // Each lands on the first row where it meets no earlier one.
  for (INT_PTR w = 1; w < longOnes.GetSize(); ++w) {
    CRect rect = longOnes[w]->GetRectDraw(date);
    for (INT_PTR e = 0; e < w;) {
      const CRect earlier = longOnes[e]->GetRectDraw(date);
      if (Meets(earlier, rect)) {
        rect.top = earlier.top;
        rect.bottom = earlier.bottom;
        rect.OffsetRect(0, rowHeight + kAllDayPitchExtra);
        longOnes[w]->SetRectDraw(rect, date);
        // A move down can bring the bar onto one already passed, so the search starts over. With a
        // rowHeight of 18 and three bars, the third goes to 20 below the first, meets the second
        // there and ends at 40. The search ends because each move leads further down.
        e = 0;
      } else {
        ++e;
      }
    }
  }
}

// Points.

int CDovoPlannerViewMulti::HitTestArea(CPoint point) const {
  const int area = CDovoPlannerViewDay::HitTestArea(point);
  // The lower half of the caption row belongs to the resources, the same split that
  // OnDrawDayCaptions uses.
  if (area == HitHeader && captionHeight / 2 <= point.y && point.y < captionHeight) return HitResourceCaption;
  return area;
}

UINT CDovoPlannerViewMulti::GetResourceIDFromPoint(CPoint point) const {
  // Only x is tested from here down, so captions, all-day area and timed grid answer alike. The
  // upper caption half spans every resource of a day, so there, and beside the columns, the
  // current resource is returned. An edge shared by two columns belongs to the right one.
  if (point.y >= captionHeight / 2) {
    for (const XResource& column : resourceColumns) {
      for (INT_PTR i = 0; i < column.subColumns.GetSize(); ++i) {
        const CRect& part = column.subColumns[i];
        if (part.left <= point.x && point.x < part.right) return column.resourceID;
      }
    }
  }
  return GetCurrentResourceID();
}

CRect CDovoPlannerViewMulti::GetDateRect(const COleDateTime& date) const {
  const XResource* column = FindColumn(currentResourceID);
  const int days = GetDayCount();
  if (date < dateStart || dateEnd < date || column == nullptr || dayRects.GetSize() != days) return CRect(0, 0, 0, 0);
  const int day = WholeDays(dateStart, Midnight(date));
  if (day < 0 || day >= days || column->subColumns.GetSize() != days) return CRect(0, 0, 0, 0);
  CRect rect = column->subColumns[day];
  const int minute = date.GetHour() * 60 + date.GetMinute();
  // With 30 minutes a row, 10:15 is minute 615 and falls in row 20; if row 16 is the first visible
  // one, the result starts four rows below the column's top. A row scrolled out gives a rectangle
  // outside the view.
  rect.top = rect.top + (minute / GetMinutesPerRow() - GetFirstVisibleRow()) * rowHeight;
  rect.bottom = rect.top + rowHeight;
  return rect;
}

const CArray<CRect, CRect&>* CDovoPlannerViewMulti::GetDurationCells(const CDovoAppointment* pApp) const {
  const XResource* column = pApp != nullptr ? FindColumn(pApp->GetResourceID()) : nullptr;
  return column != nullptr ? &column->subColumns : nullptr;
}

// Tooltips and name.

void CDovoPlannerViewMulti::UpdateToolTips() {
  CDovoPlannerViewDay::UpdateToolTips();
  for (const XResource& column : resourceColumns) {
    if (!column.nameTooWide) continue;
    for (INT_PTR i = 0; i < column.subColumns.GetSize(); ++i)
      AddToolTipRect(CRect(column.subColumns[i].left, captionHeight / 2, column.subColumns[i].right, captionHeight));
  }
}

CString CDovoPlannerViewMulti::GetToolTipText(CPoint point) const {
  if (HitTestArea(point) == HitResourceCaption) {
    const UINT id = GetResourceIDFromPoint(point);
    const XResource* column = id != 0 ? FindColumn(id) : nullptr;
    if (column != nullptr) return column->name;
  }
  return CDovoPlannerViewDay::GetToolTipText(point);
}

CString CDovoPlannerViewMulti::GetName() const {
  const CString day = CDovoPlannerViewDay::GetName();
  const CDovoPlannerResourceInfo* info = ResourceInfo(ctrl, currentResourceID);
  if (info == nullptr || info->GetResourceName().IsEmpty()) return day;
  return info->GetResourceName() + L". " + day;
}

// Painting.

// The caption rows: the days above, each day's resources below.
void CDovoPlannerViewMulti::OnDrawDayCaptions(CDC* pDC, const CRect& captionRow) {
  CRect row(captionRow.left, captionRow.top, captionRow.right, captionRow.top + captionHeight / 2);
  CDovoPlannerViewDay::OnDrawDayCaptions(pDC, row);
  row.top = row.bottom;
  row.bottom = row.top + captionHeight / 2;
  OnDrawResourceCaptions(pDC, row);
}

void CDovoPlannerViewMulti::OnDrawResourceCaptions(CDC* pDC, const CRect& resourceCaptionRow) {
  const DWORD flags = ctrl != nullptr ? ctrl->GetDrawFlags() : 0;
  HGDIOBJ oldFont = (flags & kDrawBold) != 0 ? SelectFont(pDC, TRUE) : nullptr;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  for (int i = 0; !resourceColumns.empty() && i < dayRects.GetSize(); ++i) {
    if (resourceColumns.front().subColumns.GetSize() <= i) break;
    const CRect dayPart(dayRects[i].left, resourceCaptionRow.top, dayRects[i].right, resourceCaptionRow.bottom);
    OnDrawHeader(pDC, dayPart, resourceColumns.front().subColumns[i].Width());
    for (const XResource& column : resourceColumns) {
      const CRect cell(column.subColumns[i].left, resourceCaptionRow.top, column.subColumns[i].right,
                       resourceCaptionRow.bottom);
      look->SetPlannerDrawOption(TRUE);
      const COLORREF colour = OnFillCaption(pDC, cell, FALSE, FALSE, FALSE);
      // A centred name would lose both ends when too wide; from the left its beginning stays
      // readable.
      OnDrawCaptionText(pDC, cell, column.name, colour, column.nameTooWide ? DT_LEFT : DT_CENTER, FALSE);
    }
  }
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
}

void CDovoPlannerViewMulti::OnDrawClient(CDC* pDC, const CRect& rect) {
  if (ctrl == nullptr || rowHeight <= 0 || dayRects.GetSize() != GetDayCount()) return;
  OnFillBackground(pDC, rect, FALSE);
  const int step = GetMinutesPerRow();
  const int rowsPerHour = 60 / step;
  // Hours are turned into grid rows: at 30 minutes a row, 8:30 is 8 * 2 + 1, row 17.
  const int ownFirst = ctrl->GetFirstWorkingHour(TRUE) * rowsPerHour + ctrl->GetFirstWorkingMinute(TRUE) / step;
  const int ownLast = ctrl->GetLastWorkingHour(TRUE) * rowsPerHour + ctrl->GetLastWorkingMinute(TRUE) / step;
  auto rowOf = [rowsPerHour, step](const COleDateTime& time) {
    return time.GetHour() * rowsPerHour + time.GetMinute() / step;
  };
  for (int i = 0; i < dayRects.GetSize(); ++i) {
    for (const XResource& column : resourceColumns) {
      if (column.subColumns.GetSize() != dayRects.GetSize()) continue;
      TimedColumn part;
      part.cell = column.subColumns[i];
      part.day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
      // A resource whose start isn't before its finish counts as having no hours of its own and
      // takes the control's.
      const bool ownHours = column.workStart < column.workFinish;
      part.firstWorkingRow = ownHours ? rowOf(column.workStart) : ownFirst;
      part.lastWorkingRow = ownHours ? rowOf(column.workFinish) : ownLast;
      part.resource = column.resourceID;
      part.showSelection = column.resourceID == GetCurrentResourceID();
      DrawTimedColumn(pDC, rect, part);
    }
  }
  // Edges are drawn in a second pass, after all the columns, so that no column painted later can
  // cover them. The flag is false only for the first edge.
  bool first = true;
  for (int i = 0; i < dayRects.GetSize(); ++i) {
    for (const XResource& column : resourceColumns) {
      if (column.subColumns.GetSize() != dayRects.GetSize()) continue;
      DrawColumnEdge(pDC, column.subColumns[i], !first);
      first = false;
    }
  }
}

void CDovoPlannerViewMulti::OnDrawAllDayArea(CDC* pDC, const CRect& allDayArea) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillPlannerHeaderAllDay(pDC, this, allDayArea);
  const INT_PTR days = dayRects.GetSize();
  auto complete = [days](const XResource& column) { return column.subColumns.GetSize() == days; };
  // A single column has nothing to be divided from. Day lines start with the second day and
  // resource lines with the second resource, as the first resource's edge is the day's own line.
  if (days * static_cast<INT_PTR>(resourceColumns.size()) > 1) {
    CPen pen(PS_SOLID, 0, dovoGlobalData.m_colorWindowFrame);
    CPen* oldPen = pDC->SelectObject(&pen);
    for (INT_PTR i = 0; i < days; ++i) {
      if (i > 0) {
        pDC->MoveTo(dayRects[i].left, allDayArea.top);
        pDC->LineTo(dayRects[i].left, allDayArea.bottom - 1);
      }
      for (size_t j = 1; j < resourceColumns.size(); ++j) {
        if (!complete(resourceColumns[j])) continue;
        pDC->MoveTo(resourceColumns[j].subColumns[i].left, allDayArea.top);
        pDC->LineTo(resourceColumns[j].subColumns[i].left, allDayArea.bottom - 1);
      }
    }
    // The pen has to leave the DC before it's destroyed with this block.
    pDC->SelectObject(oldPen);
  }
  const COleDateTime today = Midnight(Now());
  for (INT_PTR i = 0; i < days; ++i) {
    const COleDateTime day = dateStart + COleDateTimeSpan(static_cast<LONG>(i), 0, 0, 0);
    // wholeDaySelected may hold fewer entries than there are days; a day without one counts as not
    // selected.
    const bool wholeDay = i < wholeDaySelected.GetSize() && wholeDaySelected[i] == 1;
    for (const XResource& column : resourceColumns) {
      if (!complete(column)) continue;
      const CRect& part = column.subColumns[i];
      look->OnDrawPlannerHeaderAllDayItem(pDC, this,
                                          CRect(part.left, allDayArea.top, part.right, allDayArea.bottom - 1), FALSE,
                                          wholeDay && column.resourceID == GetCurrentResourceID());
    }
    // The today mark spans every resource of the day.
    if (day == today)
      look->OnDrawPlannerHeaderAllDayItem(
          pDC, this, CRect(dayRects[i].left, allDayArea.top, dayRects[i].right, allDayArea.bottom - 1), TRUE, FALSE);
  }
}
