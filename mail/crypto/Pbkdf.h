#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;
class LogBase;

// Password-based key derivation of PKCS #5 (RFC 8018). The hash is given by
// name (HashId.h's hashIdByName); a name without a digest fails the call, as
// does a key longer than PBKDF1 can derive. Out's content is replaced by
// exactly keyLength bytes; on failure out is empty.

// PBKDF1: the hash of the password and salt, hashed again for every further
// iteration, cut to the key length.
bool pbkdf1(const void* password, size_t passwordLength, const char* hashName, const DataBuffer& salt,
            int iterationCount, size_t keyLength, DataBuffer& out, LogBase& log);

// PBKDF2 with HMAC over the named hash as its pseudo-random function.
bool pbkdf2(const void* password, size_t passwordLength, const char* hashName, const DataBuffer& salt,
            int iterationCount, size_t keyLength, DataBuffer& out, LogBase& log);

// Block blockIndex (from 1) of PBKDF2: the XOR of the iterated HMACs, appended to out.
bool pbkdf2Block(const void* password, size_t passwordLength, int hashId, const DataBuffer& salt, int iterationCount,
                 uint32_t blockIndex, DataBuffer& out);
