/*
 * Checks R250Generator against its own step rule, against a second generator and against the
 * runtime generator. A fake random source and a fake clock replace the system services, and
 * because first use fills the table from them, fresh generators can be compared word by word.
 * Several tests draw reference words first and then work out how many steps an operation spent.
 * The rest cover the busy flag, threads sharing one generator, and the process-wide generator
 * behind ZuradidRand.
 */
#include "mail/core/R250Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/RuntimeRand.h"
#include "mail/core/SecureRandom.h"
#include "mail/core/ZuradidRand.h"
#include "FakeServices.h"

namespace {

// Every generator here is seeded from the same fake source and clock, so two fresh generators yield the
// same words and one serves as the reference for the other.
class R250GeneratorTest : public ::testing::Test {
 protected:
  // Uses a generator of its own, so that the one under test loses no steps.
  std::vector<uint32_t> referenceWords(int count) {
    R250Generator reference;
    std::vector<uint32_t> words;
    for (int i = 0; i < count; ++i) words.push_back(reference.randomUnsigned());
    return words;
  }

  // Lowest byte first, the order in which randomBytes lays out a word.
  static std::vector<uint8_t> littleEndianBytes(const std::vector<uint32_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint32_t word : words)
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(word >> shift));
    return bytes;
  }

  static std::vector<uint8_t> contentOf(const DataBuffer& buffer) {
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getSize());
  }

  FakeClock clock;
  FakeRandomSource source;
  ScopedService<SystemClock> useClock{clock};
  ScopedService<SystemRandomSource> useSource{source};
};

TEST_F(R250GeneratorTest, TableComesFromTheSystemSourceWithStartBits) {
  R250Generator generator;
  generator.seedTable();
  EXPECT_EQ(source.calls, 1);

  uint8_t bytes[1000];
  FakeRandomSource sameSource;
  sameSource.fill(bytes, sizeof bytes);
  for (int index = 0; index < R250Generator::tableSize; ++index) {
    uint32_t word = uint32_t(bytes[4 * index]) | uint32_t(bytes[4 * index + 1]) << 8 |
                    uint32_t(bytes[4 * index + 2]) << 16 | uint32_t(bytes[4 * index + 3]) << 24;
    // There are 32 such indices: 3, 10, 17 and so on up to 220. The word at 3 + 7k gets bit 31 - k
    // set and the bits above it cleared; index 10 has k = 1, so it is masked with 0x7FFFFFFF and
    // then gets 0x40000000. With a different leading bit in each, none of these words is an XOR of
    // the others.
    bool startIndex = index >= 3 && index <= 220 && (index - 3) % 7 == 0;
    if (startIndex) {
      int k = (index - 3) / 7;
      word = (word & (0xFFFFFFFFu >> k)) | (0x80000000u >> k);
    }
    ASSERT_EQ(generator.tableWord(index), word) << "index " << index;
  }
}

TEST_F(R250GeneratorTest, FailingSystemSourceFallsBackToTheTickSeededRuntimeGenerator) {
  source.fails = true;
  clock.ticks = 424242;
  R250Generator generator;
  generator.seedTable();

  // The fallback fills from the last word down, three runtime draws a word.
  runtimeSrand(424242);
  // A runtime draw has 15 bits, so a word takes three: one for bits 17 to 31, one for bits 2 to
  // 16, and two bits of the third at the bottom. The order of the draws matters, hence the
  // separate statements. Index 249 lies beyond the last start index, so its word is stored as
  // drawn.
  uint32_t low = uint32_t(runtimeRand());
  uint32_t high = uint32_t(runtimeRand());
  uint32_t bottom = uint32_t(runtimeRand());
  EXPECT_EQ(generator.tableWord(249), (high << 17) | (low << 2) | (bottom & 3));

  for (int k = 0; k < 32; ++k) {
    uint32_t word = generator.tableWord(3 + 7 * k);
    EXPECT_EQ(word & (0x80000000u >> k), 0x80000000u >> k) << "start bit " << k;
    EXPECT_EQ(word & ~(0xFFFFFFFFu >> k) & ~(0x80000000u >> k), 0u) << "bits above start bit " << k;
  }
  EXPECT_NE(generator.tableWord(3) & 0x80000000u, 0u);

  // The secret path never takes the fallback.
  LogNull log;
  DataBuffer secret;
  // Content that is already there shows that the failed calls neither append nor clear anything.
  secret.appendBytes("keep", 4);
  EXPECT_FALSE(SecureRandom::appendBytes(16, secret, log));
  EXPECT_FALSE(SecureRandom::appendNonZeroBytes(16, secret, log));
  uint8_t key[16];
  EXPECT_FALSE(SecureRandom::fill(key, sizeof key, log));
  EXPECT_EQ(secret.getSize(), 4u);
  EXPECT_TRUE(secret.equalsBytes("keep", 4));
}

TEST_F(R250GeneratorTest, StepsFollowTheR250Rule) {
  R250Generator generator;
  generator.seedTable();
  std::vector<uint32_t> table;
  for (int index = 0; index < R250Generator::tableSize; ++index) table.push_back(generator.tableWord(index));
  // Three full turns of the table, so the second position wraps before the first.
  for (int n = 0; n < 750; ++n) {
    // The partner lies 103 places further on and wraps at p = 147, where it becomes index 0, a
    // word already replaced in this turn. Updating the copy in place reproduces that.
    int p = n % 250;
    table[p] ^= table[(p + 103) % 250];
    ASSERT_EQ(generator.randomUnsigned(), table[p]) << "step " << n;
  }
}

TEST_F(R250GeneratorTest, RandomIntStaysBelowTheUpperBound) {
  R250Generator generator;
  // Values run from 0 to 8, since the upper bound is excluded; the tenth slot stays unused.
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 20000; ++i) {
    uint32_t value = generator.randomInt(0, 9);
    ASSERT_LT(value, 9u);
    ++seen[value];
  }
  for (int value = 0; value < 9; ++value) EXPECT_GT(seen[value], 0) << value;
  // Equal bounds give back the bound itself, even at the top of the 32-bit range.
  EXPECT_EQ(generator.randomInt(5, 5), 5u);
  EXPECT_EQ(generator.randomInt(0xFFFFFFFF, 0xFFFFFFFF), 0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    uint32_t value = generator.randomInt(0xFFFFFF00u, 0xFFFFFFFFu);
    ASSERT_GE(value, 0xFFFFFF00u);
    ASSERT_LT(value, 0xFFFFFFFFu);
  }
}

TEST_F(R250GeneratorTest, RuntimeGeneratorIsReseededFromR250OnThe3002ndCall) {
  std::vector<uint32_t> words = referenceWords(2);

  // randomInt(0, 32768) hands back the runtime draw itself; equal bounds draw nothing but still count.
  R250Generator generator;
  // These calls bring the count to 3000 without touching the runtime generator. Call 3001 still
  // draws from the state seeded with the tick count, and call 3002 first reseeds it with the next
  // R250 word, words[0].
  for (int call = 1; call <= 3000; ++call) generator.randomInt(5, 5);
  uint32_t call3001 = generator.randomInt(0, 32768);
  uint32_t call3002 = generator.randomInt(0, 32768);
  uint32_t nextWord = generator.randomUnsigned();

  // The replay has to wait until the generator has made its draws. Both use the runtime state of
  // this thread, so seeding it earlier would change the results.
  runtimeSrand(clock.ticks);  // what first use seeded the runtime generator with
  EXPECT_EQ(call3001, uint32_t(runtimeRand()));
  runtimeSrand(words[0]);
  EXPECT_EQ(call3002, uint32_t(runtimeRand()));
  EXPECT_EQ(nextWord, words[1]) << "the reseed spends exactly one step";
}

TEST_F(R250GeneratorTest, RandomBytesSpendOneStepPerFourBytes) {
  std::vector<uint32_t> words = referenceWords(3);
  std::vector<uint8_t> expected = littleEndianBytes(words);

  R250Generator generator;
  DataBuffer out;
  out.appendBytes("ab", 2);
  // Zero and negative counts succeed and append nothing.
  EXPECT_TRUE(generator.randomBytes(0, out));
  EXPECT_TRUE(generator.randomBytes(-3, out));
  EXPECT_EQ(out.getSize(), 2u);

  // Five bytes take all of words[0] and the low byte of words[1]. The other three bytes of
  // words[1] are discarded, so the next step yields words[2].
  EXPECT_TRUE(generator.randomBytes(5, out));
  ASSERT_EQ(out.getSize(), 7u);
  std::vector<uint8_t> content = contentOf(out);
  EXPECT_EQ(std::vector<uint8_t>(content.begin() + 2, content.end()),
            std::vector<uint8_t>(expected.begin(), expected.begin() + 5));
  EXPECT_EQ(generator.randomUnsigned(), words[2]);
}

TEST_F(R250GeneratorTest, NonZeroBytesDropEveryWordThatHoldsAZero) {
  const int wordCount = 1000;
  std::vector<uint32_t> words = referenceWords(wordCount);
  std::vector<uint32_t> kept;
  for (uint32_t word : words) {
    // One zero byte rules out the whole word, not just that byte.
    if ((word & 0xFF) && (word & 0xFF00) && (word & 0xFF0000) && (word & 0xFF000000)) kept.push_back(word);
  }
  ASSERT_LT(kept.size(), words.size()) << "the fixed source should yield some words with a zero byte";
  std::vector<uint8_t> expected = littleEndianBytes(kept);

  R250Generator generator;
  DataBuffer out;
  // Two bytes short of the full run, so that the last kept word is used only in part.
  int32_t count = int32_t(expected.size()) - 2;
  EXPECT_TRUE(generator.randomNonZeroBytes(count, out));
  std::vector<uint8_t> content = contentOf(out);
  EXPECT_EQ(content, std::vector<uint8_t>(expected.begin(), expected.begin() + count));
}

TEST_F(R250GeneratorTest, BusyFlagWaitIsBoundedAtOneSecond) {
  R250Generator generator;
  generator.randomUnsigned();  // first use seeds the table, which takes the flag too
  ASSERT_TRUE(generator.lock());
  EXPECT_FALSE(generator.lock());
  // Twenty waits of 50 milliseconds make up the one second, after which lock gives up.
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>(20, 50));

  // A caller that could not get the flag still gets its number.
  clock.sleeps.clear();
  // The test still holds the flag here, so the call sits through all twenty waits and then steps
  // without it.
  generator.randomUnsigned();
  EXPECT_EQ(clock.sleeps.size(), 20u);

  generator.unlock();
  clock.sleeps.clear();
  EXPECT_TRUE(generator.lock());
  EXPECT_TRUE(clock.sleeps.empty());
  generator.unlock();
}

// Waits without the clock's bookkeeping, so that threads can share it.
class YieldingClock : public SystemClock {
 public:
  void sleep(uint32_t) override { std::this_thread::yield(); }
  uint32_t tickCount() override { return 123456; }
};

TEST(R250GeneratorThreads, ConcurrentCallersShareOneSequenceWithoutLosingSteps) {
  YieldingClock clock;
  FakeRandomSource source;
  ScopedService<SystemClock> useClock(clock);
  ScopedService<SystemRandomSource> useSource(source);

  const int threadCount = 4;
  const int wordsPerThread = 2000;
  std::vector<uint32_t> expected;
  {
    R250Generator reference;
    for (int i = 0; i < threadCount * wordsPerThread; ++i) expected.push_back(reference.randomUnsigned());
  }

  // Words as single steps and as byte runs, racing for the busy flag.
  R250Generator shared;
  // Sized before the threads start, so the outer vector never moves while they run; each thread
  // appends only to its own element and needs no lock for it.
  std::vector<std::vector<uint32_t>> drawn(threadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&shared, &drawn, t, wordsPerThread] {
      // Each thread takes 1000 single words and then 4000 bytes, which is another 1000 words. Four
      // threads thus use up the 8000 expected ones.
      for (int i = 0; i < wordsPerThread / 2; ++i) drawn[size_t(t)].push_back(shared.randomUnsigned());
      DataBuffer bytes;
      shared.randomBytes(wordsPerThread / 2 * 4, bytes);
      for (uint32_t offset = 0; offset + 4 <= bytes.getSize(); offset += 4) {
        const uint8_t* b = bytes.getData() + offset;
        drawn[size_t(t)].push_back(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<uint32_t> all;
  for (const std::vector<uint32_t>& words : drawn) all.insert(all.end(), words.begin(), words.end());
  // Scheduling decides which thread gets which word, so only the sorted collections can be
  // compared. A step lost or handed out twice would still show up as a difference.
  std::sort(all.begin(), all.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
}

TEST_F(R250GeneratorTest, ProcessGeneratorServesEveryOperation) {
  DataBuffer out;
  EXPECT_TRUE(ZuradidRand::randomBytes(37, out));
  EXPECT_EQ(out.getSize(), 37u);
  EXPECT_TRUE(ZuradidRand::randomNonZeroBytes(50, out));
  ASSERT_EQ(out.getSize(), 87u);
  // The check starts at 37 because the bytes of the first call may well be zero.
  for (uint32_t i = 37; i < 87; ++i) EXPECT_NE(out.getData()[i], 0);
  for (int i = 0; i < 100; ++i) {
    uint32_t value = ZuradidRand::randomInt(10, 20);
    ASSERT_GE(value, 10u);
    ASSERT_LT(value, 20u);
  }
  // Reseeding draws a fresh table from the (fake) system source, so the
  // process generator then runs exactly as a fresh one does.
  ZuradidRand::reseed(99);
  std::vector<uint32_t> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(ZuradidRand::randomUnsigned());
  R250Generator reference;
  // Reseeded the same way as the process generator, so both start from equal state.
  reference.reseed(99);
  std::vector<uint32_t> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(reference.randomUnsigned());
  EXPECT_EQ(drawn, expected);
}

}  // namespace
