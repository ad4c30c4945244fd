#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "platform/pst/PstBytes.h"

// Builds a heap-on-node: small items packed into pages of one block each,
// addressed by heap identifiers (page number and item number).
class PstHeap {
 public:
  // Identifiers number a heap's pages in sixteen bits.
  static constexpr size_t kMaxPages = 0x10000;

  explicit PstHeap(uint8_t clientSignature) : clientSignature_(clientSignature) {}

  // Items are at most 3580 bytes; larger values belong in subnodes.
  uint32_t allocate(const PstBytes& item) { return allocate(item.data(), item.size()); }
  uint32_t allocate(const uint8_t* item, size_t size);
  // Puts an item of the same size in place of the allocated one, so that records
  // can come first and be filled once what they point to is allocated.
  void replace(uint32_t id, const PstBytes& item);
  // Where the heap ends now. Dropping back to it lets go of every item allocated since,
  // and items allocated again are placed as they were the first time.
  struct Mark {
    size_t pages = 0;
    size_t items = 0;
  };
  Mark mark() const { return {pages_.size(), pages_.empty() ? 0 : pages_.back().ends.size()}; }
  void dropTo(const Mark& mark);
  void setRoot(uint32_t id);
  size_t pageCount() const { return pages_.size(); }
  // The pages, one chunk per block of the node.
  std::vector<PstBytes> pages() const;
  // Brings pages, as the last call left them, up to date: only the pages changed since
  // are built again, and their indexes go to changed.
  void update(std::vector<PstBytes>& pages, std::set<size_t>& changed);

 private:
  struct Page {
    // The items one after the other, and where each ends.
    PstBytes bytes;
    std::vector<uint16_t> ends;
    // The fill level the page had when last built, 0xFF before that.
    uint8_t builtLevel = 0xFF;
  };

  static size_t headerSize(size_t pageIndex);
  static size_t pageMapSize(size_t itemCount);
  // The page that records the fill level of that one.
  static size_t levelPageOf(size_t pageIndex);
  uint8_t levelOf(size_t pageIndex) const;
  PstBytes buildPage(size_t index) const;

  uint8_t clientSignature_;
  uint32_t root_ = 0;
  std::vector<Page> pages_;
  // Pages changed since the last update; an update after a drop also rebuilds the
  // level pages that listed the dropped ones.
  std::set<size_t> dirty_;
};
