#pragma once

#include <cstdint>

class CryptoSettings2;
class DataBuffer;
class ExtPtrArray;
class LogBase;

// Whole PKCS #7 messages handed to the system's message functions instead of the library's own code,
// for the signatures and providers only the system can handle. The signer lists own the Certificate
// objects appended to them; each call logs under its own name.

// Opaque signed-data: content receives what was signed when every signer's signature holds.
bool msVerifySignature(const CryptoSettings2& settings, const DataBuffer& der, DataBuffer& content,
                       ExtPtrArray& signers, LogBase& log);

// Detached signed-data over the content: verified when every signer's signature holds. Either way each
// signer the system names goes into the list.
bool msVerifyDetachedSignature(const CryptoSettings2& settings, const DataBuffer& signature, const uint8_t* content,
                               uint32_t length, ExtPtrArray& signers, LogBase& log);

// Enveloped-data for the recipients (Certificate objects), the content encrypted with the algorithm the
// caller names ("aes", "3des", "des", "rc2", "rc4") at that key length, which the provider must offer.
bool msEncrypt(const CryptoSettings2& settings, const char* algorithm, int keyBits, const uint8_t* data,
               uint32_t length, DataBuffer& der, ExtPtrArray& recipients, LogBase& log);
