/*
 * Prints the planner through a separate print object chosen to match the current view. The object
 * is created in OnPreparePrinting, kept in print for the pages, and deleted in OnEndPrinting. With
 * no print object the page calls do nothing.
 */
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/CDovoPlannerPrintDual.h"
#include "ui/planner/CDovoPlannerPrintMonth.h"
#include "ui/planner/CDovoPlannerPrintWeek.h"

namespace {

CRuntimeClass* PrintClassForType(int type, int viewDays) {
  switch (type) {
    case CDovoPlannerManagerCtrl::PlannerTypeDay:
      // The day type may show several days, and then the dual layout is used.
      return viewDays == 1 ? RUNTIME_CLASS(CDovoPlannerPrintDay) : RUNTIME_CLASS(CDovoPlannerPrintDual);
    case CDovoPlannerManagerCtrl::PlannerTypeWorkWeek:
    case CDovoPlannerManagerCtrl::PlannerTypeWeek:
      return RUNTIME_CLASS(CDovoPlannerPrintWeek);
    case CDovoPlannerManagerCtrl::PlannerTypeMonth:
      return RUNTIME_CLASS(CDovoPlannerPrintMonth);
    // The multi type lands here, so it prints only if the caller supplies a print class.
    default:
      return nullptr;
  }
}

}  // namespace

void CDovoPlannerManagerCtrl::OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass) {
  // A class not derived from CDovoPlannerPrint is ignored, which keeps the static_cast below
  // valid.
  if (pPrintClass != nullptr && !pPrintClass->IsDerivedFrom(RUNTIME_CLASS(CDovoPlannerPrint))) pPrintClass = nullptr;
  if (pPrintClass == nullptr) pPrintClass = PrintClassForType(type, GetViewDuration());
  if (pPrintClass == nullptr) return;
  CObject* object = pPrintClass->CreateObject();
  if (object == nullptr) return;
  // The old object goes only after its successor exists, so a failed creation leaves print usable.
  delete print;
  print = static_cast<CDovoPlannerPrint*>(object);
  print->PreparePrinting(pInfo);
}

void CDovoPlannerManagerCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass) {
  if (print == nullptr) OnPreparePrinting(pInfo, pPrintClass);
  if (print != nullptr) print->OnBeginPrinting(pDC, pInfo, this);
}

void CDovoPlannerManagerCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (print != nullptr) print->OnPrint(pDC, pInfo);
}

void CDovoPlannerManagerCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {
  delete print;
  print = nullptr;
  AdjustLayout(TRUE);
}
