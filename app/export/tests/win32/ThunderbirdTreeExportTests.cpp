/*
 * Drives EmlExportLoop directly, without save threads or a window, over Thunderbird mailboxes
 * written by the tests. For each mailbox the path goes through GetFileFolder, CreateOutputFolder
 * and GetOutputPrefix in that order, and the prefix is then split into folder and file name for
 * the loop. One names object, one loop and one ExportControl serve all mailboxes of a test, so the
 * control's counts are totals over the whole run. The first test keeps the folder tree, the second
 * puts everything into flat output where names collide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/EmlExportLoop.h"
#include "app/export/OutputFolders.h"
#include "app/sources/MailboxPath.h"
#include "app/export/tests/win32/FreshFolder.h"

namespace {

// The loop needs a progress receiver, but these tests judge only files and counts, so the reports
// are dropped.
class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {}
};

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

// Text and body are written with "\n" and converted at the end, so callers never pass "\r\n" in a
// body themselves.
std::string Message(const std::string& subject, const std::string& body, const std::string& lineEnd) {
  std::string text = "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: " + subject +
                     "\nDate: Sat, 03 Jan 2015 12:00:00 +0100\nX-Mozilla-Status: 0001\n\n" + body;
  std::string converted;
  for (char c : text) converted += c == '\n' ? lineEnd : std::string(1, c);
  return converted;
}

// A mailbox as the client writes it: separator, message, blank line.
std::string Mailbox(int count, const std::string& name, const std::string& lineEnd) {
  std::string mailbox;
  for (int i = 1; i <= count; ++i) {
    // The explicit length 2 keeps the NUL byte; without it the string would be empty.
    std::string body = ">From the top of the body\nline " + std::to_string(i) + std::string("\0\xe9", 2) + "\n";
    // Any mailbox with two or more messages thus holds a single line of 100000 characters.
    if (i == 2) body += std::string(100000, 'x') + "\n";
    mailbox +=
        "From - Sat Jan 03 12:00:00 2015" + lineEnd + Message(name + " " + std::to_string(i), body, lineEnd) + lineEnd;
  }
  return mailbox;
}

// The tree the check-eml-export script reads back: each mailbox's path and
// the prefix of its output files, one pair a line.
TEST(ThunderbirdTreeExport, EveryMailboxOfTheTreeLandsInItsOwnFolder) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\eml-export"));
  const struct {
    const wchar_t* path;
    int messages;
    std::string lineEnd;
    bool cutShort;  // the file ends inside the last line, as a mailbox a crash cut
  } sources[] = {
      {L"tree\\Local Folders\\Inbox", 3, "\n", false},
      {L"tree\\Local Folders\\Inbox.sbd\\Work", 2, "\r\n", false},
      {L"tree\\Local Folders\\Inbox.sbd\\Work.sbd\\Inbox", 2, "\n", false},
      {L"tree\\Local Folders\\Trash", 0, "\n", false},
      {L"tree\\Local Folders\\Drafts", 2, "\n", true},
      {L"tree\\Local Folders\\Drafts.sbd\\Old", 1, "\r\n", true},
      {L"tree\\Mail\\pop.example.com\\Inbox", 4, "\n", false},
  };
  const CString destination = root + L"\\out\\eml";
  // The root passed here ends in a backslash and is the folder above "Local Folders" and "Mail".
  OutputFolderNames names(L"Thunderbird", true, root + L"\\tree\\");
  MessageLocatorList locators;
  ExportControl control{locators};
  SilentProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  std::string manifest;
  std::vector<CString> folders;
  int expected = 0;
  for (const auto& source : sources) {
    const CString path = root + L"\\" + source.path;
    CreateOutputFolder(GetParentFolder(path) + L"\\");
    const std::string name = std::string(CStringA(GetFileNamePart(path)));
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string bytes = Mailbox(source.messages, name, source.lineEnd);
    // Removes the blank line, the last line's end and three more bytes. For Old, with "\r\n", that
    // is 2 * 2 + 3 = 7 bytes, so the file ends in "line ". An entry without messages must not set
    // cutShort: the unsigned subtraction would wrap.
    if (source.cutShort) bytes.resize(bytes.size() - 2 * source.lineEnd.size() - 3);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);

    CString folderText;
    // The third argument is true here and false in the flat test; it makes the source folders
    // reappear in the output.
    const CString folder = names.GetFileFolder(path, destination, true, false, folderText);
    ASSERT_TRUE(CreateOutputFolder(folder + L"\\"));
    const CString prefix = names.GetOutputPrefix(folder, path);
    loop.ExportMessagesToEml(path, L"Thunderbird", GetParentFolder(prefix), GetExtensionToken(GetFileNamePart(path)),
                             GetFileNamePart(prefix));
    manifest += std::string(CStringA(path)) + "\t" + std::string(CStringA(prefix)) + "\n";
    // Kept in the order of the table, because the checks below pick rows by index; reordering the
    // sources means changing those indexes.
    folders.push_back(folder);
    expected += source.messages;
  }
  // 14 messages in total. The two cut mailboxes count in full, so a message whose end is missing
  // must still be delivered.
  EXPECT_EQ(control.delivered, expected);
  EXPECT_EQ(control.filtered + control.failed, 0);
  // The hierarchy is kept: each .sbd level's mailboxes sit one folder below
  // their parent mailbox's.
  EXPECT_EQ(folders[1].Left(folders[0].GetLength() + 1).CompareNoCase(folders[0] + L"\\"), 0) << CStringA(folders[1]);
  // The compared part includes the backslash, so a sibling whose name merely starts the same, such
  // as "Work2" beside "Work", would not pass as a subfolder.
  EXPECT_EQ(folders[2].Left(folders[1].GetLength() + 1).CompareNoCase(folders[1] + L"\\"), 0) << CStringA(folders[2]);
  EXPECT_EQ(folders[5].Left(folders[4].GetLength() + 1).CompareNoCase(folders[4] + L"\\"), 0) << CStringA(folders[5]);
  // Two accounts each have an Inbox, and these must not share a folder.
  EXPECT_NE(folders[6].CompareNoCase(folders[0]), 0);
  HANDLE file = ::CreateFileW(root + L"\\manifest", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, manifest.data(), static_cast<DWORD>(manifest.size()), &written, nullptr);
  ::CloseHandle(file);
}

}  // namespace

namespace {

// Flat output: same-named mailboxes of two accounts meet in one folder and
// must not overwrite each other's files.
TEST(ThunderbirdTreeExport, SameNamedMailboxesKeepEveryMessageInAFlatExport) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\eml-flat"));
  // Both paths end in Mail\Inbox, so a flat export has the same folder and file name to offer for
  // each.
  const CString sources[] = {root + L"\\one\\Mail\\Inbox", root + L"\\two\\Mail\\Inbox"};
  OutputFolderNames names(L"Thunderbird", true, root + L"\\");
  MessageLocatorList locators;
  ExportControl control{locators};
  SilentProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  std::vector<CString> prefixes;
  for (const CString& path : sources) {
    CreateOutputFolder(GetParentFolder(path) + L"\\");
    // The full path becomes part of each subject, which later tells whose message a file holds
    // even though the mailbox names are equal.
    const std::string bytes = Mailbox(2, std::string(CStringA(path)), "\n");
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    CString folderText;
    const CString folder = names.GetFileFolder(path, root + L"\\out", false, false, folderText);
    ASSERT_TRUE(CreateOutputFolder(folder));
    // Asked for after the first mailbox has been exported, so by the second round that mailbox's
    // files are already on disk.
    const CString prefix = names.GetOutputPrefix(folder, path);
    loop.ExportMessagesToEml(path, L"Thunderbird", GetParentFolder(prefix), L"", GetFileNamePart(prefix));
    prefixes.push_back(prefix);
  }
  ASSERT_NE(prefixes[0].CompareNoCase(prefixes[1]), 0);
  for (size_t i = 0; i < 2; ++i) {
    HANDLE file =
        ::CreateFileW(prefixes[i] + L"(2).eml", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Message 2 is opened under both prefixes; a missing file means that mailbox's output went
    // elsewhere.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << CStringA(prefixes[i]);
    char head[512] = {};
    DWORD read = 0;
    ::ReadFile(file, head, sizeof(head) - 1, &read, nullptr);
    ::CloseHandle(file);
    // The subject lies near the top, so the first 511 bytes are enough despite the long body. Had
    // one export overwritten the other, one of the files would name the wrong path.
    EXPECT_NE(std::string(head, read).find(std::string(CStringA(sources[i])) + " 2"), std::string::npos)
        << "each file holds its own mailbox's message";
  }
  EXPECT_EQ(control.delivered, 4);
}

}  // namespace
