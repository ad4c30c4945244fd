#pragma once

class DataBuffer;
class LogBase;

// Password-based encryption of PKCS #5 (RFC 8018). The password is the bytes
// of a NUL-terminated text, the hash and the underlying cipher are given by
// name. Output's content is replaced by the result; false, with the reason in
// the log, when the key cannot be derived or the cipher refuses the data.

// PBES1: PBKDF1 derives 16 bytes, the DES or RC2 key (64 bits) and the CBC IV.
// A cipher other than DES or RC2 is refused, never replaced by another.
bool pbes1Encrypt(const char* password, const char* hashName, const char* cipherName, const DataBuffer& salt,
                  int iterationCount, const DataBuffer& input, DataBuffer& output, LogBase& log);
bool pbes1Decrypt(const char* password, const char* hashName, const char* cipherName, const DataBuffer& salt,
                  int iterationCount, const DataBuffer& input, DataBuffer& output, LogBase& log);

// PBES2: PBKDF2 derives a key of keyBits / 8 bytes for the named cipher in CBC
// mode with PKCS #7 padding and the given IV.
bool pbes2Encrypt(const char* password, const char* hashName, const char* cipherName, int keyBits, int rc2EffectiveBits,
                  const DataBuffer& salt, int iterationCount, const DataBuffer& iv, const DataBuffer& input,
                  DataBuffer& output, LogBase& log);
bool pbes2Decrypt(const char* password, const char* hashName, const char* cipherName, int keyBits, int rc2EffectiveBits,
                  const DataBuffer& salt, int iterationCount, const DataBuffer& iv, const DataBuffer& input,
                  DataBuffer& output, LogBase& log);
