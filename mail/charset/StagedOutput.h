#pragma once

#include "mail/core/DataBuffer.h"

#include <cstdint>

// Collects converter output in a small local block and appends it to the
// buffer when the block is full and when the converter is done.
template <uint32_t blockSize>
class StagedOutput {
 public:
  explicit StagedOutput(DataBuffer& out) : out_(out) {}
  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;
  ~StagedOutput() { flush(); }

  void put(uint8_t byte) {
    if (count_ == blockSize) flush();
    block_[count_++] = byte;
  }

  void put(uint8_t first, uint8_t second) {
    put(first);
    put(second);
  }

  void flush() {
    if (count_ != 0) out_.appendBytes(block_, count_);
    count_ = 0;
  }

 private:
  DataBuffer& out_;
  uint8_t block_[blockSize];
  uint32_t count_ = 0;
};
