/*
 * Declares an automation object that copies a property bag into one service of a shared profile,
 * then has its store placed.
 */
#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/Profile.h"

#include <memory>

// One message service of a profile, configured from a property bag.
class ProfManService final : public AutomationObject {
 public:
  ProfManService(std::shared_ptr<Profile> profile, size_t index)
      : AutomationObject(L"ProfMan.Service"), m_profile(std::move(profile)), m_index(index) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  void configure(IDispatch* bag);

  std::shared_ptr<Profile> m_profile;
  // An index stays valid when addService reallocates the profile's vector; a reference would not.
  size_t m_index;
};
