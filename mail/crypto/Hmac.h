#pragma once

#include <cstddef>
#include <cstdint>

class DataBuffer;

// HMAC of RFC 2104 over the hashes of HashId.h, chosen by hash id.
class Hmac {
 public:
  static constexpr size_t md5Length = 16;
  static constexpr size_t sha1Length = 20;

  // Replaces out's content with the HMAC of the message under the key:
  // hashLength(hashId) bytes. A key longer than the hash's block is hashed
  // first. False, out empty, for a hash id without a digest or when memory
  // runs out.
  static bool hmacDigest(const void* message, size_t messageLength, const void* key, size_t keyLength, int hashId,
                         DataBuffer& out);

  // Fixed-hash forms writing into the caller's array, which may be the very
  // memory that holds the message. False, nothing written, when out is null.
  static bool hmacMd5(const void* key, size_t keyLength, const void* message, size_t messageLength, uint8_t* out);
  static bool hmacSha1(const void* key, size_t keyLength, const void* message, size_t messageLength, uint8_t* out);
};
