/*
 * Builds an enveloped message in two calls to the system's encryption, the first for a size and
 * the second for the bytes. Both calls share one parameter block, which borrows the caller's OID
 * and parameters by pointer. The caller's buffer is replaced only after both succeed, so a failed
 * encryption leaves its former contents.
 */
#include "mail/pki/win32/WindowsMessageEncrypt.h"

#include <cstring>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/pki/win32/Crypt32Function.h"

namespace {

constexpr DWORD anyEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
constexpr char rc4Oid[] = "1.2.840.113549.3.4";
// RC4's key is given 88 bits of salt beside it, as its parameters announce.
constexpr DWORD rc4SaltedBits = 88;

bool failed(LogBase& log) {
  log.logLastWindowsError();
  return false;
}

}  // namespace

bool windowsEncryptMessage(HCRYPTPROV provider, const char* algorithmOid, const DataBuffer& parameters,
                           const PCCERT_CONTEXT* recipients, DWORD count, const BYTE* data, DWORD length,
                           DataBuffer& der, LogBase& log) {
  auto encrypt = crypt32Function<decltype(&CryptEncryptMessage)>("CryptEncryptMessage");
  if (encrypt == nullptr) return failed(log);
  CRYPT_ENCRYPT_MESSAGE_PARA para = {};
  para.cbSize = sizeof para;
  para.dwMsgEncodingType = anyEncoding;
  para.hCryptProv = provider;
  para.ContentEncryptionAlgorithm.pszObjId = const_cast<char*>(algorithmOid);
  para.ContentEncryptionAlgorithm.Parameters = {parameters.getSize(), const_cast<BYTE*>(parameters.getData())};
  // Declared outside the branch because para holds its address through both encrypt calls.
  CMSG_RC4_AUX_INFO rc4 = {sizeof rc4, rc4SaltedBits};
  if (std::strcmp(algorithmOid, rc4Oid) == 0) {
    log.logInfo("Using ARC4 aux info...");
    para.pvEncryptionAuxInfo = &rc4;
  }
  auto* targets = const_cast<PCCERT_CONTEXT*>(recipients);
  DWORD size = 0;
  if (!encrypt(&para, count, targets, data, length, nullptr, &size)) return failed(log);
  log.logDataLong("expectedEncryptedSize", size);
  // The first size is only room to reserve: 1000 reported gives 1004 bytes, and the second call
  // sets size to the length written, which alone is copied.
  std::vector<BYTE> out(size + 4);
  size = DWORD(out.size());
  if (!encrypt(&para, count, targets, data, length, out.data(), &size)) return failed(log);
  der.clear();
  return der.appendBytes(out.data(), size);
}
