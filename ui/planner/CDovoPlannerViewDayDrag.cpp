/*
 * Tracks a drag over the day view. OnDragOver compares the effect, date, area and resource under
 * the pointer with those of the previous call, rebuilds the drop preview when one differs, and
 * leaves in dropFeedbackChanged how much has to be redrawn: 0 for nothing, 2 when the all-day band
 * is involved, 1 otherwise. PrepareDropPreview fits an appointment to the current drop target.
 */
#include <afxole.h>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

bool IsZeroDate(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

}  // namespace

void CDovoPlannerViewDay::PrepareDropPreview(CDovoAppointment& app) {
  const bool isLong = app.IsAllDay() || app.IsMultiDay();
  // An appointment that changes between long and timed loses its old length and starts and ends at
  // the drop date. One that stays the same kind keeps its interval here.
  if (isLong && captureAreaCurrent != HitAllDayArea) {
    app.SetAllDay(FALSE);
    app.SetInterval(captureDateCurrent, captureDateCurrent);
  } else if (!isLong && captureAreaCurrent == HitAllDayArea) {
    app.SetAllDay(TRUE);
    app.SetInterval(captureDateCurrent, captureDateCurrent);
  }
  app.SetResourceID(captureResourceCurrent);
}

DROPEFFECT CDovoPlannerViewDay::OnDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) {
  DROPEFFECT effect = GetDropEffect(keyState, point);
  const DROPEFFECT ownEffect = GetOwnDropEffect();
  const bool effectChanged = effect != ownEffect;
  const BOOL wasAtStart = IsCaptureStartPoint();
  // Saved before the capture fields change, since the feedback depends on the area being left.
  const int oldArea = captureAreaCurrent;
  dropFeedbackChanged = 0;
  // Leaving the all-day band lays the whole view out again, as the band
  // may change its height.
  const auto feedbackOnNone = [&] { return ownEffect != DROPEFFECT_NONE && oldArea == HitAllDayArea ? 2 : 1; };
  bool dateChanged = false;
  bool areaChanged = false;
  bool resourceChanged = false;
  if (effect != DROPEFFECT_NONE) {
    const COleDateTime date = GetDateFromPoint(point);
    int area = HitTestArea(point);
    const UINT resource = GetResourceIDFromPoint(point);
    // A zero date leaves the last real one in place.
    if (!IsZeroDate(date) && date != captureDateCurrent) {
      captureDateCurrent = date;
      dateChanged = true;
    }
    // A drag that reached the all-day band stays there while it crosses
    // the caption row above it.
    if ((area == HitHeader || area == HitResourceCaption) && captureAreaCurrent == HitAllDayArea) area = HitAllDayArea;
    if (area != captureAreaCurrent) {
      captureAreaCurrent = area;
      areaChanged = true;
    }
    if (resource != captureResourceCurrent) {
      captureResourceCurrent = resource;
      resourceChanged = true;
    }
  }
  if (effectChanged || dateChanged || areaChanged || resourceChanged) {
    ResetDropPreview();
    if (effect == DROPEFFECT_NONE) {
      dropFeedbackChanged = feedbackOnNone();
      return DROPEFFECT_NONE;
    }
    if (!FillDropPreview(pDataObject)) return DROPEFFECT_NONE;
    // Asked again once the preview is filled; if the answer is now none, the preview just built is
    // dropped again.
    const DROPEFFECT keys = GetDragEffect(keyState, point);
    if (keys != effect) {
      effect = keys;
      if (effect == DROPEFFECT_NONE) {
        ResetDropPreview();
        dropFeedbackChanged = feedbackOnNone();
        return DROPEFFECT_NONE;
      }
    }
  }
  if (!effectChanged && !dateChanged && !areaChanged && !resourceChanged && IsCaptureStartPoint() == wasAtStart)
    return effect;
  const bool inBand = captureAreaCurrent == HitAllDayArea;
  if (areaChanged && (oldArea == HitAllDayArea || inBand))
    dropFeedbackChanged = 2;
  else if (inBand && (dateChanged || resourceChanged ||
                      (effectChanged && (captureArea == HitAllDayArea || ownEffect == DROPEFFECT_NONE))))
    dropFeedbackChanged = 2;
  else
    dropFeedbackChanged = 1;
  return effect;
}
