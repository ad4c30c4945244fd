/*
 * Checks the tables that EncodingConvert loads for each code page: selected mappings, which pages
 * share tables or have none, how many records they hold, and that simultaneous first loads yield
 * one table. A test calls a load function and then fetches the table by page number. Single-byte
 * pages read through a UnicodeLookup and multibyte ones through a HashConvert map, while writing
 * uses a HashConvert map for both. Loaded tables are shared across the process, so comparing
 * pointers tells one shared table from two equal ones, and the concurrency test needs a process of
 * its own.
 */
#include "mail/charset/EncodingConvert.h"
#include "mail/charset/HashConvert.h"
#include "mail/charset/UnicodeLookup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Value of a code unit in a from-Unicode map, a two-byte code marked by bit
// 16; -1 for none.
constexpr int twoBytes = 0x10000;

int fromUnicode(const HashConvert& map, uint16_t unit) {
  uint8_t key[2] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
  uint8_t value[4];
  uint32_t length = 0;
  map.hcLookup(key, 2, value, length);
  if (length == 0) return -1;
  // Shifts bind tighter than '|', so the code 88 9F becomes 0x10000 | 0x8800 | 0x9F = 0x1889F,
  // which no single byte can equal.
  return length == 1 ? value[0] : twoBytes | value[0] << 8 | value[1];
}

const HashConvert& loadedFromUnicode(int codePage) {
  EncodingConvert::loadFromUnicodeTable(codePage);
  const HashConvert* map = EncodingConvert::fromUnicodeMap(codePage);
  EXPECT_NE(map, nullptr) << codePage;
  // A function that returns a value cannot use ASSERT, so after a failed expectation the caller
  // gets this empty map instead of a null dereference. It is static because the reference outlives
  // the call.
  static HashConvert empty;
  return map ? *map : empty;
}

const UnicodeLookup& loadedLookup(int codePage) {
  EncodingConvert::loadToUnicodeTable(codePage);
  const UnicodeLookup* lookup = EncodingConvert::toUnicodeLookup(codePage);
  EXPECT_NE(lookup, nullptr) << codePage;
  static UnicodeLookup empty;
  return lookup ? *lookup : empty;
}

TEST(CodePageTables, WindowsLatinLeavesItsUndefinedBytesUnmapped) {
  const UnicodeLookup& lookup = loadedLookup(1252);
  for (int b = 1; b < 0x80; ++b) EXPECT_EQ(lookup.units[b], b);
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(lookup.units[b], 0) << b;
  EXPECT_EQ(lookup.units[0x80], 0x20AC);
  EXPECT_EQ(lookup.units[0xE9], 0xE9);
  // Loading again must keep the existing table, or references taken earlier would no longer be the
  // current one.
  EncodingConvert::loadToUnicodeTable(1252);
  EXPECT_EQ(EncodingConvert::toUnicodeLookup(1252), &lookup);
}

TEST(CodePageTables, Latin1EqualsWindowsLatin) {
  const UnicodeLookup& latin1 = loadedLookup(28591);
  const UnicodeLookup& windows = loadedLookup(1252);
  // Equal contents in separate objects: on 28591, too, byte 0x80 reads as U+20AC.
  EXPECT_NE(&latin1, &windows);
  EXPECT_EQ(std::memcmp(latin1.units, windows.units, sizeof latin1.units), 0);
  const HashConvert& latin1From = loadedFromUnicode(28591);
  const HashConvert& windowsFrom = loadedFromUnicode(1252);
  for (uint32_t unit = 0; unit < 0x10000; ++unit)
    ASSERT_EQ(fromUnicode(latin1From, static_cast<uint16_t>(unit)),
              fromUnicode(windowsFrom, static_cast<uint16_t>(unit)))
        << unit;
}

TEST(CodePageTables, JapaneseSpecialMappings) {
  const HashConvert& windows = loadedFromUnicode(932);
  // On 932 the no-break space is written as a plain space and the yen sign as byte 5C. Page 10001
  // has a byte of its own for the first and nothing for the second.
  EXPECT_EQ(fromUnicode(windows, 0x00A0), 0x20);
  EXPECT_EQ(fromUnicode(windows, 0x00A5), 0x5C);
  EXPECT_EQ(windows.getTableFlag(), 1);
  const HashConvert& mac = loadedFromUnicode(10001);
  EXPECT_EQ(fromUnicode(mac, 0x00A0), 0xA0);
  EXPECT_EQ(fromUnicode(mac, 0x00A5), -1);
  EXPECT_EQ(fromUnicode(mac, 0x00A9), 0xFD);
  EXPECT_EQ(fromUnicode(mac, 0x2122), 0xFE);
}

TEST(CodePageTables, MacJapaneseToUnicodeComesFromItsFromUnicodeMap) {
  EncodingConvert::loadToUnicodeTable(10001);
  const HashConvert* toUnicode = EncodingConvert::toUnicodeMap(10001);
  ASSERT_NE(toUnicode, nullptr);
  // Only the to-Unicode load is called above, yet the from-Unicode map must be there as well.
  EXPECT_NE(EncodingConvert::fromUnicodeMap(10001), nullptr);
  EXPECT_EQ(toUnicode->getTableFlag(), 1);
  uint8_t key[2] = {0x88, 0x9F};
  uint8_t value[2];
  uint32_t length = 0;
  toUnicode->hcLookup(key, 2, value, length);
  ASSERT_EQ(length, 2u);
  // The key is given lead byte first, but the resulting unit comes low byte first: 9C 4E is
  // U+4E9C.
  EXPECT_EQ(value[0] | value[1] << 8, 0x4E9C);
}

TEST(CodePageTables, HzSharesTheTablesOf936) {
  // Each direction is loaded under a different one of the two numbers, and both numbers must then
  // find both maps.
  EncodingConvert::loadToUnicodeTable(52936);
  EncodingConvert::loadFromUnicodeTable(936);
  EXPECT_NE(EncodingConvert::toUnicodeMap(936), nullptr);
  EXPECT_EQ(EncodingConvert::toUnicodeMap(52936), EncodingConvert::toUnicodeMap(936));
  EXPECT_EQ(EncodingConvert::fromUnicodeMap(52936), EncodingConvert::fromUnicodeMap(936));
}

TEST(CodePageTables, PagesWithoutTablesStayEmpty) {
  // Loading a page without tables, or an unknown one such as 12345, is allowed and leaves the
  // getters returning null.
  for (int codePage : {0, 1200, 65001, 50220, 20932, 12345}) {
    EncodingConvert::loadToUnicodeTable(codePage);
    EncodingConvert::loadFromUnicodeTable(codePage);
    EXPECT_EQ(EncodingConvert::toUnicodeLookup(codePage), nullptr) << codePage;
    EXPECT_EQ(EncodingConvert::toUnicodeMap(codePage), nullptr) << codePage;
    EXPECT_EQ(EncodingConvert::fromUnicodeMap(codePage), nullptr) << codePage;
  }
  EncodingConvert::loadToUnicodeTable(1250);
  EXPECT_EQ(EncodingConvert::toUnicodeMap(1250), nullptr) << "a single-byte page reads through its lookup";
}

// Records of a multibyte page, counted in its from-Unicode map: every stored
// record gives its code unit a value, one byte or two.
struct RecordCounts {
  int singleByte = 0;
  int doubleByte = 0;
};

RecordCounts countRecords(const HashConvert& map) {
  RecordCounts counts;
  for (uint32_t unit = 1; unit < 0x10000; ++unit) {
    int value = fromUnicode(map, static_cast<uint16_t>(unit));
    // This has to come before the bit test: -1 has all bits set and would count as a two-byte
    // code.
    if (value < 0) continue;
    if (value & twoBytes)
      ++counts.doubleByte;
    else
      ++counts.singleByte;
  }
  return counts;
}

TEST(CodePageTables, MultiBytePagesHoldTheirRecords) {
  // The single-byte counts are below the 127 units from U+0001 to U+007F, so these maps do not
  // hold all of ASCII. 51936 repeats the counts of 936.
  const struct {
    int codePage;
    int singleByte;
    int doubleByte;
  } cases[] = {
      {932, 70, 9206},  {936, 3, 23940},  {949, 3, 17236},   {950, 3, 19710},
      {51932, 7, 9269}, {51949, 3, 8414}, {1361, 16, 17252}, {51936, 3, 23940},
  };
  for (const auto& c : cases) {
    RecordCounts counts = countRecords(loadedFromUnicode(c.codePage));
    EXPECT_EQ(counts.singleByte, c.singleByte) << c.codePage;
    EXPECT_EQ(counts.doubleByte, c.doubleByte) << c.codePage;
  }
}

TEST(CodePageTables, MacJapaneseDiffersFromWindowsJapaneseAsStored) {
  const HashConvert& windows = loadedFromUnicode(932);
  const HashConvert& mac = loadedFromUnicode(10001);
  int removed = 0;
  int singleByteReplaced = 0;
  int doubleByteReplaced = 0;
  for (uint32_t unit = 1; unit < 0x10000; ++unit) {
    int before = fromUnicode(windows, static_cast<uint16_t>(unit));
    int after = fromUnicode(mac, static_cast<uint16_t>(unit));
    if (after == before) continue;
    // Sorted by what 10001 gives, so a unit that 932 lacks would count as replaced too. U+00A5 is
    // among the removed, and U+00A0, which goes from 20 to A0, among the single-byte ones. The
    // negative test comes first because -1 also has bit 16 set.
    if (after < 0)
      ++removed;
    else if (after & twoBytes)
      ++doubleByteReplaced;
    else
      ++singleByteReplaced;
  }
  EXPECT_EQ(removed, 6);
  EXPECT_EQ(singleByteReplaced, 3);
  EXPECT_EQ(doubleByteReplaced, 81);
}

// The first requests for a table come from many threads at once: all of them
// must see one table. The test runs in a fresh process, so that no other test
// has built the tables yet; a second build would also leak, which the
// sanitizer build reports at the child's exit.
void loadConcurrentlyAndExit() {
  const int pages[] = {949, 1361, 20880, 10001, 51949, 52936};
  constexpr int threadCount = 8;
  // Sized before the threads start, so each thread appends to its own inner vector and no lock is
  // needed.
  std::vector<std::vector<const void*>> seen(threadCount);
  // Holds the threads back until all exist, so that their first loads really overlap.
  std::atomic<bool> start{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    // The index is captured by value because the loop goes on changing it; the rest is captured by
    // reference and lives until the joins.
    threads.emplace_back([&seen, &pages, &start, t] {
      while (!start.load()) std::this_thread::yield();
      for (int page : pages) {
        EncodingConvert::loadToUnicodeTable(page);
        EncodingConvert::loadFromUnicodeTable(page);
        const void* toUnicode = EncodingConvert::toUnicodeMap(page);
        // A single-byte page such as 20880 has no to-Unicode map, so its lookup is recorded
        // instead.
        if (toUnicode == nullptr) toUnicode = EncodingConvert::toUnicodeLookup(page);
        seen[t].push_back(toUnicode);
        seen[t].push_back(EncodingConvert::fromUnicodeMap(page));
      }
    });
  }
  start.store(true);
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < threadCount; ++t) {
    for (size_t i = 0; i < seen[t].size(); ++i) {
      // The null test matters for thread 0, which is otherwise compared with itself.
      if (seen[t][i] == nullptr || seen[t][i] != seen[0][i]) {
        std::fprintf(stderr, "thread %d saw another table\n", t);
        std::exit(1);
      }
    }
  }
  // The parent test matches this text on stderr together with exit code 0.
  std::fprintf(stderr, "one table each\n");
  std::exit(0);
}

TEST(CodePageTablesDeathTest, ConcurrentFirstLoadsBuildOneTable) {
  // In this style the child starts the test program afresh and runs only this test, so it does not
  // inherit tables that other tests have loaded, as a plain fork would.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(loadConcurrentlyAndExit(), ::testing::ExitedWithCode(0), "one table each");
}

}  // namespace
