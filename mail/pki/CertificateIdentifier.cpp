/*
 * Holds the identity by which a message names a certificate and tests certificates against it.
 * loadAsn or loadFromCertificate fills the fields, after which matches decodes a candidate and
 * compares either the key identifier or the serial number and issuer; a non-empty keyIdentifier_
 * decides which. toAsn goes the other way and writes issuer and serial back as a tree. Malformed
 * input is met by passing null along: the pkcs7asn helpers are called on nodes that may be null,
 * and the type checks at the end refuse them.
 */
#include "mail/pki/CertificateIdentifier.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/DistinguishedNameMatch.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isContext;
using pkcs7asn::isUniversal;

namespace {

const char* const subjectKeyIdentifierOid = "2.5.29.14";

bool sameBytes(const DataBuffer& wanted, const uint8_t* bytes, uint32_t length) {
  return wanted.getSize() == length && (length == 0 || wanted.equalsBytes(bytes, length));
}

// The extnValue of the extension with that OID in the TBSCertificate's [3] list, or null.
const Asn1* findExtensionValue(const Asn1* tbs, const char* oid) {
  const Asn1* extensions = child(pkcs7asn::findContextChild(tbs, 3), 0);
  for (int i = 0; const Asn1* extension = child(extensions, i); ++i) {
    // The value is the last child, since an optional critical flag may stand between the OID and
    // it: index 1 without the flag, 2 with it.
    if (pkcs7asn::oidEquals(child(extension, 0), oid)) return child(extension, extension->getNumChildren() - 1);
  }
  return nullptr;
}

// The TBSCertificate and the index of its serial number, which follows the optional [0] version.
const Asn1* tbsOf(const Asn1* certificate, int& serialIndex) {
  const Asn1* tbs = child(certificate, 0);
  // With a [0] version the serial is child 1 and the issuer child 3; without it they are 0 and 2,
  // as the signature algorithm lies between them. Callers therefore read the issuer at serialIndex
  // + 2.
  serialIndex = isContext(child(tbs, 0), 0) ? 1 : 0;
  return isUniversal(tbs, AsnTag::sequence) ? tbs : nullptr;
}

}  // namespace

bool CertificateIdentifier::loadAsn(const Asn1* node, LogBase& log) {
  // All three are emptied first, because a key identifier left from an earlier load would make
  // byKeyIdentifier choose the wrong comparison.
  issuerDer_.clear();
  serial_.clear();
  keyIdentifier_.clear();
  if (isContext(node, 0) && node->isPrimitive() && node->getLength() != 0)
    return keyIdentifier_.appendBytes(node->getContent(), node->getLength());
  const Asn1* issuer = child(node, 0);
  const Asn1* serial = child(node, 1);
  if (!isUniversal(node, AsnTag::sequence) || !isUniversal(issuer, AsnTag::sequence) ||
      !isUniversal(serial, AsnTag::integer) || serial->getLength() == 0) {
    log.logError("Invalid IssuerAndSerialNumber");
    return false;
  }
  return pkcs7asn::encodeNode(issuer, issuerDer_, log) &&
         serial_.appendBytes(serial->getContent(), serial->getLength());
}

bool CertificateIdentifier::loadFromCertificate(const DataBuffer& certificateDer, LogBase& log) {
  std::unique_ptr<Asn1> certificate(decodeDerToAsn(certificateDer.getData(), certificateDer.getSize(), nullptr, log));
  int serialIndex = 0;
  const Asn1* tbs = tbsOf(certificate.get(), serialIndex);
  const Asn1* serial = child(tbs, serialIndex);
  issuerDer_.clear();
  serial_.clear();
  keyIdentifier_.clear();
  if (!isUniversal(serial, AsnTag::integer) || serial->getLength() == 0 ||
      !pkcs7asn::encodeNode(child(tbs, serialIndex + 2), issuerDer_, log)) {
    log.logError("Failed to get certificate's serial number");
    return false;
  }
  return serial_.appendBytes(serial->getContent(), serial->getLength());
}

void CertificateIdentifier::serialHex(StringBuffer& out) const {
  out.clear();
  appendHexUpper(serial_.getData(), serial_.getSize(), out);
}

bool CertificateIdentifier::matches(const DataBuffer& certificateDer, LogBase& log) const {
  std::unique_ptr<Asn1> certificate(decodeDerToAsn(certificateDer.getData(), certificateDer.getSize(), nullptr, log));
  int serialIndex = 0;
  const Asn1* tbs = tbsOf(certificate.get(), serialIndex);
  if (tbs == nullptr) return false;
  return byKeyIdentifier() ? matchesKeyIdentifier(tbs, log) : matchesIssuerAndSerial(tbs, serialIndex, log);
}

Asn1* CertificateIdentifier::toAsn(LogBase& log) const {
  std::unique_ptr<Asn1> sequence(Asn1::newSequence());
  Asn1* issuer = decodeDerToAsn(issuerDer_.getData(), issuerDer_.getSize(), nullptr, log);
  // The 0 is a placeholder; setContent puts in the raw serial bytes, so leading zero bytes
  // survive.
  Asn1* serial = Asn1::newInteger(0);
  bool built = serial != nullptr && serial->setContent(serial_.getData(), serial_.getSize());
  if (!built || !sequence || !sequence->appendChild(issuer)) {
    delete issuer;
    delete serial;
    return nullptr;
  }
  // The sequence now owns issuer and frees it on failure; serial is still loose and has to be
  // deleted by hand.
  if (!sequence->appendChild(serial)) {
    delete serial;
    return nullptr;
  }
  return sequence.release();
}

bool CertificateIdentifier::matchesIssuerAndSerial(const Asn1* tbs, int serialIndex, LogBase& log) const {
  const Asn1* serial = child(tbs, serialIndex);
  // Bytes are compared, not numbers: 00 8F and 8F differ. The serial goes first, which spares
  // encoding the issuer of a candidate whose serial differs.
  if (!isUniversal(serial, AsnTag::integer) || !sameBytes(serial_, serial->getContent(), serial->getLength()))
    return false;
  DataBuffer issuerDer;
  return pkcs7asn::encodeNode(child(tbs, serialIndex + 2), issuerDer, log) &&
         sameDistinguishedName(issuerDer, issuerDer_);
}

bool CertificateIdentifier::matchesKeyIdentifier(const Asn1* tbs, LogBase& log) const {
  const Asn1* value = findExtensionValue(tbs, subjectKeyIdentifierOid);
  if (!isUniversal(value, AsnTag::octetString) || value->getLength() == 0) return false;
  // The identifier is wrapped twice: the extension value is an OCTET STRING whose content is
  // itself the DER of one, so 04 14 and 20 bytes give the 20 to compare.
  std::unique_ptr<Asn1> identifier(decodeDerToAsn(value->getContent(), value->getLength(), nullptr, log));
  return isUniversal(identifier.get(), AsnTag::octetString) &&
         sameBytes(keyIdentifier_, identifier->getContent(), identifier->getLength());
}

void CertificateIdentifier::logIdentity(LogBase& log) const {
  StringBuffer hex;
  const DataBuffer& shown = byKeyIdentifier() ? keyIdentifier_ : serial_;
  appendHexUpper(shown.getData(), shown.getSize(), hex);
  log.logData(byKeyIdentifier() ? "subjectKeyIdentifier" : "serialNumber", hex.getString());
}
