/*
 * Round-trips stored messages and compares what comes out with literal expected bytes. In the
 * first three tests copiesOf turns a fixture into two fresh trees, one by way of Email2's own
 * writer and one by way of MkEmail, and each check runs on both, with the label telling them
 * apart. Those tests install fake code pages before a message is read. The last test stays with a
 * single loaded MkEmail and checks its address getters and its output.
 */
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/MkEmail.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The fixtures of testdata/email-messages written for what a reader must get back: each goes through
// parse, assemble and parse again, and through the component's load and MIME text, and keeps its
// attachment bytes, its text and its addresses.
namespace {

std::string fixturePath(const char* name) { return std::string(TESTDATA_DIR) + "/email-messages/" + name; }

std::string fileBytes(const char* name) {
  // Binary mode keeps CRLF pairs as stored on platforms that translate line ends. A file that
  // cannot be opened gives an empty string, not an error.
  std::ifstream stream(fixturePath(name), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The message as the component hands it on.
std::string handedOut(MkEmail& email) {
  MkString mime;
  email.GetMime(mime);
  XString* text = mime.getImpl();
  // The explicit size keeps text after a zero byte, and the copy is made before mime goes out of
  // scope.
  return std::string(text->getUtf8(), size_t(text->getSizeUtf8()));
}

std::string handedOut(const char* name) {
  MkEmail email;
  email.put_Utf8(true);
  // EXPECT rather than ASSERT, since ASSERT needs a void function. After a failed load the test
  // goes on with whatever the object holds.
  EXPECT_TRUE(email.LoadEml(fixturePath(name).c_str())) << name;
  return handedOut(email);
}

// The copies a fixture is checked in: parsed, written and parsed again; and loaded by the component,
// handed out and parsed.
std::vector<std::pair<std::string, std::unique_ptr<Email2>>> copiesOf(const char* name) {
  std::vector<std::pair<std::string, std::unique_ptr<Email2>>> copies;
  std::unique_ptr<Email2> first = loadEmail(fileBytes(name));
  // Both entries are parsed from text, so they do not depend on first, which is gone when the
  // function returns.
  copies.emplace_back(std::string(name) + " written", loadEmail(assembled(*first)));
  copies.emplace_back(std::string(name) + " handed out", loadEmail(handedOut(name)));
  return copies;
}

// Returns the first attachment whose decoded name equals filename byte for byte, or nullptr if
// there is none.
Email2* attachmentNamed(Email2& email, const std::string& filename) {
  LogNull log;
  for (int i = 0; i < email.getNumAttachments(log); ++i) {
    Email2* attachment = email.getAttachment(i);
    StringBuffer name;
    attachment->getAttachmentFilename(name);
    if (text(name) == filename) return attachment;
  }
  return nullptr;
}

std::string attachmentBytes(Email2& email, const std::string& filename) {
  Email2* attachment = attachmentNamed(email, filename);
  if (attachment == nullptr) return "(no attachment " + filename + ")";
  const DataBuffer* body = attachment->getBodyBuffer();
  return std::string(reinterpret_cast<const char*>(body->getData()), body->getSize());
}

TEST(EmailFixtures, TextAttachmentsLeaveAsTheyCame) {
  FakeCodePages codePages;
  // Declared after codePages, so it is destroyed first and the service outlives its registration.
  ScopedService<SystemCodePages> installed(codePages);
  // The bytes are std::string with a length because the UTF-16 text holds zeros. In cafe.txt the
  // bytes are UTF-8 under a Latin-1 label: converting them by that label would turn C3 A9 into C3
  // 83 C2 A9, so an unchanged result shows that no conversion took place.
  const struct {
    const char* filename;
    std::string bytes;
    const char* charset;
  } attachments[] = {
      {"cafe.txt", "\xC3\xA9 caf\xC3\xA9", "iso-8859-1"},
      {"hi.txt", std::string("h\0i\0", 4), "utf-16"},
      {"nihongo.txt", "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x90\xE0\x96\xBE \xC3\xA9", "Shift_JIS"},
  };
  for (auto& [label, copy] : copiesOf("21-text-attachments-in-charsets.eml")) {
    for (const auto& attachment : attachments) {
      EXPECT_EQ(attachmentBytes(*copy, attachment.filename), attachment.bytes) << label;
      Email2* part = attachmentNamed(*copy, attachment.filename);
      // The next line dereferences part, so a missing attachment has to end the test here.
      ASSERT_NE(part, nullptr) << label;
      // The search is case-sensitive, so the charset name must also keep its spelling.
      EXPECT_NE(field(*part, "Content-Type").find(attachment.charset), std::string::npos) << label;
    }
    EXPECT_EQ(bodyText(*copy), "The three files are attached.") << label;
  }
}

// Each message keeps every line of its text: in the header block, in a bare part, around a UU block,
// in a page whose charset only its META names, and in parts split at an extended boundary.
TEST(EmailFixtures, NoTextIsLost) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  // Some literals are split because a hex escape swallows any hex digits after it: \x9C followed
  // by "Caf" would be read as one longer escape. An entry with \r\n inside also checks that its
  // two lines stay adjacent and in order.
  const struct {
    const char* fixture;
    std::vector<std::string> lines;
  } cases[] = {
      {"22-html-charset-in-meta.eml",
       {"<p>\xE2\x80\x9C"
        "Caf\xC3\xA9\xE2\x80\x9D costs 3 \xE2\x82\xAC today.</p>"}},
      {"23-header-then-text.eml",
       {"This line follows the header directly.", "So does this one.", "And a paragraph after a blank line."}},
      {"24-part-begins-with-text.eml", {"This part has no header at all.\r\nIts second line."}},
      {"25-no-header.eml", {"Hello, this text was saved without any header.", "It keeps its second paragraph too."}},
      {"26-text-around-uuencoded.eml", {"Here is the report.", "Call me about page two.\r\nRegards, Old"}},
      {"27-rfc2231-boundary.eml",
       {"Gr\xC3\xBC\xC3\x9F"
        "e aus K\xC3\xB6ln."}},
      {"29-body-before-nested-mixed.eml", {"A: the message text."}},
  };
  for (const auto& c : cases) {
    for (auto& [label, copy] : copiesOf(c.fixture)) {
      std::string body = bodyText(*copy);
      for (const std::string& line : c.lines)
        EXPECT_NE(body.find(line), std::string::npos) << label << ": " << line << "\nbody: " << body;
    }
  }
}

TEST(EmailFixtures, BlocksAndPartsKeepTheirPlace) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  for (auto& [label, copy] : copiesOf("26-text-around-uuencoded.eml")) {
    // The UU block has to leave the text and come back as a decoded attachment, not appear in both
    // places.
    EXPECT_EQ(bodyText(*copy).find("begin 644"), std::string::npos) << label;
    EXPECT_EQ(attachmentBytes(*copy, "report.txt"), "The report is ready. The numbers are in the table.\n") << label;
  }
  for (auto& [label, copy] : copiesOf("27-rfc2231-boundary.eml")) {
    EXPECT_EQ(copy->getNumParts(), 2) << label;
    EXPECT_EQ(attachmentBytes(*copy, "\xE2\x82\xAC.bin"), std::string("\0\1\2\xFF", 4)) << label;
  }
  for (auto& [label, copy] : copiesOf("29-body-before-nested-mixed.eml")) {
    // The message text has to be found beside the nested multipart, not inside it.
    Email2* plain = copy->findPlainAlternative();
    ASSERT_NE(plain, nullptr) << label;
    EXPECT_EQ(bodyText(*plain), "A: the message text.") << label;
  }
  for (auto& [label, copy] : copiesOf("22-html-charset-in-meta.eml")) {
    StringBuffer charset;
    copy->getCharsetName(charset);
    // The charset is known from the page's META alone; the header field must stay a bare
    // text/html, with no charset written into it.
    EXPECT_EQ(text(charset), "windows-1252") << label;
    EXPECT_EQ(field(*copy, "Content-Type"), "text/html") << label;
  }
}

TEST(EmailFixtures, BounceSenderAndGroupMembers) {
  MkEmail email;
  email.put_Utf8(true);
  ASSERT_TRUE(email.LoadEml(fixturePath("28-bounce-and-groups.eml").c_str()));
  MkString from;
  email.get_From(from);
  // The getter quotes the display name and keeps the empty address, while the MIME text checked
  // below has the same name without quotes.
  EXPECT_STREQ(from.getUtf8(), "\"MAILER DAEMON\" <>");
  std::vector<std::string> to;
  for (int i = 0;; ++i) {
    MkString recipient;
    // GetTo returns false past the last recipient, which ends the loop. The exact comparison below
    // also shows that a group adds its members but no entry of its own.
    if (!email.GetTo(i, recipient)) break;
    to.push_back(recipient.getUtf8());
  }
  EXPECT_EQ(to, (std::vector<std::string>{"ann@example.com", "bob@example.org"}));
  std::string mime = handedOut(email);
  EXPECT_NE(mime.find("From: MAILER DAEMON <>\r\n"), std::string::npos) << mime;
}

}  // namespace
