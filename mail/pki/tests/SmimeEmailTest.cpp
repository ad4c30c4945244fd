#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/mime/ClsEmail.h"
#include "mail/mime/Email2.h"
#include "mail/pki/SmimeUnwrapper.h"
#include "mail/pki/UnwrapInfo.h"

#include "Pkcs7TestSupport.h"
#include "SmimeTestSupport.h"

namespace {

const char figures[] = "The quarterly figures are attached.";

struct ReadCase {
  const char* file;
  Known known;
  const char* bodyHas;  // the text the reader sees; null when the content stays locked
  bool allSigsValid;
  bool allDecrypted;
  uint32_t numSigned;
  uint32_t numEncrypted;
  int signerCerts;
};

const ReadCase readCases[] = {
    {"smime-signed.eml", Known::nobody, figures, true, true, 1, 0, 1},
    {"smime-opaque.eml", Known::nobody, figures, true, true, 1, 0, 1},
    {"smime-signed-tampered.eml", Known::nobody, "The quarterlY figures", false, true, 1, 0, 1},
    {"smime-enveloped.eml", Known::bobWithKey, figures, true, true, 0, 1, 0},
    {"smime-enveloped.eml", Known::nobody, nullptr, true, false, 0, 1, 0},
    {"smime-signed-enveloped.eml", Known::bobWithKey, figures, true, true, 1, 1, 1},
};

std::string textOf(const StringBuffer& text) { return std::string(text.getString(), size_t(text.getSize())); }

std::string textOf(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

std::string fixturePath(const char* file) { return std::string(TESTDATA_DIR) + "/pkcs7/" + file; }

bool load(ClsEmail& email, const std::string& path) {
  XString text;
  text.setFromUtf8(path.c_str());
  return email.LoadEml(text);
}

std::string mimeOf(ClsEmail& email) {
  XString out;
  email.GetMime(out);
  return std::string(out.getUtf8(), size_t(out.getSizeUtf8()));
}

// A file of its own for a message the test makes.
std::string written(const std::string& name, const std::string& content) {
  std::string path = ::testing::TempDir() + "smime-email-" + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

class SmimeEmailRead : public ::testing::TestWithParam<ReadCase> {};

// The reader sees the inner message and what the layers said about it.
TEST_P(SmimeEmailRead, ShowsTheUnwrappedMessage) {
  const ReadCase& c = GetParam();
  SmimeUnwrapper unwrapper;
  presetCertificate(unwrapper.systemCerts(), c.known);
  DataBuffer bytes;
  loadPkcs7Fixture(c.file, bytes);
  LogNull log;
  std::unique_ptr<Email2> email(Email2::createFromMimeObject1(bytes, true, unwrapper, log, false));
  ASSERT_NE(email, nullptr);
  const UnwrapInfo& record = email->securityRecord();
  EXPECT_TRUE(record.hadSecurityLayer);
  EXPECT_EQ(record.allSigsValid, c.allSigsValid);
  EXPECT_EQ(record.allDecrypted, c.allDecrypted);
  EXPECT_EQ(record.numSigned, c.numSigned);
  EXPECT_EQ(record.numEncrypted, c.numEncrypted);
  EXPECT_EQ(record.signerCerts.getSize(), c.signerCerts);
  if (!c.allSigsValid) {
    EXPECT_FALSE(record.allSignersTrusted);
  }
  StringBuffer body;
  email->getBodyText(body);
  if (c.bodyHas != nullptr) {
    EXPECT_NE(textOf(body).find(c.bodyHas), std::string::npos) << textOf(body);
    EXPECT_EQ(email->getNumAttachments(log), 0) << "no signature or envelope is left to show";
  } else {
    EXPECT_EQ(textOf(body).find("quarterly"), std::string::npos);
    EXPECT_EQ(email->getNumAttachments(log), 1) << "the locked content stays an attachment";
  }
  StringBuffer from;
  email->getFromFullAddress(from);
  EXPECT_NE(textOf(from).find("alice@example.org"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SmimeEmailRead, ::testing::ValuesIn(readCases));

class SmimeEmailExport : public ::testing::TestWithParam<ReadCase> {};

// Whatever the reader was shown, the message leaves as it came, byte for byte.
TEST_P(SmimeEmailExport, GetMimeWritesTheBytesAsTheyCame) {
  const ReadCase& c = GetParam();
  ClsEmail email;
  presetCertificate(email.certificateFinder(), c.known);
  ASSERT_TRUE(load(email, fixturePath(c.file)));
  DataBuffer original;
  loadPkcs7Fixture(c.file, original);
  EXPECT_EQ(mimeOf(email), textOf(original));
  // Reading the subject and setting it again, as the uploader does, changes nothing.
  XString subject;
  email.get_Subject(subject);
  email.put_Subject(subject);
  EXPECT_EQ(mimeOf(email), textOf(original));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SmimeEmailExport, ::testing::ValuesIn(readCases));

// Real mailboxes hold signed mail whose line ends were rewritten on the way: read unwrapped, the
// message still leaves exactly as it came.
TEST(SmimeEmail, ASignedMessageWithRewrittenLineEndsLeavesAsItCame) {
  DataBuffer fixture;
  loadPkcs7Fixture("smime-signed.eml", fixture);
  std::string lfOnly;
  for (char c : textOf(fixture)) {
    if (c != '\r') lfOnly += c;
  }
  ClsEmail email;
  ASSERT_TRUE(load(email, written("lf-only.eml", lfOnly)));
  EXPECT_EQ(mimeOf(email), lfOnly);
  XString name;
  EXPECT_FALSE(email.GetAttachmentFilename(0, name)) << "the signature is no attachment: " << name.getUtf8();
}

// An attached signed message stays signed in its parent, which is itself written from its tree.
TEST(SmimeEmail, AnAttachedSignedMessageKeepsItsSignature) {
  DataBuffer fixture;
  loadPkcs7Fixture("smime-signed.eml", fixture);
  const std::string attached = textOf(fixture);
  const std::string outer =
      "From: Carol <carol@example.net>\r\nSubject: Fwd: Signed\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n--outer\r\nContent-Type: text/plain\r\n\r\n"
      "See below.\r\n--outer\r\nContent-Type: message/rfc822\r\n\r\n" +
      attached + "\r\n--outer--\r\n";
  ClsEmail email;
  ASSERT_TRUE(load(email, written("forwarded.eml", outer)));
  std::string mime = mimeOf(email);
  EXPECT_NE(mime.find(attached), std::string::npos) << mime;
}

// A message given another subject is another message: it is written from what the reader sees.
TEST(SmimeEmail, AnotherSubjectWritesTheEditedMessage) {
  ClsEmail email;
  ASSERT_TRUE(load(email, fixturePath("smime-signed.eml")));
  XString subject;
  subject.setFromUtf8("Checked");
  email.put_Subject(subject);
  std::string mime = mimeOf(email);
  EXPECT_NE(mime.find("Subject: Checked"), std::string::npos) << mime;
  EXPECT_NE(mime.find(figures), std::string::npos) << mime;
  EXPECT_EQ(mime.find("application/x-pkcs7-signature"), std::string::npos) << mime;
}

bool holdsContentType(const Email2& email, const char* type) {
  StringBuffer own;
  email.getContentType(own);
  if (own.equalsIgnoreCase(type)) return true;
  for (int i = 0; i < email.getNumParts(); ++i) {
    if (holdsContentType(*email.getPart(i), type)) return true;
  }
  return false;
}

// Once a limit ended the message, its parts, read as e-mail objects of their own, take no layer off.
TEST(SmimeEmail, LayersPastTheLimitStayInEveryPart) {
  SmimeUnwrapper unwrapper;
  presetCertificate(unwrapper.systemCerts(), Known::alice);
  DataBuffer bytes;
  loadPkcs7Fixture("smime-nested-in-parts.eml", bytes);
  LogNull log;
  std::unique_ptr<Email2> email(Email2::createFromMimeObject1(bytes, true, unwrapper, log, false));
  ASSERT_NE(email, nullptr);
  EXPECT_TRUE(email->securityRecord().layerLimitReached);
  EXPECT_TRUE(holdsContentType(*email, "application/pkcs7-mime"));
  StringBuffer body;
  email->getBodyText(body);
  EXPECT_EQ(textOf(body).find("quarterly"), std::string::npos);
}

// A forwarded message with a raw 8-bit subject whose parts nest past the bound: the parts inside keep
// their text as it came.
std::string forwardedDeep() {
  std::string text = "Content-Type: text/plain\r\n\r\ndeep text\r\n";
  for (int level = 0; level < 70; ++level) {
    const std::string boundary = "n" + std::to_string(level);
    text = "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" + text +
           "\r\n--" + boundary + "--\r\n";
  }
  return "Content-Type: multipart/mixed; boundary=\"fwd\"\r\n\r\n--fwd\r\nContent-Type: message/rfc822\r\n\r\n"
         "From: Dan <dan@example.net>\r\nSubject: Fwd: Gr\xC3\xBC\xC3\x9F"
         "e\r\n" +
         text + "\r\n--fwd--\r\n";
}

// Bytes handed over to be consumed are let go once the message shows no security layer; a secured
// message's bytes, like bytes not consumed, come back as they came, though its parts kept their text
// in them while it was read.
TEST(SmimeEmail, ConsumedBytesComeBackOnlyFromASecuredMessage) {
  DataBuffer fixture;
  loadPkcs7Fixture("smime-signed.eml", fixture);
  const std::string signedText = textOf(fixture);
  const std::string signedPart = "Content-Type: text/plain; charset=us-ascii\r\n\r\n" + std::string(figures);
  const size_t at = signedText.find(signedPart);
  ASSERT_NE(at, std::string::npos);
  const std::string signedForwarding =
      signedText.substr(0, at) + forwardedDeep() + signedText.substr(at + signedPart.size());
  const std::string plain =
      "From: Carol <carol@example.net>\r\nSubject: Fwd\r\nMIME-Version: 1.0\r\n" + forwardedDeep();
  const struct {
    const char* name;
    std::string text;
    bool secured;
  } cases[] = {
      {"signed", signedText, true},
      {"signed around a forwarded message nested past the bound", signedForwarding, true},
      {"a forwarded message nested past the bound", plain, false},
  };
  for (const auto& c : cases) {
    for (bool consume : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (consume ? ", consumed" : ", kept"));
      DataBuffer bytes;
      ASSERT_TRUE(bytes.appendBytes(c.text.data(), uint32_t(c.text.size())));
      SmimeUnwrapper unwrapper;
      LogNull log;
      std::unique_ptr<Email2> email(Email2::createFromMimeObject1(bytes, consume, unwrapper, log, false));
      ASSERT_NE(email, nullptr);
      EXPECT_EQ(email->securityRecord().hadSecurityLayer, c.secured);
      if (consume && !c.secured)
        EXPECT_EQ(bytes.getCapacity(), 0u);
      else
        EXPECT_TRUE(textOf(bytes) == c.text) << textOf(bytes).substr(0, 200);
    }
  }
}

}  // namespace
