#pragma once

#include <cstddef>
#include <cstdint>

// The Blowfish key schedule and 16-round network, shared by the two Blowfish
// ciphers, which differ only in how they read blocks and pad.
class BlowfishCore {
 public:
  BlowfishCore();
  ~BlowfishCore();
  BlowfishCore(const BlowfishCore&) = delete;
  BlowfishCore& operator=(const BlowfishCore&) = delete;

  // keyBytes of key material (4 to 56), cycled over the subkeys; the
  // caller has already extended a short key.
  void expandKey(const uint8_t* key, size_t keyBytes);
  void encryptWords(uint32_t& left, uint32_t& right) const;
  void decryptWords(uint32_t& left, uint32_t& right) const;

 private:
  static const uint32_t initialP[18];
  static const uint32_t initialS[4][256];

  uint32_t roundFunction(uint32_t x) const;

  uint32_t p_[18];
  uint32_t s_[4][256];
};

// Key material for a key length in bits: the key's first bits / 8 bytes, with
// zeros where the key is shorter. material must hold 56 bytes.
size_t blowfishKeyMaterial(const uint8_t* key, size_t keyLength, int keyBits, uint8_t material[56]);
