#pragma once

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/core/ZuradidObject.h"

class Asn1;
class LogBase;
class Pkcs7_Data;
class Pkcs7_EncryptedData;
class Pkcs7_EnvelopedData;
class Pkcs7_SignedData;
class SystemCerts;
class ZuradidX509;

// One PKCS #7 ContentInfo read from DER (BER with indefinite lengths is read too). Exactly one content
// object is set after a successful load; a failed load leaves the object empty.
class Pkcs7 : public ZuradidCritSec, public ZuradidObject {
 public:
  enum ContentType {
    none = 0,
    data = 1,
    signedData = 2,
    envelopedData = 3,
    signedAndEnvelopedData = 4,
    digestedData = 5,
    encryptedData = 6
  };

  Pkcs7();
  ~Pkcs7() override;

  void clear();
  // Loads a message; the password is used by encrypted-data only (null is the empty password). gost
  // is set for signed-data over the GOST digest, which must be checked by the system's provider.
  bool ExtractCertsFromSignedData1(const DataBuffer& der, const char* password, bool& gost, LogBase& log, bool verbose);

  int contentType() const { return contentType_; }
  Pkcs7_SignedData* getSignedData() const { return signed_.get(); }
  Pkcs7_EnvelopedData* getEnvelopedData() const { return enveloped_.get(); }
  // The content of data and of decrypted encrypted-data; null for other types.
  const DataBuffer* getContent() const;

  // Where signer certificates the message does not carry are looked up; null (the default) looks up
  // none. The search stays its owner's and must outlive the verifications.
  void setSystemCerts(SystemCerts* certs) { systemCerts_ = certs; }
  // Signed-data: true only when every signer's signature holds over the content.
  bool verifyDetachedSignature(const DataBuffer& content, LogBase& log, bool verbose);
  // Replaces out with the signed content whatever the result.
  bool verifyOpaqueSignature(DataBuffer& out, LogBase& log, bool verbose);
  // The certificates and signing times the last verification found, one per signer.
  int getNumSignerCerts() const;
  ZuradidX509* getSignerCert(int index) const;
  bool getSignerSigningTime(int index, StringBuffer& out) const;

  // Enveloped-data: decrypts for the recipient that the certificate names, with its private key
  // (PKCS #1 RSAPrivateKey DER).
  bool unEnvelope2(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer, DataBuffer& out, LogBase& log,
                   bool verbose);

  // Decrypts enveloped-data with a key the certificate search finds (see
  // Pkcs7_EnvelopedData::decryptWithSystemCerts). Signed-data is verified instead: wasSigned is set,
  // out receives the signed content and the result is the verification's.
  bool unEnvelope3(SystemCerts& certs, DataBuffer& out, DataBuffer* certDer, bool& withheld, bool& wasSigned,
                   LogBase& log, bool verbose);

 private:
  bool loadContent(int type, const Asn1* wrapper, const char* password, bool& gost, LogBase& log, bool verbose);

  int contentType_ = none;
  SystemCerts* systemCerts_ = nullptr;
  std::unique_ptr<Pkcs7_Data> data_;
  std::unique_ptr<Pkcs7_EncryptedData> encrypted_;
  std::unique_ptr<Pkcs7_EnvelopedData> enveloped_;
  std::unique_ptr<Pkcs7_SignedData> signed_;
};
