#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/export/SaveThreads.h"
#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/LineEndMailboxes.h"
#include "app/export/tests/win32/MsgFileSubject.h"
#include "app/export/tests/win32/SaveRecorder.h"
#include "app/sources/tests/TestFiles.h"

// A mailbox whose lines end in bare CRs, bare LFs or CR LF is saved whole
// to every file and store destination. The MSG files are read back by
// tools/check-msg-files (olefile and msgconvert) against the sources this
// test writes beside them, the stores by tools/check-pst-files (readpst and
// pffexport).
namespace {

using existing_output_files::FilesIn;
using namespace line_end_mailboxes;
using namespace save_messages;

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

CString Wide(const std::string& text) { return CString(text.c_str()); }

void WriteBytes(const CString& path, const std::string& bytes) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

TEST(LineEndSaves, EveryEmlFileIsItsMessageAsTheMailboxHoldsIt) {
  const CString root = FreshFolder(test_files::PathOf(L"line-ends-eml"));
  for (const LineEnd& lineEnd : AllLineEnds()) {
    SaveRecorder save(SaveOptions::kEml, L"PowerMail");
    save.options.DestinationPath = root + L"\\out";
    save.Add(WriteMailbox(root + L"\\" + Wide(lineEnd.name) + L"\\Inbox.mbs", lineEnd));
    ASSERT_TRUE(save.Run());

    const CString out = root + L"\\out\\" + Wide(lineEnd.name) + L"\\";
    const std::vector<std::string> messages = Messages(lineEnd);
    ASSERT_EQ(FilesIn(out).size(), messages.size()) << lineEnd.name;
    for (size_t i = 0; i < messages.size(); ++i) {
      CString name;
      name.Format(L"%sInbox(%d).eml", out.GetString(), static_cast<int>(i + 1));
      EXPECT_EQ(test_files::Read(name), AsCut(lineEnd, messages[i])) << lineEnd.name << " " << i + 1;
    }
    const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
    EXPECT_EQ(outcome.delivered, 10) << lineEnd.name;
    EXPECT_EQ(outcome.filtered + outcome.failed, 0) << lineEnd.name;
  }
}

// Each MSG file goes beside its source, named as the checker pairs them.
TEST(LineEndSaves, EveryMessageBecomesAnMsgFileWithItsHeadersAndBody) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\line-ends-msg"));
  for (const LineEnd& lineEnd : AllLineEnds()) {
    SaveRecorder save(SaveOptions::kMsg, L"PowerMail");
    save.options.DestinationPath = root + L"\\out";
    save.Add(WriteMailbox(root + L"\\sources\\" + Wide(lineEnd.name) + L"\\Inbox.mbs", lineEnd));
    ASSERT_TRUE(save.Run());

    const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
    EXPECT_EQ(outcome.delivered, 10) << lineEnd.name;
    EXPECT_EQ(outcome.filtered + outcome.failed, 0) << lineEnd.name;
    const CString out = root + L"\\out\\" + Wide(lineEnd.name) + L"\\";
    const std::vector<CString> files = FilesIn(out);
    ASSERT_EQ(files.size(), 10u) << lineEnd.name;
    std::vector<std::string> subjects;
    const std::string corpus = std::string("line-ends-") + lineEnd.name;
    for (const CString& file : files) {
      const std::string subject = MsgFileSubject(out + file);
      subjects.push_back(subject);
      const int number = std::atoi(subject.substr(subject.rfind(' ') + 1).c_str());
      ASSERT_GE(number, 1) << subject;
      const std::string name = std::to_string(number);
      WriteBytes(root + L"\\sources\\" + Wide(corpus) + L"\\" + Wide(name) + L".eml", Message(lineEnd, number));
      ASSERT_TRUE(::MoveFileW(out + file, root + L"\\" + Wide(corpus + "__" + name) + L".msg"));
    }
    std::sort(subjects.begin(), subjects.end());
    std::vector<std::string> expected;
    for (int number = 1; number <= 10; ++number) expected.push_back(Subject(lineEnd, number));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(subjects, expected) << lineEnd.name;
  }
}

// The store and, beside it, what it must hold: each message's folder and
// the EML file of the message.
TEST(LineEndSaves, EveryMessageBecomesAStoreItemWithItsHeadersAndBody) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\line-ends-pst"));
  for (const LineEnd& lineEnd : AllLineEnds()) {
    SaveRecorder save(SaveOptions::kPst, L"PowerMail");
    const CString store = Wide(std::string("line-ends-") + lineEnd.name);
    save.options.DestinationPath = root + L"\\" + store + L"-save.pst";
    save.Add(WriteMailbox(root + L"\\sources\\" + Wide(lineEnd.name) + L"\\Inbox.mbs", lineEnd));
    ASSERT_TRUE(save.Run());

    const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
    EXPECT_EQ(outcome.delivered, 10) << lineEnd.name;
    EXPECT_EQ(outcome.filtered + outcome.failed, 0) << lineEnd.name;
    std::string json;
    int number = 0;
    for (const std::string& message : Messages(lineEnd)) {
      const CString name = store + L"-" + Wide(std::to_string(++number)) + L".eml";
      // A store is read with CR LF lines, and so a mailbox of bare CRs is
      // handed to it.
      WriteBytes(root + L"\\" + name, WithCrLf(message));
      json += std::string(json.empty() ? "[" : ",") + "{\"folder\":[\"Inbox\"],\"eml\":\"" +
              std::string(CStringA(name)) + "\"}";
    }
    ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\" + store + L".pst")) << CStringA(outcome.outputPath);
    WriteBytes(root + L"\\" + store + L".pst.json", json + "]");
  }
}

// A message file that begins with its mbox separator line, as some clients
// keep one message a file: the item import counts that line in the header
// block, though not among the transport headers, and the checkers must
// too, or the raw Windows-1252 subject after it is read without its
// charset and the transport headers differ. The store item lands in the folder named
// after the file's.
std::string FileWithSeparatorLine(const LineEnd& lineEnd) {
  const std::string& eol = lineEnd.eol;
  return "From ann@example.com Sat Jan 03 12:00:00 2015" + eol + "From: Ann <ann@example.com>" + eol +
         "To: Bob <bob@example.com>" + eol +
         "Subject: Gr\xfc\xdf"
         "e " +
         lineEnd.name + eol + "Date: Sat, 03 Jan 2015 12:00:00 +0000" + eol + eol + "body" + eol;
}

// The one file a save wrote below folder.
CString OnlyFileBelow(const CString& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(folder + L"\\*", &found);
  CString file;
  if (search == INVALID_HANDLE_VALUE) return file;
  do {
    const CString name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const CString path = folder + L"\\" + name;
    file = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? OnlyFileBelow(path) : path;
  } while (file.IsEmpty() && ::FindNextFileW(search, &found));
  ::FindClose(search);
  return file;
}

TEST(LineEndSaves, AMessageFileThatBeginsWithASeparatorLineBecomesAnMsgFileAndAStoreItem) {
  // Beside what the tests above left for the checkers.
  const CString msgRoot = WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\line-ends-msg");
  const CString pstRoot = WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\line-ends-pst");
  const CString work = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\from-line-saves"));
  for (const LineEnd& lineEnd : {LineEnd{"lf", "\n"}, LineEnd{"crlf", "\r\n"}}) {
    const std::string corpus = std::string("from-line-") + lineEnd.name;
    const std::string file = FileWithSeparatorLine(lineEnd);
    const CString source = work + L"\\" + Wide(corpus) + L"\\1";
    WriteBytes(source, file);

    SaveRecorder msg(SaveOptions::kMsg, L"ClawsMail");
    msg.options.DestinationPath = work + L"\\out-" + Wide(corpus);
    msg.Add(source);
    ASSERT_TRUE(msg.Run());
    EXPECT_EQ(msg.Last(kShowSaveFinish)->outcome.delivered, 1) << lineEnd.name;
    const CString written = OnlyFileBelow(work + L"\\out-" + Wide(corpus));
    ASSERT_FALSE(written.IsEmpty()) << lineEnd.name;
    WriteBytes(msgRoot + L"\\sources\\" + Wide(corpus) + L"\\1.eml", file);
    ASSERT_TRUE(::MoveFileExW(written, msgRoot + L"\\" + Wide(corpus) + L"__1.msg", MOVEFILE_REPLACE_EXISTING));

    SaveRecorder pst(SaveOptions::kPst, L"ClawsMail");
    pst.options.DestinationPath = work + L"\\" + Wide(corpus) + L".pst";
    pst.Add(source);
    ASSERT_TRUE(pst.Run());
    const SaveOutcome& outcome = pst.Last(kShowPstFinish)->outcome;
    EXPECT_EQ(outcome.delivered, 1) << lineEnd.name;
    WriteBytes(pstRoot + L"\\" + Wide(corpus) + L".eml", file);
    ASSERT_TRUE(::MoveFileExW(outcome.outputPath, pstRoot + L"\\" + Wide(corpus) + L".pst", MOVEFILE_REPLACE_EXISTING));
    WriteBytes(pstRoot + L"\\" + Wide(corpus) + L".pst.json",
               "[{\"folder\":[\"" + corpus + "\"],\"eml\":\"" + corpus + ".eml\"}]");
  }
}

}  // namespace
