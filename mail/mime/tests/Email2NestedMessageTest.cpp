#include "mail/core/ContentCoding.h"
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/Uu.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Forwarded-in-forwarded messages whose texts are longer than the first bytes a part keeps while the
// message around it is read: each level's text must come out whole and in its place.

namespace {

// Lines of text, about size bytes, that name where they come from.
std::string longText(const std::string& name, size_t size) {
  std::string lines;
  while (lines.size() < size) lines += name + " line " + std::to_string(lines.size()) + "\r\n";
  return lines;
}

std::string innermost(const std::string& name, size_t size) {
  return "Subject: " + name + "\r\nContent-Type: text/plain\r\n\r\n" + longText(name, size);
}

// A note, the forwarded messages, and a closing part: the forwarded texts sit between bytes of the
// level's own.
std::string forwarding(int level, const std::vector<std::string>& forwarded, const char* forwardedFields = "") {
  const std::string boundary = "level-" + std::to_string(level);
  std::string mime = "Subject: Fwd: level " + std::to_string(level) + "\r\nContent-Type: multipart/mixed; boundary=\"" +
                     boundary + "\"\r\n\r\n--" + boundary + "\r\nContent-Type: text/plain\r\n\r\nnote " +
                     std::to_string(level) + "\r\n";
  for (const std::string& message : forwarded)
    mime += "--" + boundary + "\r\nContent-Type: message/rfc822\r\n" + forwardedFields + "\r\n" + message + "\r\n";
  return mime + "--" + boundary + "\r\nContent-Type: text/plain\r\n\r\nafter " + std::to_string(level) + "\r\n--" +
         boundary + "--\r\n";
}

std::string chain(int depth, size_t innermostSize) {
  std::string mime = innermost("innermost", innermostSize);
  for (int level = depth; level >= 1; --level) mime = forwarding(level, {mime});
  return mime;
}

// The first place of each expected text in written, in order, each found after the one before.
void expectInOrder(const std::string& written, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& piece : expected) {
    size_t found = written.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of place: " << piece.substr(0, 40);
    at = found + piece.size();
  }
}

TEST(Email2NestedMessage, EveryLevelIsWrittenWholeInItsPlace) {
  const struct {
    const char* name;
    std::string mime;
    std::vector<std::string> inOrder;
  } cases[] = {
      {"one level", chain(1, 60000), {"note 1", longText("innermost", 60000), "after 1"}},
      {"three levels",
       chain(3, 120000),
       {"note 1", "note 2", "note 3", longText("innermost", 120000), "after 3", "after 2", "after 1"}},
      {"a short text inside long ones",
       forwarding(1, {forwarding(2, {innermost("short", 100)}) + longText("tail", 70000)}),
       {"note 1", "note 2", longText("short", 100), "after 2", "after 1"}},
      {"two long messages side by side, each forwarding another",
       forwarding(1, {chain(1, 60000), forwarding(3, {innermost("second", 80000)})}),
       {"note 1", "note 1", longText("innermost", 60000), "after 1", "note 3", longText("second", 80000), "after 3",
        "after 1"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    auto email = loadEmail(testCase.mime);
    ASSERT_NE(email, nullptr);
    const std::string written = assembled(*email);
    expectInOrder(written, testCase.inOrder);
    // Read again, the message writes the same text: nothing was left out or doubled.
    auto again = loadEmail(written);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(assembled(*again) == written);
  }
}

// A forwarded message that is itself transfer-encoded, inside another one, is written encoded, so its
// text must be whole before it is encoded.
TEST(Email2NestedMessage, AnEncodedForwardedMessageIsEncodedWhole) {
  const std::string forwardedText = chain(2, 60000);
  StringBuffer encoded;
  ASSERT_TRUE(ContentCoding().encodeBase64(forwardedText.data(), int(forwardedText.size()), encoded));
  auto email = loadEmail(forwarding(0, {forwarding(1, {text(encoded)}, "Content-Transfer-Encoding: base64\r\n")}));
  ASSERT_NE(email, nullptr);
  ASSERT_EQ(email->getNumParts(), 3);

  // The outer forwarded text, read again, holds the encoded one.
  auto outer = loadEmail(bodyText(*email->getPart(1)));
  ASSERT_NE(outer, nullptr);
  ASSERT_EQ(outer->getNumParts(), 3);
  expectInOrder(bodyText(*outer->getPart(1)), {"note 1", "note 2", longText("innermost", 60000), "after 2", "after 1"});
}

// A forwarded message's text handed on whole: as the attachment a lone attached part becomes, and to
// the uudecoder when its start names a block, here in the subject, that stands further on.
TEST(Email2NestedMessage, ALongForwardedTextIsHandedOnWhole) {
  DataBuffer content;
  content.appendStr("uuencoded content\r\n");
  StringBuffer block;
  Uu::uu_encode(content, "644", "notes.txt", block);
  const std::string forwarded =
      forwarding(2, {"Subject: begin 644 notes.txt\r\n\r\n" + longText("rest", 60000) + text(block) + "the end\r\n"});
  auto email = loadEmail(forwarding(1, {forwarded}));
  ASSERT_NE(email, nullptr);
  ASSERT_EQ(email->getNumParts(), 3);
  Email2& part = *email->getPart(1);
  EXPECT_EQ(attachmentNames(part), "notes.txt");
  expectInOrder(bodyText(part), {"note 2", longText("rest", 60000), "the end\r\n", "after 2"});

  auto lone =
      loadEmail(forwarding(1, {forwarding(2, {innermost("rest", 60000)})},
                           "Content-Disposition: attachment; filename=\"fwd.eml\"\r\nX-MS-Has-Attach: yes\r\n"));
  ASSERT_NE(lone, nullptr);
  ASSERT_EQ(lone->getNumParts(), 3);
  Email2& container = *lone->getPart(1);
  EXPECT_EQ(attachmentNames(container), "fwd.eml");
  LogNull log;
  ASSERT_EQ(container.getNumAttachments(log), 1);
  const DataBuffer& attached = *container.getAttachment(0)->getBodyBuffer();
  expectInOrder(std::string(reinterpret_cast<const char*>(attached.getData()), attached.getSize()),
                {"note 2", longText("rest", 60000), "after 2"});
}

// A forwarded text with 8-bit bytes and no 8-bit transfer encoding is read as US-ASCII as a whole, the
// same way whether it is short or long.
TEST(Email2NestedMessage, ALongEightBitForwardedTextIsReadLikeAShortOne) {
  auto forwardedBody = [](size_t lines) {
    std::string mime = "Subject: latin\r\nContent-Type: text/plain; charset=iso-8859-1\r\n\r\n";
    for (size_t line = 0; line < lines; ++line) mime += "caf\xE9 line " + std::to_string(line) + "\r\n";
    auto email = loadEmail(forwarding(1, {mime}));
    EXPECT_EQ(email->getNumParts(), 3);
    return bodyText(*email->getPart(1));
  };
  const std::string shortText = forwardedBody(3);
  const size_t firstLine = shortText.find(" line 0\r\n");
  ASSERT_NE(firstLine, std::string::npos);
  const size_t wordStart = shortText.rfind("\r\n", firstLine) + 2;
  const std::string word = shortText.substr(wordStart, firstLine - wordStart);

  const std::string longForwarded = forwardedBody(5000);
  ASSERT_GT(longForwarded.size(), 60000u);
  expectInOrder(longForwarded, {word + " line 0\r\n", word + " line 2500\r\n", word + " line 4999\r\n"});
}

// Past the nesting bound the innermost text is kept as it came: it comes out byte for byte in its
// place, long or short, 8-bit or not.
TEST(Email2NestedMessage, TextKeptPastTheNestingBoundIsWrittenAsItCame) {
  const int pastTheBound = Email2::deepestNesting / 2 + 4;
  const struct {
    const char* name;
    std::string innermost;
  } cases[] = {
      {"long", innermost("kept", 70000)},
      {"short", innermost("kept", 200)},
      {"8-bit", innermost("kept", 70000) + "caf\xC3\xA9 \xE9\r\n"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    std::string mime = testCase.innermost;
    for (int level = pastTheBound; level >= 1; --level) mime = forwarding(level, {mime});
    auto email = loadEmail(mime);
    ASSERT_NE(email, nullptr);
    const std::string written = assembled(*email);
    expectInOrder(written, {"note 1", "note 2", testCase.innermost, "after 2", "after 1"});
    // Every level's header ends in one blank line right before its first part (the levels written
    // afresh put their preamble between), the kept ones included.
    for (int level = 1; level <= pastTheBound; ++level) {
      const std::string boundary = "level-" + std::to_string(level);
      const std::string end = "boundary=\"" + boundary + "\"\r\n\r\n";
      const std::string first = "--" + boundary + "\r\n";
      EXPECT_TRUE(written.find(end + first) != std::string::npos ||
                  written.find(end + "This is a multi-part message in MIME format.\r\n\r\n" + first) !=
                      std::string::npos)
          << boundary;
    }
  }
}

}  // namespace
