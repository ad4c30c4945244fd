/*
 * Tests DES and triple DES from single blocks up to chunked streams. Published tables pin the
 * block functions first, and single DES then acts as the reference for the triple variants. The
 * block helpers key a new object per call, whereas Configured keeps one object whose chain runs on
 * from call to call. For streams, the first chunk call fills a chain buffer that the next and last
 * chunk calls read, so they have to run in that order with the same buffer.
 */
#include "mail/crypto/ZuradidDes.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

// Uses a new object each time, so neither key nor chain carries over between calls. The plaintext
// goes in as a bare pointer and has to hold 8 bytes.
Bytes encryptBlockWith(const Bytes& key, int keyBits, const Bytes& plain) {
  ZuradidDes des;
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  des.setKey(keyBuffer, keyBits);
  Bytes out(8);
  des.encryptBlock(plain.data(), out.data());
  return out;
}

// Counterpart of encryptBlockWith with the same key setup; the direction depends on the block
// method called, not on setKey.
Bytes decryptBlockWith(const Bytes& key, int keyBits, const Bytes& cipherText) {
  ZuradidDes des;
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  des.setKey(keyBuffer, keyBits);
  Bytes out(8);
  des.decryptBlock(cipherText.data(), out.data());
  return out;
}

// Bits count from the most significant bit of the first byte. Bit 10 lands in byte 1 as 0x80 >> 2,
// which is 0x20.
Bytes singleBit(size_t bit) {
  Bytes block(8, 0);
  block[bit / 8] = static_cast<uint8_t>(0x80 >> (bit % 8));
  return block;
}

// Serves to build triple DES keys from equal parts. The middle decryption then cancels the first
// encryption, which leaves one single DES pass, so single DES answers apply.
Bytes repeated(const Bytes& key, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), key.begin(), key.end());
  return out;
}

// SP 800-17 variable plaintext known-answer test: key 01 01 01 01 01 01 01 01,
// plaintext with only bit i set (i from the most significant bit), i = 0 to 63.
const char* variablePlaintext[64] = {
    "95F8A5E5DD31D900", "DD7F121CA5015619", "2E8653104F3834EA", "4BD388FF6CD81D4F", "20B9E767B2FB1456",
    "55579380D77138EF", "6CC5DEFAAF04512F", "0D9F279BA5D87260", "D9031B0271BD5A0A", "424250B37C3DD951",
    "B8061B7ECD9A21E5", "F15D0F286B65BD28", "ADD0CC8D6E5DEBA1", "E6D5F82752AD63D1", "ECBFE3BD3F591A5E",
    "F356834379D165CD", "2B9F982F20037FA9", "889DE068A16F0BE6", "E19E275D846A1298", "329A8ED523D71AEC",
    "E7FCE22557D23C97", "12A9F5817FF2D65D", "A484C3AD38DC9C19", "FBE00A8A1EF8AD72", "750D079407521363",
    "64FEED9C724C2FAF", "F02B263B328E2B60", "9D64555A9A10B852", "D106FF0BED5255D7", "E1652C6B138C64A5",
    "E428581186EC8F46", "AEB5F5EDE22D1A36", "E943D7568AEC0C5C", "DF98C8276F54B04B", "B160E4680F6C696F",
    "FA0752B07D9C4AB8", "CA3A2B036DBC8502", "5E0905517BB59BCF", "814EEB3B91D90726", "4D49DB1532919C9F",
    "25EB5FC3F8CF0621", "AB6A20C0620D1C6F", "79E90DBC98F92CCA", "866ECEDD8072BB0E", "8B54536F2F3E64A8",
    "EA51D3975595B86B", "CAFFC6AC4542DE31", "8DD45A2DDF90796C", "1029D55E880EC2D0", "5D86CB23639DBEA9",
    "1D1CA853AE7C0C5F", "CE332329248F3228", "8405D1ABE24FB942", "E643D78090CA4207", "48221B9937748A23",
    "DD7C0BBD61FAFD54", "2FBC291A570DB5C4", "E07C30D7E4E26E12", "0953E2258E8E90A1", "5B711BC4CEEBF2EE",
    "CC083F1E6D9E85F6", "D2FD8867D50D2DFE", "06E7EA22CE92708F", "166B40B44ABA4BD6",
};

// SP 800-17 variable key known-answer test: plaintext zero, key 01 01 ... 01
// with key bit i also set, for every bit that is not a parity bit.
const char* variableKey[56] = {
    "95A8D72813DAA94D", "0EEC1487DD8C26D5", "7AD16FFB79C45926", "D3746294CA6A6CF3", "809F5F873C1FD761",
    "C02FAFFEC989D1FC", "4615AA1D33E72F10", "2055123350C00858", "DF3B99D6577397C8", "31FE17369B5288C9",
    "DFDD3CC64DAE1642", "178C83CE2B399D94", "50F636324A9B7F80", "A8468EE3BC18F06D", "A2DC9E92FD3CDE92",
    "CAC09F797D031287", "90BA680B22AEB525", "CE7A24F350E280B6", "882BFF0AA01A0B87", "25610288924511C2",
    "C71516C29C75D170", "5199C29A52C9F059", "C22F0A294A71F29F", "EE371483714C02EA", "A81FBD448F9E522F",
    "4F644C92E192DFED", "1AFA9A66A6DF92AE", "B3C1CC715CB879D8", "19D032E64AB0BD8B", "3CFAA7A7DC8720DC",
    "B7265F7F447AC6F3", "9DB73B3C0D163F54", "8181B65BABF4A975", "93C9B64042EAA240", "5570530829705592",
    "8638809E878787A0", "41B9A79AF79AC208", "7A9BE42F2009A892", "29038D56BA6D2745", "5495C6ABF1E5DF51",
    "AE13DBD561488933", "024D1FFA8904E389", "D1399712F99BF02E", "14C1D7C1CFFEC79E", "1DE5279DAE3BED6F",
    "E941A33F85501303", "DA99DBBC9A03F379", "B7FC92F91D8E92E9", "AE8E5CAA3CA04E85", "9CC62DF43B6EED74",
    "D863DBB5C59A91A0", "A1AB2190545B91D7", "0875041E64C570F7", "5A594528BEBEF1CC", "FCDB3291DE21F0C0",
    "869EFD7F9F265A09",
};

TEST(ZuradidDes, Sp80017VariablePlaintextForDesAndTripleDes) {
  Bytes key = hex("0101010101010101");
  // The bit number doubles as the table index, because the plaintext table has one entry for all
  // 64 positions.
  for (size_t bit = 0; bit < 64; ++bit) {
    SCOPED_TRACE(bit);
    Bytes expected = hex(variablePlaintext[bit]);
    EXPECT_EQ(encryptBlockWith(key, 64, singleBit(bit)), expected);
    EXPECT_EQ(decryptBlockWith(key, 64, expected), singleBit(bit));
    // The same tables serve triple DES with three equal keys.
    EXPECT_EQ(encryptBlockWith(repeated(key, 3), 192, singleBit(bit)), expected);
    EXPECT_EQ(decryptBlockWith(repeated(key, 3), 192, expected), singleBit(bit));
  }
}

TEST(ZuradidDes, Sp80017VariableKeyForDesAndTripleDes) {
  // Runs apart from bit because skipped positions have no table entry: bit 8 reads entry 7, and
  // the 64 positions use 56 entries.
  size_t index = 0;
  for (size_t bit = 0; bit < 64; ++bit) {
    // The lowest bit of a key byte is parity and takes no part in the cipher.
    if (bit % 8 == 7) continue;
    SCOPED_TRACE(bit);
    Bytes key = hex("0101010101010101");
    // The base key has its parity bits set already, so bit 0 turns the first byte from 0x01 into
    // 0x81.
    key[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    Bytes expected = hex(variableKey[index++]);
    EXPECT_EQ(encryptBlockWith(key, 56, Bytes(8, 0)), expected);
    EXPECT_EQ(decryptBlockWith(key, 56, expected), Bytes(8, 0));
    // A key of two equal halves also reduces to single DES, so the same answer holds for the
    // 128-bit setting.
    EXPECT_EQ(encryptBlockWith(repeated(key, 2), 128, Bytes(8, 0)), expected);
  }
}

TEST(ZuradidDes, PublishedSingleBlockVectors) {
  struct Case {
    const char* key;
    int keyBits;
    const char* plain;
    const char* cipherText;
  };
  // The last three rows share one key and hold a 24-character text cut into blocks of 8. They are
  // encrypted separately, with no chaining between them.
  const Case cases[] = {
      {"133457799BBCDFF1", 64, "0123456789ABCDEF", "85E813540F0AB405"},
      {"7CA110454A1A6E57", 64, "01A1D6D039776742", "690F5B0D9A26939B"},
      // SP 800-67 example: three distinct keys, "The qufck brown fox jump".
      {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", 192, "5468652071756663", "A826FD8CE53B855F"},
      {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", 192, "6B2062726F776E20", "CCE21C8112256FE6"},
      {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", 192, "666F78206A756D70", "68D5C05DD9B6B900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cipherText);
    EXPECT_EQ(encryptBlockWith(hex(c.key), c.keyBits, hex(c.plain)), hex(c.cipherText));
    EXPECT_EQ(decryptBlockWith(hex(c.key), c.keyBits, hex(c.cipherText)), hex(c.plain));
  }
}

// The bit count selects single, two-key or three-key DES, and getKeyBits reports the effective
// size of the choice rather than the number passed in.
TEST(ZuradidDes, KeyBitsSelectTheVariant) {
  Bytes k1 = hex("0123456789ABCDEF"), k2 = hex("23456789ABCDEF01"), k3 = hex("456789ABCDEF0123");
  Bytes threeKeys = k1;
  threeKeys.insert(threeKeys.end(), k2.begin(), k2.end());
  threeKeys.insert(threeKeys.end(), k3.begin(), k3.end());
  Bytes plain = hex("5468652071756663");
  // Encrypt-decrypt-encrypt built from single DES, as the reference.
  auto ede = [&](const Bytes& a, const Bytes& b, const Bytes& c) {
    // Reads from the inside out: encrypt with a, decrypt with b, encrypt with c. For two keys the
    // first one returns as c.
    return encryptBlockWith(c, 56, decryptBlockWith(b, 56, encryptBlockWith(a, 56, plain)));
  };
  struct Case {
    int keyBits;
    int storedBits;
    Bytes expected;
  };
  // The rows sit on both sides of the limits: 111 still means one key, 112 to 167 mean two, and
  // 168 and above mean three. So 167 is stored as 112 and uses k1, k2, k1.
  const Case cases[] = {
      {56, 56, encryptBlockWith(k1, 56, plain)},
      {64, 56, encryptBlockWith(k1, 56, plain)},
      {111, 56, encryptBlockWith(k1, 56, plain)},
      {112, 112, ede(k1, k2, k1)},
      {128, 112, ede(k1, k2, k1)},
      {167, 112, ede(k1, k2, k1)},
      {168, 168, ede(k1, k2, k3)},
      {192, 168, ede(k1, k2, k3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyBits);
    ZuradidDes des;
    DataBuffer key;
    // All 24 key bytes are loaded in every row, so the bit count alone decides how many of them
    // matter.
    fillBuffer(key, threeKeys);
    des.setKey(key, c.keyBits);
    EXPECT_EQ(des.getKeyBits(), c.storedBits);
    Bytes out(8);
    des.encryptBlock(plain.data(), out.data());
    EXPECT_EQ(out, c.expected);
  }
  // Shows that the variants give different results for this input, so a wrong choice of variant
  // can't slip through the table. The line after it confirms the collapse to single DES when the
  // three keys are equal.
  EXPECT_NE(ede(k1, k2, k1), encryptBlockWith(k1, 56, plain));
  EXPECT_EQ(ede(k1, k1, k1), encryptBlockWith(k1, 56, plain));
}

// With equal halves the three passes are encrypt, decrypt, encrypt under one key, and the first
// two cancel out.
TEST(ZuradidDes, TwoKeyWithEqualHalvesIsSingleDes) {
  Bytes half = hex("133457799BBCDFF1");
  Bytes plain = patternBytes(8, 3);
  EXPECT_EQ(encryptBlockWith(repeated(half, 2), 112, plain), encryptBlockWith(half, 56, plain));
}

TEST(ZuradidDes, ShortKeysAreZeroExtendedAndParityIsIgnored) {
  Bytes plain = patternBytes(8, 4);
  Bytes shortKey = hex("0102030405");
  ZuradidDes des;
  DataBuffer key;
  fillBuffer(key, shortKey);
  // 56 key bits occupy 8 bytes with parity, but the key has 5, so the last three count as zero.
  // The caller's buffer must not grow in the process.
  des.setKey(key, 56);
  EXPECT_EQ(bytesOf(key), shortKey) << "the caller's key is left as it was";
  Bytes out(8);
  des.encryptBlock(plain.data(), out.data());
  EXPECT_EQ(out, encryptBlockWith(hex("0102030405000000"), 56, plain));

  Bytes key24 = patternBytes(24, 5);
  Bytes flipped = key24;
  // Touches bytes 0, 3, 6 and so on up to 21, which puts parity changes into all three of the
  // 8-byte keys.
  for (size_t i = 0; i < flipped.size(); i += 3) flipped[i] ^= 0x01;
  EXPECT_EQ(encryptBlockWith(key24, 168, plain), encryptBlockWith(flipped, 168, plain));
  // Bit 0x02 belongs to the key proper. It shows that the equality above comes from ignoring
  // parity and not from ignoring changes to the key.
  flipped[0] ^= 0x02;
  EXPECT_NE(encryptBlockWith(key24, 168, plain), encryptBlockWith(flipped, 168, plain));
}

// Owns a DES object with key, mode, padding and optional IV set. The chain lives in the object, so
// a second encrypt call continues where the first ended; to start again from the IV, make a new
// Configured. Both helpers also check that the input buffer is unchanged, and they may return null
// when the cipher refuses the input.
struct Configured {
  ZuradidDes des;
  Configured(const Bytes& key, int keyBits, int mode, int scheme, const Bytes& iv = {}) {
    DataBuffer keyBuffer;
    fillBuffer(keyBuffer, key);
    des.setKey(keyBuffer, keyBits);
    des.setCipherMode(mode);
    des.setPaddingScheme(scheme);
    // Without an IV the object's own starting chain stays in use, so two objects built this way
    // still agree with each other.
    if (!iv.empty()) {
      DataBuffer ivBuffer;
      fillBuffer(ivBuffer, iv);
      des.setIv(ivBuffer);
    }
  }
  std::unique_ptr<DataBuffer> encrypt(const Bytes& plain) {
    DataBuffer in;
    fillBuffer(in, plain);
    CountingFiller filler;
    std::unique_ptr<DataBuffer> out = des.encryptBuffer(in, filler);
    EXPECT_EQ(bytesOf(in), plain);
    return out;
  }
  std::unique_ptr<DataBuffer> decrypt(const Bytes& cipherText) {
    DataBuffer in;
    fillBuffer(in, cipherText);
    std::unique_ptr<DataBuffer> out = des.decryptBuffer(in);
    EXPECT_EQ(bytesOf(in), cipherText);
    return out;
  }
};

// This scheme adds nothing to data that already fills whole blocks, so ciphertext can be compared
// byte for byte with published vectors and split at block boundaries.
constexpr int zeroPadding = 3;

TEST(ZuradidDes, Fips81ModesExample) {
  Bytes key = hex("0123456789abcdef");
  Bytes iv = hex("1234567890abcdef");
  // 24 characters, the trailing space included, make exactly three blocks.
  Bytes plain = ascii("Now is the time for all ");
  const std::pair<int, const char*> cases[] = {
      {ZuradidDes::modeCbc, "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},
      {ZuradidDes::modeCfb, "f3096249c7f46e51a69e839b1a92f78403467133898ea622"},
      {7, "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},  // unknown modes run as CBC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Configured encryptor(key, 56, c.first, zeroPadding, iv);
    std::unique_ptr<DataBuffer> out = encryptor.encrypt(plain);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(bytesOf(*out), hex(c.second));
    // Decryption needs an object of its own, because the encryptor's chain has moved on from the
    // IV by now.
    Configured decryptor(key, 56, c.first, zeroPadding, iv);
    std::unique_ptr<DataBuffer> back = decryptor.decrypt(hex(c.second));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(bytesOf(*back), plain);
  }
}

// CFB XORs the data with encrypted chain values, so a tail shorter than a block can be decrypted
// as it stands: 13 bytes are one block and 5 more, and 13 come back. CBC and ECB run whole blocks
// through the cipher and have to return null.
TEST(ZuradidDes, CfbDecryptsAPartialLastBlockToItsOwnLength) {
  Bytes key = hex("0123456789abcdef");
  Bytes iv = hex("1234567890abcdef");
  Bytes cipherText = hex("f3096249c7f46e51a69e839b1a");  // the first 13 bytes of the FIPS 81 CFB example
  Configured cfb(key, 56, ZuradidDes::modeCfb, zeroPadding, iv);
  std::unique_ptr<DataBuffer> plain = cfb.decrypt(cipherText);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(bytesOf(*plain), ascii("Now is the ti"));

  Configured cbc(key, 56, ZuradidDes::modeCbc, zeroPadding, iv);
  EXPECT_EQ(cbc.decrypt(cipherText), nullptr) << "13 bytes are not whole CBC blocks";
  // Shorter than a single block, so there isn't even a first block to decrypt.
  EXPECT_EQ(cbc.decrypt(hex("0102030405")), nullptr);
  Configured ecb(key, 56, ZuradidDes::modeEcb, zeroPadding, iv);
  EXPECT_EQ(ecb.decrypt(cipherText), nullptr);
}

TEST(ZuradidDes, PaddedLengthsAndStrictUnpadding) {
  Bytes key = patternBytes(24, 6);
  // The pairs are scheme and ciphertext length for 8 bytes of input. Schemes 0 and 1 add a full
  // block on a boundary, giving 16, while 2, 3 and 4 leave the length at 8.
  const std::pair<int, size_t> cases[] = {{0, 16}, {1, 16}, {2, 8}, {3, 8}, {4, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Configured encryptor(key, 168, ZuradidDes::modeCbc, c.first);
    std::unique_ptr<DataBuffer> out = encryptor.encrypt(patternBytes(8, 7));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getSize(), c.second);
    Configured decryptor(key, 168, ZuradidDes::modeCbc, c.first);
    std::unique_ptr<DataBuffer> back = decryptor.decrypt(bytesOf(*out));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(bytesOf(*back), patternBytes(8, 7));
  }
  Configured encryptor(key, 168, ZuradidDes::modeCbc, 0);
  // 21 bytes end in the middle of a block, so the last block holds both data and padding. Under
  // the wrong key that padding decrypts to something malformed, and the whole result is refused.
  std::unique_ptr<DataBuffer> out = encryptor.encrypt(patternBytes(21, 8));
  ASSERT_NE(out, nullptr);
  Configured wrongKey(patternBytes(24, 9), 168, ZuradidDes::modeCbc, 0);
  EXPECT_EQ(wrongKey.decrypt(bytesOf(*out)), nullptr);
}

// CBC without an IV has to give the bare block result, the same answer as the first published
// vector above. That holds because the starting chain is zero, and XOR with zero leaves the first
// block unchanged.
TEST(ZuradidDes, SingleBlockOfTheNtlmKind) {
  Bytes key = hex("133457799BBCDFF1");
  Configured des(key, 56, ZuradidDes::modeCbc, zeroPadding);
  std::unique_ptr<DataBuffer> out = des.encrypt(hex("0123456789ABCDEF"));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(bytesOf(*out), hex("85E813540F0AB405"));
}

// Encrypts 40 bytes in one go, as two one-shot calls of 16 and 24 bytes, and as two chunks, and
// expects the same ciphertext from all three. Both parts are whole blocks, so the padding scheme
// puts nothing between them.
TEST(ZuradidDes, OneShotsAndChunksContinueTheChain) {
  Bytes key = patternBytes(16, 10);
  Bytes iv = patternBytes(8, 11);
  Bytes first = patternBytes(16, 12), second = patternBytes(24, 13);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  for (int mode : {ZuradidDes::modeCbc, ZuradidDes::modeCfb, ZuradidDes::modeEcb}) {
    SCOPED_TRACE(mode);
    Configured whole(key, 112, mode, zeroPadding, iv);
    Bytes expected = bytesOf(*whole.encrypt(both));

    // One object is used for both calls on purpose: the second has to start from the chain left by
    // the first, not from the IV.
    Configured twice(key, 112, mode, zeroPadding, iv);
    Bytes joined = bytesOf(*twice.encrypt(first));
    Bytes rest = bytesOf(*twice.encrypt(second));
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, expected);

    Configured chunked(key, 112, mode, zeroPadding, iv);
    // The chain buffer starts out empty, and the first chunk call fills it. In CBC and CFB it then
    // holds the last 8 ciphertext bytes, which the next chunk call takes as its starting value.
    DataBuffer in1, in2, chain;
    fillBuffer(in1, first);
    fillBuffer(in2, second);
    Bytes chunks = bytesOf(*chunked.des.encryptFirstChunk(in1, chain));
    if (mode != ZuradidDes::modeEcb) {
      EXPECT_EQ(bytesOf(chain), Bytes(chunks.end() - 8, chunks.end()));
    }
    Bytes chunk2 = bytesOf(*chunked.des.encryptNextChunk(in2, chain));
    chunks.insert(chunks.end(), chunk2.begin(), chunk2.end());
    EXPECT_EQ(chunks, expected);

    // A new object and a new chain buffer, so decryption starts from the IV. The cut after 16
    // ciphertext bytes matches the cut used for encryption.
    Configured decryptor(key, 112, mode, zeroPadding, iv);
    DataBuffer c1, c2, decryptChain;
    fillBuffer(c1, Bytes(expected.begin(), expected.begin() + 16));
    fillBuffer(c2, Bytes(expected.begin() + 16, expected.end()));
    Bytes plain = bytesOf(*decryptor.des.decryptFirstChunk(c1, decryptChain));
    Bytes plain2 = bytesOf(*decryptor.des.decryptNextChunk(c2, decryptChain));
    plain.insert(plain.end(), plain2.begin(), plain2.end());
    EXPECT_EQ(plain, both);
  }
}

// These chunk calls add no padding, so 12 bytes, a block and a half, are refused. The next-chunk
// calls get a whole block but a chain of 4 bytes, half of what a block needs, and return null as
// well.
TEST(ZuradidDes, ChunksRefusePartialBlocksAndShortChains) {
  Configured des(patternBytes(8, 1), 56, ZuradidDes::modeCbc, 0);
  DataBuffer partial, block, shortChain;
  fillBuffer(partial, patternBytes(12, 2));
  fillBuffer(block, patternBytes(8, 2));
  fillBuffer(shortChain, Bytes(4, 0));
  EXPECT_EQ(des.des.encryptFirstChunk(partial, shortChain), nullptr);
  EXPECT_EQ(des.des.encryptNextChunk(block, shortChain), nullptr);
  EXPECT_EQ(des.des.decryptNextChunk(block, shortChain), nullptr);
  EXPECT_EQ(des.des.decryptFirstChunk(partial, shortChain), nullptr);
}

// Under scheme 0 a stream that ends on a block boundary still needs a closing block of padding, or
// the reader would take real data for padding. The 16-byte body therefore gives 24 bytes in total,
// the last 8 from a call with no input.
TEST(ZuradidDes, EmptyLastChunkStillPads) {
  Bytes key = patternBytes(24, 14);
  Bytes plain = patternBytes(16, 15);
  Configured streamed(key, 168, ZuradidDes::modeCbc, 0);
  DataBuffer body, nothing, chain;
  fillBuffer(body, plain);
  CountingFiller filler;
  Bytes stream = bytesOf(*streamed.des.encryptFirstChunk(body, chain));
  // The chain written by the first chunk links the padding block to the body; with a different
  // chain the tail would not match the one-shot result.
  std::unique_ptr<DataBuffer> tail = streamed.des.encryptLastChunk(nothing, chain, filler);
  ASSERT_NE(tail, nullptr);
  Bytes tailBytes = bytesOf(*tail);
  stream.insert(stream.end(), tailBytes.begin(), tailBytes.end());
  Configured oneShot(key, 168, ZuradidDes::modeCbc, 0);
  EXPECT_EQ(bytesOf(*oneShot.encrypt(plain)), stream);
}

}  // namespace
