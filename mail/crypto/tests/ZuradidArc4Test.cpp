/*
 * Compares ZuradidArc4 with RFC 6229 keystreams, then checks how an object carries its position
 * and treats odd key lengths. The keystream helper encrypts zeros, which exposes the raw stream. A
 * key has to be set first, and from then on the position moves with the bytes processed, so a test
 * that needs the start of the stream keys a new object.
 */
#include "mail/crypto/ZuradidArc4.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

// RC4 combines data with its keystream by XOR, so zeros come out as the keystream itself. A null
// result turns into empty bytes, which the size assertion in the RFC test reports.
Bytes keystream(const Bytes& key, int keyLength, size_t length) {
  ZuradidArc4 arc4;
  DataBuffer keyBuffer;
  fillBuffer(keyBuffer, key);
  arc4.setKey(keyBuffer, keyLength);
  DataBuffer zeros;
  fillBuffer(zeros, Bytes(length, 0));
  std::unique_ptr<DataBuffer> out = arc4.cryptBuffer(zeros);
  return out ? bytesOf(*out) : Bytes();
}

// RFC 6229 keystreams at a few of its offsets.
struct Rfc6229Case {
  const char* key;
  size_t offset;
  const char* stream;
};

const Rfc6229Case rfc6229[] = {
    {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
    {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
    {"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
    {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
    {"01020304050607", 1008, "f3b9a7e3b297bf9ad804512f9063eff1"},
    {"0102030405060708", 0, "97ab8a1bf0afb96132f2f67258da15a8"},
    {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
    {"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
    {"0102030405060708090a0b0c0d0e0f10", 4096, "a36a4c301ae8ac13610ccbc12256cacc"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 0, "eaa6bd25880bf93d3f5d1e4ca2611d91"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 1008, "c799b596738f6b018c76c74b1759bd90"},
    {"833222772a", 240, "faa148e99046181fec6b2085f3b20ed9"},
};

TEST(ZuradidArc4, Rfc6229Keystreams) {
  for (const Rfc6229Case& c : rfc6229) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.offset));
    Bytes key = hex(c.key);
    // There is no seeking, so the stream is made from its start: offset 4096 needs 4112 bytes, of
    // which the last 16 are compared.
    Bytes stream = keystream(key, static_cast<int>(key.size()), c.offset + 16);
    ASSERT_EQ(stream.size(), c.offset + 16);
    EXPECT_EQ(Bytes(stream.begin() + c.offset, stream.end()), hex(c.stream));
  }
}

TEST(ZuradidArc4, CallsContinueOneKeystream) {
  DataBuffer key, ab, cd, abcd;
  fillBuffer(key, hex("0102030405"));
  fillBuffer(ab, ascii("ab"));
  fillBuffer(cd, ascii("cd"));
  fillBuffer(abcd, ascii("abcd"));
  ZuradidArc4 pieces, whole;
  pieces.setKey(key, 5);
  whole.setKey(key, 5);
  Bytes joined = bytesOf(*pieces.cryptBuffer(ab));
  // An empty buffer between the two pieces has to give an empty result, not null, and must not
  // move the stream: "cd" still uses keystream bytes 2 and 3.
  DataBuffer nothing;
  std::unique_ptr<DataBuffer> empty = pieces.cryptBuffer(nothing);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getSize(), 0u);
  Bytes second = bytesOf(*pieces.cryptBuffer(cd));
  joined.insert(joined.end(), second.begin(), second.end());
  EXPECT_EQ(joined, bytesOf(*whole.cryptBuffer(abcd)));

  // A second object keyed alike restores the plaintext.
  ZuradidArc4 decryptor;
  decryptor.setKey(key, 5);
  DataBuffer cipherText;
  fillBuffer(cipherText, joined);
  EXPECT_EQ(bytesOf(*decryptor.cryptBuffer(cipherText)), ascii("abcd"));
}

TEST(ZuradidArc4, KeyLengthIsClampedAndNeverReadsPastTheKey) {
  Bytes key = patternBytes(300, 1);
  struct Case {
    int requested;
    int used;
  };
  // Requests are clamped to the range 1 to 256, so -4 becomes 1 and 300 becomes 256. The 300-byte
  // key holds enough real bytes for every row, which keeps zero extension out of this part.
  const Case cases[] = {{0, 1}, {-4, 1}, {1, 1}, {16, 16}, {256, 256}, {300, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    ZuradidArc4 arc4;
    DataBuffer keyBuffer;
    fillBuffer(keyBuffer, key);
    arc4.setKey(keyBuffer, c.requested);
    EXPECT_EQ(arc4.getKeyLength(), c.used);
    Bytes usedKey(key.begin(), key.begin() + c.used);
    EXPECT_EQ(keystream(key, c.requested, 32), keystream(usedKey, c.used, 32));
  }
  // A 5-byte key asked to serve as 16 bytes is followed by zeros, not by
  // whatever lies behind it in memory.
  Bytes shortKey = hex("0102030405");
  Bytes zeroExtended = shortKey;
  zeroExtended.resize(16, 0);
  EXPECT_EQ(keystream(shortKey, 16, 32), keystream(zeroExtended, 16, 32));
  // The added zeros take part in the key setup, so the 16-byte form differs from the plain 5-byte
  // key.
  EXPECT_NE(keystream(shortKey, 16, 32), keystream(shortKey, 5, 32));
}

}  // namespace
