#pragma once

#include <windows.h>
#include <wincrypt.h>

class DataBuffer;

// The system's checks of signed-data, looked up in crypt32 at run time. signer receives the
// certificate of the signer checked when the system names it; the caller frees it. On failure the
// thread's last error says why.
bool windowsVerifyMessageSignature(HCRYPTPROV provider, DWORD signerIndex, const DataBuffer& der, DataBuffer& content,
                                   PCCERT_CONTEXT& signer);
bool windowsVerifyDetachedMessageSignature(HCRYPTPROV provider, DWORD signerIndex, const DataBuffer& signature,
                                           const BYTE* content, DWORD length, PCCERT_CONTEXT& signer);
