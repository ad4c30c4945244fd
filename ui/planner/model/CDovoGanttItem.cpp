/*
 * Holds the data of one Gantt item, archives it, and passes word of a change to the storage it
 * points to.
 */
#include "ui/planner/model/CDovoGanttItem.h"

#include "ui/planner/model/CDovoGanttItemStorageBase.h"
#include "ui/planner/model/PlannerClock.h"

IMPLEMENT_SERIAL(CDovoGanttItem, CObject, 1)

CDovoGanttItem::CDovoGanttItem() : start(PlannerNow()), finish(start + COleDateTimeSpan(1, 0, 0, 0)) {}

void CDovoGanttItem::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  // Both branches must name the fields in the same order, since the archive carries no field
  // names.
  if (ar.IsStoring()) {
    ar << firstText << start << finish << number << valueF << static_cast<LONG>(valueA) << static_cast<LONG>(valueB)
       << static_cast<LONG>(valueD) << secondText << firstColor << secondColor << static_cast<LONG>(valueE) << valueG
       << identifier;
    return;
  }
  ar >> firstText >> start >> finish >> number >> valueF >> valueA >> valueB >> valueD >> secondText >> firstColor >>
      secondColor >> valueE >> valueG >> identifier;
}

void CDovoGanttItem::Update() {
  // An item outside any storage has nobody to tell.
  if (storage != nullptr) storage->OnItemChanged(this, 0);
}
