/*
 * Checks how the buffer manages its storage, how it compares texts and how it reacts to use after
 * destruction. The storage tests pin exact capacities and growth steps after construction, growth,
 * shrinking and release, so a change to that arithmetic shows up here as different numbers.
 * Several tests hand the buffer a pointer into its own text, which growing or moving the bytes
 * could spoil. Buffers without a block of their own share one empty text, which must stay
 * unwritten.
 */
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

namespace {

// Reads by stored size, so bytes after an inner zero are compared as well.
std::string textOf(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

// A buffer whose block could not be had: a size beyond the 32-bit limit
// fails without allocating and leaves the shared empty text.
std::unique_ptr<StringBuffer> bufferWithoutBlock() { return std::make_unique<StringBuffer>(nullptr, INT_MAX, 0); }

TEST(StringBufferStorage, ConstructionFormsSetCapacityStepAndTag) {
  // The copy case holds this buffer by reference, so it must live as long as the table.
  StringBuffer tagged("tagged");
  tagged.setEncodingTag(2);
  // Text forms take length + 1 bytes, so "abc" has capacity 4, with a default step of 200. A step
  // or a capacity of 0 also means 200. Null bytes with a count of 5 still reserve 5 + 1 = 6 while
  // the text stays empty. A copy is sized to its text, 6 + 1 = 7, and takes over the tag but not
  // the source's spare room.
  struct Case {
    const char* form;
    std::function<std::unique_ptr<StringBuffer>()> make;
    std::string text;
    int capacity;
    int growthStep;
    int tag;
  } cases[] = {
      {"default", [] { return std::make_unique<StringBuffer>(); }, "", 202, 202, 0},
      {"text", [] { return std::make_unique<StringBuffer>("abc"); }, "abc", 4, 200, 0},
      {"null text", [] { return std::make_unique<StringBuffer>(static_cast<const char*>(nullptr)); }, "", 4, 200, 0},
      {"bytes, step 0", [] { return std::make_unique<StringBuffer>("a\0b", 3, 0); }, std::string("a\0b", 3), 4, 200, 0},
      {"bytes, step 50", [] { return std::make_unique<StringBuffer>("xy", 2, 50); }, "xy", 3, 50, 0},
      {"null bytes", [] { return std::make_unique<StringBuffer>(nullptr, 5, 7); }, "", 6, 7, 0},
      {"capacity 0", [] { return std::make_unique<StringBuffer>(0); }, "", 200, 200, 0},
      {"capacity 64", [] { return std::make_unique<StringBuffer>(64); }, "", 64, 64, 0},
      {"copy", [&tagged] { return std::make_unique<StringBuffer>(tagged); }, "tagged", 7, 200, 2},
      {"no block", bufferWithoutBlock, "", 1, 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    auto buffer = c.make();
    EXPECT_TRUE(buffer->checkValid());
    EXPECT_EQ(textOf(*buffer), c.text);
    EXPECT_EQ(buffer->getString()[buffer->getSize()], 0);
    EXPECT_EQ(buffer->getCapacity(), c.capacity);
    EXPECT_EQ(buffer->getGrowthStep(), c.growthStep);
    EXPECT_EQ(buffer->getEncodingTag(), c.tag);
  }
}

TEST(StringBufferStorage, CopyCarriesZeroBytes) {
  StringBuffer source("a\0b", 3, 0);
  StringBuffer copy(source);
  EXPECT_EQ(textOf(copy), std::string("a\0b", 3));
  // With a common block, an edit of one buffer would show in the other.
  EXPECT_NE(copy.getString(), source.getString());
}

TEST(StringBufferStorage, GrowthAddsTheStepAndHalvesTheNewCapacityIntoTheStep) {
  StringBuffer abc("abc");
  EXPECT_TRUE(abc.append("d"));
  EXPECT_EQ(textOf(abc), "abcd");
  // Length 3, one new byte, step 200 and the terminator make 205. Half of that, rounded down, is
  // the next step, 102.
  EXPECT_EQ(abc.getCapacity(), 205);
  EXPECT_EQ(abc.getGrowthStep(), 102);

  // One byte at a time: each growth takes length + 1 + step + 1 bytes.
  StringBuffer text;
  // At length 201 the text and its terminator fill all 202 bytes, so the next byte grows the block
  // to 201 + 1 + 202 + 1 = 405 and the step becomes 202. The next growth then comes at length 404:
  // 404 + 1 + 202 + 1 = 608.
  struct Growth {
    int lengthBefore;
    int capacity;
    int growthStep;
  } expected[] = {{201, 405, 202}, {404, 608, 304}, {607, 913, 456}, {912, 1370, 685}};
  int next = 0;
  for (int i = 0; i < 1000; ++i) {
    int capacityBefore = text.getCapacity();
    ASSERT_TRUE(text.appendChar('x'));
    if (text.getCapacity() != capacityBefore) {
      // Stops the test before an unexpected fifth growth could read past the table.
      ASSERT_LT(next, 4);
      EXPECT_EQ(i, expected[next].lengthBefore);
      EXPECT_EQ(text.getCapacity(), expected[next].capacity);
      EXPECT_EQ(text.getGrowthStep(), expected[next].growthStep);
      ++next;
    }
  }
  // Exactly four growths are due, since 1000 bytes and the terminator fit in 1370.
  EXPECT_EQ(next, 4);
  EXPECT_EQ(text.getSize(), 1000);
  EXPECT_EQ(text.countCharOccurances('x'), 1000);
}

TEST(StringBufferStorage, GrowthStepStopsAt500000) {
  StringBuffer growing(400000);
  ASSERT_TRUE(growing.appendCharN('a', 400000));
  // The text is still empty here, so the size is 400000 + 400000 + 1, and half of it leaves the
  // step at 400000.
  EXPECT_EQ(growing.getCapacity(), 800001);
  EXPECT_EQ(growing.getGrowthStep(), 400000);
  ASSERT_TRUE(growing.appendCharN('a', 400000));
  EXPECT_EQ(growing.getCapacity(), 800001) << "800000 bytes and the terminator still fit";
  ASSERT_TRUE(growing.appendCharN('b', 1));
  // 800000 + 1 + 400000 + 1 bytes are taken. Half would be 600001, which the cap turns into
  // 500000.
  EXPECT_EQ(growing.getCapacity(), 1200002);
  EXPECT_EQ(growing.getGrowthStep(), 500000);

  StringBuffer large(600000);
  ASSERT_TRUE(large.appendCharN('c', 600000));
  EXPECT_EQ(large.getCapacity(), 1200001);
  EXPECT_EQ(large.getGrowthStep(), 600000) << "a step already above the cap is kept";
}

// The source lies in the block that is being extended. If growth released the old block before
// copying, or the length were read again after the change, the appended bytes would be wrong.
TEST(StringBufferStorage, AppendingFromItsOwnTextUsesTheBytesBeforeTheCall) {
  StringBuffer small("abc");
  ASSERT_TRUE(small.appendSb2(small));
  EXPECT_EQ(textOf(small), "abcabc");

  StringBuffer growing;
  growing.appendCharN('z', 150);
  growing.appendChar('!');
  ASSERT_TRUE(growing.appendSb2(growing)) << "302 bytes do not fit in 202";
  EXPECT_EQ(textOf(growing), std::string(150, 'z') + "!" + std::string(150, 'z') + "!");

  StringBuffer middle("0123456789");
  // Offset 7 adds "789" and forces growth, since the block has just 11 bytes. The next call asks
  // for its pointer anew, because the earlier one may no longer be valid.
  ASSERT_TRUE(middle.append(middle.getString() + 7));
  ASSERT_TRUE(middle.appendN(middle.getString() + 2, 3));
  EXPECT_EQ(textOf(middle), "0123456789789234");
}

// Null, empty, zero and negative arguments count as success and add nothing, so callers need not
// check for them first.
TEST(StringBufferStorage, AppendFormsAndTheirEmptyArguments) {
  StringBuffer text("x");
  EXPECT_TRUE(text.append(nullptr));
  EXPECT_TRUE(text.append(""));
  EXPECT_TRUE(text.appendN(nullptr, 3));
  EXPECT_TRUE(text.appendN("abc", 0));
  EXPECT_TRUE(text.appendN("abc", -2));
  EXPECT_TRUE(text.appendCharN('-', 0));
  EXPECT_EQ(textOf(text), "x");

  EXPECT_TRUE(text.appendN("a\0b", 3));
  EXPECT_TRUE(text.appendCharN('-', 3));
  // This form ends at the first zero byte, whereas appendN goes by its count and keeps the zero
  // inside "a\0b".
  EXPECT_TRUE(text.append("end\0ignored"));
  EXPECT_EQ(textOf(text), std::string("xa\0b---end", 10));
}

TEST(StringBufferStorage, ABufferWithoutBlockGrowsIntoOneOfItsOwn) {
  auto first = bufferWithoutBlock();
  auto second = bufferWithoutBlock();
  EXPECT_EQ(first->getString(), second->getString()) << "both point at the shared empty text";
  // These calls run while the text is still the shared one. A terminator or space written there
  // would reach all other buffers without a block, which the checks on the second buffer would
  // notice.
  first->clear();
  first->secureClear();
  first->trim2();
  first->toUpperCase();
  ASSERT_TRUE(first->append("grown"));
  EXPECT_EQ(textOf(*first), "grown");
  EXPECT_EQ(second->getSize(), 0);
  EXPECT_EQ(second->getString()[0], 0);
}

TEST(StringBufferStorage, SizesBeyondThe32BitLimitFailAndKeepTheText) {
  // The block itself needs 3 bytes, so construction works. Any growth adds the step, though: 2 + 1
  // + (INT_MAX - 2) + 1 is beyond the limit.
  StringBuffer text("ab", 2, INT_MAX - 2);
  EXPECT_FALSE(text.append("c"));
  EXPECT_FALSE(text.appendChar('c'));
  EXPECT_FALSE(text.prepend("c"));
  EXPECT_FALSE(text.expectNumBytes(1));
  EXPECT_EQ(textOf(text), "ab");
  // A failed call must leave the capacity alone too, not just the text.
  EXPECT_EQ(text.getCapacity(), 3);

  StringBuffer plain("abc");
  EXPECT_FALSE(plain.appendCharN(' ', INT_MAX));
  EXPECT_FALSE(plain.expectNumBytes(INT_MAX));
  EXPECT_EQ(textOf(plain), "abc");
}

TEST(StringBufferStorage, PrependAndSet) {
  StringBuffer text("world");
  ASSERT_TRUE(text.prepend("hello "));
  EXPECT_EQ(textOf(text), "hello world");
  // The source is "world" inside the text that has to move up, so its bytes must be secured before
  // the move.
  ASSERT_TRUE(text.prepend(text.getString() + 6));
  EXPECT_EQ(textOf(text), "worldhello world");
  EXPECT_TRUE(text.prepend(nullptr));
  EXPECT_EQ(textOf(text), "worldhello world");

  // Source and destination overlap, as the tail of the text is moved to its start.
  ASSERT_TRUE(text.setString(text.getString() + 5));
  EXPECT_EQ(textOf(text), "hello world");
  ASSERT_TRUE(text.setString(nullptr));
  EXPECT_EQ(textOf(text), "");

  StringBuffer zeros("a\0b", 3, 0);
  ASSERT_TRUE(text.setSb(zeros));
  EXPECT_EQ(textOf(text), std::string("a\0b", 3));
  // Setting a buffer to itself must not clear it before reading.
  ASSERT_TRUE(text.setSb(text));
  EXPECT_EQ(textOf(text), std::string("a\0b", 3));

  StringBuffer shorter("0123456789");
  int capacity = shorter.getCapacity();
  ASSERT_TRUE(shorter.setString("xy"));
  EXPECT_EQ(textOf(shorter), "xy");
  // A shorter text reuses the block; setting does not shrink it.
  EXPECT_EQ(shorter.getCapacity(), capacity);
}

TEST(StringBufferStorage, AccessOutsideTheTextGivesZero) {
  StringBuffer text("ab");
  EXPECT_EQ(text.charAtSafe(-1), 0);
  EXPECT_EQ(text.charAtSafe(0), 'a');
  EXPECT_EQ(text.charAtSafe(1), 'b');
  EXPECT_EQ(text.charAtSafe(2), 0);
  EXPECT_EQ(text.lastChar(), 'b');
  EXPECT_EQ(*text.charAt(1), 'b');
  EXPECT_EQ(StringBuffer().lastChar(), 0);
}

// A value outside 0 to 2 is not ignored but resets the tag to 0.
TEST(StringBufferStorage, EncodingTagAcceptsOnlyItsThreeValues) {
  struct Case {
    int given;
    int stored;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {255, 0}};
  for (const auto& c : cases) {
    StringBuffer text;
    // Starting from 1 tells a reset to 0 from a tag left as it was.
    text.setEncodingTag(1);
    text.setEncodingTag(c.given);
    EXPECT_EQ(text.getEncodingTag(), c.stored) << c.given;
  }
}

// Spare bytes are counted as capacity minus length, terminator included. With 8 - 3 = 5 the block
// shrinks to 3 + 1 = 4, while 7 - 3 = 4 leaves both block and address as they are.
TEST(StringBufferStorage, MinimizeMemoryShrinksOnlyWhenMoreThanFourBytesAreSpare) {
  StringBuffer exact(8);
  exact.append("abc");
  ASSERT_EQ(exact.getCapacity(), exact.getSize() + 5);
  exact.minimizeMemory();
  EXPECT_EQ(exact.getCapacity(), 4);
  EXPECT_EQ(textOf(exact), "abc");

  StringBuffer spare(7);
  spare.append("abc");
  ASSERT_EQ(spare.getCapacity(), spare.getSize() + 4);
  const char* before = spare.getString();
  spare.minimizeMemory();
  EXPECT_EQ(spare.getCapacity(), 7);
  EXPECT_EQ(spare.getString(), before);
}

TEST(StringBufferStorage, SecureClearOverwritesTheTextWithSpaces) {
  StringBuffer secret("secret");
  const char* block = secret.getString();
  int capacity = secret.getCapacity();
  secret.secureClear();
  EXPECT_EQ(secret.getSize(), 0);
  EXPECT_EQ(secret.getCapacity(), capacity);
  // Must hold before the old pointer is read again: the bytes below are valid just because the
  // block was kept.
  ASSERT_EQ(secret.getString(), block);
  EXPECT_EQ(block[0], 0) << "the terminator now stands at the start";
  // Six letters were overwritten; the terminator took the first place, which leaves five spaces.
  EXPECT_EQ(std::string(block + 1, 5), "     ");
}

// The caller owns the returned block and gives it back with free, so it has to come from the C
// allocator. The buffer stays usable, with a capacity equal to its growth step.
TEST(StringBufferStorage, ReleaseDataHandsOverTheBlock) {
  StringBuffer text("abc");
  int length = -1;
  char* block = text.releaseData(&length);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(length, 3);
  EXPECT_STREQ(block, "abc");
  std::free(block);
  EXPECT_EQ(text.getSize(), 0);
  EXPECT_EQ(text.getCapacity(), text.getGrowthStep());
  EXPECT_TRUE(text.append("again"));
  EXPECT_EQ(textOf(text), "again");

  auto empty = bufferWithoutBlock();
  const char* shared = empty->getString();
  // The length argument may be null. A buffer without a block has to allocate one here, because
  // the caller will free what it gets.
  char* fresh = empty->releaseData(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, shared) << "the shared empty text is never handed out";
  EXPECT_EQ(fresh[0], 0);
  std::free(fresh);
}

TEST(StringBufferComparison, ComparesBytewiseAndFoldsOnlyAsciiLetters) {
  StringBuffer empty;
  StringBuffer abc("abc");
  StringBuffer upper("ABC");
  // C9 and E9 are the two cases of one accented letter in Latin-1. They must stay different, since
  // folding covers A to Z alone.
  StringBuffer latin("\xC9");
  StringBuffer latinLower("\xE9");
  // Comparison with a C string ends at the zero byte, so this equals "abc". Comparison with
  // another buffer looks at the lengths, 5 against 3, and fails.
  StringBuffer withZero("abc\0d", 5, 0);

  EXPECT_EQ(abc.compare("abc"), 0);
  EXPECT_LT(abc.compare("abd"), 0);
  EXPECT_GT(abc.compare("ab"), 0);
  EXPECT_LT(abc.compare("\xE0"), 0) << "bytes above 0x7F compare unsigned";

  struct Case {
    const char* what;
    // A reference, so the buffers above must outlive the table.
    const StringBuffer& buffer;
    const char* argument;
    bool equals;
    bool equalsIgnoreCase;
  } cases[] = {
      {"null against empty", empty, nullptr, true, true},
      {"null against text", abc, nullptr, false, false},
      {"same", abc, "abc", true, true},
      {"other case", upper, "abc", false, true},
      {"Latin-1 letters keep their case", latin, "\xE9", false, false},
      {"prefix", abc, "ab", false, false},
      {"longer", abc, "abcd", false, false},
      {"stops at the zero byte", withZero, "abc", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.buffer.equals(c.argument), c.equals);
    EXPECT_EQ(c.buffer.equalsIgnoreCase(c.argument), c.equalsIgnoreCase);
  }

  EXPECT_TRUE(abc.equalsSb(StringBuffer("abc")));
  EXPECT_TRUE(abc.equalsIgnoreCaseSb(upper));
  EXPECT_FALSE(latin.equalsIgnoreCaseSb(latinLower));
  EXPECT_FALSE(withZero.equalsSb(abc)) << "lengths differ";
  EXPECT_FALSE(withZero.equalsIgnoreCaseSb(abc));
}

// Null matches none of the four checks, while the empty string matches all of them.
// "xContent-Type" is one byte longer than the text, so an end check without a length test would
// start before the first byte.
TEST(StringBufferComparison, BeginsAndEndsWith) {
  StringBuffer text("Content-Type");
  struct Case {
    const char* argument;
    bool beginsWith;
    bool beginsWithIgnoreCase;
    bool endsWith;
    bool endsWithIgnoreCase;
  } cases[] = {
      {nullptr, false, false, false, false},
      {"", true, true, true, true},
      {"Content", true, true, false, false},
      {"content", false, true, false, false},
      {"Type", false, false, true, true},
      {"-TYPE", false, false, false, true},
      {"Content-Type", true, true, true, true},
      {"xContent-Type", false, false, false, false},
      {"Content-Types", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument != nullptr ? c.argument : "(null)");
    EXPECT_EQ(text.beginsWith(c.argument), c.beginsWith);
    EXPECT_EQ(text.beginsWithIgnoreCase(c.argument), c.beginsWithIgnoreCase);
    EXPECT_EQ(text.endsWith(c.argument), c.endsWith);
    EXPECT_EQ(text.endsWithIgnoreCase(c.argument), c.endsWithIgnoreCase);
  }
}

#if GTEST_HAS_DEATH_TEST
// Under the sanitizers the type check sees the dead object first; elsewhere
// the marker test must catch it.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* deadBufferMessage = "does not point to an object of type 'StringBuffer'";
#else
// The death test searches for this text in the error output of the dying process, so it must
// follow the wording of the check.
constexpr const char* deadBufferMessage = "internal consistency failure: StringBuffer";
#endif

// The object is built in local storage and destroyed by hand, so its memory stays in place for the
// marker to be read. Nothing destroys it a second time at the end of the scope. The append runs in
// a child process, which lets this one go on after the failure.
TEST(StringBufferValidityDeathTest, UsingADestroyedBufferIsAnInternalFailure) {
  std::aligned_storage_t<sizeof(StringBuffer), alignof(StringBuffer)> storage;
  auto* buffer = new (&storage) StringBuffer("alive");
  EXPECT_TRUE(buffer->checkValid());
  buffer->~StringBuffer();
  EXPECT_DEATH(buffer->append("x"), deadBufferMessage);
}
#endif

}  // namespace
