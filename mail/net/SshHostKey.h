#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/crypto/RsaKey.h"

class LogBase;

// The server's "ssh-rsa" host key (RFC 4253 section 6.6): its signature over the exchange hash, and
// the fingerprint by which a caller pins it.
class SshHostKey {
 public:
  SshHostKey() = default;
  SshHostKey(const SshHostKey&) = delete;
  SshHostKey& operator=(const SshHostKey&) = delete;

  bool parseRsaHostKey(const DataBuffer& blob, LogBase& log);
  // The signature blob must be an "ssh-rsa" signature of exchangeHash.
  bool verifyRsaHostKeySig(const DataBuffer& signatureBlob, const DataBuffer& exchangeHash, LogBase& log);
  // "SHA256:" and the unpadded Base64 of the blob's SHA-256, the form OpenSSH shows.
  const StringBuffer& getFingerprint() const { return fingerprint_; }

 private:
  RsaKey key_;
  StringBuffer fingerprint_;
};
