#include "platform/pst/PstTableBuilder.h"

#include <algorithm>

#include "platform/pst/PstLayout.h"
#include "platform/pst/PstValueStore.h"

namespace {

// Rows in a subnode take its first identifier, which stays the same as rows are added;
// values too large for the heap take the ones after it.
constexpr uint32_t kRowSubnode = pst::makeNodeId(pst::kNodeValue, 1);
constexpr size_t kRecordSize = 8;
constexpr size_t kRecordsPerLeaf = pst::kHeapMaxItem / kRecordSize;
// What content() places after the cells: the rows while in the heap, the last leaf of
// the index and the levels above it, each at most a page.
constexpr size_t kTrailingPages = 4;

}  // namespace

// The row index's header is the heap's first item and the table's header the second,
// as in stores mail clients write, and as readers that find the row index by its
// place expect.
PstTableBuilder::PstTableBuilder(const std::vector<uint32_t>& columns, const std::vector<PstTableRow>& rows,
                                 size_t pageLimit)
    : columns_(columns), pageLimit_(pageLimit), layout_(PstTableLayout::of(columns)), heap_(pst::kClientTable) {
  indexHeader_ = PstHeapTree::allocateHeader(heap_, 4, 4);
  info_ = heap_.allocate(layout_.info(indexHeader_, 0));
  heap_.setRoot(info_);
  for (size_t i = 1; i < rows.size() && inOrder_; ++i) inOrder_ = rows[i].id > rows[i - 1].id;
  for (const PstTableRow& row : rows) append(row);
}

// Each cell starts a page at most, and so does a full leaf of the index.
bool PstTableBuilder::hasRoomFor(const PstTableRow& row) const {
  return heap_.pageCount() + row.cells.size() + 1 + kTrailingPages <= pageLimit_;
}

void PstTableBuilder::add(const PstTableRow& row) {
  if (!inOrder_ || records_.empty() || row.id > records_.back().id) return append(row);
  std::vector<PstTableRow> all = rows();
  all.push_back(row);
  rebuild(all);
}

bool PstTableBuilder::remove(uint32_t id, PstTableRow& removed) {
  std::vector<PstTableRow> all = rows();
  auto found = std::find_if(all.begin(), all.end(), [id](const PstTableRow& row) { return row.id == id; });
  if (found == all.end()) return false;
  removed = std::move(*found);
  all.erase(found);
  rebuild(all);
  return true;
}

void PstTableBuilder::rebuild(const std::vector<PstTableRow>& rows) { *this = PstTableBuilder(columns_, rows); }

std::vector<PstTableRow> PstTableBuilder::rows() {
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> all;
  PstTableContext::parse(content(), columns, all);
  return all;
}

void PstTableBuilder::markWritten() {
  changes_ = PstNodeChanges();
  changesKnown_ = true;
}

// Cells, rows and full leaves of the index are placed for good; what follows them
// in the heap is placed again by each content().
void PstTableBuilder::append(const PstTableRow& row) {
  dropTrailing();
  uint32_t index = static_cast<uint32_t>(records_.size());
  putRowBytes(buildRow(row, index));
  records_.push_back({row.id, index});
  if (inOrder_ && records_.size() % kRecordsPerLeaf == 0) {
    size_t first = records_.size() - kRecordsPerLeaf;
    fullLeaves_.push_back({records_[first].id, heap_.allocate(leafOf(records_, first, kRecordsPerLeaf))});
  }
}

PstBytes PstTableBuilder::buildRow(const PstTableRow& row, uint32_t index) {
  PstBytes bytes(layout_.rowSize(), 0);
  uint8_t* bitmap = bytes.data() + layout_.ends[2];
  size_t subnodes = content_.subnodes.size();
  PstValueStore values(heap_, content_, nextSubnode_);
  for (const PstTableLayout::Column& column : layout_.columns) {
    uint64_t cell = 0;
    if (column.tag == PstTableLayout::kRowIdTag)
      cell = row.id;
    else if (column.tag == PstTableLayout::kRowVersionTag)
      cell = index;
    else if (const PstProperty* property = findProperty(row.cells, column.tag))
      cell = PstProperty::fixedSize(property->type()) ? property->number() : values.store(property->value);
    else
      continue;
    setLittle(bytes.data() + column.offset, cell, column.size);
    bitmap[column.bit / 8] |= static_cast<uint8_t>(0x80 >> (column.bit % 8));
  }
  nextSubnode_ = values.nextSubnodeIndex();
  for (size_t i = subnodes; i < content_.subnodes.size(); ++i)
    for (size_t chunk = 0; chunk < content_.subnodes[i].content.chunks.size(); ++chunk)
      changes_.subnodes[content_.subnodes[i].id].insert(chunk);
  return bytes;
}

// Rows stay in one heap item while they fit; then they go to a subnode, every block
// but the last filled to the block size, as readers that find a row by its offset expect.
void PstTableBuilder::putRowBytes(const PstBytes& bytes) {
  size_t rowSize = layout_.rowSize();
  if ((records_.size() + 1) * rowSize <= pst::kHeapMaxItem) {
    putBytes(heapRows_, bytes);
    return;
  }
  if (rowSubnode_ == kNoRowSubnode) {
    rowSubnode_ = content_.subnodes.size();
    content_.subnodes.push_back({kRowSubnode, {}});
    if (!heapRows_.empty()) content_.subnodes.back().content.chunks.push_back(std::move(heapRows_));
    heapRows_.clear();
  }
  std::vector<PstBytes>& chunks = content_.subnodes[rowSubnode_].content.chunks;
  std::set<size_t>& changed = changes_.subnodes[kRowSubnode];
  if (chunks.empty() || chunks.back().size() + rowSize > pst::kMaxBlockData) {
    if (!chunks.empty()) {
      chunks.back().resize(pst::kMaxBlockData, 0);
      changed.insert(chunks.size() - 1);
    }
    chunks.emplace_back();
  }
  putBytes(chunks.back(), bytes);
  changed.insert(chunks.size() - 1);
}

PstBytes PstTableBuilder::leafOf(const std::vector<Record>& records, size_t first, size_t count) const {
  PstBytes leaf;
  for (size_t i = first; i < first + count; ++i) {
    putLittle(leaf, records[i].id, 4);
    putLittle(leaf, records[i].row, 4);
  }
  return leaf;
}

void PstTableBuilder::dropTrailing() {
  if (hasTrailing_) heap_.dropTo(cellsEnd_);
  hasTrailing_ = false;
}

void PstTableBuilder::markTrailing() {
  cellsEnd_ = heap_.mark();
  hasTrailing_ = true;
}

const PstNodeContent& PstTableBuilder::content() {
  dropTrailing();
  markTrailing();
  uint32_t rowData = placeRows();
  placeIndex();
  heap_.replace(info_, layout_.info(indexHeader_, rowData));
  heap_.update(content_.chunks, changes_.chunks);
  return content_;
}

uint32_t PstTableBuilder::placeRows() {
  if (records_.empty()) return 0;
  return rowSubnode_ == kNoRowSubnode ? heap_.allocate(heapRows_) : kRowSubnode;
}

// The index's records sorted by row identifier: while rows came in that order, the
// full leaves are in place and only the last leaf and the levels above are new.
void PstTableBuilder::placeIndex() {
  std::vector<PstHeapTree::Child> leaves;
  std::vector<Record> sorted;
  const std::vector<Record>* records = &records_;
  size_t first = 0;
  if (inOrder_) {
    leaves = fullLeaves_;
    first = fullLeaves_.size() * kRecordsPerLeaf;
  } else {
    sorted = records_;
    std::sort(sorted.begin(), sorted.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
    records = &sorted;
  }
  for (; first < records->size(); first += kRecordsPerLeaf) {
    size_t count = std::min(kRecordsPerLeaf, records->size() - first);
    leaves.push_back({(*records)[first].id, heap_.allocate(leafOf(*records, first, count))});
  }
  PstHeapTree::writeAbove(heap_, indexHeader_, 4, 4, std::move(leaves));
}
