/*
 * Loads one key-transport recipient from its SEQUENCE of version, recipient identifier, key
 * encryption algorithm and encrypted key, in that order.
 */
#include "mail/pki/RecipientInfo.h"

#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isUniversal;

namespace {

const char* const rsaesOaepOid = "1.2.840.113549.1.1.7";

}  // namespace

bool RecipientInfo::loadAsn(const Asn1* node, LogBase& log) {
  const Asn1* key = child(node, 3);
  if (!isUniversal(node, AsnTag::sequence) || node->getNumChildren() != 4 ||
      !isUniversal(child(node, 0), AsnTag::integer) || !isUniversal(key, AsnTag::octetString)) {
    log.logError("Expected 4 parts in RecipientInfo");
    return false;
  }
  // The chain stops at the first failure, so members read before it may already be filled when
  // this returns false. An empty encrypted key is refused too.
  if (!recipient.loadAsn(child(node, 1), log) || !keyEncryptionAlgorithm.loadAsn(child(node, 2), log) ||
      !pkcs7asn::appendStringBytes(key, encryptedKey) || encryptedKey.getSize() == 0)
    return false;
  // Parameters that cannot be read leave the recipient unsupported, not the message broken.
  oaepReadable = keyEncryptionAlgorithm.oid.equals(rsaesOaepOid) && oaep.loadOaepAsn(child(child(node, 2), 1));
  return true;
}
