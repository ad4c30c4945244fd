/*
 * Checks the buffer's memory handling, byte access, editing and searching. The buffer holds a
 * block, a capacity and a content size, and the block is either its own or borrowed from a lender;
 * many tests look at the block address as well as the bytes to tell copying from handing over.
 * Growth is provoked by filling a buffer exactly to its capacity first. Calls that would exceed
 * 32-bit sizes or fall outside the content must leave the content as it was.
 */
#include "mail/core/DataBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A buffer without a block has a null data pointer, so the empty case is answered without touching
// it.
Bytes bytesOf(const DataBuffer& buffer) {
  if (buffer.getSize() == 0) return {};
  return Bytes(buffer.getData(), buffer.getData() + buffer.getSize());
}

// A fatal assertion in a helper leaves only the helper, so the calling test goes on after a
// failure here.
void fill(DataBuffer& buffer, const Bytes& bytes) {
  buffer.clear();
  ASSERT_TRUE(buffer.appendBytes(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

// A buffer whose length equals its capacity, so that the next append grows it.
void fillToCapacity(DataBuffer& buffer, uint32_t length) {
  // Reserving first gives a block of exactly this length, which the append then fills without
  // growing. Appending alone would add a margin.
  ASSERT_TRUE(buffer.ensureBuffer(length));
  ASSERT_TRUE(buffer.appendCharN('x', length));
  ASSERT_EQ(buffer.getCapacity(), length);
}

// Allocates with malloc because the block passes to a buffer, and blocks that come back out are
// released with std::free. No terminator is copied.
uint8_t* blockFrom(const std::string& text) {
  auto* block = static_cast<uint8_t*>(std::malloc(text.size()));
  std::memcpy(block, text.data(), text.size());
  return block;
}

TEST(DataBufferMemory, ConstructionForms) {
  DataBuffer empty;
  EXPECT_EQ(empty.getData(), nullptr);
  EXPECT_EQ(empty.getSize(), 0u);
  EXPECT_EQ(empty.getCapacity(), 0u);
  EXPECT_TRUE(empty.checkValid());

  DataBuffer sized(64u);
  EXPECT_EQ(sized.getSize(), 0u);
  EXPECT_EQ(sized.getCapacity(), 64u);
  // Raising the size exposes bytes that were never written, which is how the zero fill becomes
  // visible.
  sized.setDataSize(64);
  EXPECT_EQ(bytesOf(sized), Bytes(64, 0)) << "zero-filled";

  DataBuffer owning(blockFrom("abc"), 3);
  EXPECT_EQ(bytesOf(owning), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(owning.getCapacity(), 3u);
  EXPECT_FALSE(owning.isBorrowed());
}

// A full block grows by the larger of the appended count and a step that depends on its size. At
// 49999 the step is 20000, giving 69999; at 60000 it is 50000, so 10 bytes lead to 110000, but
// 70000 bytes lead to 130000. At 1000000 and 12000000 the step equals the size, which doubles the
// block.
TEST(DataBufferMemory, AppendGrowthFollowsTheStepTable) {
  struct Case {
    uint32_t fullLength;
    uint32_t appended;
    uint32_t capacity;
  } cases[] = {
      {0, 1, 20000},           {0, 30000, 30000},      {49999, 1, 69999},        {50000, 49999, 100000},
      {60000, 10, 110000},     {60000, 70000, 130000}, {100000, 150000, 250000}, {1000000, 10, 2000000},
      {12000000, 1, 24000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fullLength << " + " << c.appended);
    DataBuffer buffer;
    // The rows with length 0 start without a block, since ensureBuffer(0) reports failure.
    if (c.fullLength > 0) fillToCapacity(buffer, c.fullLength);
    Bytes appended(c.appended, 0x5A);
    ASSERT_TRUE(buffer.appendBytes(appended.data(), c.appended));
    EXPECT_EQ(buffer.getSize(), c.fullLength + c.appended);
    EXPECT_EQ(buffer.getCapacity(), c.capacity);
    EXPECT_EQ(buffer.lastByte(), 0x5A);
  }
}

TEST(DataBufferMemory, SingleByteAndExactAppendsUseTheirOwnMargins) {
  DataBuffer chars;
  fillToCapacity(chars, 300);
  ASSERT_TRUE(chars.appendChar('!'));
  // A single byte grows the block by 10000.
  EXPECT_EQ(chars.getCapacity(), 10300u);
  EXPECT_EQ(chars.lastByte(), '!');

  DataBuffer repeated;
  fillToCapacity(repeated, 300);
  ASSERT_TRUE(repeated.appendCharN('-', 5));
  // Repeated bytes add their count to the same margin: 300 + 5 + 10000.
  EXPECT_EQ(repeated.getCapacity(), 10305u);
  EXPECT_TRUE(repeated.appendCharN('-', 0));
  EXPECT_EQ(repeated.getSize(), 305u);

  DataBuffer utf8;
  fillToCapacity(utf8, 300);
  EXPECT_EQ(utf8.appendUtf8Char(0x20AC), 3);
  // The margin here is 20000 in all, and the three encoded bytes are taken from it.
  EXPECT_EQ(utf8.getCapacity(), 20300u);

  DataBuffer exact;
  fillToCapacity(exact, 300);
  ASSERT_TRUE(exact.appendBytesExact("abc", 3));
  // The exact form adds no margin, so a further append would have to grow the block again.
  EXPECT_EQ(exact.getCapacity(), 303u);
}

TEST(DataBufferMemory, Utf8CharacterForms) {
  struct Case {
    // Up to 0x7F one byte is written, up to 0x7FF two, and above that three. 0x20AC splits into
    // the bits 0010, 000010 and 101100, giving E2 82 AC. The surrogate 0xD800 is encoded on its
    // own like other values, without looking for a partner.
    uint16_t codePoint;
    Bytes bytes;
  } cases[] = {
      {0x0041, {0x41}},
      {0x007F, {0x7F}},
      {0x0080, {0xC2, 0x80}},
      {0x00E9, {0xC3, 0xA9}},
      {0x07FF, {0xDF, 0xBF}},
      {0x0800, {0xE0, 0xA0, 0x80}},
      {0x20AC, {0xE2, 0x82, 0xAC}},
      {0xD800, {0xED, 0xA0, 0x80}},
      {0xFFFF, {0xEF, 0xBF, 0xBF}},
  };
  for (const auto& c : cases) {
    DataBuffer buffer;
    EXPECT_EQ(buffer.appendUtf8Char(c.codePoint), static_cast<int>(c.bytes.size())) << c.codePoint;
    EXPECT_EQ(bytesOf(buffer), c.bytes) << c.codePoint;
  }
}

TEST(DataBufferMemory, AppendFormsAndEmptyArguments) {
  DataBuffer other;
  fill(other, {'0', '1', '2', '3', '4'});
  DataBuffer buffer;
  EXPECT_TRUE(buffer.appendBytes(nullptr, 5));
  EXPECT_TRUE(buffer.appendBytes("x", 0));
  EXPECT_TRUE(buffer.appendStr(nullptr));
  EXPECT_TRUE(buffer.append(DataBuffer()));
  EXPECT_TRUE(buffer.appendSb(StringBuffer()));
  // Offset 5 is the end of the five bytes, so the range is empty, which still counts as success.
  EXPECT_TRUE(buffer.appendRange(other, 5, 1));
  EXPECT_EQ(buffer.getData(), nullptr) << "nothing appended, nothing allocated";

  EXPECT_TRUE(buffer.appendStr("ab"));
  // The length is passed explicitly, so the zero byte between "c" and "d" is kept.
  EXPECT_TRUE(buffer.appendSb(StringBuffer("c\0d", 3, 0)));
  EXPECT_TRUE(buffer.append(other));
  // Ten bytes are asked for from offset 3, but only "3" and "4" are left to copy.
  EXPECT_TRUE(buffer.appendRange(other, 3, 10));
  EXPECT_TRUE(buffer.appendRange(other, 1, 2));
  EXPECT_EQ(bytesOf(buffer), (Bytes{'a', 'b', 'c', 0, 'd', '0', '1', '2', '3', '4', '3', '4', '1', '2'}));
}

TEST(DataBufferMemory, AppendingFromItsOwnBlockUsesTheBytesBeforeTheCall) {
  DataBuffer buffer;
  // The block is full, so the append has to grow it while the source pointer still refers to the
  // old block. The source must be read before that block goes away.
  fillToCapacity(buffer, 4);
  ASSERT_TRUE(buffer.append(buffer));
  EXPECT_EQ(bytesOf(buffer), Bytes(8, 'x'));

  DataBuffer exact;
  fill(exact, {1, 2, 3});
  ASSERT_TRUE(exact.trimCapacity());
  // Trimming may leave spare room, so the capacity is set to 3 explicitly. Otherwise the append
  // could fit without the block being replaced.
  ASSERT_TRUE(exact.reallocate(3));
  ASSERT_TRUE(exact.appendBytesExact(exact.getData() + 1, 2));
  EXPECT_EQ(bytesOf(exact), (Bytes{1, 2, 3, 2, 3}));
}

TEST(DataBufferMemory, ABorrowedBlockIsCopiedOnGrowthAndNeverFreed) {
  uint8_t lender[4] = {'a', 'b', 'c', 'd'};
  {
    DataBuffer buffer;
    buffer.borrowData(lender, 4);
    EXPECT_TRUE(buffer.isBorrowed());
    EXPECT_EQ(buffer.getData(), lender);
    buffer.replaceChar('a', 'A');
    EXPECT_EQ(lender[0], 'A') << "writing in place writes into the lender's memory";

    ASSERT_TRUE(buffer.appendChar('e'));
    EXPECT_FALSE(buffer.isBorrowed());
    EXPECT_NE(buffer.getData(), lender);
    EXPECT_EQ(bytesOf(buffer), (Bytes{'A', 'b', 'c', 'd', 'e'}));
    // After the growth this write goes to the buffer's own copy, so the lender's "b" must stay
    // lower case.
    buffer.replaceChar('b', 'B');
  }
  // Checked once the buffer is destroyed. The lender is an array on the stack, so an attempt to
  // free it would be an error in itself.
  EXPECT_EQ(std::string(lender, lender + 4), "Abcd");
}

TEST(DataBufferMemory, HandingBlocksOver) {
  DataBuffer source;
  fill(source, {1, 2, 3});
  const uint8_t* block = source.getData();

  DataBuffer target;
  fill(target, {9});
  target.moveFrom(source);
  // The same address shows that the block itself changed hands and was not copied.
  EXPECT_EQ(target.getData(), block);
  EXPECT_EQ(bytesOf(target), (Bytes{1, 2, 3}));
  EXPECT_EQ(source.getData(), nullptr);
  EXPECT_EQ(source.getCapacity(), 0u);

  target.takeFrom(nullptr);
  EXPECT_EQ(target.getSize(), 0u);
  EXPECT_EQ(target.getData(), block) << "a null source only clears";

  uint8_t lender[2] = {7, 8};
  DataBuffer borrowed;
  borrowed.borrowData(lender, 2);
  // The borrowed state travels with the block, so the target does not become the owner of the
  // lender's memory.
  target.takeFrom(&borrowed);
  EXPECT_TRUE(target.isBorrowed());
  EXPECT_EQ(target.getData(), lender);

  uint8_t* released = target.releaseData();
  ASSERT_NE(released, nullptr);
  EXPECT_NE(released, lender) << "the caller frees what it gets, so a borrowed block is copied";
  EXPECT_EQ(released[1], 8);
  std::free(released);
  EXPECT_EQ(target.getData(), nullptr);
  EXPECT_FALSE(target.isBorrowed());

  target.takeData(blockFrom("xyz"), 3);
  EXPECT_EQ(bytesOf(target), (Bytes{'x', 'y', 'z'}));
  target.adoptData(blockFrom("uv"), 2);
  EXPECT_EQ(bytesOf(target), (Bytes{'u', 'v'}));
  uint8_t* kept = target.getData();
  // Dropping forgets the block without freeing it, so the pointer saved before is the only way
  // left to release it.
  target.dropData();
  EXPECT_EQ(target.getData(), nullptr);
  EXPECT_EQ(target.getSize(), 0u);
  std::free(kept);
}

TEST(DataBufferMemory, SizeOperationsStayWithinTheBlock) {
  DataBuffer buffer(16u);
  fill(buffer, {1, 2, 3, 4, 5});
  // Returns the new size: 5 - 2 is 3, and taking 10 from those 3 stops at 0.
  EXPECT_EQ(buffer.shorten(2), 3u);
  EXPECT_EQ(buffer.shorten(10), 0u);
  buffer.setDataSize(4);
  EXPECT_EQ(bytesOf(buffer), (Bytes{1, 2, 3, 4})) << "bytes still in the block become content again";
  // A size above the capacity is cut to the capacity, here 16.
  buffer.setDataSize(100);
  EXPECT_EQ(buffer.getSize(), 16u);

  EXPECT_FALSE(buffer.reallocate(8)) << "never below the content";
  EXPECT_EQ(buffer.getCapacity(), 16u);
  buffer.setDataSize(4);
  ASSERT_TRUE(buffer.trimCapacity());
  // Four bytes of content leave a block of 8, and a second trim finds nothing more to give back.
  EXPECT_EQ(buffer.getCapacity(), 8u);
  ASSERT_TRUE(buffer.trimCapacity());
  EXPECT_EQ(buffer.getCapacity(), 8u);
  EXPECT_EQ(bytesOf(buffer), (Bytes{1, 2, 3, 4}));

  ASSERT_TRUE(buffer.ensureBuffer(100));
  EXPECT_EQ(buffer.getCapacity(), 100u);
  // Asking for less than is already there does not shrink the block.
  ASSERT_TRUE(buffer.ensureBuffer(50));
  EXPECT_EQ(buffer.getCapacity(), 100u);
  EXPECT_FALSE(DataBuffer().ensureBuffer(0)) << "no block exists afterwards";
}

TEST(DataBufferMemory, SecureClearZeroesTheContent) {
  DataBuffer secret;
  fill(secret, {0x11, 0x22, 0x33});
  const uint8_t* block = secret.getData();
  secret.secureClear();
  EXPECT_EQ(secret.getSize(), 0u);
  // The block must be the same one before its old bytes are read through the saved pointer; the
  // size is 0 by now, so bytesOf would show nothing.
  ASSERT_EQ(secret.getData(), block);
  EXPECT_EQ(Bytes(block, block + 3), Bytes(3, 0));
}

TEST(DataBufferMemory, SizesBeyond32BitsFailAndKeepTheContent) {
  // The buffer claims almost 4 GiB but only its bookkeeping is touched:
  // every growth is refused before any byte is read or written.
  uint8_t lender[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  DataBuffer huge;
  const uint32_t claimed = UINT32_MAX - 6;
  huge.borrowData(lender, claimed);
  // One more byte would still fit in a 32-bit size, yet the call has to fail here too.
  EXPECT_FALSE(huge.appendChar(9));
  EXPECT_FALSE(huge.appendCharN(9, 10));
  // 4294967289 + 8 is 4294967297, which would wrap to 1 in 32 bits and look like a tiny request.
  EXPECT_FALSE(huge.appendBytes("abcdefgh", 8));
  EXPECT_FALSE(huge.appendBytesExact("abcdefgh", 8));
  EXPECT_EQ(huge.appendUtf8Char('a'), 0);
  EXPECT_EQ(huge.getSize(), claimed);
  EXPECT_EQ(huge.getData(), lender);
  // Detaches the lender along with the false size before the buffer is destroyed.
  huge.dropData();

  DataBuffer plain;
  fill(plain, {1, 2});
  // 2 + 4294967294 is exactly 2^32 and would wrap to 0.
  EXPECT_FALSE(plain.appendCharN(0, UINT32_MAX - 1));
  EXPECT_EQ(bytesOf(plain), (Bytes{1, 2}));
}

TEST(DataBufferAccess, IndexesOutsideTheContentGiveNullOrZero) {
  DataBuffer buffer;
  EXPECT_EQ(buffer.getDataAt(0), nullptr);
  // A result of 0 can mean no content or a real zero byte, so callers who care must check the
  // size.
  EXPECT_EQ(buffer.firstByte(), 0);
  EXPECT_EQ(buffer.lastByte(), 0);
  fill(buffer, {'a', 'b', 'c'});
  EXPECT_EQ(buffer.getDataAt(-1), nullptr);
  EXPECT_EQ(buffer.getDataAt(3), nullptr);
  ASSERT_NE(buffer.getDataAt(2), nullptr);
  EXPECT_EQ(*buffer.getDataAt(2), 'c');
  EXPECT_EQ(buffer.firstByte(), 'a');
  EXPECT_EQ(buffer.lastByte(), 'c');
}

TEST(DataBufferEdit, RemovingClipsToTheContent) {
  const Bytes eight = {0, 1, 2, 3, 4, 5, 6, 7};
  struct Case {
    // A negative offset, one at or past the end, and a count of 0 or less change nothing. A count
    // that runs too far is clipped: from offset 5, a count of 10 removes the last three bytes.
    int32_t offset;
    int32_t count;
    Bytes left;
  } cases[] = {
      {2, 3, {0, 1, 5, 6, 7}},
      {0, 1, {1, 2, 3, 4, 5, 6, 7}},
      {5, 10, {0, 1, 2, 3, 4}},
      {5, 3, {0, 1, 2, 3, 4}},
      {9, 1, eight},
      {8, 1, eight},
      {-1, 2, eight},
      {2, 0, eight},
      {2, -3, eight},
  };
  for (const auto& c : cases) {
    DataBuffer buffer;
    fill(buffer, eight);
    buffer.removeChunk(c.offset, c.count);
    EXPECT_EQ(bytesOf(buffer), c.left) << c.offset << ", " << c.count;
  }

  DataBuffer front;
  fill(front, eight);
  front.removeFromStart(3);
  EXPECT_EQ(bytesOf(front), (Bytes{3, 4, 5, 6, 7}));
  front.removeFromStart(0);
  EXPECT_EQ(front.getSize(), 5u);
  front.removeFromStart(5);
  EXPECT_EQ(front.getSize(), 0u);
}

TEST(DataBufferEdit, ReorderingBytes) {
  struct Case {
    Bytes before;
    // Each group of four is reversed, and a shorter group at the end is reversed within itself: 1
    // to 7 become 4 3 2 1 and 7 6 5.
    Bytes swapped;
    Bytes reversed;
  } cases[] = {
      {{}, {}, {}},
      {{1}, {1}, {1}},
      {{1, 2}, {2, 1}, {2, 1}},
      {{1, 2, 3, 4, 5, 6, 7}, {4, 3, 2, 1, 7, 6, 5}, {7, 6, 5, 4, 3, 2, 1}},
      {{1, 2, 3, 4, 5, 6}, {4, 3, 2, 1, 6, 5}, {6, 5, 4, 3, 2, 1}},
      {{1, 2, 3, 4, 5}, {4, 3, 2, 1, 5}, {5, 4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    DataBuffer swapped;
    fill(swapped, c.before);
    swapped.byteSwap4321();
    EXPECT_EQ(bytesOf(swapped), c.swapped);
    DataBuffer reversed;
    fill(reversed, c.before);
    reversed.reverseBytes();
    EXPECT_EQ(bytesOf(reversed), c.reversed);
  }
}

TEST(DataBufferEdit, XorOfTwoBuffers) {
  DataBuffer a;
  fill(a, {0x0F, 0xF0, 0xAA});
  DataBuffer b;
  fill(b, {0xFF, 0xFF, 0x55});
  DataBuffer out;
  // Starts longer than the inputs, so the result must also shrink the output from five bytes to
  // three.
  fill(out, {9, 9, 9, 9, 9});
  ASSERT_TRUE(out.xorBuffers(a, b));
  EXPECT_EQ(bytesOf(out), (Bytes{0xF0, 0x0F, 0xFF}));

  ASSERT_TRUE(a.xorBuffers(a, b)) << "an input may be the output";
  EXPECT_EQ(bytesOf(a), (Bytes{0xF0, 0x0F, 0xFF}));
  ASSERT_TRUE(b.xorBuffers(b, b));
  EXPECT_EQ(bytesOf(b), Bytes(3, 0));

  DataBuffer four;
  fill(four, {1, 2, 3, 4});
  EXPECT_FALSE(out.xorBuffers(a, four));
  EXPECT_EQ(bytesOf(out), (Bytes{0xF0, 0x0F, 0xFF})) << "unchanged when the lengths differ";

  // Two empty inputs have equal lengths, so the call succeeds and empties the output.
  ASSERT_TRUE(out.xorBuffers(DataBuffer(), DataBuffer()));
  EXPECT_EQ(out.getSize(), 0u);
}

TEST(DataBufferSearch, ComparingAndSearching) {
  DataBuffer buffer;
  fill(buffer, {'a', 'b', 'c', 'd', 0x80});
  DataBuffer same;
  fill(same, {'a', 'b', 'c', 'd', 0x80});
  EXPECT_TRUE(buffer.equals(same));
  EXPECT_TRUE(DataBuffer().equals(DataBuffer()));
  EXPECT_TRUE(DataBuffer().equalsBytes(nullptr, 0));
  // The claimed length matches the content, but null equals only an empty buffer.
  EXPECT_FALSE(buffer.equalsBytes(nullptr, 5));
  EXPECT_FALSE(buffer.equalsBytes("abcd", 4));
  EXPECT_TRUE(buffer.equalsBytes("abcd\x80", 5));

  EXPECT_TRUE(buffer.containsChar(0x80));
  EXPECT_FALSE(buffer.containsChar('e'));
  EXPECT_FALSE(buffer.is7bit());
  EXPECT_TRUE(DataBuffer().is7bit());

  struct Case {
    const char* text;
    // 0 searches the whole content; otherwise the match must end within that many bytes. "bc"
    // takes up bytes 1 and 2, so a length of 2 misses it and 3 finds it. A length of 99 is cut to
    // the content.
    uint32_t searchLength;
    bool found;
  } cases[] = {
      {"", 0, true},        {"bc", 0, true},     {"bc", 2, false}, {"bc", 3, true},
      {"cd\x80", 99, true}, {"abcde", 0, false}, {"x", 0, false},  {nullptr, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buffer.containsString(c.text, c.searchLength), c.found)
        << (c.text != nullptr ? c.text : "(null)") << " within " << c.searchLength;
  EXPECT_FALSE(DataBuffer().containsString("", 0)) << "no block to search";
  DataBuffer repeated;
  // The "b" at 0 and at 2 start false matches, and "begin" runs from 5 to 9. The search must
  // resume correctly after a partial match, and a search length of 9 cuts off the final "n".
  fill(repeated, {'b', 'e', 'b', 'e', 'g', 'b', 'e', 'g', 'i', 'n'});
  EXPECT_TRUE(repeated.containsString("begin", 0)) << "after first bytes that begin no match";
  EXPECT_FALSE(repeated.containsString("begin", 9)) << "cut by the search length";
  EXPECT_FALSE(repeated.containsString("begins", 0)) << "running past the end";
}

}  // namespace
