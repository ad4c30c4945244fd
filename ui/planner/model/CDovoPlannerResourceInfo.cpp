#include "ui/planner/model/CDovoPlannerResourceInfo.h"

IMPLEMENT_DYNAMIC(CDovoPlannerResourceInfo, CObject)

BOOL CDovoPlannerResourceInfo::HasWorkingHours() const {
  const COleDateTime start = GetWorkStart();
  const COleDateTime finish = GetWorkFinish();
  const COleDateTime unset;
  return start != unset && finish != unset && start < finish;
}
