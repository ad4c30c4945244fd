/*
 * Checks signed messages, with their content inside or detached, through the system's one-call
 * functions. Both entry points null signer first, so an early return leaves the caller nothing to
 * free, and both use the same parameter setup. The attached form asks for a size, then verifies
 * and decodes, handing over content only when the signature holds.
 */
#include "mail/pki/win32/WindowsMessageSignature.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/pki/win32/Crypt32Function.h"

namespace {

constexpr DWORD anyEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

// No certificate callback is set, so the system looks for the signer's certificate in the message
// itself.
CRYPT_VERIFY_MESSAGE_PARA verifyPara(HCRYPTPROV provider) {
  CRYPT_VERIFY_MESSAGE_PARA para = {};
  para.cbSize = sizeof para;
  para.dwMsgAndCertEncodingType = anyEncoding;
  para.hCryptProv = provider;
  return para;
}

}  // namespace

bool windowsVerifyMessageSignature(HCRYPTPROV provider, DWORD signerIndex, const DataBuffer& der, DataBuffer& content,
                                   PCCERT_CONTEXT& signer) {
  signer = nullptr;
  auto verify = crypt32Function<decltype(&CryptVerifyMessageSignature)>("CryptVerifyMessageSignature");
  if (verify == nullptr) return false;
  CRYPT_VERIFY_MESSAGE_PARA para = verifyPara(provider);
  DWORD size = 0;
  if (!verify(&para, signerIndex, der.getData(), der.getSize(), nullptr, &size, nullptr)) return false;
  std::vector<BYTE> decoded(size);
  BOOL verified = verify(&para, signerIndex, der.getData(), der.getSize(), decoded.data(), &size, &signer);
  // Saved before the append, which may change the last error the caller is to read.
  DWORD error = GetLastError();
  if (verified) content.appendBytes(decoded.data(), size);
  SetLastError(error);
  return verified != FALSE;
}

bool windowsVerifyDetachedMessageSignature(HCRYPTPROV provider, DWORD signerIndex, const DataBuffer& signature,
                                           const BYTE* content, DWORD length, PCCERT_CONTEXT& signer) {
  signer = nullptr;
  auto verify = crypt32Function<decltype(&CryptVerifyDetachedMessageSignature)>("CryptVerifyDetachedMessageSignature");
  if (verify == nullptr) return false;
  CRYPT_VERIFY_MESSAGE_PARA para = verifyPara(provider);
  // The content goes in as one block; both arrays must have as many entries as the count passed
  // below, here 1.
  const BYTE* blocks[] = {content};
  DWORD sizes[] = {length};
  return verify(&para, signerIndex, signature.getData(), signature.getSize(), 1, blocks, sizes, &signer) != FALSE;
}
