#include "mail/pki/CertificateStore.h"

#include "mail/core/LogBase.h"
#include "mail/pki/MsCertificate.h"

namespace {

CryptoApi& api() { return CryptoApi::current(); }

}  // namespace

bool CertificateStore::addCertificate(const DataBuffer& der, LogBase& log) {
  if (storeHandle_ == nullptr) {
    log.logError("No certificate store opened.");
    return false;
  }
  // The system may take the certificate into a read-only store and drop it on close.
  if (readOnly_) {
    log.logError("The certificate store is read-only.");
    return false;
  }
  if (api().addToStore(storeHandle_, der)) return true;
  api().logLastError(log);
  log.logError("Failed to add certificate to store.");
  return false;
}

int CertificateStore::getNumCertificates() {
  int count = 0;
  CryptoApi::CertContext context = nullptr;
  while (storeHandle_ != nullptr && (context = api().nextCertificate(storeHandle_, context)) != nullptr) ++count;
  return count;
}

MsCertificate* CertificateStore::getCertificate(int index) {
  CryptoApi::CertContext context = nullptr;
  for (int i = 0; index >= 0 && storeHandle_ != nullptr; ++i) {
    context = api().nextCertificate(storeHandle_, context);
    if (context == nullptr) return nullptr;
    // Leaving the enumeration here keeps the reference for the certificate.
    if (i == index) return new MsCertificate(context);
  }
  return nullptr;
}
