#include "mail/net/TlsServerCertVerifier.h"

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/net/TlsHostnameMatch.h"
#include "mail/pki/ZuradidX509.h"

namespace {

constexpr int longestChain = 8;
const char beginMarker[] = "-----BEGIN CERTIFICATE-----";
const char endMarker[] = "-----END CERTIFICATE-----";

}  // namespace

bool TlsServerCertVerifier::loadCaFile(const char* path, LogBase& log) {
  DataBuffer file;
  if (!file.loadFileUtf8(path, &log)) {
    log.logError("Failed to read the CA file.");
    return false;
  }
  std::string text(reinterpret_cast<const char*>(file.getData()), file.getSize());
  for (size_t at = text.find(beginMarker); at != std::string::npos; at = text.find(beginMarker, at)) {
    size_t start = at + sizeof(beginMarker) - 1;
    size_t end = text.find(endMarker, start);
    if (end == std::string::npos) break;
    DataBuffer der;
    std::unique_ptr<TlsCertificateFields> root(new TlsCertificateFields());
    if (der.appendEncoded(text.substr(start, end - start).c_str(), "base64") && root->parse(der, log))
      roots_.push_back(std::move(root));
    at = end;
  }
  log.logDataLong("numTrustedRoots", int32_t(roots_.size()));
  return !roots_.empty();
}

const char* TlsServerCertVerifier::resultText(Result result) {
  switch (result) {
    case verified:
      return "Server certificate is verified.";
    case noCertificate:
      return "No server certificate is available.";
    case expired:
      return "Server certificate is expired.";
    case badSignature:
      return "Server certificate signature verification failed.";
    case untrustedRoot:
      return "Server certificate root is not trusted.";
    case wrongHost:
      return "Server certificate does not name the host.";
  }
  return "";
}

TlsServerCertVerifier::Result TlsServerCertVerifier::verify(const std::vector<const DataBuffer*>& chain,
                                                            const char* host, int64_t unixTime, LogBase& log) {
  if (chain.empty()) return noCertificate;
  std::vector<std::unique_ptr<TlsCertificateFields>> sent;
  for (const DataBuffer* der : chain) {
    std::unique_ptr<TlsCertificateFields> fields(new TlsCertificateFields());
    if (!fields->parse(*der, log)) return sent.empty() ? badSignature : untrustedRoot;
    sent.push_back(std::move(fields));
  }
  Result result = verifyChain(*sent.front(), sent, unixTime, log);
  if (result != verified) return result;
  return tlsCertificateNamesHost(*sent.front(), host, log) ? verified : wrongHost;
}

TlsServerCertVerifier::Result TlsServerCertVerifier::verifyChain(
    const TlsCertificateFields& leaf, const std::vector<std::unique_ptr<TlsCertificateFields>>& sent, int64_t unixTime,
    LogBase& log) {
  const TlsCertificateFields* current = &leaf;
  for (int depth = 0; depth < longestChain; ++depth) {
    if (!current->validAt(unixTime)) return expired;
    const TlsCertificateFields* root = findRoot(*current);
    if (root != nullptr) {
      if (root->der.equals(current->der)) return verified;
      if (!root->validAt(unixTime)) return expired;
      return signatureMatches(*current, *root, log) ? verified : badSignature;
    }
    const TlsCertificateFields* issuer = nullptr;
    for (const auto& candidate : sent) {
      if (candidate.get() != current && current->issuedBy(*candidate) && candidate->isCa) issuer = candidate.get();
    }
    if (issuer == nullptr) return untrustedRoot;
    if (!signatureMatches(*current, *issuer, log)) return badSignature;
    current = issuer;
  }
  return untrustedRoot;
}

// A root the certificate is, or one that names itself as the certificate's issuer.
const TlsCertificateFields* TlsServerCertVerifier::findRoot(const TlsCertificateFields& subject) const {
  for (const auto& root : roots_) {
    if (root->der.equals(subject.der)) return root.get();
  }
  for (const auto& root : roots_) {
    if (subject.issuedBy(*root)) return root.get();
  }
  return nullptr;
}

bool TlsServerCertVerifier::signatureMatches(const TlsCertificateFields& subject, const TlsCertificateFields& issuer,
                                             LogBase& log) {
  int hashId = subject.signatureHashId();
  if (hashId == 0) {
    log.logError("The certificate is not signed with an RSA algorithm this client knows.");
    return false;
  }
  ZuradidX509 issuerCertificate;
  DataBuffer keyDer;
  RsaKey key;
  if (!issuerCertificate.loadDer(issuer.der, log, false) || !issuerCertificate.getPublicKeyDer(keyDer, log) ||
      !loadRsaPublicKeyDer(keyDer, key, log))
    return false;
  DataBuffer digest;
  bool matched = false;
  return hashBytes(subject.signedPart.getData(), subject.signedPart.getSize(), hashId, digest) &&
         rsaVerifyPkcs1v15(subject.signature.getData(), subject.signature.getSize(), digest.getData(), digest.getSize(),
                           hashId, key, matched, log) &&
         matched;
}
