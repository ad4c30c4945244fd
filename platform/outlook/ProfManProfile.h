/*
 * Declares an automation object that holds one profile by shared pointer and hands it on to its
 * services object, so the profile outlives its removal from the registry.
 */
#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/Profile.h"

#include <memory>

// One profile, whose message services are reached through it.
class ProfManProfile final : public AutomationObject {
 public:
  explicit ProfManProfile(std::shared_ptr<Profile> profile)
      : AutomationObject(L"ProfMan.Profile"), m_profile(std::move(profile)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<Profile> m_profile;
};
