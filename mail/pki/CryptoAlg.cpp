/*
 * Turns the name a provider gives an algorithm into an OID, trying the tests in order until one
 * fits. The last step appends an OID and still answers false, so a false result does not prove
 * that the output is unchanged.
 */
#include "mail/pki/CryptoAlg.h"

namespace {

const char* const rc2Oid = "1.2.840.113549.3.2";

struct NamedOid {
  const char* name;
  const char* oid;
};

// Compared without regard to case.
const NamedOid namedOids[] = {
    {"des", "1.3.14.3.2.7"},
    {"3des", "1.2.840.113549.3.7"},
    {"3DES TWO KEY", "1.2.840.113549.3.7"},
    {"rc2", rc2Oid},
};

bool isAesName(const StringBuffer& name) {
  return name.equalsIgnoreCase("aes") || name.equalsIgnoreCase("aes 128") || name.equalsIgnoreCase("aes 192") ||
         name.equalsIgnoreCase("aes 256");
}

}  // namespace

CryptoAlg::CryptoAlg(uint32_t algId, int keyBits, const char* name) : algId(algId), keyBits(keyBits), name(name) {}

bool CryptoAlg::getOid(StringBuffer& out) const {
  if (!isEncryptionAlg()) return false;
  for (const NamedOid& entry : namedOids) {
    if (name.equalsIgnoreCase(entry.name)) return out.append(entry.oid);
  }
  // Only the ending counts, so RC4 matches whatever stands before it.
  if (name.endsWith("c4") || name.endsWith("C4")) return out.append("1.2.840.113549.3.4");
  if (name.equalsIgnoreCase("GOST 28147-89")) return out.append("1.2.643.2.2.21");
  if (isAesName(name)) {
    if (keyBits == 128) return out.append("2.16.840.1.101.3.4.1.2");
    // The key size decides here, not the number in the name; sizes other than 128 and 192 take the
    // 256-bit OID.
    return out.append(keyBits == 192 ? "2.16.840.1.101.3.4.1.22" : "2.16.840.1.101.3.4.1.42");
  }
  out.append(rc2Oid);
  return false;
}
