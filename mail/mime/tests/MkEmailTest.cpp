/*
 * Drives the e-mail class from outside, as a caller would: a message is written to a file, loaded
 * with LoadEml, and then asked for its fields or written out again as MIME. Each test keeps its
 * files in a folder of its own that goes away with the test. Besides the values, the tests pin
 * down how long returned pointers hold, what a failure leaves behind and in which bytes the MIME
 * text comes out.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/mime/MkEmail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Message files for one test, removed with it.
class MessageFiles {
 public:
  // The folder carries the name of the running test, which keeps tests of different names apart.
  // gtest knows that name just while a test runs, so an object of this class must be made inside
  // one.
  MessageFiles()
      : folder_(fs::temp_directory_path() /
                ("mkemail-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::create_directories(folder_);
  }
  ~MessageFiles() { fs::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& content) {
    fs::path path = folder_ / name;
    // Binary mode keeps the line ends as given. The stream is a temporary and closes at the end of
    // this statement, so the file is complete before its path is handed out.
    std::ofstream(path, std::ios::binary) << content;
    return path.u8string();
  }
  // Nothing in these tests writes a file of this name, so loading it must fail.
  std::string missing() const { return (folder_ / "missing.eml").u8string(); }

 private:
  fs::path folder_;
};

std::string mimeOf(MkEmail& email) {
  MkString out;
  email.GetMime(out);
  // The text is copied into the result before the local MkString, which holds it, goes away.
  return out.getUtf8();
}

std::string subjectOf(MkEmail& email) {
  MkString out;
  email.get_Subject(out);
  return out.getUtf8();
}

const std::string plainMessage =
    "From: Ann <ann@example.com>\r\nTo: Bob <bob@example.org>, c@example.net\r\n"
    "Subject: plain\r\nDate: Tue, 05 Mar 2013 07:08:09 +0000\r\n\r\nhello\r\n";

TEST(MkEmail, LoadsAMessageAndAnswersItsFields) {
  MessageFiles files;
  MkEmail email;
  email.put_Utf8(true);
  ASSERT_TRUE(email.LoadEml(files.write("plain.eml", plainMessage).c_str()));
  EXPECT_EQ(subjectOf(email), "plain");
  MkString from;
  email.get_From(from);
  // The name comes back in quotes although the header has it without.
  EXPECT_EQ(std::string(from.getUtf8()), "\"Ann\" <ann@example.com>");
  ASSERT_NE(email.getTo(1), nullptr);
  EXPECT_STREQ(email.getTo(1), "c@example.net");
  // Two recipients have the indexes 0 and 1. Past the last one the answer is null, not an empty
  // string.
  EXPECT_EQ(email.getTo(2), nullptr);
  EXPECT_NE(email.lastErrorText(), nullptr);
  MkSystemTime date;
  email.get_EmailDate(date);
  EXPECT_EQ(date.wYear, 2013);
  EXPECT_EQ(date.wMonth, 3);
  EXPECT_EQ(date.wHour, 7);
  EXPECT_NE(mimeOf(email).find("\r\n\r\nhello\r\n"), std::string::npos);
}

TEST(MkEmail, AByteOrderMarkIsSkipped) {
  MessageFiles files;
  MkEmail withMark;
  MkEmail without;
  // Were the mark kept, its three bytes would stand in front of "From", the name of the first
  // field.
  ASSERT_TRUE(withMark.LoadEml(files.write("mark.eml", "\xEF\xBB\xBF" + plainMessage).c_str()));
  ASSERT_TRUE(without.LoadEml(files.write("plain.eml", plainMessage).c_str()));
  EXPECT_EQ(subjectOf(withMark), "plain");
  MkString first;
  MkString second;
  withMark.GetTo(0, first);
  without.GetTo(0, second);
  EXPECT_STREQ(first.getUtf8(), second.getUtf8());
}

TEST(MkEmail, AFailedLoadSaysSoAndKeepsThePreviousMessage) {
  MessageFiles files;
  MkEmail email;
  ASSERT_TRUE(email.LoadEml(files.write("plain.eml", plainMessage).c_str()));
  // The failed load must leave both an error text and the message loaded before it, so the subject
  // is still the old one.
  EXPECT_FALSE(email.LoadEml(files.missing().c_str()));
  EXPECT_NE(std::string(email.lastErrorText()).find("Failed."), std::string::npos) << email.lastErrorText();
  EXPECT_EQ(subjectOf(email), "plain");
}

TEST(MkEmail, AttachmentNamesAndTheirErrors) {
  MessageFiles files;
  MkEmail email;
  email.put_Utf8(true);
  // Asked before anything is loaded: the answer is null, and the error text names the index and
  // the number of attachments.
  EXPECT_EQ(email.getAttachmentFilename(0), nullptr);
  std::string errors = email.lastErrorText();
  EXPECT_NE(errors.find("Index out of range: no attachment at index = 0."), std::string::npos) << errors;
  EXPECT_NE(errors.find("num_attachments"), std::string::npos) << errors;

  ASSERT_TRUE(email.LoadEml(files
                                .write("mixed.eml",
                                       "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                                       "--b\r\nContent-Type: text/plain\r\n\r\nsee\r\n"
                                       "--b\r\nContent-Type: application/pdf; name=\"=?utf-8?B?w6Rw?=.pdf\"\r\n"
                                       "Content-Transfer-Encoding: base64\r\n\r\nJVBE\r\n--b--\r\n")
                                .c_str()));
  ASSERT_NE(email.getAttachmentFilename(0), nullptr);
  // The text part is not counted, so the PDF has index 0. Its name joins an encoded word and plain
  // ".pdf": w6Rw decodes to C3 A4 and "p".
  EXPECT_STREQ(email.getAttachmentFilename(0), "\xC3\xA4p.pdf");
}

TEST(MkEmail, TheResultRingKeepsTenAnswers) {
  MessageFiles files;
  std::string to = "To: ";
  // Twelve recipients, r10 to r21, are more than the ring has slots. Numbering from ten gives the
  // names equal length.
  for (int i = 0; i < 12; ++i) to += (i == 0 ? "" : ", ") + std::string("r") + std::to_string(10 + i) + "@example.com";
  MkEmail email;
  ASSERT_TRUE(email.LoadEml(files.write("many.eml", to + "\r\nSubject: s\r\n\r\nx\r\n").c_str()));
  std::vector<const char*> answers;
  // The pointers are stored, not the texts, so that the checks below see whether a later answer
  // has overwritten an earlier one.
  for (int i = 0; i < 10; ++i) answers.push_back(email.getTo(i));
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(std::string(answers[size_t(i)]), "r" + std::to_string(10 + i) + "@example.com");
  // The eleventh answer takes the first one's slot; the nine after it stay.
  EXPECT_STREQ(email.getTo(10), "r20@example.com");
  // Starts at 1, since the pointer at 0 now refers to a slot with another answer in it.
  for (int i = 1; i < 10; ++i)
    EXPECT_EQ(std::string(answers[size_t(i)]), "r" + std::to_string(10 + i) + "@example.com");
}

TEST(MkEmail, MhtPagesInAnyCaseGetRelativeLocations) {
  MessageFiles files;
  MkEmail email;
  const std::string page =
      "Content-Type: multipart/related; boundary=\"r\"\r\n\r\n"
      "--r\r\nContent-Type: text/html\r\nContent-Location: file:///C:/docs/page.htm\r\n\r\n"
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"></html>\r\n"
      "--r\r\nContent-Type: image/png\r\nContent-Location: file:///C:/docs/page_files/a.png\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\niVBO\r\n--r--\r\n";
  ASSERT_TRUE(email.LoadEml(files.write("Page.MHT", page).c_str()));
  std::string mime = mimeOf(email);
  EXPECT_NE(mime.find("Content-Location: page_files/a.png"), std::string::npos) << mime;
  // The same bytes under .eml keep the absolute location, so it is the file name that decides.
  ASSERT_TRUE(email.LoadEml(files.write("page.eml", page).c_str()));
  EXPECT_NE(mimeOf(email).find("file:///C:/docs/page_files/a.png"), std::string::npos);
}

// Bodies leave 7-bit, so that the text passes any interface of characters unchanged; what must stay
// 8-bit (an attached message) is converted to UTF-8 only when it shows within the first 50000 bytes.
TEST(MkEmail, MimeIsSevenBitAndConvertedOnlyWhenEightBitShowsEarly) {
  MessageFiles files;
  const std::string header =
      "Subject: s\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n"
      "Content-Type: text/plain; charset=windows-1252\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
  const std::string attached =
      "\r\n--b\r\nContent-Type: message/rfc822\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
      "Subject: inner\r\nContent-Type: text/plain; charset=windows-1252\r\n"
      "Content-Transfer-Encoding: 8bit\r\n\r\nd\xE9j\xE0\r\n--b--\r\n";
  MkEmail email;
  email.put_Utf8(true);
  // The text part turns into quoted-printable, E9 into =E9. The attached message stays 8-bit and
  // lies near the start, so its E9 and E0 become C3 A9 and C3 A0.
  ASSERT_TRUE(email.LoadEml(files.write("early.eml", header + "caf\xE9" + attached).c_str()));
  std::string early = mimeOf(email);
  EXPECT_NE(early.find("caf=E9"), std::string::npos) << early;
  EXPECT_NE(early.find("d\xC3\xA9j\xC3\xA0"), std::string::npos) << early;

  // 50000 letters now come before the attached message, so its 8-bit bytes lie beyond the stretch
  // looked at and go out as they are.
  ASSERT_TRUE(email.LoadEml(files.write("late.eml", header + std::string(50000, 'a') + "caf\xE9" + attached).c_str()));
  std::string late = mimeOf(email);
  EXPECT_NE(late.find("caf=E9"), std::string::npos);
  EXPECT_NE(late.find("d\xE9j\xE0"), std::string::npos);
}

TEST(MkEmail, ASubjectGivesAMessageWithoutCharsetOne) {
  MessageFiles files;
  MkEmail email;
  email.put_Utf8(true);
  ASSERT_TRUE(email.LoadEml(files.write("plain.eml", plainMessage).c_str()));
  // The message has no Content-Type, and the new subject cannot be written in ASCII. The MIME text
  // must therefore name a charset, and one other than us-ascii.
  email.put_Subject("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
  EXPECT_EQ(subjectOf(email), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
  std::string mime = mimeOf(email);
  size_t type = mime.find("Content-Type: text/plain; charset=");
  ASSERT_NE(type, std::string::npos) << mime;
  EXPECT_EQ(mime.find("us-ascii", type), std::string::npos) << mime;
}

TEST(MkEmail, NoDateMeansTheTimeOfLoading) {
  MessageFiles files;
  MkEmail email;
  ASSERT_TRUE(email.LoadEml(files.write("undated.eml", "Subject: s\r\n\r\nx\r\n").c_str()));
  ZuradidSysTime now;
  now.getCurrentGmt();
  MkSystemTime date;
  email.get_EmailDate(date);
  // Year and month are compared and nothing finer, as some time passes between loading and reading
  // the clock.
  EXPECT_EQ(date.wYear, now.year);
  EXPECT_EQ(date.wMonth, now.month);
}

}  // namespace
