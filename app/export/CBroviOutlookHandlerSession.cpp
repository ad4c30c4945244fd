/*
 * Opens and closes the messaging session, and runs the temporary profile through which messages
 * become MSG files. PrepareMsgStore creates a profile with a scratch PST as its only service, logs
 * on to it and keeps its store in the shared members. RemoveTempProfile needs that session, so it
 * must run before CloseSession and before the next Prepare call, which closes the session first.
 */
#include "app/export/CBroviOutlookHandler.h"

#include "app/export/OutlookDispatch.h"

using namespace outlook_dispatch;

namespace {

CString NewGuidText() {
  GUID guid;
  ::CoCreateGuid(&guid);
  // A GUID in braces takes 38 characters, 39 with the closing null.
  wchar_t text[40] = {};
  ::StringFromGUID2(guid, text, 40);
  return text;
}

void LogOn(COleDispatchDriver& session, const CString& profileName) {
  COleVariant zero(0L);
  COleVariant one(1L);
  const VARIANT* z = &zero;
  session.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr,
                       Params(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
                       profileName.GetString(), z, z, static_cast<const VARIANT*>(&one), z, z);
}

}  // namespace

CString GetTempFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  CString folder(buffer, static_cast<int>(::GetTempPathW(MAX_PATH, buffer)));
  // Callers append a file name directly, so the backslash is added wherever the returned path
  // lacks it.
  if (folder.IsEmpty() || folder.Right(1) != L"\\") folder += L"\\";
  return folder;
}

// Closes the session only; a temporary profile and its scratch file stay unless RemoveTempProfile
// ran before.
CBroviOutlookHandler::~CBroviOutlookHandler() { CloseSession(); }

bool CBroviOutlookHandler::PrepareMsgStore() {
  CloseSession();
  if (!session.CreateDispatch(L"Redemption.RDOSession")) return false;
  if (!Succeeds([&] { profileList.AttachDispatch(GetObject(session, 0x60020018)); }) ||
      profileList.m_lpDispatch == nullptr) {
    return false;
  }
  // The new GUID keeps the profile apart from the user's own and from those of other runs, and the
  // same text names the scratch file.
  tempProfileName = NewGuidText();
  return LogonTempProfile(tempProfileName, GetTempFolder() + L"scratch" + tempProfileName + L".pst");
}

bool CBroviOutlookHandler::LogonTempProfile(const CString& profileName, const CString& pstPath) {
  if (!CreateTempProfile(profileName, pstPath)) return false;
  // Set before the logon, so that RemoveTempProfile can still delete the file when the logon
  // fails.
  m_scratchStorePath = pstPath;
  // The profile's only service is the scratch store.
  return Succeeds([&] {
           LogOn(session, profileName);
           stores.AttachDispatch(GetObject(session, 6));
           store.AttachDispatch(GetObject(stores, 4));
         }) &&
         store.m_lpDispatch != nullptr;
}

bool CBroviOutlookHandler::CreateTempProfile(const CString& profileName, const CString& pstPath) {
  if (!profManProfiles.CreateDispatch(L"ProfMan.Profiles")) return false;
  // Outlives the first step, because the second configures the service that the first one added.
  COleDispatchDriver service;
  const bool made = Succeeds([&] {
    LPDISPATCH created = nullptr;
    profManProfiles.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &created, Params(VTS_BSTR VTS_BOOL VTS_BOOL VTS_I4),
                                 profileName.GetString(), FALSE, FALSE, 0L);
    COleDispatchDriver profile(created);
    COleDispatchDriver services(GetObject(profile, 5));
    LPDISPATCH added = nullptr;
    services.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &added, Params(VTS_BSTR VTS_BSTR VTS_BOOL VTS_I4),
                          L"MSPST MS", L"Personal Folders", FALSE, 0L);
    service.AttachDispatch(added);
  });
  if (!made || service.m_lpDispatch == nullptr) return false;
  return Succeeds([&] {
    COleDispatchDriver bag;
    // CreateDispatch reports failure by its result; throwing turns that into a failure of the
    // whole step.
    if (!bag.CreateDispatch(L"ProfMan.PropertyBag")) AfxThrowOleException(E_FAIL);
    COleVariant path(pstPath);
    // The property bag carries the path of the scratch file, and the service is then configured
    // from it.
    bag.InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_I4 VTS_VARIANT), 0x6700001EL,
                     static_cast<const VARIANT*>(&path));
    service.InvokeHelper(7, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_I4 VTS_I4 VTS_DISPATCH), 0L, 0L,
                         bag.m_lpDispatch);
  });
}

bool CBroviOutlookHandler::RemoveTempProfile() {
  if (session.m_lpDispatch == nullptr) return false;
  const bool removed = Succeeds([&] {
    profileList.AttachDispatch(GetObject(session, 0x60020018));
    // Runs backwards, so that deleting a profile does not shift the indexes still to be visited.
    // The index found in the session's list is used for the ProfMan list, so both must number the
    // profiles alike.
    for (long index = GetLong(profileList, 0x60020000); index >= 1; --index) {
      CString name;
      profileList.InvokeHelper(0x60020002, DISPATCH_METHOD, VT_BSTR, &name, Params(VTS_I4), index);
      if (name != tempProfileName) continue;
      COleVariant variant(index);
      profManProfiles.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_VARIANT),
                                   static_cast<const VARIANT*>(&variant));
    }
  });
  if (removed && !m_scratchStorePath.IsEmpty()) {
    // The session must let go of the store before its file can be deleted. When the removal
    // failed, session and path are kept, so the call can be repeated.
    CloseSession();
    ::DeleteFileW(m_scratchStorePath);
    m_scratchStorePath.Empty();
  }
  return removed;
}

// Releases from the folders up to the session. Each step copes with members that were never
// filled, so it may run after a half-finished Prepare call or twice in a row.
void CBroviOutlookHandler::CloseSession() {
  // The store keeps its file open while anything of it is held.
  currentFolder.ReleaseDispatch();
  lastCreatedFolder.ReleaseDispatch();
  if (store.m_lpDispatch != nullptr) Succeeds([&] { Call(store, 6); });
  store.ReleaseDispatch();
  stores.ReleaseDispatch();
  profileList.ReleaseDispatch();
  if (session.m_lpDispatch != nullptr) {
    // A failed logoff must not keep the session from being released.
    Succeeds([&] {
      BOOL loggedOn = FALSE;
      session.GetProperty(2, VT_BOOL, &loggedOn);
      if (loggedOn) Call(session, 18);
    });
  }
  session.ReleaseDispatch();
  profManProfiles.ReleaseDispatch();
}
