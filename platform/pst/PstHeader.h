#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pst/PstBytes.h"

// A block or page reference: its identifier and where it lies in the file.
struct PstBlockRef {
  uint64_t id = 0;
  uint64_t offset = 0;
};

// The fields of the Unicode file header that the writer keeps.
struct PstHeader {
  uint64_t nextPageId = 1;
  uint64_t nextBlockId = 4;
  uint32_t unique = 0;
  std::array<uint32_t, 32> nextNodeIndex{};
  uint64_t fileEnd = 0;
  uint64_t lastAllocationMap = 0;
  uint64_t allocationMapFree = 0;
  PstBlockRef nodeTree;
  PstBlockRef blockTree;
  uint8_t allocationMapValid = 0;
  uint8_t encryption = 0;
  // The header as the file had it: what the writer does not keep is written back unchanged.
  PstBytes read;

  // A header for an empty store, with the node counters where a new file starts them.
  static PstHeader fresh();
  // Only this value says the allocation maps may be trusted; older files also used 1.
  bool allocationMapsValid() const;
  void markAllocationMapsValid();
  PstBytes serialize() const;
  // False, with the reason, for anything but a Unicode store with sound checksums, plain or permuted.
  bool parse(const PstBytes& bytes, std::string& error);
};
