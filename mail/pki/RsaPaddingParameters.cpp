/*
 * Reads the parameters of RSASSA-PSS and RSAES-OAEP from a decoded ASN.1 tree. Both loaders begin
 * with loadHashes, because the schemes share the hash in [0] and the mask in [1]; tag [2] is then
 * the salt length for PSS but the label source for OAEP. loadHashes also puts all four fields back
 * to their defaults, so it has to run before the rest is read.
 */
#include "mail/pki/RsaPaddingParameters.h"

#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::findContextChild;
using pkcs7asn::isUniversal;

namespace {

const char* const sha1Oid = "1.3.14.3.2.26";
const char* const mgf1Oid = "1.2.840.113549.1.1.8";
const char* const specifiedLabelOid = "1.2.840.113549.1.1.9";
// No salt this long fits any modulus the library checks.
constexpr uint32_t longestSalt = 0xFFFF;

// The OID and parameters of an AlgorithmIdentifier SEQUENCE.
bool readAlgorithm(const Asn1* algorithm, StringBuffer& oid, const Asn1*& parameters) {
  if (!isUniversal(algorithm, AsnTag::sequence) || !isUniversal(child(algorithm, 0), AsnTag::objectIdentifier))
    return false;
  parameters = child(algorithm, 1);
  return child(algorithm, 0)->getOidText(oid);
}

bool readHash(const Asn1* algorithm, StringBuffer& oid) {
  const Asn1* unused = nullptr;
  return readAlgorithm(algorithm, oid, unused);
}

bool readMaskHash(const Asn1* mask, StringBuffer& out) {
  StringBuffer function;
  const Asn1* hash = nullptr;
  // The parameters of the mask algorithm are themselves an AlgorithmIdentifier, the one of the
  // hash.
  return readAlgorithm(mask, function, hash) && function.equals(mgf1Oid) && readHash(hash, out);
}

// A small non-negative INTEGER inside an explicit tag.
bool readTaggedCount(const Asn1* tagged, uint32_t& out) {
  const Asn1* integer = child(tagged, 0);
  // Three bytes hold the largest accepted value, 00 FF FF, and cannot overflow the 32-bit result.
  if (!isUniversal(integer, AsnTag::integer) || integer->getLength() == 0 || integer->getLength() > 3) return false;
  const uint8_t* bytes = integer->getContent();
  if ((bytes[0] & 0x80) != 0) return false;
  out = 0;
  for (uint32_t i = 0; i < integer->getLength(); ++i) out = out << 8 | bytes[i];
  // The value is already stored when the limit is tested, so out can hold a refused number after
  // false.
  return out <= longestSalt;
}

bool readLabel(const Asn1* source, DataBuffer& out) {
  StringBuffer oid;
  const Asn1* label = nullptr;
  return readAlgorithm(source, oid, label) && oid.equals(specifiedLabelOid) &&
         isUniversal(label, AsnTag::octetString) && pkcs7asn::appendStringBytes(label, out);
}

}  // namespace

bool RsaPaddingParameters::loadHashes(const Asn1* parameters) {
  hashOid.setString(sha1Oid);
  maskHashOid.setString(sha1Oid);
  saltLength = 20;
  label.clear();
  if (parameters == nullptr || isUniversal(parameters, AsnTag::null)) return true;
  if (!isUniversal(parameters, AsnTag::sequence)) return false;
  const Asn1* hash = findContextChild(parameters, 0);
  const Asn1* mask = findContextChild(parameters, 1);
  if (hash != nullptr) {
    // The default goes before the read, so that a field that is present but broken does not leave
    // SHA-1 standing.
    hashOid.clear();
    if (!readHash(child(hash, 0), hashOid)) return false;
  }
  if (mask != nullptr) {
    maskHashOid.clear();
    if (!readMaskHash(child(mask, 0), maskHashOid)) return false;
  }
  return true;
}

bool RsaPaddingParameters::loadPssAsn(const Asn1* parameters) {
  if (!loadHashes(parameters)) return false;
  // parameters can still be null or an ASN.1 NULL here, since loadHashes accepts both; the
  // defaults then stand because no tagged child is found.
  const Asn1* salt = findContextChild(parameters, 2);
  const Asn1* trailer = findContextChild(parameters, 3);
  if (salt != nullptr && !readTaggedCount(salt, saltLength)) return false;
  uint32_t trailerField = 1;
  return trailer == nullptr || (readTaggedCount(trailer, trailerField) && trailerField == 1);
}

bool RsaPaddingParameters::loadOaepAsn(const Asn1* parameters) {
  if (!loadHashes(parameters)) return false;
  const Asn1* source = findContextChild(parameters, 2);
  // The tag is explicit, so the AlgorithmIdentifier is its first child. Without the tag the label
  // stays empty.
  return source == nullptr || readLabel(child(source, 0), label);
}
