#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"

class Certificate;
class CertificateStore;
class LogBase;
class MsCertificate;
class XCertCache;

// The certificates and private keys a message may name: a certificate given beforehand, then the
// system's stores of the current user and of the local machine, opened when a search first reaches them.
// A certificate is named by its issuer's name (DER) and serial number, or by its subject key identifier.
class SystemCerts {
 public:
  SystemCerts() = default;
  virtual ~SystemCerts();
  SystemCerts(const SystemCerts&) = delete;
  SystemCerts& operator=(const SystemCerts&) = delete;

  // Takes over the certificate (null removes it).
  void setPresetCert(Certificate* cert);
  // Asked before the stores; stays its owner's and must outlive this object's searches.
  void setXCertCache(XCertCache* cache) { xcertCache_ = cache; }

  Certificate* SearchRegistryCertificateStores(const char* serialHex, const DataBuffer& issuerDer, bool needPrivateKey,
                                               bool skipKeyAccess, bool& withheld, LogBase& log, bool verbose);
  Certificate* SearchRegistryCertificateStores(const char* subjectKeyIdBase64, bool needPrivateKey, bool skipKeyAccess,
                                               bool& withheld, LogBase& log, bool verbose);

  // The key as DER PKCS #1 and, when certDer is given, the certificate's DER.
  bool findPrivateKey(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& key, DataBuffer* certDer,
                      bool& withheld, LogBase& log, bool verbose);
  bool findPrivateKeyBySubjectKeyId(const char* subjectKeyIdBase64, DataBuffer& key, DataBuffer* certDer,
                                    bool& withheld, LogBase& log, bool verbose);
  bool getPresetCertPrivateKey(DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log);
  bool findCertificate(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& certDer, LogBase& log,
                       bool verbose);

  bool openMyStores(LogBase& log);
  bool openAddressBookStores(LogBase& log);
  bool openCaStores(LogBase& log);
  bool openRootStores(LogBase& log);

 private:
  struct StoreVisit;
  template <class Find>
  Certificate* searchStores(Find find, bool needPrivateKey, bool skipKeyAccess, bool& withheld, LogBase& log,
                            bool verbose);
  Certificate* takeMatch(MsCertificate* match, bool needPrivateKey, bool skipKeyAccess, LogBase& log);
  bool presetMatches(const char* serialHex, const DataBuffer& issuerDer);
  bool keyFromCache(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& key, DataBuffer* certDer,
                    bool& answered, LogBase& log, bool verbose);
  bool keyAndDer(Certificate* cert, DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log);
  void openGroup(int group, LogBase& log);

  CertificateStore* myCurrentUser_ = nullptr;
  CertificateStore* myLocalMachine_ = nullptr;
  CertificateStore* addressBookLocalMachine_ = nullptr;
  CertificateStore* addressBookCurrentUser_ = nullptr;
  CertificateStore* caLocalMachine_ = nullptr;
  CertificateStore* caCurrentUser_ = nullptr;
  CertificateStore* rootLocalMachine_ = nullptr;
  CertificateStore* rootCurrentUser_ = nullptr;
  Certificate* presetCert_ = nullptr;
  XCertCache* xcertCache_ = nullptr;
};
