// Hash ids: names to ids, digest lengths, and one-shot digests by id checked
// against published digests and against Python's hashlib
// (testdata/crypto/digest-vectors.txt, made by tools/make-digest-vectors).
#include "mail/core/DataBuffer.h"
#include "mail/crypto/HashId.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace cryptotest;

namespace {

// The rows pin the steps of the lookup: case is folded, blanks (tab, CR and LF included) and '-'
// are dropped, then a known key is searched for anywhere in what remains. So "\tSHA 256\r\n" is
// found as sha256, and "hmac-sha512" matches by its tail. "sha224" and a bare "sha" hold no
// complete key and must give hashIdUnknown, not the nearest relative.
TEST(HashId, NamesToIds) {
  struct NameCase {
    const char* name;
    int hashId;
  };
  const NameCase cases[] = {
      {"SHA-256", hashIdSha256},
      {" sha256 ", hashIdSha256},
      {"Sha-256 Digest", hashIdSha256},
      {"sha256digest", hashIdSha256},
      {"\tSHA 256\r\n", hashIdSha256},
      {"SHA-1", hashIdSha1},
      {"sha1", hashIdSha1},
      {"SHA384", hashIdSha384},
      {"sha-512", hashIdSha512},
      {"hmac-sha512", hashIdSha512},
      {"MD2", hashIdMd2},
      {"md5", hashIdMd5},
      {"MD5 digest", hashIdMd5},
      // Two keys: SHA-1 is tested first.
      {"md5sha1", hashIdSha1},
      {"sha256sha1", hashIdSha1},
      // Blanks and '-' go before the search, so the key is found across them.
      {"GOST R 34.11-94", hashIdGost},
      {"gost", hashIdGost},
      {"sha224", hashIdUnknown},
      {"md4", hashIdUnknown},
      {"ripemd160", hashIdUnknown},
      {"haval", hashIdUnknown},
      {"sha", hashIdUnknown},
      {"", hashIdUnknown},
      {"   ", hashIdUnknown},
  };
  for (const NameCase& c : cases) EXPECT_EQ(hashIdByName(c.name), c.hashId) << "'" << c.name << "'";
  // Null is a legal argument and gives the same answer as an empty name.
  EXPECT_EQ(hashIdByName(nullptr), hashIdUnknown);
}

struct IdCase {
  int hashId;
  size_t length;
  // The digest of "abc" from the algorithm's own standard.
  const char* abcDigest;
};

const IdCase digestIds[] = {
    {hashIdSha1, 20, "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {hashIdSha384, 48,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
     "8086072ba1e7cc2358baeca134c825a7"},
    {hashIdSha512, 64,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {hashIdMd2, 16, "da853b0d3f88d99b30283a69e6ded6bb"},
    {hashIdMd5, 16, "900150983cd24fb0d6963f7d28e17f72"},
    {hashIdSha256, 32, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
};

TEST(HashId, EveryIdWithADigestGivesItsLengthAndReplacesEarlierContent) {
  for (const IdCase& c : digestIds) {
    SCOPED_TRACE("hash id " + std::to_string(c.hashId));
    EXPECT_EQ(hashLength(c.hashId), c.length);
    DataBuffer out;
    // These 46 bytes are longer than the 16, 20 and 32 byte digests, so a stale tail would show in
    // the comparison just as an append would.
    fillBuffer(out, ascii("earlier content that is not part of the digest"));
    ASSERT_TRUE(hashBytes("abc", 3, c.hashId, out));
    EXPECT_EQ(bytesOf(out), hex(c.abcDigest));
  }
}

// A null pointer is accepted together with length zero and hashes as a zero-length message, which
// still has a full-length digest.
TEST(HashId, NullDataIsTheEmptyMessage) {
  DataBuffer out;
  ASSERT_TRUE(hashBytes(nullptr, 0, hashIdSha256, out));
  EXPECT_EQ(bytesOf(out), hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
  ASSERT_TRUE(hashBytes(nullptr, 0, hashIdMd2, out));
  EXPECT_EQ(bytesOf(out), hex("8350e5a3e24c153df2275c9f80692773"));
}

// Ids named elsewhere (HAVAL, MD4, RIPEMD, GOST) have no digest here: they are
// refused, never computed as another hash.
TEST(HashId, IdsWithoutADigestAreRefused) {
  for (int hashId : {hashIdUnknown, 6, 8, 9, 10, 11, 12, hashIdGost, 14, -1, -7, 1 << 30}) {
    SCOPED_TRACE("hash id " + std::to_string(hashId));
    EXPECT_EQ(hashLength(hashId), 0u);
    DataBuffer out;
    fillBuffer(out, ascii("earlier"));
    EXPECT_FALSE(hashBytes("abc", 3, hashId, out));
    // The refusal also empties the buffer, so a caller that overlooks the false result cannot take
    // the old content for a digest.
    EXPECT_EQ(out.getSize(), 0u);
  }
  // A name can map to an id that has no digest: the GOST name resolves to hashIdGost, yet its
  // length is 0. Knowing the id is therefore not enough to expect a hash.
  EXPECT_EQ(hashLength(hashIdByName("GOST R 34.11-94")), 0u);
}

TEST(HashId, DigestsByIdAgreeWithHashlib) {
  // An algorithm that appears in the vector file needs an entry here, because an unknown one ends
  // the whole test at the ASSERT_NE below.
  const std::map<std::string, int> idsByAlgorithm = {
      {"sha1", hashIdSha1},     {"sha256", hashIdSha256}, {"sha384", hashIdSha384},
      {"sha512", hashIdSha512}, {"md5", hashIdMd5},
  };
  std::ifstream file(std::string(TESTDATA_DIR) + "/crypto/digest-vectors.txt");
  ASSERT_TRUE(file.good()) << "missing " TESTDATA_DIR "/crypto/digest-vectors.txt";
  std::map<int, size_t> checkedById;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string algorithm, digest;
    size_t length = 0;
    uint32_t seed = 0;
    fields >> algorithm >> length >> seed >> digest;
    auto found = idsByAlgorithm.find(algorithm);
    ASSERT_NE(found, idsByAlgorithm.end()) << line;
    SCOPED_TRACE(line);
    // The file holds only a length and a seed for each message, so patternBytes must produce the
    // same bytes as the tool that wrote the digests. A change on one side alone makes the digests
    // disagree.
    Bytes message = patternBytes(length, seed);
    DataBuffer out;
    ASSERT_TRUE(hashBytes(message.data(), message.size(), found->second, out));
    EXPECT_EQ(bytesOf(out), hex(digest));
    ++checkedById[found->second];
  }
  // operator[] gives 0 for an id that did not occur, so an algorithm absent from the file fails
  // here instead of passing untested. Each one needs at least 21 lines.
  for (const auto& entry : idsByAlgorithm)
    EXPECT_GT(checkedById[entry.second], 20u) << "few vectors for " << entry.first;
}

}  // namespace
