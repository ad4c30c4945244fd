#pragma once
#include <afxdisp.h>

// What an application tells the planner about one of its resources: the
// name a view shows over its columns and its working day. Registered with a
// multi-resource storage, which hands it back by resource ID.
class CDovoPlannerResourceInfo : public CObject {
  DECLARE_DYNAMIC(CDovoPlannerResourceInfo)

 public:
  virtual CString GetResourceName() const = 0;
  // Times of day; the zero date means not set.
  virtual COleDateTime GetWorkStart() const = 0;
  virtual COleDateTime GetWorkFinish() const = 0;
};
