#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CDovoPlannerView;

// What the week and month views share: both show whole days in cells and
// scroll by whole weeks.
namespace PlannerWeekGrid {

// Both ends moved to whole days: the earlier to its midnight, the later to
// its last second.
void SelectWholeDays(CDovoPlannerView& view, const COleDateTime& start, const COleDateTime& end, BOOL bRedraw);

// The scroll bar is only a handle: every unit moved is a week. The handle
// goes back to centre after each scroll but the thumb's own tracking, so
// that a later drag moves by what the bar shows.
BOOL ScrollWeeks(CDovoPlannerView& view, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
// The handle's page and length, centred when they are new.
void SetScrollRange(CDovoPlannerView& view, int page, int maximum);

// One mark at the bottom-right corner of a day with hidden appointments.
void AddCornerMark(CDovoPlannerView& view, int flags, const CRect& day);

// Appointments change in whole days: by their left and right edges only.
BOOL CanResize(const CDovoPlannerView& view, int hitCode);

// Page, Home and End keys; -1 for another key. weekStart is the first day
// of the week that holds the current date.
int OnPageKey(CDovoPlannerView& view, UINT nChar, const COleDateTime& weekStart);
// Moves the selection's end to target, scrolling a week when it leaves the
// range; with Shift the anchor stays.
void MoveSelectionEnd(CDovoPlannerView& view, const COleDateTime& target);
// While an appointment is moved or resized every key ends that.
BOOL CancelCapture(CDovoPlannerView& view);

}  // namespace PlannerWeekGrid
