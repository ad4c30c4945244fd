/*
 * Parses a SignedData structure into the state that verification works from: content type,
 * content, certificates and signers. loadAsn reads the digest algorithms first, so that a GOST
 * message is turned away early, then the content, the optional certificates and finally the
 * signers. The structure and its signers must parse for the load to succeed, while a certificate
 * that cannot be encoded is just left out.
 */
#include "mail/pki/Pkcs7_SignedData.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"
#include "mail/pki/SignatureAlgorithms.h"

using pkcs7asn::child;
using pkcs7asn::isContext;
using pkcs7asn::isUniversal;

namespace {

// Content of another type than data is signed over the contents octets of its DER, without the
// element's own identifier and length.
bool appendContentOctets(const Asn1* inner, DataBuffer& out, LogBase& log) {
  // The header is measured on the node's DER. A second byte of 0x05 is itself the length, giving 2
  // header bytes; 0x82 announces two more length bytes, giving 4. Tags whose low five bits are all
  // set continue into further bytes, which this count does not cover, so they are refused.
  DataBuffer der;
  if (!inner->encodeDer(der, false, nullptr, log) || der.getSize() < 2) return false;
  uint32_t header = 2;
  uint8_t lengthByte = der.getData()[1];
  if ((der.getData()[0] & 0x1F) == 0x1F) return false;
  if ((lengthByte & 0x80) != 0) header += lengthByte & 0x7F;
  return header <= der.getSize() && out.appendRange(der, header, der.getSize() - header);
}

}  // namespace

bool Pkcs7_SignedData::loadAsn(const Asn1* signedData, bool& gost, LogBase& log, bool verbose) {
  LogContextScope scope(log, "Pkcs7_SignedData", true);
  gost = false;
  int count = signedData != nullptr ? signedData->getNumChildren() : 0;
  // Four children are the minimum: version, digest algorithms, content and signers.
  if (!isUniversal(signedData, AsnTag::sequence) || count < 4 || !isUniversal(child(signedData, 0), AsnTag::integer)) {
    log.logError("Invalid SignedData");
    return false;
  }
  if (!loadDigestAlgorithms(child(signedData, 1), gost, log) || !loadContentInfo(child(signedData, 2), log))
    return false;
  loadCertificates(pkcs7asn::findContextChild(signedData, 0));
  if (verbose) log.logDataLong("numCerts", static_cast<int32_t>(certificates_.size()));
  // Certificates and revocation lists are optional and sit before the signers, so the signers are
  // taken from the end: index 3 of four children, index 5 of six.
  return loadSigners(child(signedData, count - 1), log);
}

bool Pkcs7_SignedData::loadDigestAlgorithms(const Asn1* set, bool& gost, LogBase& log) {
  if (!isUniversal(set, AsnTag::set)) {
    log.logError("Failed to find DigestAlgorithmIdentifiers");
    return false;
  }
  for (int i = 0; const Asn1* algorithm = child(set, i); ++i) {
    StringBuffer oid;
    if (isUniversal(algorithm, AsnTag::sequence) && isUniversal(child(algorithm, 0), AsnTag::objectIdentifier) &&
        child(algorithm, 0)->getOidText(oid) && signatureAlgorithms::isGostDigest(oid.getString())) {
      log.logInfo("Reverting to the system provider for GOST...");
      // The false return together with gost set lets the caller tell this case from a broken
      // message, where gost stays false.
      gost = true;
      return false;
    }
  }
  return true;
}

bool Pkcs7_SignedData::loadContentInfo(const Asn1* contentInfo, LogBase& log) {
  content_.clear();
  const Asn1* type = child(contentInfo, 0);
  if (!isUniversal(contentInfo, AsnTag::sequence) || !isUniversal(type, AsnTag::objectIdentifier) ||
      !type->getOidText(contentType_) || contentInfo->getNumChildren() > 2) {
    log.logError("Unexpected ContentInfo..");
    return false;
  }
  const Asn1* wrapper = child(contentInfo, 1);
  // A ContentInfo with just its type is the detached form; content_ stays empty and the caller
  // must supply the content to verify.
  detached_ = wrapper == nullptr;
  if (detached_) {
    log.logInfo("This is a detached signature.");
    return true;
  }
  const Asn1* inner = child(wrapper, 0);
  // An OCTET STRING gives its string bytes, joined if it came in pieces; another type goes through
  // appendContentOctets.
  bool read = isContext(wrapper, 0) && inner != nullptr &&
              (isUniversal(inner, AsnTag::octetString) ? pkcs7asn::appendStringBytes(inner, content_)
                                                       : appendContentOctets(inner, content_, log));
  if (!read) {
    log.logError("Invalid signed content");
    return false;
  }
  log.logInfo("This is an opaque signature.");
  log.logDataLong("OriginalContentLen", static_cast<int32_t>(content_.getSize()));
  return true;
}

void Pkcs7_SignedData::loadCertificates(const Asn1* certificates) {
  LogNull quiet;
  for (int i = 0; const Asn1* certificate = child(certificates, i); ++i) {
    // Attribute certificates and other choices are tagged and are not signer certificates.
    if (!isUniversal(certificate, AsnTag::sequence)) continue;
    auto der = std::make_unique<DataBuffer>();
    if (pkcs7asn::encodeNode(certificate, *der, quiet)) certificates_.push_back(std::move(der));
  }
}

bool Pkcs7_SignedData::loadSigners(const Asn1* set, LogBase& log) {
  if (!isUniversal(set, AsnTag::set)) {
    log.logError("Failed to find SignerInfos");
    return false;
  }
  log.logDataLong("numSigners", set->getNumChildren());
  for (int i = 0; const Asn1* node = child(set, i); ++i) {
    LogContextScope scope(log, "SignerInfo", true);
    auto signer = std::make_unique<SignerInfo>();
    // A bad signer fails the load instead of being skipped: verify judges the entries of signers_,
    // so a dropped one would escape its all-signers rule.
    if (!signer->loadAsn(node, log)) return false;
    signers_.push_back(std::move(signer));
  }
  return true;
}
