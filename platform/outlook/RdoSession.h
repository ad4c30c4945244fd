#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/Profile.h"

#include <memory>

// The session: logs on to a profile of the shared registry and hands out
// its stores and the list of profile names.
class RdoSession final : public AutomationObject {
 public:
  RdoSession() : AutomationObject(L"Redemption.RDOSession") {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<Profile> loggedOnProfile() const;

  std::shared_ptr<Profile> m_profile;
};
