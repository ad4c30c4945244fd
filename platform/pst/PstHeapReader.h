#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstBytes.h"

// Reads items out of the pages of a heap-on-node.
class PstHeapReader {
 public:
  // False when the first page is not a heap of that client signature.
  bool load(const std::vector<PstBytes>& pages, uint8_t clientSignature);
  uint32_t root() const { return root_; }
  // False for an identifier that names no item.
  bool item(uint32_t id, PstBytes& out) const;

 private:
  const std::vector<PstBytes>* pages_ = nullptr;
  uint32_t root_ = 0;
};
