/*
 * Runs Pkcs7 against a SystemCerts search that holds at most one preset certificate, with or
 * without its private key, to see when decryption and signature checks succeed. A test either
 * passes the search to unEnvelope3 or attaches it with setSystemCerts before
 * verifyOpaqueSignature. Encrypted messages need the preset to bring the key; for signed ones the
 * certificate is enough. The last test also asks the search directly, by serial and issuer, with
 * both values read from the certificate's raw bytes by a small DER walker.
 */
#include "mail/pki/Pkcs7.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/Logger.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/Pkcs7_SignedData.h"
#include "mail/pki/SystemCerts.h"

#include "Pkcs7TestSupport.h"

namespace {

bool loadMessage(Pkcs7& message, const char* file) {
  DataBuffer der;
  loadPkcs7Fixture(file, der);
  LogNull log;
  bool gost = false;
  return message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false);
}

// The person's certificate, with its key when withKey, given to the search beforehand (no store is
// reached through it natively).
void presetPerson(SystemCerts& certs, const char* who, bool withKey) {
  DataBuffer der, key;
  loadPkcs7Fixture(std::string(who) + ".cer", der);
  LogNull log;
  Certificate* cert = Certificate::createFromDer(der.getData(), der.getSize(), log, false);
  // ASSERT returns from the function it stands in, so the helper has to be void.
  ASSERT_NE(cert, nullptr);
  // Without the key the certificate can still be found, but it opens no message.
  if (withKey) {
    loadPkcs7Fixture(std::string(who) + ".key", key);
    cert->setPrivateKeyDer(key.getData(), key.getSize());
  }
  certs.setPresetCert(cert);
}

TEST(Pkcs7StoreLookup, RecipientKeyComesFromTheSearch) {
  const struct {
    const char* file;
    const char* who;
    bool decrypts;
  } cases[] = {
      {"enveloped-aes256.p7m", "bob", true},
      {"enveloped-aes256.p7m", "alice", false},
      // Bob is the second recipient: the first one's failed lookup leaves no trace.
      {"enveloped-two-recipients.p7m", "bob", true},
      {"enveloped-two-recipients.p7m", "alice", true},
      {"enveloped-keyid.p7m", "bob", true},
      // Nobody holds the identifier, so the preset key is tried on the first recipient, and fails.
      {"enveloped-keyid.p7m", "alice", false},
  };
  DataBuffer expected;
  loadPkcs7Fixture("content.txt", expected);
  for (const auto& c : cases) {
    // A new search for each case, or the certificate preset for the previous one could answer for
    // this one.
    SystemCerts certs;
    presetPerson(certs, c.who, true);
    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, c.file)) << c.file;
    Logger log;
    DataBuffer out, certDer, whoDer;
    // Both flags start as true, so the check for false below proves that the call writes them,
    // even when decryption fails.
    bool withheld = true, wasSigned = true;
    bool ok = message.unEnvelope3(certs, out, &certDer, withheld, wasSigned, log, true);
    StringBuffer text;
    log.getLogText(text);
    EXPECT_EQ(ok, c.decrypts) << c.file << " " << c.who << "\n" << text.getString();
    EXPECT_FALSE(withheld || wasSigned) << c.file;
    if (c.decrypts) {
      loadPkcs7Fixture(std::string(c.who) + ".cer", whoDer);
      EXPECT_TRUE(out.equals(expected)) << c.file;
      // The certificate handed back is the one whose key opened the message: with two recipients,
      // bob and alice each get their own.
      EXPECT_TRUE(certDer.equals(whoDer)) << c.file;
    } else {
      // A failed attempt must not hand out partly decrypted bytes.
      EXPECT_EQ(out.getSize(), 0u) << c.file;
    }
  }
}

TEST(Pkcs7StoreLookup, KnownCertificateWithoutKeyDecryptsNothing) {
  SystemCerts certs;
  presetPerson(certs, "bob", false);
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, "enveloped-aes128.p7m"));
  Logger log;
  DataBuffer out;
  bool withheld = false, wasSigned = false;
  EXPECT_FALSE(message.unEnvelope3(certs, out, nullptr, withheld, wasSigned, log, false));
  EXPECT_EQ(out.getSize(), 0u);
  StringBuffer text;
  log.getLogText(text);
  // The text tells a missing key from a key that was tried and did not fit.
  EXPECT_TRUE(text.containsSubstring("No certificate with private key found.")) << text.getString();
}

TEST(Pkcs7StoreLookup, SignedDataIsVerifiedAndSaysSo) {
  // The search stays empty: the message carries its signer's certificate, so the check needs
  // nothing from outside.
  SystemCerts certs;
  Pkcs7 message;
  ASSERT_TRUE(loadMessage(message, "signed-opaque-sha384.p7s"));
  LogNull log;
  DataBuffer out, expected;
  // Each flag starts as the opposite of what is expected, so a call that left them alone would
  // fail the test.
  bool withheld = true, wasSigned = false;
  EXPECT_TRUE(message.unEnvelope3(certs, out, nullptr, withheld, wasSigned, log, false));
  loadPkcs7Fixture("content.txt", expected);
  EXPECT_TRUE(wasSigned);
  EXPECT_FALSE(withheld);
  EXPECT_TRUE(out.equals(expected));
}

// The message carries no certificate: the signer's comes from the search or the signature fails.
TEST(Pkcs7StoreLookup, SignerCertificateLeftOutComesFromTheSearch) {
  // A null preset means that no search is attached at all, while bob's certificate gives a search
  // without a match; both must end in certificateNotFound.
  const struct {
    const char* what;
    const char* preset;
    bool tamper;
    bool valid;
    SignatureStatus status;
  } cases[] = {
      {"no search", nullptr, false, false, SignatureStatus::certificateNotFound},
      {"signer known", "alice", false, true, SignatureStatus::valid},
      {"someone else known", "bob", false, false, SignatureStatus::certificateNotFound},
      {"signer known, content changed", "alice", true, false, SignatureStatus::digestMismatch},
  };
  for (const auto& c : cases) {
    DataBuffer der;
    loadPkcs7Fixture("signed-nocerts-sha256.p7s", der);
    // The default mask 0x01 turns the H (0x48) into I (0x49). No length changes, so the message
    // still loads and only the digest disagrees.
    if (c.tamper) flipBit(der, findBytes(der, "Hello from"));
    SystemCerts certs;
    if (c.preset != nullptr) presetPerson(certs, c.preset, false);
    Pkcs7 message;
    LogNull log;
    bool gost = false;
    ASSERT_TRUE(message.ExtractCertsFromSignedData1(der, nullptr, gost, log, false)) << c.what;
    // Must come before the verification, which is where the signer's certificate is looked up.
    // certs is declared ahead of message and so outlives the pointer kept to it.
    message.setSystemCerts(c.preset != nullptr ? &certs : nullptr);
    DataBuffer out;
    EXPECT_EQ(message.verifyOpaqueSignature(out, log, false), c.valid) << c.what;
    // A signer whose certificate is missing still gets a verdict, so there is one in each case.
    ASSERT_EQ(message.getSignedData()->verdicts().size(), 1u) << c.what;
    EXPECT_EQ(message.getSignedData()->verdicts()[0].status, c.status) << c.what;
  }
}

// The bytes of the next element at pos, which moves past it; inside moves into a constructed one instead.
std::string nextElement(const std::string& der, size_t& pos, bool inside) {
  size_t start = pos;
  // pos must stand on a one-byte tag whose length and contents lie within der. The cast matters
  // where char is signed: 0x82 would otherwise widen to a huge size_t.
  size_t length = static_cast<uint8_t>(der[pos + 1]);
  size_t header = 2;
  // Long form: the low seven bits count the length octets that follow. For 30 82 03 10 the header
  // is 2 + 2 = 4 and the length 3 * 256 + 16 = 784.
  if (length & 0x80) {
    header += length & 0x7F;
    length = 0;
    for (size_t i = 2; i < header; ++i) length = length * 256 + static_cast<uint8_t>(der[pos + i]);
  }
  // With that example pos moves by 4 to go inside or by 788 to go past; the returned bytes are the
  // whole element either way.
  pos += inside ? header : header + length;
  return der.substr(start, header + length);
}

// The serial as upper-case hex and the issuer's name exactly as the certificate's bytes hold them.
void ownIssuerAndSerial(const DataBuffer& certificate, DataBuffer& issuer, std::string& serialHex) {
  std::string der(reinterpret_cast<const char*>(certificate.getData()), certificate.getSize());
  size_t pos = 0;
  nextElement(der, pos, true);                           // Certificate
  nextElement(der, pos, true);                           // TBSCertificate
  // The version is optional, so it is skipped only when its tag is there; otherwise the serial
  // would be taken for it.
  if (der[pos] == '\xA0') nextElement(der, pos, false);  // [0] version
  std::string serial = nextElement(der, pos, false);
  nextElement(der, pos, false);  // signature algorithm
  std::string name = nextElement(der, pos, false);
  issuer.clear();
  // The name keeps its own tag and length, as the searches compare it as a whole DER element.
  issuer.appendBytes(name.data(), uint32_t(name.size()));
  static const char digits[] = "0123456789ABCDEF";
  serialHex.clear();
  // Starts after the tag and the single length octet. 02 02 5B 0B gives "5B0B"; a leading zero
  // octet is kept, so 02 03 00 C3 A1 gives "00C3A1".
  for (size_t i = 2; i < serial.size(); ++i) {
    // Shifting a negative char would give a negative index, hence the cast; the mask in the next
    // line already rules that out.
    serialHex += digits[static_cast<uint8_t>(serial[i]) >> 4];
    serialHex += digits[serial[i] & 0x0F];
  }
}

// A certificate given beforehand is found by its issuer and serial whatever string kinds its names use.
TEST(Pkcs7StoreLookup, PresetCertificateIsFoundByItsOwnIssuerBytes) {
  const struct {
    const char* certificate;
    const char* message;
  } cases[] = {
      {"bob.cer", "enveloped-aes256.p7m"},
      {"bmp-issuer.cer", "bmp-issuer-enveloped.p7m"},
  };
  DataBuffer content;
  loadPkcs7Fixture("content.txt", content);
  for (const auto& c : cases) {
    DataBuffer der, key, issuer;
    loadPkcs7Fixture(c.certificate, der);
    // Both certificates are paired with bob's key, so the rows differ in the certificate and its
    // issuer name, not in the key.
    loadPkcs7Fixture("bob.key", key);
    std::string serialHex;
    ownIssuerAndSerial(der, issuer, serialHex);
    LogNull log;
    Certificate* cert = Certificate::createFromDer(der.getData(), der.getSize(), log, false);
    ASSERT_NE(cert, nullptr) << c.certificate;
    cert->setPrivateKeyDer(key.getData(), key.getSize());
    SystemCerts certs;
    certs.setPresetCert(cert);

    DataBuffer found, foundKey;
    EXPECT_TRUE(certs.findCertificate(serialHex.c_str(), issuer, found, log, false)) << c.certificate;
    EXPECT_TRUE(found.equals(der)) << c.certificate;
    bool withheld = false;
    EXPECT_TRUE(certs.findPrivateKey(serialHex.c_str(), issuer, foundKey, nullptr, withheld, log, false))
        << c.certificate;
    EXPECT_TRUE(foundKey.equals(key)) << c.certificate;

    // After the direct lookups, the same preset has to serve a real message, found through the
    // recipient entry the message carries.
    Pkcs7 message;
    ASSERT_TRUE(loadMessage(message, c.message)) << c.message;
    DataBuffer out;
    bool wasSigned = false;
    EXPECT_TRUE(message.unEnvelope3(certs, out, nullptr, withheld, wasSigned, log, false)) << c.message;
    EXPECT_TRUE(out.equals(content)) << c.message;
  }
}

}  // namespace
