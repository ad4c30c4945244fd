/*
 * Works out where a source's messages go: GetStoreFolder names a mailbox in an account, while
 * GetFileFolder and GetOutputPrefix name a folder on disk and the files in it. The names come from
 * the source path by string work; only CreateOutputFolder touches the disk. Disk names pass
 * through Claim, whose map remembers the owner of each name for the life of the object, so one
 * instance must serve a whole save to keep its sources apart.
 */
#include "app/export/OutputFolders.h"

#include "app/sources/MailboxPath.h"

namespace {

CString WithBackslash(const CString& text) {
  return !text.IsEmpty() && text[text.GetLength() - 1] == L'\\' ? text : text + L"\\";
}

CString Lower(CString text) { return text.MakeLower(); }

CString BaseName(const CString& fileName) {
  const int dot = fileName.ReverseFind(L'.');
  return dot < 0 ? fileName : fileName.Left(dot);
}

// The text after the first backslash; all of it when there is none.
CString AfterFirstBackslash(const CString& text) { return text.Mid(text.Find(L'\\') + 1); }

// The key ignores case and repeated backslashes, because GetFileFolder can produce doubled ones:
// "Out\\Inbox" and "out\inbox" are one name.
std::wstring ComparisonKey(const CString& name) {
  std::wstring key;
  for (int i = 0; i < name.GetLength(); ++i) {
    if (name[i] == L'\\' && !key.empty() && key.back() == L'\\') continue;
    key += name[i];
  }
  CString lower(key.c_str());
  return std::wstring(lower.MakeLower().GetString());
}

// The number goes in front of trailing backslashes: "out\inbox\" becomes "out\inbox(2)\", not a
// new level below the old one.
CString Numbered(const CString& name, int number) {
  int end = name.GetLength();
  while (end > 0 && name[end - 1] == L'\\') --end;
  CString suffix;
  suffix.Format(L"(%d)", number);
  return name.Left(end) + suffix + name.Mid(end);
}

}  // namespace

// Cuts each level at its last dot: "Mail.sbd\Inbox.mbox\" gives "Mail\Inbox\". Text after the last
// backslash is dropped, so callers end the name with one, and a level with nothing before its dot,
// such as ".cache\", disappears.
CString StripFolderSuffixes(const CString& text) {
  CString result;
  int start = 0;
  for (int backslash = text.Find(L'\\'); backslash >= 0; backslash = text.Find(L'\\', start)) {
    CString segment = text.Mid(start, backslash - start + 1);
    start = backslash + 1;
    const int dot = segment.ReverseFind(L'.');
    if (dot >= 0) {
      segment = segment.Left(dot);
      if (!segment.IsEmpty()) segment = WithBackslash(segment);
    }
    if (segment != L"\\") result += segment;
  }
  return result.IsEmpty() ? result : WithBackslash(result);
}

// The whole text is compared, so "Calendar\" becomes "Calendar(1)\" while "Mail\Calendar\" stays
// as it is.
void RenameReservedFolder(CString& text) {
  const CString lower = Lower(text);
  if (lower == L"calendar\\" || lower == L"contacts\\" || lower == L"journal\\") {
    text.Remove(L'\\');
    text += L"(1)\\";
  }
}

// CreateDirectory makes one level at a time, so "C:\Out\Inbox" is tried as "C:", "C:\Out" and
// "C:\Out\Inbox". True means that the path had a backslash, not that the folder now exists.
bool CreateOutputFolder(const CString& path) {
  if (path.Find(L'\\') < 0) return false;
  CString built;
  int start = 0;
  while (start < path.GetLength()) {
    int backslash = path.Find(L'\\', start);
    if (backslash < 0) backslash = path.GetLength();
    const CString component = path.Mid(start, backslash - start);
    if (!built.IsEmpty() && built[built.GetLength() - 1] != L'\\') built += L"\\";
    built += component;
    // Existing levels and the drive itself fail harmlessly.
    ::CreateDirectoryW(built, nullptr);
    start = backslash + 1;
  }
  return true;
}

OutputFolderNames::OutputFolderNames(const CString& clientKey, bool addedAsFolder, const CString& sourceRootPrefix)
    : m_clientKey(clientKey), m_addedAsFolder(addedAsFolder), m_sourceRootPrefix(sourceRootPrefix) {}

bool OutputFolderNames::IsFolderNamedSource(const CString& token, bool widerAppleMail) const {
  if (m_clientKey == L"AppleMail") {
    return token == L".emlx" || (widerAppleMail && (token == L".dat" || token == L".broken"));
  }
  return m_clientKey == L"Sylpheedail" || m_clientKey == L"ClawsMail" || m_clientKey == L"GyazMail" ||
         (m_clientKey == L"Sparrow" && token == L".eml");
}

// For "C:\Mail\Inbox.mbox" the flat name is "Inbox\" and the hierarchy name, for a source not
// added as a folder, "Mail\Inbox\". Nothing is claimed here, so sources that come down to the same
// name share a mailbox.
CString OutputFolderNames::GetStoreFolder(const CString& sourcePath, bool keepHierarchy,
                                          const CString& office365Folder) const {
  const CString directory = GetParentFolder(sourcePath);
  const CString fileName = GetFileNamePart(sourcePath);
  bool folderNamed = IsFolderNamedSource(GetExtensionToken(fileName), false);
  CString name;
  if (!keepHierarchy) {
    name = folderNamed ? GetFileNamePart(directory) : BaseName(fileName);
  } else if (m_addedAsFolder) {
    CString relative = sourcePath;
    if (!m_sourceRootPrefix.IsEmpty()) relative.Replace(m_sourceRootPrefix, L"");
    folderNamed = IsFolderNamedSource(GetExtensionToken(GetFileNamePart(relative)), true);
    name = AfterFirstBackslash(GetParentFolder(relative));
  } else {
    name = AfterFirstBackslash(directory);
  }
  if (keepHierarchy && !folderNamed) name += L"\\" + BaseName(fileName);
  name = StripFolderSuffixes(name + L"\\");
  RenameReservedFolder(name);
  // Added after the suffixes are cut, so dots in the chosen folder's name survive.
  if (!keepHierarchy && !office365Folder.IsEmpty()) name = office365Folder + L"\\" + name;
  return name;
}

CString OutputFolderNames::GetFileFolder(const CString& sourcePath, const CString& destination, bool keepHierarchy,
                                         bool forMsg, CString& folderText) {
  const CString directory = GetParentFolder(sourcePath);
  folderText = GetFileNamePart(directory) + L"\\";
  if (forMsg) RenameReservedFolder(folderText);
  CString folder;
  if (!keepHierarchy) {
    folder = forMsg ? Lower(destination + L"\\" + folderText + L"\\")
                    : Lower(WithBackslash(destination) + WithBackslash(folderText));
  } else {
    const CString destinationLower = Lower(destination);
    CString sourceLower = Lower(sourcePath);
    CString sourceDirectory = AfterFirstBackslash(sourcePath);
    sourceDirectory = sourceDirectory.Left(sourceDirectory.ReverseFind(L'\\'));
    const CString destinationParent = destinationLower.Left(destinationLower.ReverseFind(L'\\'));
    // With destination "C:\Data\Out" and source "C:\Data\Mail\Inbox.mbox", "c:\data" is cut from
    // the source and the folder is "c:\data\out\mail\Data\Mail". A source elsewhere,
    // "D:\Mail\Inbox.mbox", gives "c:\data\out\mail".
    if (!destinationParent.IsEmpty() && sourceLower.Find(destinationParent) >= 0) {
      sourceLower.Replace(destinationParent, L"");
      folder = destinationLower + sourceLower.Left(sourceLower.ReverseFind(L'\\')) + L"\\" + sourceDirectory;
    } else {
      folder = Lower(destination + L"\\" + sourceDirectory);
    }
  }
  folderText = StripFolderSuffixes(folderText);
  // The source's directory is the owner: files from one directory share the folder, and a
  // like-named directory elsewhere gets a numbered one. The caller's folderText carries no such
  // number.
  return Claim(folder, directory);
}

// Here the source file itself is the owner, so "inbox.mbox" and "inbox.dbx" in one folder get the
// prefixes "inbox" and "inbox(2)".
CString OutputFolderNames::GetOutputPrefix(const CString& folder, const CString& sourcePath) {
  return Claim(WithBackslash(folder) + BaseName(GetFileNamePart(sourcePath)), sourcePath);
}

// An owner that asks again gets its earlier name back. Each try numbers the original name, so the
// third owner gets "inbox(3)" and not "inbox(2)(3)". Files already on disk are not looked at.
CString OutputFolderNames::Claim(const CString& name, const CString& owner) {
  CString candidate = name;
  for (int number = 2;; ++number) {
    const auto found = m_owners.find(ComparisonKey(candidate));
    if (found == m_owners.end()) {
      m_owners.emplace(ComparisonKey(candidate), owner);
      return candidate;
    }
    if (found->second.CompareNoCase(owner) == 0) return candidate;
    candidate = Numbered(name, number);
  }
}
