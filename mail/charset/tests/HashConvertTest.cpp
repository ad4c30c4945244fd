/*
 * Exercises a byte-string map whose keys and values are raw bytes of varying length, spread over a
 * bucket count set with setCapacity. The helpers translate hexadecimal text into calls, so a test
 * reads as a list of entries. A map needs its capacity before the first insert, since without
 * buckets entries are dropped. Duplicate keys are kept side by side: lookup gives the earliest,
 * and removal takes them all.
 */
#include "mail/charset/HashConvert.h"
#include "mail/charset/tests/HexBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string lookUp(const HashConvert& map, const std::string& key) {
  std::vector<uint8_t> bytes = hexBytes(key);
  // Both outputs start with values no test expects, so a lookup that leaves the length unset or
  // writes to the buffer on a miss is noticed. A miss must set the length to 0.
  uint8_t value[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  uint32_t length = 99;
  map.hcLookup(bytes.data(), static_cast<uint32_t>(bytes.size()), value, length);
  if (length == 0) {
    EXPECT_EQ(value[0], 0xEE) << "buffer touched without a value";
    return "none";
  }
  return hexText(value, length);
}

void insert(HashConvert& map, const std::string& key, const std::string& value) {
  std::vector<uint8_t> k = hexBytes(key);
  std::vector<uint8_t> v = hexBytes(value);
  map.hcInsert(k.data(), static_cast<uint32_t>(k.size()), v.data(), static_cast<uint32_t>(v.size()));
}

void remove(HashConvert& map, const std::string& key) {
  std::vector<uint8_t> k = hexBytes(key);
  map.hcRemove(k.data(), static_cast<uint32_t>(k.size()));
}

// With zero buckets there is nothing to index into, so insert and remove must quietly do nothing
// instead of failing.
TEST(HashConvert, MapWithoutBucketsHoldsNothing) {
  HashConvert map;
  EXPECT_EQ(map.getBucketCount(), 0u);
  insert(map, "41", "41 00");
  EXPECT_EQ(lookUp(map, "41"), "none");
  remove(map, "41");
  EXPECT_EQ(map.getTableFlag(), 0);
}

TEST(HashConvert, FirstEntryOfAKeyWinsAndRemovalTakesAll) {
  HashConvert map;
  map.setCapacity(283);
  insert(map, "20", "20 00");
  insert(map, "20", "A0 00");
  EXPECT_EQ(lookUp(map, "20"), "20 00");
  // If removal stopped at the first match, the second entry would surface and the lookup would
  // give A0 00.
  remove(map, "20");
  EXPECT_EQ(lookUp(map, "20"), "none");
  EXPECT_EQ(map.bucketSize(0x20 % 283), 0u);
}

// Trailing zero bytes do not change a key read as a little-endian number, so the key's length has
// to take part in the match. That is why 41 00 00 finds nothing although its shorter and longer
// relatives are present.
TEST(HashConvert, KeysOfOtherLengthsInOneBucketStayApart) {
  HashConvert map;
  map.setCapacity(7);
  insert(map, "41", "01");
  insert(map, "41 00", "02");
  insert(map, "41 00 00 00", "03");
  insert(map, "41 00 00 00 07", "04");
  EXPECT_EQ(lookUp(map, "41"), "01");
  EXPECT_EQ(lookUp(map, "41 00"), "02");
  EXPECT_EQ(lookUp(map, "41 00 00 00"), "03");
  EXPECT_EQ(lookUp(map, "41 00 00 00 07"), "04");
  EXPECT_EQ(lookUp(map, "41 00 00"), "none");
  remove(map, "41 00");
  EXPECT_EQ(lookUp(map, "41 00"), "none");
  EXPECT_EQ(lookUp(map, "41"), "01");
  EXPECT_EQ(lookUp(map, "41 00 00 00 07"), "04");
}

TEST(HashConvert, FourByteKeysOfUtf8) {
  // Every byte of a four-byte key counts in its hash and its match.
  HashConvert map;
  map.setCapacity(4919);
  insert(map, "F0 9F 98 80", "3D D8 00 DE");
  insert(map, "F0 9F 98 81", "3D D8 01 DE");
  EXPECT_EQ(lookUp(map, "F0 9F 98 80"), "3D D8 00 DE");
  EXPECT_EQ(lookUp(map, "F0 9F 98 81"), "3D D8 01 DE");
  EXPECT_EQ(lookUp(map, "F0 9F 98"), "none");
}

TEST(HashConvert, BucketLayout) {
  HashConvert map;
  map.setCapacity(269);
  insert(map, "81 40", "30");
  uint32_t bucket = 0x4081 % 269;
  // The first entry has three bytes of key and value but the bucket holds six; the second has four
  // and adds six. That fits two extra bytes per entry and one per bucket. The key 81 40 hashes as
  // the little-endian number 0x4081, which is bucket 104 of 269.
  EXPECT_EQ(map.bucketSize(bucket), 6u);
  insert(map, "81 40", "31 32");
  EXPECT_EQ(map.bucketSize(bucket), 12u);
  EXPECT_EQ(map.bucketSize((bucket + 1) % 269), 0u);
  // Valid indexes end at 268; one past them reports an empty bucket.
  EXPECT_EQ(map.bucketSize(269), 0u);
}

TEST(HashConvert, ReversedCopy) {
  HashConvert map;
  map.setCapacity(31);
  map.setTableFlag(1);
  insert(map, "30 00", "4F");
  insert(map, "31 00", "4F");
  insert(map, "32 00", "50 51");
  HashConvert reversed;
  reversed.setCapacity(17);
  // The target brings its own bucket count, and the table flag is not carried over. Two sources
  // share the value 4F, so the reversed map holds two entries under that key; 30 00 arrives first
  // and wins.
  map.copyReversed(reversed);
  EXPECT_EQ(reversed.getTableFlag(), 0);
  EXPECT_EQ(lookUp(reversed, "4F"), "30 00");
  EXPECT_EQ(lookUp(reversed, "50 51"), "32 00");
  remove(reversed, "4F");
  EXPECT_EQ(lookUp(reversed, "4F"), "none");
}

TEST(HashConvert, SetCapacityAndClearEmpty) {
  HashConvert map;
  map.setCapacity(5);
  map.setTableFlag(1);
  insert(map, "41", "41 00");
  // Setting a new capacity discards the entries instead of redistributing them. The table flag
  // outlives both this and the later clear.
  map.setCapacity(11);
  EXPECT_EQ(lookUp(map, "41"), "none");
  insert(map, "41", "41 00");
  map.clear();
  EXPECT_EQ(map.getBucketCount(), 0u);
  EXPECT_EQ(map.getTableFlag(), 1);
  EXPECT_EQ(lookUp(map, "41"), "none");
}

TEST(HashConvert, ManyEntriesInFewBuckets) {
  HashConvert map;
  // Three buckets for 299 entries make long chains, so removing the odd keys has to close gaps
  // between even ones without damaging them.
  map.setCapacity(3);
  for (int i = 1; i < 300; ++i) {
    uint8_t key[2] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)};
    uint8_t value[2] = {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i)};
    map.hcInsert(key, 2, value, 2);
  }
  for (int i = 1; i < 300; i += 2) {
    uint8_t key[2] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)};
    map.hcRemove(key, 2);
  }
  for (int i = 1; i < 300; ++i) {
    uint8_t key[2] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)};
    uint8_t value[2] = {};
    uint32_t length = 0;
    map.hcLookup(key, 2, value, length);
    if (i % 2 == 1) {
      EXPECT_EQ(length, 0u) << i;
    } else {
      // Stops the test here on a miss, so the values below are not compared when none was written.
      ASSERT_EQ(length, 2u) << i;
      EXPECT_EQ(value[0], static_cast<uint8_t>(i * 7));
      EXPECT_EQ(value[1], static_cast<uint8_t>(i));
    }
  }
}

}  // namespace
