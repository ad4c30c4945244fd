/*
 * Keeps the runtime classes of recurrence rules in one list shared by the whole program; a class
 * registered twice is listed twice, and a null one is refused.
 */
#include "ui/planner/model/CDovoRecurrenceRuleRegistrator.h"

#include "ui/planner/model/CDovoRecurrenceBaseRule.h"

IMPLEMENT_DYNCREATE(CDovoRecurrenceRuleRegistrator, CObject)

int CDovoRecurrenceRuleRegistrator::Register(CRuntimeClass* ruleClass) {
  if (ruleClass == nullptr || !ruleClass->IsDerivedFrom(RUNTIME_CLASS(CDovoRecurrenceBaseRule))) return 0;
  m_ruleClasses.Add(ruleClass);
  return GetCount();
}

CDovoRecurrenceRuleRegistrator& CDovoRecurrenceRuleRegistrator::Instance() {
  static CDovoRecurrenceRuleRegistrator registry;
  return registry;
}
