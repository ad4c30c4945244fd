#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstBytes.h"

// Where each column's cell sits in a table's fixed-width rows.
struct PstTableLayout {
  struct Column {
    uint32_t tag;
    uint16_t offset;
    uint8_t size;
    uint8_t bit;
  };

  static constexpr uint32_t kRowIdTag = 0x67F20003;
  static constexpr uint32_t kRowVersionTag = 0x67F30003;

  // Columns are property tags; the row identifier and version columns are added.
  static PstTableLayout of(const std::vector<uint32_t>& tags);

  std::vector<Column> columns;
  // Where the 4- and 8-byte, the 2-byte and the 1-byte cells end, and the existence bitmap.
  uint16_t ends[4] = {};
  size_t rowSize() const { return ends[3]; }
  // The table's header record, naming the row index's tree header and the row data.
  PstBytes info(uint32_t rowIndex, uint32_t rowData) const;
};
