#include "mail/core/CircBuf.h"

#include <cstdlib>

CircBuf::CircBuf() { allocateSlots(initialSlots); }

CircBuf::~CircBuf() { freeSlots(); }

bool CircBuf::allocateSlots(uint32_t count) {
  capacities_ = static_cast<uint32_t*>(std::calloc(count, sizeof *capacities_));
  lengths_ = static_cast<uint32_t*>(std::calloc(count, sizeof *lengths_));
  blocks_ = static_cast<uint8_t**>(std::calloc(count, sizeof *blocks_));
  if (capacities_ == nullptr || lengths_ == nullptr || blocks_ == nullptr) {
    freeSlots();
    return false;
  }
  slotCount_ = count;
  return true;
}

void CircBuf::freeSlots() {
  for (uint32_t slot = 0; blocks_ != nullptr && slot < slotCount_; ++slot) std::free(blocks_[slot]);
  std::free(capacities_);
  std::free(lengths_);
  std::free(blocks_);
  capacities_ = nullptr;
  lengths_ = nullptr;
  blocks_ = nullptr;
  slotCount_ = 0;
}

void CircBuf::reset() {
  freeSlots();
  allocateSlots(initialSlots);
  head_ = 0;
  offset_ = 0;
  tail_ = 0;
  window_ = nullptr;
  windowInStitch_ = false;
  roomInBlock_ = 0;
  bitOffset_ = 0;
  available_ = 0;
  std::memset(stitch_, 0, sizeof stitch_);
}

// A full ring doubles rather than overwrite unread input: a caller that feeds
// many small pieces while the inflater waits for a long stored block needs them all.
bool CircBuf::grow() {
  uint32_t oldCount = slotCount_;
  uint32_t* oldCapacities = capacities_;
  uint32_t* oldLengths = lengths_;
  uint8_t** oldBlocks = blocks_;
  if (oldCount > UINT32_MAX / 2 || !allocateSlots(oldCount == 0 ? initialSlots : oldCount * 2)) {
    capacities_ = oldCapacities;
    lengths_ = oldLengths;
    blocks_ = oldBlocks;
    slotCount_ = oldCount;
    return false;
  }
  // Readable slots move to the front in reading order; the free ones follow with their blocks.
  for (uint32_t i = 0; i < oldCount; ++i) {
    uint32_t from = (head_ + i) % oldCount;
    capacities_[i] = oldCapacities[from];
    lengths_[i] = oldLengths[from];
    blocks_[i] = oldBlocks[from];
  }
  tail_ = oldCount == 0 ? 0 : (tail_ + oldCount - head_) % oldCount;
  head_ = 0;
  std::free(oldCapacities);
  std::free(oldLengths);
  std::free(oldBlocks);
  return true;
}

bool CircBuf::append(const uint8_t* bytes, uint32_t count) {
  if (bytes == nullptr || count == 0) return true;
  // One slot always stays free, so that head equal to tail means empty.
  if ((slotCount_ == 0 || next(tail_) == head_) && !grow()) return false;
  if (count > UINT32_MAX - slack) return false;
  if (capacities_[tail_] < count + slack) {
    std::free(blocks_[tail_]);
    blocks_[tail_] = static_cast<uint8_t*>(std::malloc(count + slack));
    capacities_[tail_] = blocks_[tail_] != nullptr ? count + slack : 0;
    if (blocks_[tail_] == nullptr) return false;
  }
  std::memcpy(blocks_[tail_], bytes, count);
  lengths_[tail_] = count;
  tail_ = next(tail_);
  available_ += count;
  if (window_ == nullptr || windowInStitch_) startBlock();
  return true;
}

// Points the window at the reader's four bytes: inside the head block when they
// all lie there, otherwise assembled in the stitch area from as many slots as
// it takes, zeros standing in for bytes still to come. Called again whenever a
// chunk arrives while the window is stitched, so stand-ins never outlive their bytes.
void CircBuf::startBlock() {
  if (head_ != tail_ && offset_ + 4 <= lengths_[head_]) {
    window_ = blocks_[head_] + offset_;
    windowInStitch_ = false;
    roomInBlock_ = lengths_[head_] - offset_ - 4;
    return;
  }
  std::memset(stitch_, 0, sizeof stitch_);
  uint32_t filled = 0;
  uint32_t from = offset_;
  for (uint32_t slot = head_; filled < 4 && slot != tail_; slot = next(slot), from = 0) {
    uint32_t take = lengths_[slot] - from;
    if (take > 4 - filled) take = 4 - filled;
    std::memcpy(stitch_ + filled, blocks_[slot] + from, take);
    filled += take;
  }
  window_ = stitch_;
  windowInStitch_ = true;
  roomInBlock_ = 0;
}

void CircBuf::moveWindowToNextBlock() {
  while (head_ != tail_ && offset_ >= lengths_[head_]) {
    offset_ -= lengths_[head_];
    head_ = next(head_);
  }
  startBlock();
}

uint32_t CircBuf::takeBytes(uint8_t* destination, uint32_t n) {
  uint32_t skipped = bitOffset_ / 8;
  if (available_ - skipped < n) n = static_cast<uint32_t>(available_ - skipped);
  uint32_t from = offset_ + skipped;
  uint32_t copied = 0;
  while (copied < n) {
    while (from >= lengths_[head_]) {
      from -= lengths_[head_];
      head_ = next(head_);
    }
    uint32_t take = lengths_[head_] - from;
    if (take > n - copied) take = n - copied;
    std::memcpy(destination + copied, blocks_[head_] + from, take);
    copied += take;
    from += take;
  }
  available_ -= skipped + copied;
  offset_ = from;
  bitOffset_ = 0;
  while (head_ != tail_ && offset_ >= lengths_[head_]) {
    offset_ -= lengths_[head_];
    head_ = next(head_);
  }
  startBlock();
  return copied;
}

bool CircBuf::countBytes(uint32_t n, uint32_t& count) const {
  uint64_t unread = available_;
  if (bitOffset_ > 7 && unread > 0) --unread;
  if (unread >= n) return true;
  count = static_cast<uint32_t>(unread);
  return false;
}

bool CircBuf::hasBytes(uint32_t n) const {
  uint32_t count = 0;
  return countBytes(n, count);
}

void CircBuf::restore(const Position& position) {
  head_ = position.head;
  offset_ = position.offset;
  bitOffset_ = position.bitOffset;
  available_ = position.available;
  startBlock();
}
