/*
 * Shows appointments at the place where a drag would drop them. OnDragOver works out the effect
 * and the date under the pointer, and only when one of them changes does it empty the preview and
 * read the dragged data into it again. Ownership is split: dropPreviewStorage takes over the
 * appointments read, while dropPreviewAppointments holds what the range query gives, of which only
 * the recurrence clones are deleted by hand.
 */
#include <afxole.h>

#include <memory>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"

namespace {

bool IsZeroDate(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

DROPEFFECT KeyEffect(DWORD keyState) { return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

void DeleteOccurrenceCopies(CArray<CDovoAppointment*, CDovoAppointment*>& list) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (list[i] != nullptr && list[i]->IsRecurrenceClone()) delete list[i];
  }
  list.RemoveAll();
}

}  // namespace

DROPEFFECT CDovoPlannerView::GetDropEffect(DWORD keyState, CPoint point) const {
  return HitTestArea(point) == HitNowhere ? DROPEFFECT_NONE : KeyEffect(keyState);
}

DROPEFFECT CDovoPlannerView::GetDragEffect(DWORD keyState, CPoint /*point*/) const { return KeyEffect(keyState); }

void CDovoPlannerView::ClearDropPreview() {
  // The list goes first: its test reads appointments that belong to the storage and would be gone
  // after the reset.
  DeleteOccurrenceCopies(dropPreviewAppointments);
  dropPreviewStorage.reset();
}

void CDovoPlannerView::ResetDropPreview() {
  DeleteOccurrenceCopies(dropPreviewAppointments);
  if (dropPreviewStorage)
    dropPreviewStorage->RemoveAllAppointments();
  else
    dropPreviewStorage = std::make_unique<CDovoAppointmentStorage>();
}

BOOL CDovoPlannerView::FillDropPreview(COleDataObject* pDataObject) {
  if (ctrl == nullptr || pDataObject == nullptr) return FALSE;
  // FALSE means that no data could be had, and OnDragOver then refuses the drop. The storage must
  // exist by now, which ResetDropPreview sees to beforehand.
  std::unique_ptr<CFile> file(pDataObject->GetFileData(CDovoPlannerManagerCtrl::GetClipboardFormat()));
  if (!file) return FALSE;
  const bool own = IsOwnDragDrop() != FALSE;
  CArray<CDovoAppointment*, CDovoAppointment*> read;
  // A block that cannot be read leaves the preview empty; the drop still
  // has its effect.
  if (!CDovoPlannerManagerCtrl::ReadAppointments(file.get(), read, ctrl->GetType(),
                                                 own ? COleDateTime() : captureDateCurrent))
    return TRUE;
  // A drag from Monday 10:00 to Tuesday 11:00 moves the block 25 hours forward; MoveAppointments
  // gets a positive span and the direction apart from it.
  if (own && !IsZeroDate(captureDateStart) && !IsZeroDate(captureDateCurrent)) {
    const BOOL forward = captureDateCurrent > captureDateStart;
    CDovoPlannerManagerCtrl::MoveAppointments(
        read, forward ? captureDateCurrent - captureDateStart : captureDateStart - captureDateCurrent, forward);
  }
  for (INT_PTR i = 0; i < read.GetSize(); ++i) {
    std::unique_ptr<CDovoAppointment> app(read[i]);
    // The preview shows copies on their own: a series is not looked up.
    if (app->IsRecurrenceClone()) app->RemoveRecurrence();
    app->SetSelected(TRUE);
    PrepareDropPreview(*app);
    // A refused appointment is still owned here and is deleted; an accepted one must be released,
    // or the storage would keep a dead pointer.
    if (dropPreviewStorage->AddAppointment(app.get())) app.release();
  }
  dropPreviewStorage->QueryRange(dropPreviewAppointments, dateStart, dateEnd);
  return TRUE;
}

DROPEFFECT CDovoPlannerView::OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) {
  DROPEFFECT effect = GetDropEffect(keyState, point);
  const bool effectChanged = effect != GetOwnDropEffect();
  const BOOL wasAtStart = IsCaptureStartPoint();
  dropFeedbackChanged = 0;
  bool moved = false;
  if (effect != DROPEFFECT_NONE) {
    const COleDateTime date = GetDateFromPoint(point);
    if (!IsZeroDate(date) && date != captureDateCurrent) {
      captureDateCurrent = date;
      moved = true;
    }
  }
  if (effectChanged || moved) {
    ResetDropPreview();
    if (effect == DROPEFFECT_NONE) {
      dropFeedbackChanged = 1;
      return DROPEFFECT_NONE;
    }
    if (!FillDropPreview(pDataObject)) return DROPEFFECT_NONE;
    // Asked only after a rebuild; it can still turn the effect to none, and the preview just
    // filled is then emptied again.
    const DROPEFFECT keys = GetDragEffect(keyState, point);
    if (keys != effect) {
      effect = keys;
      if (effect == DROPEFFECT_NONE) {
        ResetDropPreview();
        dropFeedbackChanged = 1;
        return DROPEFFECT_NONE;
      }
    }
  }
  if (!effectChanged && !moved && IsCaptureStartPoint() == wasAtStart) return effect;
  dropFeedbackChanged = 1;
  return effect;
}
