#pragma once
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"

// A storage that keeps one storage per resource and a current resource;
// resource 0 is no resource, and as the current one it means all of them.
class CDovoAppointmentBaseMultiStorage : public CDovoAppointmentBaseStorage {
  DECLARE_DYNAMIC(CDovoAppointmentBaseMultiStorage)

 public:
  // The first resource becomes the current one. With autoDelete the
  // storage and the description are deleted with the resource.
  virtual BOOL AddResource(UINT resourceID, CDovoAppointmentBaseStorage* storage, CObject* description,
                           BOOL autoDelete) = 0;
  virtual BOOL RemoveResource(UINT resourceID) = 0;
  virtual CDovoAppointmentBaseStorage* GetResourceStorage(UINT resourceID) const = 0;
  virtual int GetResourceCount() const = 0;
  // Ascending.
  virtual void GetResourceIDs(CArray<UINT, UINT>& ids) const = 0;
  virtual CObject* GetResourceInfo(UINT resourceID) const = 0;
  virtual BOOL SetCurrentResourceID(UINT resourceID) = 0;
  virtual UINT GetCurrentResourceID() const = 0;

  // The master of an occurrence's series, asked of the occurrence's own
  // resource (of the current one when it has none): each resource numbers its
  // series itself, so another resource may hold a series of the same number.
  CDovoAppointment* FindRecurringMasterOf(const CDovoAppointment& occurrence) const;
};
