#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

// Which chunks of a node's new content may differ from what the node holds, for a
// writer that knows: the other chunks keep their blocks without being compared.
struct PstNodeChanges {
  std::set<size_t> chunks;
  // By subnode identifier; a subnode not named here holds what it held.
  std::map<uint32_t, std::set<size_t>> subnodes;
};
