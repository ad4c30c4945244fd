#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeMessage2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// Parts that keep their text as it came (attached messages, what a signature covers, the text past the
// nesting bound) share one block of it rather than each copying it, so that a message nested deep
// costs a small multiple of its size.

namespace {

// Seventy multipart levels around the part: past the bound on nesting.
std::string nestedPastTheBound(const std::string& end, const std::string& part) {
  std::string text = part;
  for (int level = 0; level < 70; ++level) {
    const std::string boundary = "n" + std::to_string(level);
    text = "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + end + end + "--" + boundary + end + text +
           end + "--" + boundary + "--" + end;
  }
  return text;
}

// Longer than the first block a buffer gets.
std::string deepText(const std::string& end) {
  std::string text = "Content-Type: text/plain" + end + end + "deep text" + end;
  for (int line = 0; line < 2000; ++line) text += "line " + std::to_string(line) + " of the forwarded text" + end;
  return text;
}

// A forwarded message with a raw 8-bit subject, as clients write it, whose parts nest past the bound.
std::string forwarded(const std::string& end) {
  return "From: Sender <sender@example.org>" + end + "Subject: Fwd: Gr\xC3\xBC\xC3\x9F" + "e" + end +
         nestedPastTheBound(end, deepText(end));
}

std::string forwarding(const std::string& end) {
  return "Subject: outer" + end + "Content-Type: message/rfc822" + end + end + forwarded(end);
}

MimeMessage2& deepest(MimeMessage2& node) { return node.getNumParts() == 1 ? deepest(*node.getPart(0)) : node; }

std::string textOf(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

bool liesWithin(const DataBuffer& part, const uint8_t* begin, size_t size) {
  return part.getSize() != 0 && part.getData() >= begin && part.getData() + part.getSize() <= begin + size;
}

TEST(MimeKeptText, TextPastTheBoundSharesTheBlockOfTheMessageItIsIn) {
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "crlf" : "bare lf");
    const std::string text = forwarding(end);
    LogNull log;
    MimeMessage2 root;
    ASSERT_TRUE(root.loadWithAttachedMessages(text.data(), int(text.size()), false, log, false));
    std::unique_ptr<MimeMessage2> attached = root.takeAttachedMessage();
    ASSERT_NE(attached, nullptr);
    const DataBuffer& kept = deepest(*attached).getMimeBodyDb();
    EXPECT_NE(textOf(kept).find("deep text\r\n"), std::string::npos) << textOf(kept);
    const DataBuffer& message = root.getMimeBodyDb();
    EXPECT_TRUE(liesWithin(kept, message.getData(), message.getSize()));
  }
}

// Loaded from bytes as they came, the parts keep their stretches of those bytes, which stay theirs when
// the caller lets go of them.
TEST(MimeKeptText, PartsShareTheBytesTheyWereLoadedFrom) {
  const std::string end = "\r\n";
  const std::string signedParts =
      "Subject: signed" + end +
      "Content-Type: multipart/signed; protocol=\"application/pkcs7-signature\"; boundary=\"s\"" + end + end + "--s" +
      end + deepText(end) + "--s" + end + "Content-Type: application/pkcs7-signature" + end + end + "AAAA" + end +
      "--s--" + end;
  const struct {
    const char* name;
    std::string text;
    const DataBuffer& (*kept)(MimeMessage2& root);
    const char* opening;
  } cases[] = {
      {"a forwarded message", forwarding(end),
       [](MimeMessage2& root) -> const DataBuffer& { return root.getMimeBodyDb(); }, "From: Sender"},
      {"what a signature covers", signedParts,
       [](MimeMessage2& root) -> const DataBuffer& { return root.getSignedContentDb(); }, "Content-Type: text/plain"},
      {"text past the nesting bound", "Subject: deep" + end + nestedPastTheBound(end, deepText(end)),
       [](MimeMessage2& root) -> const DataBuffer& { return deepest(root).getMimeBodyDb(); }, "--n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = std::make_shared<DataBuffer>();
    ASSERT_TRUE(bytes->appendBytes(c.text.data(), uint32_t(c.text.size())));
    const uint8_t* block = bytes->getData();
    LogNull log;
    MimeMessage2 root;
    ASSERT_TRUE(root.loadWithAttachedMessages(bytes, log, false));
    bytes.reset();
    const DataBuffer& kept = c.kept(root);
    EXPECT_TRUE(liesWithin(kept, block, c.text.size()));
    EXPECT_EQ(textOf(kept).find(c.opening), 0u) << textOf(kept).substr(0, 200);
    EXPECT_NE(textOf(kept).find("deep text"), std::string::npos);
  }
}

// Kept text becomes the e-mail's body as a copy, which is then written out as a text: the copy has room
// for the text's closing zero byte, so that it need not be copied once more.
TEST(MimeKeptText, AKeptBodyTakenBecomesATextInItsOwnBlock) {
  const std::string text = forwarding("\r\n");
  LogNull log;
  MimeMessage2 root;
  ASSERT_TRUE(root.loadWithAttachedMessages(text.data(), int(text.size()), false, log, false));
  DataBuffer body;
  root.takeBody(body);
  const uint8_t* block = body.getData();
  StringBuffer written;
  ASSERT_TRUE(written.takeFromDataBuffer(body));
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(written.getString()), block);
  EXPECT_EQ(std::string(written.getString(), size_t(written.getSize())), forwarded("\r\n"));
}

}  // namespace
