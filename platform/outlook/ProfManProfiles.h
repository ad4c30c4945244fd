#pragma once

#include "platform/outlook/AutomationObject.h"

// Creates and removes the profiles of the shared registry.
class ProfManProfiles final : public AutomationObject {
 public:
  ProfManProfiles() : AutomationObject(L"ProfMan.Profiles") {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;
};
