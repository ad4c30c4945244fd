#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/pki/CryptoApi.h"

class CryptoSettings2;
class ZuradidX509;
class LogBase;

// One certificate as the system's certificate service holds it: the chain engine's answers and the
// private key that the system keeps with the certificate.
class MsCertificate {
 public:
  // Takes over the caller's reference to the context.
  explicit MsCertificate(CryptoApi::CertContext context);
  virtual ~MsCertificate();
  MsCertificate(const MsCertificate&) = delete;
  MsCertificate& operator=(const MsCertificate&) = delete;

  // Null, with the system's reason logged, when the system refuses the DER.
  static MsCertificate* createFromBinary(const uint8_t* der, uint32_t length, LogBase& log);
  MsCertificate* clone();

  CryptoApi::CertContext context() const { return certContext_; }
  bool getDer(DataBuffer& out, LogBase* log) const;
  void getIssuerText(XString& out) { out.copyFromX(issuerText_); }
  void getSubjectText(XString& out) { out.copyFromX(subjectText_); }
  void getSanEmail(XString& out) { out.copyFromX(sanEmail_); }
  // StringPair (attribute name, value) lists of the two names.
  const ExtPtrArray& issuerParts() const { return issuerParts_; }
  const ExtPtrArray& subjectParts() const { return subjectParts_; }

  // Key usage bits as the extension's first byte holds them (digital signature 0x80 ... CRL signing
  // 0x02); key agreement and encipher-only are not kept.
  uint8_t keyUsage() const { return keyUsage_; }
  bool hasExtendedKeyUsage() const { return extendedKeyUsagePresent_; }
  bool usableFor(ChainUsage usage) const;
  bool usableForClientAuthentication() const { return clientAuthentication_; }
  bool usableForCodeSigning() const { return codeSigning_; }
  bool usableForTimeStamping() const { return timeStamping_; }

  // The chain engine's answers for any use, computed once by one chain build; false until a build
  // succeeds.
  bool isSignatureVerified(LogBase& log);
  bool hasTrustedRoot(LogBase& log);
  bool isExpired(LogBase& log);
  bool isRevoked(LogBase& log);

  // Fetched once; a failure is remembered and not retried.
  bool getKeyProviderInfo(int calledFrom, LogBase& log);
  bool getKeyContainerName(StringBuffer& out, LogBase& log);
  bool isMachineKeyset(bool& out, LogBase& log);
  void logKeyProviderInfo(LogBase& log);

  bool hasPrivateKey(const CryptoSettings2& settings, LogBase& log);
  bool checkPrivateKey(const CryptoSettings2& settings, LogBase& log);
  bool acquirePrivateKey(CryptoApi::Provider& provider, uint32_t& keySpec, LogBase& log);
  // The key as DER PKCS #1; withheld when a key exists but its bytes were not delivered.
  bool exportPrivateKeyToDer(bool skipKeyAccess, DataBuffer& out, bool& withheld, LogBase& log);
  bool linkPrivateKey(const char* containerName, bool machineKeyset, bool signatureKey, LogBase& log);

  void setPrivateKeyDer(const uint8_t* bytes, uint32_t length);
  void setKeySpecExchange(bool exchange) { keySpecExchange_ = exchange; }
  bool keySpecExchange() const { return keySpecExchange_; }

 private:
  bool acquireWithSettings(const CryptoSettings2& settings, bool logged, LogBase& log);
  void initValidityInfo(LogBase& log);
  void loadExtensions();
  void loadSubjectAltName(ZuradidX509& x509);
  void loadExtendedKeyUsage(ZuradidX509& x509);

  CryptoApi::CertContext certContext_;
  DataBuffer privateKeyDer_;
  XString linkedContainerName_;
  bool linkedMachineKeyset_ = false;
  bool linkedSignatureKey_ = false;
  XString issuerText_;
  XString subjectText_;
  XString sanEmail_;
  ExtPtrArray issuerParts_;
  ExtPtrArray subjectParts_;
  uint8_t keyUsage_ = 0;
  bool extendedKeyUsagePresent_ = false;
  bool emailProtection_ = false;
  bool serverAuthentication_ = false;
  bool clientAuthentication_ = false;
  bool codeSigning_ = false;
  bool timeStamping_ = false;
  bool keyProvInfoLoaded_ = false;
  bool keyProvInfoFailed_ = false;
  StringBuffer keyContainerName_;
  StringBuffer providerName_;
  uint32_t providerType_ = 0;
  bool machineKeyset_ = false;
  bool silentKeyset_ = false;
  bool validityLoaded_ = false;
  uint32_t chainErrors_ = 0;
  bool keySpecExchange_ = true;
};

// The serial number as the system stores it, printed most significant byte first in lower-case hex,
// leading zero bytes kept.
void serialHexOfContext(CryptoApi::CertContext context, StringBuffer& out);

// The subject key identifier and the authority key identifier's key id as the system reads them; each
// is empty when the certificate lacks it.
void getKeyIdentifiers(CryptoApi::CertContext context, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId);
