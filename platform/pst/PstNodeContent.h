#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstBytes.h"

struct PstSubnode;

// What a node holds: its data, one chunk per block, and the nodes private to it.
// A heap puts one of its pages in each chunk; a plain stream is cut into full blocks.
struct PstNodeContent {
  std::vector<PstBytes> chunks;
  std::vector<PstSubnode> subnodes;

  PstBytes joined() const;
  // A stream cut into chunks of the largest block size.
  static PstNodeContent fromStream(const PstBytes& stream);
  const PstSubnode* findSubnode(uint32_t id) const;
};

struct PstSubnode {
  uint32_t id = 0;
  PstNodeContent content;
};
