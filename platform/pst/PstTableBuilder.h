#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstHeap.h"
#include "platform/pst/PstHeapTree.h"
#include "platform/pst/PstNodeChanges.h"
#include "platform/pst/PstNodeContent.h"
#include "platform/pst/PstTableContext.h"
#include "platform/pst/PstTableLayout.h"

// A table context kept built while rows are added: a row adds its cells, its row
// bytes and its row index record, and bringing the content up to date rebuilds only
// the heap pages and row blocks that changed, which it names in changes().
class PstTableBuilder {
 public:
  PstTableBuilder() : PstTableBuilder({}, {}) {}
  // Columns are property tags; a row's cell whose tag is not a column is left out.
  // The heap's pages stop at pageLimit: a table past it cannot be addressed.
  PstTableBuilder(const std::vector<uint32_t>& columns, const std::vector<PstTableRow>& rows,
                  size_t pageLimit = PstHeap::kMaxPages);

  // Whether the row's cells, and the index and rows placed after the cells, still fit
  // in the pages the heap can number.
  bool hasRoomFor(const PstTableRow& row) const;
  void add(const PstTableRow& row);
  // False when no row has that identifier; the row's cells go to removed.
  bool remove(uint32_t id, PstTableRow& removed);
  size_t rowCount() const { return records_.size(); }
  // Every row in row order, as content() holds them.
  std::vector<PstTableRow> rows();

  // The node's content with every row added so far.
  const PstNodeContent& content();
  // What content() holds that the node's blocks, as last marked written, do not.
  // Null until the content was first marked written: a table made from rows read
  // back does not know which of the node's blocks hold what.
  const PstNodeChanges* changes() const { return changesKnown_ ? &changes_ : nullptr; }
  void markWritten();

 private:
  struct Record {
    uint32_t id;
    uint32_t row;
  };

  void append(const PstTableRow& row);
  void rebuild(const std::vector<PstTableRow>& rows);
  void dropTrailing();
  void markTrailing();
  void putRowBytes(const PstBytes& bytes);
  PstBytes buildRow(const PstTableRow& row, uint32_t index);
  uint32_t placeRows();
  void placeIndex();
  PstBytes leafOf(const std::vector<Record>& records, size_t first, size_t count) const;

  std::vector<uint32_t> columns_;
  size_t pageLimit_;
  PstTableLayout layout_;
  PstHeap heap_{0};
  PstNodeContent content_;
  PstNodeChanges changes_;
  bool changesKnown_ = false;
  uint32_t indexHeader_ = 0;
  uint32_t info_ = 0;
  uint32_t nextSubnode_ = 2;
  // Rows while they fit in one heap item; past that, the row subnode's chunks hold them.
  PstBytes heapRows_;
  // The row index's records in row order. While they come in identifier order each
  // full leaf is placed among the cells for good; otherwise every leaf is rewritten.
  std::vector<Record> records_;
  bool inOrder_ = true;
  std::vector<PstHeapTree::Child> fullLeaves_;
  // Where the cells end and the items content() placed after them begin: the row
  // data while in the heap, the last leaf and the levels above. They go before the next row.
  PstHeap::Mark cellsEnd_;
  bool hasTrailing_ = false;
  // The index of the row subnode in the content, once the rows left the heap.
  size_t rowSubnode_ = kNoRowSubnode;
  static constexpr size_t kNoRowSubnode = ~size_t(0);
};
