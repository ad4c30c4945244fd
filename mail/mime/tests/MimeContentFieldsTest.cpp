/*
 * Checks that a MimeMessage2 keeps its content header fields and the values cached from them in
 * step, in both directions. Some tests set a field as raw text and read the caches through the
 * getters; others call a setter and read the rewritten field back. The remaining tests cover
 * operations that change several of these at once: decoding a UU body and starting a new
 * alternative container.
 */
#include "mail/core/LogNull.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string field(const MimeMessage2& node, const char* name) {
  StringBuffer value;
  node.getHeader().getFieldUtf8(name, value);
  return text(value);
}

// Takes a pointer to a member so that one helper serves the getters that fill a StringBuffer.
// Getters returning a C string, such as getEncodingStr, are called directly.
std::string cached(void (MimeMessage2::*get)(StringBuffer&) const, const MimeMessage2& node) {
  StringBuffer out;
  (node.*get)(out);
  return text(out);
}

TEST(MimeContentFields, CachingReadsTypesAndParameters) {
  MimeMessage2 node;
  // The type is cached in lower case, the parameter on the folded line is found, and the file name
  // keeps its blank. 28591 is the Windows code page of ISO-8859-1.
  node.setHeaderField("Content-Type", "Text/HTML; charset=ISO-8859-1;\r\n\tname=\"my page.htm\"; x-odd = a b");
  EXPECT_STREQ(node.getContentType(), "text/html");
  EXPECT_EQ(node.getCharset().getCodePage(), 28591);
  EXPECT_EQ(cached(&MimeMessage2::getNameParam, node), "my page.htm");

  node.setHeaderField("Content-Disposition", "ATTACHMENT; filename=\"a b.txt\"");
  EXPECT_EQ(cached(&MimeMessage2::getDisposition, node), "attachment");
  EXPECT_TRUE(node.isAttachmentDisposition());
  EXPECT_EQ(cached(&MimeMessage2::getFilename, node), "a b.txt");

  // The encoding is trimmed and cut at the semicolon but keeps its case, unlike the type and the
  // disposition.
  node.setHeaderField("Content-Transfer-Encoding", " Base64 ; x");
  node.setHeaderField("Content-ID", "<id@x>");
  EXPECT_STREQ(node.getEncodingStr(), "Base64");
  EXPECT_EQ(cached(&MimeMessage2::getContentId, node), "<id@x>");
}

TEST(MimeContentFields, ExtendedParametersAreDecoded) {
  // Numbered segments are joined in order. The charset of the first also applies to later encoded
  // ones: %E4 and %FC in ISO-8859-1 become C3 A4 and C3 BC. An extended name wins over a plain one
  // in the same field.
  const struct {
    const char* field;
    const char* value;
    std::string name;
  } cases[] = {
      {"Content-Type", "application/pdf; name*0*=utf-8''%C3%A4; name*1=bc",
       "\xC3\xA4"
       "bc"},
      {"Content-Type", "application/pdf; name*0*=iso-8859-1'de'%E4; name*1*=%FC.pdf", "\xC3\xA4\xC3\xBC.pdf"},
      {"Content-Type", "application/pdf; name=\"plain.pdf\"; name*=utf-8''%E2%82%AC.pdf", "\xE2\x82\xAC.pdf"},
      {"Content-Disposition", "attachment; filename*0=\"long \"; filename*1=\"name.txt\"", "long name.txt"},
      {"Content-Disposition", "attachment; filename*=windows-1252'en'%93q%94.txt", "\xE2\x80\x9Cq\xE2\x80\x9D.txt"},
  };
  for (const auto& c : cases) {
    MimeMessage2 node;
    node.setHeaderField(c.field, c.value);
    // Comparing as std::string tests the text; two const char* would compare addresses.
    std::string name =
        cached(std::string(c.field) == "Content-Type" ? &MimeMessage2::getNameParam : &MimeMessage2::getFilename, node);
    EXPECT_EQ(name, c.name) << c.value;
  }
}

// Every cached Content-Type parameter reads its extended and continued forms, not only the name.
TEST(MimeContentFields, EveryCachedParameterTakesItsExtendedForm) {
  // An empty charset and language before the quotes are accepted. For micalg, "SHA" and "-256"
  // join and are put in lower case as sha-256, and smime-type is lowered too, but a boundary keeps
  // its case because it must match the body's delimiter lines exactly.
  const struct {
    const char* value;
    void (MimeMessage2::*get)(StringBuffer&) const;
    std::string expected;
  } cases[] = {
      {"multipart/mixed; boundary*=\"us-ascii''XyZ\"", &MimeMessage2::getBoundary, "XyZ"},
      {"multipart/mixed; boundary*0=\"part\"; boundary*1=\"=_one\"", &MimeMessage2::getBoundary, "part=_one"},
      {"multipart/signed; protocol*=''application%2Fpkcs7-signature; micalg*0*=''SHA; micalg*1=-256",
       &MimeMessage2::getProtocol, "application/pkcs7-signature"},
      {"multipart/signed; protocol*=''application%2Fpkcs7-signature; micalg*0*=''SHA; micalg*1=-256",
       &MimeMessage2::getMicalg, "sha-256"},
      {"application/pkcs7-mime; smime-type*=''Enveloped-Data", &MimeMessage2::getSmimeType, "enveloped-data"},
  };
  for (const auto& c : cases) {
    MimeMessage2 node;
    node.setHeaderField("Content-Type", c.value);
    EXPECT_EQ(cached(c.get, node), c.expected) << c.value;
  }

  MimeMessage2 text;
  // The first charset name only says how the value is encoded; the value itself, iso-8859-2, is
  // the one cached, as code page 28592.
  text.setHeaderField("Content-Type", "text/plain; charset*=iso-8859-1'en'iso-8859-2");
  EXPECT_EQ(text.getCharset().getCodePage(), 28592);
  text.setHeaderField("Content-Type", "text/plain; charset*=''koi8-r");
  EXPECT_EQ(text.getCharset().getCodePage(), 20866);
}

TEST(MimeContentFields, ContentTypeSetters) {
  MimeMessage2 node;
  // With no charset given, text/plain is written with us-ascii, yet getCharsetForText still
  // reports none.
  node.setContentType("text/plain", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(field(node, "Content-Type"), "text/plain; charset=\"us-ascii\"");
  StringBuffer charset;
  node.getCharsetForText(charset);
  EXPECT_EQ(text(charset), "");
  EXPECT_TRUE(node.isModified());

  node.setContentType("multipart/mixed", nullptr, nullptr, nullptr, nullptr, "b1", nullptr, nullptr);
  EXPECT_EQ(field(node, "Content-Type"), "multipart/mixed;boundary=\"b1\"");
  // The last argument is not written for multipart/related, whereas the application type below
  // gets it as its type parameter.
  node.setContentType("multipart/related", nullptr, nullptr, nullptr, nullptr, "b2", nullptr, "text/html");
  EXPECT_EQ(field(node, "Content-Type"), "multipart/related;boundary=\"b2\"");
  node.setContentType("application/x-thing", "a.bin", nullptr, nullptr, nullptr, nullptr, nullptr, "text/html");
  EXPECT_EQ(field(node, "Content-Type"), "application/x-thing; type=\"text/html\";name=\"a.bin\"");
  // The raw form adds no default charset.
  node.setContentTypeRaw("text/plain", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(field(node, "Content-Type"), "text/plain");
}

// The setters rewrite the field from the caches, and keep the parameters the node does not cache.
TEST(MimeContentFields, SettersKeepParametersTheyDoNotCache) {
  MimeMessage2 node;
  node.setHeaderField("Content-Type", "text/plain; format=flowed; delsp=yes; charset=iso-8859-1");
  // The new charset is written right after the type, and the parameters that are not cached follow
  // in their old order.
  node.setCharsetName("utf-8");
  EXPECT_EQ(field(node, "Content-Type"), "text/plain; charset=\"utf-8\"; format=flowed; delsp=yes");
  node.setHeaderField("Content-Type", "multipart/report; report-type=\"delivery-status\"; boundary=x");
  // The blanks around the boundary are trimmed, both in the field and in the cache.
  node.setBoundary(" y ");
  EXPECT_EQ(field(node, "Content-Type"), "multipart/report; report-type=\"delivery-status\";boundary=\"y\"");
  EXPECT_EQ(cached(&MimeMessage2::getBoundary, node), "y");
}

TEST(MimeContentFields, DispositionSetters) {
  MimeMessage2 node;
  // A file name on a node without a disposition makes it an attachment; changing the disposition
  // afterwards keeps the name.
  node.setFilename("a.txt");
  EXPECT_EQ(field(node, "Content-Disposition"), "attachment; filename=\"a.txt\"");
  node.setDisposition("inline");
  EXPECT_EQ(field(node, "Content-Disposition"), "inline; filename=\"a.txt\"");
  // An empty disposition removes the whole field, and the cached file name goes with it.
  node.setDisposition("");
  EXPECT_FALSE(node.getHeader().hasField("Content-Disposition"));
  EXPECT_EQ(cached(&MimeMessage2::getFilename, node), "");
  node.setEncoding("quoted-printable");
  EXPECT_EQ(field(node, "Content-Transfer-Encoding"), "quoted-printable");
  node.setHeaderField("Content-Transfer-Encoding", "  ");
  EXPECT_STREQ(node.getEncodingStr(), "");
}

TEST(MimeContentFields, UuencodedBodyBecomesBase64) {
  MimeMessage2 node;
  node.setEncoding("X-UUencode");
  // '#' is 35 - 32 = 3 bytes. The characters 86)C give 24, 22, 9 and 35, whose 24 bits are 61 62
  // 63, "abc"; the lone backquote is the zero-length closing line.
  const std::string uu = "begin 644 a.txt\r\n#86)C\r\n`\r\nend\r\n";
  node.setBodyBytes(uu.data(), static_cast<int>(uu.size()));
  node.convertUuencodedBody();
  EXPECT_TRUE(node.getMimeBodyDb().equalsBytes("abc", 3));
  EXPECT_STREQ(node.getEncodingStr(), "base64");

  node.setEncoding("X-UUencode");
  // Without a begin line there is nothing to decode: the body ends up empty, and the encoding is
  // still changed to base64.
  node.setBodyBytes("no block", 8);
  node.convertUuencodedBody();
  EXPECT_EQ(node.getMimeBodyDb().getSize(), 0u);
  EXPECT_EQ(field(node, "Content-Transfer-Encoding"), "base64");
}

TEST(MimeContentFields, NewAlternativeContainer) {
  MimeMessage2 node;
  node.setHeaderField("Subject", "gone");
  node.initMultipartAlternative();
  EXPECT_STREQ(node.getContentType(), "multipart/alternative");
  StringBuffer boundary;
  node.getBoundary(boundary);
  // 41 is a boundary of 36 characters plus the 5 of "_.ALT".
  EXPECT_EQ(boundary.getSize(), 41);
  EXPECT_TRUE(boundary.endsWith("_.ALT"));
  // Starting the container discards the fields the node had before.
  EXPECT_FALSE(node.getHeader().hasField("Subject"));
}

}  // namespace
