#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/CryptoApi.h"

class LogBase;
class MsCertificate;

// The key container behind a certificate's private key, opened for one export request.
class KeyContainer {
 public:
  KeyContainer() = default;
  virtual ~KeyContainer();
  KeyContainer(const KeyContainer&) = delete;
  KeyContainer& operator=(const KeyContainer&) = delete;

  bool getExchangeKey(LogBase& log);
  bool getSignatureKey(LogBase& log);
  // The exchange (true) or signature key as DER PKCS #1; withheld when the key may not leave.
  bool GetPrivateKeyToDER(bool exchangeKey, DataBuffer& out, bool& withheld, LogBase& log);

  CryptoApi::Key exchangeKey = 0;
  CryptoApi::Key signatureKey = 0;
  CryptoApi::Provider provHandle = 0;
  StringBuffer keyContainerName;
  bool machineKeyset = false;
  bool opened = false;

 private:
  bool getUserKey(uint32_t keySpec, CryptoApi::Key& key, const char* failure, LogBase& log);
};

// Null when the system cannot acquire the certificate's key.
KeyContainer* openCertKeyContainer(MsCertificate& cert, LogBase& log);
bool exportPrivateKeyBlobToDer(CryptoApi::Key key, DataBuffer& out, bool& withheld, LogBase& log);
// An RSA PRIVATEKEYBLOB as the DER of an RSAPrivateKey; false when the blob is short or not RSA.
bool privateKeyBlobToDer(const DataBuffer& blob, DataBuffer& out, LogBase& log);
