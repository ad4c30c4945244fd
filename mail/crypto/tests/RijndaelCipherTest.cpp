/*
 * Checks the AES cipher against published vectors and against itself, first through the
 * whole-buffer and chunk calls, then through the block routines that count in bits. keyCipher
 * supplies key, mode and optional IV; encryptWith and decryptWith add a padding scheme and run one
 * whole buffer. The cipher object keeps its padding scheme, its IV and the direction it is set up
 * for between calls, and several tests turn on which of these a call keeps or changes. Chunked
 * work has to begin with a "first" call, and the block routines need setupCipher, while the
 * chaining value between calls lives in a buffer the caller owns.
 */
#include "mail/crypto/RijndaelCipher.h"

#include "EngineTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace cryptotest;

namespace {

// An ASSERT that fails in here leaves only this helper, and the calling test runs on with a
// half-prepared cipher. No direction is set up yet, so the block routines and the "next" chunk
// calls still refuse to work.
void keyCipher(RijndaelCipher& cipher, const Bytes& key, int mode, const Bytes& iv = {}) {
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  // The size follows from the key: 16 bytes ask for 128 bits. Keys of odd length are rounded by
  // setKeyLength, so tests that use them set the length again afterwards.
  cipher.setKeyLength(static_cast<int>(key.size() * 8));
  ASSERT_TRUE(cipher.setSecretKey(keyBuffer));
  if (mode == RijndaelCipher::modeEcb)
    cipher.setEcbMode();
  else
    cipher.setCbcMode();
  // An empty iv means that setIv is not called and the cipher keeps the IV it already has.
  if (!iv.empty()) {
    DataBuffer ivBuffer;
    fillBuffer(ivBuffer, iv);
    ASSERT_TRUE(cipher.setIv(ivBuffer));
  }
}

// Encrypts one buffer with the given scheme, which stays set in the cipher afterwards. A null
// result is reported and turned into an empty vector, since ASSERT cannot be used in a function
// that returns a value.
Bytes encryptWith(RijndaelCipher& cipher, const Bytes& plain, int scheme) {
  DataBuffer in;
  fillBuffer(in, plain);
  cipher.setPaddingScheme(scheme);
  // A new filler for each call makes the filler bytes start from the same value, so cipher texts
  // can be compared exactly.
  CountingFiller filler;
  std::unique_ptr<DataBuffer> out = cipher.encryptBuffer(in, filler);
  EXPECT_NE(out, nullptr);
  EXPECT_EQ(bytesOf(in), plain) << "the caller's input must stay as it was";
  return out ? bytesOf(*out) : Bytes();
}

// Hands back the pointer itself so that callers can tell a failure (null) from a successful but
// empty result.
std::unique_ptr<DataBuffer> decryptWith(RijndaelCipher& cipher, const Bytes& cipherText, int scheme) {
  DataBuffer in;
  fillBuffer(in, cipherText);
  cipher.setPaddingScheme(scheme);
  return cipher.decryptBuffer(in);
}

constexpr int noPadding = 3;  // zero bytes: adds nothing to whole blocks, removes nothing

// FIPS-197 appendix C: the plaintext 00112233445566778899aabbccddeeff under three keys.
const struct AppendixCCase {
  const char* key;
  const char* cipherText;
} appendixCCases[] = {
    {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
};

TEST(RijndaelCipher, Fips197AppendixCBlocks) {
  Bytes plain = hex("00112233445566778899aabbccddeeff");
  for (const AppendixCCase& c : appendixCCases) {
    SCOPED_TRACE(c.key);
    RijndaelCipher cipher;
    keyCipher(cipher, hex(c.key), RijndaelCipher::modeEcb);
    // encryptBlock is called directly here, without a buffer call to prepare the cipher, so the
    // setup must be done by hand.
    ASSERT_TRUE(cipher.setupCipher(RijndaelCipher::modeEcb, RijndaelCipher::directionEncrypt));
    uint8_t block[16];
    cipher.encryptBlock(plain.data(), block);
    EXPECT_EQ(Bytes(block, block + 16), hex(c.cipherText));
    // The cipher is still set up for encryption: the single-block call decrypts all the same,
    // unlike decryptBlocks, which answers resultWrongDirection. Input and output are the same
    // array.
    cipher.decryptBlock(block, block);
    EXPECT_EQ(Bytes(block, block + 16), plain);
  }
}

// Four 16-byte blocks, shared by all the mode cases below.
const char* sp80038aPlain =
    "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710";

struct ModeCase {
  const char* name;
  int mode;
  const char* key;
  const char* cipherText;
};

// The order matters: ChainedRoutinesChooseTheirStartingValue takes entry 3 and relies on it being
// CBC-AES128.
const ModeCase sp80038aCases[] = {
    {"ECB-AES128", RijndaelCipher::modeEcb, "2b7e151628aed2a6abf7158809cf4f3c",
     "3ad77bb40d7a3660a89ecaf32466ef97 f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed030688 7b0c785e27e8ad3f8223207104725dd4"},
    {"ECB-AES192", RijndaelCipher::modeEcb, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "bd334f1d6e45f25ff712a214571fa5cc 974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e 9a4b41ba738d6c72fb16691603c18e0e"},
    {"ECB-AES256", RijndaelCipher::modeEcb, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f3eed1bdb5d2a03c064b5a7e3db181f8 591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d 23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"CBC-AES128", RijndaelCipher::modeCbc, "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
    {"CBC-AES192", RijndaelCipher::modeCbc, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256", RijndaelCipher::modeCbc, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

// Given to the ECB cases too, where it must have no effect on the result.
const Bytes sp80038aIv = hex("000102030405060708090a0b0c0d0e0f");

TEST(RijndaelCipher, Sp80038aOneShot) {
  for (const ModeCase& c : sp80038aCases) {
    SCOPED_TRACE(c.name);
    RijndaelCipher cipher;
    keyCipher(cipher, hex(c.key), c.mode, sp80038aIv);
    EXPECT_EQ(encryptWith(cipher, hex(sp80038aPlain), noPadding), hex(c.cipherText));
    // The same object decrypts right after encrypting, with no new setIv. In CBC this works only
    // if encryptBuffer leaves the cipher's own IV as it was.
    std::unique_ptr<DataBuffer> plain = decryptWith(cipher, hex(c.cipherText), noPadding);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(bytesOf(*plain), hex(sp80038aPlain));
  }
}

TEST(RijndaelCipher, Sp80038aInChunksCarriesTheChain) {
  for (const ModeCase& c : sp80038aCases) {
    SCOPED_TRACE(c.name);
    Bytes plain = hex(sp80038aPlain);
    Bytes expected = hex(c.cipherText);
    RijndaelCipher encryptor;
    keyCipher(encryptor, hex(c.key), c.mode, sp80038aIv);
    DataBuffer first, second, chain;
    fillBuffer(first, Bytes(plain.begin(), plain.begin() + 32));
    fillBuffer(second, Bytes(plain.begin() + 32, plain.end()));
    // The 64 bytes are split into 32 and 32. The first call starts from the cipher's IV and fills
    // the empty chain.
    std::unique_ptr<DataBuffer> out1 = encryptor.encryptFirstChunk(first, chain);
    ASSERT_NE(out1, nullptr);
    if (c.mode == RijndaelCipher::modeCbc) {
      // The chain is the last cipher block of the chunk, bytes 16 to 31 of the output, which the
      // next chunk's first block is combined with.
      EXPECT_EQ(bytesOf(chain), Bytes(expected.begin() + 16, expected.begin() + 32));
    }
    std::unique_ptr<DataBuffer> out2 = encryptor.encryptNextChunk(second, chain);
    ASSERT_NE(out2, nullptr);
    Bytes joined = bytesOf(*out1);
    Bytes tail = bytesOf(*out2);
    joined.insert(joined.end(), tail.begin(), tail.end());
    EXPECT_EQ(joined, expected);

    RijndaelCipher decryptor;
    keyCipher(decryptor, hex(c.key), c.mode, sp80038aIv);
    DataBuffer cipher1, cipher2, decryptChain;
    // A recognisable wrong value. In CBC the first chunk must start from the IV and overwrite it;
    // in ECB it must still be there at the end.
    fillBuffer(decryptChain, Bytes(16, 0x5A));
    fillBuffer(cipher1, Bytes(expected.begin(), expected.begin() + 32));
    fillBuffer(cipher2, Bytes(expected.begin() + 32, expected.end()));
    std::unique_ptr<DataBuffer> plain1 = decryptor.decryptFirstChunk(cipher1, decryptChain);
    std::unique_ptr<DataBuffer> plain2 = decryptor.decryptNextChunk(cipher2, decryptChain);
    ASSERT_NE(plain1, nullptr);
    ASSERT_NE(plain2, nullptr);
    Bytes plainJoined = bytesOf(*plain1);
    Bytes plainTail = bytesOf(*plain2);
    plainJoined.insert(plainJoined.end(), plainTail.begin(), plainTail.end());
    EXPECT_EQ(plainJoined, plain);
    // After both chunks CBC holds the last 16 bytes of the whole cipher text.
    Bytes expectedChain = c.mode == RijndaelCipher::modeCbc ? Bytes(expected.end() - 16, expected.end())
                                                            : Bytes(16, 0x5A);  // ECB leaves it alone
    EXPECT_EQ(bytesOf(decryptChain), expectedChain);
  }
}

TEST(RijndaelCipher, KeyLengthChoosesTheKeySize) {
  // The size is rounded up to the next AES key size, so 129 gives 192 and 193 gives 256. Values
  // below 128, negative ones included, give 128, and values above 256 give 256. The return value
  // is the size chosen.
  const std::pair<int, int> cases[] = {{-5, 128},  {0, 128},   {128, 128}, {129, 192},
                                       {192, 192}, {193, 256}, {256, 256}, {1024, 256}};
  for (const auto& c : cases) {
    RijndaelCipher cipher;
    EXPECT_EQ(cipher.setKeyLength(c.first), c.second) << c.first;
  }
}

TEST(RijndaelCipher, KeysAreZeroExtendedOrCutToTheKeySize) {
  struct Case {
    // The key as handed to setSecretKey; effectiveKey is the same key written out at its exact
    // size, such as five bytes followed by eleven zeros, or the first 32 of 40 bytes.
    Bytes givenKey;
    int keyBits;
    Bytes effectiveKey;
  };
  Bytes longKey = patternBytes(40, 9);
  const Case cases[] = {
      {hex("0102030405"), 128, hex("01020304050000000000000000000000")},
      {longKey, 256, Bytes(longKey.begin(), longKey.begin() + 32)},
      {Bytes(), 192, Bytes(24, 0)},
  };
  Bytes plain = patternBytes(32, 10);
  for (const Case& c : cases) {
    RijndaelCipher given, effective;
    keyCipher(given, c.givenKey, RijndaelCipher::modeEcb);
    keyCipher(effective, c.effectiveKey, RijndaelCipher::modeEcb);
    // keyCipher derived a length from the byte count, 40 bits for the five-byte key, so the
    // intended size is set here. It comes after setSecretKey, which shows that the length may
    // change once the key is stored.
    given.setKeyLength(c.keyBits);
    effective.setKeyLength(c.keyBits);
    EXPECT_EQ(encryptWith(given, plain, noPadding), encryptWith(effective, plain, noPadding)) << c.keyBits;
  }
}

TEST(RijndaelCipher, PaddedLengthsByScheme) {
  struct Case {
    size_t inputLength;
    int scheme;
    size_t outputLength;
  };
  // Schemes 0 and 1 always add something, so 16 bytes grow to 32 and an empty input under scheme 0
  // becomes one block. Schemes 2 to 4 only fill up a partial block: 16 stays 16, 20 becomes 32 and
  // 1 becomes 16.
  const Case cases[] = {
      {16, 0, 32}, {16, 1, 32}, {16, 2, 16}, {16, 3, 16}, {16, 4, 16},
      {20, 3, 32}, {20, 0, 32}, {0, 0, 16},  {31, 1, 32}, {1, 4, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inputLength) + " bytes under scheme " + std::to_string(c.scheme));
    RijndaelCipher cipher;
    keyCipher(cipher, patternBytes(16, 1), RijndaelCipher::modeCbc, patternBytes(16, 2));
    Bytes plain = patternBytes(c.inputLength, 3);
    Bytes cipherText = encryptWith(cipher, plain, c.scheme);
    ASSERT_EQ(cipherText.size(), c.outputLength);
    std::unique_ptr<DataBuffer> back = decryptWith(cipher, cipherText, c.scheme);
    ASSERT_NE(back, nullptr);
    Bytes decrypted = bytesOf(*back);
    // Schemes 2 to 4 cannot be told from data, so their padding stays.
    ASSERT_GE(decrypted.size(), plain.size());
    // Only the leading part is compared because padding may follow; the size check before it keeps
    // the range inside the vector.
    EXPECT_EQ(Bytes(decrypted.begin(), decrypted.begin() + plain.size()), plain);
    // Schemes 0 and 1 record the amount of padding in the last byte, so it can be removed exactly.
    if (c.scheme <= 1) {
      EXPECT_EQ(decrypted.size(), plain.size());
    }
  }
}

TEST(RijndaelCipher, Scheme1EndsWithFillerThenTheCount) {
  RijndaelCipher cipher;
  keyCipher(cipher, patternBytes(16, 1), RijndaelCipher::modeEcb);
  Bytes plain = patternBytes(13, 3);
  Bytes cipherText = encryptWith(cipher, plain, 1);
  // Decrypting under a scheme that removes nothing leaves the padding visible.
  std::unique_ptr<DataBuffer> raw = decryptWith(cipher, cipherText, noPadding);
  ASSERT_NE(raw, nullptr);
  Bytes expected = plain;
  // 13 bytes need 3 more to fill the block: two from the filler and then the count 3.
  expected.insert(expected.end(), {0xA0, 0xA1, 0x03});
  EXPECT_EQ(bytesOf(*raw), expected);
}

TEST(RijndaelCipher, RefusesWhatIsNotWholeBlocksOrBadlyPadded) {
  RijndaelCipher cipher;
  keyCipher(cipher, patternBytes(16, 1), RijndaelCipher::modeCbc, patternBytes(16, 2));
  // Empty input is a success with an empty result, not a null.
  std::unique_ptr<DataBuffer> empty = decryptWith(cipher, Bytes(), 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getSize(), 0u);
  EXPECT_EQ(decryptWith(cipher, patternBytes(10, 4), 0), nullptr);
  // 40 bytes are two and a half blocks; the refusal does not depend on a scheme that checks
  // padding.
  EXPECT_EQ(decryptWith(cipher, patternBytes(40, 4), noPadding), nullptr);

  Bytes cipherText = encryptWith(cipher, patternBytes(30, 5), 0);
  RijndaelCipher wrongKey;
  keyCipher(wrongKey, patternBytes(16, 6), RijndaelCipher::modeCbc, patternBytes(16, 2));
  EXPECT_EQ(decryptWith(wrongKey, cipherText, 0), nullptr) << "a wrong key is a failure, not data";

  DataBuffer out;
  fillBuffer(out, ascii("old"));
  DataBuffer in;
  // decryptAll treats empty input as success and leaves the output as it was, whereas the failure
  // on 10 bytes below empties it. Callers therefore cannot take old content in the output as a
  // sign of failure.
  EXPECT_TRUE(cipher.decryptAll(in, out));
  EXPECT_EQ(bytesOf(out), ascii("old"));
  fillBuffer(in, patternBytes(10, 4));
  EXPECT_FALSE(cipher.decryptAll(in, out));
  EXPECT_EQ(out.getSize(), 0u);
  fillBuffer(in, cipherText);
  // decryptAll takes no scheme argument and uses the one stored in the cipher, which the helpers
  // change on each call.
  cipher.setPaddingScheme(0);
  EXPECT_TRUE(cipher.decryptAll(in, out));
  EXPECT_EQ(bytesOf(out), patternBytes(30, 5));
}

TEST(RijndaelCipher, ChunksNeedASetUpKeyAndWholeBlocks) {
  RijndaelCipher fresh;
  keyCipher(fresh, patternBytes(16, 1), RijndaelCipher::modeCbc);
  DataBuffer block, chain;
  fillBuffer(block, patternBytes(16, 2));
  fillBuffer(chain, Bytes(16, 0));
  // The key and the mode are there, but no "first" call has set up a direction, so both "next"
  // calls return null.
  EXPECT_EQ(fresh.encryptNextChunk(block, chain), nullptr);
  EXPECT_EQ(fresh.decryptNextChunk(block, chain), nullptr);

  RijndaelCipher cipher;
  keyCipher(cipher, patternBytes(16, 1), RijndaelCipher::modeCbc);
  DataBuffer partial;
  fillBuffer(partial, patternBytes(20, 2));
  // 20 bytes are not whole blocks. Only the last chunk is padded, so the others must be multiples
  // of 16.
  EXPECT_EQ(cipher.encryptFirstChunk(partial, chain), nullptr);
  ASSERT_NE(cipher.encryptFirstChunk(block, chain), nullptr);
  EXPECT_EQ(cipher.decryptNextChunk(block, chain), nullptr) << "set up for the other direction";
  DataBuffer shortChain;
  fillBuffer(shortChain, Bytes(8, 0));
  // The direction is right this time, so the refusal is due to the 8-byte chain.
  // encryptBlocksChained behaves differently and extends a short chain with zeros.
  EXPECT_EQ(cipher.encryptNextChunk(block, shortChain), nullptr);
}

TEST(RijndaelCipher, StreamOfWholeBlocksStillEndsWithItsPaddingBlock) {
  Bytes plain = patternBytes(48, 7);
  RijndaelCipher encryptor;
  keyCipher(encryptor, patternBytes(32, 1), RijndaelCipher::modeCbc, patternBytes(16, 2));
  encryptor.setPaddingScheme(0);
  DataBuffer whole, nothing, chain;
  fillBuffer(whole, plain);
  CountingFiller filler;
  std::unique_ptr<DataBuffer> body = encryptor.encryptFirstChunk(whole, chain);
  // Nothing is left to encrypt after 48 bytes, yet scheme 0 still needs its padding, so the last
  // call gives one block made of padding alone.
  std::unique_ptr<DataBuffer> tail = encryptor.encryptLastChunk(nothing, chain, filler);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->getSize(), 16u);
  Bytes stream = bytesOf(*body);
  Bytes tailBytes = bytesOf(*tail);
  stream.insert(stream.end(), tailBytes.begin(), tailBytes.end());

  RijndaelCipher oneShot;
  keyCipher(oneShot, patternBytes(32, 1), RijndaelCipher::modeCbc, patternBytes(16, 2));
  // 48 bytes of data and 16 of padding: the pieces must join to exactly the one-shot result.
  EXPECT_EQ(encryptWith(oneShot, plain, 0), stream);

  // Decrypting in chunks: the last chunk carries the padding block.
  RijndaelCipher decryptor;
  keyCipher(decryptor, patternBytes(32, 1), RijndaelCipher::modeCbc, patternBytes(16, 2));
  decryptor.setPaddingScheme(0);
  DataBuffer head, last, decryptChain;
  fillBuffer(head, Bytes(stream.begin(), stream.begin() + 32));
  // The final 32 bytes are the third data block and the padding block, so this chunk decrypts to
  // 16 bytes.
  fillBuffer(last, Bytes(stream.begin() + 32, stream.end()));
  std::unique_ptr<DataBuffer> plainHead = decryptor.decryptFirstChunk(head, decryptChain);
  std::unique_ptr<DataBuffer> plainLast = decryptor.decryptLastChunk(last, decryptChain);
  ASSERT_NE(plainHead, nullptr);
  ASSERT_NE(plainLast, nullptr);
  Bytes joined = bytesOf(*plainHead);
  Bytes lastBytes = bytesOf(*plainLast);
  joined.insert(joined.end(), lastBytes.begin(), lastBytes.end());
  EXPECT_EQ(joined, plain);
}

// The key is MD5 of the text's bytes, then MD5 of their base64 form (digests
// made with Python's hashlib); the bytes are taken as they stand, unconverted.
TEST(RijndaelCipher, PasswordKeys) {
  struct PasswordCase {
    const char* password;
    const char* key;
  };
  const PasswordCase cases[] = {
      {"secret", "5ebe2294ecd0e0f08eab7690d2a6ee69 9e9962d184ac052cd8cc4bac9633c848"},
      {"p\xe4ssw\xf6rd", "2ca67a2dbf3a2f52ef5126a2ae8f8a2f 437849a340bd04094d5eb27377ac4cb6"},
      {"", "d41d8cd98f00b204e9800998ecf8427e d41d8cd98f00b204e9800998ecf8427e"},
  };
  Bytes plain = patternBytes(48, 5);
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.password);
    Bytes key = hex(c.key);
    for (int bits : {256, 128}) {
      SCOPED_TRACE(bits);
      RijndaelCipher cipher;
      cipher.setKeyLength(bits);
      ASSERT_TRUE(cipher.setPasswordKey(c.password));
      DataBuffer stored;
      ASSERT_TRUE(cipher.getSecretKey(stored));
      // All 32 derived bytes are stored even when the key size is 128 bits; the cut happens only
      // when the key is used.
      EXPECT_EQ(bytesOf(stored), key);

      // The key size decides how much of the derived key is used.
      RijndaelCipher reference;
      keyCipher(reference, Bytes(key.begin(), key.begin() + bits / 8), RijndaelCipher::modeCbc);
      // The cipher under test was never given a mode or an IV, so equality also requires CBC to be
      // its default.
      EXPECT_EQ(encryptWith(cipher, plain, noPadding), encryptWith(reference, plain, noPadding));
    }
  }
}

// Runs the Wycheproof cases for CBC with PKCS #5 padding, which is scheme 0 here. Each case is
// decrypted, and the valid ones are also encrypted again and compared byte for byte.
TEST(RijndaelCipher, WycheproofCbcPkcs5) {
  std::ifstream file(std::string(TESTVECTORS_DIR) + "/wycheproof/aes_cbc_pkcs5_test.json");
  ASSERT_TRUE(file.good()) << "missing " TESTVECTORS_DIR "/wycheproof/aes_cbc_pkcs5_test.json";
  std::stringstream text;
  text << file.rdbuf();
  JsonValue root;
  ASSERT_TRUE(JsonTestReader::parse(text.str(), root));
  size_t checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE("tcId " + std::to_string(static_cast<int>(test["tcId"].numberValue)) + ": " + test["comment"].text);
      RijndaelCipher cipher;
      // The IV is left out here because keyCipher asserts that setIv succeeds, while some cases
      // carry an IV that must be refused.
      keyCipher(cipher, hex(test["key"].text), RijndaelCipher::modeCbc);
      DataBuffer iv;
      fillBuffer(iv, hex(test["iv"].text));
      if (!cipher.setIv(iv)) {
        EXPECT_EQ(test["result"].text, "invalid") << "only invalid cases may carry a short IV";
        // A refused IV is a finished case; without counting it the total at the end would fall
        // short.
        ++checked;
        continue;
      }
      std::unique_ptr<DataBuffer> plain = decryptWith(cipher, hex(test["ct"].text), 0);
      if (test["result"].text == "valid") {
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(bytesOf(*plain), hex(test["msg"].text));
        EXPECT_EQ(encryptWith(cipher, hex(test["msg"].text), 0), hex(test["ct"].text));
      } else {
        // An invalid case must give null, not an empty or partly decrypted buffer.
        EXPECT_EQ(plain, nullptr);
      }
      ++checked;
    }
  }
  // Compares with the count the file itself states, so a group or test lost in reading cannot pass
  // unnoticed.
  EXPECT_EQ(checked, static_cast<size_t>(root["numberOfTests"].numberValue));
}

}  // namespace

namespace {

// A cipher set up for one direction, as the block routines need it.
void setUp(RijndaelCipher& cipher, const Bytes& key, int mode, int direction, const Bytes& iv = {}) {
  // The key and mode go in first; setupCipher then makes the block routines usable in one
  // direction. Without it they answer resultNotReady.
  keyCipher(cipher, key, mode, iv);
  ASSERT_TRUE(cipher.setupCipher(mode, direction));
}

TEST(RijndaelCipher, Fips197AppendixCThroughTheBitLengthRoutines) {
  // Two copies of the example block and half a block the routines must leave alone.
  Bytes plain = hex("00112233445566778899aabbccddeeff 00112233445566778899aabbccddeeff 0102030405060708");
  for (const AppendixCCase& c : appendixCCases) {
    SCOPED_TRACE(c.key);
    RijndaelCipher cipher;
    setUp(cipher, hex(c.key), RijndaelCipher::modeEcb, RijndaelCipher::directionEncrypt);
    // 0xEE marks bytes that were never written, so a write past the last whole block would show.
    Bytes out(plain.size(), 0xEE);
    // Lengths and results are in bits: 40 bytes are 320 bits, of which the two whole blocks, 256
    // bits, are processed.
    EXPECT_EQ(cipher.encryptBlocks(plain.data(), 8 * static_cast<int>(plain.size()), out.data()), 256);
    Bytes block = hex(c.cipherText);
    Bytes expected = joined(joined(block, block), Bytes(8, 0xEE));
    EXPECT_EQ(out, expected);

    // The same object can be set up again for the other direction without giving it the key anew.
    ASSERT_TRUE(cipher.setupCipher(RijndaelCipher::modeEcb, RijndaelCipher::directionDecrypt));
    EXPECT_EQ(cipher.decryptBlocks(out.data(), 256, out.data()), 256) << "in place";
    // Only the 32 decrypted bytes are compared; the last 8 of out still hold the marker.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 32), Bytes(plain.begin(), plain.begin() + 32));
  }
}

TEST(RijndaelCipher, BlockRoutineResultCodes) {
  // 48 bytes of data are the 384 bits passed below.
  Bytes key = patternBytes(16, 40), data = patternBytes(48, 41);
  Bytes out(48);
  RijndaelCipher fresh;
  keyCipher(fresh, key, RijndaelCipher::modeCbc);
  EXPECT_EQ(fresh.encryptBlocks(data.data(), 384, out.data()), RijndaelCipher::resultNotReady);
  EXPECT_EQ(fresh.decryptBlocks(data.data(), 384, out.data()), RijndaelCipher::resultNotReady);

  RijndaelCipher encryptor;
  setUp(encryptor, key, RijndaelCipher::modeCbc, RijndaelCipher::directionEncrypt);
  EXPECT_EQ(encryptor.decryptBlocks(data.data(), 384, out.data()), RijndaelCipher::resultWrongDirection);
  uint8_t chainBlock[16] = {};
  // The chained routine makes the same direction check as the plain one, before any decryption.
  EXPECT_EQ(encryptor.decryptBlocksChained(data.data(), 384, out.data(), chainBlock, false),
            RijndaelCipher::resultWrongDirection);
  // Readiness is checked before the input.
  EXPECT_EQ(fresh.encryptBlocks(nullptr, 0, out.data()), RijndaelCipher::resultNotReady);
  // With no input at all the answer is still the direction error, not the 0 that a cipher in the
  // right direction gives for null input.
  EXPECT_EQ(encryptor.decryptBlocks(nullptr, 0, out.data()), RijndaelCipher::resultWrongDirection);

  // The result is the number of bits processed, rounded down to whole blocks: 127 gives 0 and 255
  // gives 128. Null input and lengths of zero or less give 0, not an error code.
  const struct {
    bool nullInput;
    int bits;
    int result;
  } cases[] = {{true, 384, 0},    {false, 0, 0},     {false, -128, 0}, {false, 127, 0},
               {false, 128, 128}, {false, 255, 128}, {false, 384, 384}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    const uint8_t* in = c.nullInput ? nullptr : data.data();
    EXPECT_EQ(encryptor.encryptBlocks(in, c.bits, out.data()), c.result);
  }

  RijndaelCipher badSetup;
  keyCipher(badSetup, key, RijndaelCipher::modeCbc);
  // 2 is not accepted as a direction. The failed setup must leave the cipher not ready, so the
  // next call is refused instead of running with half-made state.
  EXPECT_FALSE(badSetup.setupCipher(RijndaelCipher::modeCbc, 2));
  EXPECT_EQ(badSetup.encryptBlocks(data.data(), 128, out.data()), RijndaelCipher::resultNotReady);
}

// Splits the 64 bytes into two calls of 256 bits each and carries the chaining value between them,
// in both directions and both modes.
TEST(RijndaelCipher, ChainedRoutinesCarrySp80038aAcrossCalls) {
  for (const ModeCase& c : sp80038aCases) {
    SCOPED_TRACE(c.name);
    Bytes plain = hex(sp80038aPlain), expected = hex(c.cipherText);
    RijndaelCipher encryptor;
    setUp(encryptor, hex(c.key), c.mode, RijndaelCipher::directionEncrypt);
    // The engine's chaining buffer: the IV, then the last block of each result.
    DataBuffer chain;
    fillBuffer(chain, sp80038aIv);
    Bytes out(64);
    EXPECT_EQ(encryptor.encryptBlocksChained(plain.data(), 256, out.data(), chain, false), 256);
    // For encryption the test moves the chain on itself, to the last cipher block of the first
    // call, bytes 16 to 31 of out.
    fillBuffer(chain, Bytes(out.begin() + 16, out.begin() + 32));
    EXPECT_EQ(encryptor.encryptBlocksChained(plain.data() + 32, 256, out.data() + 32, chain, false), 256);
    EXPECT_EQ(out, expected);

    RijndaelCipher decryptor;
    setUp(decryptor, hex(c.key), c.mode, RijndaelCipher::directionDecrypt);
    // For decryption the chain is a plain 16-byte array which the routine updates in place, so the
    // second call can use it without further work.
    uint8_t chainBlock[16];
    std::copy(sp80038aIv.begin(), sp80038aIv.end(), chainBlock);
    Bytes back(64);
    EXPECT_EQ(decryptor.decryptBlocksChained(out.data(), 256, back.data(), chainBlock, false), 256);
    Bytes chainAfter(chainBlock, chainBlock + 16);
    EXPECT_EQ(chainAfter, c.mode == RijndaelCipher::modeCbc ? Bytes(out.begin() + 16, out.begin() + 32) : sp80038aIv)
        << "CBC keeps the last ciphertext block, ECB leaves the block alone";
    EXPECT_EQ(decryptor.decryptBlocksChained(out.data() + 32, 256, back.data() + 32, chainBlock, false), 256);
    EXPECT_EQ(back, plain);
  }
}

TEST(RijndaelCipher, ChainedRoutinesChooseTheirStartingValue) {
  // Entry 3 is CBC-AES128; its first cipher block is the known answer for the published IV.
  const ModeCase& cbc128 = sp80038aCases[3];
  Bytes plain = hex(sp80038aPlain), expected = hex(cbc128.cipherText);
  Bytes out(16);

  // A short chain is extended with zeros, and its first 16 bytes become the IV.
  RijndaelCipher shortChain;
  setUp(shortChain, hex(cbc128.key), RijndaelCipher::modeCbc, RijndaelCipher::directionEncrypt);
  DataBuffer chain;
  fillBuffer(chain, Bytes(sp80038aIv.begin(), sp80038aIv.begin() + 3));
  Bytes zeroExtended = joined(Bytes(sp80038aIv.begin(), sp80038aIv.begin() + 3), Bytes(13, 0));
  ASSERT_EQ(shortChain.encryptBlocksChained(plain.data(), 128, out.data(), chain, false), 128);
  // The extension adds sixteen zeros to the 3 bytes instead of filling up to 16, so the caller's
  // buffer grows to 19.
  EXPECT_EQ(chain.getSize(), 19u);
  RijndaelCipher reference;
  // The same start value, written out as 3 IV bytes and 13 zeros, is given as the cipher's own IV
  // and must lead to the same block.
  setUp(reference, hex(cbc128.key), RijndaelCipher::modeCbc, RijndaelCipher::directionEncrypt, zeroExtended);
  Bytes referenceOut(16);
  reference.encryptBlocks(plain.data(), 128, referenceOut.data());
  EXPECT_EQ(out, referenceOut);
  // Guards against a false match: the result must not be the one for the full IV.
  EXPECT_NE(out, Bytes(expected.begin(), expected.begin() + 16));

  // Keeping the own IV ignores the chain; the IV taken from a chain stays.
  RijndaelCipher ownIv;
  setUp(ownIv, hex(cbc128.key), RijndaelCipher::modeCbc, RijndaelCipher::directionEncrypt, sp80038aIv);
  fillBuffer(chain, patternBytes(16, 42));
  // With the last argument true the chain's bytes are passed over, so the result is the published
  // first block.
  ASSERT_EQ(ownIv.encryptBlocksChained(plain.data(), 128, out.data(), chain, true), 128);
  EXPECT_EQ(out, Bytes(expected.begin(), expected.begin() + 16));
  fillBuffer(chain, zeroExtended);
  // With false the chain replaces the cipher's own IV. The encryptBlocks call after it has no
  // chain argument, so matching referenceOut shows that the replacement stayed and was not moved
  // on to the last cipher block.
  ownIv.encryptBlocksChained(plain.data(), 128, out.data(), chain, false);
  ASSERT_EQ(ownIv.encryptBlocks(plain.data(), 128, out.data()), 128);
  EXPECT_EQ(out, referenceOut);

  RijndaelCipher decryptor;
  setUp(decryptor, hex(cbc128.key), RijndaelCipher::modeCbc, RijndaelCipher::directionDecrypt, sp80038aIv);
  uint8_t chainBlock[16] = {};
  // The flag affects only the start: the zero block is ignored in favour of the own IV, but
  // chainBlock still receives the last cipher block on return.
  ASSERT_EQ(decryptor.decryptBlocksChained(expected.data(), 128, out.data(), chainBlock, true), 128);
  EXPECT_EQ(out, Bytes(plain.begin(), plain.begin() + 16));
  EXPECT_EQ(Bytes(chainBlock, chainBlock + 16), Bytes(expected.begin(), expected.begin() + 16));
}

TEST(RijndaelCipher, DecryptBufferLogsWhyNothingCameBack) {
  RijndaelCipher cipher;
  keyCipher(cipher, patternBytes(16, 43), RijndaelCipher::modeCbc, patternBytes(16, 44));
  // A null second entry means that only one line is expected. 10 bytes are less than a block and
  // 40 are two and a half, and each is reported with its own detail.
  const struct {
    size_t length;
    const char* lines[2];
  } cases[] = {{0, {"Input data size is 0.", nullptr}},
               {10, {"Decryption failed", "error_code: 0"}},
               {40, {"Decryption failed", "not a whole number of blocks"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Logger log;
    DataBuffer in;
    fillBuffer(in, patternBytes(c.length, 45));
    std::unique_ptr<DataBuffer> out = cipher.decryptBuffer(in, log);
    // Only the empty input gives a result, an empty buffer; the other two give null. The log is
    // needed to learn why.
    EXPECT_EQ(out != nullptr, c.length == 0);
    StringBuffer text;
    log.getLogText(text);
    for (const char* line : c.lines) {
      if (line != nullptr) {
        EXPECT_NE(std::string(text.getString()).find(line), std::string::npos) << text.getString();
      }
    }
  }
}

}  // namespace
