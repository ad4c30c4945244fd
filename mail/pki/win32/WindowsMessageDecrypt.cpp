/*
 * Turns a DER enveloped message into its content with a private key found through the Windows
 * certificate stores. The entry point empties both outputs, then tries a one-call route over the
 * current-user and local-machine stores. If that is unavailable or fails for whatever reason, it
 * takes the message apart step by step with the current user's store alone. Both routes keep their
 * system objects in Handles, so an early return releases them, and append the plaintext only once
 * decryption has succeeded, then wipe their working copy.
 */
#include "mail/pki/win32/WindowsMessageDecrypt.h"

#include <windows.h>
#include <wincrypt.h>

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"

namespace {

constexpr DWORD anyEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

// Looked up at run time: some crypt32 builds lack it, and a missing import would end the program at
// its start instead of failing this one call. Wine exports it only as a stub that ends the process
// when called, so there it counts as absent.
using DecryptMessageFunction = decltype(&CryptDecryptMessage);

// Wine's ntdll exports wine_get_version and that of Windows does not, so finding the name settles
// it.
bool runningOnWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

DecryptMessageFunction systemDecryptMessage() {
  // Resolved on the first call and kept for the process. The loaded module is not released, so the
  // pointer stays valid.
  static const DecryptMessageFunction function = []() -> DecryptMessageFunction {
    if (runningOnWine()) return nullptr;
    HMODULE module = LoadLibraryA("crypt32.dll");
    return module == nullptr ? nullptr
                             : reinterpret_cast<DecryptMessageFunction>(
                                   reinterpret_cast<void*>(GetProcAddress(module, "CryptDecryptMessage")));
  }();
  return function;
}

// Releases whatever was set; null or zero means not acquired. A copy would release everything
// twice, so pass it by reference.
struct Handles {
  HCERTSTORE stores[2] = {nullptr, nullptr};
  HCRYPTMSG message = nullptr;
  PCCERT_CONTEXT certificate = nullptr;
  HCRYPTPROV provider = 0;
  ~Handles() {
    for (HCERTSTORE store : stores) {
      if (store != nullptr) CertCloseStore(store, 0);
    }
    if (message != nullptr) CryptMsgClose(message);
    if (certificate != nullptr) CertFreeCertificateContext(certificate);
    if (provider != 0) CryptReleaseContext(provider, 0);
  }
};

// Call it right after the failing call, since other system calls may replace the last error. In a
// return statement it logs before the destructor of Handles makes its closing calls.
bool fail(const char* text, LogBase& log) {
  log.logLastWindowsError();
  log.logError(text);
  return false;
}

// Read-only, because opening the machine store for writing needs administrator rights.
HCERTSTORE openMy(DWORD location) {
  return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, location | CERT_STORE_READONLY_FLAG, L"MY");
}

bool storeRoute(DecryptMessageFunction decrypt, const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer,
                LogBase& log) {
  Handles handles;
  handles.stores[0] = openMy(CERT_SYSTEM_STORE_CURRENT_USER);
  handles.stores[1] = openMy(CERT_SYSTEM_STORE_LOCAL_MACHINE);
  HCERTSTORE opened[2];
  DWORD count = 0;
  // Packs the stores that opened to the front, so the array has no null gaps: with only the
  // machine store open, opened[0] holds it and count is 1.
  for (HCERTSTORE store : handles.stores) {
    if (store != nullptr) opened[count++] = store;
  }
  if (count == 0) return fail("Failed to open Windows certificate stores.", log);
  CRYPT_DECRYPT_MESSAGE_PARA para = {sizeof para, anyEncoding, count, opened};
  DWORD size = 0;
  if (!decrypt(&para, der.getData(), der.getSize(), nullptr, &size, nullptr))
    return fail("cryptoAPI decrypt failed (1)", log);
  // size goes in as the room available and comes back as the length written: a reported 1000 gives
  // a buffer of 1032, and if 990 comes back, just 990 bytes are appended.
  std::vector<BYTE> plain(size + 32);
  size = DWORD(plain.size());
  PCCERT_CONTEXT recipient = nullptr;
  if (!decrypt(&para, der.getData(), der.getSize(), plain.data(), &size, &recipient))
    return fail("cryptoAPI decrypt failed (2)", log);
  content.appendBytes(plain.data(), size);
  SecureZeroMemory(plain.data(), plain.size());
  if (recipient != nullptr) {
    recipientDer.appendBytes(recipient->pbCertEncoded, recipient->cbCertEncoded);
    CertFreeCertificateContext(recipient);
  }
  return true;
}

// A size-then-value parameter of the message.
bool messageParam(HCRYPTMSG message, DWORD type, DWORD index, std::vector<BYTE>& out) {
  DWORD size = 0;
  if (!CryptMsgGetParam(message, type, index, nullptr, &size)) return false;
  out.assign(size, 0);
  // A zero-length parameter succeeds with out empty, so callers that need bytes check for them.
  return size == 0 || CryptMsgGetParam(message, type, index, out.data(), &size);
}

bool acquireRecipientKey(Handles& handles, const CERT_INFO& recipient, DWORD& keySpec, LogBase& log) {
  handles.stores[0] = openMy(CERT_SYSTEM_STORE_CURRENT_USER);
  if (handles.stores[0] == nullptr) return fail("Failed to open current-user cert store.", log);
  handles.certificate =
      CertGetSubjectCertificateFromStore(handles.stores[0], anyEncoding, const_cast<CERT_INFO*>(&recipient));
  if (handles.certificate == nullptr) return fail("CertGetSubjectCertificateFromStore failed.", log);
  DWORD size = 0;
  std::vector<BYTE> buffer;
  // The order matters: the buffer is sized only after the size query succeeded, and read into only
  // after that.
  if (!CertGetCertificateContextProperty(handles.certificate, CERT_KEY_PROV_INFO_PROP_ID, nullptr, &size) ||
      (buffer.assign(size, 0),
       !CertGetCertificateContextProperty(handles.certificate, CERT_KEY_PROV_INFO_PROP_ID, buffer.data(), &size)))
    return fail("CertGetCertificateContextProperty failed.", log);
  // The container and provider names point into buffer, so it must outlive the acquire call below.
  const auto* info = reinterpret_cast<const CRYPT_KEY_PROV_INFO*>(buffer.data());
  keySpec = info->dwKeySpec;
  if (!CryptAcquireContextW(&handles.provider, info->pwszContainerName, info->pwszProvName, info->dwProvType,
                            info->dwFlags & ~CERT_SET_KEY_CONTEXT_PROP_ID))
    return fail("CryptAcquireContext failed.", log);
  return true;
}

bool lowLevelRoute(const DataBuffer& der, DataBuffer& content, LogBase& log) {
  LogContextScope scope(log, "LowLevelMsCryptoAlternative", true);
  Handles handles;
  handles.message = CryptMsgOpenToDecode(anyEncoding, 0, 0, 0, nullptr, nullptr);
  // TRUE marks the final piece: the whole message is fed in at once.
  if (handles.message == nullptr || !CryptMsgUpdate(handles.message, der.getData(), der.getSize(), TRUE))
    return fail("CryptMsgOpenToDecode failed.", log);
  std::vector<BYTE> value;
  if (!messageParam(handles.message, CMSG_TYPE_PARAM, 0, value) || value.size() < sizeof(DWORD))
    return fail("CryptMsgGetParam CMSG_TYPE_PARAM failed.", log);
  if (*reinterpret_cast<const DWORD*>(value.data()) != CMSG_ENVELOPED) {
    log.logError("Not a PKCS7 enveloped message.");
    return false;
  }
  // Kept apart from value, which is refilled later: the CERT_INFO at its start points to issuer
  // and serial number bytes in this same buffer.
  std::vector<BYTE> recipient;
  if (!messageParam(handles.message, CMSG_RECIPIENT_INFO_PARAM, 0, recipient) || recipient.empty())
    return fail("CryptMsgGetParam CMSG_RECIPIENT_INFO_PARAM failed.", log);
  DWORD keySpec = 0;
  if (!acquireRecipientKey(handles, *reinterpret_cast<const CERT_INFO*>(recipient.data()), keySpec, log)) return false;
  CMSG_CTRL_DECRYPT_PARA para = {};
  para.cbSize = sizeof para;
  para.hCryptProv = handles.provider;
  para.dwKeySpec = keySpec;
  // Must be the index the CERT_INFO was fetched with, since the key was found for that recipient.
  para.dwRecipientIndex = 0;
  if (!CryptMsgControl(handles.message, 0, CMSG_CTRL_DECRYPT, &para) ||
      !messageParam(handles.message, CMSG_CONTENT_PARAM, 0, value))
    return fail("CryptMsgControl failed.", log);
  content.appendBytes(value.data(), DWORD(value.size()));
  SecureZeroMemory(value.data(), value.size());
  return true;
}

}  // namespace

bool windowsDecryptEnvelopedMessage(const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer,
                                    LogBase& log) {
  LogContextScope scope(log, "msDecrypt1", true);
  content.clear();
  recipientDer.clear();
  DecryptMessageFunction decrypt = systemDecryptMessage();
  if (decrypt == nullptr)
    log.logInfo("The system has no message decryption; decrypting step by step.");
  else if (storeRoute(decrypt, der, content, recipientDer, log))
    return true;
  content.secureClear();
  recipientDer.clear();
  // This route names no certificate, so recipientDer stays empty even on success.
  return lowLevelRoute(der, content, log);
}
