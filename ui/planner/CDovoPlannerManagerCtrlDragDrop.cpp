/*
 * Runs OLE drag and drop for appointments, as source and as target. StartDragDrop serializes the
 * selection and stays inside DoDragDrop, during which the OnDrag and OnDrop methods of this same
 * control may run. They tell an own drag from a foreign one by dragDrop, which stays set for that
 * whole time. OnDrop and OnDropToCalendar read copies, describe the drop in a DropPlacement and
 * leave the rest to PlaceDropped. A move within the control is made of added copies and removed
 * originals, while the parent is told of updates. BeginDrop and EndDrop bracket each accepted
 * drop.
 */
#include <memory>
#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr UINT kFileGrowth = 4096;
constexpr LRESULT kVeto = -1;
constexpr int kAreaCaption = HitHeader;
constexpr int kAreaAllDay = HitAllDayArea;
constexpr int kAreaResourceCaption = HitResourceCaption;

using AppointmentList = CArray<CDovoAppointment*, CDovoAppointment*>;

LPARAM AsParam(CDovoAppointment* appointment) { return reinterpret_cast<LPARAM>(appointment); }

bool IsZero(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

COleDateTime DayOf(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

void DeleteAll(AppointmentList& list) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) delete list[i];
  list.RemoveAll();
}

void Redraw(CWnd& wnd) {
  if (wnd.GetSafeHwnd() != nullptr) wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

// What differs between a drop on the control and one on a calendar day.
struct CDovoPlannerManagerCtrl::DropPlacement {
  // Taken from dragDrop: the data came from this control, so sources can be filled from its
  // selection.
  BOOL ownDrag;
  BOOL move;
  // The drop lands in the caption row or the all-day band of a day view.
  BOOL headerArea;
  // Stays FALSE for a calendar drop, which therefore never switches an appointment between timed
  // and all-day.
  BOOL dayLike;
  // Resource IDs become the drop resource; a calendar keeps them.
  BOOL routeResources;
  // Read only when routeResources is set.
  UINT dropResource;
  // The dragged originals, paired in order with what was read: the block
  // of an own drag holds the copyable selection in selection order.
  std::vector<CDovoAppointment*> sources;
};

BOOL CDovoPlannerManagerCtrl::CanStartDragDrop() const {
  if (dragDrop || currentView == nullptr || !currentView->CanStartDragDrop() || selectedAppointments.IsEmpty())
    return FALSE;
  // The mouse must leave a box of the system's drag size around the press point. With a width of 4
  // and a press at x = 100 the box covers 98 to 101, as PtInRect excludes the right edge, so a
  // drag starts at 97 or 102.
  const int width = ::GetSystemMetrics(SM_CXDRAG);
  const int height = ::GetSystemMetrics(SM_CYDRAG);
  const CRect still(captureStartPoint.x - width / 2, captureStartPoint.y - height / 2,
                    captureStartPoint.x - width / 2 + width, captureStartPoint.y - height / 2 + height);
  return !still.PtInRect(capturePoint);
}

void CDovoPlannerManagerCtrl::StartDragDrop() {
  if (currentView == nullptr || dragDrop || !CanStartDragDrop() || !SetChangeOperation(ChangeOperationDrag, FALSE))
    return;
  // Reference counted and created with one reference; both exits after this point give it back
  // with InternalRelease instead of delete.
  auto* source = new COleDataSource;
  try {
    CSharedFile file(GMEM_MOVEABLE, kFileGrowth);
    dragDrop = WriteSelectedAppointments(&file);
    // The data source takes over the detached memory, so it is not freed here.
    if (dragDrop) source->CacheGlobalData(GetClipboardFormat(), file.Detach());
  } catch (CException* error) {
    error->Delete();
    dragDrop = FALSE;
  }
  // Reached when nothing in the selection could be written or an exception came up; the operation
  // opened above is closed again.
  if (!dragDrop) {
    SetChangeOperation(0, FALSE);
    source->InternalRelease();
    return;
  }
  StopCapture();
  currentView->StartCapture();
  dragOverEffect = DROPEFFECT_NONE;
  dropSource.Empty();
  // A read-only control offers no move, so another window cannot take its originals away.
  const DROPEFFECT allowed =
      m_bReadOnly ? DROPEFFECT_COPY | DROPEFFECT_SCROLL : DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL;
  // Returns only when the drag is over. A drop on this control has by then already run through
  // OnDrop or OnDropToCalendar.
  const DROPEFFECT result = source->DoDragDrop(allowed, nullptr, &dropSource);
  const BOOL ok = result == DROPEFFECT_MOVE || result == DROPEFFECT_COPY;
  currentView->StopCapture();
  // Clears dragDrop before the removal and the requery below, so these no longer run as part of a
  // drag.
  StopDragDrop();
  // Moved to another window: the originals go. A drop on this control has
  // removed what it placed and cleared the selection already.
  if (result == DROPEFFECT_MOVE && !selectedAppointments.IsEmpty()) RemoveSelectedAppointments(FALSE, FALSE);
  currentView->ClearDropPreview();
  if (result == DROPEFFECT_MOVE) {
    ClearAppointmentSelection(FALSE);
    RequeryAppointments();
    AdjustLayout(TRUE);
    UpdateCalendarMarks();
  } else if (dropVetoed && !ok) {
    // OnDrop was refused by the parent and left the layout to this method. The flag is reset so
    // that it does not affect the next drag.
    dropVetoed = FALSE;
    AdjustLayout(TRUE);
  }
  // The effect goes along as a parameter, so the parent can tell a move from a copy.
  if (ok) NotifyParent(DOVO_WM_PLANNER_DRAG_APPOINTMENTS, result, 0);
  SetChangeOperation(0, ok);
  NotifyParent(DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
  source->InternalRelease();
}

void CDovoPlannerManagerCtrl::StopDragDrop() {
  if (currentView == nullptr || !dragDrop) return;
  dropSource.Empty();
  dragDrop = FALSE;
  dragOverEffect = DROPEFFECT_NONE;
}

DROPEFFECT CDovoPlannerManagerCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD keyState, CPoint point) {
  return OnDragOver(pDataObject, keyState, point);
}

DROPEFFECT CDovoPlannerManagerCtrl::OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) {
  if (m_bReadOnly || currentView == nullptr) return DROPEFFECT_NONE;
  const DROPEFFECT effect = currentView->OnDragOver(pDataObject, keyState, point);
  const int feedback = currentView->dropFeedbackChanged;
  // In an own drag the last effect is repeated without a redraw while the view reports no change.
  // A foreign drag is laid out anew on every call.
  if (!(dragDrop && feedback == 0)) {
    dragOverEffect = effect;
    // A value of 1 needs only the appointments placed again; anything else takes the full layout.
    if (feedback == 1)
      currentView->AdjustAppointments();
    else
      currentView->AdjustLayout(FALSE);
    Redraw(*this);
  }
  return dragOverEffect;
}

void CDovoPlannerManagerCtrl::OnDragLeave() {
  dragOverEffect = DROPEFFECT_NONE;
  // Without a preview on screen there is nothing to take back, which spares a redraw.
  if (currentView == nullptr || !currentView->HasDropPreview()) return;
  currentView->ClearDropPreview();
  currentView->AdjustAppointments();
  Redraw(*this);
}

DROPEFFECT CDovoPlannerManagerCtrl::OnDragScroll(DWORD keyState, CPoint point) {
  return currentView != nullptr ? currentView->OnDragScroll(keyState, point) : DROPEFFECT_NONE;
}

void CDovoPlannerManagerCtrl::GetDragScrollRect(CRect& rect) const {
  rect = currentView != nullptr ? currentView->GetViewRect() : CRect(0, 0, 0, 0);
}

BOOL CDovoPlannerManagerCtrl::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
  return currentView != nullptr && currentView->OnScroll(nScrollCode, nPos, bDoScroll);
}

BOOL CDovoPlannerManagerCtrl::BeginDrop(BOOL bSetVetoed) {
  // A foreign drop opens a change operation of its own. In an own drag the one from StartDragDrop
  // is still open, so the parent is asked directly, and an answer other than 0 refuses the drop.
  if (!dragDrop) return SetChangeOperation(ChangeOperationDrop, FALSE);
  if (notifyParent && NotifyParent(DOVO_WM_PLANNER_BEGIN_CHANGE_OPERATION, ChangeOperationDrop, 0) != 0) {
    // Lets StartDragDrop restore the layout once DoDragDrop has returned.
    if (bSetVetoed) dropVetoed = TRUE;
    return FALSE;
  }
  return TRUE;
}

// Must follow each BeginDrop that answered TRUE, with the same state of dragDrop, or the wrong
// operation would be closed. It also clears dropDate.
void CDovoPlannerManagerCtrl::EndDrop(BOOL bResult) {
  if (!dragDrop)
    SetChangeOperation(0, bResult);
  else if (notifyParent)
    NotifyParent(DOVO_WM_PLANNER_END_CHANGE_OPERATION, ChangeOperationDrop, bResult);
  dropDate = COleDateTime();
}

BOOL CDovoPlannerManagerCtrl::PlaceDropped(AppointmentList& read, const DropPlacement& placement) {
  const bool pairs = placement.ownDrag && placement.move;
  // An own move places a copy for each original and takes the original
  // away: without one original per copy nothing can be matched, so
  // nothing moves.
  if (pairs && placement.sources.size() != static_cast<size_t>(read.GetSize())) {
    DeleteAll(read);
    return FALSE;
  }
  // True for anything but an own move: the result is an additional appointment, so an occurrence
  // must not stay tied to the original series.
  const BOOL copies = !placement.ownDrag || !placement.move;
  // An own move reports updates, not the adds and removes it is made of.
  const BOOL notify = notifyParent;
  if (pairs) notifyParent = FALSE;
  // Opens the muted notifications for a single message and mutes them again. It is meant for own
  // moves only, as it leaves notifyParent FALSE whatever it was before.
  const auto tell = [&](UINT message, LPARAM lParam) {
    notifyParent = notify;
    const LRESULT answer = NotifyParent(message, 0, lParam);
    notifyParent = FALSE;
    return answer;
  };
  std::vector<CDovoAppointment*> placedSources;
  BOOL placed = FALSE;
  COleDateTime selectionStart;
  COleDateTime selectionFinish;
  for (INT_PTR i = 0; i < read.GetSize(); ++i) {
    std::unique_ptr<CDovoAppointment> app(read[i]);
    // The smart pointer owns the appointment now; the emptied slot keeps the list from holding a
    // pointer to something deleted.
    read[i] = nullptr;
    const bool occurrence = app->IsRecurrenceClone() != FALSE;
    // In an own move an occurrence stays with its series, unless the drop changes its resource.
    if (occurrence && (copies || (placement.routeResources && app->GetResourceID() != placement.dropResource)))
      app->RemoveRecurrence();
    if (placement.routeResources) app->SetResourceID(placement.dropResource);
    if (placement.dayLike) {
      // The drop area decides the kind: a timed appointment dropped on the header becomes all-day,
      // and a long one dropped among the hours becomes timed. Both are given dropDate as start and
      // finish, so the former length is lost.
      const bool isLong = app->IsAllDay() || app->IsMultiDay();
      if (!isLong && placement.headerArea) {
        app->SetAllDay(TRUE);
        app->SetInterval(dropDate, dropDate);
      } else if (isLong && !placement.headerArea) {
        app->SetAllDay(FALSE);
        app->SetInterval(dropDate, dropDate);
      }
    }
    // Every veto is asked before anything changes: a refused appointment
    // stays where it was and its copy goes.
    const bool stillOccurrence = app->IsRecurrenceClone() != FALSE;
    if (pairs && tell(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, AsParam(app.get())) == kVeto) continue;
    const COleDateTime start = app->GetStart();
    const COleDateTime finish = app->GetFinish();
    CDovoAppointment* added = app.get();
    // A refused appointment is still held by app and is deleted with it; its original is not added
    // to placedSources and so stays.
    if (!AddAppointment(added, FALSE, FALSE)) continue;
    app.release();
    placed = TRUE;
    // Overwritten in each pass, so the last appointment placed determines the new selection.
    selectionStart = start;
    selectionFinish = finish;
    if (pairs) {
      // A moved occurrence became an exception of its own series; any
      // other original leaves now that its copy is in place.
      if (!stillOccurrence) placedSources.push_back(placement.sources[static_cast<size_t>(i)]);
      tell(DOVO_WM_PLANNER_UPDATE_APPOINTMENT, stillOccurrence ? 0 : AsParam(added));
    }
  }
  read.RemoveAll();
  if (pairs && !placedSources.empty()) {
    // RemoveSelectedAppointments works on the selection, so the selection is replaced by just
    // those originals whose copies were placed. Notifications are still muted here.
    ClearAppointmentSelection(FALSE);
    for (CDovoAppointment* source : placedSources) selectedAppointments.AddTail(source);
    RemoveSelectedAppointments(FALSE, FALSE);
  }
  notifyParent = notify;
  if (placed && placement.dayLike && currentView != nullptr && placement.routeResources) {
    // An empty interval gets the view's minimum duration, then one second is taken off so that the
    // next slot is not selected. With a minimum of 30 minutes, 10:00 to 10:00 becomes 10:00 to
    // 10:29:59.
    if (selectionStart == selectionFinish) selectionFinish += currentView->GetMinimumDuration();
    selectionFinish -= COleDateTimeSpan(0, 0, 0, 1);
  } else if (placed && placement.routeResources) {
    // Views that are not day-like select whole days, so the time of day is dropped.
    selectionStart = DayOf(selectionStart);
    selectionFinish = DayOf(selectionFinish);
  }
  if (placed && placement.routeResources && currentView != nullptr) {
    currentView->SetSelection(selectionStart, selectionFinish, FALSE);
  }
  return placed;
}

BOOL CDovoPlannerManagerCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  if (currentView == nullptr || (dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY)) return FALSE;
  if (dropEffect == DROPEFFECT_MOVE && currentView->IsCaptureStartPoint()) return FALSE;
  if (m_bReadOnly) return FALSE;
  // Set before the parent is asked, so it is available during that notification. A refusal has to
  // clear it by hand, since EndDrop is not reached then.
  dropDate = currentView->captureDateCurrent;
  if (!BeginDrop(TRUE)) {
    dropDate = COleDateTime();
    // For an own drag StartDragDrop does this after the veto.
    if (!dragDrop) AdjustLayout(TRUE);
    return FALSE;
  }
  currentView->ClearDropPreview();
  // GetFileData returns a new file object that the caller must delete.
  std::unique_ptr<CFile> file(pDataObject != nullptr ? pDataObject->GetFileData(GetClipboardFormat()) : nullptr);
  if (!file) {
    EndDrop(FALSE);
    return FALSE;
  }
  DropPlacement placement{};
  placement.ownDrag = dragDrop;
  placement.move = dropEffect == DROPEFFECT_MOVE;
  placement.dayLike = IsDayLikeType(type);
  placement.routeResources = TRUE;
  placement.dropResource = currentView->GetResourceIDFromPoint(point);
  // Remembered before the drop changes it, both as a fallback and to detect a change at the end.
  const UINT oldResource = currentView->GetCurrentResourceID();
  AppointmentList read;
  // A foreign drop is moved onto the date under the mouse while it is read. An own drag passes
  // zero, keeps its times and is shifted below by the distance dragged.
  const COleDateTime target = dragDrop ? COleDateTime() : currentView->GetDateFromPoint(point);
  BOOL result = ReadAppointments(file.get(), read, type, target);
  file.reset();
  if (result) {
    if (placement.dayLike) {
      const int area = currentView->HitTestArea(point);
      placement.headerArea = area == kAreaCaption || area == kAreaAllDay || area == kAreaResourceCaption;
    }
    if (dragDrop) {
      const COleDateTime from = currentView->captureDateStart;
      if (!IsZero(dropDate) && !IsZero(from)) {
        // The distance runs from the date where the drag began to the date of the drop. Grabbed at
        // 09:30 and dropped at 11:00, the whole list moves by 1:30, so a start of 09:00 becomes
        // 10:30.
        const BOOL forward = dropDate > from;
        MoveAppointments(read, forward ? dropDate - from : from - dropDate, forward);
      }
      for (POSITION position = selectedAppointments.GetHeadPosition(); position != nullptr;) {
        CDovoAppointment* app = selectedAppointments.GetNext(position);
        // This has to be the same filter and order as in StoreAppointments, because PlaceDropped
        // pairs originals and copies by index.
        if (app != nullptr && app->CanCopyToClipboard()) placement.sources.push_back(app);
      }
    }
    result = PlaceDropped(read, placement);
    UINT dropResource = placement.dropResource;
    // When the view does not accept the resource, the old one counts as current and no change is
    // reported below.
    if (!currentView->SetCurrentResourceID(dropResource, FALSE, FALSE)) dropResource = oldResource;
    // An empty selection also keeps StartDragDrop from removing originals a second time after a
    // move.
    ClearAppointmentSelection(FALSE);
    RequeryAppointments();
    AdjustLayout(TRUE);
    UpdateCalendarMarks();
    if (notifyParent && result) {
      NotifyParent(DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
      NotifyParent(DOVO_WM_PLANNER_DROP_APPOINTMENTS, 0, 0);
      if (dropResource != oldResource) NotifyParent(DOVO_WM_PLANNER_RESOURCEID_CHANGED, 0, 0);
    }
  }
  EndDrop(result);
  return result;
}

BOOL CDovoPlannerManagerCtrl::OnDropToCalendar(COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                               const COleDateTime& day) {
  if (m_bReadOnly || (dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY)) return FALSE;
  dropDate = day;
  if (!BeginDrop(FALSE)) {
    dropDate = COleDateTime();
    return FALSE;
  }
  if (currentView != nullptr) currentView->ClearDropPreview();
  std::unique_ptr<CFile> file(pDataObject != nullptr ? pDataObject->GetFileData(GetClipboardFormat()) : nullptr);
  if (!file) {
    EndDrop(FALSE);
    return FALSE;
  }
  AppointmentList read;
  // The week type cuts the earliest start to midnight, so a drop on a day keeps the time of day: 6
  // May 09:30 dropped on 10 May becomes 10 May 09:30. Unlike in OnDrop, this shift serves own
  // drags as well.
  BOOL result = ReadAppointments(file.get(), read, PlannerTypeWeek, day);
  file.reset();
  if (result) {
    // The fields left at zero make PlaceDropped keep the resource and the all-day state and leave
    // the view's selection alone.
    DropPlacement placement{};
    placement.ownDrag = dragDrop;
    placement.move = dropEffect == DROPEFFECT_MOVE;
    if (dragDrop) {
      for (POSITION position = selectedAppointments.GetHeadPosition(); position != nullptr;) {
        CDovoAppointment* app = selectedAppointments.GetNext(position);
        if (app != nullptr && app->CanCopyToClipboard()) placement.sources.push_back(app);
      }
    }
    result = PlaceDropped(read, placement);
    ClearAppointmentSelection(FALSE);
    RequeryAppointments();
    // Brings the planner to the day of the drop, even when the placement failed.
    SetDate(day, FALSE);
    if (currentView != nullptr) currentView->AdjustLayout(TRUE);
    UpdateCalendarMarks();
    if (notifyParent && result) {
      NotifyParent(DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0);
      NotifyParent(DOVO_WM_PLANNER_DROP_APPOINTMENTS, 0, 0);
    }
  }
  // Closes what BeginDrop opened, also when the data could not be read.
  EndDrop(result);
  return result;
}
