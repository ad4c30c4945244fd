#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/ZuradidObject.h"

class Certificate;
class ExtPtrArray;
class ZuradidX509;

// A certificate paired with the DER of its private key. The certificate's DER, when there is one, is
// the authority; the parsed form is a cache of it and the Certificate a source when there is no DER.
class XCert : public ZuradidObject {
 public:
  XCert() = default;
  ~XCert() override;
  XCert(const XCert&) = delete;
  XCert& operator=(const XCert&) = delete;

  XCert* clone();
  // Parsed once, and kept even when the DER did not load; null without any certificate.
  ZuradidX509* getX509();
  void getCertDer(DataBuffer& out);
  void getPrivateKeyDer(DataBuffer& out) const;
  void setPrivateKeyDer(const DataBuffer& key);
  void setCertDer(const uint8_t* bytes, uint32_t length);
  // Takes over the certificate; the DER, if any, still comes first.
  void setCertificate(Certificate* cert);

 private:
  DataBuffer privateKeyDer_;
  DataBuffer certDer_;
  ZuradidX509* x509_ = nullptr;
  Certificate* cert_ = nullptr;
};

// Replaces the target's entries by copies of the source's.
void copyXCertList(const ExtPtrArray* from, ExtPtrArray* to);
