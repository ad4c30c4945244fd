/*
 * Checks how CopyEmlxMessage cuts a message out of an .emlx file, where a first line gives the
 * byte count of the message after it. Each table case writes a source, plants an old destination,
 * runs the copy, then compares the answer and the bytes read back. The cases share one destination
 * name, so they depend on running in turn.
 */
#include "app/sources/MessageFileCopy.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sources/tests/TestFiles.h"

namespace {

// Comes to 20 bytes with its CR LF ends, so the count lines built from it read 20.
const std::string kMessage = "Subject: x\r\n\r\nbody\r\n";
const std::string kPropertyList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n";

struct CopyCase {
  const char* what;
  const wchar_t* source;
  std::string content;
  std::string copied;
  // False when the count promises more than the file has; the bytes present are still expected in
  // the copy.
  bool complete;
};

TEST(CopyEmlxMessage, CopiesExactlyTheMessageBytes) {
  // Holds the declaration that also opens kPropertyList: a copy that ended at the first
  // declaration would keep only 12 bytes.
  const std::string withDeclaration = "Subject: x\n\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\nstill body\n";
  const CopyCase cases[] = {
      {"an .emlx file: the counted bytes, without the property list", L"1.emlx",
       std::to_string(kMessage.size()) + "\n" + kMessage + kPropertyList, kMessage, true},
      {"a CR LF count line", L"2.emlx", "  " + std::to_string(kMessage.size()) + " \r\n" + kMessage + kPropertyList,
       kMessage, true},
      {"an XML declaration inside the message is message text", L"3.emlx",
       std::to_string(withDeclaration.size()) + "\n" + withDeclaration + kPropertyList, withDeclaration, true},
      {"bare LF and CR line ends stay as they are", L"4.emlx", "10\nA\rB\nC\r\n\r\nD" + kPropertyList,
       "A\rB\nC\r\n\r\nD", true},
      {"a count beyond the file keeps what there is", L"5.emlx", "500\nshort", "short", false},
      {"an .emlx file without a count line is copied whole", L"6.emlx", kMessage, kMessage, true},
      {"any other file is copied whole", L"7.eml", "12\n" + kMessage + kPropertyList, "12\n" + kMessage + kPropertyList,
       true},
      {"an empty file", L"8.eml", "", "", true},
  };
  for (const CopyCase& c : cases) {
    const CString source = test_files::Write(c.source, c.content);
    const CString destination = test_files::PathOf(L"copy.eml");
    // At 30 bytes this is longer than the 20 of kMessage, so an old file that was not truncated
    // would show a tail.
    test_files::Write(L"copy.eml", "left over from an earlier copy");
    EXPECT_EQ(CopyEmlxMessage(source, destination), c.complete) << c.what;
    EXPECT_EQ(test_files::Read(destination), c.copied) << c.what;
  }
}

TEST(CopyEmlxMessage, AnswersNoWhenTheSourceCannotBeOpened) {
  EXPECT_FALSE(CopyEmlxMessage(test_files::PathOf(L"absent.emlx"), test_files::PathOf(L"copy2.eml")));
}

}  // namespace
