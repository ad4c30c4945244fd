#pragma once

#include <cstdint>

#include "platform/pst/PstHeap.h"
#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstNodeContent.h"

// Where variable-size values of a property or table context live: small ones as
// heap items, the rest as subnodes of the same node.
class PstValueStore {
 public:
  // Subnodes made here take identifiers from the index given on.
  PstValueStore(PstHeap& heap, PstNodeContent& content, uint32_t nextSubnode = 1)
      : heap_(heap), content_(content), nextSubnode_(nextSubnode) {}

  // The heap or subnode identifier now holding the value.
  uint32_t store(const PstBytes& value);
  // The next identifier for a subnode of this node.
  uint32_t newSubnodeId();
  uint32_t nextSubnodeIndex() const { return nextSubnode_; }

  static bool load(const PstHeapReader& heap, const PstNodeContent& content, uint32_t id, PstBytes& value);

 private:
  PstHeap& heap_;
  PstNodeContent& content_;
  uint32_t nextSubnode_;
};
