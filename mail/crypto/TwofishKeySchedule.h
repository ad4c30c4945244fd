#pragma once

#include <cstdint>

// The Twofish core (Schneier and others, 1998): a fully keyed schedule and
// the 16-round block functions. One schedule serves both directions.
struct TwofishKeySchedule {
  // Key bits rounded up to 128, 192 or 256.
  int keyBits = 0;
  // Input whitening, output whitening, then two subkeys per round.
  uint32_t subkeys[40] = {};
  // The key-dependent S-boxes folded with the MDS columns: g is four lookups.
  uint32_t keyedTables[4][256] = {};
};

// keyBits of key material (16, 24 or 32 bytes for 128, 192 or 256 bits).
void twofishScheduleKey(TwofishKeySchedule& schedule, const uint8_t* key, int keyBits);
void twofishEncryptBlock(const TwofishKeySchedule& schedule, const uint8_t in[16], uint8_t out[16]);
void twofishDecryptBlock(const TwofishKeySchedule& schedule, const uint8_t in[16], uint8_t out[16]);
void twofishWipe(TwofishKeySchedule& schedule);
