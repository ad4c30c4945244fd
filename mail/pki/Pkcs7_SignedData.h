#pragma once

#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/SignerInfo.h"
#include "mail/pki/SignerVerdict.h"

class Asn1;
class LogBase;
class SystemCerts;

// PKCS #7 signed-data: the signers, the certificates the message carries and, for an opaque signature,
// the content. Verification checks every signer and holds only when every one holds.
class Pkcs7_SignedData {
 public:
  virtual ~Pkcs7_SignedData() = default;

  // The SignedData SEQUENCE. False for a broken structure or signer; gost is set for a message that
  // names the GOST digest, which the system's provider must check instead.
  bool loadAsn(const Asn1* signedData, bool& gost, LogBase& log, bool verbose);

  // Checks every signer against the content: the opaque content for an opaque signature, the caller's
  // for a detached one. True only when there is at least one signer and every signer is valid. A
  // signer's certificate the message does not carry is looked up in certs when given.
  bool verify(const DataBuffer& content, SystemCerts* certs, LogBase& log, bool verbose);

  bool isDetached() const { return detached_; }
  const DataBuffer& content() const { return content_; }
  const StringBuffer& contentType() const { return contentType_; }
  const std::vector<std::unique_ptr<DataBuffer>>& certificates() const { return certificates_; }
  int numSigners() const { return static_cast<int>(signers_.size()); }
  // Filled by verify, one per signer in message order.
  const std::vector<SignerVerdict>& verdicts() const { return verdicts_; }

 private:
  bool loadDigestAlgorithms(const Asn1* set, bool& gost, LogBase& log);
  bool loadContentInfo(const Asn1* contentInfo, LogBase& log);
  void loadCertificates(const Asn1* certificates);
  bool loadSigners(const Asn1* set, LogBase& log);

  SignerVerdict verifySigner(const SignerInfo& signer, const DataBuffer& content, SystemCerts* certs, LogBase& log);
  static bool signatureFits(const SignerInfo& signer, int hashId);
  std::unique_ptr<ZuradidX509> findCertificate(const SignerInfo& signer, SystemCerts* certs, LogBase& log) const;
  static bool lookUpCertificate(const SignerInfo& signer, SystemCerts& certs, DataBuffer& der, LogBase& log);
  SignatureStatus checkDigests(const SignerInfo& signer, int hashId, const DataBuffer& content,
                               DataBuffer& signedDigest) const;
  SignatureStatus checkSignature(const SignerInfo& signer, ZuradidX509& certificate, int hashId,
                                 const DataBuffer& signedDigest, LogBase& log) const;
  SignatureStatus checkDsaSignature(const SignerInfo& signer, ZuradidX509& certificate, int hashId,
                                    const DataBuffer& signedDigest, LogBase& log) const;

  DataBuffer content_;
  StringBuffer contentType_;
  bool detached_ = true;
  std::vector<std::unique_ptr<DataBuffer>> certificates_;
  std::vector<std::unique_ptr<SignerInfo>> signers_;
  std::vector<SignerVerdict> verdicts_;
};
