/*
 * Checks how a single message entity keeps its header text and its own record of sender, date,
 * type, charset and encoding in step. Each test fills an Email2 through its setters, then reads
 * the result twice: as header text through field and fieldNames, and as stored values through the
 * getters. Most tests start from a bare Email2, which has no header fields, so fieldNames shows
 * exactly what the calls wrote. Later steps in a test build on the state left by earlier ones, so
 * the order of calls matters.
 */
#include "mail/core/DateParser.h"
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Table rows without a charset pass null here, and the expected fields then carry no charset
// parameter.
_mkCharset charsetNamed(const char* name) {
  _mkCharset charset;
  charset.setByName(name);
  return charset;
}

TEST(Email2Model, NewMessageHasTheStandardFieldsInOrder) {
  std::unique_ptr<Email2> email(Email2::createNewEmail());
  ASSERT_NE(email, nullptr);
  EXPECT_EQ(fieldNames(*email), "MIME-Version,Date,Message-ID,Content-Type,Content-Transfer-Encoding,X-Priority");
  EXPECT_EQ(field(*email, "MIME-Version"), "1.0");
  EXPECT_EQ(field(*email, "content-type"), "text/plain");
  EXPECT_EQ(field(*email, "Content-Transfer-Encoding"), "7bit");
  EXPECT_EQ(field(*email, "X-Priority"), "3 (Normal)");

  // The stored date must agree with the header text. Seconds are left out of the comparison.
  ZuradidSysTime fromField;
  ASSERT_TRUE(DateParser::parseRfc822Date(field(*email, "Date").c_str(), fromField));
  ZuradidSysTime record;
  email->getDate(record);
  EXPECT_EQ(record.year, fromField.year);
  EXPECT_EQ(record.hour, fromField.hour);
  EXPECT_EQ(record.minute, fromField.minute);
}

TEST(Email2Model, MessageIdsAreFreshHexAtHost) {
  Email2 email;
  email.generateMessageId();
  std::string first = field(email, "Message-ID");
  email.generateMessageId();
  std::string second = field(email, "Message-ID");
  EXPECT_NE(first, second);
  // One '<', 40 hex digits, one '@' and one '>' make 43 characters, so a longer id has at least
  // one character of host. The assertion also guards the fixed index 41 used below.
  ASSERT_GT(first.size(), 43u);
  EXPECT_EQ(first.front(), '<');
  EXPECT_EQ(first.substr(first.size() - 1), ">");
  // The search starts after '<' and must stop at index 41, which proves that indexes 1 to 40 are
  // all uppercase hex digits.
  EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF", 1), 41u) << first;
  EXPECT_EQ(first[41], '@');
  // From index 42 on, the first delimiter or space must be the closing '>', so the host holds none
  // of them.
  EXPECT_EQ(first.find_first_of("<>@ ", 42), first.size() - 1) << first;
  // The second call replaced the field; a repeated name here would mean it was added again.
  EXPECT_EQ(fieldNames(email), "Message-ID");
}

TEST(Email2Model, ContentTypeValues) {
  struct Case {
    const char* type;
    const char* name;
    const char* protocol;
    const char* micalg;
    const char* charset;
    const char* boundary;
    const char* smimeType;
    const char* typeParam;
    bool flowed;
    const char* value;
    const char* charsetAfter;  // the entity held windows-1252 before
  };
  // The charset is written only in the text and message/rfc822 rows, and format=flowed only for
  // text/plain, although the text/html row sets the flag too. The stored charset is a separate
  // matter: the pdf, pkcs7-mime and mixed rows keep windows-1252, while the others take the
  // argument, even when it is empty. The signed row stores utf-8 without writing it.
  const Case cases[] = {
      {"application/pdf", "a b.pdf", nullptr, nullptr, "utf-8", nullptr, nullptr, nullptr, false,
       "application/pdf; name=\"a b.pdf\"", "windows-1252"},
      {"text/plain", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true, "text/plain; format=flowed",
       ""},
      {"text/plain", nullptr, nullptr, nullptr, "utf-8", nullptr, nullptr, nullptr, false,
       "text/plain; charset=\"utf-8\"", "utf-8"},
      {"text/html", nullptr, nullptr, nullptr, "utf-8", nullptr, nullptr, nullptr, true, "text/html; charset=\"utf-8\"",
       "utf-8"},
      {"multipart/mixed", nullptr, nullptr, nullptr, nullptr, "b1", nullptr, nullptr, false,
       "multipart/mixed; boundary=\"b1\"", "windows-1252"},
      {"multipart/related", nullptr, nullptr, nullptr, nullptr, "b2", nullptr, "text/html", false,
       "multipart/related; boundary=\"b2\"", ""},
      {"application/octet-stream", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "text/xml", false,
       "application/octet-stream; type=\"text/xml\"", ""},
      {"multipart/signed", nullptr, "application/pkcs7-signature", "sha1", "utf-8", "b3", nullptr, nullptr, false,
       "multipart/signed; protocol=\"application/pkcs7-signature\"; micalg=sha1; boundary=\"b3\"", "utf-8"},
      {"application/pkcs7-mime", "smime.p7m", nullptr, nullptr, nullptr, nullptr, "enveloped-data", nullptr, false,
       "application/pkcs7-mime; name=\"smime.p7m\"; smime-type=enveloped-data", "windows-1252"},
      {"message/rfc822", nullptr, nullptr, nullptr, "iso-8859-1", nullptr, nullptr, nullptr, false,
       "message/rfc822; charset=\"iso-8859-1\"", "iso-8859-1"},
  };
  for (const Case& c : cases) {
    Email2 email;
    // Both values are set before setContentType, so each row shows what that call keeps, replaces
    // or writes of them.
    email.setCharsetByName("windows-1252");
    email.setFlowed(c.flowed);
    email.setContentType(c.type, c.name, c.protocol, c.micalg, charsetNamed(c.charset), c.boundary, c.smimeType,
                         c.typeParam);
    EXPECT_EQ(field(email, "Content-Type"), c.value) << c.type;
    StringBuffer charset;
    email.getCharsetName(charset);
    EXPECT_EQ(text(charset), c.charsetAfter) << c.type;
  }
}

TEST(Email2Model, EmptyTypeKeepsTheCurrentOneAndCharsetRebuildsTheField) {
  Email2 email;
  // With neither a given type nor a current one, the type falls back to text/plain.
  email.setContentType(nullptr, nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  EXPECT_EQ(field(email, "Content-Type"), "text/plain");
  email.setContentType("text/html", "page.htm", nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  email.setCharsetByName("iso-8859-2");
  // setCharsetByName rebuilds the field from stored values, so the name given earlier survives,
  // now after the charset.
  EXPECT_EQ(field(email, "Content-Type"), "text/html; charset=\"iso-8859-2\"; name=\"page.htm\"");
  // An empty type keeps text/html, but a null name is not kept: page.htm disappears from the
  // field.
  email.setContentType("", nullptr, nullptr, nullptr, charsetNamed("utf-8"), nullptr, nullptr, nullptr);
  EXPECT_EQ(field(email, "Content-Type"), "text/html; charset=\"utf-8\"");

  email.removeHeaderField("CONTENT-TYPE");
  // The old content shows that getContentType empties the buffer when there is no type to give.
  StringBuffer type("stale");
  email.getContentType(type);
  EXPECT_EQ(text(type), "");
  EXPECT_EQ(email.getCodePage(), 0);
  // Removing the field also cleared the stored type, so the rebuild starts from the default and
  // not from text/html.
  email.rebuildContentType();
  EXPECT_EQ(field(email, "Content-Type"), "text/plain");
}

TEST(Email2Model, SenderIsWrittenAsOneUtf8QWordAndReturnPathOnce) {
  Email2 email;
  email.setFromFullAddress("Joe <joe@example.com>");
  // Even a plain ASCII name is written as an encoded word, while the getter below gives it back
  // decoded.
  EXPECT_EQ(field(email, "From"), "\"=?utf-8?Q?Joe?=\" <joe@example.com>");
  EXPECT_EQ(field(email, "Return-Path"), "joe@example.com");
  StringBuffer full;
  email.getFromFullAddress(full);
  EXPECT_EQ(text(full), "\"Joe\" <joe@example.com>");

  // Setting From by field name goes through the same encoding as the sender setter: the two UTF-8
  // bytes of the umlaut become =C3=B6 and the space becomes an underscore. Return-Path keeps the
  // first address, because it is not written again once present.
  email.setHeaderField("from", "J\xC3\xB6rg Ann <ann@example.org>");
  EXPECT_EQ(field(email, "From"), "\"=?utf-8?Q?J=C3=B6rg_Ann?=\" <ann@example.org>");
  EXPECT_EQ(field(email, "Return-Path"), "joe@example.com");
  EXPECT_EQ(fieldNames(email), "Return-Path,From");
  full.clear();
  email.getFromFullAddress(full);
  EXPECT_EQ(text(full), "\"J\xC3\xB6rg Ann\" <ann@example.org>");

  // Without a display name the address is written bare, with no quotes or angle brackets.
  email.setFromFullAddress("ann@example.org");
  EXPECT_EQ(field(email, "From"), "ann@example.org");

  email.setReplyTo("Desk <desk@example.com>");
  EXPECT_EQ(field(email, "Reply-To"), "\"=?utf-8?Q?Desk?=\" <desk@example.com>");
}

TEST(Email2Model, AnUnparsableSenderChangesNothing) {
  Email2 email;
  // An empty group names no mailbox, so there is no address to take. The field count of 0 below
  // covers Return-Path as well as From.
  email.setFromFullAddress("undisclosed-recipients:;");
  email.setFromFullAddress(nullptr);
  StringBuffer full;
  email.getFromFullAddress(full);
  EXPECT_EQ(text(full), "");
  EXPECT_EQ(email.getNumHeaderFields(), 0);

  email.setFromFullAddress("a@b.example");
  // Removal ignores the case of the name and also clears the stored sender, not just the header
  // text.
  email.removeHeaderField("from");
  email.getFromFullAddress(full);
  EXPECT_EQ(text(full), "");
}

TEST(Email2Model, DateFieldIsWrittenEvenWhenItDoesNotParse) {
  Email2 email;
  ZuradidSysTime before;
  email.getDate(before);
  // The text goes into the header as given, while the stored date stays at its earlier value
  // because nothing could be parsed from it.
  email.setHeaderField("Date", "not a date");
  EXPECT_EQ(field(email, "Date"), "not a date");
  ZuradidSysTime after;
  email.getDate(after);
  EXPECT_EQ(after.year, before.year);
  EXPECT_EQ(after.second, before.second);

  email.setDate("Tue, 05 Mar 2013 07:08:09 +0000");
  email.getDate(after);
  EXPECT_EQ(after.year, 2013);
  EXPECT_EQ(after.month, 3);
  EXPECT_EQ(after.hour, 7);
  email.setDate("");
  EXPECT_EQ(field(email, "Date"), "<none>");
}

TEST(Email2Model, SettingFieldsRoutesContentFieldsAndDropsLineBreaks) {
  Email2 email;
  // Only the CR and LF are dropped. The space that began the folded line stays and separates the
  // two words.
  email.setHeaderField("Subject", "one\r\n two");
  // The last argument puts the field in front of those already there, so X-First comes before
  // Subject.
  email.setHeaderField("X-First", "x", true);
  // The value is trimmed and stored as the encoding, and the field appears under its usual
  // spelling whatever case the caller used.
  email.setHeaderField("content-transfer-encoding", " base64 ");
  email.setHeaderField("Content-ID", "<id@x>");
  EXPECT_EQ(fieldNames(email), "X-First,Subject,Content-Transfer-Encoding,Content-ID");
  EXPECT_EQ(field(email, "subject"), "one two");
  StringBuffer encoding;
  email.getEncoding(encoding);
  EXPECT_EQ(text(encoding), "base64");
  StringBuffer subject;
  email.getSubject(subject);
  EXPECT_EQ(text(subject), "one two");

  // A value of blanks alone removes the field, and a null or empty name is ignored, so only three
  // names remain.
  email.setHeaderField("Subject", " \t ");
  email.setHeaderField(nullptr, "v");
  email.setHeaderField("", "v");
  EXPECT_EQ(fieldNames(email), "X-First,Content-Transfer-Encoding,Content-ID");
  email.removeHeaderField("Content-Transfer-Encoding");
  encoding.clear();
  email.getEncoding(encoding);
  EXPECT_EQ(text(encoding), "");

  email.setHeaderField("X-Spam", "score=5.1");
  // The field name matches in either case. The last argument makes the value pattern
  // case-sensitive, and the star stands for the rest of the value.
  EXPECT_TRUE(email.headerFieldMatches("x-spam", "SCORE=*", false));
  EXPECT_FALSE(email.headerFieldMatches("x-spam", "SCORE=*", true));
}

TEST(Email2Model, TermsAnswerTheBodyOrAField) {
  std::unique_ptr<Email2> email(withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "plain words"),
                                                                               newEntity("text/html", "<p>html</p>")}));
  email->setHeaderField("Subject", "Hello");
  StringBuffer out;
  // The container has no text of its own, so BODY is answered from its plain alternative.
  email->getExpressionTermValue("BODY", out);
  EXPECT_EQ(text(out), "plain words");
  out.clear();
  email->getExpressionTermValue("subject", out);
  // The buffer is deliberately not cleared before this call: a missing field must leave the
  // earlier answer untouched.
  email->getExpressionTermValue("missing", out);
  EXPECT_EQ(text(out), "Hello");
}

TEST(Email2Model, ExtensionTable) {
  StringBuffer type;
  Email2::contentTypeForExtension("pdf", type);
  EXPECT_EQ(text(type), "application/pdf");
  type.clear();
  // An unknown extension gives no type at all. Any default is left to the caller.
  Email2::contentTypeForExtension("no-such-extension", type);
  EXPECT_EQ(text(type), "");

  StringBuffer extension;
  EXPECT_TRUE(Email2::extensionForContentType("IMAGE/JPEG", extension));
  EXPECT_EQ(text(extension), "jpg");
  EXPECT_FALSE(Email2::extensionForContentType("application/x-unheard-of", extension));
}

}  // namespace
