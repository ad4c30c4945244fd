/*
 * Stores bodies in a MimeMessage2 by its converting setters and compares the bytes it then holds,
 * which for text are UTF-8. The second test reuses one node, so each call must replace the
 * previous body.
 */
#include "mail/mime/MimeMessage2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string body(MimeMessage2& node) {
  const DataBuffer& bytes = node.getMimeBodyDb();
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

// An empty name stands for a body that declares no charset.
_mkCharset charsetNamed(const char* name) {
  _mkCharset charset;
  charset.setByName(name);
  return charset;
}

TEST(MimeBody, TextConvertsToUtf8) {
  // In the mislabelled row, 81 is no character in windows-1250, so that reading fails and the
  // bytes stay as they are.
  const struct {
    const char* label;
    std::string bytes;
    const char* charset;
    bool isText;
    std::string body;
  } cases[] = {
      {"declared Latin-1", "caf\xE9", "iso-8859-1", true, "caf\xC3\xA9"},
      {"undeclared Latin-1", "caf\xE9", "", true, "caf\xC3\xA9"},
      {"undeclared UTF-8 of the Latin range", "caf\xC3\xA9", "", true, "caf\xC3\xA9"},
      {"undeclared UTF-8 beyond Latin-1 is never relabelled", "\xE6\x97\xA5\xD0\x96", "", true, "\xE6\x97\xA5\xD0\x96"},
      {"UTF-8 mislabelled Latin-2 that does not read as Latin-2", "\xC3\xA9\x81", "windows-1250", true, "\xC3\xA9\x81"},
      {"not text", "caf\xE9", "iso-8859-1", false, "caf\xE9"},
  };
  for (const auto& c : cases) {
    MimeMessage2 node;
    node.setBodyConverted(c.bytes.data(), static_cast<int>(c.bytes.size()), charsetNamed(c.charset), c.isText);
    EXPECT_EQ(body(node), c.body) << c.label;
    EXPECT_TRUE(node.isModified()) << c.label;
  }
}

TEST(MimeBody, TransferEncodings) {
  MimeMessage2 node;
  // The decoded bytes 68 69 would be a single UTF-16 character, yet they are kept as "hi". The
  // next call decodes to 68 00 69 00, which really is converted.
  EXPECT_FALSE(node.setBodyFromEncoded("BASE64", "aGk=", 4, charsetNamed("utf-16"), true));
  EXPECT_EQ(body(node), "hi");
  node.setBodyFromEncoded("base64", "aABpAA==", 8, charsetNamed("utf-16"), true);
  EXPECT_EQ(body(node), "hi");

  // 93 and 94 are control codes in ISO-8859-1, so they are read as the curly quotes of
  // windows-1252.
  EXPECT_TRUE(node.setBodyFromEncoded("quoted-printable", "=93q=94", 7, charsetNamed("iso-8859-1"), true));
  EXPECT_EQ(body(node), "\xE2\x80\x9Cq\xE2\x80\x9D");
  EXPECT_FALSE(node.setBodyFromQp("=C3=A9 utf-8", 12, charsetNamed("iso-8859-1")));
  EXPECT_EQ(body(node), "\xC3\xA9 utf-8");
  // After a UTF-8 byte order mark the lone E9 is left alone, though undeclared text without the
  // mark has it converted.
  EXPECT_FALSE(node.setBodyFromQp("=EF=BB=BFx=E9", 13, charsetNamed("")));
  EXPECT_EQ(body(node), "\xEF\xBB\xBFx\xE9");

  node.setBodyFromEncoded("binary", "\xE9", 1, charsetNamed("iso-8859-1"), false);
  EXPECT_EQ(body(node), "\xE9");
  node.setBodyFromEncoded("8bit", "\xE9", 1, charsetNamed("iso-8859-1"), true);
  EXPECT_EQ(body(node), "\xC3\xA9");

  node.setContentType("message/rfc822", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  node.setBodyFromEncoded("binary", "x", 1, charsetNamed(""), true);
  EXPECT_STREQ(node.getEncodingStr(), "8bit");
}

}  // namespace
