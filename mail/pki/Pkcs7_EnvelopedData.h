#pragma once

#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/pki/EncryptedContentInfo.h"
#include "mail/pki/RecipientInfo.h"

class Asn1;
class LogBase;
class SystemCerts;

// PKCS #7 enveloped-data: content under a random key, the key encrypted to each recipient's RSA key.
class Pkcs7_EnvelopedData {
 public:
  virtual ~Pkcs7_EnvelopedData() = default;

  bool loadAsn(const Asn1* envelopedData, LogBase& log, bool verbose);

  // The recipient the certificate names, or null.
  const RecipientInfo* findRecipient(const DataBuffer& certificateDer, LogBase& log) const;
  // Decrypts for the recipient of that certificate with its PKCS #1 private key. A wrong key, a key of
  // the wrong length and bad padding all end in the same failure.
  bool decrypt(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer, DataBuffer& out, LogBase& log,
               bool verbose);
  // Decrypts for the first recipient whose key the search finds. certDer (may be null) receives the
  // certificate that matched. withheld tells, on failure, that a matching key exists but was not
  // handed over, so that the system could still decrypt with it.
  bool decryptWithSystemCerts(SystemCerts& certs, DataBuffer& out, DataBuffer* certDer, bool& withheld, LogBase& log,
                              bool verbose);
  // Decrypts the content with a content-encryption key already recovered.
  bool decryptContent(const DataBuffer& key, DataBuffer& out, LogBase& log);

  int numRecipients() const { return static_cast<int>(recipients_.size()); }
  const EncryptedContentInfo& encryptedContent() const { return content_; }

 private:
  bool loadRecipients(const Asn1* set, LogBase& log);
  bool decryptContent(const DataBuffer& key, bool keyRecovered, DataBuffer& out, LogBase& log);
  bool decryptFor(const RecipientInfo& recipient, const DataBuffer& privateKeyDer, DataBuffer& out, LogBase& log,
                  bool verbose);
  const RecipientInfo* findKeyInSystemCerts(SystemCerts& certs, DataBuffer& key, DataBuffer* certDer, bool& withheld,
                                            LogBase& log, bool verbose) const;
  void logRecipientInfos(LogBase& log) const;

  std::vector<std::unique_ptr<RecipientInfo>> recipients_;
  EncryptedContentInfo content_;
};
