#pragma once

#include "platform/outlook/AutomationObject.h"

#include <string>
#include <vector>

// The names of the registry's profiles when the list was asked for.
class RdoProfileNames final : public AutomationObject {
 public:
  explicit RdoProfileNames(std::vector<std::wstring> names)
      : AutomationObject(L"Redemption.RDOSession"), m_names(std::move(names)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::vector<std::wstring> m_names;
};
