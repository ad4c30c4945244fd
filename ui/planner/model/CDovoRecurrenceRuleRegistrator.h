#pragma once
#include <afxtempl.h>

// The rule classes a program offers, in the order they were registered.
class CDovoRecurrenceRuleRegistrator : public CObject {
  DECLARE_DYNCREATE(CDovoRecurrenceRuleRegistrator)

 public:
  CDovoRecurrenceRuleRegistrator() = default;

  // The number of classes now registered; 0, and nothing registered, for a
  // class that is no rule.
  int Register(CRuntimeClass* ruleClass);
  int GetCount() const { return static_cast<int>(m_ruleClasses.GetSize()); }
  CRuntimeClass* GetAt(int index) const { return m_ruleClasses[index]; }

  // The program's one registry.
  static CDovoRecurrenceRuleRegistrator& Instance();

 private:
  CArray<CRuntimeClass*, CRuntimeClass*> m_ruleClasses;
};
