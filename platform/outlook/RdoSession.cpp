/*
 * Keeps the profile the session is logged on to and hands out objects that work on it. Logon sets
 * m_profile and logoff clears it; asking for the stores in between works, while asking without a
 * logon throws. The profile names come from the shared registry and need no logon.
 */
#include "platform/outlook/RdoSession.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/ProfileRegistry.h"
#include "platform/outlook/RdoProfileNames.h"
#include "platform/outlook/RdoStores.h"

namespace {

enum : DISPID {
  loggedOn = 2,
  logon = 4,
  stores = 6,
  logoff = 18,
  profileNames = 0x60020018,
  sessionOption = 0x6002002B,
};

}  // namespace

std::shared_ptr<Profile> RdoSession::loggedOnProfile() const {
  if (m_profile == nullptr) throw AutomationError("The session is not logged on.");
  return m_profile;
}

bool RdoSession::call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case logon:
      m_profile = ProfileRegistry::instance().find(arguments.has(0) ? arguments.text(0) : std::wstring());
      return true;
    case loggedOn:
      answer(result, m_profile != nullptr);
      return true;
    case logoff:
      // Added stores are released while the pointer is still held; the check lets a logoff without
      // a logon pass quietly.
      if (m_profile != nullptr) m_profile->releaseAddedStores();
      m_profile.reset();
      return true;
    case stores:
      answer(result, static_cast<IDispatch*>(new RdoStores(loggedOnProfile())));
      return true;
    case profileNames:
      answer(result, static_cast<IDispatch*>(new RdoProfileNames(ProfileRegistry::instance().names())));
      return true;
    case sessionOption:
      // The option the exporter clears before it looks for a store file
      // changes nothing for stores kept in memory; its value must still be
      // a number.
      if ((flags & DISPATCH_PROPERTYPUT) == 0) return false;
      arguments.integer(0);
      return true;
    default:
      return false;
  }
}
