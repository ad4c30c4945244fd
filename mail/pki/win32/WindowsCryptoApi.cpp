/*
 * Implements the CryptoApi interface on the Windows certificate and cryptography functions.
 * Handles cross the interface as opaque values and are cast back here, while names, encodings and
 * key blobs are copied into the caller's buffers, so results do not depend on memory the system
 * owns. Failures come back as false or null, with the reason usually left in the thread's last
 * error for lastError() or logLastError(). Chain building and key acquisition go through
 * Crypt32Loader and are looked up at run time; enveloped and signed messages are passed to the
 * windows... functions.
 */
#include "mail/pki/CryptoApi.h"

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/pki/win32/Crypt32Loader.h"
#include "mail/pki/win32/WindowsMessageDecrypt.h"
#include "mail/pki/win32/WindowsMessageEncrypt.h"
#include "mail/pki/win32/WindowsMessageSignature.h"

namespace {

constexpr DWORD anyEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

PCCERT_CONTEXT cert(CryptoApi::CertContext context) { return static_cast<PCCERT_CONTEXT>(context); }

void appendWide(const wchar_t* text, StringBuffer& out) {
  // A null name adds nothing; otherwise the text goes after whatever out already holds.
  if (text == nullptr) return;
  XString converted;
  converted.setFromUtf16(reinterpret_cast<const uint16_t*>(text));
  out.append(converted.getUtf8());
}

// Gives a zero-terminated, writable UTF-16 copy, as several system structures take non-const
// pointers. Null is treated as empty text, so the vector has at least the terminator and data()
// can be passed on. The vector must outlive the call that uses the pointer.
std::vector<wchar_t> wide(const char* utf8) {
  XString text;
  text.setFromUtf8(utf8 != nullptr ? utf8 : "");
  const uint16_t* units = text.getUtf16();
  std::vector<wchar_t> out;
  for (const uint16_t* unit = units; *unit != 0; ++unit) out.push_back(wchar_t(*unit));
  out.push_back(0);
  return out;
}

// Null stands for no demanded usage; chainErrorStatus turns it into an empty usage list. The casts
// are needed because the system's structure takes non-const strings, though it only reads them.
LPSTR usageOid(ChainUsage usage) {
  switch (usage) {
    case ChainUsage::serverAuthentication:
      return const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH);
    case ChainUsage::emailProtection:
      return const_cast<LPSTR>(szOID_PKIX_KP_EMAIL_PROTECTION);
    case ChainUsage::any:
      break;
  }
  return nullptr;
}

HKEY openRegistryPath(HKEY root, const char* path, bool readOnly);

class WindowsCryptoApi final : public CryptoApi {
 public:
  // The system copies the encoding, so der may go afterwards. The caller owns the context and
  // gives it back through freeCertificate; null means the bytes did not parse.
  CertContext createCertificate(const uint8_t* der, uint32_t length) override {
    return CertCreateCertificateContext(X509_ASN_ENCODING, der, length);
  }

  // Adds a reference and returns the same context, so each duplicate needs a freeCertificate of
  // its own.
  CertContext duplicateCertificate(CertContext context) override {
    return CertDuplicateCertificateContext(cert(context));
  }

  void freeCertificate(CertContext context) override {
    if (context != nullptr) CertFreeCertificateContext(cert(context));
  }

  bool certificateDer(CertContext context, DataBuffer& out) override {
    // Cleared before the checks, so a null context leaves an empty result and not the previous
    // certificate.
    out.clear();
    if (context == nullptr || cert(context)->pbCertEncoded == nullptr) return false;
    return out.appendBytes(cert(context)->pbCertEncoded, cert(context)->cbCertEncoded);
  }

  bool issuerAndSerial(CertContext context, DataBuffer& issuerDer, DataBuffer& serial) override {
    issuerDer.clear();
    serial.clear();
    if (context == nullptr) return false;
    const CERT_INFO* info = cert(context)->pCertInfo;
    issuerDer.appendBytes(info->Issuer.pbData, info->Issuer.cbData);
    // Windows keeps the serial with its least significant byte first: 8F01 starts with 01,
    // followed by 8F. Code that prints or compares it as hex has to reverse the order.
    serial.appendBytes(info->SerialNumber.pbData, info->SerialNumber.cbData);
    return true;
  }

  bool nameText(CertContext context, bool subject, XString& out) override {
    out.clear();
    if (context == nullptr) return false;
    CERT_NAME_BLOB* name = subject ? &cert(context)->pCertInfo->Subject : &cert(context)->pCertInfo->Issuer;
    // The first call only measures, and the size includes the terminating zero. A size of 1 is
    // therefore an empty name, which counts as success with out left empty.
    DWORD size = CertNameToStrW(anyEncoding, name, CERT_X500_NAME_STR, nullptr, 0);
    if (size < 2) return true;
    std::vector<wchar_t> text(size);
    CertNameToStrW(anyEncoding, name, CERT_X500_NAME_STR, text.data(), size);
    out.setFromUtf16(reinterpret_cast<const uint16_t*>(text.data()));
    return true;
  }

  bool loadChainFunctions(LogBase& log) override { return Crypt32Loader::system().loadChainFunctions(log); }

  bool loadAcquirePrivateKeyFunction(LogBase& log) override {
    return Crypt32Loader::system().loadAcquirePrivateKeyFunction(log);
  }

  bool chainErrorStatus(CertContext context, Store extraCertificates, ChainUsage usage, const char* hostName,
                        uint32_t& errorStatus, bool& hostMatches, std::vector<DataBuffer>* builtChain) override {
    // Callers load the functions with their own log first; this only guards the call.
    Crypt32Loader& functions = Crypt32Loader::system();
    LogNull quiet;
    if (!functions.loadChainFunctions(quiet)) {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return false;
    }
    LPSTR oid = usageOid(usage);
    CERT_CHAIN_PARA parameters = {};
    parameters.cbSize = sizeof parameters;
    parameters.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
    // With no usage identifier the engine accepts a chain for any purpose; with one, the chain has
    // to permit it. oid is a local whose address is passed, so it must stay in scope until
    // getChain returns.
    parameters.RequestedUsage.Usage.cUsageIdentifier = oid != nullptr ? 1 : 0;
    parameters.RequestedUsage.Usage.rgpszUsageIdentifier = oid != nullptr ? &oid : nullptr;
    PCCERT_CHAIN_CONTEXT chain = nullptr;
    // The null arguments select the default engine and the current time, and flags of 0 ask for no
    // revocation check. Certificates in extraCertificates help to complete the chain but are not
    // trusted for being there.
    if (!functions.getChain(nullptr, cert(context), nullptr, static_cast<HCERTSTORE>(extraCertificates), &parameters, 0,
                            nullptr, &chain))
      return false;
    // True from this method means only that a chain was built. The verdict is in errorStatus,
    // where 0 means the engine found no fault, so callers must look at it as well.
    errorStatus = chain->TrustStatus.dwErrorStatus;
    hostMatches = hostName == nullptr || hostNameMatches(chain, hostName);
    // The chain's certificates belong to the chain context, so they are copied before it is freed.
    if (builtChain != nullptr) copyFirstChain(chain, *builtChain);
    functions.freeChain(chain);
    return true;
  }

  void keyIdentifiers(CertContext context, DataBuffer& subjectKeyId, DataBuffer& authorityKeyId) override {
    subjectKeyId.clear();
    authorityKeyId.clear();
    if (context == nullptr) return;
    const CERT_INFO* info = cert(context)->pCertInfo;
    for (DWORD i = 0; i < info->cExtension; ++i) {
      const CERT_EXTENSION& extension = info->rgExtension[i];
      // The decoded structure points into this same buffer, so the identifier is copied out before
      // the buffer goes at the end of the pass.
      std::vector<uint8_t> decoded;
      if (std::strcmp(extension.pszObjId, szOID_SUBJECT_KEY_IDENTIFIER) == 0 && decode(extension, decoded)) {
        const auto* blob = reinterpret_cast<const CRYPT_DATA_BLOB*>(decoded.data());
        subjectKeyId.appendBytes(blob->pbData, blob->cbData);
      } else if (std::strcmp(extension.pszObjId, szOID_AUTHORITY_KEY_IDENTIFIER2) == 0 && decode(extension, decoded)) {
        // An authority extension may name the issuer and serial without a key identifier; the blob
        // is then empty and nothing is appended.
        const auto* authority = reinterpret_cast<const CERT_AUTHORITY_KEY_ID2_INFO*>(decoded.data());
        authorityKeyId.appendBytes(authority->KeyId.pbData, authority->KeyId.cbData);
      }
    }
  }

  bool getKeyProviderInfo(CertContext context, KeyProviderInfo& out) override {
    DWORD size = 0;
    // The size is asked for first because the names are stored behind the fixed structure, in the
    // same buffer. A certificate without an attached key has no such property and fails here, with
    // out untouched.
    if (!CertGetCertificateContextProperty(cert(context), CERT_KEY_PROV_INFO_PROP_ID, nullptr, &size)) return false;
    std::vector<uint8_t> buffer(size);
    if (!CertGetCertificateContextProperty(cert(context), CERT_KEY_PROV_INFO_PROP_ID, buffer.data(), &size))
      return false;
    const auto* info = reinterpret_cast<const CRYPT_KEY_PROV_INFO*>(buffer.data());
    out.containerName.clear();
    out.providerName.clear();
    appendWide(info->pwszContainerName, out.containerName);
    appendWide(info->pwszProvName, out.providerName);
    out.providerType = info->dwProvType;
    out.flags = info->dwFlags;
    out.keySpec = info->dwKeySpec;
    return true;
  }

  bool setKeyProviderInfo(CertContext context, const KeyProviderInfo& info) override {
    // Both vectors stay alive until the property is set; the system stores its own copy of the
    // record and its names.
    std::vector<wchar_t> container = wide(info.containerName.getString());
    std::vector<wchar_t> provider = wide(info.providerName.getString());
    CRYPT_KEY_PROV_INFO record = {};
    record.pwszContainerName = container.data();
    record.pwszProvName = provider.data();
    record.dwProvType = info.providerType;
    record.dwFlags = info.flags;
    record.dwKeySpec = info.keySpec;
    return CertSetCertificateContextProperty(cert(context), CERT_KEY_PROV_INFO_PROP_ID, 0, &record) != FALSE;
  }

  bool acquireCertificateKey(CertContext context, uint32_t flags, Provider& provider, uint32_t& keySpec,
                             bool& callerMustFree) override {
    LogNull quiet;
    if (!Crypt32Loader::system().loadAcquirePrivateKeyFunction(quiet)) {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return false;
    }
    HCRYPTPROV_OR_NCRYPT_KEY_HANDLE handle = 0;
    DWORD spec = 0;
    BOOL mustFree = FALSE;
    if (!Crypt32Loader::system().acquireKey(cert(context), flags, nullptr, &handle, &spec, &mustFree)) return false;
    provider = handle;
    keySpec = spec;
    // When this is false the handle is still owned by the system, and the caller must not release
    // it.
    callerMustFree = mustFree != FALSE;
    return true;
  }

  bool acquireProvider(const char* container, const char* providerName, uint32_t providerType, uint32_t flags,
                       Provider& out) override {
    HCRYPTPROV handle = 0;
    if (!CryptAcquireContextA(&handle, container, providerName, providerType, flags)) return false;
    out = handle;
    return true;
  }

  bool providerText(Provider provider, uint32_t param, StringBuffer& out) override {
    BYTE buffer[1024] = {};
    // One byte less than the zeroed buffer is offered, so a value that fills all 1023 bytes still
    // ends in a zero when it is read as a string.
    DWORD size = sizeof buffer - 1;
    if (!CryptGetProvParam(provider, param, buffer, &size, 0)) return false;
    return out.append(reinterpret_cast<const char*>(buffer));
  }

  bool providerNumber(Provider provider, uint32_t param, uint32_t& out) override {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!CryptGetProvParam(provider, param, reinterpret_cast<BYTE*>(&value), &size, 0)) return false;
    out = value;
    return true;
  }

  void releaseProvider(Provider provider) override { CryptReleaseContext(provider, 0); }

  bool nextProviderAlgorithm(Provider provider, bool first, uint32_t& algId, uint32_t& bits,
                             StringBuffer& name) override {
    BYTE buffer[1200] = {};
    DWORD size = sizeof buffer;
    // The position in the list is kept in the provider handle: first starts over, later calls go
    // on from there, and false also marks the end. Two enumerations on one handle would disturb
    // each other.
    if (!CryptGetProvParam(provider, PP_ENUMALGS, buffer, &size, first ? CRYPT_FIRST : 0)) return false;
    const auto* entry = reinterpret_cast<const PROV_ENUMALGS*>(buffer);
    algId = entry->aiAlgid;
    bits = entry->dwBitLen;
    name.clear();
    // The reported length is capped at the name array, and strnlen stops at a zero before that.
    // For "RC4" with a length of 4 that counts the terminator, 3 characters are appended.
    size_t limit = std::min<size_t>(entry->dwNameLen, sizeof entry->szName);
    name.appendN(entry->szName, int(strnlen(entry->szName, limit)));
    return true;
  }

  bool enumProvider(uint32_t index, StringBuffer& name, uint32_t& type) override {
    char buffer[1200] = {};
    DWORD size = sizeof buffer;
    DWORD providerType = 0;
    // Indexes run from 0 upwards; a caller walks them until this returns false.
    if (!CryptEnumProvidersA(index, nullptr, 0, &providerType, buffer, &size)) return false;
    name.clear();
    name.append(buffer);
    type = providerType;
    return true;
  }

  bool getUserKey(Provider provider, uint32_t keySpec, Key& out) override {
    HCRYPTKEY key = 0;
    if (!CryptGetUserKey(provider, keySpec, &key)) return false;
    out = key;
    return true;
  }

  void destroyKey(Key key) override { CryptDestroyKey(key); }

  bool exportPrivateKeyBlob(Key key, DataBuffer& out) override {
    // The buffer may hold an earlier key, so it is wiped and not just emptied.
    out.secureClear();
    DWORD size = 0;
    // No wrapping key is given, so the blob holds the private key unencrypted and the caller has
    // to wipe it after use. The call fails for a key that was not marked exportable.
    if (!CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, nullptr, &size)) return false;
    if (!out.ensureBuffer(size)) return false;
    if (!CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, out.getData(), &size)) return false;
    // The data size is set only after the export succeeded, and to the length actually written.
    out.setDataSize(size);
    return true;
  }

  Store openSystemStore(const char* name, uint32_t locationFlag, bool readOnly) override {
    std::vector<wchar_t> storeName = wide(name);
    // The location (current user or local machine) and the read-only bit share one flags word, so
    // locationFlag must be a CERT_SYSTEM_STORE_ value and not an index.
    DWORD flags = locationFlag | (readOnly ? CERT_STORE_READONLY_FLAG : 0);
    return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, flags, storeName.data());
  }

  Store openRegistryStore(bool localMachine, const char* keyPath, bool readOnly) override {
    HKEY key = openRegistryPath(localMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, keyPath, readOnly);
    if (key == nullptr) return nullptr;
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_REG, 0, 0, readOnly ? CERT_STORE_READONLY_FLAG : 0, key);
    // The store opens its own copy of the key, so this one can be closed at once. The error is
    // carried across RegCloseKey so that lastError() still tells why the store did not open.
    DWORD error = GetLastError();
    RegCloseKey(key);
    SetLastError(error);
    return store;
  }

  Store openFileStore(const char* path, bool readOnly) override {
    std::vector<wchar_t> fileName = wide(path);
    // Reading requires the file to exist. For writing it is created when missing, and changes
    // reach the file when the store is closed, so a store left open loses them.
    DWORD flags =
        readOnly ? CERT_STORE_READONLY_FLAG | CERT_STORE_OPEN_EXISTING_FLAG : CERT_FILE_STORE_COMMIT_ENABLE_FLAG;
    return CertOpenStore(CERT_STORE_PROV_FILENAME_W, anyEncoding, 0, flags, fileName.data());
  }

  Store openMemoryStore() override { return CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr); }

  bool addToStore(Store store, const DataBuffer& der) override {
    // A certificate already in the store is kept as it is, with its properties, and adding it
    // again counts as success.
    return CertAddEncodedCertificateToStore(static_cast<HCERTSTORE>(store), X509_ASN_ENCODING, der.getData(),
                                            der.getSize(), CERT_STORE_ADD_USE_EXISTING, nullptr) != FALSE;
  }

  CertContext nextCertificate(Store store, CertContext previous) override {
    // The system frees previous, so the caller must not free it or use it again; to keep a
    // certificate, duplicate it before moving on. Null starts the walk and null ends it. A caller
    // that stops early still owns the last context.
    return CertEnumCertificatesInStore(static_cast<HCERTSTORE>(store), cert(previous));
  }

  void closeStore(Store store) override {
    // The check flag changes nothing about the closing itself; it lets the system report through
    // the last error that contexts from the store are still held.
    if (store != nullptr) CertCloseStore(static_cast<HCERTSTORE>(store), CERT_CLOSE_STORE_CHECK_FLAG);
  }

  bool decryptEnvelopedMessage(const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer,
                               LogBase& log) override {
    return windowsDecryptEnvelopedMessage(der, content, recipientDer, log);
  }

  bool verifyMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& der, DataBuffer& content,
                              CertContext& signer) override {
    PCCERT_CONTEXT found = nullptr;
    bool verified = windowsVerifyMessageSignature(provider, signerIndex, der, content, found);
    // signer is set whatever the outcome, so a caller must go by the return value and not by a
    // non-null signer.
    signer = found;
    return verified;
  }

  bool verifyDetachedMessageSignature(Provider provider, uint32_t signerIndex, const DataBuffer& signature,
                                      const uint8_t* content, uint32_t length, CertContext& signer) override {
    PCCERT_CONTEXT found = nullptr;
    bool verified = windowsVerifyDetachedMessageSignature(provider, signerIndex, signature, content, length, found);
    signer = found;
    return verified;
  }

  bool encryptMessage(Provider provider, const char* algorithmOid, const DataBuffer& parameters,
                      const CertContext* recipients, uint32_t count, const uint8_t* data, uint32_t length,
                      DataBuffer& der, LogBase& log) override {
    // An array of opaque handles cannot be passed as an array of context pointers, so they are
    // cast one by one. No references are added; the recipients must stay valid during the call.
    std::vector<PCCERT_CONTEXT> contexts;
    for (uint32_t i = 0; i < count; ++i) contexts.push_back(cert(recipients[i]));
    return windowsEncryptMessage(provider, algorithmOid, parameters, contexts.data(), count, data, length, der, log);
  }

  bool protectData(const DataBuffer& plain, DataBuffer& out) override {
    DATA_BLOB in = {plain.getSize(), const_cast<BYTE*>(plain.getData())};
    DATA_BLOB sealed = {};
    // A failure must come back as false and not as a prompt, hence the flag that forbids any
    // dialog. Without a machine flag the result is bound to the current user's credentials.
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed)) return false;
    out.clear();
    bool copied = out.appendBytes(sealed.pbData, sealed.cbData);
    LocalFree(sealed.pbData);
    return copied;
  }

  bool unprotectData(const DataBuffer& sealed, DataBuffer& out) override {
    DATA_BLOB in = {sealed.getSize(), const_cast<BYTE*>(sealed.getData())};
    DATA_BLOB plain = {};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) return false;
    out.secureClear();
    bool copied = out.appendBytes(plain.pbData, plain.cbData);
    // The system's buffer holds the plain data, so it is wiped before it is freed, even when the
    // copy failed.
    SecureZeroMemory(plain.pbData, plain.cbData);
    LocalFree(plain.pbData);
    return copied;
  }

  // The value belongs to the thread's most recent system call, so it has to be read before
  // anything else can overwrite it.
  uint32_t lastError() override { return GetLastError(); }

  void logLastError(LogBase& log) override { log.logLastWindowsError(); }

 private:
  // The extension's value as the system's structure for its object identifier; false when the value
  // does not decode.
  static bool decode(const CERT_EXTENSION& extension, std::vector<uint8_t>& out) {
    // Measures first, then decodes. A size of 0 is refused so that a true result leaves a buffer
    // the caller can read as a structure.
    DWORD size = 0;
    if (!CryptDecodeObject(anyEncoding, extension.pszObjId, extension.Value.pbData, extension.Value.cbData, 0, nullptr,
                           &size) ||
        size == 0)
      return false;
    out.resize(size);
    return CryptDecodeObject(anyEncoding, extension.pszObjId, extension.Value.pbData, extension.Value.cbData, 0,
                             out.data(), &size) != FALSE;
  }

  // The simple chain the engine judged first, from the certificate up to its root.
  static void copyFirstChain(PCCERT_CHAIN_CONTEXT chain, std::vector<DataBuffer>& out) {
    const CERT_SIMPLE_CHAIN* simple = chain->cChain != 0 ? chain->rgpChain[0] : nullptr;
    // Collected aside and swapped in, so the old contents of out are replaced even when there is
    // no chain. A leaf, an intermediate and a root give three entries in that order.
    std::vector<DataBuffer> copies(simple != nullptr ? simple->cElement : 0);
    for (size_t i = 0; i < copies.size(); ++i) {
      const CERT_CONTEXT* element = simple->rgpElement[i]->pCertContext;
      copies[i].appendBytes(element->pbCertEncoded, element->cbCertEncoded);
    }
    out.swap(copies);
  }

  static bool hostNameMatches(PCCERT_CHAIN_CONTEXT chain, const char* hostName) {
    std::vector<wchar_t> name = wide(hostName);
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl = {};
    ssl.cbSize = sizeof ssl;
    ssl.dwAuthType = AUTHTYPE_SERVER;
    // An empty name runs the policy without a name check.
    ssl.pwszServerName = *hostName != '\0' ? name.data() : nullptr;
    CERT_CHAIN_POLICY_PARA policy = {};
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &ssl;
    CERT_CHAIN_POLICY_STATUS status = {};
    status.cbSize = sizeof status;
    // Any error refuses: one ranked before a name mismatch would otherwise hide it.
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status)) return false;
    return status.dwError == 0;
  }
};

// The root keys are never closed; every key opened on the way is.
void closeRegistryKey(HKEY key) {
  if (key != HKEY_CLASSES_ROOT && key != HKEY_CURRENT_USER && key != HKEY_LOCAL_MACHINE && key != HKEY_USERS)
    RegCloseKey(key);
}

// The path is split at "/" and each key name opened below the one before.
HKEY openRegistryPath(HKEY root, const char* path, bool readOnly) {
  if (path == nullptr) return nullptr;
  std::vector<std::string> keyNames;
  std::string keyName;
  for (const char* c = path;; ++c) {
    // The end of the text closes the last name just as a slash does, and empty names are dropped:
    // "/Software//Mail/" gives "Software" and "Mail".
    if (*c == '/' || *c == 0) {
      if (!keyName.empty()) keyNames.push_back(keyName);
      keyName.clear();
      if (*c == 0) break;
    } else {
      keyName += *c;
    }
  }
  HKEY current = root;
  for (size_t i = 0; i < keyNames.size(); ++i) {
    // Only the last key is opened for writing, and only when asked; the keys above it need no more
    // than read access.
    REGSAM access = (i + 1 == keyNames.size() && !readOnly) ? (KEY_READ | KEY_WRITE) : KEY_READ;
    HKEY next = nullptr;
    LONG result = RegOpenKeyExA(current, keyNames[i].c_str(), 0, access, &next);
    // The child handle does not depend on its parent, so the parent is closed whether or not the
    // child opened, and no handle is left behind on failure.
    closeRegistryKey(current);
    if (result != ERROR_SUCCESS) {
      // RegOpenKeyExA returns its error instead of setting the last error. Clearing it keeps
      // lastError() from reporting something left by an unrelated earlier call.
      SetLastError(ERROR_SUCCESS);
      return nullptr;
    }
    current = next;
  }
  // A path without any key name returns the root itself; otherwise the caller owns the key and
  // closes it.
  return current;
}

}  // namespace

CryptoApi& CryptoApi::platform() {
  // Built at the first call and shared by the whole process; the class has no data members, so
  // nothing is carried from one caller to the next here.
  static WindowsCryptoApi api;
  return api;
}
