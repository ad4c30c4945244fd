/*
 * Keeps a certificate as DER, as a parsed form and as a Certificate object beside its private key,
 * and derives one form from another when asked. Copies of entries and lists are made through the
 * DER.
 */
#include "mail/pki/XCert.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/ZuradidX509.h"

XCert::~XCert() {
  privateKeyDer_.secureClear();
  delete cert_;
  delete x509_;
}

XCert* XCert::clone() {
  XCert* copy = new XCert;
  // The copy gets bytes only, from whichever form is at hand, so it shares no pointers with this
  // object.
  getCertDer(copy->certDer_);
  copy->privateKeyDer_.append(privateKeyDer_);
  return copy;
}

ZuradidX509* XCert::getX509() {
  if (x509_ != nullptr) return x509_;
  if (certDer_.getSize() == 0 && cert_ != nullptr) cert_->getDer(certDer_);
  if (certDer_.getSize() == 0) return nullptr;
  LogNull quiet;
  x509_ = new ZuradidX509;
  x509_->loadDer(certDer_, quiet, false);
  return x509_;
}

void XCert::getCertDer(DataBuffer& out) {
  out.clear();
  if (certDer_.getSize() != 0)
    out.append(certDer_);
  else if (x509_ != nullptr)
    x509_->getCertDer(out);
  else if (cert_ != nullptr)
    cert_->getDer(out);
}

void XCert::getPrivateKeyDer(DataBuffer& out) const {
  out.secureClear();
  out.append(privateKeyDer_);
}

void XCert::setPrivateKeyDer(const DataBuffer& key) {
  privateKeyDer_.secureClear();
  privateKeyDer_.append(key);
}

void XCert::setCertDer(const uint8_t* bytes, uint32_t length) {
  // The other two forms belong to the former certificate; if x509_ stayed, getX509 would go on
  // returning the old parse.
  delete cert_;
  cert_ = nullptr;
  delete x509_;
  x509_ = nullptr;
  certDer_.clear();
  certDer_.appendBytes(bytes, length);
}

void XCert::setCertificate(Certificate* cert) {
  delete cert_;
  cert_ = cert;
}

void copyXCertList(const ExtPtrArray* from, ExtPtrArray* to) {
  // With one list on both sides, emptying the target would remove the entries before they are
  // copied.
  if (from == nullptr || to == nullptr || from == to) return;
  to->removeAllObjects();
  for (int i = 0; i < from->getSize(); ++i) {
    auto* entry = static_cast<XCert*>(from->elementAt(i));
    // Null entries are skipped, so the target can end up shorter than the source.
    if (entry != nullptr) to->appendPtr(entry->clone());
  }
}
