#pragma once
#include <map>
#include <memory>

#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"

// Routes each appointment to the storage of its own resource, or of the
// current one when it has none; queries look at the current resource or,
// when that is 0, at every resource in turn.
class CDovoAppointmentMultiStorage : public CDovoAppointmentBaseMultiStorage {
  DECLARE_DYNCREATE(CDovoAppointmentMultiStorage)

 public:
  CDovoAppointmentMultiStorage();
  ~CDovoAppointmentMultiStorage() override;
  CDovoAppointmentMultiStorage(const CDovoAppointmentMultiStorage&) = delete;
  CDovoAppointmentMultiStorage& operator=(const CDovoAppointmentMultiStorage&) = delete;

  BOOL AddAppointment(CDovoAppointment* appointment) override;
  BOOL UpdateAppointment(CDovoAppointment* appointment, const COleDateTime& oldStart, BOOL force) override;
  BOOL RemoveAppointment(CDovoAppointment* appointment) override;
  BOOL RemoveAllAppointments() override;
  void QueryRange(CArray<CDovoAppointment*, CDovoAppointment*>& result, const COleDateTime& from,
                  const COleDateTime& to) override;
  void CollectAll(CArray<CDovoAppointment*, CDovoAppointment*>& result) override;
  BOOL IsEmpty() const override;
  // Asks the current resource only; FindRecurringMasterOf finds a series
  // through its occurrence's own resource.
  CDovoAppointment* FindRecurringMaster(DWORD recurrenceID) const override;

  BOOL AddResource(UINT resourceID, CDovoAppointmentBaseStorage* storage, CObject* description,
                   BOOL autoDelete) override;
  BOOL RemoveResource(UINT resourceID) override;
  CDovoAppointmentBaseStorage* GetResourceStorage(UINT resourceID) const override;
  int GetResourceCount() const override { return static_cast<int>(m_resources.size()); }
  void GetResourceIDs(CArray<UINT, UINT>& ids) const override;
  CObject* GetResourceInfo(UINT resourceID) const override;
  BOOL SetCurrentResourceID(UINT resourceID) override;
  UINT GetCurrentResourceID() const override { return m_currentResourceID; }

 private:
  // Owns its storage and description only with autoDelete.
  struct XResource {
    XResource(CDovoAppointmentBaseStorage* storage, CObject* description, BOOL autoDelete);
    ~XResource();
    XResource(const XResource&) = delete;
    XResource& operator=(const XResource&) = delete;

    CDovoAppointmentBaseStorage* storage;
    CObject* description;
    BOOL autoDelete;
  };

  // The storage of the appointment's resource, or of the current one.
  CDovoAppointmentBaseStorage* RouteOf(const CDovoAppointment& appointment, UINT& resourceID) const;
  CDovoAppointmentBaseStorage* CurrentStorage() const { return GetResourceStorage(m_currentResourceID); }

  std::map<UINT, std::unique_ptr<XResource>> m_resources;
  UINT m_currentResourceID = 0;
};
