/*
 * Spreads appointments over one storage per resource and passes each call on. Adding, updating and
 * removing follow the resource number on the appointment, and the current resource fills in when
 * that is 0. Queries follow the current resource alone, and 0 there makes them walk the resources
 * in ascending order of number. AddResource has to come first, as without a matching storage
 * nothing can be filed.
 */
#include "ui/planner/model/CDovoAppointmentMultiStorage.h"

#include "ui/planner/model/CDovoAppointment.h"

IMPLEMENT_DYNCREATE(CDovoAppointmentMultiStorage, CDovoAppointmentBaseMultiStorage)

CDovoAppointmentMultiStorage::XResource::XResource(CDovoAppointmentBaseStorage* storage, CObject* description,
                                                   BOOL autoDelete)
    : storage(storage), description(description), autoDelete(autoDelete) {}

CDovoAppointmentMultiStorage::XResource::~XResource() {
  // Without autoDelete both pointers stay with whoever passed them in, and must outlive this
  // record.
  if (!autoDelete) return;
  delete storage;
  delete description;
}

CDovoAppointmentMultiStorage::CDovoAppointmentMultiStorage() = default;

CDovoAppointmentMultiStorage::~CDovoAppointmentMultiStorage() = default;

CDovoAppointmentBaseStorage* CDovoAppointmentMultiStorage::RouteOf(const CDovoAppointment& appointment,
                                                                   UINT& resourceID) const {
  // Example: an appointment with resource 0 goes to storage 3 while 3 is current. When the current
  // resource is 0 as well, the lookup finds nothing, because AddResource refuses the number 0, and
  // the callers report FALSE.
  resourceID = appointment.GetResourceID() != 0 ? appointment.GetResourceID() : m_currentResourceID;
  return GetResourceStorage(resourceID);
}

BOOL CDovoAppointmentMultiStorage::AddAppointment(CDovoAppointment* appointment) {
  if (appointment == nullptr) return FALSE;
  UINT resourceID = 0;
  CDovoAppointmentBaseStorage* storage = RouteOf(*appointment, resourceID);
  if (storage == nullptr) return FALSE;
  // Writes the chosen number into the appointment, so that later updates and removals reach the
  // same storage even after another resource has become current.
  appointment->SetResourceID(resourceID);
  return storage->AddAppointment(appointment);
}

BOOL CDovoAppointmentMultiStorage::UpdateAppointment(CDovoAppointment* appointment, const COleDateTime& oldStart,
                                                     BOOL force) {
  if (appointment == nullptr) return FALSE;
  UINT resourceID = 0;
  CDovoAppointmentBaseStorage* storage = RouteOf(*appointment, resourceID);
  return storage != nullptr && storage->UpdateAppointment(appointment, oldStart, force);
}

BOOL CDovoAppointmentMultiStorage::RemoveAppointment(CDovoAppointment* appointment) {
  if (appointment == nullptr) return FALSE;
  UINT resourceID = 0;
  CDovoAppointmentBaseStorage* storage = RouteOf(*appointment, resourceID);
  return storage != nullptr && storage->RemoveAppointment(appointment);
}

BOOL CDovoAppointmentMultiStorage::RemoveAllAppointments() {
  if (m_currentResourceID != 0) {
    CDovoAppointmentBaseStorage* storage = CurrentStorage();
    return storage != nullptr && storage->RemoveAllAppointments();
  }
  // Empties the storages but keeps the resources themselves registered.
  for (const auto& resource : m_resources) resource.second->storage->RemoveAllAppointments();
  return TRUE;
}

void CDovoAppointmentMultiStorage::QueryRange(CArray<CDovoAppointment*, CDovoAppointment*>& result,
                                              const COleDateTime& from, const COleDateTime& to) {
  if (m_currentResourceID != 0) {
    if (CDovoAppointmentBaseStorage* storage = CurrentStorage()) storage->QueryRange(result, from, to);
    return;
  }
  // One block per resource, each sorted by its own storage.
  CArray<CDovoAppointment*, CDovoAppointment*> block;
  for (const auto& resource : m_resources) {
    // The block is reused without clearing, because QueryRange is bound to empty the array it
    // fills.
    resource.second->storage->QueryRange(block, from, to);
    result.Append(block);
  }
}

void CDovoAppointmentMultiStorage::CollectAll(CArray<CDovoAppointment*, CDovoAppointment*>& result) {
  if (m_currentResourceID != 0) {
    if (CDovoAppointmentBaseStorage* storage = CurrentStorage()) storage->CollectAll(result);
    return;
  }
  // CollectAll appends, so the storages can share one array without a block in between.
  for (const auto& resource : m_resources) resource.second->storage->CollectAll(result);
}

BOOL CDovoAppointmentMultiStorage::IsEmpty() const {
  if (m_currentResourceID == 0) return m_resources.empty();
  const CDovoAppointmentBaseStorage* storage = CurrentStorage();
  return storage != nullptr && storage->IsEmpty();
}

CDovoAppointment* CDovoAppointmentMultiStorage::FindRecurringMaster(DWORD recurrenceID) const {
  // Null while the current resource is 0: series numbers are unique only within a resource, so
  // there is no single storage to ask.
  const CDovoAppointmentBaseStorage* storage = CurrentStorage();
  return storage == nullptr ? nullptr : storage->FindRecurringMaster(recurrenceID);
}

BOOL CDovoAppointmentMultiStorage::AddResource(UINT resourceID, CDovoAppointmentBaseStorage* storage,
                                               CObject* description, BOOL autoDelete) {
  // On a refusal nothing is taken over, not even with autoDelete; the caller still has to free the
  // storage and the description.
  if (resourceID == 0 || storage == nullptr || m_resources.count(resourceID) != 0) return FALSE;
  auto record = std::make_unique<XResource>(storage, description, autoDelete);
  // Tested before the insertion below, which would make the map non-empty. A resource added after
  // the last one was removed becomes current in the same way.
  if (m_resources.empty()) m_currentResourceID = resourceID;
  m_resources.emplace(resourceID, std::move(record));
  return TRUE;
}

BOOL CDovoAppointmentMultiStorage::RemoveResource(UINT resourceID) {
  const auto found = m_resources.find(resourceID);
  if (found == m_resources.end()) return FALSE;
  // Destroys the record and, with autoDelete, the storage and description too, so pointers
  // obtained from GetResourceStorage or GetResourceInfo must not be used afterwards.
  m_resources.erase(found);
  // Falls back to 0, so queries then cover the resources that remain.
  if (m_currentResourceID == resourceID) m_currentResourceID = 0;
  return TRUE;
}

CDovoAppointmentBaseStorage* CDovoAppointmentMultiStorage::GetResourceStorage(UINT resourceID) const {
  const auto found = m_resources.find(resourceID);
  return found == m_resources.end() ? nullptr : found->second->storage;
}

void CDovoAppointmentMultiStorage::GetResourceIDs(CArray<UINT, UINT>& ids) const {
  ids.RemoveAll();
  for (const auto& resource : m_resources) ids.Add(resource.first);
}

CObject* CDovoAppointmentMultiStorage::GetResourceInfo(UINT resourceID) const {
  const auto found = m_resources.find(resourceID);
  return found == m_resources.end() ? nullptr : found->second->description;
}

BOOL CDovoAppointmentMultiStorage::SetCurrentResourceID(UINT resourceID) {
  // 0 is accepted without a lookup, as it stands for all resources; an unknown number leaves the
  // current one unchanged.
  if (resourceID != 0 && m_resources.count(resourceID) == 0) return FALSE;
  m_currentResourceID = resourceID;
  return TRUE;
}
