/*
 * Joins a node's chunks into one stream, cuts a stream into chunks that each fit a block, and
 * finds a subnode by a linear search.
 */
#include "platform/pst/PstNodeContent.h"

#include <algorithm>

#include "platform/pst/PstLayout.h"

PstBytes PstNodeContent::joined() const {
  PstBytes stream;
  for (const PstBytes& chunk : chunks) putBytes(stream, chunk);
  return stream;
}

PstNodeContent PstNodeContent::fromStream(const PstBytes& stream) {
  PstNodeContent content;
  // A full chunk is 8192 - 16 = 8176 bytes, so 10000 bytes become chunks of 8176 and 1824.
  for (size_t first = 0; first < stream.size(); first += pst::kMaxBlockData) {
    size_t last = std::min<size_t>(stream.size(), first + pst::kMaxBlockData);
    content.chunks.emplace_back(stream.begin() + first, stream.begin() + last);
  }
  // An empty stream skips the loop, yet the result still has one chunk, an empty one.
  if (content.chunks.empty()) content.chunks.emplace_back();
  return content;
}

const PstSubnode* PstNodeContent::findSubnode(uint32_t id) const {
  auto found = std::find_if(subnodes.begin(), subnodes.end(), [id](const PstSubnode& s) { return s.id == id; });
  return found == subnodes.end() ? nullptr : &*found;
}
