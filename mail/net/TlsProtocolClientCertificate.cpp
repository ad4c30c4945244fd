#include <vector>

#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/net/TlsProtocol.h"
#include "mail/net/TlsWire.h"

namespace {

constexpr int certificateVerifyType = 15;

struct SigningScheme {
  uint32_t code;
  int hashId;
};

// The PKCS #1 v1.5 schemes the client signs with, in the order it prefers them.
const SigningScheme signingSchemes[] = {{0x0401, hashIdSha256}, {0x0501, hashIdSha384}, {0x0601, hashIdSha512}};

// The first of them the server takes; null when it takes none.
const SigningScheme* chooseScheme(const std::vector<uint32_t>& offered) {
  for (const SigningScheme& scheme : signingSchemes) {
    for (uint32_t code : offered) {
      if (code == scheme.code) return &scheme;
    }
  }
  return nullptr;
}

}  // namespace

bool TlsProtocol::sendClientCertificate(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  if (!certificateRequest) {
    log.logInfo("No client certificate required by the server.");
    return true;
  }
  DataBuffer message;
  if (clientCertChain_.empty()) {
    log.logInfo("Sending 0-length certificate (this is normal).");
    if (!TlsCertificates::buildEmpty(message) || !sendHashedHandshake(message, endpoint, params, log)) {
      log.logError("Failed to send 0-length certificate.");
      return false;
    }
    return true;
  }
  log.logInfo("Sending client-side certificate(s)...");
  if (!TlsCertificates::build(clientCertChain_, message) || !sendHashedHandshake(message, endpoint, params, log)) {
    log.logError("Failed to send client certificate.");
    return false;
  }
  return true;
}

// The client's key signs every handshake message so far, proving it holds the certificate's key.
bool TlsProtocol::sendCertificateVerify(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  log.logInfo("Sending CertificateVerify...");
  DataBuffer body;
  DataBuffer message;
  if (!signHandshake(body, log) || !TlsWire::appendHandshake(message, certificateVerifyType, body) ||
      !sendHashedHandshake(message, endpoint, params, log)) {
    log.logError("Failed to send client certificate verify message.");
    return false;
  }
  return true;
}

// TLS 1.2 signs a digest of the messages with a scheme the server named; the older versions sign their
// MD5 and SHA-1 digests side by side, without a DigestInfo.
bool TlsProtocol::signHandshake(DataBuffer& body, LogBase& log) {
  if (clientPrivateKey_.getSize() == 0) {
    log.logError("No private key was provided for the client certificate.");
    return false;
  }
  RsaKey key;
  if (!loadRsaPrivateKeyDer(clientPrivateKey_, key, log)) {
    log.logError("Invalid RSA DER private key.");
    return false;
  }
  DataBuffer toSign;
  if (minorVersion >= 3) {
    const SigningScheme* chosen = chooseScheme(certificateRequest->signatureSchemes);
    DataBuffer digest;
    if (chosen == nullptr) {
      log.logError("The server takes no signature scheme the client can sign with.");
      return false;
    }
    if (!hashBytes(handshakeMessages.getData(), handshakeMessages.getSize(), chosen->hashId, digest) ||
        !appendDigestInfo(chosen->hashId, digest.getData(), digest.getSize(), toSign))
      return false;
    TlsWire::appendUint16(body, chosen->code);
  } else if (!handshakeHash(toSign)) {
    return false;
  }
  DataBuffer signature;
  if (!SignSslSig(toSign.getData(), toSign.getSize(), key, signature, log)) {
    log.logError("Failed to RSA sign.");
    return false;
  }
  log.logDataLong("signatureSize", int32_t(signature.getSize()));
  return TlsWire::appendUint16(body, signature.getSize()) && body.append(signature);
}
