#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/net/TlsCertificateFields.h"

class DataBuffer;
class LogBase;

// Checks a server's certificate chain against the trusted roots of a CA file, with the library's own
// X.509 and RSA code: a path from the leaf to a trusted root, each certificate signed by the next with a
// strong hash and key, every one in its validity period, every issuer a CA allowed to sign certificates
// within its path length and name constraints, no critical extension this client does not know, and a
// leaf that is no CA, may serve TLS with the key exchange used and names the host.
class TlsServerCertVerifier {
 public:
  enum Result {
    verified,
    noCertificate,
    expired,
    badSignature,
    untrustedRoot,
    wrongHost,
    malformed,
    issuerNotCa,
    pathTooLong,
    nameNotPermitted,
    unknownCriticalExtension,
    weakAlgorithm,
    wrongUsage,
    leafIsCa,
    notYetValid,
  };

  // PEM certificates; false when the file cannot be read or holds none.
  bool loadCaFile(const char* path, LogBase& log);
  // The chain as the server sent it, its own certificate first; ephemeral when the key exchange was
  // ECDHE, whose key the certificate's key signs, rather than RSA, whose key it encrypts.
  Result verify(const std::vector<const DataBuffer*>& chain, const char* host, int64_t unixTime, bool ephemeral,
                LogBase& log);
  static const char* resultText(Result result);
  // The TLS alert that tells the server why its certificate was refused.
  static int alertFor(Result result);

  // A chain from the leaf up to its root, whoever built it.
  using Path = std::vector<const TlsCertificateFields*>;
  // Everything asked of a path whose signatures hold, whoever built it: validity, known critical
  // extensions, strength, issuers, a leaf that is no CA and may serve TLS, and the host.
  static Result checkPolicy(const Path& path, const char* host, int64_t unixTime, bool ephemeral, LogBase& log);
  // The first certificate of the path outside its validity period: expired, or not valid yet; verified
  // when there is none.
  static Result checkValidity(const Path& path, int64_t unixTime);

 private:
  Result buildPath(const std::vector<std::unique_ptr<TlsCertificateFields>>& sent, Path& path, LogBase& log) const;
  static Result checkPath(const Path& path, int64_t unixTime, bool ephemeral);
  // No signature with a weak hash and no RSA key too short below the root, whose own key and
  // self-signature are trusted as they are.
  static Result checkStrength(const Path& path);
  // A leaf that may serve TLS, with its key used as the key exchange uses it.
  static Result checkUsage(const TlsCertificateFields& leaf, bool ephemeral);
  static Result checkHost(const Path& path, const char* host, LogBase& log);
  static Result checkIssuers(const Path& path);
  static Result checkLeaf(const TlsCertificateFields& leaf, bool ephemeral);
  static bool signatureMatches(const TlsCertificateFields& subject, const TlsCertificateFields& issuer, LogBase& log);
  const TlsCertificateFields* findRoot(const TlsCertificateFields& subject) const;

  std::vector<std::unique_ptr<TlsCertificateFields>> roots_;
};
