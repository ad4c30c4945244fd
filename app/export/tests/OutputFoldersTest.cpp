/*
 * Checks how a save names its output folders and files and creates the folders on disk.
 * OutputFolderNames turns a mailbox's path into a store folder, or into a file folder and then a
 * file prefix. The object remembers the file folders and prefixes it has given out, so the calls
 * on one object depend on their order and a repeated name gets a number. Store folders are not
 * numbered this way. The free functions that cut suffixes, rename reserved folders and create
 * levels are checked on their own.
 */
#include "app/export/OutputFolders.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputFolders, StripFolderSuffixesCutsEverySegment) {
  struct {
    const wchar_t* text;
    const wchar_t* stripped;
  } cases[] = {
      {L"", L""},
      {L"Inbox", L""},
      {L"Inbox\\", L"Inbox\\"},
      {L"Inbox.sbd\\Work\\", L"Inbox\\Work\\"},
      {L"a.b.c\\", L"a.b\\"},
      {L".hidden\\Mail\\", L"Mail\\"},
      {L"\\\\Mail\\\\Sub\\", L"Mail\\Sub\\"},
      {L"Mail\\trailing", L"Mail\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripFolderSuffixes(c.text), CString(c.stripped)) << CStringA(c.text).GetString();
  }
}

TEST(OutputFolders, ReservedFoldersGetANumber) {
  struct {
    const wchar_t* text;
    // The name is compared without regard to case but keeps its own spelling. Only the whole first
    // segment counts: neither Calendars nor a Calendar below Mail is renamed.
    const wchar_t* renamed;
  } cases[] = {
      {L"Calendar\\", L"Calendar(1)\\"}, {L"CONTACTS\\", L"CONTACTS(1)\\"},          {L"journal\\", L"journal(1)\\"},
      {L"Calendars\\", L"Calendars\\"},  {L"Mail\\Calendar\\", L"Mail\\Calendar\\"},
  };
  for (const auto& c : cases) {
    CString text = c.text;
    RenameReservedFolder(text);
    EXPECT_EQ(text, CString(c.renamed));
  }
}

struct StoreCase {
  const char* what;
  const wchar_t* key;
  bool addedAsFolder;
  // Cut from the front of the source path when the hierarchy is kept:
  // C:\Users\Profile\Inbox.sbd\Work leaves Profile\Inbox\Work\. For a single file with no prefix
  // only the drive is left out.
  const wchar_t* rootPrefix;
  bool keepHierarchy;
  const wchar_t* source;
  const wchar_t* folder;
};

TEST(OutputFolders, StoreFolderNames) {
  const StoreCase cases[] = {
      {"flat, a Thunderbird mailbox", L"Thunderbird", false, L"", false, L"C:\\Local Folders\\Inbox", L"Inbox\\"},
      {"flat, the base name", L"Thunderbird", false, L"", false, L"C:\\Local Folders\\Sent.mbox", L"Sent\\"},
      {"flat, a reserved name", L"Eudora", false, L"", false, L"C:\\Mail\\Calendar.old", L"Calendar(1)\\"},
      {"flat, Apple Mail messages go by their folder", L"AppleMail", false, L"", false, L"C:\\Mail\\Work.mbox\\12.emlx",
       L"Work\\"},
      {"hierarchy from an added folder", L"Thunderbird", true, L"C:\\Users", true,
       L"C:\\Users\\Profile\\Inbox.sbd\\Work", L"Profile\\Inbox\\Work\\"},
      {"hierarchy of a single file", L"Thunderbird", false, L"", true, L"C:\\Mail\\Local\\Inbox",
       L"Mail\\Local\\Inbox\\"},
  };
  for (const StoreCase& c : cases) {
    OutputFolderNames names(c.key, c.addedAsFolder, c.rootPrefix);
    EXPECT_EQ(names.GetStoreFolder(c.source, c.keepHierarchy), CString(c.folder)) << c.what;
  }
}

TEST(OutputFolders, TheOffice365FolderOptionComesFirst) {
  OutputFolderNames names(L"Thunderbird", false, L"");
  EXPECT_EQ(names.GetStoreFolder(L"C:\\Mail\\Inbox", false, L"Imported"), CString(L"Imported\\Inbox\\"));
}

TEST(OutputFolders, SameNamedMailboxesShareOneStoreFolder) {
  // A store keeps every message of a folder apart, so nothing is lost when
  // two mailboxes of one name fill the same folder.
  OutputFolderNames names(L"Thunderbird", false, L"");
  EXPECT_EQ(names.GetStoreFolder(L"C:\\One\\Inbox", false), CString(L"Inbox\\"));
  EXPECT_EQ(names.GetStoreFolder(L"C:\\Two\\Inbox", false), CString(L"Inbox\\"));
  // Even a mailbox whose name differs only in case and extension gets no number, and its own
  // spelling is kept.
  EXPECT_EQ(names.GetStoreFolder(L"C:\\Three\\inbox.mbox", false), CString(L"inbox\\"));
  OutputFolderNames apple(L"AppleMail", false, L"");
  EXPECT_EQ(apple.GetStoreFolder(L"C:\\A\\Work.mbox\\1.emlx", false), CString(L"Work\\"));
  EXPECT_EQ(apple.GetStoreFolder(L"C:\\B\\Work.mbox\\1.emlx", false), CString(L"Work\\"));

  // Store folders take no name from the file folders of the same save.
  CString folderText;
  // File folders go by the folder that holds the mailbox. Three mailboxes already had the store
  // folder Inbox, yet the first file folder of that name is still unnumbered; only the second file
  // folder gets (2).
  EXPECT_EQ(names.GetFileFolder(L"C:\\A\\Inbox\\Inbox", L"D:\\Out", false, false, folderText),
            CString(L"d:\\out\\inbox\\"));
  EXPECT_EQ(names.GetFileFolder(L"C:\\B\\Inbox\\Inbox", L"D:\\Out", false, false, folderText),
            CString(L"d:\\out\\inbox(2)\\"));
}

TEST(OutputFolders, FileFoldersAndPrefixes) {
  OutputFolderNames names(L"Thunderbird", false, L"");
  CString folderText;
  EXPECT_EQ(names.GetFileFolder(L"C:\\Mail\\Journal\\Inbox", L"D:\\Out", false, true, folderText),
            CString(L"d:\\out\\journal(1)\\\\"));
  EXPECT_EQ(folderText, CString(L"Journal(1)\\"));
  // Without the hierarchy only the last folder, Local, is used; with it, in the next call, Mail
  // and Local both are.
  EXPECT_EQ(names.GetFileFolder(L"C:\\Mail\\Local\\Inbox", L"D:\\Out", false, false, folderText),
            CString(L"d:\\out\\local\\"));
  EXPECT_EQ(names.GetFileFolder(L"C:\\Mail\\Local\\Inbox", L"D:\\Out\\", true, false, folderText),
            CString(L"d:\\out\\\\mail\\local"));
}

TEST(OutputFolders, SameNamedMailboxesNeverShareFileNames) {
  OutputFolderNames names(L"Thunderbird", false, L"");
  CString folderText;
  const CString first = names.GetFileFolder(L"C:\\A\\Mail\\Inbox", L"D:\\Out", false, false, folderText);
  const CString second = names.GetFileFolder(L"C:\\B\\Mail\\Inbox", L"D:\\Out", false, false, folderText);
  EXPECT_EQ(first, CString(L"d:\\out\\mail\\"));
  EXPECT_EQ(second, CString(L"d:\\out\\mail(2)\\"));
  // Two mailboxes of one folder that differ only in their extension.
  EXPECT_EQ(names.GetOutputPrefix(first, L"C:\\A\\Mail\\Inbox"), CString(L"d:\\out\\mail\\Inbox"));
  // Without its extension this name is the same as the one just given out in the folder, so it
  // takes (2). The call after it asks in another folder and starts unnumbered again.
  EXPECT_EQ(names.GetOutputPrefix(first, L"C:\\A\\Mail\\Inbox.mbx"), CString(L"d:\\out\\mail\\Inbox(2)"));
  EXPECT_EQ(names.GetOutputPrefix(second, L"C:\\B\\Mail\\Inbox"), CString(L"d:\\out\\mail(2)\\Inbox"));
}

TEST(OutputFolders, CreateOutputFolderBuildsEveryLevel) {
  // A path with no backslash names no level to create, and the call reports failure.
  EXPECT_FALSE(CreateOutputFolder(L"nobackslash"));
  const CString root = CString(TEST_OUTPUT_DIR) + L"\\created";
  const CString path = root + L"\\one\\two\\";
  ASSERT_TRUE(CreateOutputFolder(path));
  EXPECT_NE(::GetFileAttributesW(root + L"\\one\\two"), INVALID_FILE_ATTRIBUTES);
  // Existing levels are no failure.
  EXPECT_TRUE(CreateOutputFolder(path));
}

}  // namespace
