/*
 * Builds small e-mail trees, assembles them into MIME text and compares the octets written,
 * covering charset declaration, transfer encoding, multipart layout and header words. Assembling
 * also changes the tree, since a charset can be declared or a field removed, so several tests read
 * the fields and the body back from the object afterwards. That check has to come after assemble.
 * The helpers here cut out the body or count pieces of the text, and the trees come from the
 * shared test helpers.
 */
#include "mail/charset/EncodingConvert.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/OsServices.h"
#include "mail/mime/Email2.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

namespace {

std::string assemble(Email2& email, LogBase& log) {
  StringBuffer out;
  EXPECT_TRUE(email.AssembleMime(&email, out, log, 0));
  return text(out);
}

std::string assemble(Email2& email) {
  LogNull log;
  return assemble(email, log);
}

// The body starts after the first blank line, hence the step over the four octets of CR LF CR LF.
// Text without a blank line gives an empty string.
std::string bodyOf(const std::string& mime) {
  size_t end = mime.find("\r\n\r\n");
  return end == std::string::npos ? "" : mime.substr(end + 4);
}

size_t count(const std::string& text, const std::string& piece) {
  size_t found = 0;
  // The search resumes one character after a match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

TEST(Email2Assemble, UndeclaredEightBitTextIsDeclared) {
  struct Case {
    const char* body;
    const char* encoding;
    const char* charset;
    const char* written;
    const char* held;
  };
  // The written text is what goes into the message, and the held text is the body left in the
  // object, UTF-8 even where Latin-1 is written. Some literals are split before "e" because a hex
  // escape takes in all the hex digits after it, and "\x9Fe" would be one number.
  const Case cases[] = {
      // Latin-1 bytes: held in UTF-8, written back in Latin-1.
      {"gr\xFC\xDF", nullptr, "iso-8859-1", "gr=FC=DF", "gr\xC3\xBC\xC3\x9F"},
      // UTF-8 that fits in Latin-1 is declared and written so too.
      {"gr\xC3\xBC\xC3\x9F"
       "e",
       nullptr, "iso-8859-1", "gr=FC=DFe",
       "gr\xC3\xBC\xC3\x9F"
       "e"},
      // UTF-8 beyond Latin-1 stays UTF-8: relabelling it would lose the characters.
      {"\xE6\x97\xA5 caf\xC3\xA9", nullptr, "utf-8", "=E6=97=A5 caf=C3=A9", "\xE6\x97\xA5 caf\xC3\xA9"},
      {"\xE6\x97\xA5", nullptr, "utf-8", "=E6=97=A5", "\xE6\x97\xA5"},
      {"caf\xE9", "8bit", "iso-8859-1", "caf\xE9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Email2> email(newEntity("text/plain", c.body));
    if (c.encoding != nullptr) email->setEncoding(c.encoding);
    std::string mime = assemble(*email);
    // The charset is read back from the object as well as from the text, as assembling must record
    // its choice in both.
    EXPECT_EQ(field(*email, "Content-Type"), std::string("text/plain; charset=\"") + c.charset + "\"") << c.body;
    EXPECT_NE(mime.find(std::string("charset=\"") + c.charset + "\""), std::string::npos) << mime;
    EXPECT_EQ(bodyOf(mime), c.written) << c.body;
    EXPECT_EQ(bodyText(*email), c.held) << c.body;
    // With no encoding set, assembling picks quoted-printable for these bodies; the row that sets
    // 8bit keeps its raw octet E9.
    if (c.encoding == nullptr) {
      EXPECT_NE(mime.find("Content-Transfer-Encoding: quoted-printable"), std::string::npos) << mime;
    }
  }
}

TEST(Email2Assemble, AttachmentsAndBinaryTextAreNeverRedeclared) {
  std::unique_ptr<Email2> attached(newEntity("text/plain", "caf\xE9", "attachment", "a.txt"));
  std::unique_ptr<Email2> zeros(new Email2());
  zeros->setContentType("text/plain", nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  // The length is passed because the zero byte would end a C string: the three octets are E9, 00
  // and 78.
  zeros->appendBody(reinterpret_cast<const uint8_t*>("\xE9\0x"), 3);
  for (Email2* email : {attached.get(), zeros.get()}) {
    std::string mime = assemble(*email);
    EXPECT_EQ(field(*email, "Content-Type").find("charset"), std::string::npos);
    EXPECT_EQ(field(*email, "Content-Transfer-Encoding"), "<none>");
  }
  // Assembling a second time still gives the same three raw octets, so the first pass left the
  // body alone.
  EXPECT_EQ(bodyOf(assemble(*zeros)), std::string("\xE9\0x", 3));
}

TEST(Email2Assemble, MultipartLayout) {
  std::unique_ptr<Email2> mixed(
      withParts(newEntity("multipart/mixed"), {newEntity("text/plain", "one"), newEntity("text/plain", "two")}));
  // A fixed boundary makes the delimiter lines known, so the whole body can be compared.
  mixed->setContentType(nullptr, nullptr, nullptr, nullptr, _mkCharset(), "b1", nullptr, nullptr);
  std::string mime = assemble(*mixed);
  EXPECT_EQ(bodyOf(mime),
            "This is a multi-part message in MIME format.\r\n\r\n"
            "--b1\r\nContent-Type: text/plain\r\n\r\none\r\n"
            "--b1\r\nContent-Type: text/plain\r\n\r\ntwo\r\n"
            "--b1--\r\n");

  std::unique_ptr<Email2> report(withParts(newEntity("multipart/report"), {newEntity("text/plain", "why")}));
  report->setContentType(nullptr, nullptr, nullptr, nullptr, _mkCharset(), "r", nullptr, nullptr);
  // A report gets no introductory sentence: its body opens directly with the five characters of
  // the first delimiter line.
  EXPECT_EQ(bodyOf(assemble(*report)).substr(0, 5), "--r\r\n");
}

TEST(Email2Assemble, AlternativeLosesItsTransferEncoding) {
  std::unique_ptr<Email2> email(withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "p")}));
  email->setEncoding("7bit");
  std::string mime = assemble(*email);
  EXPECT_EQ(mime.find("Content-Transfer-Encoding"), std::string::npos) << mime;
  // The field must be gone from the object too, not merely skipped in the output.
  EXPECT_EQ(field(*email, "Content-Transfer-Encoding"), "<none>");
}

TEST(Email2Assemble, HtmlIsWrittenWithOneMetaNamingItsCharset) {
  // The document's own meta names utf-8 while the part is declared windows-1252, so the old meta
  // has to be replaced, not joined by a second.
  std::unique_ptr<Email2> email(
      newEntity("text/html",
                "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
                "<body>caf\xC3\xA9</body></html>",
                nullptr, nullptr, "windows-1252"));
  std::string body = bodyOf(assemble(*email));
  std::string lowered = body;
  // The lowered copy serves to count tags in any case. The cast matters because the body holds the
  // octet E9, which may be a negative char, and tolower is undefined for such values.
  for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(count(lowered, "<meta"), 1u) << body;
  EXPECT_NE(body.find("charset=windows-1252"), std::string::npos) << body;
  EXPECT_NE(body.find("caf\xE9</body>"), std::string::npos) << body;

  std::unique_ptr<Email2> utf8(newEntity("text/html", "<p>x</p>", nullptr, nullptr, "utf-8"));
  // A utf-8 document without a meta is written as it stands, with none added.
  EXPECT_EQ(bodyOf(assemble(*utf8)), "<p>x</p>");
}

TEST(Email2Assemble, BodiesAreConvertedAndEncoded) {
  std::unique_ptr<Email2> base64(newEntity("application/octet-stream", "\x01\x02\x03"));
  base64->setEncoding("Base64");
  EXPECT_EQ(bodyOf(assemble(*base64)), "AQID\r\n");

  std::unique_ptr<Email2> latin2(newEntity("text/plain", "\xC5\x91", nullptr, nullptr, "iso-8859-2"));
  latin2->setEncoding("quoted-printable");
  // The UTF-8 pair C5 91 is the single octet F5 in iso-8859-2, so conversion to the charset comes
  // before the transfer encoding.
  EXPECT_EQ(bodyOf(assemble(*latin2)), "=F5");

  std::unique_ptr<Email2> ascii(newEntity("text/plain", "caf\xC3\xA9", nullptr, nullptr, "us-ascii"));
  DataBuffer ansi;
  // Non-ASCII text declared us-ascii is written in the system's ANSI code page, so the expected
  // octets are computed at run time from UTF-8 (65001) and not spelled out. The 5 counts octets,
  // as the last letter takes two.
  EncodingConvert().EncConvert(65001, int(mkGetACP()), reinterpret_cast<const uint8_t*>("caf\xC3\xA9"), 5, ansi);
  EXPECT_EQ(bodyOf(assemble(*ascii)), std::string(reinterpret_cast<const char*>(ansi.getData()), ansi.getSize()));
}

TEST(Email2Assemble, TextThatDoesNotConvertIsWrittenWholeWithANote) {
  // The first two characters do not exist in windows-1252. The whole body then stays UTF-8,
  // including the last letter, which would have converted, and the log says so.
  const char* body = "\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9";
  std::unique_ptr<Email2> email(newEntity("text/plain", body, nullptr, nullptr, "windows-1252"));
  email->setEncoding("8bit");
  RecordingLog log;
  EXPECT_EQ(bodyOf(assemble(*email, log)), body);
  EXPECT_NE(log.infos.find("written unconverted"), std::string::npos) << log.infos;
}

TEST(Email2Assemble, HeaderCharsetComesFromTheHtmlAlternative) {
  // The letter is E9 in both charsets, so the label of the encoded word alone tells which part was
  // chosen: the HTML part, although it comes second.
  std::unique_ptr<Email2> email(
      withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "p", nullptr, nullptr, "iso-8859-2"),
                                                     newEntity("text/html", "h", nullptr, nullptr, "windows-1252")}));
  email->setHeaderField("Subject", "caf\xC3\xA9");
  EXPECT_NE(assemble(*email).find("Subject: =?windows-1252?Q?caf=E9?="), std::string::npos);

  // When the HTML part declares no charset, the one of the plain text part is used.
  std::unique_ptr<Email2> plainOnly(
      withParts(newEntity("multipart/alternative"),
                {newEntity("text/plain", "p", nullptr, nullptr, "iso-8859-2"), newEntity("text/html", "h")}));
  plainOnly->setHeaderField("Subject", "caf\xC3\xA9");
  EXPECT_NE(assemble(*plainOnly).find("Subject: =?iso-8859-2?Q?caf=E9?="), std::string::npos);
}

TEST(Email2Assemble, NewMessageWithSenderAndAttachment) {
  std::unique_ptr<Email2> email(Email2::createNewEmail());
  email->setFromFullAddress("Joe <joe@example.com>");
  // The sender is set twice on purpose: the second call must not add another Return-Path.
  email->setFromFullAddress("Joe <joe@example.com>");
  LogNull log;
  email->setBody(StringBuffer("hello"), false, log);
  email->addAttachmentPart(
      Email2::createAttachmentPart("r.pdf", nullptr, reinterpret_cast<const uint8_t*>("%PDF\0\1"), 6));
  std::string mime = assemble(*email);
  EXPECT_EQ(count(mime, "Return-Path:"), 1u) << mime;
  // Even a plain ASCII name is written as an encoded word here, inside the quotes.
  EXPECT_NE(mime.find("From: \"=?utf-8?Q?Joe?=\" <joe@example.com>\r\n"), std::string::npos) << mime;
  // The octets 25 50 44 encode as JVBE and 46 00 01 as RgAB. One line break ends the base64 line
  // and a second belongs to the delimiter after it.
  EXPECT_NE(mime.find("\r\n\r\nJVBERgAB\r\n\r\n--"), std::string::npos) << mime;
  EXPECT_EQ(mime.substr(mime.size() - 4), "--\r\n");
}

}  // namespace
