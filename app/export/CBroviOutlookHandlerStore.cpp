/*
 * Opens the PST file that messages are saved into, either a new one under a free name or an
 * existing one. Both ways close the previous session, log on to the default profile and leave the
 * result in the member store, from which the folder code starts. Success is judged by whether that
 * member is filled, so it has to be empty at the start, which CloseSession sees to. Users are told
 * of a missing profile and of an existing file that cannot be added; other failures only return
 * false.
 */
#include "app/export/CBroviOutlookHandler.h"

#include "app/export/OutlookDispatch.h"

using namespace outlook_dispatch;

namespace {

const int kMaxUniqueNameTries = 10000;

// The start shared by both texts; the ending names the button, "save" for a new PST file and
// "convert" for an existing one.
const wchar_t kNoProfileStart[] =
    L"A problem occurred while saving; it can be due to following reason:\nEither MS Outlook is not installed or no "
    L"profile configured. If MS\nOutlook is already installed, then create a new profile in MS Outlook using "
    L"following steps:\nGo to Control Panel -> Mail -> Show Profile -> Add Profile\nOnce profile is added click ";
const wchar_t kNewPstEnd[] = L"save to start the saving process.";
const wchar_t kExistingPstEnd[] = L"convert to start the saving process.";
const wchar_t kInvalidPst[] = L"Chosen PST file is not valid.";

bool Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// The full path as the file system compares it: absolute, case folded.
CString NormalisedPath(const CString& path) {
  wchar_t full[MAX_PATH * 4] = {};
  const DWORD length = ::GetFullPathNameW(path, MAX_PATH * 4, full, nullptr);
  // A length of zero means failure, and one at or above the buffer size means the path did not
  // fit; in both cases the path is compared as given. "C:/Mail/Old.pst" becomes "c:\mail\old.pst".
  CString normalised = length > 0 && length < MAX_PATH * 4 ? CString(full) : path;
  normalised.Replace(L'/', L'\\');
  return normalised.MakeLower();
}

}  // namespace

CString CBroviOutlookHandler::PstDisplayName(const CString& pstPath) {
  const int backslash = pstPath.ReverseFind(L'\\');
  CString name = backslash > 0 ? pstPath.Mid(backslash + 1) : pstPath;
  // Upper case comes first because Replace minds the case: "C:\Mail\Old.pst" gives "OLD.PST" and
  // then "OLD".
  name.MakeUpper();
  name.Replace(L".PST", L"");
  return name;
}

CString CBroviOutlookHandler::UniquePstPath(const CString& pstPath) {
  CString path = pstPath;
  path.MakeUpper();
  if (!Exists(path)) return path;
  // Only the file name varies: a folder named like a PST stays as it is.
  const int nameStart = path.ReverseFind(L'\\') + 1;
  const int dot = path.ReverseFind(L'.');
  // In "C:\OUT\MAIL.PST" the name starts at 7 and the dot is at 11, so the number goes in at 11:
  // "C:\OUT\MAIL(1).PST". In "C:\MAIL.D\BOX" the dot lies before the name, so the number goes to
  // the end: "C:\MAIL.D\BOX(1)".
  const int split = dot > nameStart ? dot : path.GetLength();
  for (int number = 1; number <= kMaxUniqueNameTries; ++number) {
    CString candidate;
    candidate.Format(L"%s(%d)%s", path.Left(split).GetString(), number, path.Mid(split).GetString());
    if (!Exists(candidate)) return candidate;
  }
  return CString();
}

void CBroviOutlookHandler::ShowMessage(const CString& text) const {
  if (m_showMessage != nullptr) {
    m_showMessage(text);
  } else {
    ::MessageBoxW(nullptr, text, L"Tavrel VAVI Duvari", MB_OK | MB_ICONINFORMATION);
  }
}

bool CBroviOutlookHandler::PreparePst(CString pstPath) {
  CloseSession();
  pstPath = UniquePstPath(pstPath);
  // An empty path means no free name was found. It must stop here, because OpenPstStore takes an
  // empty path as a request for a store the profile already has.
  return !pstPath.IsEmpty() && OpenPstStore(pstPath);
}

bool CBroviOutlookHandler::PrepareExistingPst(const CString& pstPath) {
  CloseSession();
  return OpenExistingPstStore(pstPath);
}

// The session object must exist already. A failing call leaves by exception, so callers run this
// inside Succeeds; AddPstStore and FindStoreByPath need the stores it fetches.
bool CBroviOutlookHandler::LogOnDefaultProfile() {
  COleVariant zero(0L);
  COleVariant one(1L);
  const VARIANT* z = &zero;
  session.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr,
                       Params(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT), L"", z, z,
                       static_cast<const VARIANT*>(&one), z, z);
  stores.AttachDispatch(GetObject(session, 6));
  return stores.m_lpDispatch != nullptr;
}

void CBroviOutlookHandler::AddPstStore(const CString& pstPath) {
  COleVariant format(1L);
  COleVariant displayName(PstDisplayName(pstPath));
  LPDISPATCH added = nullptr;
  stores.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &added, Params(VTS_BSTR VTS_VARIANT VTS_VARIANT),
                      pstPath.GetString(), static_cast<const VARIANT*>(&format),
                      static_cast<const VARIANT*>(&displayName));
  // May attach null, so callers check the member store and not only whether the call failed.
  store.AttachDispatch(added);
}

bool CBroviOutlookHandler::OpenPstStore(const CString& pstPath) {
  const CString noProfile = CString(kNoProfileStart) + kNewPstEnd;
  if (!session.CreateDispatch(L"Redemption.RDOSession")) {
    ShowMessage(noProfile);
    return false;
  }
  // Kept apart from the result, because a profile list that was read and is empty is no failure of
  // the calls, yet is the one case in this step that calls for the message.
  bool hasProfile = false;
  const bool opened = Succeeds([&] {
    profileList.AttachDispatch(GetObject(session, 0x60020018));
    if (profileList.m_lpDispatch == nullptr) return;
    hasProfile = GetLong(profileList, 0x60020000) >= 1;
    if (!hasProfile || !LogOnDefaultProfile()) return;
    if (pstPath.IsEmpty()) {
      store.AttachDispatch(GetObject(stores, 4));
    } else {
      AddPstStore(pstPath);
    }
  });
  if (opened && profileList.m_lpDispatch != nullptr && !hasProfile) ShowMessage(noProfile);
  // The lambda also ends normally when it returns early, so only a filled store proves that one
  // was opened.
  if (!opened || store.m_lpDispatch == nullptr) return false;
  // Only some stores take this call; its failure changes nothing.
  Succeeds([&] { Call(store, 0x60040001); });
  return true;
}

bool CBroviOutlookHandler::FindStoreByPath(const CString& pstPath) {
  const CString wanted = NormalisedPath(pstPath);
  const long count = GetLong(stores, 2);
  // Stops at the first match, and relies on store being empty on entry: a store left from before
  // would end the loop at once and pass for the match.
  for (long index = 1; index <= count && store.m_lpDispatch == nullptr; ++index) {
    // Each store is tried on its own, so that one whose path cannot be read does not end the
    // search.
    Succeeds([&] {
      COleDispatchDriver candidate(CallWithIndex(stores, 0, index, DISPATCH_PROPERTYGET));
      const CString path = GetText(candidate, 2001);
      if (!path.IsEmpty() && NormalisedPath(path) == wanted) store = candidate;
    });
  }
  return store.m_lpDispatch != nullptr;
}

bool CBroviOutlookHandler::OpenExistingPstStore(const CString& pstPath) {
  // The early returns in the lambda count as no failure for Succeeds, so this flag tells a
  // finished run from an abandoned one.
  bool ready = false;
  const bool noFailure = Succeeds([&] {
    if (!session.CreateDispatch(L"Redemption.RDOSession")) return;
    COleVariant zero(0L);
    session.SetProperty(0x6002002B, VT_VARIANT, static_cast<const VARIANT*>(&zero));
    profileList.AttachDispatch(GetObject(session, 0x60020018));
    if (profileList.m_lpDispatch == nullptr) return;
    if (GetLong(profileList, 0x60020000) < 1) {
      ShowMessage(CString(kNoProfileStart) + kExistingPstEnd);
      return;
    }
    if (!LogOnDefaultProfile()) return;
    const bool found = FindStoreByPath(pstPath);
    // The inner Succeeds catches a file that cannot be added, so that the user gets the text about
    // an invalid PST; otherwise the outer one would end the run without a word.
    if (!found && (!Succeeds([&] { AddPstStore(pstPath); }) || store.m_lpDispatch == nullptr)) {
      ShowMessage(kInvalidPst);
      return;
    }
    Call(store, 6);
    ready = true;
  });
  return noFailure && ready;
}
