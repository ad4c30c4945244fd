/*
 * Runs the RC2 cipher over known vectors, then over key clamping, IV, padding and chaining.
 * Configured sets up a cipher in one step, and most checks compare two ciphers instead of storing
 * expected bytes. In chained mode encryption advances state inside the cipher object, so each side
 * of a comparison starts from a freshly built one. Scheme 3 leaves whole blocks unpadded and so
 * shows the bare cipher output, while scheme 0 adds and strips pad bytes.
 */
#include "mail/crypto/ZuradidRc2.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

struct Configured {
  ZuradidRc2 rc2;
  Configured(const Bytes& key, int keyLength, int effectiveBits, bool ecb, int scheme, const Bytes& iv = {}) {
    DataBuffer keyBuffer;
    fillBuffer(keyBuffer, key);
    rc2.setKey(keyBuffer, keyLength, effectiveBits);
    rc2.setEcbMode(ecb);
    rc2.setPaddingScheme(scheme);
    if (!iv.empty()) {
      DataBuffer ivBuffer;
      fillBuffer(ivBuffer, iv);
      rc2.setIv(ivBuffer);
    }
  }
  Bytes encryptBlock(const Bytes& plain) const {
    Bytes out(8);
    rc2.encryptBlock(plain.data(), out.data());
    return out;
  }
  // Also checks that encryption leaves the caller's buffer as it was, since padding written in
  // place would lengthen it.
  std::unique_ptr<DataBuffer> encrypt(const Bytes& plain) {
    DataBuffer in;
    fillBuffer(in, plain);
    CountingFiller filler;
    std::unique_ptr<DataBuffer> out = rc2.encryptBuffer(in, filler);
    EXPECT_EQ(bytesOf(in), plain);
    return out;
  }
  std::unique_ptr<DataBuffer> decrypt(const Bytes& cipherText) {
    DataBuffer in;
    fillBuffer(in, cipherText);
    return rc2.decryptBuffer(in);
  }
};

TEST(ZuradidRc2, Rfc2268Section5) {
  struct Case {
    const char* key;
    int effectiveBits;
    const char* plain;
    const char* cipherText;
  };
  // Key length and effective bits act separately: the same 16-byte key gives different output at
  // 64 and 128 bits. Counts of 63 and 129 are not whole bytes, so key expansion must mask a byte:
  // 129 bits take 17 bytes, with one bit kept in the masked one.
  const Case cases[] = {
      {"0000000000000000", 63, "0000000000000000", "ebb773f993278eff"},
      {"ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49"},
      {"3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2"},
      {"88", 64, "0000000000000000", "61a8a244adacccf0"},
      {"88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f"},
      {"88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1"},
      {"88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6"},
      {"88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129, "0000000000000000",
       "5b78d3a43dfff1f1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cipherText);
    Bytes key = hex(c.key);
    Configured rc2(key, static_cast<int>(key.size()), c.effectiveBits, true, 3);
    EXPECT_EQ(rc2.encryptBlock(hex(c.plain)), hex(c.cipherText));
    Bytes back(8);
    rc2.rc2.decryptBlock(hex(c.cipherText).data(), back.data());
    EXPECT_EQ(back, hex(c.plain));
  }
}

TEST(ZuradidRc2, KeyLengthAndEffectiveBitsAreClamped) {
  Bytes key = patternBytes(200, 1);
  Bytes plain = patternBytes(8, 2);
  struct Case {
    int keyLength, effectiveBits;
    int usedLength, usedBits;
  };
  // Length is held to 1..128 bytes. Effective bits above 1024, and those of zero or below, become
  // 1024, so -3 gives the widest setting and not the narrowest.
  const Case cases[] = {{0, 0, 1, 1024}, {5, 40, 5, 40}, {200, 2000, 128, 1024}, {16, -3, 16, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyLength) + "/" + std::to_string(c.effectiveBits));
    Configured asked(key, c.keyLength, c.effectiveBits, true, 3);
    EXPECT_EQ(asked.rc2.getKeyLength(), c.usedLength);
    EXPECT_EQ(asked.rc2.getEffectiveBits(), c.usedBits);
    Configured exact(Bytes(key.begin(), key.begin() + c.usedLength), c.usedLength, c.usedBits, true, 3);
    // Equal output shows that the key schedule used the clamped values, beyond the getters
    // reporting them. With length 5, the other 195 key bytes must have no effect.
    EXPECT_EQ(asked.encryptBlock(plain), exact.encryptBlock(plain));
  }
  // A key shorter than its stated length is followed by zeros, not by
  // whatever lies behind it in memory.
  Configured shortKey(hex("0102030405"), 16, 128, true, 3);
  Configured zeroExtended(hex("01020304050000000000000000000000"), 16, 128, true, 3);
  EXPECT_EQ(shortKey.encryptBlock(plain), zeroExtended.encryptBlock(plain));
}

TEST(ZuradidRc2, IvNeedsEightBytes) {
  Bytes key = patternBytes(16, 3);
  Configured withIv(key, 16, 128, false, 3, patternBytes(8, 4));
  DataBuffer shortIv;
  fillBuffer(shortIv, patternBytes(7, 5));
  // The refused seven-byte IV must leave the earlier one in force.
  EXPECT_FALSE(withIv.rc2.setIv(shortIv));
  Configured reference(key, 16, 128, false, 3, patternBytes(8, 4));
  EXPECT_EQ(bytesOf(*withIv.encrypt(patternBytes(16, 6))), bytesOf(*reference.encrypt(patternBytes(16, 6))));
}

TEST(ZuradidRc2, PaddingAndRefusals) {
  Bytes key = patternBytes(16, 3);
  Bytes iv = patternBytes(8, 4);
  Configured encryptor(key, 16, 128, false, 0, iv);
  std::unique_ptr<DataBuffer> out = encryptor.encrypt(patternBytes(16, 7));
  ASSERT_NE(out, nullptr);
  // Sixteen bytes already fill two blocks, yet scheme 0 adds a third, eight bytes of 0x08, so that
  // unpadding can tell pad from data.
  ASSERT_EQ(out->getSize(), 24u);
  Configured raw(key, 16, 128, false, 3, iv);
  Bytes plainWithPad = bytesOf(*raw.decrypt(bytesOf(*out)));
  EXPECT_EQ(Bytes(plainWithPad.begin() + 16, plainWithPad.end()), Bytes(8, 0x08));

  Configured decryptor(key, 16, 128, false, 0, iv);
  std::unique_ptr<DataBuffer> back = decryptor.decrypt(bytesOf(*out));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(bytesOf(*back), patternBytes(16, 7));

  Configured partial(key, 16, 128, false, 0, iv);
  EXPECT_EQ(partial.decrypt(patternBytes(13, 8)), nullptr);
  Configured wrongKey(patternBytes(16, 9), 16, 128, false, 0, iv);
  // The wrong key garbles the final block, and the bad pad is reported as null. Garbage can pass
  // for a valid pad by chance, so other seeds might not give a refusal.
  EXPECT_EQ(wrongKey.decrypt(bytesOf(*out)), nullptr);
}

TEST(ZuradidRc2, OneShotsAndChunksContinueTheChain) {
  Bytes key = patternBytes(5, 10);
  Bytes iv = patternBytes(8, 11);
  Bytes first = patternBytes(16, 12), second = patternBytes(8, 13);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  for (bool ecb : {false, true}) {
    SCOPED_TRACE(ecb);
    Configured whole(key, 5, 40, ecb, 3, iv);
    Bytes expected = bytesOf(*whole.encrypt(both));

    Configured twice(key, 5, 40, ecb, 3, iv);
    Bytes joined = bytesOf(*twice.encrypt(first));
    // Goes on from the last cipher block of the first call; starting again from the IV would
    // change these bytes in CBC mode.
    Bytes rest = bytesOf(*twice.encrypt(second));
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, expected);

    // The same chain buffer must go through each chunk call, as it links one to the next. First
    // and next chunks add no padding even under scheme 0, so they can equal the unpadded result.
    Configured chunked(key, 5, 40, ecb, 0, iv);
    DataBuffer in1, in2, chain;
    fillBuffer(in1, first);
    fillBuffer(in2, second);
    Bytes chunks = bytesOf(*chunked.rc2.encryptFirstChunk(in1, chain));
    Bytes chunk2 = bytesOf(*chunked.rc2.encryptNextChunk(in2, chain));
    chunks.insert(chunks.end(), chunk2.begin(), chunk2.end());
    EXPECT_EQ(chunks, expected);
    DataBuffer nothing;
    CountingFiller filler;
    std::unique_ptr<DataBuffer> padBlock = chunked.rc2.encryptLastChunk(nothing, chain, filler);
    ASSERT_NE(padBlock, nullptr);
    EXPECT_EQ(padBlock->getSize(), 8u);

    Configured decryptor(key, 5, 40, ecb, 0, iv);
    DataBuffer c1, c2, decryptChain;
    Bytes padBytes = bytesOf(*padBlock);
    fillBuffer(c1, expected);
    fillBuffer(c2, padBytes);
    Bytes plain = bytesOf(*decryptor.rc2.decryptFirstChunk(c1, decryptChain));
    std::unique_ptr<DataBuffer> last = decryptor.rc2.decryptLastChunk(c2, decryptChain);
    ASSERT_NE(last, nullptr);
    // The last chunk held nothing but padding, so success is an empty buffer, distinct from the
    // null of a refusal.
    EXPECT_EQ(last->getSize(), 0u);
    EXPECT_EQ(plain, both);
  }
}

}  // namespace
