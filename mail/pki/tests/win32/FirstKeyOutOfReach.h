/*
 * Wraps the platform's CryptoApi and makes one call fail: the first request for a certificate's
 * private key returns false, and later requests reach the system. The other methods hand their
 * arguments to the same service and return its answer, so code under test works with real handles,
 * stores and messages throughout. The only state is the flag that remembers the refusal, so a test
 * that needs another refusal needs another object. A derived class can override single methods and
 * keep the forwarding for the rest.
 */
#pragma once

#include "mail/pki/CryptoApi.h"

// The system's service, except that the first certificate whose key is asked for has it out of reach,
// as a certificate whose key container is gone. The system here would otherwise find a matching key
// in any container by itself.
class FirstKeyOutOfReach : public CryptoApi {
 public:
  // The service is bound once, here; a reference cannot be pointed elsewhere later.
  FirstKeyOutOfReach() : system_(CryptoApi::platform()) {}

  // The refusal counts calls, not certificates: call 1 fails whichever context it carries, and
  // call 2 goes to the system even for that same context. A refused call leaves provider, keySpec
  // and callerMustFree as they were, so the caller must not read them, or release a provider,
  // after false.
  bool acquireCertificateKey(CertContext context, uint32_t flags, Provider& provider, uint32_t& keySpec,
                             bool& callerMustFree) override {
    if (!refused_) {
      // Set before returning, or each later request would be refused as well.
      refused_ = true;
      return false;
    }
    return system_.acquireCertificateKey(context, flags, provider, keySpec, callerMustFree);
  }

  // Contexts made here come from the system's service itself, so they can be passed to it directly
  // and are released through the matching method below.
  CertContext createCertificate(const uint8_t* der, uint32_t length) override {
    return system_.createCertificate(der, length);
  }
  CertContext duplicateCertificate(CertContext context) override { return system_.duplicateCertificate(context); }
  void freeCertificate(CertContext context) override { system_.freeCertificate(context); }
  bool certificateDer(CertContext context, DataBuffer& out) override { return system_.certificateDer(context, out); }
  bool issuerAndSerial(CertContext context, DataBuffer& issuerDer, DataBuffer& serial) override {
    return system_.issuerAndSerial(context, issuerDer, serial);
  }
  bool nameText(CertContext context, bool subject, XString& out) override {
    return system_.nameText(context, subject, out);
  }
  bool loadChainFunctions(LogBase& log) override { return system_.loadChainFunctions(log); }
  // The function still counts as available, so a caller sees the failure at the request for the
  // key and not as a missing export.
  bool loadAcquirePrivateKeyFunction(LogBase& log) override { return system_.loadAcquirePrivateKeyFunction(log); }
  bool chainErrorStatus(CertContext context, Store extra, ChainUsage usage, const char* hostName, uint32_t& errorStatus,
                        bool& hostMatches, std::vector<DataBuffer>* builtChain) override {
    return system_.chainErrorStatus(context, extra, usage, hostName, errorStatus, hostMatches, builtChain);
  }
  void keyIdentifiers(CertContext context, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId) override {
    system_.keyIdentifiers(context, subjectKeyId, authorityKeyId);
  }
  // The provider details of a certificate stay readable even after its key was refused; only
  // taking the key fails.
  bool getKeyProviderInfo(CertContext context, KeyProviderInfo& out) override {
    return system_.getKeyProviderInfo(context, out);
  }
  bool setKeyProviderInfo(CertContext context, const KeyProviderInfo& info) override {
    return system_.setKeyProviderInfo(context, info);
  }
  bool acquireProvider(const char* container, const char* name, uint32_t type, uint32_t flags, Provider& out) override {
    return system_.acquireProvider(container, name, type, flags, out);
  }
  bool providerText(Provider provider, uint32_t param, StringBuffer& out) override {
    return system_.providerText(provider, param, out);
  }
  bool providerNumber(Provider provider, uint32_t param, uint32_t& out) override {
    return system_.providerNumber(provider, param, out);
  }
  void releaseProvider(Provider provider) override { system_.releaseProvider(provider); }
  bool nextProviderAlgorithm(Provider provider, bool first, uint32_t& algId, uint32_t& bits,
                             StringBuffer& name) override {
    return system_.nextProviderAlgorithm(provider, first, algId, bits, name);
  }
  bool enumProvider(uint32_t index, StringBuffer& name, uint32_t& type) override {
    return system_.enumProvider(index, name, type);
  }
  // Keys reached through a provider are not held back; the refusal covers acquireCertificateKey
  // alone.
  bool getUserKey(Provider provider, uint32_t keySpec, Key& out) override {
    return system_.getUserKey(provider, keySpec, out);
  }
  void destroyKey(Key key) override { system_.destroyKey(key); }
  bool exportPrivateKeyBlob(Key key, DataBuffer& out) override { return system_.exportPrivateKeyBlob(key, out); }
  Store openSystemStore(const char* name, uint32_t location, bool readOnly) override {
    return system_.openSystemStore(name, location, readOnly);
  }
  Store openRegistryStore(bool localMachine, const char* keyPath, bool readOnly) override {
    return system_.openRegistryStore(localMachine, keyPath, readOnly);
  }
  Store openFileStore(const char* path, bool readOnly) override { return system_.openFileStore(path, readOnly); }
  Store openMemoryStore() override { return system_.openMemoryStore(); }
  bool addToStore(Store store, const DataBuffer& der) override { return system_.addToStore(store, der); }
  CertContext nextCertificate(Store store, CertContext previous) override {
    return system_.nextCertificate(store, previous);
  }
  void closeStore(Store store) override { system_.closeStore(store); }
  // The system's object does this work, and calls it makes on itself do not come back through this
  // class. A key it looks up on the way is therefore not subject to the refusal and does not use
  // it up.
  bool decryptEnvelopedMessage(const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer,
                               LogBase& log) override {
    return system_.decryptEnvelopedMessage(der, content, recipientDer, log);
  }
  bool verifyMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& der, DataBuffer& content,
                              CertContext& signer) override {
    return system_.verifyMessageSignature(provider, signerIndex, der, content, signer);
  }
  bool verifyDetachedMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& signature,
                                      const uint8_t* content, uint32_t length, CertContext& signer) override {
    return system_.verifyDetachedMessageSignature(provider, signerIndex, signature, content, length, signer);
  }
  bool encryptMessage(Provider provider, const char* algorithmOid, const DataBuffer& parameters,
                      const CertContext* recipients, uint32_t count, const uint8_t* data, uint32_t length,
                      DataBuffer& der, LogBase& log) override {
    return system_.encryptMessage(provider, algorithmOid, parameters, recipients, count, data, length, der, log);
  }
  bool protectData(const DataBuffer& plain, DataBuffer& out) override { return system_.protectData(plain, out); }
  bool unprotectData(const DataBuffer& sealed, DataBuffer& out) override { return system_.unprotectData(sealed, out); }
  // The refusal sets no error of its own, so after it this still gives whatever the system last
  // reported.
  uint32_t lastError() override { return system_.lastError(); }
  void logLastError(LogBase& log) override { system_.logLastError(log); }

 private:
  // Not owned: the service must outlive this object.
  CryptoApi& system_;
  // Goes from false to true once and is not reset.
  bool refused_ = false;
};
