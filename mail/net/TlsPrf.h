#pragma once

#include <cstdint>

class DataBuffer;

// The TLS 1.0 pseudo-random function: P_MD5 over the first half of the secret XORed with P_SHA1 over the
// second half (the halves share the middle byte of an odd-length secret). Replaces out with n bytes.
bool tlsPrf10(const uint8_t* secret, uint32_t secretLength, const char* label, const uint8_t* seed, uint32_t seedLength,
              uint32_t n, DataBuffer& out);

// The TLS 1.2 pseudo-random function: P_hash of the one hash (SHA-256, or SHA-384 for the SHA-384 suites)
// over the whole secret. Replaces out with n bytes.
bool tlsPrf12(int hashId, const uint8_t* secret, uint32_t secretLength, const char* label, const uint8_t* seed,
              uint32_t seedLength, uint32_t n, DataBuffer& out);

// P_hash of one HMAC hash: HMAC(secret, A(i) + seed) with A(0) = seed, A(i) = HMAC(secret, A(i-1)).
// Replaces out with n bytes.
bool tlsPHash(int hashId, const uint8_t* secret, uint32_t secretLength, const DataBuffer& seed, uint32_t n,
              DataBuffer& out);
