#include "ui/planner/CDovoPlannerManagerCtrl.h"

CLIPFORMAT CDovoPlannerManagerCtrl::GetClipboardFormat() {
  static const CLIPFORMAT format = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"DOVOPlannerManagerClpFmt"));
  return format;
}

BOOL CDovoPlannerManagerCtrl::CanDropData(COleDataObject* pDataObject) {
  return pDataObject != nullptr && pDataObject->IsDataAvailable(GetClipboardFormat());
}

BOOL CDovoPlannerManagerCtrl::DropAppointmentsOnDate(COleDataObject*, DROPEFFECT, const COleDateTime&) { return FALSE; }
