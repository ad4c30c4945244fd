#pragma once

#include <cstdint>
#include <cstring>

// The inflater's input: chunks kept as they arrive, one slot each, read as one
// stream of bits, least significant bit first. The reader looks through a
// window of four bytes; where those straddle slots they are copied into a
// small stitch area, with zeros standing in for bytes that have not arrived.
class CircBuf {
 public:
  // Where the reader stands; taking one and restoring it undoes the drops made
  // in between, as long as no chunk was appended meanwhile.
  struct Position {
    uint32_t head;
    uint32_t offset;
    uint32_t bitOffset;
    uint64_t available;
  };

  CircBuf();
  virtual ~CircBuf();
  CircBuf(const CircBuf&) = delete;
  CircBuf& operator=(const CircBuf&) = delete;

  // Frees every chunk and returns to the state of a new ring.
  void reset();
  // Adds a chunk; it is readable at once. False only when memory runs out.
  bool append(const uint8_t* bytes, uint32_t count);

  // At least 16 bits starting at the reader, valid as far as input is buffered.
  uint32_t peekBits() const {
    uint32_t word;
    std::memcpy(&word, window_, sizeof word);
    return word >> bitOffset_;
  }
  // Consumes n bits (1 to 16); false, consuming nothing, when they are not all buffered.
  bool dropBits(uint32_t n) {
    if (available_ < 4 && bitOffset_ + n > available_ * 8) return false;
    bitOffset_ += n;
    if (bitOffset_ > 15) {
      bitOffset_ -= 16;
      offset_ += 2;
      available_ -= 2;
      if (roomInBlock_ >= 2) {
        roomInBlock_ -= 2;
        window_ += 2;
      } else {
        moveWindowToNextBlock();
      }
    }
    return true;
  }
  uint32_t bitsToByteBoundary() const { return (8 - (bitOffset_ & 7)) & 7; }
  // Copies up to n whole bytes to destination and consumes them; the reader
  // must stand on a byte boundary. Returns how many there were.
  uint32_t takeBytes(uint8_t* destination, uint32_t n);

  bool hasBytes(uint32_t n) const;
  // As hasBytes; when false, count is the number of unread bytes.
  bool countBytes(uint32_t n, uint32_t& count) const;
  // False until the first chunk after construction or reset.
  bool hasInput() const { return window_ != nullptr; }

  Position position() const { return {head_, offset_, bitOffset_, available_}; }
  void restore(const Position& position);

 private:
  static constexpr uint32_t initialSlots = 400;
  // Spare bytes after every chunk, so that a block is reused for a slightly larger one.
  static constexpr uint32_t slack = 8;

  bool allocateSlots(uint32_t count);
  void freeSlots();
  bool grow();
  uint32_t next(uint32_t slot) const { return slot + 1 == slotCount_ ? 0 : slot + 1; }
  void moveWindowToNextBlock();
  void startBlock();

  uint32_t slotCount_ = 0;
  uint32_t* capacities_ = nullptr;
  uint32_t* lengths_ = nullptr;
  uint8_t** blocks_ = nullptr;
  uint8_t stitch_[4] = {};
  uint32_t head_ = 0;
  uint32_t offset_ = 0;
  uint32_t tail_ = 0;
  const uint8_t* window_ = nullptr;
  bool windowInStitch_ = false;
  // How far the window may still move inside the head block; 0 while stitched.
  uint32_t roomInBlock_ = 0;
  uint32_t bitOffset_ = 0;
  // Unread bytes from the window's first byte on, across every readable slot.
  uint64_t available_ = 0;
};
