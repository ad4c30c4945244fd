/*
 * Loads an EncryptedData structure and decrypts it in the same call. The parsed algorithm, with
 * its salt and iteration count, goes to pkcs12PbeDecrypt, which finds the OID in a fixed table and
 * leaves key derivation and decryption to pkcs12DeriveKeyAndIv. The plain text lands in content_.
 */
#include "mail/pki/Pkcs7_EncryptedData.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/XString.h"
#include "mail/crypto/Pkcs12Kdf.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

namespace {

// One row ties a scheme OID to the cipher name and key length handed to the derivation, and to the
// text logged when that scheme fails. The OID ending in 1.3, for instance, selects 3des with 192
// bits.
struct PbeScheme {
  const char* oid;
  const char* cipher;
  int keyBits;
  const char* failure;
};

const PbeScheme pbeSchemes[] = {
    {"1.2.840.113549.1.12.1.1", "rc4", 128, "PKCS12 decryption failed (SHA1 and 128-bit RC4)"},
    {"1.2.840.113549.1.12.1.2", "rc4", 40, "PKCS12 decryption failed (SHA1 and 40-bit RC4)"},
    {"1.2.840.113549.1.12.1.3", "3des", 192, "PKCS12 decryption failed (SHA1 and 3 key triple DES)"},
    {"1.2.840.113549.1.12.1.4", "3des", 128, "PKCS12 decryption failed (SHA1 and 2 key triple DES)"},
    {"1.2.840.113549.1.12.1.5", "rc2", 128, "PKCS12 decryption failed (SHA1 and 128-bit RC2)"},
    {"1.2.840.113549.1.12.1.6", "rc2", 40, "PKCS12 decryption failed (SHA1 and 40-bit RC2)"},
};

// Far above what PKCS #12 writers use; a message asking for more would hold the reader for minutes.
constexpr int32_t maxIterations = 1000000;

}  // namespace

bool pkcs12PbeDecrypt(const AlgorithmIdentifier& algorithm, const DataBuffer& input, DataBuffer& output,
                      const char* password, LogBase& log) {
  // Checked before any derivation, since the count comes from the message and sets the work: 1 and
  // 1000000 pass, 0 and 1000001 are refused.
  if (algorithm.iterationCount < 1 || algorithm.iterationCount > maxIterations) {
    log.logError("Unsupported iteration count");
    log.logDataLong("iterations", algorithm.iterationCount);
    return false;
  }
  for (const PbeScheme& scheme : pbeSchemes) {
    if (!algorithm.oid.equals(scheme.oid)) continue;
    XString text;
    text.setFromUtf8(password != nullptr ? password : "");
    if (pkcs12DeriveKeyAndIv(text, "sha1", scheme.cipher, scheme.keyBits, algorithm.salt, algorithm.iterationCount,
                             input, output, log))
      return true;
    // A matched scheme ends the search even on failure, so the message after the loop is kept for
    // an OID with no row.
    log.logError(scheme.failure);
    return false;
  }
  log.logError("Cannot password decrypt using this algorithm");
  log.logData("oid", algorithm.oid.getString());
  return false;
}

bool Pkcs7_EncryptedData::loadAsn(const Asn1* encryptedData, const char* password, LogBase& log, bool verbose) {
  LogContextScope scope(log, "Pkcs7_EncryptedData", true);
  EncryptedContentInfo info;
  if (!pkcs7asn::isUniversal(encryptedData, AsnTag::sequence) ||
      !pkcs7asn::isUniversal(pkcs7asn::child(encryptedData, 0), AsnTag::integer) ||
      !info.loadAsn(pkcs7asn::child(encryptedData, 1), log)) {
    log.logError("Invalid EncryptedData");
    return false;
  }
  if (verbose) info.algorithm.logParams(log);
  return pkcs12PbeDecrypt(info.algorithm, info.encryptedContent, content_, password, log);
}
