// Both Blowfish ciphers: the published vectors through Blowfish2Cipher, and the
// older little-endian cipher through its relation to it.
#include "mail/crypto/Blowfish2Cipher.h"
#include "mail/crypto/BlowfishCipher.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cryptotest;

namespace {

// Prepares a cipher up to its key schedule. expandKey comes last because it works from the length
// and key set before it. An empty iv leaves the cipher's own IV alone, and the chaining mode is
// left to the caller.
void keyBlowfish2(Blowfish2Cipher& cipher, const Bytes& key, int keyBits, int scheme, const Bytes& iv = {}) {
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  cipher.setKeyLength(keyBits);
  cipher.setKey(keyBuffer);
  cipher.setPaddingScheme(scheme);
  if (!iv.empty()) {
    DataBuffer ivBuffer;
    fillBuffer(ivBuffer, iv);
    cipher.setIv(ivBuffer);
  }
  cipher.expandKey();
}

// The same steps for the older cipher, without an IV.
void keyBlowfish(BlowfishCipher& cipher, const Bytes& key, int keyBits, int scheme) {
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  cipher.setKeyLength(keyBits);
  cipher.setKey(keyBuffer);
  cipher.setPaddingScheme(scheme);
  cipher.expandKey();
}

// Swaps the byte order within each 4-byte half but keeps the halves in place: 01 23 45 67 89 AB CD
// EF becomes 67 45 23 01 EF CD AB 89. The block must have at least 8 bytes.
Bytes reverseHalves(Bytes block) {
  std::reverse(block.begin(), block.begin() + 4);
  std::reverse(block.begin() + 4, block.begin() + 8);
  return block;
}

// From the published Blowfish test set for 8-byte keys.
const struct {
  const char* key;
  const char* plain;
  const char* cipherText;
} eightByteKeys[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
};

TEST(BlowfishCiphers, PublishedEcbVectorsAndTheLittleEndianRelation) {
  for (const auto& c : eightByteKeys) {
    SCOPED_TRACE(c.key);
    Blowfish2Cipher standard;
    keyBlowfish2(standard, hex(c.key), 64, 3);
    Bytes out(8);
    standard.encryptBlock(hex(c.plain).data(), out.data());
    EXPECT_EQ(out, hex(c.cipherText));
    // Input and output are the same buffer, so this also checks that a block can be decrypted in
    // place.
    standard.decryptBlock(out.data(), out.data());
    EXPECT_EQ(out, hex(c.plain));

    BlowfishCipher older;
    keyBlowfish(older, hex(c.key), 64, 3);
    // Both ciphers get the same key bytes. Only the block is read and written with its halves
    // reversed, so reversing the plaintext and the published result must make the older cipher
    // agree.
    older.encryptBlock(reverseHalves(hex(c.plain)).data(), out.data());
    EXPECT_EQ(out, reverseHalves(hex(c.cipherText)));
  }
}

TEST(BlowfishCiphers, PublishedChainingModes) {
  Bytes key = hex("0123456789ABCDEFF0E1D2C3B4A59687");
  Bytes iv = hex("FEDCBA9876543210");
  // The text has 28 characters and four zero bytes. The explicit length of 32 keeps those zeros,
  // at which a plain C string would end.
  Bytes plain = ascii(std::string("7654321 Now is the time for \0\0\0\0", 32));
  struct Case {
    int mode;
    const char* cipherText;
  };
  const Case cases[] = {
      {Blowfish2Cipher::modeCbc, "6b77b4d63006dee605b156e27403979358deb9e7154616d959f1652bd5ff92cc"},
      {Blowfish2Cipher::modeCfb, "e73214a2822139caf26ecf6d2eb9e76e3da3de04d1517200519d57a6c3384ece"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Blowfish2Cipher cipher;
    keyBlowfish2(cipher, key, 128, 3, iv);
    // Used for its effect only: one of the two mode setters is called, after the key has been
    // expanded.
    c.mode == Blowfish2Cipher::modeCbc ? cipher.setCbcMode() : cipher.setCfbMode();
    DataBuffer in;
    fillBuffer(in, plain);
    CountingFiller filler;
    std::unique_ptr<DataBuffer> out = cipher.encryptBuffer(in, filler);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(bytesOf(*out), hex(c.cipherText));
    // The same object decrypts what it has just encrypted, which works only if each one-shot call
    // starts from the IV that was set and not from where the last one ended.
    std::unique_ptr<DataBuffer> back = cipher.decryptBuffer(*out);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(bytesOf(*back), plain);
  }
  // CFB output has the input's length: 29 bytes decrypt to 29 bytes.
  Blowfish2Cipher cfb;
  keyBlowfish2(cfb, key, 128, 3, iv);
  cfb.setCfbMode();
  DataBuffer partial;
  // The first 29 bytes of the CFB cipher text above: three full blocks and 5 bytes.
  fillBuffer(partial, hex("e73214a2822139caf26ecf6d2eb9e76e3da3de04d1517200519d57a6c3"));
  std::unique_ptr<DataBuffer> back = cfb.decryptBuffer(partial);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(bytesOf(*back), Bytes(plain.begin(), plain.begin() + 29));
  // Changes the mode on the keyed object without expanding the key again; 29 is no multiple of 8,
  // so CBC has to refuse it.
  cfb.setCbcMode();
  EXPECT_EQ(cfb.decryptBuffer(partial), nullptr) << "CBC needs whole blocks";
}

// Lengths are rounded down to whole bytes and then held within limits, with a top of 448 bits for
// both ciphers and a bottom of 32 for the standard one and 40 for the older. So 70 becomes 64,
// while 39 becomes 32 or is raised to 40.
TEST(BlowfishCiphers, KeyLengthsAreClamped) {
  const struct {
    int requested, standard, older;
  } cases[] = {{500, 448, 448}, {448, 448, 448}, {70, 64, 64}, {16, 32, 40}, {0, 32, 40}, {39, 32, 40}};
  for (const auto& c : cases) {
    Blowfish2Cipher standard;
    BlowfishCipher older;
    EXPECT_EQ(standard.setKeyLength(c.requested), c.standard) << c.requested;
    EXPECT_EQ(older.setKeyLength(c.requested), c.older) << c.requested;
  }
}

TEST(BlowfishCiphers, ShortKeysAreExtendedWithZerosAndLongOnesCut) {
  Bytes plain = patternBytes(8, 1);
  // Encrypts one raw block under a newly keyed cipher, so differences between results come from
  // the key alone.
  auto encrypt = [&](const Bytes& key, int keyBits) {
    Blowfish2Cipher cipher;
    keyBlowfish2(cipher, key, keyBits, 3);
    Bytes out(8);
    cipher.encryptBlock(plain.data(), out.data());
    return out;
  };
  Bytes fiveBytes = hex("0102030405");
  Bytes extended = fiveBytes;
  extended.resize(16, 0);
  EXPECT_EQ(encrypt(fiveBytes, 128), encrypt(extended, 128));
  // Blowfish repeats the key bytes while building its schedule, so five bytes repeated differ from
  // the same five followed by eleven zeros. The set length therefore matters and not just the
  // bytes given.
  EXPECT_NE(encrypt(fiveBytes, 128), encrypt(fiveBytes, 40));
  Bytes longKey = patternBytes(70, 2);
  // 448 bits are 56 bytes, so the last 14 of the 70 must have no influence.
  EXPECT_EQ(encrypt(longKey, 448), encrypt(Bytes(longKey.begin(), longKey.begin() + 56), 448));
}

TEST(BlowfishCiphers, PaddingOfBothCiphers) {
  // The older cipher pads to multiples of 16, the standard one to multiples of 8. Scheme 0 always
  // adds something, so 16 bytes grow to 32 or 24, while schemes 2 and 3 leave input that already
  // fits as it is.
  const struct {
    bool older;
    size_t length;
    int scheme;
    size_t outLength;
  } cases[] = {
      {true, 10, 0, 16},  {true, 16, 0, 32},  {true, 16, 3, 16},  {true, 0, 0, 16}, {true, 23, 1, 32},
      {false, 16, 0, 24}, {false, 13, 0, 16}, {false, 13, 4, 16}, {false, 0, 1, 8}, {false, 8, 2, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.older ? "older " : "standard ") + std::to_string(c.length) + " bytes, scheme " +
                 std::to_string(c.scheme));
    Bytes key = patternBytes(16, 3);
    Bytes plain = patternBytes(c.length, 4);
    DataBuffer in;
    fillBuffer(in, plain);
    CountingFiller filler;
    std::unique_ptr<DataBuffer> out, back;
    if (c.older) {
      BlowfishCipher cipher;
      keyBlowfish(cipher, key, 128, c.scheme);
      out = cipher.encryptBuffer(in, filler);
      ASSERT_NE(out, nullptr);
      back = cipher.decryptBuffer(*out);
    } else {
      Blowfish2Cipher cipher;
      keyBlowfish2(cipher, key, 128, c.scheme, patternBytes(8, 5));
      cipher.setCbcMode();
      out = cipher.encryptBuffer(in, filler);
      ASSERT_NE(out, nullptr);
      back = cipher.decryptBuffer(*out);
    }
    // Padding must be added to a copy and not to the buffer passed in.
    EXPECT_EQ(bytesOf(in), plain) << "the caller's input stays as it was";
    EXPECT_EQ(out->getSize(), c.outLength);
    ASSERT_NE(back, nullptr);
    Bytes decrypted = bytesOf(*back);
    // Must stop the test if it fails, because the range taken below would otherwise run past the
    // end of the decrypted bytes.
    ASSERT_GE(decrypted.size(), plain.size());
    EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + plain.size()), plain);
    // Only the self-describing schemes are removed; the others stay.
    EXPECT_EQ(decrypted.size(), c.scheme <= 1 ? plain.size() : c.outLength);
  }
}

TEST(BlowfishCiphers, OlderCipherRemovesOnlyItsSchemesPadding) {
  // Under zero padding a last byte of 3 is data, not a pad count.
  Bytes key = patternBytes(16, 6);
  // 16 bytes already fill the padded length, so zero padding adds nothing and the final 3 is the
  // caller's own data.
  Bytes plain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3};
  BlowfishCipher cipher;
  keyBlowfish(cipher, key, 128, 3);
  DataBuffer in;
  fillBuffer(in, plain);
  CountingFiller filler;
  std::unique_ptr<DataBuffer> out = cipher.encryptBuffer(in, filler);
  ASSERT_NE(out, nullptr);
  std::unique_ptr<DataBuffer> back = cipher.decryptBuffer(*out);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(bytesOf(*back), plain);

  BlowfishCipher pkcs;
  keyBlowfish(pkcs, key, 128, 0);
  // Read as scheme 0, the last byte claims three padding bytes of value 3, but the data ends in
  // 14, 15, 3, so decryption must fail rather than cut the data.
  EXPECT_EQ(pkcs.decryptBuffer(*out), nullptr) << "not valid padding of scheme 0";
  DataBuffer partial;
  fillBuffer(partial, patternBytes(12, 7));
  // 12 bytes are not a whole number of blocks, so this is refused whatever the contents.
  EXPECT_EQ(pkcs.decryptBuffer(partial), nullptr);
}

TEST(BlowfishCiphers, ChunkedStreamEqualsOneShot) {
  Bytes key = patternBytes(16, 8);
  Bytes iv = patternBytes(8, 9);
  // Split below into 16, 16 and 5 bytes, so only the last chunk is incomplete and needs the final
  // call to deal with it.
  Bytes plain = patternBytes(37, 10);
  for (int mode : {Blowfish2Cipher::modeCbc, Blowfish2Cipher::modeCfb, Blowfish2Cipher::modeEcb}) {
    SCOPED_TRACE(mode);
    auto configure = [&](Blowfish2Cipher& cipher) {
      keyBlowfish2(cipher, key, 128, 0, iv);
      if (mode == Blowfish2Cipher::modeCbc)
        cipher.setCbcMode();
      else if (mode == Blowfish2Cipher::modeCfb)
        cipher.setCfbMode();
      else
        cipher.setEcbMode();
    };
    Blowfish2Cipher oneShot;
    configure(oneShot);
    DataBuffer all;
    fillBuffer(all, plain);
    // Each run gets its own filler, so the chunked run does not start from what the one-shot run
    // has already used up.
    CountingFiller filler1, filler2;
    Bytes expected = bytesOf(*oneShot.encryptBuffer(all, filler1));

    Blowfish2Cipher chunked;
    configure(chunked);
    // The chain buffer starts empty. The first-chunk call starts it from the object's IV, and the
    // later calls read and update it, so they must come in stream order with the same buffer.
    DataBuffer a, b, c, chain;
    fillBuffer(a, Bytes(plain.begin(), plain.begin() + 16));
    fillBuffer(b, Bytes(plain.begin() + 16, plain.begin() + 32));
    fillBuffer(c, Bytes(plain.begin() + 32, plain.end()));
    Bytes stream = bytesOf(*chunked.encryptFirstChunk(a, chain));
    Bytes second = bytesOf(*chunked.encryptNextChunk(b, chain));
    std::unique_ptr<DataBuffer> third = chunked.encryptLastChunk(c, chain, filler2);
    ASSERT_NE(third, nullptr);
    stream.insert(stream.end(), second.begin(), second.end());
    Bytes thirdBytes = bytesOf(*third);
    stream.insert(stream.end(), thirdBytes.begin(), thirdBytes.end());
    EXPECT_EQ(stream, expected);

    Blowfish2Cipher decryptor;
    // A separate object and chain show that decryption needs nothing from the encrypting side but
    // the key, IV and settings.
    configure(decryptor);
    DataBuffer head, tail, decryptChain;
    // Decryption cuts the stream at 32 only, unlike encryption, so chunk borders need not agree on
    // both sides. They just have to fall on whole blocks before the last chunk.
    fillBuffer(head, Bytes(expected.begin(), expected.begin() + 32));
    fillBuffer(tail, Bytes(expected.begin() + 32, expected.end()));
    Bytes decrypted = bytesOf(*decryptor.decryptFirstChunk(head, decryptChain));
    std::unique_ptr<DataBuffer> last = decryptor.decryptLastChunk(tail, decryptChain);
    ASSERT_NE(last, nullptr);
    Bytes lastBytes = bytesOf(*last);
    decrypted.insert(decrypted.end(), lastBytes.begin(), lastBytes.end());
    EXPECT_EQ(decrypted, plain);
  }
}

TEST(BlowfishCiphers, ChunksNeedAKeySchedule) {
  Blowfish2Cipher standard;
  BlowfishCipher older;
  DataBuffer block, chain;
  fillBuffer(block, patternBytes(8, 11));
  // A full block and a chain of block length are supplied, so the missing key schedule is the only
  // reason left for the null results.
  fillBuffer(chain, Bytes(8, 0));
  EXPECT_EQ(standard.encryptNextChunk(block, chain), nullptr);
  EXPECT_EQ(standard.decryptNextChunk(block, chain), nullptr);
  EXPECT_EQ(older.encryptNextChunk(block, chain), nullptr);
  EXPECT_EQ(older.decryptNextChunk(block, chain), nullptr);
}

}  // namespace
