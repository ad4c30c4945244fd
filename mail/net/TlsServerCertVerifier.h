#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/net/TlsCertificateFields.h"

class DataBuffer;
class LogBase;

// Checks a server's certificate chain against the trusted roots of a CA file, with the library's own
// X.509 and RSA code: every certificate in its validity period, each signed by the next up to a trusted
// root, and the leaf naming the host.
class TlsServerCertVerifier {
 public:
  enum Result { verified, noCertificate, expired, badSignature, untrustedRoot, wrongHost };

  // PEM certificates; false when the file cannot be read or holds none.
  bool loadCaFile(const char* path, LogBase& log);
  // The chain as the server sent it, its own certificate first.
  Result verify(const std::vector<const DataBuffer*>& chain, const char* host, int64_t unixTime, LogBase& log);
  static const char* resultText(Result result);

 private:
  Result verifyChain(const TlsCertificateFields& leaf, const std::vector<std::unique_ptr<TlsCertificateFields>>& sent,
                     int64_t unixTime, LogBase& log);
  static bool signatureMatches(const TlsCertificateFields& subject, const TlsCertificateFields& issuer, LogBase& log);
  const TlsCertificateFields* findRoot(const TlsCertificateFields& subject) const;

  std::vector<std::unique_ptr<TlsCertificateFields>> roots_;
};
