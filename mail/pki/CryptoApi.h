#pragma once

#include <cstdint>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/InstallableService.h"
#include "mail/core/StringBuffer.h"

class LogBase;
class XString;

// Where a certificate's private key lives, as the system records it with the certificate.
struct KeyProviderInfo {
  StringBuffer containerName;
  StringBuffer providerName;
  uint32_t providerType = 0;
  uint32_t flags = 0;
  uint32_t keySpec = 0;
};

// What a chain is checked for; the chain must allow that use of its leaf.
enum class ChainUsage { any, serverAuthentication, emailProtection };

// The system's certificate and key service: certificate contexts, stores, the chain engine, key
// providers and their keys. Handles are opaque; each is released through the call named beside it.
// Without the service every call fails and the last error says so.
class CryptoApi : public InstallableService<CryptoApi> {
 public:
  using CertContext = const void*;
  using Store = void*;
  using Provider = uintptr_t;
  using Key = uintptr_t;

  virtual ~CryptoApi() = default;

  // Released with freeCertificate.
  virtual CertContext createCertificate(const uint8_t* der, uint32_t length) = 0;
  virtual CertContext duplicateCertificate(CertContext context) = 0;
  virtual void freeCertificate(CertContext context) = 0;
  virtual bool certificateDer(CertContext context, DataBuffer& out) = 0;
  // The issuer name's DER and the serial number's bytes as stored, least significant first.
  virtual bool issuerAndSerial(CertContext context, DataBuffer& issuerDer, DataBuffer& serial) = 0;
  // The subject (true) or issuer name in X.500 text form.
  virtual bool nameText(CertContext context, bool subject, XString& out) = 0;

  // The chain functions, or the key acquisition, loaded on first use. A system library that does not
  // load is logged once and not tried again.
  virtual bool loadChainFunctions(LogBase& log) = 0;
  virtual bool loadAcquirePrivateKeyFunction(LogBase& log) = 0;

  // The chain engine's error bits for the certificate, the extra certificates (may be null) helping
  // to build the chain; with a host name, whether the leaf was issued for that host. builtChain (may
  // be null) receives the DER of the chain the engine built, the certificate first and its root last.
  virtual bool chainErrorStatus(CertContext context, Store extraCertificates, ChainUsage usage, const char* hostName,
                                uint32_t& errorStatus, bool& hostMatches, std::vector<DataBuffer>* builtChain) = 0;

  // The subject key identifier and the key id of the authority key identifier, as the system decodes
  // the certificate's extensions; each stays empty when absent.
  virtual void keyIdentifiers(CertContext context, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId) = 0;

  virtual bool getKeyProviderInfo(CertContext context, KeyProviderInfo& out) = 0;
  virtual bool setKeyProviderInfo(CertContext context, const KeyProviderInfo& info) = 0;
  // The provider holding the certificate's key; callerMustFree says whether releaseProvider is due.
  virtual bool acquireCertificateKey(CertContext context, uint32_t flags, Provider& provider, uint32_t& keySpec,
                                     bool& callerMustFree) = 0;

  // Released with releaseProvider.
  virtual bool acquireProvider(const char* container, const char* providerName, uint32_t providerType, uint32_t flags,
                               Provider& out) = 0;
  virtual bool providerText(Provider provider, uint32_t param, StringBuffer& out) = 0;
  virtual bool providerNumber(Provider provider, uint32_t param, uint32_t& out) = 0;
  virtual void releaseProvider(Provider provider) = 0;
  // The provider's algorithms one by one (first: from the start); false past the last.
  virtual bool nextProviderAlgorithm(Provider provider, bool first, uint32_t& algId, uint32_t& bits,
                                     StringBuffer& name) = 0;
  // The name and type of the installed provider at that index; false past the last.
  virtual bool enumProvider(uint32_t index, StringBuffer& name, uint32_t& type) = 0;

  // Released with destroyKey.
  virtual bool getUserKey(Provider provider, uint32_t keySpec, Key& out) = 0;
  virtual void destroyKey(Key key) = 0;
  // A PRIVATEKEYBLOB of the key.
  virtual bool exportPrivateKeyBlob(Key key, DataBuffer& out) = 0;

  // Released with closeStore. locationFlag is the system's current-user or local-machine flag.
  virtual Store openSystemStore(const char* name, uint32_t locationFlag, bool readOnly) = 0;
  // A key path that does not open gives null with no error (lastError 0): the store is simply absent.
  virtual Store openRegistryStore(bool localMachine, const char* keyPath, bool readOnly) = 0;
  // A file of certificates; a writable one is created when missing and saves its additions on close.
  virtual Store openFileStore(const char* path, bool readOnly) = 0;
  virtual Store openMemoryStore() = 0;
  virtual bool addToStore(Store store, const DataBuffer& der) = 0;
  // The certificate after previous (null: the first); previous is released by the call.
  virtual CertContext nextCertificate(Store store, CertContext previous) = 0;
  virtual void closeStore(Store store) = 0;

  // Decrypts an enveloped message with a key the system keeps and may not hand out. recipientDer
  // receives the certificate whose key decrypted when the system names it.
  virtual bool decryptEnvelopedMessage(const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer,
                                       LogBase& log) = 0;

  // Opaque signed-data checked by the system for the signer at that index; content receives what was
  // signed. signer receives that signer's certificate when the system names it, whatever the check gave
  // (released with freeCertificate). provider may be 0: the system's default.
  virtual bool verifyMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& der,
                                      DataBuffer& content, CertContext& signer) = 0;
  // Detached signed-data checked by the system for the signer at that index over the content.
  virtual bool verifyDetachedMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& signature,
                                              const uint8_t* content, uint32_t length, CertContext& signer) = 0;
  // Enveloped-data for the recipients, the content encrypted under the algorithm of that OID, announced
  // with its DER parameters (the IV of a block cipher, RC2's version beside it, or RC4's salt).
  virtual bool encryptMessage(Provider provider, const char* algorithmOid, const DataBuffer& parameters,
                              const CertContext* recipients, uint32_t count, const uint8_t* data, uint32_t length,
                              DataBuffer& der, LogBase& log) = 0;

  // Secrets sealed for the current user, and opened again; false where the system cannot seal.
  virtual bool protectData(const DataBuffer& plain, DataBuffer& out) = 0;
  virtual bool unprotectData(const DataBuffer& sealed, DataBuffer& out) = 0;

  // The error of the last failed call, as a system error code, and the same written to the log.
  virtual uint32_t lastError() = 0;
  virtual void logLastError(LogBase& log) = 0;

  static CryptoApi& platform();
};
