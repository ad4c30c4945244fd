/*
 * Exposes a profile's stores to automation callers by number, as the default one, or by adding a
 * file.
 */
#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/Profile.h"

#include <memory>

// The stores of the profile a session is logged on to.
class RdoStores final : public AutomationObject {
 public:
  explicit RdoStores(std::shared_ptr<Profile> profile)
      : AutomationObject(L"Redemption.RDOSession"), m_profile(std::move(profile)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  IDispatch* storeAt(long index) const;
  IDispatch* addPstStore(const DispatchArguments& arguments);

  // Shared ownership keeps the profile alive here even after the session logs off and drops its
  // own pointer.
  std::shared_ptr<Profile> m_profile;
};
