/*
 * Tests a ring of byte chunks that is read as one bit stream, lowest bit of each byte first.
 * Chunks go in through appendText; peekBits shows the next bits without consuming them and
 * dropBits consumes them, failing when too few remain. The randomized tests compare each peek with
 * referenceBits, which works out the same bits from the joined input. Others cover whole-byte
 * reads, counts, going back to a saved position, and reset.
 */
#include "mail/core/CircBuf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The string is often a temporary that dies after this call, so the tests rely on the ring keeping
// its own copy of the bytes.
bool appendText(CircBuf& ring, const std::string& bytes) {
  return ring.append(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
}

// The bits of the concatenated input, read the slow way.
uint32_t referenceBits(const std::string& bytes, uint64_t bitPosition, uint32_t count) {
  // Bits past the end stay zero. Bit position 10 is bit 2 of byte 1, and the first bit read lands
  // in bit 0 of the value.
  uint32_t value = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint64_t bit = bitPosition + i;
    if (bit / 8 < bytes.size() && (uint8_t(bytes[size_t(bit / 8)]) >> (bit % 8)) & 1) value |= uint32_t(1) << i;
  }
  return value;
}

TEST(CircBuf, DropsOnlyBitsThatWereGiven) {
  CircBuf ring;
  EXPECT_FALSE(ring.hasInput());
  EXPECT_FALSE(ring.dropBits(1));
  ASSERT_TRUE(appendText(ring, "0123456789"));
  EXPECT_TRUE(ring.hasInput());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.dropBits(16)) << i;
  EXPECT_TRUE(ring.dropBits(8));
  // 72 bits gone, 8 left: 9 fail and consume nothing.
  EXPECT_FALSE(ring.dropBits(9));
  // The failed drop must leave the last byte in place, still aligned.
  EXPECT_EQ(ring.peekBits() & 0xFF, uint32_t('9'));
  EXPECT_TRUE(ring.dropBits(8));
  EXPECT_FALSE(ring.dropBits(1));
}

TEST(CircBuf, ReadsOneBitStreamAcrossChunksOfAnySize) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
  };
  const Case cases[] = {
      {"two chunks of five", {"abcde", "fghij"}},
      {"short chunks", {"a", "bc", "d", "efg", "h", "ij"}},
      {"long and short", {"0123456789abcdef", "x", "yz", "0123456"}},
  };
  for (const Case& c : cases) {
    // A fixed seed repeats the same widths on every run, so a failure can be reproduced.
    std::mt19937 random(5);
    CircBuf ring;
    std::string all;
    for (const std::string& chunk : c.chunks) {
      ASSERT_TRUE(appendText(ring, chunk));
      all += chunk;
    }
    uint64_t position = 0;
    while (position < all.size() * 8) {
      uint32_t count = random() % 16 + 1;
      uint32_t expected = referenceBits(all, position, count);
      // Widths run from 1 to 16, so the mask shift stays below 32. Near the end the reference
      // holds zeros for absent bits, and the peek must match them.
      EXPECT_EQ(ring.peekBits() & ((uint32_t(1) << count) - 1), expected) << c.name << " at bit " << position;
      bool enough = position + count <= all.size() * 8;
      EXPECT_EQ(ring.dropBits(count), enough) << c.name << " at bit " << position;
      // The failed drop consumed nothing, so position would no longer match the ring if the loop
      // went on.
      if (!enough) break;
      position += count;
    }
  }
}

// Each round runs the ring dry before the next chunk arrives, often in the middle of a byte.
// Whatever a peek showed beyond the end must then give way to the new chunk's real bits.
TEST(CircBuf, ChunksArrivingLaterReplaceStandIns) {
  std::mt19937 random(9);
  for (int round = 0; round < 200; ++round) {
    CircBuf ring;
    std::string all;
    uint64_t position = 0;
    for (int piece = 0; piece < 30; ++piece) {
      std::string chunk;
      for (uint32_t size = random() % 7 + 1; size > 0; --size) chunk.push_back(char(random()));
      ASSERT_TRUE(appendText(ring, chunk));
      all += chunk;
      // Read until the next drop would fail, peeking before each.
      for (;;) {
        uint32_t count = random() % 16 + 1;
        // Only the drop is checked here: after it fails, the leftover bits wait for the next chunk
        // and position stays put.
        if (position + count > all.size() * 8) {
          EXPECT_FALSE(ring.dropBits(count));
          break;
        }
        ASSERT_EQ(ring.peekBits() & ((uint32_t(1) << count) - 1), referenceBits(all, position, count))
            << "round " << round << " bit " << position;
        ASSERT_TRUE(ring.dropBits(count));
        position += count;
      }
    }
  }
}

TEST(CircBuf, ChunkReadToItsEndThenTheNextOne) {
  CircBuf ring;
  ASSERT_TRUE(appendText(ring, "abcdef"));
  // Three drops of 16 bits use up exactly the six bytes, leaving the position on the chunk's end.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ring.dropBits(16));
  EXPECT_FALSE(ring.dropBits(1));
  ASSERT_TRUE(appendText(ring, "\x5a\xa5"));
  // The first byte supplies the low bits, so 5A then A5 reads as A55A.
  EXPECT_EQ(ring.peekBits() & 0xFFFF, 0xA55Au);
  EXPECT_TRUE(ring.dropBits(16));
}

TEST(CircBuf, TakesWholeBytesAcrossChunks) {
  CircBuf ring;
  ASSERT_TRUE(appendText(ring, "ab"));
  ASSERT_TRUE(appendText(ring, "cdefg"));
  ASSERT_TRUE(appendText(ring, "hi"));
  // Taking starts at a byte boundary but inside the first chunk, so the five bytes span two
  // chunks.
  ASSERT_TRUE(ring.dropBits(8));
  char taken[16] = {};
  EXPECT_EQ(ring.takeBytes(reinterpret_cast<uint8_t*>(taken), 5), 5u);
  EXPECT_EQ(std::string(taken, 5), "bcdef");
  EXPECT_EQ(ring.peekBits() & 0xFF, uint32_t('g'));
  ASSERT_TRUE(ring.dropBits(16));
  // Sixteen bytes are asked for but only one remains: takeBytes hands over what there is and
  // returns that count.
  EXPECT_EQ(ring.takeBytes(reinterpret_cast<uint8_t*>(taken), 16), 1u);
  EXPECT_EQ(taken[0], 'i');
  EXPECT_FALSE(ring.dropBits(1));
  EXPECT_EQ(ring.takeBytes(reinterpret_cast<uint8_t*>(taken), 16), 0u);
  ASSERT_TRUE(appendText(ring, "jk"));
  EXPECT_EQ(ring.peekBits() & 0xFFFF, uint32_t('j' | 'k' << 8));
}

TEST(CircBuf, CountsUnreadBytes) {
  CircBuf ring;
  // The odd starting value proves that count is written even when the answer is false.
  uint32_t count = 99;
  EXPECT_FALSE(ring.countBytes(1, count));
  EXPECT_EQ(count, 0u);
  ASSERT_TRUE(appendText(ring, "ab"));
  ASSERT_TRUE(appendText(ring, "cdefg"));
  EXPECT_TRUE(ring.hasBytes(7));
  EXPECT_FALSE(ring.countBytes(8, count));
  EXPECT_EQ(count, 7u);
  // A byte read only in part still counts: after 4 bits the total stays 7, and the next 4 bring it
  // to 6.
  ASSERT_TRUE(ring.dropBits(4));
  EXPECT_FALSE(ring.countBytes(100, count));
  EXPECT_EQ(count, 7u);
  ASSERT_TRUE(ring.dropBits(4));
  EXPECT_FALSE(ring.countBytes(100, count));
  EXPECT_EQ(count, 6u);
  ASSERT_TRUE(ring.dropBits(16));
  EXPECT_FALSE(ring.countBytes(100, count));
  EXPECT_EQ(count, 4u);
  EXPECT_TRUE(ring.hasBytes(4));
  EXPECT_FALSE(ring.hasBytes(5));
}

TEST(CircBuf, RestoreUndoesDrops) {
  CircBuf ring;
  ASSERT_TRUE(appendText(ring, "abc"));
  ASSERT_TRUE(appendText(ring, "defgh"));
  ASSERT_TRUE(ring.dropBits(5));
  // The mark lies 5 bits into the first byte. The drops that follow reach bit 37, past the 24 bits
  // of the first chunk, so restore has to go back across a chunk boundary.
  CircBuf::Position mark = ring.position();
  uint32_t before = ring.peekBits() & 0xFFFF;
  ASSERT_TRUE(ring.dropBits(16));
  ASSERT_TRUE(ring.dropBits(16));
  ring.restore(mark);
  EXPECT_EQ(ring.peekBits() & 0xFFFF, before);
  // Of eight bytes only 5 bits are gone, so at least seven remain.
  EXPECT_TRUE(ring.hasBytes(7));
}

TEST(CircBuf, HoldsMoreUnreadChunksThanItsFirstSlots) {
  CircBuf ring;
  std::string all;
  // Nothing is read while the chunks go in, so the ring has to hold all thousand at once and keep
  // their order.
  for (int i = 0; i < 1000; ++i) {
    std::string chunk(1, char(i * 7));
    ASSERT_TRUE(appendText(ring, chunk));
    all += chunk;
  }
  EXPECT_TRUE(ring.hasBytes(1000));
  for (size_t i = 0; i < all.size(); ++i) {
    ASSERT_EQ(ring.peekBits() & 0xFF, uint8_t(all[i])) << i;
    ASSERT_TRUE(ring.dropBits(8));
  }
  EXPECT_FALSE(ring.dropBits(1));
}

TEST(CircBuf, ResetEmptiesTheRing) {
  CircBuf ring;
  ASSERT_TRUE(appendText(ring, "abcdef"));
  ring.reset();
  EXPECT_FALSE(ring.hasInput());
  EXPECT_FALSE(ring.dropBits(1));
  // Appending from a null pointer succeeds but adds no input, whatever the length says.
  EXPECT_TRUE(ring.append(nullptr, 5));
  EXPECT_FALSE(ring.hasInput());
  ASSERT_TRUE(appendText(ring, "\x01"));
  EXPECT_EQ(ring.peekBits() & 0xFF, 1u);
}

}  // namespace
