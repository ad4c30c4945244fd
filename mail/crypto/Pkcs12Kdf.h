#pragma once

#include <cstddef>

class DataBuffer;
class LogBase;
class XString;

// The key derivation of PKCS #12 (RFC 7292, appendix B) for any password length and for every hash of
// HashId.h: u is the digest length and v the hash's block length.

constexpr int pkcs12KeyMaterial = 1;
constexpr int pkcs12IvMaterial = 2;
constexpr int pkcs12MacMaterial = 3;

// Replaces out with outputLength bytes; false, out empty, for a hash without a digest.
bool pkcs12Kdf(XString& password, const DataBuffer& salt, int id, int iterationCount, const char* hashName,
               size_t outputLength, DataBuffer& out, LogBase& log);

// Derives key and IV for the named cipher ("rc2", "rc4", "3des") and decrypts with them (CBC, PKCS #5
// padding for the block ciphers). Replaces out.
bool pkcs12DeriveKeyAndIv(XString& password, const char* hashName, const char* cipherName, int keyBits,
                          const DataBuffer& salt, int iterationCount, const DataBuffer& encrypted, DataBuffer& out,
                          LogBase& log);
