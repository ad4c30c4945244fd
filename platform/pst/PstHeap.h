#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstBytes.h"

// Builds a heap-on-node: small items packed into pages of one block each,
// addressed by heap identifiers (page number and item number).
class PstHeap {
 public:
  explicit PstHeap(uint8_t clientSignature) : clientSignature_(clientSignature) {}

  // Items are at most 3580 bytes; larger values belong in subnodes.
  uint32_t allocate(const PstBytes& item);
  // Puts an item of the same size in place of the allocated one, so that records
  // can come first and be filled once what they point to is allocated.
  void replace(uint32_t id, const PstBytes& item);
  void setRoot(uint32_t id) { root_ = id; }
  // The pages, one chunk per block of the node.
  std::vector<PstBytes> pages() const;

 private:
  struct Page {
    std::vector<PstBytes> items;
    size_t used = 0;
  };

  static size_t headerSize(size_t pageIndex);
  static size_t pageMapSize(size_t itemCount);
  PstBytes buildPage(size_t index) const;

  uint8_t clientSignature_;
  uint32_t root_ = 0;
  std::vector<Page> pages_;
};
