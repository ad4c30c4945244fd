/*
 * Runs the engine against published vectors, round trips and failure cases, mainly with whole
 * messages in one call. Each test builds an Engine from algorithm name, key bits, key, mode,
 * padding scheme and IV, then compares bytes, a null result or the text left in its log. The
 * expected values from standards pin the algorithms themselves, which a round trip alone cannot
 * do, since two matching mistakes would cancel out. The raw calls are used where failure (null)
 * must be told apart from an empty result.
 */
#include "EngineTestSupport.h"

#include "JsonTestReader.h"

#include <fstream>
#include <sstream>

using namespace cryptotest;

namespace {

constexpr int cbc = 0;
constexpr int ecb = 1;
constexpr int zeroPadding = 3;  // adds nothing to whole blocks, removes nothing

const Bytes appendixCPlain = hex("00112233445566778899aabbccddeeff");
// The 128-bit and 192-bit keys of the appendix are the first 16 and 24 bytes of this 32-byte key,
// so one constant serves all three sizes.
const Bytes appendixCKey = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

TEST(ClsCryptEngine, Fips197AppendixCAndTheKeyLengthsThatSelectThem) {
  const char* aes128 = "69c4e0d86a7b0430d8cdb78070b4c55a";
  const char* aes192 = "dda97ca4864cdfe06eaf70a0ec0d7191";
  const char* aes256 = "8ea2b7ca516745bfeafc49904b496089";
  // A key length is rounded up to the next AES size: 129 selects 192 and 193 selects 256. Below
  // the range, 0 gives 128, and above it, 1024 gives 256.
  const struct {
    int keyBits;
    const char* cipherText;
  } cases[] = {{0, aes128}, {128, aes128}, {129, aes192}, {192, aes192}, {193, aes256}, {256, aes256}, {1024, aes256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyBits);
    Engine engine("aes", c.keyBits, appendixCKey, ecb, zeroPadding);
    EXPECT_EQ(engine.encrypt(appendixCPlain), hex(c.cipherText));
    EXPECT_EQ(engine.decrypt(hex(c.cipherText)), appendixCPlain);
  }
}

TEST(ClsCryptEngine, Sp80038aEcbAndCbc) {
  const Bytes plain =
      hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
  const Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
  const struct {
    int mode;
    const char* key;
    const char* cipherText;
  } cases[] = {
      {ecb, "2b7e151628aed2a6abf7158809cf4f3c",
       "3ad77bb40d7a3660a89ecaf32466ef97 f5d3d58503b9699de785895a96fdbaaf"
       "43b1cd7f598ece23881b00e3ed030688 7b0c785e27e8ad3f8223207104725dd4"},
      {ecb, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f3eed1bdb5d2a03c064b5a7e3db181f8 591ccb10d410ed26dc5ba74a31362870"
       "b6ed21b99ca6f4f9f153e7b1beafed1d 23304b7a39f9f3ff067d8d8f9e24ecc7"},
      {cbc, "2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
      {cbc, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
       "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Bytes key = hex(c.key);
    // The length setting is derived from the key, so 24 bytes give 192. The IV is also passed in
    // the ECB cases, where the published answers hold only if it is ignored. The upper-case name
    // must be accepted like "aes" elsewhere.
    Engine engine("AES", static_cast<int>(key.size() * 8), key, c.mode, zeroPadding, iv);
    EXPECT_EQ(engine.encrypt(plain), hex(c.cipherText));
    EXPECT_EQ(engine.decrypt(hex(c.cipherText)), plain);
  }
}

TEST(ClsCryptEngine, DefaultPaddingAddsAWholeBlockAndNothingStaysNothing) {
  Engine engine("aes", 128, patternBytes(16, 1), cbc, 0, patternBytes(16, 2));
  Bytes sixteen = patternBytes(16, 3);
  // Sixteen bytes already fill a block, so the padding takes one of its own and the output is 32.
  // Without it, decryption could not tell padding from data.
  Bytes out = engine.encrypt(sixteen);
  EXPECT_EQ(out.size(), 32u);
  EXPECT_EQ(engine.decrypt(out), sixteen);
  // Empty input is the exception: it succeeds with no output, where a padding block of 16 bytes
  // might be expected.
  std::unique_ptr<DataBuffer> empty = engine.encryptRaw({});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getSize(), 0u);
}

TEST(ClsCryptEngine, RefusalsAreFailures) {
  Engine engine("aes", 128, patternBytes(16, 4), cbc, 0, patternBytes(16, 5));
  Bytes cipherText = engine.encrypt(patternBytes(21, 6));
  ASSERT_EQ(cipherText.size(), 32u);
  // 21 bytes were padded to 32; dropping one leaves 31, which is not a multiple of 16.
  EXPECT_EQ(engine.decryptRaw(Bytes(cipherText.begin(), cipherText.end() - 1)), nullptr)
      << "ciphertext that is not whole blocks";
  Engine wrongKey("aes", 128, patternBytes(16, 7), cbc, 0, patternBytes(16, 5));
  // A wrong key can by chance yield bytes that look like padding. The fixed key, IV and message
  // make this outcome the same on every run, so changing a seed could upset the test.
  EXPECT_EQ(wrongKey.decryptRaw(cipherText), nullptr) << "a wrong key must not pass the padding check";

  DataBuffer in, out;
  fillBuffer(in, cipherText);
  fillBuffer(out, ascii("untouched"));
  EXPECT_FALSE(wrongKey.crypt.decryptBytes(in, out, wrongKey.log));
  // On failure the caller's buffer must keep its old content, so no partly decrypted data reaches
  // it.
  EXPECT_EQ(bytesOf(out), ascii("untouched"));
  EXPECT_NE(wrongKey.logText().find("Failed to decrypt data"), std::string::npos);
}

TEST(ClsCryptEngine, EmptyKeyIsRefusedExceptForNone) {
  // The default arguments leave out the IV here. The key alone decides the refusal, while "none"
  // passes data through in both directions without one.
  Engine aes("aes", 128, {}, cbc, 0);
  EXPECT_EQ(aes.encryptRaw(ascii("secret")), nullptr);
  EXPECT_NE(aes.logText().find("No secret key has been set.  Need a secret key for symmetric encryption algorithms"),
            std::string::npos)
      << aes.logText();

  Engine none("none", 128, {}, cbc, 0);
  EXPECT_EQ(none.encrypt(ascii("as it is")), ascii("as it is"));
  EXPECT_EQ(none.decrypt(ascii("as it is")), ascii("as it is"));
}

TEST(ClsCryptEngine, EveryCipherRoundTripsOneShot) {
  const struct {
    const char* name;
    int keyBits;
    int mode;
  } cases[] = {
      {"aes", 256, cbc},      {"twofish", 192, ecb}, {"blowfish", 128, cbc}, {"blowfish2", 128, 2},
      {"Triple-DES", 192, 2}, {"des", 64, cbc},      {"rc2", 128, cbc},      {"arcfour128", 128, cbc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine(c.name, c.keyBits, patternBytes(32, 8), c.mode, 0, patternBytes(16, 9));
    // 45 is a multiple of neither 8 nor 16, so each block cipher has a partial last block to deal
    // with. The 32-byte key and 16-byte IV are longer than several of the ciphers need.
    Bytes plain = patternBytes(45, 10);
    Bytes cipherText = engine.encrypt(plain);
    EXPECT_NE(cipherText, plain);
    EXPECT_EQ(engine.decrypt(cipherText), plain);
  }
}

TEST(ClsCryptEngine, WycheproofAesCbcPkcs5) {
  std::ifstream file(std::string(TESTVECTORS_DIR) + "/wycheproof/aes_cbc_pkcs5_test.json");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  JsonValue root;
  ASSERT_TRUE(JsonTestReader::parse(text.str(), root));
  size_t checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE("tcId " + std::to_string(static_cast<int>(test["tcId"].numberValue)));
      Bytes key = hex(test["key"].text);
      Bytes iv = hex(test["iv"].text);
      // Counted before the IV check, so vectors that skip the engine still count towards the total
      // compared at the end.
      ++checked;
      // The engine only warns about an IV of the wrong length and carries on, so it would not
      // reject these. The test just confirms that the vectors call them invalid.
      if (iv.size() != 16) {
        EXPECT_EQ(test["result"].text, "invalid");
        continue;
      }
      Engine engine("aes", static_cast<int>(key.size() * 8), key, cbc, 0, iv);
      std::unique_ptr<DataBuffer> plain = engine.decryptRaw(hex(test["ct"].text));
      if (test["result"].text == "valid") {
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(bytesOf(*plain), hex(test["msg"].text));
        // The engine encrypts nothing to nothing, so only messages round-trip to the vector.
        if (!test["msg"].text.empty()) {
          EXPECT_EQ(engine.encrypt(hex(test["msg"].text)), hex(test["ct"].text));
        }
      } else {
        EXPECT_EQ(plain, nullptr);
      }
    }
  }
  // Guards against loops that pass because they ran over nothing, for example when a group or list
  // name is not found.
  EXPECT_EQ(checked, static_cast<size_t>(root["numberOfTests"].numberValue));
}

TEST(ClsCryptEngine, LogsGiveLengthsNeverKeyBytes) {
  Bytes key = hex("8f3a5c7e91b2d4f60a1c3e5f7b9d2e4f");
  Bytes iv = hex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
  // The 16-byte key does not match the 256 bits asked for, so the warning about key size is among
  // the text searched.
  Engine engine("aes", 256, key, cbc, 0, iv);
  engine.crypt.setVerbose(true);
  std::unique_ptr<DataBuffer> out = engine.encryptRaw(ascii("a message"), true);
  ASSERT_NE(out, nullptr);
  engine.decryptRaw(bytesOf(*out));
  engine.crypt.setFirstChunk(true);
  engine.crypt.setLastChunk(false);
  // A first chunk of 40 bytes takes the streaming path too, whose log lines must be just as silent
  // about the key.
  engine.encryptRaw(patternBytes(40, 11), true);

  std::string text = engine.logText();
  EXPECT_NE(text.find("secretKey"), std::string::npos) << text;
  EXPECT_NE(text.find("16 bytes"), std::string::npos) << text;
  for (const Bytes& secret : {key, iv}) {
    DataBuffer buffer;
    fillBuffer(buffer, secret);
    StringBuffer hexText, base64Text;
    buffer.toHexString(hexText);
    buffer.encodeAll("base64", base64Text);
    std::string lower = hexText.getString();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Hex is searched both as the buffer writes it and in lower case. For base64 the first 12
    // characters, which stand for 9 bytes, are enough to catch a shortened copy as well.
    for (const std::string& form :
         {std::string(hexText.getString()), lower, std::string(base64Text.getString()).substr(0, 12)}) {
      EXPECT_EQ(text.find(form), std::string::npos) << form << " in\n" << text;
    }
  }
}

TEST(ClsCryptEngine, WarningsNameLengthsAndDoNotStop) {
  // Five bytes are 40 bits against the 128 configured. The mismatch is logged, and encryption
  // still goes ahead.
  Engine arc4("arc4", 128, patternBytes(5, 12), cbc, 0);
  EXPECT_FALSE(arc4.encrypt(ascii("abc")).empty());
  std::string text = arc4.logText();
  for (const char* line : {"Warning: Secret key size not equal to specified key length", "keyLengthInBits: 128",
                           "secretKeyLengthInBytes: 5"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  Engine aes("aes", 128, patternBytes(16, 13), cbc, 0);
  EXPECT_FALSE(aes.encrypt(ascii("abc")).empty());
  text = aes.logText();
  for (const char* line :
       {"Warning: IV length is not equal to the algorithm's block size", "blockSize: 16", "IV_len: 0"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  Engine longKey("arc4", 128, patternBytes(32, 14), cbc, 0);
  longKey.encrypt(ascii("abc"));
  EXPECT_EQ(longKey.logText().find("Warning"), std::string::npos);
  Engine firstHalf("arc4", 128, patternBytes(16, 14), cbc, 0);
  // A key longer than the setting is cut to its first 16 bytes without a warning. This relies on
  // patternBytes giving the same leading bytes for the same seed at either length.
  EXPECT_EQ(firstHalf.encrypt(ascii("abc")), longKey.encrypt(ascii("abc")));
}

// The length comes from the first argument, so the second must be at least as long.
Bytes xored(const Bytes& a, const Bytes& b) {
  Bytes out(a.size());
  for (size_t i = 0; i < a.size(); ++i) out[i] = a[i] ^ b[i];
  return out;
}

TEST(ClsCryptEngine, CipherModeTwoByCipher) {
  // Each case encrypts one block whose answer is a published one only under
  // the mode named: CFB gives P xor E(IV), CBC gives E(P xor IV). The IVs are
  // 16 bytes; the 8-byte ciphers must take the first 8 of them.
  const Bytes ivTail = hex("a5a5a5a5a5a5a5a5");
  // Against all ones, CFB output is the inverted cipher block: for DES the first byte is 85 xor
  // ff, which is 7a.
  const Bytes ones = hex("ffffffffffffffff");
  const Bytes desIv = hex("0123456789abcdef"), blowfishIv = hex("0000000000000000");
  const Bytes twofishIv = patternBytes(16, 50), aesIv = patternBytes(16, 51);
  const struct {
    const char* mode;
    const char* name;
    int keyBits;
    Bytes key;
    Bytes iv;
    Bytes plain;
    Bytes cipherText;
  } cases[] = {
      // DES of 0123456789abcdef under 133457799bbcdff1 is 85e813540f0ab405.
      {"CFB", "des", 64, hex("133457799bbcdff1"), joined(desIv, ivTail), ones, xored(hex("85e813540f0ab405"), ones)},
      // Blowfish of zeros under a zero key is 4ef997456198dd78.
      {"CFB", "blowfish2", 64, hex("0000000000000000"), joined(blowfishIv, ivTail), ones,
       xored(hex("4ef997456198dd78"), ones)},
      // Twofish of zeros under a zero 128-bit key is 9f589f5cf6122c32b6bfec2f2ae8c35a.
      {"CBC", "twofish", 128, Bytes(16, 0), twofishIv, twofishIv, hex("9f589f5cf6122c32b6bfec2f2ae8c35a")},
      {"CBC", "aes", 128, hex("000102030405060708090a0b0c0d0e0f"), aesIv, xored(appendixCPlain, aesIv),
       hex("69c4e0d86a7b0430d8cdb78070b4c55a")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as " + c.mode);
    // Mode 2 is passed for every case; the mode text only labels the trace. In the CBC rows the
    // plaintext already contains the IV, so the engine's own xor cancels it and leaves the
    // published input block.
    Engine engine(c.name, c.keyBits, c.key, 2, zeroPadding, c.iv);
    EXPECT_EQ(engine.encrypt(c.plain), c.cipherText);
    EXPECT_EQ(engine.decrypt(c.cipherText), c.plain);
  }
}

TEST(ClsCryptEngine, PublicDecryptLogsItsRecord) {
  Engine engine("aes", 128, patternBytes(16, 15), cbc, 0, patternBytes(16, 16));
  Bytes cipherText = engine.encrypt(patternBytes(30, 17));
  DataBuffer in, out;
  fillBuffer(in, cipherText);
  ASSERT_TRUE(engine.crypt.Decrypt(in, out));
  EXPECT_EQ(bytesOf(out), patternBytes(30, 17));
  XString record;
  // Decrypt takes no log argument, so its record is fetched afterwards from the object. The second
  // fetch must show the failed call.
  engine.crypt.copyLastLogText(record, false);
  EXPECT_NE(std::string(record.getUtf8()).find("decryptedDataSize"), std::string::npos);

  // 20 bytes are one block and a quarter, which cannot be valid ciphertext.
  fillBuffer(in, Bytes(cipherText.begin(), cipherText.begin() + 20));
  EXPECT_FALSE(engine.crypt.Decrypt(in, out));
  engine.crypt.copyLastLogText(record, false);
  EXPECT_NE(std::string(record.getUtf8()).find("Failed to decrypt data"), std::string::npos);
}

TEST(ClsCryptEngine, BuffersOfAQuarterGibibyteAndMore) {
  // Lengths counted in bits overflow 32-bit arithmetic from 256 MiB on; the
  // stream cipher keeps this quick while going through the same engine paths.
  uint32_t length = (uint32_t(256) << 20) + 5;
  Bytes key = patternBytes(16, 30);
  Engine engine("arc4", 128, key, cbc, 0);
  DataBuffer in;
  ASSERT_TRUE(in.appendCharN(0x5a, length));
  std::unique_ptr<DataBuffer> out = engine.crypt.encryptData(in, nullptr, engine.log, false);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->getSize(), length);
  Engine prefix("arc4", 128, key, cbc, 0);
  Bytes head = prefix.encrypt(Bytes(64, 0x5a));
  // An ARC4 keystream depends only on the key and the position, so the first 64 bytes must match
  // those of a short message.
  EXPECT_EQ(Bytes(out->getData(), out->getData() + 64), head);
}

}  // namespace
