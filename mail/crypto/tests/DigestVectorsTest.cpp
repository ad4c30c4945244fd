// The SHA digests against published examples, and they and MD5 against Python's hashlib
// (testdata/crypto/digest-vectors.txt, made by tools/make-digest-vectors).
#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"
#include "mail/crypto/Sha1.h"
#include "mail/crypto/Sha2Context.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace cryptotest;

namespace {

// Feeds a message to one algorithm in the given pieces and gives the digest.
using StreamDigest = std::function<Bytes(const Bytes& message, const std::vector<size_t>& pieces)>;

// Each piece goes into its own update and whatever remains follows in a last one, so an empty list
// means one update with the whole message. The pieces must not add up to more than the message, or
// the remaining length would wrap around.
Bytes sha1Stream(const Bytes& message, const std::vector<size_t>& pieces) {
  Sha1 sha;
  sha.init();
  size_t offset = 0;
  for (size_t piece : pieces) {
    sha.update(message.data() + offset, piece);
    offset += piece;
  }
  sha.update(message.data() + offset, message.size() - offset);
  Bytes digest(Sha1::digestLength);
  sha.final(digest.data());
  return digest;
}

// Same scheme as for SHA-1, except that no init call is made here and the lengths are narrowed to
// 32 bits, which is ample for these messages.
Bytes md5Stream(const Bytes& message, const std::vector<size_t>& pieces) {
  Md5 md5;
  size_t offset = 0;
  for (size_t piece : pieces) {
    md5.update(message.data() + offset, uint32_t(piece));
    offset += piece;
  }
  md5.update(message.data() + offset, uint32_t(message.size() - offset));
  Bytes digest(Md5::digestLength);
  md5.final(digest.data());
  return digest;
}

// The returned function captures the type by value, so it stays usable after this call has ended.
// Each run creates its own context and carries nothing over from the one before.
StreamDigest sha2Stream(int type) {
  return [type](const Bytes& message, const std::vector<size_t>& pieces) {
    Sha2Context context;
    context.init(type);
    size_t offset = 0;
    for (size_t piece : pieces) {
      context.update(message.data() + offset, piece);
      offset += piece;
    }
    context.update(message.data() + offset, message.size() - offset);
    // The digest length depends on the type, so it can be asked for only after init.
    Bytes digest(context.digestLength());
    context.final(digest.data());
    return digest;
  };
}

// "sha1-context" computes the same digest as "sha1" through a different class, which lets the two
// be compared. An unrecognised name ends up at SHA-512, so a misspelt one shows up as a wrong
// digest rather than as an error.
StreamDigest streamFor(const std::string& algorithm) {
  if (algorithm == "sha1") return sha1Stream;
  if (algorithm == "md5") return md5Stream;
  if (algorithm == "sha1-context") return sha2Stream(Sha2Context::typeSha1);
  if (algorithm == "sha256") return sha2Stream(Sha2Context::typeSha256);
  if (algorithm == "sha384") return sha2Stream(Sha2Context::typeSha384);
  return sha2Stream(Sha2Context::typeSha512);
}

// The digest is hex text. The message is a std::string because the longest examples are built at
// run time from a million letters.
struct Example {
  const char* algorithm;
  std::string message;
  const char* digest;
};

// These constants have to stand before the table that copies them, since objects in one file are
// initialised in the order of their definition.
const std::string abc = "abc";
// 56 bytes, or 448 bits. With the padding byte and the 8-byte length that makes 65, one more than
// a 64-byte block holds, so a second block is forced.
const std::string twoBlocks448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// 112 bytes, or 896 bits, do the same for the 128-byte blocks of SHA-384 and SHA-512: with the
// padding byte and a 16-byte length they come to 129.
const std::string twoBlocks896 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
    "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

const Example fipsExamples[] = {
    {"sha1", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"sha1", abc, "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"sha1", twoBlocks448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"sha1-context", abc, "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"sha1-context", twoBlocks448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"sha256", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"sha256", abc, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"sha256", twoBlocks448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"sha384", "", "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
    {"sha384", abc, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {"sha384", twoBlocks896,
     "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
    {"sha512", "",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
     "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
    {"sha512", abc,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {"sha512", twoBlocks896,
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
     "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
    {"sha1", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    {"sha256", std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {"sha384", std::string(1000000, 'a'),
     "9d0e1809716474cb086e834e310a4a1ced149e9c00f248527972cec5704c2a5b"
     "07b8b3dc38ecc4ebae97ddd87f3d8985"},
    {"sha512", std::string(1000000, 'a'),
     "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
     "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"},
};

TEST(DigestVectors, FipsExamplesInOneUpdate) {
  for (const Example& example : fipsExamples) {
    SCOPED_TRACE(std::string(example.algorithm) + " of " + std::to_string(example.message.size()) + " bytes");
    // The empty list of pieces makes the stream function pass the message in a single update.
    EXPECT_EQ(streamFor(example.algorithm)(ascii(example.message), {}), hex(example.digest));
  }
}

// Splits that cross the block boundaries of both block sizes in different ways.
std::vector<std::vector<size_t>> splitsFor(size_t length) {
  std::vector<std::vector<size_t>> splits;
  // One byte at a time, so every position inside a block is passed. For length zero this is an
  // empty list.
  splits.push_back(std::vector<size_t>(length, 1));
  // The first piece stops one byte short of a 64-byte block and the second crosses its end. The
  // next line does the same for 128-byte blocks.
  if (length >= 65) splits.push_back({63, 2});
  if (length >= 129) splits.push_back({127, 2});
  // Each piece fills a 64-byte block exactly, but only half of a 128-byte one.
  if (length >= 256) splits.push_back({64, 64, 64, 64});
  // A single large piece that is a whole number of blocks for either size.
  if (length >= 4096) splits.push_back({4096});
  std::vector<size_t> uneven;
  // Steps grow as 1, 4, 13, 40, 121 and then wrap to 164 and 93. For length 100 the first four are
  // taken, 58 bytes in all, and the stream function adds the other 42.
  for (size_t used = 0, step = 1; used + step <= length; used += step, step = step * 3 % 200 + 1)
    uneven.push_back(step);
  splits.push_back(uneven);
  return splits;
}

struct HashlibVector {
  std::string algorithm;
  size_t length;
  uint32_t seed;
  std::string digest;
};

// Reads one vector a line, with fields separated by blanks in the order algorithm, length, seed
// and digest. A file that cannot be opened gives an empty list, which the caller has to check for.
std::vector<HashlibVector> readHashlibVectors() {
  std::vector<HashlibVector> vectors;
  std::ifstream file(std::string(TESTDATA_DIR) + "/crypto/digest-vectors.txt");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    HashlibVector vector;
    fields >> vector.algorithm >> vector.length >> vector.seed >> vector.digest;
    vectors.push_back(vector);
  }
  return vectors;
}

TEST(DigestVectors, AgreeWithHashlibWholeAndInPieces) {
  std::vector<HashlibVector> vectors = readHashlibVectors();
  // Without this check a missing file would leave the loop with nothing to do and the test would
  // pass.
  ASSERT_GT(vectors.size(), 100u) << "missing or short " TESTDATA_DIR "/crypto/digest-vectors.txt";
  for (const HashlibVector& vector : vectors) {
    SCOPED_TRACE(vector.algorithm + " of " + std::to_string(vector.length) + " bytes, seed " +
                 std::to_string(vector.seed));
    // The file stores just length and seed, so the message is generated again here. Any change to
    // patternBytes makes the stored digests useless until they are regenerated.
    Bytes message = patternBytes(vector.length, vector.seed);
    StreamDigest digest = streamFor(vector.algorithm);
    EXPECT_EQ(digest(message, {}), hex(vector.digest));
    // Long messages are checked only whole, since the byte-by-byte split needs one update for each
    // byte.
    if (vector.length > 4200) continue;
    for (const std::vector<size_t>& split : splitsFor(vector.length))
      EXPECT_EQ(digest(message, split), hex(vector.digest)) << "split into " << split.size() << " pieces";
    // The second SHA-1 implementation is held to the same vectors, though only with the message in
    // one piece.
    if (vector.algorithm == "sha1") {
      EXPECT_EQ(streamFor("sha1-context")(message, {}), hex(vector.digest));
    }
  }
}

// The one-shot functions add their digest to the output instead of replacing it, and this holds
// for the forms taking a buffer and those taking raw bytes.
TEST(DigestVectors, OneShotsAppendAfterEarlierContent) {
  struct OneShot {
    const char* algorithm;
    std::function<bool(const DataBuffer&, DataBuffer&)> fromBuffer;
    std::function<bool(const void*, size_t, DataBuffer&)> fromBytes;
  };
  // SHA-1 offers these as member functions and needs lambdas to fit the table, while the SHA-2
  // ones are free functions that fit directly.
  const OneShot oneShots[] = {
      {"sha1", [](const DataBuffer& in, DataBuffer& out) { return Sha1().digestData(in, out); },
       [](const void* bytes, size_t length, DataBuffer& out) { return Sha1().digestBytes(bytes, length, out); }},
      {"sha256", sha256Digest, sha256DigestBytes},
      {"sha384", sha384Digest, sha384DigestBytes},
      {"sha512", sha512Digest, sha512DigestBytes},
  };
  Bytes message = patternBytes(200, 7);
  DataBuffer in;
  fillBuffer(in, message);
  for (const OneShot& oneShot : oneShots) {
    SCOPED_TRACE(oneShot.algorithm);
    Bytes expected = ascii("kept");
    // The expected digest comes from the stream functions, which the tests above compare with
    // known vectors.
    Bytes digest = streamFor(oneShot.algorithm)(message, {});
    expected.insert(expected.end(), digest.begin(), digest.end());

    DataBuffer out;
    fillBuffer(out, ascii("kept"));
    ASSERT_TRUE(oneShot.fromBuffer(in, out));
    EXPECT_EQ(bytesOf(out), expected);

    // fillBuffer clears first, so the digest of the previous call does not remain in front.
    fillBuffer(out, ascii("kept"));
    ASSERT_TRUE(oneShot.fromBytes(message.data(), message.size(), out));
    EXPECT_EQ(bytesOf(out), expected);

    out.clear();
    // A null pointer is accepted together with length zero and gives the digest of the empty
    // message.
    ASSERT_TRUE(oneShot.fromBytes(nullptr, 0, out));
    EXPECT_EQ(bytesOf(out), streamFor(oneShot.algorithm)({}, {}));
  }
}

}  // namespace
