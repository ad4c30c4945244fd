#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/CryptoApi.h"
#include "mail/pki/ZuradidX509.h"

class Asn1;
class LogBase;
class MsCertificate;

// The one certificate type passed around the library: its own parse answers every question about the
// certificate's content, and the system's view, made when first needed, answers the trust questions and
// reaches a private key kept by the system.
class Certificate : public ZuradidObject {
 public:
  Certificate() = default;
  ~Certificate() override;

  // The bytes may also be a PKCS #7 bundle; its first certificate is taken.
  static Certificate* createFromDer(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose);
  static Certificate* createFromX509(ZuradidX509& x509, LogBase& log, bool verbose);
  // Takes over the context.
  static Certificate* createCertFromMsContext(CryptoApi::CertContext context, bool skipPrivateKey, LogBase& log);
  // Takes over msCert, also when null comes back.
  static Certificate* createFromMsCertificate(MsCertificate* msCert, bool skipPrivateKey, LogBase& log);
  Certificate* clone();

  bool getDer(DataBuffer& out);
  bool getSerialNumber(XString& out, LogBase& log);
  bool getIssuerDN(XString& out, LogBase& log);
  bool getSubjectDN(XString& out, LogBase& log);
  Asn1* getIssuerAsn(LogBase& log);
  bool getIssuerPart(const char* partName, XString& out, LogBase& log);
  bool getSubjectKeyId(DataBuffer& out, LogBase& log);
  bool getPublicKeyDer(DataBuffer& out, LogBase& log);

  bool ensureMsCertificate(LogBase& log);
  MsCertificate* getMsCertificate(LogBase& log);
  bool isSignatureVerified();
  bool hasTrustedRoot();
  bool isExpired();

  // The key as DER PKCS #1, signature key first; withheld when a key exists but was not delivered.
  bool getPrivateKey(DataBuffer& key, bool& withheld, LogBase& log);
  void setPrivateKeyDer(const uint8_t* bytes, uint32_t length);
  bool isKeyWithheld() const { return keyWithheld_; }

  ZuradidX509& x509() { return x509_; }

 private:
  bool getPrivateKeyForKind(DataBuffer& key, bool& withheld, bool keyExchange, LogBase& log);

  MsCertificate* msCert_ = nullptr;
  ZuradidX509 x509_;
  DataBuffer privateKeyDer_;
  bool keyWithheld_ = false;
};
