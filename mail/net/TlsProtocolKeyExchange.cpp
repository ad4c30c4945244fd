/*
 * Produces the ClientKeyExchange and, with it, the pre-master secret that computeMasterSecret
 * later consumes. For an RSA suite the client makes up the secret and encrypts it with the key in
 * the server's certificate. For an ECDHE suite both sides derive it from ephemeral keys, once the
 * server's signature over its own key has been checked against that same certificate. Both hello
 * messages and the server's certificate must therefore have been received or built first.
 */
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/EcdhP256.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/crypto/X25519.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/TlsSignatureScheme.h"
#include "mail/pki/ZuradidX509.h"

namespace {

// The length of the RSA pre-master secret: 2 version bytes and 46 random ones.
constexpr uint32_t secretLength = 48;
constexpr int pkcs1v15Padding = 1;

// Writing through a volatile pointer keeps the compiler from dropping the loop as a dead store to
// buffers that are about to go out of scope.
void wipe(uint8_t* bytes, size_t length) {
  volatile uint8_t* target = bytes;
  for (size_t i = 0; i < length; ++i) target[i] = 0;
}

}  // namespace

// clientKeyExchange is set only on success; on failure it stays null and the pre-master secret is
// wiped.
bool TlsProtocol::buildClientKeyExchange(LogBase& log) {
  clientKeyExchange.reset();
  if (!serverHello || !clientHello) {
    log.logError("Cannot build ClientKeyExchange, missing hello objects.");
    return false;
  }
  const TlsCipherSuite* suite = negotiatedSuite();
  std::unique_ptr<TlsClientKeyExchange> message(new TlsClientKeyExchange());
  // Both builders append to the secret, so leftover bytes would become part of it.
  preMasterSecret.secureClear();
  bool ok = suite != nullptr && suite->keyExchange == TlsCipherSuite::ecdheRsaKeyExchange
                ? buildEcdheKeyExchange(*message, log)
                : buildRsaKeyExchange(*message, log);
  if (!ok) {
    preMasterSecret.secureClear();
    return false;
  }
  clientKeyExchange = std::move(message);
  return true;
}

// Goes from certificate to public key DER to RsaKey. Index 0 is the server's own certificate,
// which TLS puts first in the chain.
bool TlsProtocol::loadServerRsaKey(RsaKey& key, LogBase& log) const {
  DataBuffer certificateDer;
  if (!getServerCertDer(0, certificateDer)) {
    log.logError("Cannot build ClientKeyExchange, missing server certificate.");
    return false;
  }
  ZuradidX509 certificate;
  if (!certificate.loadDer(certificateDer, log, false)) {
    log.logError("Failed to get server certificate at index 0.");
    return false;
  }
  DataBuffer publicKeyDer;
  if (!certificate.getPublicKeyDer(publicKeyDer, log)) {
    log.logError("Failed to get public key from certificate.");
    return false;
  }
  if (!loadRsaPublicKeyDer(publicKeyDer, key, log)) {
    log.logError("Failed to parse RSA DER key.");
    return false;
  }
  return true;
}

bool TlsProtocol::buildRsaKeyExchange(TlsClientKeyExchange& message, LogBase& log) {
  // These are the version bytes the ClientHello offered, not the negotiated ones: minor version 3
  // even when the server chose TLS 1.0. The server can compare them with the hello it received and
  // notice a rollback.
  preMasterSecret.appendChar(uint8_t(clientHello->majorVersion));
  preMasterSecret.appendChar(uint8_t(clientHello->minorVersion));
  if (!SecureRandom::appendBytes(secretLength - 2, preMasterSecret, log)) return false;
  RsaKey key;
  if (!loadServerRsaKey(key, log)) return false;
  if (!rsaEncrypt(preMasterSecret.getData(), preMasterSecret.getSize(), nullptr, 0, hashIdSha1, pkcs1v15Padding, key,
                  rsaPublicKeyChoice, true, message.exchangeKeys, false, log)) {
    log.logError("Failed to encrypt with server certificate's public key.");
    return false;
  }
  log.logInfo("Encrypted pre-master secret with server certificate RSA public key is OK.");
  return true;
}

// The server's key is taken only once its signature, made with the certificate's key over both randoms
// and the key, has been checked.
bool TlsProtocol::buildEcdheKeyExchange(TlsClientKeyExchange& message, LogBase& log) {
  // The server's public key must not be used before this check has passed.
  if (!serverKeyExchange || !verifyServerKeyExchange(log)) return false;
  const DataBuffer& peerKey = serverKeyExchange->publicKey;
  uint8_t privateKey[X25519::keyLength];
  // Sized for the P-256 key and used for X25519 as well; publicLength says how many bytes count.
  uint8_t publicKey[EcdhP256::publicKeyLength];
  uint8_t secret[X25519::keyLength];
  size_t publicLength = 0;
  bool ok = false;
  if (serverKeyExchange->namedGroup == TlsClientHello::x25519Group) {
    publicLength = X25519::keyLength;
    // X25519::sharedSecret gets no length, so the peer key's size has to be tested before the
    // call. The P-256 call passes the size along instead.
    ok = peerKey.getSize() == X25519::keyLength && X25519::generateKeyPair(privateKey, publicKey, log) &&
         X25519::sharedSecret(privateKey, peerKey.getData(), secret, log);
  } else if (serverKeyExchange->namedGroup == TlsClientHello::secp256r1Group) {
    publicLength = EcdhP256::publicKeyLength;
    ok = EcdhP256::generateKeyPair(privateKey, publicKey, log) &&
         EcdhP256::sharedSecret(privateKey, peerKey.getData(), peerKey.getSize(), secret, log);
  } else {
    log.logError("The server chose a group that was not offered.");
  }
  if (ok) {
    // Both groups yield a secret that fills the whole buffer, so its full size is appended.
    ok = preMasterSecret.appendBytes(secret, sizeof(secret)) &&
         message.exchangeKeys.appendBytes(publicKey, uint32_t(publicLength));
    message.ecPoint = true;
  } else {
    log.logError("Failed to agree on a key with the server's ephemeral key.");
  }
  // Reached on success and failure alike, so neither the private key nor the shared secret stays
  // on the stack.
  wipe(privateKey, sizeof(privateKey));
  wipe(secret, sizeof(secret));
  return ok;
}

// Rebuilds the bytes the server signed, hashes them with the scheme's hash and checks the
// signature with the certificate's key. For an X25519 key that is 32 + 32 bytes of randoms and 36
// of parameters, 100 in all.
bool TlsProtocol::verifyServerKeyExchange(LogBase& log) const {
  const TlsSignatureScheme* scheme = TlsSignatureScheme::find(serverKeyExchange->signatureScheme);
  if (scheme == nullptr) {
    log.logError("The server signed its key with a scheme that was not offered.");
    return false;
  }
  DataBuffer signedBytes;
  DataBuffer digest;
  // The order is fixed by the protocol. The client's fresh random ties the signature to this
  // connection, so one recorded earlier does not fit.
  if (!signedBytes.append(clientHello->random) || !signedBytes.append(serverHello->random) ||
      !signedBytes.append(serverKeyExchange->signedParams) ||
      !hashBytes(signedBytes.getData(), signedBytes.getSize(), scheme->hashId, digest))
    return false;
  RsaKey key;
  if (!loadServerRsaKey(key, log)) return false;
  const DataBuffer& signature = serverKeyExchange->signature;
  bool matched = false;
  // PSS is given the digest's size twice, as TLS uses a salt as long as the digest.
  bool checked = scheme->pss ? rsaVerifyPss(signature.getData(), signature.getSize(), digest.getData(),
                                            digest.getSize(), scheme->hashId, digest.getSize(), key, matched, log)
                             : rsaVerifyPkcs1v15(signature.getData(), signature.getSize(), digest.getData(),
                                                 digest.getSize(), scheme->hashId, key, matched, log);
  // Two separate results: whether the check could be carried out, and whether the signature fits.
  // Both must be true.
  if (!checked || !matched) {
    log.logError("The signature of the server's key does not verify.");
    return false;
  }
  log.logInfo("The signature of the server's key is verified.");
  return true;
}
