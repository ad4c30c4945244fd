/*
 * Produces fast non-secret random numbers from a 250-word XOR table. The first draw seeds the
 * table once, and later draws go through step, which changes one word and moves both positions.
 * The busy flag keeps a whole fill together, while the table mutex protects each single step, so a
 * caller that timed out on the flag still cannot corrupt the table. Bounded integers come from the
 * runtime generator instead, which is reseeded from the table now and then.
 */
#include "mail/core/R250Generator.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/OsServices.h"
#include "mail/core/RuntimeRand.h"

namespace {

constexpr int secondLead = 103;  // the second position runs 103 places ahead: 250 - 147
constexpr int reseedAfterDraws = 3000;
constexpr int busyWaits = 20;
constexpr uint32_t busyWaitMilliseconds = 50;
constexpr int zeroWordsBeforeRefill = 100;

void storeLittleEndian(uint32_t word, uint8_t* bytes) {
  bytes[0] = uint8_t(word);
  bytes[1] = uint8_t(word >> 8);
  bytes[2] = uint8_t(word >> 16);
  bytes[3] = uint8_t(word >> 24);
}

// Masks each byte in place: 0x12003456 has a zero third byte, so the word is rejected.
bool hasZeroByte(uint32_t word) {
  return (word & 0xFF) == 0 || (word & 0xFF00) == 0 || (word & 0xFF0000) == 0 || (word & 0xFF000000) == 0;
}

// Space for count more bytes, so the fill does not reallocate as it goes.
bool reserve(DataBuffer& out, int32_t count) {
  // Summed in 64 bits so that a size near the 32-bit limit cannot wrap to a small one.
  uint64_t needed = uint64_t(out.getSize()) + uint64_t(count);
  return needed <= UINT32_MAX && out.ensureBuffer(uint32_t(needed));
}

}  // namespace

class R250Generator::BusyGuard {
 public:
  // lock may time out, so held_ records the result and the destructor releases only a flag this
  // guard took.
  explicit BusyGuard(R250Generator& generator) : generator_(generator), held_(generator.lock()) {}
  ~BusyGuard() {
    if (held_) generator_.unlock();
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  R250Generator& generator_;
  bool held_;
};

// Makes 20 tries with 50 ms of sleep after each, then a last one. The acquire here pairs with the
// release in unlock, so the next holder sees the previous holder's writes.
bool R250Generator::lock() {
  for (int wait = 0; wait < busyWaits; ++wait) {
    if (!busy_.exchange(true, std::memory_order_acquire)) return true;
    mkSleep(busyWaitMilliseconds);
  }
  return !busy_.exchange(true, std::memory_order_acquire);
}

void R250Generator::unlock() { busy_.store(false, std::memory_order_release); }

uint32_t R250Generator::tableWord(int index) {
  std::lock_guard<std::mutex> table(tableMutex_);
  return (index >= 0 && index < tableSize) ? table_[index] : 0;
}

uint32_t R250Generator::step() {
  std::lock_guard<std::mutex> table(tableMutex_);
  table_[first_] ^= table_[second_];
  uint32_t word = table_[first_];
  first_ = (first_ + 1) % tableSize;
  second_ = (second_ + 1) % tableSize;
  return word;
}

// Writes the table without locking, because seedTable already holds the table mutex and that mutex
// is not recursive.
void R250Generator::fillTableFromRuntimeRand() {
  runtimeSrand(mkGetTickCount());
  for (int index = tableSize - 1; index >= 0; --index) {
    uint32_t low = uint32_t(runtimeRand());
    uint32_t high = uint32_t(runtimeRand());
    uint32_t bottom = uint32_t(runtimeRand());
    // Joins three 15-bit draws into 32 bits: high fills bits 17 to 31, low bits 2 to 16, and
    // bottom the last two.
    table_[index] = (high << 17) | (low << 2) | (bottom & 3);
  }
}

void R250Generator::seedTable() {
  // The busy flag is taken before the table mutex. A caller that already holds the flag must
  // release it first, or this waits out the full second.
  BusyGuard busy(*this);
  std::lock_guard<std::mutex> table(tableMutex_);
  first_ = 0;
  second_ = secondLead;

  uint8_t bytes[tableSize * 4];
  if (getSystemRandomBytes(sizeof bytes, bytes)) {
    for (int index = 0; index < tableSize; ++index) {
      const uint8_t* word = bytes + 4 * index;
      table_[index] = uint32_t(word[0]) | uint32_t(word[1]) << 8 | uint32_t(word[2]) << 16 | uint32_t(word[3]) << 24;
    }
  } else {
    fillTableFromRuntimeRand();
  }

  // R250 needs 32 linearly independent words; this diagonal of start bits guarantees them.
  for (int k = 0; k < 32; ++k) {
    // The indexes run from 3 to 220, inside the table. For k = 1, word 10 gets bit 31 cleared and
    // bit 30 set, so each chosen word has its highest set bit one place lower than the one before.
    uint32_t& word = table_[3 + 7 * k];
    word = (word & (0xFFFFFFFFu >> k)) | (0x80000000u >> k);
  }
}

void R250Generator::seedOnFirstUse() {
  std::call_once(seeded_, [this] {
    runtimeSrand(mkGetTickCount());
    seedTable();
  });
}

void R250Generator::reseed(uint32_t seed) {
  runtimeSrand(seed);
  seedTable();
}

void R250Generator::reseedFromTickCount() { reseed(mkGetTickCount()); }

uint32_t R250Generator::randomUnsigned() {
  seedOnFirstUse();
  BusyGuard busy(*this);
  return step();
}

uint32_t R250Generator::randomInt(uint32_t low, uint32_t high) {
  seedOnFirstUse();
  // Racing callers may lose an increment or reseed twice; either is harmless.
  if (drawCounter_.load(std::memory_order_relaxed) > reseedAfterDraws) {
    // randomUnsigned takes the busy flag itself, so this method must not hold it here.
    runtimeSrand(randomUnsigned());
    drawCounter_.store(0, std::memory_order_relaxed);
  }
  drawCounter_.fetch_add(1, std::memory_order_relaxed);
  if (low == high) return low;

  // A draw is at most 32767, so the fraction stays below 1 and high is not reached: low 10, high
  // 20 and a draw of 16384 give 15. With low above high, the two clamps below end at high.
  double fraction = runtimeRand() / 32768.0;
  uint32_t value = low + uint32_t(fraction * double(uint32_t(high - low)));
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

bool R250Generator::randomBytes(int32_t count, DataBuffer& out) {
  seedOnFirstUse();
  if (count <= 0) return true;
  uint32_t startSize = out.getSize();
  if (!reserve(out, count)) return false;

  BusyGuard busy(*this);
  for (int32_t produced = 0; produced < count; produced += 4) {
    uint8_t bytes[4];
    storeLittleEndian(step(), bytes);
    // The last word may be used in part: a count of 6 takes 4 bytes, then 2.
    uint32_t take = count - produced < 4 ? uint32_t(count - produced) : 4;
    if (!out.appendBytes(bytes, take)) {
      out.shorten(out.getSize() - startSize);
      return false;
    }
  }
  return true;
}

bool R250Generator::randomNonZeroBytes(int32_t count, DataBuffer& out) {
  seedOnFirstUse();
  if (count <= 0) return true;
  uint32_t startSize = out.getSize();
  if (!reserve(out, count)) return false;

  // Locked by hand rather than with BusyGuard, because the refill must release the flag midway and
  // take it again.
  bool held = lock();
  int misses = 0;
  int32_t produced = 0;
  while (produced < count) {
    uint32_t word = step();
    // The whole word is dropped, not just its zero byte. Since most random words pass, a long run
    // of misses points to a table stuck at zeros, and reseeding gets out of it.
    if (hasZeroByte(word)) {
      if (++misses > zeroWordsBeforeRefill) {
        // The refill takes the busy flag itself.
        if (held) unlock();
        seedTable();
        held = lock();
        misses = 0;
      }
      continue;
    }
    misses = 0;
    uint8_t bytes[4];
    storeLittleEndian(word, bytes);
    uint32_t take = count - produced < 4 ? uint32_t(count - produced) : 4;
    if (!out.appendBytes(bytes, take)) {
      out.shorten(out.getSize() - startSize);
      // Leaves the loop instead of returning, so the unlock below still runs; produced is then
      // short of count and the result is false.
      break;
    }
    produced += int32_t(take);
  }
  if (held) unlock();
  return produced == count;
}
