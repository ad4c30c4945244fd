/*
 * Tests MessageBodyParts::read, which cuts a message file down to its headers, boundary lines and
 * text bodies under a size limit. The first test calls it directly on small messages and compares
 * bytes; the second writes a message of over 70 MiB and reads the shown text through a browser
 * control. Both write their messages to the temporary folder.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/browser/MessageBodyParts.h"
#include "platform/browser/tests/win32/BrowserPage.h"
#include "platform/browser/tests/win32/TempFiles.h"
#include "testing/win32/win32/OleSession.h"

namespace {

// Writes the message to a file and returns what read keeps of it. The marker for a failed read
// differs from an empty result, so the two cannot be confused.
std::string bodyPartsOf(const std::string& message, size_t largest) {
  std::vector<unsigned char> bytes;
  if (!MessageBodyParts::read(tempfiles::write(L"body-parts.eml", message), largest, bytes)) return "(unread)";
  return std::string(bytes.begin(), bytes.end());
}

TEST(MessageBodyParts, KeepsTheHeadersBoundariesAndTextBodiesAndNothingElse) {
  // In the nested case the inner boundary out-in begins with the outer one, out, so matching by
  // prefix alone would take inner boundary lines for outer ones. The preamble, the text between
  // parts and the epilogue go, and so does the body of the text/plain part that is marked as an
  // attachment, while its headers stay.
  const struct {
    const char* name;
    std::string message;
    std::string kept;
  } cases[] = {
      {"nested parts",
       "From: a@example.com\r\nContent-Type: multipart/mixed; boundary=\"out\"\r\n\r\npreamble\r\n"
       "--out\r\nContent-Type: multipart/alternative; boundary=out-in\r\n\r\n"
       "--out-in\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
       "--out-in\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n--out-in--\r\nbetween\r\n"
       "--out\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo=\r\n"
       "--out\r\nContent-Type: text/plain; name=log.txt\r\nContent-Disposition: attachment; filename=log.txt\r\n\r\n"
       "log lines\r\n--out--\r\nepilogue\r\n",
       "From: a@example.com\r\nContent-Type: multipart/mixed; boundary=\"out\"\r\n\r\n"
       "--out\r\nContent-Type: multipart/alternative; boundary=out-in\r\n\r\n"
       "--out-in\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
       "--out-in\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n--out-in--\r\n"
       "--out\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\n"
       "--out\r\nContent-Type: text/plain; name=log.txt\r\nContent-Disposition: attachment; filename=log.txt\r\n\r\n"
       "--out--\r\n"},
      // Line feeds alone, a folded type, a boundary with padding after it, a part
      // with no type and one whose header the next boundary ends.
      {"sloppy parts",
       "Content-Type: multipart/mixed;\n\tboundary=\"=_b\"\n\n--=_b  \nno type\n--=_b\nContent-Type: application/pdf\n"
       "--=_b\nContent-Type: TEXT/HTML\n\n<b>x</b>\n--=_b--\n",
       "Content-Type: multipart/mixed;\n\tboundary=\"=_b\"\n\n--=_b  \nno type\n--=_b\nContent-Type: application/pdf\n"
       "--=_b\nContent-Type: TEXT/HTML\n\n<b>x</b>\n--=_b--\n"},
      {"one part of plain text", "Subject: s\r\n\r\nline one\r\n--not a boundary\r\n",
       "Subject: s\r\n\r\nline one\r\n--not a boundary\r\n"},
      {"an attachment alone", "Content-Type: application/zip\r\n\r\nUEsDBA==\r\n",
       "Content-Type: application/zip\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bodyPartsOf(c.message, 1 << 20), c.kept);
  }
  // The message is 216 bytes: 14 of header, 200 of x and a line end. With a limit of 64 the read
  // still succeeds and stops at exactly 64 bytes.
  EXPECT_EQ(bodyPartsOf("Subject: s\r\n\r\n" + std::string(200, 'x') + "\r\n", 64).size(), 64u);
}

// A message larger than a page may be shows its bodies; its attachment is
// never read into memory.
TEST(MessageBodyParts, AMessageOverSixtyFourMebibytesShowsItsBody) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  const std::wstring path = tempfiles::pathOf(L"browser-large-message.mht");
  // Share mode 0 keeps others from opening the file, so the handle has to be closed before the
  // page navigates to it.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  auto write = [&](const std::string& text) {
    DWORD written = 0;
    return WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  };
  ASSERT_TRUE(write(
      "From: a@example.com\r\nSubject: large\r\nContent-Type: multipart/mixed; boundary=\"m\"\r\n\r\n"
      "--m\r\nContent-Type: multipart/alternative; boundary=\"a\"\r\n\r\n"
      "--a\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nThe plain body.\r\n"
      "--a\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>The <b>body</b> of a large message.</p>\r\n--a--\r\n"
      "--m\r\nContent-Type: application/octet-stream; name=big.bin\r\nContent-Transfer-Encoding: base64\r\n"
      "Content-Disposition: attachment; filename=big.bin\r\n\r\n"));
  const std::string lines = [] {
    std::string block;
    // 78 bytes a line times 13797 is 1076166 bytes; written 71 times that is 76407786, above the
    // 73400320 checked below. Repeating one block keeps the whole attachment out of the test's
    // memory.
    for (int i = 0; i < 13797; ++i) block += std::string(76, 'A') + "\r\n";
    return block;
  }();  // about 1 MiB
  for (int i = 0; i < 71; ++i) ASSERT_TRUE(write(lines));
  ASSERT_TRUE(write("--m--\r\n"));
  // Starts at 0, so a failed size query fails the check below.
  LARGE_INTEGER size = {};
  GetFileSizeEx(file, &size);
  CloseHandle(file);
  ASSERT_GE(size.QuadPart, 70LL * 1024 * 1024);

  BrowserPage page;
  ASSERT_TRUE(page.ok());
  ASSERT_EQ(page.navigate(path), S_OK);
  EXPECT_EQ(page.text(), L"The **body** of a large message.");
  DeleteFileW(path.c_str());
}

}  // namespace
