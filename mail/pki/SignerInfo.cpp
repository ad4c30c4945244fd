/*
 * Loads one signed-data signer from its ASN.1 SEQUENCE. loadAsn reads the leading fields, the
 * optional signed attributes, and then the signature algorithm and value. loadSignedAttributes
 * keeps the attributes re-encoded as the bytes the signature covers and passes each to
 * readAttribute, which stores the three types known here and refuses repeats. Those repeat checks
 * look at members that are not reset at the start, so each load needs a fresh object.
 */
#include "mail/pki/SignerInfo.h"

#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isContext;
using pkcs7asn::isUniversal;

namespace {

const char* const contentTypeAttribute = "1.2.840.113549.1.9.3";
const char* const messageDigestAttribute = "1.2.840.113549.1.9.4";
const char* const signingTimeAttribute = "1.2.840.113549.1.9.5";
const char* const rsassaPssOid = "1.2.840.113549.1.1.10";
constexpr uint32_t generalizedTimeTag = 24;

bool readOid(const Asn1* node, StringBuffer& out) {
  return isUniversal(node, AsnTag::objectIdentifier) && node->getOidText(out);
}

// The OID of an AlgorithmIdentifier SEQUENCE.
bool readAlgorithmOid(const Asn1* node, StringBuffer& out) {
  return isUniversal(node, AsnTag::sequence) && readOid(child(node, 0), out);
}

bool readText(const Asn1* node, StringBuffer& out) {
  out.clear();
  // Only a primitive element holds its text directly as content; an empty one succeeds and leaves
  // out empty.
  if (node == nullptr || !node->isPrimitive()) return false;
  return node->getLength() == 0 ||
         out.appendN(reinterpret_cast<const char*>(node->getContent()), static_cast<int>(node->getLength()));
}

}  // namespace

bool SignerInfo::loadAsn(const Asn1* node, LogBase& log) {
  if (!isUniversal(node, AsnTag::sequence) || !isUniversal(child(node, 0), AsnTag::integer) ||
      !signer.loadAsn(child(node, 1), log) || !readAlgorithmOid(child(node, 2), digestOid)) {
    log.logError("Invalid SignerInfo");
    return false;
  }
  // The attributes are optional and move what follows: algorithm and signature are children 4 and
  // 5 with them, 3 and 4 without.
  int next = 3;
  const Asn1* attributes = child(node, next);
  hasSignedAttributes = isContext(attributes, 0);
  if (hasSignedAttributes) {
    if (!loadSignedAttributes(attributes, log)) return false;
    ++next;
  }
  const Asn1* signatureAlgorithm = child(node, next);
  const Asn1* signatureValue = child(node, next + 1);
  if (!readAlgorithmOid(signatureAlgorithm, signatureOid) || !isUniversal(signatureValue, AsnTag::octetString) ||
      !pkcs7asn::appendStringBytes(signatureValue, signature)) {
    log.logError("Invalid SignerInfo signature fields");
    return false;
  }
  // Parameters that cannot be read leave the signer unsupported, not the message broken.
  pssReadable = signatureOid.equals(rsassaPssOid) && pss.loadPssAsn(child(signatureAlgorithm, 1));
  return true;
}

bool SignerInfo::loadSignedAttributes(const Asn1* attributes, LogBase& log) {
  // The signature covers the attributes with the SET OF tag in place of [0] IMPLICIT.
  if (attributes->isPrimitive() || !pkcs7asn::encodeNode(attributes, signedAttributesDer, log) ||
      signedAttributesDer.getSize() == 0) {
    log.logError("Invalid signed attributes");
    return false;
  }
  // Constructed [0] is the single byte 0xA0 and SET is 0x31, so replacing the first byte changes
  // the tag and leaves length and content as they are.
  signedAttributesDer.getData()[0] = 0x31;
  // The loop ends when child returns null past the last attribute.
  for (int i = 0; const Asn1* attribute = child(attributes, i); ++i) {
    StringBuffer type;
    const Asn1* values = child(attribute, 1);
    if (!isUniversal(attribute, AsnTag::sequence) || !readOid(child(attribute, 0), type) ||
        !isUniversal(values, AsnTag::set) || !readAttribute(type, values)) {
      log.logError("Invalid signed attribute");
      return false;
    }
  }
  return true;
}

bool SignerInfo::readAttribute(const StringBuffer& type, const Asn1* values) {
  bool single = values->getNumChildren() == 1;
  const Asn1* value = child(values, 0);
  if (type.equals(messageDigestAttribute)) {
    // A flag marks the digest as seen rather than its size, so a second attribute is refused even
    // if the first was empty.
    if (hasMessageDigest || !single || !isUniversal(value, AsnTag::octetString)) return false;
    hasMessageDigest = true;
    return pkcs7asn::appendStringBytes(value, messageDigest);
  }
  // Here the stored OID itself marks the attribute as seen, so a repeat fails.
  if (type.equals(contentTypeAttribute)) return contentType.getSize() == 0 && single && readOid(value, contentType);
  if (type.equals(signingTimeAttribute)) {
    bool isTime = isUniversal(value, AsnTag::utcTime) || isUniversal(value, generalizedTimeTag);
    return signingTime.getSize() == 0 && single && isTime && readText(value, signingTime);
  }
  // Other attribute types are accepted without being read; they remain part of signedAttributesDer
  // and so of what is signed.
  return true;
}
