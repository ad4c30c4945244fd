#pragma once
#include <afx.h>

#include <map>
#include <string>

// Cuts every dotted suffix off the segments of a backslash-separated folder
// path ("Inbox.sbd\" becomes "Inbox\"); the text after the last backslash
// and empty segments are dropped.
CString StripFolderSuffixes(const CString& text);
// "Calendar\", "Contacts\" and "Journal\" (any case) are reserved by the
// stores: they become "Calendar(1)\" and so on.
void RenameReservedFolder(CString& text);
// Creates every level of the path; false only for a path without a
// backslash.
bool CreateOutputFolder(const CString& path);

// Names the output folders of one save. Two sources whose file folders or
// file names would meet (same-named mailboxes from different folders) get
// distinct names, as their files would overwrite each other: the later one
// carries "(2)", "(3)" and so on after its last name. Store folders are
// shared: same-named mailboxes fill one folder of the store.
class OutputFolderNames {
 public:
  OutputFolderNames(const CString& clientKey, bool addedAsFolder, const CString& sourceRootPrefix);

  // The store folder (PST, Office 365, the MSG scratch store) of a source,
  // ending in a backslash. The Office 365 folder option comes first when it
  // is set (flat layout only).
  CString GetStoreFolder(const CString& sourcePath, bool keepHierarchy,
                         const CString& office365Folder = CString()) const;

  // The directory an EML or MSG save writes a source's files into;
  // folderText receives the folder's name for the progress line.
  CString GetFileFolder(const CString& sourcePath, const CString& destination, bool keepHierarchy, bool forMsg,
                        CString& folderText);
  // The folder followed by the source's base name: the start of the names
  // of the source's message files.
  CString GetOutputPrefix(const CString& folder, const CString& sourcePath);

 private:
  bool IsFolderNamedSource(const CString& token, bool widerAppleMail) const;
  // The name itself when it is free or already the owner's; otherwise the
  // first numbered form that is.
  CString Claim(const CString& name, const CString& owner);

  CString m_clientKey;
  bool m_addedAsFolder;
  CString m_sourceRootPrefix;
  // Names handed out, compared as the file system and the stores compare
  // them, and the source path or folder that holds each.
  std::map<std::wstring, CString> m_owners;
};
