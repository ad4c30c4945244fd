/*
 * Sets up a profile and store through the same automation calls a client makes, and undoes them on
 * destruction. The constructor creates the profile, adds a store service to it, sets the store
 * file if there is one, and only then logs on and fetches the default store's root folder. The
 * destructor goes the other way: it lets go of the folder, logs off and deletes the profile by
 * name.
 */
#pragma once

#include "platform/outlook/tests/DispatchCalls.h"

#include <string>

// A profile of its own with one store, logged on to, whose root folder the
// tests write items into; the profile is removed again at the end. Given a
// path, the store lives in that file, as the MSG export's temporary profile
// configures it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const wchar_t* profileName, const wchar_t* storePath = nullptr) : m_profileName(profileName) {
    using namespace dispatchcalls;
    m_profiles.CreateDispatch(TEXT("ProfMan.Profiles"));
    m_session.CreateDispatch(TEXT("Redemption.RDOSession"));
    LPDISPATCH profile = nullptr;
    m_profiles.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &profile, params(VTS_BSTR VTS_BOOL VTS_BOOL VTS_I4),
                            profileName, FALSE, FALSE, 0L);
    // The drivers take over the references returned by the calls and release them at the end of
    // the scope.
    COleDispatchDriver profileObject(profile);
    COleDispatchDriver services(getObject(profileObject, 5));
    LPDISPATCH service = nullptr;
    services.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &service, params(VTS_BSTR VTS_BSTR VTS_BOOL VTS_I4),
                          L"MSPST MS", L"Scratch", FALSE, 0L);
    COleDispatchDriver serviceObject(service);
    if (storePath != nullptr) configureStoreFile(serviceObject, storePath);
    m_session.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_BSTR), profileName);
    COleDispatchDriver stores(getObject(m_session, 6));
    COleDispatchDriver store(getObject(stores, 4));
    m_folder.AttachDispatch(getObject(store, 104));
  }
  ~ScratchFolder() {
    using namespace dispatchcalls;
    m_folder.ReleaseDispatch();
    m_session.InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
    COleDispatchDriver names(getObject(m_session, 0x60020018));
    // The names are a list taken once, while each deletion renumbers the profiles behind the
    // deleted one. Counting down keeps the remaining numbers right: after deleting 2 of 3, only
    // number 1 is still to be visited.
    for (long index = getLong(names, 0x60020000); index >= 1; --index) {
      CString name;
      names.InvokeHelper(0x60020002, DISPATCH_METHOD, VT_BSTR, &name, params(VTS_I4), index);
      if (name == m_profileName) {
        COleVariant variant(index);
        m_profiles.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_VARIANT),
                                static_cast<const VARIANT*>(&variant));
      }
    }
  }
  // A copy would log off and delete the same profile a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  COleDispatchDriver newItem() {
    using namespace dispatchcalls;
    COleDispatchDriver items(getObject(m_folder, 17));
    // Passing a class replaces the IPM.Note that RdoItems would use by default.
    COleVariant messageClass(L"IPM.Post");
    LPDISPATCH item = nullptr;
    items.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &item, params(VTS_VARIANT),
                       static_cast<const VARIANT*>(&messageClass));
    return COleDispatchDriver(item);
  }
  // The caller owns the returned reference, unlike rootFolder, which lends the fixture's own
  // driver.
  LPDISPATCH stores() { return dispatchcalls::getObject(m_session, 6); }
  COleDispatchDriver& rootFolder() { return m_folder; }

 private:
  // Puts the path into a property bag and hands the bag to the service, which has to happen before
  // logon opens the store.
  static void configureStoreFile(COleDispatchDriver& service, const wchar_t* storePath) {
    using namespace dispatchcalls;
    COleDispatchDriver bag;
    bag.CreateDispatch(TEXT("ProfMan.PropertyBag"));
    COleVariant path(storePath);
    bag.InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_I4 VTS_VARIANT), 0x6700001FL,
                     static_cast<const VARIANT*>(&path));
    service.InvokeHelper(7, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_I4 VTS_I4 VTS_DISPATCH), 0L, 0L,
                         bag.m_lpDispatch);
  }

  CString m_profileName;
  COleDispatchDriver m_profiles;
  COleDispatchDriver m_session;
  COleDispatchDriver m_folder;
};
