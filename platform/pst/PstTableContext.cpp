#include "platform/pst/PstTableContext.h"

#include <algorithm>

#include "platform/pst/PstHeapTree.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstValueStore.h"

namespace {

constexpr uint32_t kRowIdTag = 0x67F20003;
constexpr uint32_t kRowVersionTag = 0x67F30003;
constexpr size_t kInfoHeaderSize = 22;
constexpr size_t kColumnSize = 8;

struct Column {
  uint32_t tag;
  uint16_t offset;
  uint8_t size;
  uint8_t bit;
};

struct Layout {
  std::vector<Column> columns;
  uint16_t ends[4] = {};
  size_t rowSize() const { return ends[3]; }
};

// The width of a column's cell: fixed values in place, variable ones as a 4-byte reference.
uint8_t cellSize(uint32_t tag) {
  size_t size = PstProperty::fixedSize(static_cast<uint16_t>(tag));
  return static_cast<uint8_t>(size == 0 ? 4 : size);
}

// The row identifier and version lead, then the cells from widest to narrowest,
// then one existence bit per column.
Layout layOut(const std::vector<uint32_t>& tags) {
  std::vector<uint32_t> all{kRowIdTag, kRowVersionTag};
  for (uint32_t tag : tags)
    if (std::find(all.begin(), all.end(), tag) == all.end()) all.push_back(tag);
  Layout layout;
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

PstBytes buildRow(const Layout& layout, const PstTableRow& row, uint32_t index, PstValueStore& values) {
  PstBytes bytes(layout.rowSize(), 0);
  uint8_t* bitmap = bytes.data() + layout.ends[2];
  for (const Column& column : layout.columns) {
    PstBytes cell;
    if (column.tag == kRowIdTag)
      putLittle(cell, row.id, 4);
    else if (column.tag == kRowVersionTag)
      putLittle(cell, index, 4);
    else if (const PstProperty* property = findProperty(row.cells, column.tag))
      putLittle(cell, PstProperty::fixedSize(property->type()) ? property->number() : values.store(property->value),
                column.size);
    else
      continue;
    std::copy(cell.begin(), cell.end(), bytes.begin() + column.offset);
    bitmap[column.bit / 8] |= static_cast<uint8_t>(0x80 >> (column.bit % 8));
  }
  return bytes;
}

// Rows in a subnode, whole rows in every block and every block but the last
// filled to the block size, as readers that find a row by its offset expect.
void storeRows(const std::vector<PstBytes>& rows, size_t rowSize, uint32_t id, PstNodeContent& content) {
  size_t perBlock = pst::kMaxBlockData / rowSize;
  PstSubnode subnode{id, {}};
  for (size_t first = 0; first < rows.size(); first += perBlock) {
    PstBytes chunk;
    for (size_t i = first; i < rows.size() && i < first + perBlock; ++i) putBytes(chunk, rows[i]);
    if (first + perBlock < rows.size()) chunk.resize(pst::kMaxBlockData, 0);
    subnode.content.chunks.push_back(chunk);
  }
  content.subnodes.push_back(std::move(subnode));
}

PstBytes tableInfo(const Layout& layout, uint32_t rowIndex, uint32_t rowData) {
  std::vector<Column> sorted = layout.columns;
  std::sort(sorted.begin(), sorted.end(), [](const Column& a, const Column& b) { return a.tag < b.tag; });
  PstBytes info{pst::kClientTable, static_cast<uint8_t>(sorted.size())};
  for (uint16_t end : layout.ends) putLittle(info, end, 2);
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

}  // namespace

// The row index's header is the heap's first item and the table's header the second,
// as in stores mail clients write, and as readers that find the row index by its
// place expect; then the cell values in row order and the index's records last, so
// rows added since the last build leave the heap's earlier pages as they were.
PstNodeContent PstTableContext::build(const std::vector<uint32_t>& columns, const std::vector<PstTableRow>& rows) {
  Layout layout = layOut(columns);
  PstNodeContent content;
  PstHeap heap(pst::kClientTable);
  PstValueStore values(heap, content);
  uint32_t rowIndex = PstHeapTree::allocateHeader(heap, 4, 4);
  uint32_t infoId = heap.allocate(tableInfo(layout, rowIndex, 0));

  // Rows in a subnode take its first identifier, which stays the same as cells are added.
  bool rowsInHeap = rows.size() * layout.rowSize() <= pst::kHeapMaxItem;
  uint32_t rowData = rows.empty() || rowsInHeap ? 0 : values.newSubnodeId();
  std::vector<PstBytes> matrix;
  for (size_t i = 0; i < rows.size(); ++i)
    matrix.push_back(buildRow(layout, rows[i], static_cast<uint32_t>(i), values));
  if (!rows.empty() && rowsInHeap) {
    PstBytes joined;
    for (const PstBytes& row : matrix) putBytes(joined, row);
    rowData = heap.allocate(joined);
  } else if (!rows.empty()) {
    storeRows(matrix, layout.rowSize(), rowData, content);
  }

  std::vector<PstBytes> index;
  for (size_t i = 0; i < rows.size(); ++i) {
    PstBytes record;
    putLittle(record, rows[i].id, 4);
    putLittle(record, i, 4);
    index.push_back(record);
  }
  std::sort(index.begin(), index.end(),
            [](const PstBytes& a, const PstBytes& b) { return getLittle(a.data(), 4) < getLittle(b.data(), 4); });
  PstHeapTree::write(heap, rowIndex, 4, 4, index);
  heap.replace(infoId, tableInfo(layout, rowIndex, rowData));
  heap.setRoot(infoId);
  content.chunks = heap.pages();
  return content;
}

namespace {

bool readRowData(const PstHeapReader& heap, const PstNodeContent& content, uint32_t id, size_t rowSize,
                 std::vector<PstBytes>& rows) {
  if (id == 0) return true;
  std::vector<PstBytes> chunks(1);
  if (pst::nodeType(id) == pst::kNodeHeapItem) {
    if (!heap.item(id, chunks[0])) return false;
  } else if (const PstSubnode* subnode = content.findSubnode(id)) {
    chunks = subnode->content.chunks;
  } else {
    return false;
  }
  for (const PstBytes& chunk : chunks)
    for (size_t at = 0; at + rowSize <= chunk.size(); at += rowSize)
      rows.emplace_back(chunk.begin() + at, chunk.begin() + at + rowSize);
  return true;
}

bool parseRow(const PstBytes& bytes, const std::vector<Column>& columns, size_t bitmapOffset, const PstHeapReader& heap,
              const PstNodeContent& content, PstTableRow& row) {
  for (const Column& column : columns) {
    if (column.offset + column.size > bitmapOffset || bitmapOffset + column.bit / 8 >= bytes.size()) return false;
    if (!(bytes[bitmapOffset + column.bit / 8] & (0x80 >> (column.bit % 8)))) continue;
    uint64_t cell = getLittle(bytes.data() + column.offset, column.size);
    if (column.tag == kRowIdTag) {
      row.id = static_cast<uint32_t>(cell);
      continue;
    }
    if (column.tag == kRowVersionTag) continue;
    PstProperty property{column.tag, {}};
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
  std::vector<Column> layout;
  for (size_t i = 0; i < info[1]; ++i) {
    const uint8_t* at = info.data() + kInfoHeaderSize + kColumnSize * i;
    layout.push_back(
        {static_cast<uint32_t>(getLittle(at, 4)), static_cast<uint16_t>(getLittle(at + 4, 2)), at[6], at[7]});
    if (layout.back().tag != kRowIdTag && layout.back().tag != kRowVersionTag) columns.push_back(layout.back().tag);
  }
  size_t bitmapOffset = getLittle(info.data() + 6, 2);
  size_t rowSize = getLittle(info.data() + 8, 2);
  std::vector<PstBytes> records;
  std::vector<PstBytes> matrix;
  if (rowSize == 0 || !PstHeapTree::read(heap, static_cast<uint32_t>(getLittle(info.data() + 10, 4)), 4, records) ||
      !readRowData(heap, content, static_cast<uint32_t>(getLittle(info.data() + 14, 4)), rowSize, matrix))
    return false;
  matrix.resize(std::min(matrix.size(), records.size()));
  for (const PstBytes& bytes : matrix) {
    PstTableRow row;
    if (!parseRow(bytes, layout, bitmapOffset, heap, content, row)) return false;
    rows.push_back(std::move(row));
  }
  return true;
}
