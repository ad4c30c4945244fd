/*
 * Builds certificate objects from DER, from a parsed X.509 or from a system context, and answers
 * questions about them. Content questions go to the object's own parse in x509_; trust questions
 * go to msCert_, which ensureMsCertificate makes from the same DER on first need and then keeps.
 * The factories hand back a new object the caller owns, or null when the bytes do not parse. A
 * private key held here is passed on to the system view when that is made, and is wiped on
 * replacement and destruction.
 */
#include "mail/pki/Certificate.h"

#include <memory>
#include <string>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/MsCertificate.h"

Certificate::~Certificate() {
  delete msCert_;
  privateKeyDer_.secureClear();
}

Certificate* Certificate::createFromDer(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose) {
  std::unique_ptr<Certificate> cert(new Certificate);
  if (!cert->x509_.loadAnyDer(bytes, length, log, verbose)) return nullptr;
  return cert.release();
}

Certificate* Certificate::createFromX509(ZuradidX509& x509, LogBase& log, bool verbose) {
  DataBuffer der;
  x509.getCertDer(der);
  return createFromDer(der.getData(), der.getSize(), log, verbose);
}

Certificate* Certificate::createCertFromMsContext(CryptoApi::CertContext context, bool skipPrivateKey, LogBase& log) {
  if (context == nullptr) return nullptr;
  LogContextScope scope(log, "createCertFromMsContext", true);
  return createFromMsCertificate(new MsCertificate(context), skipPrivateKey, log);
}

Certificate* Certificate::createFromMsCertificate(MsCertificate* msCert, bool skipPrivateKey, LogBase& log) {
  if (msCert == nullptr) return nullptr;
  std::unique_ptr<Certificate> cert(new Certificate);
  // Set before anything can fail: from here the destructor of cert frees msCert, which keeps the
  // promise that it is taken over even when null comes back.
  cert->msCert_ = msCert;
  DataBuffer der;
  if (!msCert->getDer(der, &log)) return nullptr;
  LogNull quiet;
  if (!cert->x509_.loadDer(der, quiet, false)) return nullptr;
  DataBuffer key;
  bool withheld = false;
  if (msCert->exportPrivateKeyToDer(skipPrivateKey, key, withheld, log) && key.getSize() != 0)
    cert->setPrivateKeyDer(key.getData(), key.getSize());
  else
    cert->keyWithheld_ = withheld;
  // setPrivateKeyDer has put the bytes into the certificate's own buffer, so this local copy of
  // the key is wiped rather than left in memory.
  key.secureClear();
  return cert.release();
}

Certificate* Certificate::clone() {
  Certificate* copy = new Certificate;
  // Cloned, not shared: a Certificate deletes its msCert_ in the destructor, so a shared pointer
  // would be freed twice.
  if (msCert_ != nullptr) copy->msCert_ = msCert_->clone();
  copy->privateKeyDer_.append(privateKeyDer_);
  DataBuffer der;
  x509_.getCertDer(der);
  LogNull quiet;
  copy->x509_.loadDer(der, quiet, false);
  return copy;
}

bool Certificate::getDer(DataBuffer& out) {
  out.clear();
  x509_.getCertDer(out);
  return out.getSize() != 0;
}

bool Certificate::getSerialNumber(XString& out, LogBase& log) { return x509_.getSerialNumber(out, log); }

bool Certificate::getIssuerDN(XString& out, LogBase& log) {
  out.clear();
  return x509_.getDN(false, true, out, log);
}

bool Certificate::getSubjectDN(XString& out, LogBase& log) {
  out.clear();
  return x509_.getDN(true, true, out, log);
}

Asn1* Certificate::getIssuerAsn(LogBase& log) { return x509_.getDnAsn(false, log); }

bool Certificate::getIssuerPart(const char* partName, XString& out, LogBase& log) {
  static const struct {
    const char* name;
    const char* oid;
  } parts[] = {{"CN", "2.5.4.3"},
               {"C", "2.5.4.6"},
               {"L", "2.5.4.7"},
               {"O", "2.5.4.10"},
               {"OU", "2.5.4.11"},
               {"S", "2.5.4.8"},
               {"E", "1.2.840.113549.1.9.1"}};
  out.clear();
  if (partName == nullptr) return false;
  for (const auto& part : parts) {
    if (std::string(part.name) == partName) return x509_.getIssuerPart(part.oid, out, log);
  }
  log.logError("Unrecognized certificate issuer part");
  log.logData("part", partName);
  return false;
}

bool Certificate::getSubjectKeyId(DataBuffer& out, LogBase& log) {
  DataBuffer value;
  if (!x509_.getExtensionDer("2.5.29.14", value, log)) return false;
  // The extension value is an OCTET STRING whose content is the identifier.
  const uint8_t* bytes = value.getData();
  uint32_t size = value.getSize();
  // Takes the short length form, one length byte from 1 to 127, and demands that the content fill
  // the value exactly: 04 14 and 20 bytes make a size of 22, and 0x14 + 2 is 22. An identifier in
  // another form gives false.
  if (size < 2 || bytes[0] != 0x04 || bytes[1] >= 0x80 || bytes[1] == 0 || uint32_t(bytes[1]) + 2 != size) return false;
  return out.appendBytes(bytes + 2, bytes[1]);
}

bool Certificate::getPublicKeyDer(DataBuffer& out, LogBase& log) {
  out.clear();
  return x509_.getPublicKeyDer(out, log);
}

bool Certificate::ensureMsCertificate(LogBase& log) {
  if (msCert_ != nullptr) return true;
  DataBuffer der;
  if (!getDer(der)) return false;
  msCert_ = MsCertificate::createFromBinary(der.getData(), der.getSize(), log);
  if (msCert_ == nullptr) return false;
  if (privateKeyDer_.getSize() != 0) msCert_->setPrivateKeyDer(privateKeyDer_.getData(), privateKeyDer_.getSize());
  return true;
}

MsCertificate* Certificate::getMsCertificate(LogBase& log) {
  ensureMsCertificate(log);
  return msCert_;
}

bool Certificate::isSignatureVerified() {
  LogNull quiet;
  // False also when the system view cannot be made, with nothing logged.
  return ensureMsCertificate(quiet) && msCert_->isSignatureVerified(quiet);
}

bool Certificate::hasTrustedRoot() {
  LogNull quiet;
  return ensureMsCertificate(quiet) && msCert_->hasTrustedRoot(quiet);
}

bool Certificate::isExpired() {
  LogNull quiet;
  return ensureMsCertificate(quiet) && msCert_->isExpired(quiet);
}

void Certificate::setPrivateKeyDer(const uint8_t* bytes, uint32_t length) {
  // Emptied first because appendBytes adds to the end; the old key would otherwise stay in front
  // of the new one.
  privateKeyDer_.secureClear();
  privateKeyDer_.appendBytes(bytes, length);
}
