/*
 * Walks a backslash-separated path down from the root of the open store, opening the levels that
 * exist and creating the others. OpenSubfolder and CreateSubfolder each return the collection
 * below the folder they reached and leave the folder itself in currentFolder, which is how
 * OpenTargetFolder gets its result. The member store must therefore be open first, and a failed
 * walk must not leave a folder behind in currentFolder.
 */
#include "app/export/CBroviOutlookHandler.h"

#include "app/export/OutlookDispatch.h"

using namespace outlook_dispatch;

namespace {

// Names are compared whole and with their case, so "($inbox)" is not translated.
const struct {
  const wchar_t* special;
  const wchar_t* plain;
} kSpecialFolders[] = {
    {L"($Inbox)", L"Inbox"},         {L"($All)", L"All"},
    {L"($Sent)", L"Sent"},           {L"($Trash)", L"Trash"},
    {L"($Alarms)", L"Alarms"},       {L"($JunkMail)", L"Junk Mails"},
    {L"($Drafts)", L"Drafts"},       {L"($Meetings)", L"Calendar"},
    {L"($ToDo)", L"To Do"},          {L"($Journal)", L"Journals"},
    {L"($Follow-Up)", L"Follow Up"},
};

}  // namespace

bool CBroviOutlookHandler::OpenTargetFolder(const CString& folderPath, COleDispatchDriver& folder, int folderType,
                                            BOOL) {
  // Emptied first, so that a failure anywhere below leaves the caller without a folder instead of
  // with the one from an earlier call.
  folder.ReleaseDispatch();
  Succeeds([&] {
    COleDispatchDriver root(GetObject(store, 104));
    if (folderPath.IsEmpty()) {
      currentFolder = root;
    } else {
      COleDispatchDriver subfolders(GetObject(root, 18));
      // The walk may have stopped at a parent level, which currentFolder still holds; releasing it
      // makes the copy below empty and the result false.
      if (!CreateFolderPath(folderPath, subfolders, folderType)) currentFolder.ReleaseDispatch();
    }
    folder = currentFolder;
  });
  return folder.m_lpDispatch != nullptr;
}

// For "Inbox\2014\" with folder type 4, "Inbox" would be created as "IPF.Note" and "2014" as
// "IPF.Appointment". The class counts only for levels that are created; a folder already there
// keeps its own.
bool CBroviOutlookHandler::CreateFolderPath(const CString& folderPath, COleDispatchDriver& subfolders, int folderType) {
  const int levels = CountPathLevels(folderPath);
  // A copy with its own reference, so moving down the levels does not release the caller's
  // collection.
  COleDispatchDriver current = subfolders;
  for (int index = 0; index < levels; ++index) {
    const CString name = GetPathLevel(folderPath, index);
    const CString folderClass = index == levels - 1 ? FolderClassForType(folderType) : FolderClassForName(name);
    LPDISPATCH next =
        FolderExists(current, name) ? OpenSubfolder(name, current) : CreateSubfolder(name, current, folderClass);
    // A level that cannot be reached fails the path: its messages never go
    // into the level above.
    if (next == nullptr) return false;
    // Takes over the reference returned for the next level and releases the collection of the
    // level above.
    current.AttachDispatch(next);
  }
  return true;
}

LPDISPATCH CBroviOutlookHandler::FindSubfolder(COleDispatchDriver& subfolders, const CString& name) {
  // CreateSubfolder maps names the same way, so a folder made for "($Sent)" is found again as
  // "Sent" on the next message and not made twice.
  CString wanted = MapSpecialFolderName(name);
  wanted.MakeLower();
  COleDispatchDriver folder(nullptr);
  LPDISPATCH first = nullptr;
  subfolders.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &first, Params(VTS_NONE));
  folder.AttachDispatch(first);
  while (folder.m_lpDispatch != nullptr) {
    CString folderName = GetText(folder, 0);
    // Detaching hands the reference to the caller, who must release it; without it the driver
    // would release the folder on return.
    if (folderName.MakeLower() == wanted) return folder.DetachDispatch();
    LPDISPATCH next = nullptr;
    subfolders.InvokeHelper(7, DISPATCH_METHOD, VT_DISPATCH, &next, Params(VTS_NONE));
    folder.AttachDispatch(next);
  }
  return nullptr;
}

// A failed search also reads as not found, and CreateFolderPath then tries to create the level.
bool CBroviOutlookHandler::FolderExists(COleDispatchDriver& subfolders, const CString& name) {
  bool found = false;
  Succeeds([&] {
    COleDispatchDriver folder(FindSubfolder(subfolders, name));
    found = folder.m_lpDispatch != nullptr;
  });
  return found;
}

LPDISPATCH CBroviOutlookHandler::OpenSubfolder(const CString& name, COleDispatchDriver& subfolders) {
  currentFolder.ReleaseDispatch();
  LPDISPATCH opened = nullptr;
  Succeeds([&] {
    currentFolder.AttachDispatch(FindSubfolder(subfolders, name));
    // currentFolder keeps the folder, while the caller gets, and must release, the collection of
    // its subfolders.
    if (currentFolder.m_lpDispatch != nullptr) opened = GetObject(currentFolder, 18);
  });
  return opened;
}

LPDISPATCH CBroviOutlookHandler::CreateSubfolder(const CString& name, COleDispatchDriver& subfolders,
                                                 const CString& folderClass) {
  LPDISPATCH created = nullptr;
  Succeeds([&] {
    COleVariant classVariant(folderClass);
    LPDISPATCH folder = nullptr;
    subfolders.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &folder, Params(VTS_BSTR VTS_VARIANT),
                            MapSpecialFolderName(name).GetString(), static_cast<const VARIANT*>(&classVariant));
    lastCreatedFolder.AttachDispatch(folder);
    currentFolder = lastCreatedFolder;
    // The new folder is committed before its subfolders are asked for, the same call CommitFolder
    // makes.
    Call(currentFolder, 6);
    created = GetObject(currentFolder, 18);
  });
  return created;
}

CString CBroviOutlookHandler::FolderClassForType(int folderType) {
  switch (folderType) {
    case 2:
      return L"IPF.TASK";
    case 3:
      return L"IPF.CONTACT";
    case 4:
      return L"IPF.Appointment";
    case 5:
      return L"IPF.StickyNote";
    case 6:
      return L"IPF.Journal";
    default:
      return L"IPF.NOTE";
  }
}

CString CBroviOutlookHandler::FolderClassForName(const CString&) { return L"IPF.Note"; }

CString CBroviOutlookHandler::MapSpecialFolderName(const CString& name) {
  for (const auto& entry : kSpecialFolders) {
    if (name == entry.special) return entry.plain;
  }
  return name;
}

// Counts backslashes, so a path must end in one: "Inbox\2014\" has two levels, while "Inbox\2014"
// has one and its last name is left out. A path that is empty or starts with a backslash has none.
int CBroviOutlookHandler::CountPathLevels(const CString& folderPath) {
  int at = folderPath.Find(L'\\');
  if (at <= 0) return 0;
  int count = 0;
  while (at >= 0) {
    ++count;
    at = folderPath.Find(L'\\', at + 1);
  }
  return count;
}

// For "Inbox\2014\" and index 1, the first backslash is at 5, so start becomes 6 and end 10, which
// gives "2014". An index past the last backslash gives an empty name.
CString CBroviOutlookHandler::GetPathLevel(const CString& folderPath, int index) {
  int start = 0;
  int end = folderPath.Find(L'\\', 1);
  for (int level = 0; level < index && end >= 0; ++level) {
    start = end + 1;
    end = folderPath.Find(L'\\', start);
  }
  return end < 0 ? CString() : folderPath.Mid(start, end - start);
}

bool CBroviOutlookHandler::CommitFolder(COleDispatchDriver& folder) {
  return folder.m_lpDispatch != nullptr && Succeeds([&] { Call(folder, 6); });
}
