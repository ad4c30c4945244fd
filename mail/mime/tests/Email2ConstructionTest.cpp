/*
 * Checks what Email2 makes of raw MIME text: which parts it moves, wraps, drops or converts while
 * reading, and what it writes back. Most tests pass a literal message through load, which calls
 * Email2::createFromMimeObject2 with an unwrapper that keeps security layers, and then inspect the
 * resulting tree. Tests about secured messages call that function directly with an unwrapper of
 * their own, to see whether the source text is consumed. The later tests read stored messages from
 * disk and compare structure, bodies and header fields, the latter also after writing the message
 * and reading it again.
 */
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/SecurityUnwrapper.h"
#include "mail/mime/Uu.h"
#include "mail/mime/tests/EmailTestTree.h"
#include "mail/pki/UnwrapInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Parses a message and checks that the source text was consumed, which is expected here even for a
// signed message. Tests that want the text kept cannot go through this helper and call
// createFromMimeObject2 themselves.
std::unique_ptr<Email2> load(const std::string& mime, LogBase& log) {
  StringBuffer text;
  text.appendN(mime.data(), int(mime.size()));
  LayersKeptUnwrapper unwrapper;
  std::unique_ptr<Email2> email(Email2::createFromMimeObject2(text, true, unwrapper, log, false));
  EXPECT_EQ(text.getSize(), 0);
  return email;
}

// For tests that have no interest in the log.
std::unique_ptr<Email2> load(const std::string& mime) {
  LogNull log;
  return load(mime, log);
}

// Encodes content as a block with mode 644, so its first line reads begin 644 followed by the
// name. The test for late blocks searches the body for exactly that line.
std::string uuBlock(const char* name, const std::string& content) {
  DataBuffer bytes;
  bytes.appendBytes(content.data(), uint32_t(content.size()));
  StringBuffer out;
  Uu::uu_encode(bytes, "644", name, out);
  return text(out);
}

TEST(Email2Construction, SenderRecipientsAndDate) {
  auto email = load(
      "From: =?utf-8?Q?J=C3=B6rg?= <jm@example.de>\r\n"
      "To: Ann <ann@example.com>\r\nCc: c@example.com\r\nTo: bob@example.org\r\n"
      "Date: Tue, 05 Mar 2013 07:08:09 +0000\r\nSubject: hi\r\n\r\nbody\r\n");
  // The encoded word comes out as UTF-8, and the display name is put in quotes although the source
  // had none.
  StringBuffer from;
  email->getFromFullAddress(from);
  EXPECT_EQ(text(from), "\"J\xC3\xB6rg\" <jm@example.de>");
  // Recipients are counted from zero across both To fields, and the Cc between them is not
  // counted. Index 1 is therefore bob, and index 2 is past the end and reports failure.
  StringBuffer to;
  ASSERT_TRUE(email->getToAddr(1, to));
  EXPECT_EQ(text(to), "bob@example.org");
  EXPECT_FALSE(email->getToAddr(2, to));
  ZuradidSysTime date;
  email->getDate(date);
  EXPECT_EQ(date.year, 2013);
  EXPECT_EQ(field(*email, "Subject"), "hi");
  // The final line break belongs to the body of a message without parts. Inside a multipart, the
  // break before a boundary belongs to the boundary, so those bodies are expected without it.
  EXPECT_EQ(bodyText(*email), "body\r\n");
}

TEST(Email2Construction, APdfOnlyMessageBecomesMixed) {
  auto email = load(
      "Subject: scan\r\nContent-Type: application/pdf; name=\"scan.pdf\"\r\n"
      "Content-Disposition: attachment; filename=\"scan.pdf\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQ=\r\n");
  // The message is wrapped: an empty text part comes first and the PDF becomes the second part.
  EXPECT_EQ(typeOf(*email), "multipart/mixed");
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(typeOf(*email->getPart(0)), "text/plain");
  EXPECT_EQ(bodyText(*email->getPart(0)), "");
  EXPECT_EQ(attachmentNames(*email), "scan.pdf");
  // Twelve base64 characters with one padding sign make 8 bytes, so the body is held decoded.
  EXPECT_EQ(email->getAttachment(0)->getBodyBuffer()->getSize(), 8u);
  // The disposition describes the PDF and must go with it. Left on the root, it would mark the
  // whole message as an attachment.
  EXPECT_EQ(field(*email, "Content-Disposition"), "<none>");
}

// A lone text attachment keeps the charset it declares and its bytes, unconverted.
TEST(Email2Construction, ALoneTextAttachmentKeepsItsCharsetAndBytes) {
  // The first two bytes would be one character in UTF-8 and the last byte is no valid UTF-8, so a
  // conversion from either charset would show up as changed bytes.
  auto email = load(
      "Subject: notes\r\nContent-Type: text/plain; charset=iso-8859-1; name=\"n.txt\"\r\n"
      "Content-Disposition: attachment; filename=\"n.txt\"\r\n\r\n\xC3\xA9t\xE9");
  ASSERT_EQ(email->getNumParts(), 2);
  Email2& attachment = *email->getPart(1);
  EXPECT_NE(field(attachment, "Content-Type").find("iso-8859-1"), std::string::npos);
  const DataBuffer* bytes = attachment.getBodyBuffer();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->getData()), bytes->getSize()), "\xC3\xA9t\xE9");
  // No transfer encoding was declared, so the written form must equal the held bytes as well.
  StringBuffer written;
  LogNull log;
  attachment.getEncodedBody(written, log);
  EXPECT_EQ(text(written), "\xC3\xA9t\xE9");
}

// An inline text part is held as UTF-8; its bytes in the charset it declares are the ones the sender
// wrote, whatever its transfer encoding. An attachment's bytes were never converted.
TEST(Email2Construction, DeclaredCharsetBodyGivesBackTheSendersBytes) {
  const struct {
    const char* headers;
    const char* content;
    // The bytes in memory after loading: UTF-8 for inline text, the original bytes for anything
    // else.
    const char* held;
    // The bytes that getDeclaredCharsetBody must give. In the Big5 row four bytes are held as six
    // in UTF-8 and come back as the same four; in the attachment row all three values are equal.
    const char* declared;
  } cases[] = {
      {"Content-Type: text/plain; charset=Big5\r\nContent-Transfer-Encoding: 8bit\r\n", "\xA4\xA4\xA4\xE5",
       "\xE4\xB8\xAD\xE6\x96\x87", "\xA4\xA4\xA4\xE5"},
      {"Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n", "caf=E9",
       "caf\xC3\xA9", "caf\xE9"},
      {"Content-Type: text/plain; charset=iso-8859-1\r\nContent-Disposition: attachment; filename=n.txt\r\n",
       "\xC3\xA9t\xE9", "\xC3\xA9t\xE9", "\xC3\xA9t\xE9"},
      {"Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n", "/w==", "\xFF", "\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headers);
    // A plain body goes first so that the part under test is the second one and is not taken for
    // the message's main text.
    auto email = load(std::string("Content-Type: multipart/mixed; boundary=b\r\n\r\n"
                                  "--b\r\nContent-Type: text/plain\r\n\r\nbody\r\n--b\r\n") +
                      c.headers + "\r\n" + c.content + "\r\n--b--\r\n");
    ASSERT_EQ(email->getNumParts(), 2);
    Email2& part = *email->getPart(1);
    const DataBuffer& held = *part.getBodyBuffer();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.getData()), held.getSize()), c.held);
    DataBuffer declared;
    LogNull log;
    ASSERT_TRUE(part.getDeclaredCharsetBody(declared, log));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(declared.getData()), declared.getSize()), c.declared);
  }
}

TEST(Email2Construction, PlainAndHtmlSideBySideBecomeAlternatives) {
  const std::string parts =
      "--b\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
      "--b\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n";
  const std::string pdf =
      "--b\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment; "
      "filename=a.pdf\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBE\r\n";
  // The two bodies move into a new multipart/alternative, which takes the first place, and the PDF
  // stays beside it. Three parts in the source thus become two under the root.
  auto withAttachment = load("Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n" + parts + pdf + "--b--\r\n");
  EXPECT_EQ(typeOf(*withAttachment), "multipart/mixed");
  ASSERT_EQ(withAttachment->getNumParts(), 2);
  const Email2& alternative = *withAttachment->getPart(0);
  EXPECT_EQ(typeOf(alternative), "multipart/alternative");
  ASSERT_EQ(alternative.getNumParts(), 2);
  EXPECT_EQ(typeOf(*alternative.getPart(0)), "text/plain");
  EXPECT_EQ(typeOf(*alternative.getPart(1)), "text/html");
  EXPECT_EQ(attachmentNames(*withAttachment), "a.pdf");

  // With nothing besides the two bodies no extra level is needed: the root itself changes from
  // mixed to alternative.
  auto bodiesOnly = load("Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n" + parts + "--b--\r\n");
  EXPECT_EQ(typeOf(*bodiesOnly), "multipart/alternative");
  EXPECT_EQ(bodiesOnly->getNumParts(), 2);
  // The next line dereferences the result, so a null has to end the test here.
  ASSERT_NE(bodiesOnly->findHtmlBody(), nullptr);
  EXPECT_EQ(bodyText(*bodiesOnly->findHtmlBody()), "<p>html</p>");
}

TEST(Email2Construction, UuBlocksNearTheStartBecomeAttachments) {
  // The content is 17 characters plus a line break, the 19 bytes checked below. The count would
  // differ if the decoder dropped or converted the break.
  const std::string block = uuBlock("notes.txt", "uuencoded content\r\n");
  auto email = load("Subject: uu\r\nContent-Type: text/plain\r\n\r\nSee the file.\r\n\r\n" + block);
  EXPECT_EQ(typeOf(*email), "multipart/mixed");
  EXPECT_EQ(attachmentNames(*email), "notes.txt");
  EXPECT_EQ(email->getAttachment(0)->getBodyBuffer()->getSize(), 19u);
  // The block is cut out of the text, but the blank line before it stays.
  EXPECT_EQ(bodyText(*email), "See the file.\r\n\r\n");

  // The text between and after the blocks stays too.
  auto around = load("Subject: uu\r\nContent-Type: text/plain\r\n\r\nBefore.\r\n" + block + "Between.\r\n" +
                     uuBlock("more.txt", "x") + "After the end.\r\n");
  EXPECT_EQ(attachmentNames(*around), "notes.txt,more.txt");
  EXPECT_EQ(bodyText(*around), "Before.\r\nBetween.\r\nAfter the end.\r\n");

  // With 50001 characters and a line break in front, the block lies too far into the text to be
  // looked for. The message keeps its type, and the encoded lines stay readable in the body.
  auto late = load("Subject: uu\r\nContent-Type: text/plain\r\n\r\n" + std::string(50001, 'x') + "\r\n" + block);
  EXPECT_EQ(typeOf(*late), "text/plain");
  EXPECT_EQ(attachmentNames(*late), "");
  EXPECT_NE(bodyText(*late).find("begin 644 notes.txt"), std::string::npos);
}

TEST(Email2Construction, AppleDoubleKeepsTheDataFork) {
  auto email = load(
      "Content-Type: multipart/mixed; boundary=\"m\"\r\n\r\n"
      "--m\r\nContent-Type: text/plain\r\n\r\nsee photo\r\n"
      "--m\r\nContent-Type: multipart/appledouble; boundary=\"a\"\r\n\r\n"
      "--a\r\nContent-Type: application/applefile; name=\"photo.jpg\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\nAAUWBw==\r\n"
      "--a\r\nContent-Type: image/jpeg; name=\"photo.jpg\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n/9j/4A==\r\n--a--\r\n--m--\r\n");
  // The multipart/appledouble container is replaced by its image part, so the root still has two
  // children and the application/applefile part is gone.
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(typeOf(*email->getPart(1)), "image/jpeg");
  // Neither source part had a disposition; it is added so that the photo is listed as an
  // attachment.
  EXPECT_EQ(field(*email->getPart(1), "Content-Disposition"), "attachment");
  EXPECT_EQ(attachmentNames(*email), "photo.jpg");
  // Eight base64 characters with two padding signs make 4 bytes.
  EXPECT_EQ(email->getAttachment(0)->getBodyBuffer()->getSize(), 4u);
}

TEST(Email2Construction, Utf16HtmlWithoutCharsetBecomesUtf8) {
  // The 16 decoded bytes hold 8 characters of two bytes each. As no charset is declared, the
  // encoding has to be recognised from the bytes, and the charset name must then say utf-8 to
  // match the converted body.
  auto email = load(
      "Content-Type: text/html\r\nContent-Transfer-Encoding: base64\r\n\r\n"
      "PABwAD4A6QA8AC8AcAA+AA==\r\n");
  StringBuffer charset;
  email->getCharsetName(charset);
  EXPECT_EQ(text(charset), "utf-8");
  EXPECT_EQ(bodyText(*email), "<p>\xC3\xA9</p>");
}

TEST(Email2Construction, AttachedMessagesAreRewritten) {
  // The inner message uses bare line feeds. Its body is parsed and written again, which is why the
  // searches below expect CRLF after the subject and around the text.
  auto email = load(
      "Content-Type: multipart/mixed; boundary=\"m\"\r\n\r\n"
      "--m\r\nContent-Type: text/plain\r\n\r\ncover\r\n"
      "--m\r\nContent-Type: message/rfc822\r\n\r\n"
      "Subject: inner\nContent-Type: text/plain\n\ninner text\n\r\n--m--\r\n");
  ASSERT_EQ(email->getNumParts(), 2);
  const Email2& attached = *email->getPart(1);
  EXPECT_EQ(typeOf(attached), "message/rfc822");
  std::string rewritten = bodyText(attached);
  EXPECT_NE(rewritten.find("Subject: inner\r\n"), std::string::npos) << rewritten;
  EXPECT_NE(rewritten.find("\r\n\r\ninner text\r\n"), std::string::npos) << rewritten;
}

// Records a signed message as one with a security layer and leaves it as it is.
class SignedMarkingUnwrapper : public SecurityUnwrapper {
 public:
  // Looks at the message it is handed and changes nothing in it. The reset comes first so that the
  // flag reflects this message and not whatever the info object held before.
  void unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase&, bool) override {
    info.reset();
    info.hadSecurityLayer = mime.isMultipartSigned();
  }
};

// A consumed text is let go once read, except for a secured message: the caller keeps that one as it
// came, to write it back unchanged.
TEST(Email2Construction, ConsumedTextStaysOnlyForSecuredMessages) {
  const struct {
    const char* mime;
    // True when the text must still hold the whole message after the call; false when it must be
    // empty. The forwarded case is false because the signature belongs to the inner message, not
    // to the one being read.
    bool kept;
  } cases[] = {
      {"Subject: plain\r\nContent-Type: text/plain\r\n\r\ntext\r\n", false},
      {"Subject: forwarded\r\nContent-Type: message/rfc822\r\n\r\nSubject: inner\nContent-Type: "
       "multipart/signed; boundary=\"s\"\n\n--s\ntext\n--s--\n",
       false},
      {"Subject: signed\r\nContent-Type: multipart/signed; protocol=\"application/pkcs7-signature\"; "
       "boundary=\"s\"\r\n\r\n--s\r\nContent-Type: text/plain\r\n\r\nsigned\r\n--s\r\n"
       "Content-Type: application/pkcs7-signature\r\n\r\nMIIB\r\n--s--\r\n",
       true},
  };
  for (const auto& c : cases) {
    // This local hides the helper of the same name, so the content is read with getString below.
    StringBuffer text(c.mime);
    SignedMarkingUnwrapper unwrapper;
    LogNull log;
    std::unique_ptr<Email2> email(Email2::createFromMimeObject2(text, true, unwrapper, log, false));
    ASSERT_NE(email, nullptr) << c.mime;
    EXPECT_EQ(text.getString(), std::string(c.kept ? c.mime : "")) << c.mime;
  }
}

// The signed message inside a forwarded one stays byte for byte as it came, its own preamble and all,
// while the forwarding message around it is read and written back.
TEST(Email2Construction, SecuredAttachedMessageKeepsItsBytes) {
  // The line signed below stands before the first boundary and so belongs to no part. It can come
  // through only if the text of the signed message is carried over as a whole.
  const std::string inner =
      "Subject: inner\r\nContent-Type: multipart/signed; boundary=\"s\"\r\n\r\nsigned below\r\n--s\r\n"
      "Content-Type: text/plain\r\n\r\ntext\r\n--s--\r\n";
  // Three levels: the outer message holds one called middle, which holds the signed one. The body
  // of the outer entity is therefore the text of middle, which must contain its own subject and,
  // after a blank line, every byte of inner.
  StringBuffer text(
      ("Content-Type: message/rfc822\r\n\r\nSubject: middle\r\nContent-Type: message/rfc822\r\n\r\n" + inner).c_str());
  SignedMarkingUnwrapper unwrapper;
  LogNull log;
  std::unique_ptr<Email2> email(Email2::createFromMimeObject2(text, true, unwrapper, log, false));
  ASSERT_NE(email, nullptr);
  const std::string middle = bodyText(*email);
  EXPECT_NE(middle.find("Subject: middle\r\n"), std::string::npos) << middle;
  EXPECT_NE(middle.find("\r\n\r\n" + inner), std::string::npos) << middle;
}

TEST(Email2Construction, DeeplyNestedMessagesStopAtTheBoundAndKeepTheirText) {
  std::string mime = "Subject: innermost\r\n\r\ndeep text\r\n";
  // Each pass wraps the message so far in one more message/rfc822, from the inside out. Ten levels
  // beyond the limit keep the test valid if the constant changes.
  for (int level = 0; level < Email2::deepestNesting + 10; ++level)
    mime = "Content-Type: message/rfc822\r\n\r\n" + mime;
  RecordingLog log;
  auto email = load(mime, log);
  ASSERT_NE(email, nullptr);
  // The limit must be noted in the log, and the levels below it must not vanish: the innermost
  // text is still found in the written message.
  EXPECT_NE(log.infos.find("nested too deeply"), std::string::npos);
  EXPECT_NE(assembled(*email).find("deep text"), std::string::npos);
}

TEST(Email2Construction, SignedLayersStayWhileUnwrappingIsUnavailable) {
  RecordingLog log;
  auto email = load(
      "Content-Type: multipart/signed; protocol=\"application/pkcs7-signature\"; "
      "boundary=\"s\"\r\n\r\n--s\r\nContent-Type: text/plain\r\n\r\nsigned text\r\n"
      "--s\r\nContent-Type: application/pkcs7-signature\r\nContent-Transfer-Encoding: base64\r\n\r\n"
      "MIIB\r\n--s--\r\n",
      log);
  EXPECT_NE(log.infos.find("layers are kept"), std::string::npos) << log.infos;
  // Both parts are still there since no layer was removed. The signature stays a part of the tree
  // without being listed as an attachment, and the body is the signed text.
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(bodyText(*email), "signed text");
  EXPECT_EQ(attachmentNames(*email), "");
}

TEST(Email2Construction, UndeclaredLatin1IsWrittenAsLatin1QuotedPrintable) {
  // A lone E9 byte before a line break is no valid UTF-8, and no charset is declared, so the text
  // is taken as Latin-1. In memory it becomes UTF-8, but the written message names iso-8859-1 and
  // carries the single byte as =E9.
  auto email = load("Subject: x\r\n\r\ncaf\xE9\r\n");
  std::string mime = assembled(*email);
  EXPECT_EQ(bodyText(*email), "caf\xC3\xA9\r\n");
  EXPECT_NE(mime.find("charset=\"iso-8859-1\""), std::string::npos) << mime;
  EXPECT_NE(mime.find("Content-Transfer-Encoding: quoted-printable\r\n"), std::string::npos) << mime;
  EXPECT_NE(mime.find("\r\n\r\ncaf=E9\r\n"), std::string::npos) << mime;
}

TEST(Email2Construction, MhtPagesGetRelativeLocations) {
  auto email = load(
      "Content-Type: multipart/related; boundary=\"r\"\r\n\r\n"
      "--r\r\nContent-Type: text/html\r\nContent-Location: file:///C:/Users/ann/page.htm\r\n\r\n"
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><img src=page_files/image001.png>\r\n"
      "--r\r\nContent-Type: image/png\r\nContent-Location: file:///C:/Users/ann/page_files/image001.png\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\niVBO\r\n"
      "--r\r\nContent-Type: text/xml\r\nContent-Location: file:///C:/Users/ann/page_files/filelist.xml\r\n"
      "\r\n<xml/>\r\n"
      "--r\r\nContent-Type: text/plain\r\n\r\nno location\r\n--r--\r\n");
  LogNull log;
  email->fixMhtContentLocations(log);
  // Four parts were written and three are left: filelist.xml is gone, so index 2 is the plain text
  // part.
  ASSERT_EQ(email->getNumParts(), 3);
  EXPECT_EQ(field(*email->getPart(0), "Content-Location"), "page.htm");
  EXPECT_EQ(field(*email->getPart(1), "Content-Location"), "page_files/image001.png");
  EXPECT_EQ(field(*email->getPart(2), "Content-Location"), "<none>");

  // A page that is not inside a multipart/related keeps its absolute location.
  auto plainPage = load("Content-Type: text/html\r\nContent-Location: file:///C:/a/page.htm\r\n\r\n<p>x</p>\r\n");
  plainPage->fixMhtContentLocations(log);
  EXPECT_EQ(field(*plainPage, "Content-Location"), "file:///C:/a/page.htm");
}

}  // namespace

namespace {

// Binary mode keeps the line endings as stored, which matters because bodies are compared with
// their CRLF. A file that cannot be opened gives an empty string instead of an error.
std::string readFixture(const char* name, const char* folder = "email-messages") {
  std::ifstream stream(std::string(TESTDATA_DIR) + "/" + folder + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The fixtures are read under the ANSI page of a Western Windows system, wherever the tests run.
TEST(Email2Construction, MessageFixtures) {
  FakeCodePages codePages;
  // Declared after codePages and so destroyed before it, which means the installed reference does
  // not outlive the object.
  ScopedService<SystemCodePages> installed(codePages);
  struct Case {
    const char* file;
    const char* rootType;
    const char* attachments;
    const char* body;
    // Rows that leave out the last value read from this folder.
    const char* folder = "email-messages";
  };
  // An empty root type means that the message has no Content-Type. The third column lists
  // attachments only: the related image and attached messages do not appear in it, and winmail.dat
  // is listed as a single file. Some literals are split in the middle of a word because a hex
  // escape takes in every hex digit that follows: the a of aljem would otherwise become part of
  // the escape before it.
  const Case cases[] = {
      {"01-lone-pdf.eml", "multipart/mixed", "scan0042.pdf", ""},
      {"02-plain-html-and-attachment.eml", "multipart/mixed", "ordre.xls", "R\xC3\xA9union \xC3\xA0 10h."},
      {"03-uuencoded.eml", "multipart/mixed", "report.txt", "Here is the report.\r\n\r\n"},
      {"04-appledouble.eml", "multipart/mixed", "beach.jpg", "Photo attached."},
      {"05-related-inline-image.eml", "multipart/related", "",
       "<html><body><img src=\"cid:logo@x\"><p>Gr\xC3\xBC\xC3\x9F"
       "e</p></body></html>"},
      {"06-forwarded-message.eml", "multipart/mixed", "", "See below."},
      {"07-undeclared-latin1.eml", "", "", "na\xC3\xAFve caf\xC3\xA9\r\n"},
      {"08-undeclared-utf8.eml", "", "", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x82\xAC\r\n"},
      {"09-signed.eml", "multipart/signed", "", "Signed words."},
      {"10-utf16-html.eml", "text/html", "", "<p>\xC3\xA9t\xC3\xA9</p>"},
      {"11-flowed-cyrillic.eml", "text/plain", "",
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80!\r\n"},
      {"12-lf-only-alternative.eml", "multipart/alternative", "", "line one\r\nline two"},
      {"13-tnef-winmail.eml", "multipart/mixed", "winmail.dat", "Ritningarna bifogas."},
      {"14-inline-pgp.eml", "text/plain", "",
       "-----BEGIN PGP SIGNED MESSAGE-----\r\nHash: SHA256\r\n\r\nDer neue Schluessel liegt im Wiki.\r\n"
       "- -- \r\nBruno\r\n-----BEGIN PGP SIGNATURE-----\r\n\r\n"
       "iQEzBAEBCAAdFiEEq2x7c0xRb3p1bGF0dGhvdXNlLWV4YW1wbGUACgkQbGV1Y2h0\r\n"
       "dHVybUV4YW1wbGVLZXlJZGVudGlmaWVyMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAw\r\n=Qk7x\r\n"
       "-----END PGP SIGNATURE-----\r\n"},
      {"15-name-only-in-content-type.eml", "multipart/mixed", "fatura-0311.pdf", "Segue a fatura de mar\xC3\xA7o."},
      {"16-encoded-filenames.eml", "multipart/mixed",
       "Zpr\xC3\xA1va o \xC4\x8Dinnosti.doc,\xC3\x85rsrapport f\xC3\xB6r f\xC3\xB6reningen 2025.xlsx",
       "Dv\xC4\x9B p\xC5\x99\xC3\xADlohy."},
      {"17-raw-utf8-header.eml", "multipart/mixed", "Ponuda \xC5\xA0koja.txt",
       "\xC5\xA0"
       "aljem ponudu."},
      {"18-alternative-in-related-in-mixed.eml", "multipart/mixed", "ohjelma.pdf", "Kev\xC3\xA4t tulee."},
      {"19-attached-message-with-attachments.eml", "multipart/mixed", "", "Siehe unten."},
      {"20-empty-body.eml", "text/plain", "", ""},
      {"14-calendar-invitation.eml", "multipart/mixed", "invite.ics",
       "Quartalsplanung, Dienstag 10.03. um 10:00 \xE2\x80\x93 11:00.", "mime-messages"},
      {"15-delivery-report.eml", "multipart/report", "",
       "I'm sorry to have to inform you that your message could not\r\nbe delivered to one or more recipients.\r\n\r\n"
       "<nils@ostkust.example>: host mx.ostkust.example said: 550 5.1.1 User unknown\r\n",
       "mime-messages"},
      {"16-missing-close-boundary.eml", "multipart/mixed", "map.gif", "The map is attached.", "mime-messages"},
      {"18-long-header-empty-parts.eml", "multipart/mixed",
       "Protokoll der Jahresversammlung des Kleingartenvereins am Moorweg Protokoll der Jahresversammlung des "
       "Kleingartenvereins am Moorweg Protokoll der Jahresversammlung des Kleingartenvereins am Moorweg "
       "final.txt,leer.bin",
       "", "mime-messages"},
  };
  for (const Case& c : cases) {
    std::string raw = readFixture(c.file, c.folder);
    // Catches a missing fixture before it is parsed as an empty message, which would fail with
    // misleading differences.
    ASSERT_FALSE(raw.empty()) << c.file;
    auto email = load(raw);
    EXPECT_EQ(typeOf(*email), c.rootType) << c.file;
    EXPECT_EQ(attachmentNames(*email), c.attachments) << c.file;
    Email2* plain = email->findPlainAlternative();
    Email2* html = email->findHtmlBody();
    // Plain text is preferred, then HTML. The message itself is the last resort, so there is
    // always an entity to read from.
    Email2* text = plain != nullptr ? plain : html != nullptr ? html : email.get();
    EXPECT_EQ(bodyText(*text), c.body) << c.file;
  }
}

TEST(Email2Construction, AttachedMessageKeepsItsOwnAttachments) {
  // The table above expects no attachments for this same message. Those of the attached message
  // show up once its body, a complete message with its own header, is loaded as a message in its
  // own right.
  auto email = load(readFixture("19-attached-message-with-attachments.eml"));
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(typeOf(*email->getPart(1)), "message/rfc822");
  auto inner = load(bodyText(*email->getPart(1)));
  EXPECT_EQ(field(*inner, "Subject"), "Angebot Dachdecker");
  EXPECT_EQ(attachmentNames(*inner), "angebot.pdf,dach.jpg");
  EXPECT_EQ(inner->getAttachment(0)->getBodyBuffer()->getSize(), 16u);
  EXPECT_EQ(inner->getAttachment(1)->getBodyBuffer()->getSize(), 10u);
}

// Header fields of the fixtures as the e-mail holds them, and as it holds them once written and read again.
TEST(Email2Construction, FixtureHeaderFields) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  struct Case {
    const char* folder;
    const char* file;
    const char* name;
    const char* value;
  };
  // Forty ids joined by single spaces give a value of over 2000 characters, far longer than one
  // header line. It has to be folded when written and must unfold to the same single spaces.
  const std::string references = [] {
    std::string joined;
    for (int i = 0; i < 40; ++i) {
      char id[64];
      std::snprintf(id, sizeof id, "<%04d.xxxxxxxxxxxxxxxxxxxx@threads.moorland.example>", i);
      joined += (i == 0 ? "" : " ") + std::string(id);
    }
    return joined;
  }();
  // The last row points into the references string, which therefore has to stay alive and
  // unchanged while the table is in use.
  const Case cases[] = {
      {"email-messages", "17-raw-utf8-header.eml", "Subject", "Ponuda za \xC5\xA0koju \xE2\x80\x94 lipanj"},
      {"email-messages", "17-raw-utf8-header.eml", "From",
       "\"\xC5\xBD"
       "eljka \xC5\xA0imi\xC4\x87\" <zeljka@otok.example>"},
      {"mime-messages", "12-iso-2022-jp.eml", "Subject", "\xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAE\xE4\xBB\xB6"},
      {"mime-messages", "13-gb2312-big5.eml", "Subject", "\xE4\xBC\x9A\xE8\xAE\xAE\xE9\x80\x9A\xE7\x9F\xA5"},
      {"mime-messages", "18-long-header-empty-parts.eml", "References", references.c_str()},
  };
  // Subject and From go through their own accessors, which give decoded text and, for From, the
  // name and address together. Other fields are read by name.
  auto valueOf = [](Email2& email, const std::string& name) {
    StringBuffer value;
    if (name == "Subject")
      email.getSubject(value);
    else if (name == "From")
      email.getFromFullAddress(value);
    else
      email.getHeaderField(name.c_str(), value);
    return text(value);
  };
  for (const Case& c : cases) {
    auto email = load(readFixture(c.file, c.folder));
    EXPECT_EQ(valueOf(*email, c.name), c.value) << c.file << " " << c.name;
    // Reading alone cannot show whether the writer encodes and folds correctly. The second load
    // has to give the same value, so text that came in as raw UTF-8 or in an East Asian charset
    // must survive the way out and back.
    auto again = load(assembled(*email));
    EXPECT_EQ(valueOf(*again, c.name), c.value) << c.file << " " << c.name << " written and read again";
  }
}

}  // namespace
