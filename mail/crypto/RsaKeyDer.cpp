/*
 * Turns PKCS #1 DER into an RsaKey and offers encryption and decryption that start from such DER.
 * Both loaders share one routine, driven by a table that pairs a position in the ASN.1 sequence
 * with a key member and an error text. The shape of the sequence is checked first, then the
 * integers are read, and the size limits are applied last. The one-call functions load into a
 * local key and go on only if that succeeded.
 */
#include "mail/crypto/RsaKeyDer.h"

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnTags.h"

namespace {

// Ties a child position in the sequence to the member it fills, through a pointer to member, so
// one loop serves both key types.
struct KeyField {
  int index;
  mp_int RsaKey::*field;
  const char* error;
};

// Child 0, the version, is not read. The table order decides only the order of reading and of
// errors; index decides the position.
const KeyField privateFields[] = {
    {1, &RsaKey::n, "Failed to get RSA modulus from ASN.1"},   {2, &RsaKey::e, "Failed to get RSA exponent from ASN.1"},
    {4, &RsaKey::p, "Failed to get RSA P from ASN.1"},         {5, &RsaKey::q, "Failed to get RSA Q from ASN.1"},
    {6, &RsaKey::dP, "Failed to get RSA DP from ASN.1"},       {7, &RsaKey::dQ, "Failed to get RSA DQ from ASN.1"},
    {8, &RsaKey::qP, "Failed to get RSA InverseQ from ASN.1"}, {3, &RsaKey::d, "Failed to get RSA D from ASN.1"},
};

const KeyField publicFields[] = {
    {0, &RsaKey::n, "Failed to get RSA modulus from ASN.1"},
    {1, &RsaKey::e, "Failed to get RSA exponent from ASN.1"},
};

// The errors name the shape that was missing: not a sequence, no elements, too few.
struct ShapeErrors {
  const char* notSequence;
  const char* empty;
  const char* tooFew;
};

template <size_t count>
bool loadFields(const DataBuffer& der, const KeyField (&fields)[count], int fewest, const ShapeErrors& errors,
                RsaKey& key, LogBase& log) {
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, log));
  if (!root) return false;
  if (root->getTagNumber() != AsnTag::sequence || root->isPrimitive()) {
    log.logError(errors.notSequence);
    return false;
  }
  if (root->getNumChildren() == 0) {
    log.logError(errors.empty);
    return false;
  }
  // Every index in the table must be below fewest, because the loop uses the children without a
  // further check.
  if (root->getNumChildren() < fewest) {
    log.logError(errors.tooFew);
    return false;
  }
  // The loop goes on after a bad field, so the log names each one that failed.
  bool complete = true;
  for (const KeyField& field : fields) {
    Asn1* node = root->getChild(field.index);
    if (node->getTagNumber() != AsnTag::integer || !node->getMpInt(&(key.*field.field))) {
      log.logError(field.error);
      complete = false;
    }
  }
  // Sizes are judged only once n and e have both been read.
  return complete && rsaKeySizeAllowed(key, log);
}

}  // namespace

bool loadRsaPrivateKeyDer(const DataBuffer& der, RsaKey& key, LogBase& log) {
  static const ShapeErrors errors = {"Invalid ASN.1 for RSA Private Key", "Invalid ASN.1 for RSA Private Key.",
                                     "Invalid ASN.1 for RSA Private Key (2)"};
  // Set before parsing, so it stays set even when the load fails.
  key.keyType = 1;
  return loadFields(der, privateFields, 9, errors, key, log);
}

bool loadRsaPublicKeyDer(const DataBuffer& der, RsaKey& key, LogBase& log) {
  static const ShapeErrors errors = {"Invalid ASN.1 for RSA Public Key", "Invalid ASN.1 for RSA Public Key.",
                                     "Invalid ASN.1 for RSA Public Key.."};
  key.keyType = 0;
  return loadFields(der, publicFields, 2, errors, key, log);
}

bool rsaEncryptWithDerKey(const DataBuffer& publicKeyDer, const DataBuffer& message, DataBuffer& out, LogBase& log,
                          bool verbose) {
  RsaKey key;
  // Padding 1 selects v1.5; the hash and the empty label matter only to OAEP.
  return loadRsaPublicKeyDer(publicKeyDer, key, log) &&
         rsaEncrypt(message.getData(), message.getSize(), nullptr, 0, hashIdSha1, 1, key, rsaPublicKeyChoice, true, out,
                    verbose, log);
}

bool rsaDecryptWithDerKey(const DataBuffer& privateKeyDer, const DataBuffer& encrypted, DataBuffer& out, LogBase& log,
                          bool verbose) {
  RsaKey key;
  return loadRsaPrivateKeyDer(privateKeyDer, key, log) &&
         rsaDecrypt(encrypted.getData(), encrypted.getSize(), nullptr, 0, hashIdSha1, 1, false, key,
                    rsaPrivateKeyChoice, true, out, verbose, log);
}
