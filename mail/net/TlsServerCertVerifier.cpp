/*
 * A server's certificate chain is judged here against the roots read by loadCaFile, which has to
 * run first for a chain to verify. verify parses what the server sent, buildPath links the leaf to
 * a root while checking signatures, and checkPolicy then tests that path for dates, extensions,
 * strength, issuer rights, leaf usage and host name. The first failure ends the work and becomes
 * the Result, which resultText and alertFor turn into a message and a TLS alert.
 */
#include "mail/net/TlsServerCertVerifier.h"

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/net/TlsChainTrust.h"
#include "mail/net/TlsHostnameMatch.h"

namespace {

// Counts the rounds of buildPath, each of which adds at most one issuer: a path has up to 9
// certificates with the leaf. The limit also ends a search among certificates that name one
// another as issuer.
constexpr int longestChain = 8;
constexpr uint32_t shortestRsaKey = 2048;
const char beginMarker[] = "-----BEGIN CERTIFICATE-----";
const char endMarker[] = "-----END CERTIFICATE-----";

}  // namespace

// Roots add up over several calls, and the result says whether roots_ holds any at all. A block
// that does not decode or parse is skipped, so one bad entry does not spoil the file.
bool TlsServerCertVerifier::loadCaFile(const char* path, LogBase& log) {
  DataBuffer file;
  if (!file.loadFileUtf8(path, &log)) {
    log.logError("Failed to read the CA file.");
    return false;
  }
  std::string text(reinterpret_cast<const char*>(file.getData()), file.getSize());
  for (size_t at = text.find(beginMarker); at != std::string::npos; at = text.find(beginMarker, at)) {
    // sizeof counts the terminating zero of the marker, hence the 1 taken off: 28 - 1 skips the 27
    // characters.
    size_t start = at + sizeof(beginMarker) - 1;
    size_t end = text.find(endMarker, start);
    // A begin marker without an end stops the scan; roots found before it are kept.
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
    case malformed:
      return "Server certificate chain holds a certificate that cannot be read.";
    case issuerNotCa:
      return "Server certificate is issued by a certificate that may not issue certificates.";
    case pathTooLong:
      return "Server certificate chain is longer than an issuer allows.";
    case nameNotPermitted:
      return "Server certificate names a host its issuer may not name.";
    case unknownCriticalExtension:
      return "Server certificate chain has a critical extension this client does not know.";
    case weakAlgorithm:
      return "Server certificate chain uses a weak signature or a short key.";
    case wrongUsage:
      return "Server certificate may not be used for this TLS connection.";
    case leafIsCa:
      return "Server certificate is a CA certificate.";
    case notYetValid:
      return "Server certificate is not yet valid.";
  }
  return "";
}

// Meant for failures: the default also catches verified, which would come out as badCertificate.
int TlsServerCertVerifier::alertFor(Result result) {
  switch (result) {
    case expired:
    case notYetValid:
      return TlsChainTrust::certificateExpired;
    case untrustedRoot:
      return TlsChainTrust::unknownCa;
    case unknownCriticalExtension:
    case weakAlgorithm:
    case wrongUsage:
      return TlsChainTrust::unsupportedCertificate;
    default:
      return TlsChainTrust::badCertificate;
  }
}

// The leaf must come first in chain. A certificate that does not parse fails the whole chain, even
// if the path would not have needed it.
TlsServerCertVerifier::Result TlsServerCertVerifier::verify(const std::vector<const DataBuffer*>& chain,
                                                            const char* host, int64_t unixTime, bool ephemeral,
                                                            LogBase& log) {
  if (chain.empty()) return noCertificate;
  std::vector<std::unique_ptr<TlsCertificateFields>> sent;
  for (const DataBuffer* der : chain) {
    std::unique_ptr<TlsCertificateFields> fields(new TlsCertificateFields());
    if (!fields->parse(*der, log)) return malformed;
    sent.push_back(std::move(fields));
  }
  // The path holds plain pointers into sent and roots_, so sent has to live until checkPolicy has
  // returned.
  Path path;
  Result result = buildPath(sent, path, log);
  return result == verified ? checkPolicy(path, host, unixTime, ephemeral, log) : result;
}

// Expects a path as buildPath leaves it, the leaf in front and the root at the back. The host is
// compared last, so an expired certificate for the wrong host is reported as expired.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkPolicy(const Path& path, const char* host, int64_t unixTime,
                                                                 bool ephemeral, LogBase& log) {
  if (path.empty()) return noCertificate;
  Result result = checkPath(path, unixTime, ephemeral);
  return result == verified ? checkHost(path, host, log) : result;
}

// Names listed in the certificate itself were held to the constraints in checkIssuers, which
// checkPolicy runs first; the loop therefore runs only when the leaf lists none.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkHost(const Path& path, const char* host, LogBase& log) {
  const TlsCertificateFields& leaf = *path.front();
  if (!tlsCertificateNamesHost(leaf, host, log)) return wrongHost;
  // A host proved by the common name is held to the issuers' name constraints as a DNS name would be.
  for (size_t i = 1; leaf.dnsNames.empty() && leaf.ipAddresses.empty() && i < path.size(); ++i) {
    if (!path[i]->nameConstraints.permits({host}, {})) return nameNotPermitted;
  }
  return verified;
}

// From the leaf up through the certificates sent to a trusted root, each signature checked on the way.
// The leaf may be a trusted certificate itself.
TlsServerCertVerifier::Result TlsServerCertVerifier::buildPath(
    const std::vector<std::unique_ptr<TlsCertificateFields>>& sent, Path& path, LogBase& log) const {
  const TlsCertificateFields* current = sent.front().get();
  path.push_back(current);
  for (int depth = 0; depth < longestChain; ++depth) {
    const TlsCertificateFields* root = findRoot(*current);
    // A certificate that is byte for byte a root needs no issuer, and its own signature is not
    // checked.
    if (root != nullptr && root->der.equals(current->der)) return verified;
    const TlsCertificateFields* issuer = root;
    // The sent certificates are searched only when no root fits, and their order does not matter.
    // Skipping current keeps a self-signed certificate from serving as its own issuer.
    for (size_t i = 0; issuer == nullptr && i < sent.size(); ++i) {
      if (sent[i].get() != current && current->issuedBy(*sent[i])) issuer = sent[i].get();
    }
    if (issuer == nullptr) return untrustedRoot;
    // Comes before the signature check, so a weak algorithm is reported as such and not as a bad
    // signature.
    if (current->weakSignature()) return weakAlgorithm;
    if (!signatureMatches(*current, *issuer, log)) return badSignature;
    path.push_back(issuer);
    if (issuer == root) return verified;
    current = issuer;
  }
  return untrustedRoot;
}

// Covers the whole path, the root included.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkValidity(const Path& path, int64_t unixTime) {
  for (const TlsCertificateFields* certificate : path) {
    if (!certificate->validAt(unixTime)) return unixTime < certificate->notBefore ? notYetValid : expired;
  }
  return verified;
}

TlsServerCertVerifier::Result TlsServerCertVerifier::checkPath(const Path& path, int64_t unixTime, bool ephemeral) {
  Result result = checkValidity(path, unixTime);
  if (result != verified) return result;
  for (const TlsCertificateFields* certificate : path) {
    if (certificate->unknownCriticalExtension) return unknownCriticalExtension;
  }
  result = checkStrength(path);
  if (result == verified) result = checkIssuers(path);
  return result == verified ? checkLeaf(*path.front(), ephemeral) : result;
}

// The last entry, the one found in roots_, is left out: its place there makes it trusted, not its
// signature. For a path L, I, R this tests L and I; a leaf that is itself a root is not tested.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkStrength(const Path& path) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (path[i]->weakSignature()) return weakAlgorithm;
    if (path[i]->rsaKeyBits != 0 && path[i]->rsaKeyBits < shortestRsaKey) return weakAlgorithm;
  }
  return verified;
}

// Starts at 1, as the leaf issues nothing. A negative pathLength sets no limit. With a pathLength
// of 0, an issuer at index 1 passes since 0 > 0 is false, but at index 2 there is one CA below it,
// 1 > 0, and the path is too long.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkIssuers(const Path& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    const TlsCertificateFields& issuer = *path[i];
    if (!issuer.isCa || !issuer.allowsKeyUsage(TlsCertificateFields::keyCertSign)) return issuerNotCa;
    // The CA certificates between this issuer and the leaf.
    if (issuer.pathLength >= 0 && i - 1 > size_t(issuer.pathLength)) return pathTooLong;
    // Name constraints bind everything further down the path, not just the certificate issued
    // directly.
    for (size_t below = 0; below < i; ++below) {
      if (!issuer.nameConstraints.permits(path[below]->dnsNames, path[below]->ipAddresses)) return nameNotPermitted;
    }
  }
  return verified;
}

TlsServerCertVerifier::Result TlsServerCertVerifier::checkLeaf(const TlsCertificateFields& leaf, bool ephemeral) {
  return leaf.isCa ? leafIsCa : checkUsage(leaf, ephemeral);
}

// In an ephemeral exchange the server signs with its key; otherwise the client encrypts the
// premaster secret to it. The key usage must allow whichever applies.
TlsServerCertVerifier::Result TlsServerCertVerifier::checkUsage(const TlsCertificateFields& leaf, bool ephemeral) {
  uint32_t exchangeUse = ephemeral ? TlsCertificateFields::digitalSignature : TlsCertificateFields::keyEncipherment;
  if (!leaf.allowsServerAuthentication() || !leaf.allowsKeyUsage(exchangeUse)) return wrongUsage;
  return verified;
}

// A root the certificate is, or one that names itself as the certificate's issuer.
const TlsCertificateFields* TlsServerCertVerifier::findRoot(const TlsCertificateFields& subject) const {
  // The exact match gets a pass of its own. With two roots of the same name, a single pass could
  // return the namesake first, and buildPath would miss that the certificate is itself a root.
  for (const auto& root : roots_) {
    if (root->der.equals(subject.der)) return root.get();
  }
  for (const auto& root : roots_) {
    if (subject.issuedBy(*root)) return root.get();
  }
  return nullptr;
}

// buildPath reports each false from here as badSignature, whether the algorithm is unknown, the
// issuer has no usable RSA key or the signature does not match.
bool TlsServerCertVerifier::signatureMatches(const TlsCertificateFields& subject, const TlsCertificateFields& issuer,
                                             LogBase& log) {
  int hashId = subject.signatureHashId();
  if (hashId == 0) {
    log.logError("The certificate is not signed with an RSA algorithm this client knows.");
    return false;
  }
  RsaKey key;
  if (issuer.rsaPublicKey.getSize() == 0 || !loadRsaPublicKeyDer(issuer.rsaPublicKey, key, log)) return false;
  DataBuffer digest;
  bool matched = false;
  // The verification must both run without error and set matched; neither alone is enough.
  return hashBytes(subject.signedPart.getData(), subject.signedPart.getSize(), hashId, digest) &&
         rsaVerifyPkcs1v15(subject.signature.getData(), subject.signature.getSize(), digest.getData(), digest.getSize(),
                           hashId, key, matched, log) &&
         matched;
}
