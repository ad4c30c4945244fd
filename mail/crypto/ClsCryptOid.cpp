/*
 * Translates between cipher object identifiers and cipher settings in both directions. Reading
 * looks the OID up in a table and configures the component from the matching row; writing picks an
 * OID from a numeric algorithm id and key length, then draws a new IV. The two directions share no
 * table, so a cipher added to one has to be added to the other as well.
 */
#include "mail/core/LogBase.h"
#include "mail/core/ZuradidRand.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/pki/AlgorithmIdentifier.h"

#include <cstring>

namespace {

struct OidSettings {
  const char* oid;
  const char* algorithm;
  // 0: the identifier's own key length.
  int keyLength;
  bool takesIv;
  bool setsRc2Bits;
};

const OidSettings contentCiphers[] = {
    {"1.2.840.113549.3.2", "rc2", 0, true, true},         {"2.16.840.1.101.3.4.1.2", "aes", 128, true, false},
    {"2.16.840.1.101.3.4.1.22", "aes", 192, true, false}, {"2.16.840.1.101.3.4.1.42", "aes", 256, true, false},
    {"1.2.840.113549.3.7", "des", 192, true, false},      {"1.3.14.3.2.7", "des", 40, true, false},
    {"1.2.840.113549.3.4", "arc4", 0, false, false},
};

}  // namespace

// Nothing is set before a row matches, so an unknown OID leaves the component's settings as they
// were.
bool ClsCrypt::setAlgorithmByOid(const AlgorithmIdentifier& identifier, LogBase& log) {
  for (const OidSettings& entry : contentCiphers) {
    if (std::strcmp(identifier.oid.getString(), entry.oid) != 0) continue;
    setCipherMode(0);
    setCryptAlgorithm(entry.algorithm);
    setKeyLength(entry.keyLength ? entry.keyLength : identifier.keyLength);
    if (entry.takesIv) setIV(identifier.iv);
    if (entry.setsRc2Bits) setRc2EffectiveKeyLength(identifier.keyLength);
    return true;
  }
  log.logError("Unrecognized OID for symmetric encryption algorithm.");
  log.logData("oid", identifier.oid.getString());
  return false;
}

bool oidToCryptAlgorithm(int algorithmId, int keyLength, AlgorithmIdentifier& identifier, LogBase& log) {
  const char* oid = nullptr;
  int keptKeyLength = keyLength;
  int ivLength = 8;
  switch (algorithmId) {
    case 2:
      oid = keyLength <= 128   ? "2.16.840.1.101.3.4.1.2"
            : keyLength <= 192 ? "2.16.840.1.101.3.4.1.22"
                               : "2.16.840.1.101.3.4.1.42";
      // The length is rounded up to the one the chosen OID stands for: 160 selects the second OID
      // and is recorded as 192, so that reading the identifier back gives the same key size.
      keptKeyLength = keyLength <= 128 ? 128 : keyLength <= 192 ? 192 : 256;
      ivLength = 16;
      break;
    case 7:
      oid = keyLength > 40 ? "1.2.840.113549.3.7" : "1.3.14.3.2.7";
      keptKeyLength = keyLength > 40 ? 192 : 40;
      break;
    case 8:
      oid = "1.2.840.113549.3.2";
      break;
    case 9:
      oid = "1.2.840.113549.3.4";
      ivLength = 0;
      break;
    default:
      log.logError("Unsupported encryption algorithm for PKCS7.");
      log.logDataLong("encryptionAlgId", algorithmId);
      return false;
  }
  identifier.oid.setString(oid);
  identifier.keyLength = keptKeyLength;
  identifier.salt.clear();
  identifier.iterationCount = 0;
  identifier.iv.clear();
  // With an IV length of 0 the generator is not called and the result is true.
  return ivLength == 0 || ZuradidRand::randomBytes(ivLength, identifier.iv);
}
