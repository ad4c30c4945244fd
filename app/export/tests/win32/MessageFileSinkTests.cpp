#include "app/export/MessageFileSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/MboxSplitter.h"
#include "app/sources/tests/TestFiles.h"

namespace {

// Numbers the files as an EML save does, and keeps them as the mailbox
// holds them.
class NumberedFiles : public MessageFileSink::Receiver {
 public:
  explicit NumberedFiles(const CString& folder) : m_folder(folder) {}

  CString NextMessagePath() override {
    CString path;
    path.Format(L"%s\\%d.eml", m_folder.GetString(), static_cast<int>(paths.size() + 1));
    paths.push_back(path);
    return path;
  }
  bool OnMessageFile(const CString&, bool) override { return true; }
  bool KeepsMailboxLineEnds() const override { return true; }

  std::vector<CString> paths;

 private:
  CString m_folder;
};

// A mailbox whose first line ends in a bare CR and its later lines in CR
// LF, split in blocks of many sizes, so that a block ends between each
// later separator's CR and its LF: every file is its message, byte for
// byte. The first block holds the first line's end, which tells how the
// mailbox's lines end.
TEST(MessageFileSink, ASeparatorsLfAfterItsCrGoesWithItWhereverABlockEnds) {
  const std::string first = "From ann@example.com Sat Jan 03 12:00:00 2015\r";
  const std::string later = "From bob@example.com Sun Jan 04 08:30:00 2015\r\n";
  const std::vector<std::string> messages = {"Subject: a\r\n\r\none\r\n\r\n", "Subject: b\r\n\r\ntwo\r\n\r\n",
                                             "Subject: c\r\n\r\nthree\r\n"};
  const CString path =
      test_files::Write(L"sink-cr-then-crlf", first + messages[0] + later + messages[1] + later + messages[2]);
  for (DWORD blockSize = static_cast<DWORD>(first.size()); blockSize <= 160; ++blockSize) {
    SCOPED_TRACE(testing::Message() << "blocks of " << blockSize);
    NumberedFiles files(FreshFolder(test_files::PathOf(L"sink-cr-then-crlf-out")));
    MessageFileSink sink(L"PowerMail", files);
    CFile64 mailbox;
    ASSERT_TRUE(mailbox.OpenForReading(path));
    MboxSplitter splitter(L"PowerMail", false, blockSize);
    ASSERT_EQ(splitter.Split(mailbox, sink), SplitResult::Finished);
    mailbox.Close();
    ASSERT_EQ(files.paths.size(), messages.size());
    for (size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(test_files::Read(files.paths[i]), messages[i]) << i + 1;
  }
}

}  // namespace
