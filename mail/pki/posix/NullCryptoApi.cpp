/*
 * Implements the certificate service interface for a platform that has none, by answering each
 * request with a failure or an empty result. Calls that return a handle give null, calls that
 * return a bool give false, and the release calls do nothing. DataBuffer results are emptied
 * through a shared helper, so a caller's old bytes cannot pass for an answer. The two load calls
 * share one flag that limits their logging, and all callers of platform() get the same object.
 */
#include "mail/pki/CryptoApi.h"

#include "mail/core/LogBase.h"

namespace {

// This platform has no system certificate service: nothing is found, nothing is trusted.
class NullCryptoApi final : public CryptoApi {
 public:
  CertContext createCertificate(const uint8_t*, uint32_t) override { return nullptr; }
  CertContext duplicateCertificate(CertContext) override { return nullptr; }
  void freeCertificate(CertContext) override {}
  bool certificateDer(CertContext, DataBuffer& out) override { return fail(out); }
  // Both buffers must end up empty: the serial is cleared here, the issuer inside fail.
  bool issuerAndSerial(CertContext, DataBuffer& issuerDer, DataBuffer& serial) override {
    serial.clear();
    return fail(issuerDer);
  }
  bool nameText(CertContext, bool, XString&) override { return false; }
  // Shares its flag with the next function: whichever of the two is called first writes the log
  // entries, and the other then fails without any.
  bool loadChainFunctions(LogBase& log) override { return loadCrypt32(log); }
  bool loadAcquirePrivateKeyFunction(LogBase& log) override { return loadCrypt32(log); }
  // The status, the flag and the chain list stay as the caller set them, so they mean nothing
  // unless the result is true.
  bool chainErrorStatus(CertContext, Store, ChainUsage, const char*, uint32_t&, bool&,
                        std::vector<DataBuffer>*) override {
    return false;
  }
  void keyIdentifiers(CertContext, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId) override {
    subjectKeyId.clear();
    authorityKeyId.clear();
  }
  bool getKeyProviderInfo(CertContext, KeyProviderInfo&) override { return false; }
  bool setKeyProviderInfo(CertContext, const KeyProviderInfo&) override { return false; }
  bool acquireCertificateKey(CertContext, uint32_t, Provider&, uint32_t&, bool&) override { return false; }
  bool acquireProvider(const char*, const char*, uint32_t, uint32_t, Provider&) override { return false; }
  bool providerText(Provider, uint32_t, StringBuffer&) override { return false; }
  bool providerNumber(Provider, uint32_t, uint32_t&) override { return false; }
  void releaseProvider(Provider) override {}
  bool nextProviderAlgorithm(Provider, bool, uint32_t&, uint32_t&, StringBuffer&) override { return false; }
  bool enumProvider(uint32_t, StringBuffer&, uint32_t&) override { return false; }
  bool getUserKey(Provider, uint32_t, Key&) override { return false; }
  void destroyKey(Key) override {}
  bool exportPrivateKeyBlob(Key, DataBuffer& out) override { return fail(out); }
  Store openSystemStore(const char*, uint32_t, bool) override { return nullptr; }
  Store openRegistryStore(bool, const char*, bool) override { return nullptr; }
  Store openFileStore(const char*, bool) override { return nullptr; }
  Store openMemoryStore() override { return nullptr; }
  bool addToStore(Store, const DataBuffer&) override { return false; }
  CertContext nextCertificate(Store, CertContext) override { return nullptr; }
  void closeStore(Store) override {}
  // Unlike the load calls, this one logs its reason every time it is called.
  bool decryptEnvelopedMessage(const DataBuffer&, DataBuffer& content, DataBuffer& recipientDer,
                               LogBase& log) override {
    recipientDer.clear();
    logLastError(log);
    return fail(content);
  }
  bool verifyMessageSignature(Provider, uint32_t, const DataBuffer&, DataBuffer& content,
                              CertContext& signer) override {
    // Set to null so that the caller is not left with an old handle that it might use or free.
    signer = nullptr;
    return fail(content);
  }
  bool verifyDetachedMessageSignature(Provider, uint32_t, const DataBuffer&, const uint8_t*, uint32_t,
                                      CertContext& signer) override {
    signer = nullptr;
    return false;
  }
  bool encryptMessage(Provider, const char*, const DataBuffer&, const CertContext*, uint32_t, const uint8_t*, uint32_t,
                      DataBuffer& der, LogBase&) override {
    return fail(der);
  }
  bool protectData(const DataBuffer&, DataBuffer& out) override { return fail(out); }
  bool unprotectData(const DataBuffer&, DataBuffer& out) override { return fail(out); }
  // A constant, whichever call failed before it.
  uint32_t lastError() override { return notSupported; }
  void logLastError(LogBase& log) override {
    log.logError("The system certificate service is not available on this platform.");
  }

 private:
  static constexpr uint32_t notSupported = 50;

  // As a system without the certificate library: the first attempt says why, later ones fail quietly.
  bool loadCrypt32(LogBase& log) {
    if (loadFailed_) return false;
    // Set before the logging and not reset anywhere, so the two messages appear together, on the
    // first attempt.
    loadFailed_ = true;
    logLastError(log);
    log.logError("Failed to load crypt32.dll");
    return false;
  }

  bool loadFailed_ = false;

  // Returns false itself, so that an override can empty its output and report failure in one
  // expression.
  static bool fail(DataBuffer& out) {
    out.clear();
    return false;
  }
};

}  // namespace

CryptoApi& CryptoApi::platform() {
  // Built on the first call and kept until the program ends. Callers get a reference to it and
  // must not delete it.
  static NullCryptoApi api;
  return api;
}
