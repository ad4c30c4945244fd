#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/pki/EncryptedContentInfo.h"

class Asn1;
class LogBase;

// PKCS #7 encrypted-data under one of the PKCS #12 password-based schemes; decrypted while loading.
class Pkcs7_EncryptedData {
 public:
  virtual ~Pkcs7_EncryptedData() = default;

  // A null password is the empty one.
  bool loadAsn(const Asn1* encryptedData, const char* password, LogBase& log, bool verbose);

  const DataBuffer& content() const { return content_; }

 private:
  DataBuffer content_;
};

// Decrypts with the PKCS #12 scheme the algorithm names (SHA-1 with RC4, triple DES or RC2).
bool pkcs12PbeDecrypt(const AlgorithmIdentifier& algorithm, const DataBuffer& input, DataBuffer& output,
                      const char* password, LogBase& log);
