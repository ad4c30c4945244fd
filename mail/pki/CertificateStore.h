#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/CertStoreSpec.h"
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

  CryptoApi::Store getStoreHandle() const { return storeHandle_; }

  // The certificate whose issuer name has exactly that DER and whose serial number is that integer
  // (hex, leading zeros not significant); null when none.
  MsCertificate* findCertBySerialAndIssuer(const char* serialHex, const DataBuffer& issuerDer, LogBase& log,
                                           bool verbose);
  MsCertificate* findCertBySubjectKeyId(const char* subjectKeyIdBase64, LogBase& log);

  void getLocationText(StringBuffer& out) const;
  void close();

 private:
  static CertificateStore* openSystem(const char* name, bool localMachine, const char* displayName, bool readOnly,
                                      LogBase* log);
  static CertificateStore* openRegistry(bool localMachine, const char* keyPath, bool readOnly, LogBase* log);
  void discardKeyContainers();

  CryptoApi::Store storeHandle_;
  bool isRegistryStore_ = false;
  StringBuffer storeName_;
  StringBuffer storeLocation_;
  bool discardKeysOnClose_;
  CertStoreSpec spec_;
};
