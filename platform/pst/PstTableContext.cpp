/*
 * Turns table rows into a node's content and back. Building is left to PstTableBuilder; reading
 * starts at the heap's root item, which describes the columns, goes on to the row index and the
 * row bytes, and decodes each row by its column offsets and bitmap. Columns and rows are appended
 * as they are read, so a parse that fails can leave some of them behind.
 */
#include "platform/pst/PstTableContext.h"

#include <algorithm>

#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstHeapTree.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTableBuilder.h"
#include "platform/pst/PstValueStore.h"

// The content is copied out before the temporary builder that owns it goes away.
PstNodeContent PstTableContext::build(const std::vector<uint32_t>& columns, const std::vector<PstTableRow>& rows) {
  return PstTableBuilder(columns, rows).content();
}

namespace {

bool readRowData(const PstHeapReader& heap, const PstNodeContent& content, uint32_t id, size_t rowSize,
                 std::vector<PstBytes>& rows) {
  // placeRows() writes 0 for a table without rows, so this is an empty table and no failure.
  if (id == 0) return true;
  std::vector<PstBytes> chunks(1);
  if (pst::nodeType(id) == pst::kNodeHeapItem) {
    if (!heap.item(id, chunks[0])) return false;
  } else if (const PstSubnode* subnode = content.findSubnode(id)) {
    chunks = subnode->content.chunks;
  } else {
    return false;
  }
  // Rows do not straddle chunks, so a tail shorter than a row is padding: 100-byte rows in a
  // 250-byte chunk start at 0 and 100, and the last 50 bytes are skipped.
  for (const PstBytes& chunk : chunks)
    for (size_t at = 0; at + rowSize <= chunk.size(); at += rowSize)
      rows.emplace_back(chunk.begin() + at, chunk.begin() + at + rowSize);
  return true;
}

constexpr size_t kInfoHeaderSize = 22;
constexpr size_t kColumnSize = 8;

bool parseRow(const PstBytes& bytes, const std::vector<PstTableLayout::Column>& columns, size_t bitmapOffset,
              const PstHeapReader& heap, const PstNodeContent& content, PstTableRow& row) {
  for (const PstTableLayout::Column& column : columns) {
    if (column.offset + column.size > bitmapOffset || bitmapOffset + column.bit / 8 >= bytes.size()) return false;
    // Bits count from the high end of each byte, as buildRow() sets them: bit 10 is mask 0x20 in
    // the second byte.
    if (!(bytes[bitmapOffset + column.bit / 8] & (0x80 >> (column.bit % 8)))) continue;
    uint64_t cell = getLittle(bytes.data() + column.offset, column.size);
    if (column.tag == PstTableLayout::kRowIdTag) {
      row.id = static_cast<uint32_t>(cell);
      continue;
    }
    if (column.tag == PstTableLayout::kRowVersionTag) continue;
    PstProperty property{column.tag, {}};
    // Size 0 marks a variable-length type, whose cell only refers to the value.
    size_t size = PstProperty::fixedSize(property.type());
    if (size != 0)
      putLittle(property.value, cell, static_cast<int>(size));
    else if (!PstValueStore::load(heap, content, static_cast<uint32_t>(cell), property.value))
      return false;
    row.cells.push_back(std::move(property));
  }
  return true;
}

}  // namespace

bool PstTableContext::parse(const PstNodeContent& content, std::vector<uint32_t>& columns,
                            std::vector<PstTableRow>& rows) {
  PstHeapReader heap;
  PstBytes info;
  if (!heap.load(content.chunks, pst::kClientTable) || !heap.item(heap.root(), info) || info.size() < kInfoHeaderSize ||
      info[0] != pst::kClientTable || info.size() < kInfoHeaderSize + kColumnSize * info[1])
    return false;
  std::vector<PstTableLayout::Column> layout;
  for (size_t i = 0; i < info[1]; ++i) {
    const uint8_t* at = info.data() + kInfoHeaderSize + kColumnSize * i;
    layout.push_back(
        {static_cast<uint32_t>(getLittle(at, 4)), static_cast<uint16_t>(getLittle(at + 4, 2)), at[6], at[7]});
    if (layout.back().tag != PstTableLayout::kRowIdTag && layout.back().tag != PstTableLayout::kRowVersionTag)
      columns.push_back(layout.back().tag);
  }
  // Offsets follow PstTableLayout::info(): the four ends lie at 2, 4, 6 and 8, the row index at
  // 10, the row data at 14.
  size_t bitmapOffset = getLittle(info.data() + 6, 2);
  size_t rowSize = getLittle(info.data() + 8, 2);
  std::vector<PstBytes> records;
  std::vector<PstBytes> matrix;
  // A row size of 0 would keep readRowData() from ever advancing.
  if (rowSize == 0 || !PstHeapTree::read(heap, static_cast<uint32_t>(getLittle(info.data() + 10, 4)), 4, records) ||
      !readRowData(heap, content, static_cast<uint32_t>(getLittle(info.data() + 14, 4)), rowSize, matrix))
    return false;
  // Row bytes beyond the number of index records do not count as rows.
  matrix.resize(std::min(matrix.size(), records.size()));
  for (const PstBytes& bytes : matrix) {
    PstTableRow row;
    if (!parseRow(bytes, layout, bitmapOffset, heap, content, row)) return false;
    rows.push_back(std::move(row));
  }
  return true;
}
