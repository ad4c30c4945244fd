/*
 * Fills the content type, algorithm and ciphertext from a decoded SEQUENCE, in the order of its
 * children. The first bad part is logged and ends the load, and what was read before it stays in
 * the object, so the fields count only after true.
 */
#include "mail/pki/EncryptedContentInfo.h"

#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isUniversal;

bool EncryptedContentInfo::loadAsn(const Asn1* node, LogBase& log) {
  const Asn1* type = child(node, 0);
  if (!isUniversal(node, AsnTag::sequence) || !isUniversal(type, AsnTag::objectIdentifier) ||
      !type->getOidText(contentType)) {
    log.logError("Invalid EncryptedContentInfo");
    return false;
  }
  if (!algorithm.loadAsn(child(node, 1), log)) {
    log.logError("Invalid or unsupported AlgorithmIdentifier");
    return false;
  }
  const Asn1* content = child(node, 2);
  if (!pkcs7asn::isContext(content, 0)) {
    log.logError("EncryptedContentInfo not complete.");
    return false;
  }
  // The pieces are appended one after another, so bytes from an earlier load must go first.
  encryptedContent.clear();
  if (!pkcs7asn::appendStringBytes(content, encryptedContent)) {
    log.logError("Unrecognized encrypted content ASN.1");
    return false;
  }
  log.logDataLong("numEncryptedBytes", static_cast<int32_t>(encryptedContent.getSize()));
  return true;
}
