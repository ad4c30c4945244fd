#pragma once

#include <cstdint>

// The content-encryption key sizes, in bytes, of the enveloped-data content ciphers.
namespace contentKeySize {

// Whether a recovered key of that size fits the cipher; false for an unknown cipher.
bool fits(const char* oid, uint32_t size);
// The size of a fresh key for the cipher: fixed for DES, triple DES and AES, the key length for RC2
// and RC4; 0 for an unknown cipher.
uint32_t forNewKey(const char* oid, int32_t keyLengthBits);

}  // namespace contentKeySize
