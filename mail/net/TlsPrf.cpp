/*
 * Stretches a secret into as many bytes as asked. Both pseudo-random functions join label and seed
 * into one buffer and let tlsPHash do the expansion: the TLS 1.2 one runs it once, the TLS 1.0 one
 * runs it with two hashes and XORs the results.
 */
#include "mail/net/TlsPrf.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Hmac.h"

bool tlsPHash(int hashId, const uint8_t* secret, uint32_t secretLength, const DataBuffer& seed, uint32_t n,
              DataBuffer& out) {
  // Cleared before the inputs are read, so neither seed nor secret may live in out.
  out.clear();
  DataBuffer chain;  // A(i)
  if (!chain.append(seed)) return false;
  DataBuffer block;
  DataBuffer input;
  // With SHA-256 and n = 48 this runs twice, taking 32 bytes and then 16. For n = 0 it does not
  // run and out stays empty.
  while (out.getSize() < n) {
    if (!Hmac::hmacDigest(chain.getData(), chain.getSize(), secret, secretLength, hashId, block)) return false;
    // block is needed again for the output below, so A(i) is saved in chain, where the next round
    // also starts from it.
    chain.clear();
    chain.append(block);
    input.clear();
    if (!input.append(chain) || !input.append(seed)) return false;
    if (!Hmac::hmacDigest(input.getData(), input.getSize(), secret, secretLength, hashId, block)) return false;
    uint32_t take = n - out.getSize() < block.getSize() ? n - out.getSize() : block.getSize();
    if (!out.appendBytes(block.getData(), take)) return false;
  }
  chain.secureClear();
  block.secureClear();
  input.secureClear();
  return true;
}

namespace {

bool joinLabelAndSeed(const char* label, const uint8_t* seed, uint32_t seedLength, DataBuffer& out) {
  // The label goes in without its terminating NUL.
  return out.appendBytes(label, uint32_t(std::strlen(label))) && out.appendBytes(seed, seedLength);
}

}  // namespace

bool tlsPrf12(int hashId, const uint8_t* secret, uint32_t secretLength, const char* label, const uint8_t* seed,
              uint32_t seedLength, uint32_t n, DataBuffer& out) {
  DataBuffer labelAndSeed;
  return joinLabelAndSeed(label, seed, seedLength, labelAndSeed) &&
         tlsPHash(hashId, secret, secretLength, labelAndSeed, n, out);
}

bool tlsPrf10(const uint8_t* secret, uint32_t secretLength, const char* label, const uint8_t* seed, uint32_t seedLength,
              uint32_t n, DataBuffer& out) {
  DataBuffer labelAndSeed;
  if (!joinLabelAndSeed(label, seed, seedLength, labelAndSeed)) return false;
  // A 48-byte secret gives halves of 24. For 47 bytes the half is also 24 and the second starts at
  // offset 23, so byte 23 serves both.
  uint32_t half = (secretLength + 1) / 2;
  DataBuffer md5Part;
  DataBuffer sha1Part;
  // Both parts are cut to n bytes, so they line up for the XOR although the hashes differ in block
  // size: 104 bytes take seven MD5 rounds and six SHA-1 rounds.
  if (!tlsPHash(hashIdMd5, secret, half, labelAndSeed, n, md5Part) ||
      !tlsPHash(hashIdSha1, secret + (secretLength - half), half, labelAndSeed, n, sha1Part))
    return false;
  out.clear();
  bool ok = out.xorBuffers(md5Part, sha1Part);
  md5Part.secureClear();
  sha1Part.secureClear();
  return ok && out.getSize() == n;
}
