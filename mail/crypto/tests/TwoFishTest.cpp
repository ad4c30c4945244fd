/*
 * Checks Twofish at two levels: the block functions on a key schedule of their own, and the
 * TwoFish object with its padding, modes and chunk calls. Known answers pin the block level, which
 * then serves as the reference where the object's own key handling is tested. Configured sets up
 * an object and moves bytes in and out of buffers, so a round trip takes two calls. Buffer and
 * first-chunk calls work straight after configuration, while the test that calls encryptBlock
 * directly runs setupKey first. A next-chunk call relies on the schedule and the chain left by an
 * earlier chunk.
 */
#include "mail/crypto/TwoFish.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace cryptotest;

namespace {

// Builds a new schedule on the stack for each call, so nothing carries over and two threads may
// run it together. The bit count comes from the key's size, for example 24 bytes give 192. The
// plaintext goes in as a bare pointer and has to hold 16 bytes.
Bytes encryptBlockWith(const Bytes& key, const Bytes& plain) {
  TwofishKeySchedule schedule;
  // The const key can't supply the writable pointer passed below; with a copy, a change to the
  // material would not reach the caller.
  Bytes material = key;
  twofishScheduleKey(schedule, material.data(), static_cast<int>(key.size() * 8));
  Bytes out(16);
  twofishEncryptBlock(schedule, plain.data(), out.data());
  return out;
}

TEST(TwoFish, PublishedKnownAnswers) {
  struct Case {
    const char* key;
    const char* cipherText;
  };
  // The hex strings are 32, 48 and 64 digits long, so the rows cover 128, 192 and 256 bits. The
  // plaintext is sixteen zero bytes throughout.
  const Case cases[] = {
      {"00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
      {"0123456789ABCDEFFEDCBA98765432100011223344556677", "CFD1D2E5A9BE9CDF501F13B892BD2248"},
      {"0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", "37527BE0052334B89F0CFCCAE87CFA20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Bytes key = hex(c.key);
    EXPECT_EQ(encryptBlockWith(key, Bytes(16, 0)), hex(c.cipherText));
    TwofishKeySchedule schedule;
    twofishScheduleKey(schedule, key.data(), static_cast<int>(key.size() * 8));
    Bytes back(16);
    // Decryption takes a schedule made by the same call as encryption does; there is no separate
    // form for the reverse direction.
    twofishDecryptBlock(schedule, hex(c.cipherText).data(), back.data());
    EXPECT_EQ(back, Bytes(16, 0));
  }
}

// The published ECB table of the Twofish paper: each step encrypts the previous ciphertext
// under a key made of the previous plaintext and the start of the previous key.
TEST(TwoFish, PublishedEcbTables) {
  // Checkpoints at steps 1, 2 and 49. Since a step feeds on the results of the ones before it, a
  // mistake in an unchecked step still shows up at step 49.
  struct Case {
    size_t keyBytes;
    const char* first;
    const char* second;
    const char* fortyNinth;
  };
  const Case cases[] = {
      {16, "9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419", "5D9D4EEFFA9151575524F115815A12E0"},
      {24, "EFA71F788965BD4453F860178FC19101", "88B2B2706B105E36B446BB6D731A1E88", "E75449212BEEF9F4A390BD860A640941"},
      {32, "57FF739D4DC92C1BD7FC01700CC8216F", "D43BB7556EA32E46F2A282B7D45B4E0D", "37FE26FF1CF66175F5DDF4C33B97A205"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyBytes * 8);
    Bytes key(c.keyBytes, 0), plain(16, 0);
    for (int step = 1; step <= 49; ++step) {
      Bytes cipherText = encryptBlockWith(key, plain);
      const char* expected = step == 1 ? c.first : step == 2 ? c.second : step == 49 ? c.fortyNinth : nullptr;
      if (expected != nullptr) {
        EXPECT_EQ(cipherText, hex(expected)) << "step " << step;
      }
      // With a 24-byte key this joins 16 bytes of plaintext and 24 of key, then cuts the 40 back
      // to 24, so the first 8 bytes of the old key survive. With a 16-byte key nothing of the old
      // key is left. The new key has to be built before plain is overwritten.
      Bytes nextKey = plain;
      nextKey.insert(nextKey.end(), key.begin(), key.end());
      nextKey.resize(c.keyBytes);
      key = nextKey;
      plain = cipherText;
    }
  }
}

// A request is rounded up to the next supported size and capped at 256, and setKeyLength returns
// the size chosen: 129 becomes 192, 1024 becomes 256, and 0 falls to the smallest, 128.
TEST(TwoFish, KeyLengthChoosesTheKeySize) {
  const std::pair<int, int> cases[] = {{0, 128}, {128, 128}, {129, 192}, {192, 192}, {193, 256}, {1024, 256}};
  for (const auto& c : cases) {
    TwoFish cipher;
    EXPECT_EQ(cipher.setKeyLength(c.first), c.second) << c.first;
  }
}

// Owns one cipher with key length, key, padding and mode already set. Without an iv argument the
// cipher keeps its own starting value. Both helpers may return null, which is how the cipher
// refuses input, so callers check before dereferencing.
struct Configured {
  TwoFish cipher;
  Configured(const Bytes& key, int keyBits, int mode, int scheme, const Bytes& iv = {}) {
    DataBuffer keyBuffer;
    fillBuffer(keyBuffer, key);
    cipher.setKeyLength(keyBits);
    cipher.setSecretKey(keyBuffer);
    cipher.setPaddingScheme(scheme);
    mode == TwoFish::modeEcb ? cipher.setEcbMode() : cipher.setCbcMode();
    if (!iv.empty()) {
      DataBuffer ivBuffer;
      fillBuffer(ivBuffer, iv);
      cipher.setIv(ivBuffer);
    }
  }
  std::unique_ptr<DataBuffer> encrypt(const Bytes& plain) {
    DataBuffer in;
    fillBuffer(in, plain);
    CountingFiller filler;
    std::unique_ptr<DataBuffer> out = cipher.encryptBuffer(in, filler);
    EXPECT_EQ(bytesOf(in), plain) << "the caller's input stays as it was";
    return out;
  }
  std::unique_ptr<DataBuffer> decrypt(const Bytes& cipherText) {
    DataBuffer in;
    fillBuffer(in, cipherText);
    return cipher.decryptBuffer(in);
  }
};

TEST(TwoFish, ShortKeysAreZeroExtendedAndOneScheduleServesBothDirections) {
  Bytes tenBytes = patternBytes(10, 1);
  Bytes extended = tenBytes;
  // Ten key bytes in a 128-bit slot leave six to fill, and the reference key fills them with
  // zeros.
  extended.resize(16, 0);
  Configured given(tenBytes, 128, TwoFish::modeEcb, 3);
  given.cipher.setupKey();
  Bytes plain = patternBytes(16, 2);
  Bytes out(16);
  given.cipher.encryptBlock(plain.data(), out.data());
  EXPECT_EQ(out, encryptBlockWith(extended, plain));
  // Input and output are the same array, so this also requires decryptBlock to work in place.
  given.cipher.decryptBlock(out.data(), out.data());
  EXPECT_EQ(out, plain);
}

TEST(TwoFish, PaddedLengthsAndRefusals) {
  // Scheme 0 adds a whole block when the data already ends on a boundary, so 16 bytes become 32
  // and empty input becomes 16. Scheme 3 leaves 16 bytes alone and only fills up a partial block,
  // 20 to 32.
  const struct {
    size_t length;
    int scheme;
    size_t outLength;
  } cases[] = {{16, 0, 32}, {16, 3, 16}, {20, 3, 32}, {20, 0, 32}, {0, 0, 16}, {5, 1, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes, scheme " + std::to_string(c.scheme));
    Configured cipher(patternBytes(32, 3), 256, TwoFish::modeCbc, c.scheme, patternBytes(16, 4));
    Bytes plain = patternBytes(c.length, 5);
    std::unique_ptr<DataBuffer> out = cipher.encrypt(plain);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getSize(), c.outLength);
    std::unique_ptr<DataBuffer> back = cipher.decrypt(bytesOf(*out));
    ASSERT_NE(back, nullptr);
    Bytes decrypted = bytesOf(*back);
    // Decryption may hand back more than went in, so the leading bytes alone are compared. This
    // assertion also keeps the iterator range below inside the buffer.
    ASSERT_GE(decrypted.size(), plain.size());
    EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + plain.size()), plain);
  }
  Configured cipher(patternBytes(32, 3), 256, TwoFish::modeCbc, 0, patternBytes(16, 4));
  EXPECT_EQ(cipher.decrypt(patternBytes(20, 6)), nullptr) << "20 bytes are not whole blocks";
  std::unique_ptr<DataBuffer> out = cipher.encrypt(patternBytes(40, 7));
  // Mode, scheme and IV match the encrypting object, so the key is the sole difference, and the
  // answer has to be null rather than garbled bytes.
  Configured wrongKey(patternBytes(32, 8), 256, TwoFish::modeCbc, 0, patternBytes(16, 4));
  EXPECT_EQ(wrongKey.decrypt(bytesOf(*out)), nullptr);
}

// Cuts 64 bytes at 32, a block boundary, and expects the joined chunks to equal the one-shot
// result. Scheme 3 adds nothing to whole blocks, so the lengths agree.
TEST(TwoFish, ChunksCarryTheChainInCbcAndLeaveItInEcb) {
  Bytes key = patternBytes(24, 9);
  Bytes iv = patternBytes(16, 10);
  Bytes plain = patternBytes(64, 11);
  for (int mode : {TwoFish::modeCbc, TwoFish::modeEcb}) {
    SCOPED_TRACE(mode);
    Configured whole(key, 192, mode, 3, iv);
    Bytes expected = bytesOf(*whole.encrypt(plain));

    Configured chunked(key, 192, mode, 3, iv);
    DataBuffer first, second, chain;
    fillBuffer(first, Bytes(plain.begin(), plain.begin() + 32));
    fillBuffer(second, Bytes(plain.begin() + 32, plain.end()));
    // The 0x5A fill makes a write visible: CBC has to replace it with the last ciphertext block,
    // and ECB has to leave it alone.
    fillBuffer(chain, Bytes(16, 0x5A));
    Bytes stream = bytesOf(*chunked.cipher.encryptFirstChunk(first, chain));
    Bytes rest = bytesOf(*chunked.cipher.encryptNextChunk(second, chain));
    stream.insert(stream.end(), rest.begin(), rest.end());
    EXPECT_EQ(stream, expected);
    Bytes expectedChain = mode == TwoFish::modeCbc ? Bytes(expected.end() - 16, expected.end()) : Bytes(16, 0x5A);
    EXPECT_EQ(bytesOf(chain), expectedChain);

    Configured decryptor(key, 192, mode, 3, iv);
    DataBuffer c1, c2, decryptChain;
    fillBuffer(c1, Bytes(expected.begin(), expected.begin() + 32));
    fillBuffer(c2, Bytes(expected.begin() + 32, expected.end()));
    fillBuffer(decryptChain, Bytes(16, 0x5A));
    Bytes decrypted = bytesOf(*decryptor.cipher.decryptFirstChunk(c1, decryptChain));
    Bytes decryptedRest = bytesOf(*decryptor.cipher.decryptNextChunk(c2, decryptChain));
    decrypted.insert(decrypted.end(), decryptedRest.begin(), decryptedRest.end());
    EXPECT_EQ(decrypted, plain);
    // CBC chains on ciphertext in both directions, so decrypting ends with the same chain value as
    // encrypting.
    EXPECT_EQ(bytesOf(decryptChain), expectedChain);
  }
  TwoFish fresh;
  DataBuffer block, chain;
  fillBuffer(block, plain);
  fillBuffer(chain, iv);
  EXPECT_EQ(fresh.encryptNextChunk(block, chain), nullptr) << "no key schedule yet";
}

TEST(TwoFish, KeyingFromTwoThreadsAtOnce) {
  const Bytes key = hex("0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF");
  const Bytes expected = hex("37527BE0052334B89F0CFCCAE87CFA20");
  Bytes results[2];
  std::thread threads[2];
  // The index is captured by value because the loop goes on changing it, while results is shared
  // by reference with one slot per thread.
  for (int t = 0; t < 2; ++t) threads[t] = std::thread([&, t] { results[t] = encryptBlockWith(key, Bytes(16, 0)); });
  // Joining comes before the comparisons, as the slots may still be written until then.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(results[0], expected);
  EXPECT_EQ(results[1], expected);
}

}  // namespace
