#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstNodeContent.h"
#include "platform/pst/PstProperty.h"

struct PstTableRow {
  uint32_t id = 0;
  PstPropertyList cells;
};

// A node holding a table: fixed-width rows with a bitmap of which cells exist,
// and an index from row identifier to row.
namespace PstTableContext {

// Columns are property tags; the row identifier and version columns are added here.
// A row's cell whose tag is not a column is left out.
PstNodeContent build(const std::vector<uint32_t>& columns, const std::vector<PstTableRow>& rows);

// The columns (without the two added ones) and the rows in row order.
bool parse(const PstNodeContent& content, std::vector<uint32_t>& columns, std::vector<PstTableRow>& rows);

}  // namespace PstTableContext
