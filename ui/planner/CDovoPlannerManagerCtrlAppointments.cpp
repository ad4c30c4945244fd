/*
 * Changes, queries and selects the planner's appointments, keeping the storage, the visible list,
 * the selection and the owner in step. A change asks the owner first, then goes to the storage,
 * then by request queries the view's range afresh, lays it out and marks the calendar. Occurrences
 * of a series are copies that live in the visible list until the next query, so pointers to them
 * must not be kept across one. The selection points to the same objects and therefore has to be
 * emptied before they are deleted.
 */
#include <utility>
#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"

namespace {

// Answers an owner may give. NotifyParent yields 0 when there is nobody to ask, which is neither
// of these, so the change goes ahead.
constexpr LRESULT kVeto = -1;
constexpr LRESULT kRemoveSeries = 1;

LPARAM AsParam(CDovoAppointment* appointment) { return reinterpret_cast<LPARAM>(appointment); }

}  // namespace

// A sent message returns the owner's answer; a posted one returns only whether it was queued.
// Posted messages arrive after the caller has moved on, so they should carry plain numbers, as
// those in these methods do, and not appointment pointers.
LRESULT CDovoPlannerManagerCtrl::NotifyParent(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPost) {
  if (!notifyParent || GetSafeHwnd() == nullptr) return 0;
  CWnd* target = notifyWnd != nullptr ? notifyWnd : CWnd::FromHandle(::GetParent(GetSafeHwnd()));
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return 0;
  if (bPost) return target->PostMessage(message, wParam, lParam);
  return target->SendMessage(message, wParam, lParam);
}

// Only a successful begin returns TRUE. With 3 running, a request for 4 is refused, and 0 ends the
// 3 and still returns FALSE. The number is stored before the owner is asked and taken back if the
// owner answers anything but 0. With notifyParent off no operation can begin.
BOOL CDovoPlannerManagerCtrl::SetChangeOperation(int operation, BOOL bResult) {
  if (operation == changeOperation) return FALSE;
  if (changeOperation != 0) {
    if (operation != 0) return FALSE;
    NotifyParent(DOVO_WM_PLANNER_END_CHANGE_OPERATION, static_cast<WPARAM>(changeOperation), bResult, TRUE);
    changeOperation = 0;
    return FALSE;
  }
  changeOperation = operation;
  const BOOL allowed =
      notifyParent && NotifyParent(DOVO_WM_PLANNER_BEGIN_CHANGE_OPERATION, static_cast<WPARAM>(operation), 0) == 0;
  if (!allowed) changeOperation = 0;
  return allowed;
}

// An all-day appointment gives 2 in the day view but 1 in the month view.
int CDovoPlannerManagerCtrl::LayoutDepth(const CDovoAppointment* pApp) const {
  const bool dayLike = type == PlannerTypeDay || type == PlannerTypeWorkWeek || type == PlannerTypeMulti;
  return dayLike && (pApp->IsAllDay() || pApp->IsMultiDay()) ? 2 : 1;
}

void CDovoPlannerManagerCtrl::Relayout(int depth) {
  if (currentView == nullptr || GetSafeHwnd() == nullptr) return;
  if (depth >= 2) {
    currentView->AdjustLayout(FALSE);
  } else {
    currentView->AdjustAppointments();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CDovoPlannerManagerCtrl::AddAppointment(CDovoAppointment* pApp, BOOL bRequery, BOOL bRedraw) {
  if (pApp == nullptr || storage == nullptr) return FALSE;
  if (NotifyParent(DOVO_WM_PLANNER_ADD_APPOINTMENT, 0, AsParam(pApp)) == kVeto) return FALSE;
  // Resource 0 means none was set, so the appointment joins the current one. This comes after the
  // veto, which leaves the appointment unchanged.
  if (pApp->GetResourceID() == 0) pApp->SetResourceID(GetCurrentResourceID());
  // The storage may delete what it is given (an occurrence becomes an
  // exception of its series): nothing is read of it afterwards.
  const int depth = LayoutDepth(pApp);
  if (!storage->AddAppointment(pApp)) return FALSE;
  // The query comes before the layout, so that the layout works on the new list.
  if (bRequery) RequeryAppointments();
  if (bRedraw) Relayout(depth);
  if (bRequery) UpdateCalendarMarks();
  return TRUE;
}

BOOL CDovoPlannerManagerCtrl::UpdateAppointment(CDovoAppointment* pApp, const COleDateTime& oldStart, BOOL bRequery,
                                                BOOL bRedraw) {
  if (pApp == nullptr || storage == nullptr) return FALSE;
  if (NotifyParent(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, AsParam(pApp)) == kVeto) return FALSE;
  // The fresh query below deletes occurrence copies, so the owner is then told of the update with
  // 0 instead of a pointer that is about to die.
  const bool copyGoes = pApp->IsRecurrenceClone() && bRequery;
  if (!storage->UpdateAppointment(pApp, oldStart, FALSE)) return FALSE;
  NotifyParent(DOVO_WM_PLANNER_UPDATE_APPOINTMENT, 0, copyGoes ? 0 : AsParam(pApp));
  if (bRequery) {
    RequeryAppointments();
  } else {
    // Without a fresh query the list stays, but a changed start may have put it out of order.
    SortAppointments(visibleAppointments, static_cast<int>(visibleAppointments.GetSize()));
    if (currentView != nullptr) currentView->AdjustAppointments();
  }
  if (bRedraw) Relayout(1);
  NotifyParent(DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, 0, 0, TRUE);
  if (bRequery) UpdateCalendarMarks();
  return TRUE;
}

// Asks the owner about each selected appointment: -1 keeps it, and 1 for an occurrence removes its
// whole series. If three occurrences of series 5 in resource 1 are selected and the first is
// answered with 1, the pair (1, 5) is recorded and the other two are skipped without a question.
void CDovoPlannerManagerCtrl::RemoveSelectedAppointments(BOOL bRequery, BOOL bRedraw) {
  if (storage == nullptr) return;
  // Series already removed whole, by resource and recurrence ID: each
  // resource numbers its series itself.
  std::vector<std::pair<UINT, DWORD>> removedSeries;
  auto seriesRemoved = [&removedSeries](const CDovoAppointment* app) {
    for (const auto& series : removedSeries) {
      if (series.first == app->GetResourceID() && series.second == app->GetRecurrenceID()) return true;
    }
    return false;
  };
  int depth = 1;
  for (POSITION pos = selectedAppointments.GetHeadPosition(); pos != nullptr;) {
    CDovoAppointment* app = selectedAppointments.GetNext(pos);
    if (app == nullptr) continue;
    // The depth only ever rises from 1 to 2, so one appointment that needs the whole view laid out
    // decides for all.
    if (depth < 2) depth = LayoutDepth(app);
    const bool occurrence = app->IsRecurrenceClone() != FALSE;
    if (occurrence && seriesRemoved(app)) continue;
    const LRESULT answer = NotifyParent(DOVO_WM_PLANNER_REMOVE_APPOINTMENT, 0, AsParam(app));
    if (answer == kVeto) continue;
    CDovoAppointment* toRemove = app;
    if (occurrence && answer == kRemoveSeries) {
      // A storage of several resources needs the occurrence itself, as the recurrence ID alone
      // does not tell which resource's series is meant.
      toRemove = storageIsMulti ? static_cast<CDovoAppointmentBaseMultiStorage*>(storage)->FindRecurringMasterOf(*app)
                                : FindRecurringMaster(app->GetRecurrenceID());
      removedSeries.emplace_back(app->GetResourceID(), app->GetRecurrenceID());
      if (toRemove == nullptr) continue;
      if (depth < 2) depth = LayoutDepth(toRemove);
    }
    // The entry is blanked before the storage removes the appointment, because ClearQuery later
    // calls into each entry that is not null.
    for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) {
      if (visibleAppointments[i] == toRemove) {
        visibleAppointments[i] = nullptr;
        break;
      }
    }
    storage->RemoveAppointment(toRemove);
  }
  // Occurrences of a removed series that were visible but not selected disappear too, and may have
  // taken up room in the all-day area.
  for (INT_PTR i = 0; depth < 2 && i < visibleAppointments.GetSize(); ++i) {
    const CDovoAppointment* app = visibleAppointments[i];
    if (app != nullptr && app->IsRecurrenceClone() && seriesRemoved(app)) depth = LayoutDepth(app);
  }
  // Emptied before the query, which would otherwise call SetSelected on appointments already
  // removed.
  selectedAppointments.RemoveAll();
  if (bRequery) RequeryAppointments();
  if (bRedraw) Relayout(depth);
  if (bRequery) UpdateCalendarMarks();
}

BOOL CDovoPlannerManagerCtrl::RemoveAllAppointments(BOOL bRedraw) {
  if (storage == nullptr) return FALSE;
  const BOOL wasEmpty = storage->IsEmpty();
  // Runs while the storage still holds its appointments, since it reads each one to find the
  // occurrence copies.
  ClearQuery();
  if (!storage->RemoveAllAppointments()) return FALSE;
  // The entries are dropped unread, because the occurrence copies among them are already deleted.
  selectedAppointments.RemoveAll();
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (!wasEmpty) NotifyParent(DOVO_WM_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0);
  UpdateCalendarMarks();
  return TRUE;
}

void CDovoPlannerManagerCtrl::QueryAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& result,
                                                const COleDateTime& from, const COleDateTime& to) {
  if (storage != nullptr) storage->QueryRange(result, from, to);
}

// The selection goes first: clearing it writes to each appointment and passes it to the owner,
// which must happen before ClearQuery deletes the copies.
void CDovoPlannerManagerCtrl::RequeryAppointments() {
  ClearAppointmentSelection(FALSE);
  ClearQuery();
  if (currentView != nullptr)
    QueryAppointments(visibleAppointments, currentView->GetDateStart(), currentView->GetDateEnd());
}

// The visible list owns the occurrence copies only; the other appointments belong to the storage.
// Null entries are those blanked by a removal.
void CDovoPlannerManagerCtrl::ClearQuery() {
  for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) {
    CDovoAppointment* app = visibleAppointments[i];
    if (app != nullptr && app->IsRecurrenceClone()) delete app;
  }
  visibleAppointments.RemoveAll();
}

CDovoAppointment* CDovoPlannerManagerCtrl::FindRecurringMaster(DWORD recurrenceID) const {
  if (storage == nullptr) return nullptr;
  if (!storageIsMulti) return storage->FindRecurringMaster(recurrenceID);
  auto* multi = static_cast<CDovoAppointmentBaseMultiStorage*>(storage);
  const UINT current = multi->GetCurrentResourceID();
  if (current != 0) return multi->FindRecurringMaster(recurrenceID);
  // When the storage has no current resource, the control's own is set for the search and 0 is put
  // back before returning.
  multi->SetCurrentResourceID(GetCurrentResourceID());
  CDovoAppointment* master = multi->FindRecurringMaster(recurrenceID);
  multi->SetCurrentResourceID(current);
  return master;
}

void CDovoPlannerManagerCtrl::SelectAppointment(CDovoAppointment* pApp, BOOL bSelect, BOOL bRedraw) {
  if (pApp == nullptr) return;
  POSITION found = selectedAppointments.Find(pApp);
  if ((bSelect && found != nullptr) || (!bSelect && found == nullptr)) return;
  // Any answer but 0 refuses here, unlike the changes above, which stop only at -1.
  if (NotifyParent(DOVO_WM_PLANNER_BEFORE_SELECT_APPOINTMENT, bSelect, AsParam(pApp)) != 0) return;
  pApp->SetSelected(bSelect);
  if (bSelect) {
    selectedAppointments.AddTail(pApp);
  } else {
    selectedAppointments.RemoveAt(found);
  }
  NotifyParent(DOVO_WM_PLANNER_SELECT_APPOINTMENT, bSelect, AsParam(pApp));
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoPlannerManagerCtrl::ClearAppointmentSelection(BOOL bRedraw) {
  if (selectedAppointments.IsEmpty()) return;
  const BOOL notify = notifyParent;
  // Each entry leaves the list before the owner hears of it, so an owner that counts the selection
  // no longer finds it. The owner is told but cannot refuse.
  while (!selectedAppointments.IsEmpty()) {
    CDovoAppointment* app = selectedAppointments.RemoveHead();
    if (app == nullptr) continue;
    app->SetSelected(FALSE);
    if (notify) NotifyParent(DOVO_WM_PLANNER_SELECT_APPOINTMENT, 0, AsParam(app));
  }
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Compares pointers without reading through them, so the list may name copies that a query has
// since deleted; those are simply not found. The new selection follows the order of the visible
// list, and the owner may still refuse each appointment.
void CDovoPlannerManagerCtrl::RestoreAppointmentSelection(const CList<CDovoAppointment*, CDovoAppointment*>& list,
                                                          BOOL bRedraw) {
  ClearAppointmentSelection(FALSE);
  if (list.IsEmpty()) return;
  for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) {
    CDovoAppointment* app = visibleAppointments[i];
    if (app != nullptr && list.Find(app) != nullptr) SelectAppointment(app, TRUE, FALSE);
  }
  if (bRedraw && !selectedAppointments.IsEmpty() && GetSafeHwnd() != nullptr)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

CDovoAppointment* CDovoPlannerManagerCtrl::GetFirstSelected() const {
  return selectedAppointments.IsEmpty() ? nullptr : selectedAppointments.GetHead();
}

COleDateTime CDovoPlannerManagerCtrl::GetSelectionStart() const {
  return currentView != nullptr ? currentView->GetSelectionStart() : COleDateTime();
}

COleDateTime CDovoPlannerManagerCtrl::GetSelectionEnd() const {
  return currentView != nullptr ? currentView->GetSelectionEnd() : COleDateTime();
}
