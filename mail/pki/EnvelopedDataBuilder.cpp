/*
 * Encrypts content for a list of certificates and writes the result as a PKCS #7 message. One
 * random key encrypts the content once and is then encrypted separately for each recipient. The
 * parts are built as ASN.1 nodes from the inside out, each helper handing its caller a finished
 * subtree or null. A null travels up through add and ends the build.
 */
#include "mail/pki/EnvelopedDataBuilder.h"

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/ZuradidRand.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/pki/AlgorithmIdentifier.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/CertificateIdentifier.h"
#include "mail/pki/ContentKeySize.h"
#include "mail/pki/ZuradidX509.h"

namespace {

// The first names the type of the content under the encryption, the second the type of the whole
// message.
const char* const dataOid = "1.2.840.113549.1.7.1";
const char* const envelopedDataOid = "1.2.840.113549.1.7.3";

// Wipes the content-encryption key however the build ends.
struct SecretKey {
  DataBuffer bytes;
  ~SecretKey() { bytes.secureClear(); }
};

// Appends the node, taking it over; false (the node deleted) when it is null or cannot be added.
bool add(Asn1* parent, Asn1* node) {
  // The caller gives up the node whatever the result, so a node just made or just released can be
  // passed straight in and must not be used or deleted afterwards.
  if (node != nullptr && parent->appendChild(node)) return true;
  delete node;
  return false;
}

// The children are version 0, the recipient's certificate identifier, the RSA algorithm and the
// encrypted key, in that order. The caller owns the returned node.
Asn1* buildRecipientInfo(const DataBuffer& key, const DataBuffer& certificateDer, LogBase& log) {
  LogContextScope scope(log, "buildRecipientInfo", true);
  CertificateIdentifier recipient;
  ZuradidX509 certificate;
  DataBuffer publicKey, encryptedKey;
  if (!recipient.loadFromCertificate(certificateDer, log) || !certificate.loadDer(certificateDer, log, false) ||
      !certificate.getPublicKeyDer(publicKey, log) || !rsaEncryptWithDerKey(publicKey, key, encryptedKey, log, false)) {
    log.logError("Failed to build RecipientInfo ASN.1");
    return nullptr;
  }
  AlgorithmIdentifier rsa;
  rsa.oid.setString("1.2.840.113549.1.1.1");
  std::unique_ptr<Asn1> info(Asn1::newSequence());
  // The && chain fixes the order of the children and stops at the first failure; info then frees
  // what was added so far.
  bool built = info && add(info.get(), Asn1::newInteger(0)) && add(info.get(), recipient.toAsn(log)) &&
               add(info.get(), rsa.toAsn(log)) &&
               add(info.get(), Asn1::newOctetString(encryptedKey.getData(), encryptedKey.getSize()));
  return built ? info.release() : nullptr;
}

// One null or unusable certificate drops the whole set, so no message goes out that lacks a
// requested recipient. An empty list gives an empty set.
Asn1* buildRecipientInfos(const DataBuffer& key, const std::vector<const DataBuffer*>& certificates, LogBase& log) {
  std::unique_ptr<Asn1> set(Asn1::newSet());
  for (const DataBuffer* certificate : certificates) {
    if (!set || certificate == nullptr || !add(set.get(), buildRecipientInfo(key, *certificate, log))) return nullptr;
  }
  return set.release();
}

Asn1* buildEncryptedContentInfo(const DataBuffer& content, const AlgorithmIdentifier& algorithm, const DataBuffer& key,
                                LogBase& log) {
  ClsCrypt engine;
  DataBuffer encrypted;
  // The same algorithm object sets up the engine here and is written into the message below, so
  // the two must not drift apart.
  if (!engine.setAlgorithmByOid(algorithm, log)) return nullptr;
  engine.setSecretKey(key);
  if (!engine.encryptBytes(content, encrypted, nullptr, log, false)) {
    log.logError("Symmetric encryption of data failed.");
    return nullptr;
  }
  log.logDataLong("symmetricEncryptedDataSize", static_cast<int32_t>(encrypted.getSize()));
  // The context node takes over a heap buffer, so the ciphertext is copied into one. It is
  // released only when the chain below reaches that step; after an earlier failure the unique_ptr
  // frees it.
  auto ciphertext = std::make_unique<DataBuffer>();
  ciphertext->append(encrypted);
  std::unique_ptr<Asn1> info(Asn1::newSequence());
  bool built = info && add(info.get(), Asn1::newOid(dataOid)) && add(info.get(), algorithm.toAsn(log)) &&
               add(info.get(), Asn1::newContextPrimitive(0, ciphertext.release()));
  return built ? info.release() : nullptr;
}

}  // namespace

bool buildEnvelopedData(const DataBuffer& content, int algorithmId, int keyLength,
                        const std::vector<const DataBuffer*>& certificates, DataBuffer& out, LogBase& log,
                        bool verbose) {
  LogContextScope scope(log, "buildEnvelopedData", true);
  AlgorithmIdentifier algorithm;
  if (!oidToCryptAlgorithm(algorithmId, keyLength, algorithm, log)) {
    log.logError("Unsupported PKCS7 encryption algorithm");
    return false;
  }
  SecretKey key;
  // The size is in bytes and goes back into keyLength in bits, 16 becoming 128, before the
  // algorithm is used to encrypt or is written out.
  uint32_t keySize = contentKeySize::forNewKey(algorithm.oid.getString(), algorithm.keyLength);
  if (keySize == 0 || !ZuradidRand::randomBytes(static_cast<int32_t>(keySize), key.bytes)) return false;
  // RC2 and RC4 name the key they were given.
  algorithm.keyLength = static_cast<int32_t>(keySize * 8);
  if (verbose) algorithm.logParams(log);
  std::unique_ptr<Asn1> enveloped(Asn1::newSequence());
  bool built = enveloped && add(enveloped.get(), Asn1::newInteger(0)) &&
               add(enveloped.get(), buildRecipientInfos(key.bytes, certificates, log)) &&
               add(enveloped.get(), buildEncryptedContentInfo(content, algorithm, key.bytes, log));
  std::unique_ptr<Asn1> wrapper(Asn1::newContextConstructed(0));
  std::unique_ptr<Asn1> message(Asn1::newSequence());
  // Each release happens only when its add is reached, and add then owns the node, so a failure at
  // either level neither leaks nor frees twice.
  built = built && wrapper && add(wrapper.get(), enveloped.release()) && message &&
          add(message.get(), Asn1::newOid(envelopedDataOid)) && add(message.get(), wrapper.release());
  if (!built) {
    log.logError("Failed to build PKCS7 enveloped.");
    return false;
  }
  // Encoding into a local buffer keeps a failed encoding from leaving part of a message in out.
  DataBuffer der;
  if (!message->encodeDer(der, false, nullptr, log)) return false;
  return out.append(der);
}
