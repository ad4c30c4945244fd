#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/Profile.h"

#include <memory>

// The message services of a profile, added to by name.
class ProfManServices final : public AutomationObject {
 public:
  explicit ProfManServices(std::shared_ptr<Profile> profile)
      : AutomationObject(L"ProfMan.Services"), m_profile(std::move(profile)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<Profile> m_profile;
};
