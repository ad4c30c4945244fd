#include "mail/pki/SmimeUnwrapper.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/mime/MimeMessage2.h"
#include "mail/pki/UnwrapInfo.h"

#include "Pkcs7TestSupport.h"
#include "SmimeTestSupport.h"

namespace {

struct UnwrapCase {
  const char* file;
  Known known;
  const char* contentType;  // of the message once unwrapped
  const char* bodyHas;      // null: the body is not looked at
  bool allSigsValid;
  bool allDecrypted;
  uint32_t numSigned;
  uint32_t numEncrypted;
  bool layerLimitReached;
};

const char figures[] = "The quarterly figures are attached.";

const UnwrapCase unwrapCases[] = {
    {"smime-signed.eml", Known::nobody, "text/plain", figures, true, true, 1, 0, false},
    {"smime-signature-first.eml", Known::nobody, "text/plain", figures, true, true, 1, 0, false},
    // What failed to verify is still shown, but marked.
    {"smime-signed-tampered.eml", Known::nobody, "text/plain", "The quarterlY figures", false, true, 1, 0, false},
    // A broken structure changes nothing and passes nothing.
    {"smime-three-parts.eml", Known::nobody, "multipart/signed", nullptr, false, true, 1, 0, false},
    {"smime-opaque.eml", Known::nobody, "text/plain", figures, true, true, 1, 0, false},
    {"smime-enveloped.eml", Known::bobWithKey, "text/plain", figures, true, true, 0, 1, false},
    {"smime-enveloped.eml", Known::nobody, "application/x-pkcs7-mime", nullptr, true, false, 0, 1, false},
    {"smime-signed-enveloped.eml", Known::bobWithKey, "text/plain", figures, true, true, 1, 1, false},
    {"smime-document.eml", Known::bobWithKey, "application/pdf", "%PDF-1.4", true, true, 0, 1, false},
    // The signer's certificate is in no layer: without it nothing verifies, and the first layer stays.
    {"smime-nested-31.eml", Known::nobody, "application/pkcs7-mime", nullptr, false, true, 1, 0, false},
    // Thirty layers come off; the thirty-first is kept.
    {"smime-nested-31.eml", Known::alice, "application/pkcs7-mime", nullptr, true, true, 30, 0, true},
    // A layer for every four parts of nesting: the walk stops at the depth cap, past the seventeenth.
    {"smime-nested-in-parts.eml", Known::alice, "multipart/mixed", nullptr, true, true, 17, 0, true},
};

class SmimeUnwrapCase : public ::testing::TestWithParam<UnwrapCase> {};

TEST_P(SmimeUnwrapCase, LayersComeOffOrStayMarked) {
  const UnwrapCase& c = GetParam();
  Unwrapped result;
  unwrapFixture(c.file, c.known, result);
  EXPECT_TRUE(result.info.hadSecurityLayer);
  EXPECT_STREQ(result.mime.getContentType(), c.contentType) << result.log;
  if (c.bodyHas != nullptr) {
    EXPECT_NE(bodyOf(result.mime).find(c.bodyHas), std::string::npos) << bodyOf(result.mime);
  }
  EXPECT_EQ(result.info.allSigsValid, c.allSigsValid) << result.log;
  EXPECT_EQ(result.info.allDecrypted, c.allDecrypted) << result.log;
  EXPECT_EQ(result.info.numSigned, c.numSigned);
  EXPECT_EQ(result.info.numEncrypted, c.numEncrypted);
  EXPECT_EQ(result.info.layerLimitReached, c.layerLimitReached) << result.log;
  // However the signatures went, trust is never granted where a signature failed.
  if (!c.allSigsValid) {
    EXPECT_FALSE(result.info.allSignersTrusted);
  }
  // The sender stays the sender.
  StringBuffer from;
  result.mime.getHeaderFieldDecoded("From", from);
  EXPECT_TRUE(from.containsSubstring("alice@example.org"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SmimeUnwrapCase, ::testing::ValuesIn(unwrapCases));

TEST(SmimeUnwrapper, ThreePartsAreReportedAndKept) {
  Unwrapped result;
  unwrapFixture("smime-three-parts.eml", Known::nobody, result);
  EXPECT_EQ(result.mime.getNumParts(), 3);
  EXPECT_NE(result.log.find("number of parts is not equal to 2"), std::string::npos) << result.log;
  EXPECT_NE(result.log.find("num_parts"), std::string::npos) << result.log;
}

TEST(SmimeUnwrapper, DocumentKeepsItsNameWithoutP7m) {
  Unwrapped result;
  unwrapFixture("smime-document.eml", Known::bobWithKey, result);
  DataBuffer pdf;
  loadPkcs7Fixture("report.pdf", pdf);
  EXPECT_TRUE(result.mime.getMimeBodyDb().equals(pdf));
  StringBuffer name;
  result.mime.getFilename(name);
  EXPECT_STREQ(name.getString(), "report.pdf");
  EXPECT_NE(result.log.find("Unwrapped non-MIME document."), std::string::npos);
}

TEST(SmimeUnwrapper, PlainMessageIsLeftAlone) {
  DataBuffer message;
  message.appendStr(
      "From: a@example.org\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n"
      "Content-Type: text/plain\r\n\r\nhello\r\n--b--\r\n");
  Unwrapped result;
  unwrapBytes(message, Known::nobody, result);
  EXPECT_FALSE(result.info.hadSecurityLayer);
  EXPECT_TRUE(result.info.allSigsValid && result.info.allDecrypted && result.info.allSignersTrusted);
  EXPECT_FALSE(result.mime.isModified());
  EXPECT_EQ(result.mime.getNumParts(), 1);
}

// The text of a fixture from its first line that starts with the field on, to be nested as a part.
std::string partFrom(const char* file, const char* field) {
  DataBuffer message;
  loadPkcs7Fixture(file, message);
  std::string text(reinterpret_cast<const char*>(message.getData()), message.getSize());
  return text.substr(text.find(std::string("\n") + field) + 1);
}

std::string partOf(const char* file) { return partFrom(file, "MIME-Version"); }

// A success after a failure never sets the flags again, in whichever order the parts stand.
TEST(SmimeUnwrapper, FlagsOnlyEverClear) {
  const char* orders[][2] = {{"smime-signed-tampered.eml", "smime-opaque.eml"},
                             {"smime-opaque.eml", "smime-signed-tampered.eml"}};
  for (const auto& order : orders) {
    std::string text =
        "From: Alice Sender <alice@example.org>\r\nContent-Type: multipart/mixed; boundary=outer\r\n"
        "\r\n--outer\r\n" +
        partOf(order[0]) + "\r\n--outer\r\n" + partOf(order[1]) + "\r\n--outer--\r\n";
    DataBuffer message;
    message.appendStr(text.c_str());
    Unwrapped result;
    unwrapBytes(message, Known::nobody, result);
    EXPECT_FALSE(result.info.allSigsValid) << order[0];
    EXPECT_FALSE(result.info.allSignersTrusted) << order[0];
    EXPECT_EQ(result.info.numSigned, 2u) << order[0];
    ASSERT_EQ(result.mime.getNumParts(), 2);
    EXPECT_STREQ(result.mime.getPart(0)->getContentType(), "text/plain") << order[0];
    EXPECT_STREQ(result.mime.getPart(1)->getContentType(), "text/plain") << order[0];
  }
}

// Layers spread over the parts of a message share one budget: the second part keeps all of its own.
TEST(SmimeUnwrapper, OneLayerBudgetForTheWholeMessage) {
  std::string text =
      "From: Alice Sender <alice@example.org>\r\nContent-Type: multipart/mixed; boundary=outer\r\n"
      "\r\n--outer\r\n" +
      partFrom("smime-nested-31.eml", "Content-Type") + "\r\n--outer\r\n" +
      partFrom("smime-nested-31.eml", "Content-Type") + "\r\n--outer--\r\n";
  DataBuffer message;
  message.appendBytes(text.data(), uint32_t(text.size()));
  Unwrapped result;
  unwrapBytes(message, Known::alice, result);
  EXPECT_TRUE(result.info.layerLimitReached);
  EXPECT_TRUE(result.info.allSigsValid);
  EXPECT_EQ(result.info.numSigned, 30u);
  ASSERT_EQ(result.mime.getNumParts(), 2);
  DataBuffer untouched;
  loadPkcs7Fixture("smime-nested-31.eml", untouched);
  EXPECT_NE(findBytes(untouched, bodyOf(*result.mime.getPart(1))), -1) << "the second part is as it came";
}

// The deepest part of a message nested as far as the MIME reader goes is no reason to stop.
TEST(SmimeUnwrapper, PlainDeepNestingIsNotFlagged) {
  std::string text = "From: a@example.org\r\n";
  for (int level = 0; level < 70; ++level)
    text += "Content-Type: multipart/mixed; boundary=b" + std::to_string(level) + "\r\n\r\n--b" +
            std::to_string(level) + "\r\n";
  text += "Content-Type: text/plain\r\n\r\nhello\r\n";
  DataBuffer message;
  message.appendStr(text.c_str());
  Unwrapped result;
  unwrapBytes(message, Known::nobody, result);
  EXPECT_FALSE(result.info.hadSecurityLayer);
  EXPECT_FALSE(result.info.layerLimitReached) << result.log;
}

// A new message gets the whole budget again.
TEST(SmimeUnwrapper, EachMessageStartsWithTheWholeBudget) {
  SmimeUnwrapper unwrapper;
  presetCertificate(unwrapper.systemCerts(), Known::alice);
  DataBuffer message;
  loadPkcs7Fixture("smime-nested-31.eml", message);
  LogNull quiet;
  for (int round = 0; round < 2; ++round) {
    MimeMessage2 mime;
    ASSERT_TRUE(mime.loadMimeDb(message, quiet, false));
    UnwrapInfo info;
    unwrapper.beginMessage();
    unwrapper.unwrapAllSecurity(mime, info, quiet, false);
    EXPECT_EQ(info.numSigned, 30u) << round;
  }
}

}  // namespace
