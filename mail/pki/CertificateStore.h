#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/CertStoreOrigin.h"
#include "mail/pki/CryptoApi.h"

class LogBase;
class MsCertificate;

// One open certificate store of the system, searched for certificates.
class CertificateStore : public ZuradidObject {
 public:
  // Takes over the store handle.
  CertificateStore(CryptoApi::Store handle, bool discardKeysOnClose);
  ~CertificateStore() override;
  CertificateStore(const CertificateStore&) = delete;
  CertificateStore& operator=(const CertificateStore&) = delete;

  static CertificateStore* openMyCurrentUser(bool readOnly, LogBase* log);
  static CertificateStore* openMyLocalMachine(bool readOnly, LogBase* log);
  static CertificateStore* openCaCurrentUser(bool readOnly, LogBase* log);
  static CertificateStore* openCaLocalMachine(bool readOnly, LogBase* log);
  static CertificateStore* openRootCurrentUser(bool readOnly, LogBase* log);
  static CertificateStore* openRootLocalMachine(bool readOnly, LogBase* log);
  static CertificateStore* openRegistryCurrentUser(const char* keyPath, bool readOnly, LogBase* log);
  static CertificateStore* openRegistryLocalMachine(const char* keyPath, bool readOnly, LogBase* log);
  // A file of certificates (a single certificate, a PKCS #7 bundle or a serialized store). A writable
  // one is created when missing and saves what was added when it closes.
  static CertificateStore* openFileStore(const char* path, bool readOnly, LogBase* log);
  static CertificateStore* openMemoryStore(LogBase* log);

  CryptoApi::Store getStoreHandle() const { return storeHandle_; }

  // The certificate whose issuer name has exactly that DER and whose serial number is that integer
  // (hex, leading zeros not significant); null when none.
  MsCertificate* findCertBySerialAndIssuer(const char* serialHex, const DataBuffer& issuerDer, LogBase& log,
                                           bool verbose);
  MsCertificate* findCertBySubjectKeyId(const char* subjectKeyIdBase64, LogBase& log);

  // A certificate already in the store is kept, not added twice; a store opened read-only takes none.
  bool addCertificate(const DataBuffer& der, LogBase& log);
  int getNumCertificates();
  // The certificate at that place in the store's order; null past the end.
  MsCertificate* getCertificate(int index);

  void getLocationText(StringBuffer& out) const;
  void close();

 private:
  static CertificateStore* openSystem(const char* name, bool localMachine, const char* displayName, bool readOnly,
                                      LogBase* log);
  static CertificateStore* openRegistry(bool localMachine, const char* keyPath, bool readOnly, LogBase* log);
  void discardKeyContainers();

  CryptoApi::Store storeHandle_;
  bool readOnly_ = false;
  bool isFileStore_ = false;
  StringBuffer filePath_;
  bool isRegistryStore_ = false;
  StringBuffer storeName_;
  StringBuffer storeLocation_;
  bool isMemoryStore_ = false;
  bool discardKeysOnClose_;
  CertStoreOrigin spec_;
};
