// Heaps, property contexts, table contexts and the name map as a damaged file may
// hold them: parsing must fail cleanly, never crash, hang or run out of memory.

#include "platform/pst/PstNameMap.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstTableContext.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte says how many bytes go to a subnode; the rest are heap pages of up to 8176 bytes.
  if (size < 1) return 0;
  size_t subnodeSize = std::min<size_t>(size - 1, data[0] * 16u);
  PstNodeContent content;
  PstSubnode subnode{0x3F, {}};
  subnode.content.chunks.emplace_back(data + 1, data + 1 + subnodeSize);
  content.subnodes.push_back(subnode);
  for (size_t at = 1 + subnodeSize; at < size; at += 8176)
    content.chunks.emplace_back(data + at, data + std::min(size, at + 8176));

  PstPropertyList properties;
  if (PstPropertyContext::parse(content, properties)) {
    PstNameMap names;
    names.parse(properties);
  }
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> rows;
  PstTableContext::parse(content, columns, rows);
  return 0;
}
