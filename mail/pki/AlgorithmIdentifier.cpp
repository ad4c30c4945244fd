/*
 * Converts between an ASN.1 AlgorithmIdentifier tree and plain fields. Reading takes the OID
 * first, and its text selects how the parameters are read: RC2 with an optional version, a bare
 * IV, or a salt with an iteration count. Writing covers the content ciphers and goes the other
 * way, with a NULL when there is no IV. RC2 key bits pass through one table in both directions, so
 * a size that could not be read back is refused when writing.
 */
#include "mail/pki/AlgorithmIdentifier.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isUniversal;

namespace {

const char* const rc2CbcOid = "1.2.840.113549.3.2";
// Compared as a prefix, so every OID below this arc is read as password-based.
const char* const pkcs12PbePrefix = "1.2.840.113549.1.12.1.";

// Ciphers whose parameters are nothing but an OCTET STRING holding the IV.
const char* const ivCipherOids[] = {
    "2.16.840.1.101.3.4.1.2", "2.16.840.1.101.3.4.1.22", "2.16.840.1.101.3.4.1.42",
    "1.3.14.3.2.7",           "1.2.840.113549.3.7",
};

// RC2 names its effective key bits by a version number below 256 and by the bit count itself above.
struct Rc2Version {
  int32_t version;
  int32_t bits;
};
// Version first, then bits. Both directions search this table before they apply the rule for 256
// and above.
const Rc2Version rc2Versions[] = {{160, 40}, {52, 56}, {120, 64}, {58, 128}};

// A non-negative INTEGER of at most 31 bits.
bool readSmallInteger(const Asn1* node, int32_t& value) {
  if (!isUniversal(node, AsnTag::integer) || node->getLength() == 0 || node->getLength() > 4) return false;
  const uint8_t* bytes = node->getContent();
  // A set top bit means a negative INTEGER. The value 160 is therefore encoded as 00 A0, which
  // passes and gives 0 * 256 + 160, while a lone A0 is refused.
  if ((bytes[0] & 0x80) != 0) return false;
  value = 0;
  for (uint32_t i = 0; i < node->getLength(); ++i) value = (value << 8) | bytes[i];
  return true;
}

bool readOctets(const Asn1* node, DataBuffer& out) {
  out.clear();
  return isUniversal(node, AsnTag::octetString) && pkcs7asn::appendStringBytes(node, out);
}

// Version 58 gives 128 bits and version 256 gives 256. Version 128 is in neither range and returns
// false, though bits has been set to 128 by then.
bool rc2BitsOfVersion(int32_t version, int32_t& bits) {
  for (const Rc2Version& entry : rc2Versions) {
    if (entry.version == version) {
      bits = entry.bits;
      return true;
    }
  }
  bits = version;
  return version >= 256;
}

// False for effective key bits below 256 that have no version of their own: announced as the bit
// count, they would read back as another version or none.
bool rc2VersionOfBits(int32_t bits, int32_t& version) {
  for (const Rc2Version& entry : rc2Versions) {
    if (entry.bits == bits) {
      version = entry.version;
      return true;
    }
  }
  version = bits;
  return bits >= 256;
}

bool isIvCipher(const char* oid) {
  for (const char* entry : ivCipherOids) {
    if (std::strcmp(entry, oid) == 0) return true;
  }
  return false;
}

}  // namespace

// The fields are reset first, so nothing survives from an earlier load. After a failure they may
// be partly filled and should not be used.
bool AlgorithmIdentifier::loadAsn(const Asn1* node, LogBase& log) {
  oid.clear();
  salt.clear();
  iv.clear();
  iterationCount = 0;
  keyLength = 0;
  const Asn1* oidNode = child(node, 0);
  if (!isUniversal(node, AsnTag::sequence) || !isUniversal(oidNode, AsnTag::objectIdentifier) ||
      !oidNode->getOidText(oid)) {
    log.logError("Invalid AlgorithmIdentifier");
    return false;
  }
  const Asn1* parameters = child(node, 1);
  // Points into oid, which must stay unchanged while text is in use.
  const char* text = oid.getString();
  bool ok = true;
  if (std::strcmp(text, rc2CbcOid) == 0) {
    // The version may be left out, which means 32 effective bits.
    int32_t version = 0;
    if (isUniversal(parameters, AsnTag::octetString)) {
      keyLength = 32;
      ok = readOctets(parameters, iv);
    } else {
      ok = readSmallInteger(child(parameters, 0), version) && rc2BitsOfVersion(version, keyLength) &&
           readOctets(child(parameters, 1), iv);
    }
  } else if (isIvCipher(text)) {
    // keyLength stays 0 here, because these parameters carry no key size.
    ok = readOctets(parameters, iv);
  } else if (std::strncmp(text, pkcs12PbePrefix, std::strlen(pkcs12PbePrefix)) == 0) {
    // The parameters are a sequence of salt and iteration count, in that order.
    ok = readOctets(child(parameters, 0), salt) && readSmallInteger(child(parameters, 1), iterationCount);
  }
  if (!ok) {
    log.logError("Invalid parameters in AlgorithmIdentifier");
    log.logData("oid", text);
  }
  return ok;
}

void AlgorithmIdentifier::logParams(LogBase& log) const {
  LogContextScope scope(log, "AlgorithmIdentifier", true);
  log.logData("oid", oid.getString());
  if (iterationCount != 0) log.logDataLong("numIterations", iterationCount);
  if (keyLength != 0) log.logDataLong("keyLengthInBits", keyLength);
  if (iv.getSize() != 0) log.logDataLong("ivSize", static_cast<int32_t>(iv.getSize()));
}

// The salt and iteration count are not written, so this does not reproduce a password-based
// identifier.
Asn1* AlgorithmIdentifier::toAsn(LogBase& log) const {
  Asn1* sequence = Asn1::newSequence();
  Asn1* oidNode = Asn1::newOid(oid.getString());
  if (sequence == nullptr || oidNode == nullptr || !sequence->appendChild(oidNode)) {
    // A node belongs to the sequence only once appendChild() has succeeded. Until then both have
    // to be deleted here; afterwards deleting the sequence frees its children too.
    delete oidNode;
    delete sequence;
    log.logError("Cannot encode AlgorithmIdentifier");
    return nullptr;
  }
  Asn1* parameters = nullptr;
  int32_t rc2Version = 0;
  bool rc2 = std::strcmp(oid.getString(), rc2CbcOid) == 0;
  // Checked before the parameters are built, so only the sequence has to be released. 40 bits give
  // version 160; 100 bits have no version and are refused.
  if (rc2 && !rc2VersionOfBits(keyLength, rc2Version)) {
    delete sequence;
    log.logError("RC2 can be announced only with 40, 56, 64, 128, or 256 and more effective key bits.");
    log.logDataLong("keyLengthInBits", keyLength);
    return nullptr;
  }
  if (rc2) {
    parameters = Asn1::newSequence();
    if (parameters != nullptr) {
      // The version comes before the IV, the order loadAsn() expects.
      parameters->appendChild(Asn1::newInteger(rc2Version));
      parameters->appendChild(Asn1::newOctetString(iv.getData(), iv.getSize()));
    }
  } else if (iv.getSize() != 0) {
    parameters = Asn1::newOctetString(iv.getData(), iv.getSize());
  } else {
    parameters = Asn1::newNull();
  }
  if (parameters == nullptr || !sequence->appendChild(parameters)) {
    delete parameters;
    delete sequence;
    log.logError("Cannot encode AlgorithmIdentifier");
    return nullptr;
  }
  return sequence;
}
