/*
 * Checks how a message changes shape when attachments and alternative bodies are added, and where
 * body text ends up. An entity that cannot hold the new part beside its content becomes a
 * multipart, and its old content moves into the first child together with the fields that describe
 * it. The tests walk the resulting tree with getPart and compare types, encodings, charsets and
 * text at each level. Body text asked of a container is answered by a text part below it, so the
 * same check works before and after a change.
 */
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string encodingOf(const Email2& entity) {
  StringBuffer encoding;
  entity.getEncoding(encoding);
  return text(encoding);
}

std::string charsetOf(const Email2& entity) {
  StringBuffer name;
  entity.getCharsetName(name);
  return text(name);
}

// Skips the 10 characters of the opening boundary=" and reads up to the next quote, so
// boundary="b1" gives b1. Without the parameter the result is empty.
std::string boundaryParam(const Email2& entity) {
  std::string value = field(entity, "Content-Type");
  size_t start = value.find("boundary=\"");
  return start == std::string::npos ? "" : value.substr(start + 10, value.find('"', start + 10) - start - 10);
}

// The new message brings its standard fields, text/plain and 7bit among them. The length comes
// from strlen, so the body ends at the first zero byte.
std::unique_ptr<Email2> plainMessage(const char* body) {
  std::unique_ptr<Email2> email(Email2::createNewEmail());
  email->appendBody(reinterpret_cast<const uint8_t*>(body), uint32_t(std::strlen(body)));
  return email;
}

TEST(Email2Structure, AttachmentParts) {
  struct Case {
    const char* fileName;
    const char* contentType;
    const char* name;
    const char* type;
    const char* encoding;
  };
  // Columns are the two inputs, then the expected name, type and encoding. Folders are cut off at
  // either kind of slash, and a null or empty name becomes attach.dat. A blank type counts as
  // none, and the type then comes from the extension in any case, or is application/octet-stream
  // if the extension is unknown. A given type wins over the extension and keeps its spelling. Text
  // types get quoted-printable, others base64.
  const Case cases[] = {
      {"C:\\Users\\ann\\Report.PDF", nullptr, "Report.PDF", "application/pdf", "base64"},
      {"docs/notes.txt", nullptr, "notes.txt", "text/plain", "quoted-printable"},
      {"README", nullptr, "README", "application/octet-stream", "base64"},
      {"", nullptr, "attach.dat", "application/octet-stream", "base64"},
      {nullptr, " \t", "attach.dat", "application/octet-stream", "base64"},
      {"a.unheard-of", nullptr, "a.unheard-of", "application/octet-stream", "base64"},
      {"page.bin", "Text/HTML", "page.bin", "Text/HTML", "quoted-printable"},
  };
  for (const Case& c : cases) {
    // The data starts with a zero byte, so the size of 2 checked below proves that the given
    // length is used and not a terminator.
    std::unique_ptr<Email2> part(
        Email2::createAttachmentPart(c.fileName, c.contentType, reinterpret_cast<const uint8_t*>("\0\1"), 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(fieldNames(*part), "Content-Type,Content-Transfer-Encoding,Content-Disposition") << c.name;
    EXPECT_EQ(typeOf(*part), c.type) << c.name;
    EXPECT_EQ(encodingOf(*part), c.encoding) << c.name;
    EXPECT_EQ(field(*part, "Content-Disposition"), std::string("attachment; filename=\"") + c.name + "\"");
    StringBuffer name;
    part->getAttachmentFilename(name);
    EXPECT_EQ(text(name), c.name);
    EXPECT_EQ(part->getBodyBuffer()->getSize(), 2u);
  }
}

TEST(Email2Structure, AttachingToATextMessageMakesItMixed) {
  std::unique_ptr<Email2> email = plainMessage("hello");
  email->setEncoding("8bit");
  email->setCharsetByName("utf-8");
  ASSERT_TRUE(email->addAttachmentPart(Email2::createAttachmentPart("a.pdf", nullptr, nullptr, 0)));
  // Null is refused with false, and the two parts counted below show that it added nothing.
  EXPECT_FALSE(email->addAttachmentPart(nullptr));

  EXPECT_EQ(typeOf(*email), "multipart/mixed");
  // The 8bit encoding describes the text, so it moved to the first child with the charset. Left on
  // the container, it would describe the whole multipart.
  EXPECT_EQ(field(*email, "Content-Transfer-Encoding"), "<none>");
  EXPECT_EQ(boundaryParam(*email).size(), 36u);
  ASSERT_EQ(email->getNumParts(), 2);
  const Email2& text = *email->getPart(0);
  EXPECT_EQ(field(text, "Content-Type"), "text/plain; charset=\"utf-8\"");
  EXPECT_EQ(encodingOf(text), "8bit");
  EXPECT_EQ(bodyText(text), "hello");
  // The container gives the text of its first child, so callers read the same body as before.
  EXPECT_EQ(bodyText(*email), "hello");
  EXPECT_EQ(typeOf(*email->getPart(1)), "application/pdf");
  LogNull log;
  EXPECT_EQ(email->getNumAttachments(log), 1);
}

// A message that is only an attachment is reshaped into an empty text and the attachment.
TEST(Email2Structure, AnAttachmentOnlyMessageBecomesMixed) {
  // The attachment's disposition, encoding and type are taken off first, which leaves an entity
  // that counts as plain text with an empty body.
  std::unique_ptr<Email2> email(newEntity("application/pdf", "", "attachment", "scan.pdf"));
  email->setEncoding("base64");
  email->removeHeaderField("content-disposition");
  email->removeHeaderField("content-transfer-encoding");
  email->setContentType("text/plain", nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  email->addAttachmentPart(
      Email2::createAttachmentPart("scan.pdf", "application/pdf", reinterpret_cast<const uint8_t*>("%PDF"), 4));

  EXPECT_EQ(typeOf(*email), "multipart/mixed");
  ASSERT_EQ(email->getNumParts(), 2);
  // The empty text still gets its own part, so the attachment stands at index 1 just as it does
  // behind a real body.
  EXPECT_EQ(field(*email->getPart(0), "Content-Type"), "text/plain");
  EXPECT_EQ(bodyText(*email->getPart(0)), "");
  LogNull log;
  ASSERT_EQ(email->getNumAttachments(log), 1);
  // Compares pointers: the attachment list refers to the entity in the tree, not to a copy of it.
  // The count is asserted first because index 0 needs one entry.
  EXPECT_EQ(email->getAttachment(0), email->getPart(1));
  EXPECT_EQ(typeOf(*email->getPart(1)), "application/pdf");
}

TEST(Email2Structure, AttachingToRelatedKeepsTheRelatedPartsTogether) {
  std::unique_ptr<Email2> email(withParts(newEntity("multipart/related"),
                                          {newEntity("text/html", "<img>"), newEntity("image/png", "png", "inline")}));
  // The image belongs to the HTML beside it, so the whole related group moves down one level and
  // the zip becomes its sibling, not its member.
  email->addAttachmentPart(Email2::createAttachmentPart("b.zip", nullptr, nullptr, 0));

  EXPECT_EQ(typeOf(*email), "multipart/mixed");
  ASSERT_EQ(email->getNumParts(), 2);
  const Email2& related = *email->getPart(0);
  EXPECT_EQ(typeOf(related), "multipart/related");
  EXPECT_EQ(fieldNames(related), "Content-Type");
  // The nested multipart needs a boundary different from the outer one, or a reader could not tell
  // which level a delimiter line closes.
  EXPECT_NE(boundaryParam(related), boundaryParam(*email));
  ASSERT_EQ(related.getNumParts(), 2);
  EXPECT_EQ(typeOf(*related.getPart(0)), "text/html");
  EXPECT_EQ(typeOf(*email->getPart(1)), "application/zip");
  // The text is found two levels down, through mixed and then related.
  EXPECT_EQ(bodyText(*email), "<img>");
}

TEST(Email2Structure, AttachingToAMultipartMovesItsChildren) {
  std::unique_ptr<Email2> email(
      withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "p"), newEntity("text/html", "h")}));
  email->addAttachmentPart(Email2::createAttachmentPart("c.txt", nullptr, nullptr, 0));
  ASSERT_EQ(email->getNumParts(), 2);
  const Email2& alternative = *email->getPart(0);
  EXPECT_EQ(typeOf(alternative), "multipart/alternative");
  EXPECT_EQ(alternative.getNumParts(), 2);
  // The search must pass through the new mixed level to reach the alternative inside it.
  Email2* plain = email->findPlainAlternative();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(bodyText(*plain), "p");
}

TEST(Email2Structure, BodyCharsetIsTheFirstPageThatHoldsTheText) {
  struct Case {
    const char* text;
    const char* charset;
  };
  // The candidates go from narrow to wide: ASCII needs no charset, the German letters fit
  // iso-8859-1, the Hungarian double-acute letter is missing there but present in iso-8859-2, and
  // the Japanese text fits neither and takes utf-8. The first literal is split because the letter
  // e after \x9F would otherwise be read as another hex digit.
  const Case cases[] = {
      {"plain ascii", ""},
      {"gr\xC3\xBC\xC3\x9F"
       "e",
       "iso-8859-1"},
      {"\xC5\x91r", "iso-8859-2"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "utf-8"},
  };
  for (const Case& c : cases) {
    Email2 email;
    // Starts with no charset, so the name read back below can only come from setBody.
    email.setContentType("text/plain", nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
    LogNull log;
    email.setBody(StringBuffer(c.text), false, log);
    EXPECT_EQ(charsetOf(email), c.charset) << c.text;
    // Whatever charset was chosen, the text reads back as the same UTF-8 bytes that went in.
    EXPECT_EQ(bodyText(email), c.text);
    EXPECT_EQ(encodingOf(email), "quoted-printable");
  }
}

TEST(Email2Structure, BodyGoesToTheFirstChildOfMixed) {
  std::unique_ptr<Email2> email(withParts(newEntity("multipart/mixed"),
                                          {newEntity("text/plain", "old"), newEntity("image/gif", "g", "attachment")}));
  LogNull log;
  email->setBody(StringBuffer("new"), false, log);
  EXPECT_EQ(bodyText(*email), "new");
  EXPECT_EQ(encodingOf(*email->getPart(0)), "quoted-printable");
  // The attachment still holds its single byte, so the new text replaced only the first child's
  // body.
  EXPECT_EQ(email->getPart(1)->getBodyBuffer()->getSize(), 1u);
}

TEST(Email2Structure, PlainPlusHtmlBecomesAlternative) {
  std::unique_ptr<Email2> email = plainMessage("plain words");
  LogNull log;
  _mkCharset utf8;
  utf8.setByName("utf-8");
  // The message holds only plain text at this point, so that text becomes the first child and the
  // HTML the second. The order matters: in an alternative, later parts are the preferred ones.
  email->addAlternativeBody(Email2::newHtmlAlternative(StringBuffer("<p>html words</p>"), utf8, log), log);

  EXPECT_EQ(typeOf(*email), "multipart/alternative");
  EXPECT_EQ(field(*email, "Content-Transfer-Encoding"), "<none>");
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(typeOf(*email->getPart(0)), "text/plain");
  EXPECT_EQ(bodyText(*email->getPart(0)), "plain words");
  const Email2& html = *email->getPart(1);
  EXPECT_EQ(field(html, "Content-Type"), "text/html; charset=\"utf-8\"");
  EXPECT_EQ(encodingOf(html), "quoted-printable");
  std::string page = bodyText(html);
  // The fragment was wrapped in a full page that names its charset, with the original markup kept
  // inside.
  EXPECT_NE(page.find("<html>"), std::string::npos) << page;
  EXPECT_NE(page.find("charset=utf-8"), std::string::npos) << page;
  EXPECT_NE(page.find("<p>html words</p>"), std::string::npos) << page;
  EXPECT_EQ(email->findHtmlBody(), &html);

  // A plain alternative is already there, so the new one takes its place at index 0 and the count
  // stays at two.
  email->addAlternativeBody(Email2::newPlainAlternative(StringBuffer("second plain"), 0, log), log);
  ASSERT_EQ(email->getNumParts(), 2);
  EXPECT_EQ(bodyText(*email->getPart(0)), "second plain");
  EXPECT_EQ(field(*email->getPart(0), "Content-Type"), "text/plain; format=flowed");
}

TEST(Email2Structure, AlternativeBodiesGoInsideMixedAndRelated) {
  std::unique_ptr<Email2> mixed(withParts(
      newEntity("multipart/mixed"), {newEntity("text/plain", "p"), newEntity("application/pdf", "%", "attachment")}));
  LogNull log;
  // Unlike addAlternativeBody below, this call replaces the text it finds and keeps no plain
  // version beside it.
  mixed->setHtmlBody(StringBuffer("<b>h</b>"), log);
  // The mixed container's first child took the text as HTML in place of the plain body.
  ASSERT_EQ(mixed->getNumParts(), 2);
  EXPECT_EQ(typeOf(*mixed->getPart(0)), "text/html");

  std::unique_ptr<Email2> related(
      withParts(newEntity("multipart/related"), {newEntity("text/plain", "p"), newEntity("image/png", "i", "inline")}));
  // The alternative is built inside the related part's first child. The plain text and the HTML
  // pair up there, and the inline image keeps its place at index 1.
  related->addAlternativeBody(Email2::newHtmlAlternative(StringBuffer("<i>h</i>"), _mkCharset(), log), log);
  EXPECT_EQ(field(*related, "Content-Type").find("type=\"multipart/alternative\""), std::string::npos);
  const Email2& alternative = *related->getPart(0);
  EXPECT_EQ(typeOf(alternative), "multipart/alternative");
  ASSERT_EQ(alternative.getNumParts(), 2);
  EXPECT_EQ(typeOf(*alternative.getPart(0)), "text/plain");
  EXPECT_EQ(typeOf(*alternative.getPart(1)), "text/html");
  EXPECT_EQ(typeOf(*related->getPart(1)), "image/png");
}

TEST(Email2Structure, HtmlBodyOnANewMessage) {
  std::unique_ptr<Email2> email(Email2::createNewEmail());
  LogNull log;
  email->setHtmlBody(StringBuffer("<p>caf\xC3\xA9</p>"), log);
  // The accented letter fits iso-8859-1, so the field names that charset, while the body read back
  // here is still UTF-8 and the page's own charset note says utf-8.
  EXPECT_EQ(field(*email, "Content-Type"), "text/html; charset=\"iso-8859-1\"");
  EXPECT_EQ(encodingOf(*email), "quoted-printable");
  std::string page = bodyText(*email);
  EXPECT_NE(page.find("charset=utf-8"), std::string::npos) << page;
  EXPECT_NE(page.find("caf\xC3\xA9"), std::string::npos) << page;
}

}  // namespace
