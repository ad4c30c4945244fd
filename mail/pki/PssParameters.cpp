/*
 * Reads RSASSA-PSS parameters from a decoded ASN.1 tree into two hash OIDs and a salt length.
 * loadAsn sets the defaults first, then goes through the context-tagged children, and the helpers
 * check the shape of those that are present. After a false return the fields may be partly filled
 * and must not be used.
 */
#include "mail/pki/PssParameters.h"

#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::findContextChild;
using pkcs7asn::isUniversal;

namespace {

const char* const sha1Oid = "1.3.14.3.2.26";
const char* const mgf1Oid = "1.2.840.113549.1.1.8";
// No salt this long fits any modulus the library checks.
constexpr uint32_t longestSalt = 0xFFFF;

// The OID of an AlgorithmIdentifier SEQUENCE inside an explicit tag.
bool readTaggedAlgorithm(const Asn1* tagged, StringBuffer& oid) {
  const Asn1* algorithm = child(tagged, 0);
  return isUniversal(algorithm, AsnTag::sequence) && isUniversal(child(algorithm, 0), AsnTag::objectIdentifier) &&
         child(algorithm, 0)->getOidText(oid);
}

// A small non-negative INTEGER inside an explicit tag.
bool readTaggedCount(const Asn1* tagged, uint32_t& out) {
  const Asn1* integer = child(tagged, 0);
  // Three bytes are enough for the limit, because 0xFFFF as a positive INTEGER is 00 FF FF, and
  // they keep the shifts below within 32 bits.
  if (!isUniversal(integer, AsnTag::integer) || integer->getLength() == 0 || integer->getLength() > 3) return false;
  const uint8_t* bytes = integer->getContent();
  // The top bit of the first byte is the sign, so the number would be negative.
  if ((bytes[0] & 0x80) != 0) return false;
  out = 0;
  // The bytes are big-endian: 01 00 gives 1 << 8 | 0 = 256.
  for (uint32_t i = 0; i < integer->getLength(); ++i) out = out << 8 | bytes[i];
  return out <= longestSalt;
}

// MGF1 carries its hash as its own parameters, so a second AlgorithmIdentifier is nested inside
// the first.
bool readMaskHash(const Asn1* tagged, StringBuffer& out) {
  const Asn1* mask = child(tagged, 0);
  StringBuffer function;
  if (!isUniversal(mask, AsnTag::sequence) || !isUniversal(child(mask, 0), AsnTag::objectIdentifier) ||
      !child(mask, 0)->getOidText(function) || !function.equals(mgf1Oid))
    return false;
  const Asn1* hash = child(mask, 1);
  return isUniversal(hash, AsnTag::sequence) && isUniversal(child(hash, 0), AsnTag::objectIdentifier) &&
         child(hash, 0)->getOidText(out);
}

}  // namespace

bool PssParameters::loadAsn(const Asn1* parameters) {
  hashOid.setString(sha1Oid);
  maskHashOid.setString(sha1Oid);
  saltLength = 20;
  if (parameters == nullptr || isUniversal(parameters, AsnTag::null)) return true;
  if (!isUniversal(parameters, AsnTag::sequence)) return false;
  const Asn1* hash = findContextChild(parameters, 0);
  const Asn1* mask = findContextChild(parameters, 1);
  const Asn1* salt = findContextChild(parameters, 2);
  const Asn1* trailer = findContextChild(parameters, 3);
  // Without this, the append for an absent field would add the default OID to the copy set above.
  hashOid.clear();
  maskHashOid.clear();
  if (hash == nullptr ? !hashOid.append(sha1Oid) : !readTaggedAlgorithm(hash, hashOid)) return false;
  if (mask == nullptr ? !maskHashOid.append(sha1Oid) : !readMaskHash(mask, maskHashOid)) return false;
  if (salt != nullptr && !readTaggedCount(salt, saltLength)) return false;
  uint32_t trailerField = 1;
  return trailer == nullptr || (readTaggedCount(trailer, trailerField) && trailerField == 1);
}
