#pragma once

#include "mail/crypto/RijndaelCipher.h"

#include <cstddef>
#include <cstdint>

class DataBuffer;

// AES in Galois/Counter Mode (NIST SP 800-38D) with 12-byte nonces and
// 16-byte tags, as TLS records use it. A sealed message is the ciphertext
// followed by its tag.
class AesGcm {
 public:
  static constexpr size_t nonceLength = 12;
  static constexpr size_t tagLength = 16;

  AesGcm();
  ~AesGcm();
  AesGcm(const AesGcm&) = delete;
  AesGcm& operator=(const AesGcm&) = delete;

  // A 16-, 24- or 32-byte key; false for any other length.
  bool setKey(const uint8_t* key, size_t length);
  // Replaces out's content with the ciphertext and tag. False, out empty,
  // without a key or when the result would not fit a buffer.
  bool seal(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* plain, size_t length,
            DataBuffer& out) const;
  // Replaces out's content with the plaintext. False, out empty, without a
  // key, for input shorter than a tag or when the tag does not match; no
  // byte is decrypted before the tag has been checked.
  bool open(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* sealed, size_t length,
            DataBuffer& out) const;

 private:
  // XORs the key stream that starts at counter value 2 into the bytes.
  void applyKeyStream(const uint8_t* nonce, uint8_t* bytes, size_t length) const;
  void computeTag(const uint8_t* nonce, const uint8_t* aad, size_t aadLength, const uint8_t* cipherText, size_t length,
                  uint8_t* tag) const;

  RijndaelCipher cipher_;
  uint8_t hashKey_[16];
  bool hasKey_;
};
