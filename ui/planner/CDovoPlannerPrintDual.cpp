/*
 * Prints two layouts next to each other by driving two owned child layouts, one for a day and one
 * for a week. Settings and the start of printing are passed on to both halves or, for the end
 * time, to the week alone. OnPrint lets the base run first, then lends each half a part of
 * bodyRect through the shared CPrintInfo.
 */
#include "ui/planner/CDovoPlannerPrintDual.h"

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/CDovoPlannerPrintWeek.h"

IMPLEMENT_DYNCREATE(CDovoPlannerPrintDual, CDovoPlannerPrint)

CDovoPlannerPrintDual::CDovoPlannerPrintDual()
    : dayPrint(static_cast<CDovoPlannerPrintDay*>(RUNTIME_CLASS(CDovoPlannerPrintDay)->CreateObject())),
      weekPrint(static_cast<CDovoPlannerPrintWeek*>(RUNTIME_CLASS(CDovoPlannerPrintWeek)->CreateObject())) {}

CDovoPlannerPrintDual::~CDovoPlannerPrintDual() {
  delete dayPrint;
  dayPrint = nullptr;
  delete weekPrint;
  weekPrint = nullptr;
}

void CDovoPlannerPrintDual::SetShowEndTime(BOOL bShow) {
  if (weekPrint != nullptr) weekPrint->SetShowEndTime(bShow);
}

BOOL CDovoPlannerPrintDual::IsShowEndTime() const {
  return weekPrint != nullptr ? weekPrint->IsShowEndTime() : CDovoPlannerPrint::IsShowEndTime();
}

void CDovoPlannerPrintDual::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CDovoPlannerManagerCtrl* pPlanner) {
  if (pPlanner == nullptr || pPlanner->GetSafeHwnd() == nullptr) return;
  CDovoPlannerPrint::OnBeginPrinting(pDC, pInfo, pPlanner);
  for (CDovoPlannerPrint* half :
       {static_cast<CDovoPlannerPrint*>(dayPrint), static_cast<CDovoPlannerPrint*>(weekPrint)}) {
    if (half == nullptr) continue;
    // Footers are switched off in the halves before they start, which leaves the page with the one
    // footer of this layout.
    half->ShowPageFooter(FALSE);
    half->OnBeginPrinting(pDC, pInfo, pPlanner);
  }
}

void CDovoPlannerPrintDual::ShowPageHeader(BOOL bShow) {
  CDovoPlannerPrint::ShowPageHeader(bShow);
  if (dayPrint != nullptr) dayPrint->ShowPageHeader(bShow);
  if (weekPrint != nullptr) weekPrint->ShowPageHeader(bShow);
}

void CDovoPlannerPrintDual::CalcPageHeaderRect(CDC* /*pDC*/) { headerRect.SetRectEmpty(); }

void CDovoPlannerPrintDual::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  const CRect page = pInfo->m_rectDraw;
  CDovoPlannerPrint::OnPrint(pDC, pInfo);
  // The halves share one appointment's print pieces: each places its own
  // right before it prints.
  pInfo->m_rectDraw = bodyRect;
  // The middle gap is 6 * unitX, half taken from each side: a body from 0 to 1000 with unitX 2
  // gives 0 to 494 and 506 to 1000.
  pInfo->m_rectDraw.right = bodyRect.left + bodyRect.Width() / 2 - 3 * unitX;
  if (dayPrint != nullptr) {
    dayPrint->AdjustAppointments();
    dayPrint->OnPrint(pDC, pInfo);
  }
  pInfo->m_rectDraw.left = pInfo->m_rectDraw.right + 6 * unitX;
  pInfo->m_rectDraw.right = bodyRect.right;
  if (weekPrint != nullptr) {
    weekPrint->AdjustAppointments();
    weekPrint->OnPrint(pDC, pInfo);
  }
  // The caller's rectangle is put back, since both halves were steered by overwriting it.
  pInfo->m_rectDraw = page;
}
