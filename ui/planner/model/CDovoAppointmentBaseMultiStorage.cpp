/*
 * Looks up the recurring master of an occurrence by first settling which resource to ask and then
 * asking that resource's storage alone; without such a storage the answer is null.
 */
#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"

#include "ui/planner/model/CDovoAppointment.h"

IMPLEMENT_DYNAMIC(CDovoAppointmentBaseMultiStorage, CDovoAppointmentBaseStorage)

CDovoAppointment* CDovoAppointmentBaseMultiStorage::FindRecurringMasterOf(const CDovoAppointment& occurrence) const {
  const UINT resourceID = occurrence.GetResourceID() != 0 ? occurrence.GetResourceID() : GetCurrentResourceID();
  const CDovoAppointmentBaseStorage* storage = GetResourceStorage(resourceID);
  return storage == nullptr ? nullptr : storage->FindRecurringMaster(occurrence.GetRecurrenceID());
}
