#include "platform/pst/PstTableLayout.h"

#include <algorithm>

#include "platform/pst/PstLayout.h"
#include "platform/pst/PstProperty.h"

namespace {

// The width of a column's cell: fixed values in place, variable ones as a 4-byte reference.
uint8_t cellSize(uint32_t tag) {
  size_t size = PstProperty::fixedSize(static_cast<uint16_t>(tag));
  return static_cast<uint8_t>(size == 0 ? 4 : size);
}

}  // namespace

// The row identifier and version lead, then the cells from widest to narrowest,
// then one existence bit per column.
PstTableLayout PstTableLayout::of(const std::vector<uint32_t>& tags) {
  std::vector<uint32_t> all{kRowIdTag, kRowVersionTag};
  for (uint32_t tag : tags)
    if (std::find(all.begin(), all.end(), tag) == all.end()) all.push_back(tag);
  PstTableLayout layout;
  uint16_t offset = 0;
  auto place = [&](size_t i) {
    layout.columns.push_back({all[i], offset, cellSize(all[i]), static_cast<uint8_t>(i)});
    offset += cellSize(all[i]);
  };
  auto placeAll = [&](uint8_t size) {
    for (size_t i = 2; i < all.size(); ++i)
      if (cellSize(all[i]) == size) place(i);
  };
  place(0);
  place(1);
  placeAll(8);
  placeAll(4);
  layout.ends[0] = offset;
  placeAll(2);
  layout.ends[1] = offset;
  placeAll(1);
  layout.ends[2] = offset;
  layout.ends[3] = static_cast<uint16_t>(offset + (all.size() + 7) / 8);
  return layout;
}

PstBytes PstTableLayout::info(uint32_t rowIndex, uint32_t rowData) const {
  std::vector<Column> sorted = columns;
  std::sort(sorted.begin(), sorted.end(), [](const Column& a, const Column& b) { return a.tag < b.tag; });
  PstBytes info{pst::kClientTable, static_cast<uint8_t>(sorted.size())};
  for (uint16_t end : ends) putLittle(info, end, 2);
  putLittle(info, rowIndex, 4);
  putLittle(info, rowData, 4);
  putLittle(info, 0, 4);
  for (const Column& column : sorted) {
    putLittle(info, column.tag, 4);
    putLittle(info, column.offset, 2);
    info.push_back(column.size);
    info.push_back(column.bit);
  }
  return info;
}
