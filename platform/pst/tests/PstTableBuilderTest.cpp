#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTableBuilder.h"
#include "platform/pst/PstTableContext.h"

namespace {

const std::vector<uint32_t> kColumns = {0x0037001F, 0x0E070003, 0x00390040, 0x0057000B, 0x10130102};

// Rows of the sizes a folder's messages give, long subjects filling heap pages quickly
// and now and then a value too large for the heap.
PstTableRow rowOf(uint32_t i) {
  PstTableRow row{0x200004 + i * 32, {}};
  row.cells.push_back(PstProperty::text(0x0037001F, "Subject " + std::to_string(i) + std::string(i % 300, 'x')));
  if (i % 3 != 0) row.cells.push_back(PstProperty::integer(0x0E070003, i));
  row.cells.push_back(PstProperty::time(0x00390040, 130000000000000000ULL + i));
  row.cells.push_back(PstProperty::boolean(0x0057000B, i % 2 == 0));
  if (i % 97 == 5) row.cells.push_back({0x10130102, PstBytes(4000 + i, static_cast<uint8_t>(i))});
  return row;
}

std::vector<PstTableRow> rowsUpTo(size_t count) {
  std::vector<PstTableRow> rows;
  for (uint32_t i = 0; i < count; ++i) rows.push_back(rowOf(i));
  return rows;
}

void expectSameContent(const PstNodeContent& expected, const PstNodeContent& actual) {
  ASSERT_EQ(actual.chunks.size(), expected.chunks.size());
  for (size_t i = 0; i < expected.chunks.size(); ++i) EXPECT_EQ(actual.chunks[i], expected.chunks[i]) << "chunk " << i;
  ASSERT_EQ(actual.subnodes.size(), expected.subnodes.size());
  for (const PstSubnode& subnode : expected.subnodes) {
    const PstSubnode* found = actual.findSubnode(subnode.id);
    ASSERT_NE(found, nullptr) << "subnode " << subnode.id;
    EXPECT_EQ(found->content.chunks, subnode.content.chunks) << "subnode " << subnode.id;
  }
}

// Every chunk that holds other bytes than before is named as changed, so that a store
// keeping the others keeps nothing stale.
void expectChangesNamed(const PstNodeContent& before, const PstNodeContent& after, const PstNodeChanges& changes) {
  for (size_t i = 0; i < std::min(before.chunks.size(), after.chunks.size()); ++i) {
    if (before.chunks[i] != after.chunks[i]) {
      EXPECT_TRUE(changes.chunks.count(i)) << "heap page " << i;
    }
  }
  for (const PstSubnode& subnode : after.subnodes) {
    const PstSubnode* was = before.findSubnode(subnode.id);
    if (was == nullptr) continue;
    auto named = changes.subnodes.find(subnode.id);
    for (size_t i = 0; i < std::min(was->content.chunks.size(), subnode.content.chunks.size()); ++i) {
      if (was->content.chunks[i] != subnode.content.chunks[i]) {
        EXPECT_TRUE(named != changes.subnodes.end() && named->second.count(i))
            << "subnode " << subnode.id << " chunk " << i;
      }
    }
  }
}

struct Batches {
  const char* name;
  std::vector<size_t> sizes;
};

// Rows added batch by batch give the content the same rows give built at once, whatever
// the batches: the rows leave the heap for a subnode, fill row blocks, heap pages and
// the first heap pages' fill levels, and fill leaves of the row index, batches ending
// on either side of each.
const Batches kBatches[] = {
    {"one at a time, then the rest",
     [] {
       std::vector<size_t> sizes(150, 1);
       sizes.push_back(1650);
       return sizes;
     }()},
    {"as a save commits", std::vector<size_t>(29, 64)},
    {"uneven", {1, 2, 3, 44, 446, 1, 447, 2, 894, 7, 100, 253}},
    {"one batch", {1800}},
};

TEST(PstTableBuilder, RowsAddedInBatchesBuildTheWholeTable) {
  for (const Batches& batches : kBatches) {
    SCOPED_TRACE(batches.name);
    PstTableBuilder table(kColumns, {});
    size_t count = 0;
    PstNodeContent before = table.content();
    table.markWritten();
    for (size_t size : batches.sizes) {
      for (size_t i = 0; i < size; ++i) table.add(rowOf(static_cast<uint32_t>(count++)));
      const PstNodeContent& after = table.content();
      ASSERT_NE(table.changes(), nullptr);
      expectChangesNamed(before, after, *table.changes());
      expectSameContent(PstTableContext::build(kColumns, rowsUpTo(count)), after);
      before = after;
      table.markWritten();
    }
    EXPECT_GT(before.chunks.size(), 9u) << "the heap has a page past those its first page rates";
    std::vector<uint32_t> columns;
    std::vector<PstTableRow> parsed;
    ASSERT_TRUE(PstTableContext::parse(before, columns, parsed));
    std::vector<PstTableRow> expected = rowsUpTo(count);
    ASSERT_EQ(parsed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(parsed[i].id, expected[i].id) << "row " << i;
      EXPECT_EQ(parsed[i].cells.size(), expected[i].cells.size()) << "row " << i;
      for (const PstProperty& cell : expected[i].cells) {
        const PstProperty* found = findProperty(parsed[i].cells, cell.tag);
        ASSERT_NE(found, nullptr) << "row " << i << " " << std::hex << cell.tag;
        EXPECT_EQ(found->value, cell.value) << "row " << i << " " << std::hex << cell.tag;
      }
    }
  }
}

// A row taken out, or one whose identifier is not past the others, makes the table again
// from its rows; what the node holds is then not known and is compared in full.
TEST(PstTableBuilder, RemovedAndOutOfOrderRowsRebuildTheTable) {
  std::vector<PstTableRow> rows = rowsUpTo(700);
  PstTableBuilder table(kColumns, rows);
  table.content();
  table.markWritten();

  PstTableRow removed;
  EXPECT_FALSE(table.remove(0x33, removed));
  ASSERT_TRUE(table.remove(rows[450].id, removed));
  EXPECT_EQ(removed.id, rows[450].id);
  EXPECT_EQ(findProperty(removed.cells, 0x0037001F)->value, findProperty(rows[450].cells, 0x0037001F)->value);
  rows.erase(rows.begin() + 450);
  EXPECT_EQ(table.changes(), nullptr);
  expectSameContent(PstTableContext::build(kColumns, rows), table.content());

  table.markWritten();
  PstTableRow early = rowOf(1);
  early.id = 0x100004;
  table.add(early);
  rows.push_back(early);
  EXPECT_EQ(table.changes(), nullptr);
  expectSameContent(PstTableContext::build(kColumns, rows), table.content());
  table.markWritten();
  table.add(rowOf(900));
  rows.push_back(rowOf(900));
  expectSameContent(PstTableContext::build(kColumns, rows), table.content());
  EXPECT_EQ(table.rowCount(), rows.size());

  std::vector<uint32_t> columns;
  std::vector<PstTableRow> parsed;
  ASSERT_TRUE(PstTableContext::parse(table.content(), columns, parsed));
  ASSERT_EQ(parsed.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(parsed[i].id, rows[i].id) << "row " << i;
}

// A heap numbers sixteen bits of pages; past them a row's cells would be addressed
// on the wrong page. The limit is lowered here so that a table reaches it.
TEST(PstTableBuilder, ATableTakesNoRowItsHeapCouldNotNumber) {
  for (size_t limit = 12; limit <= 80; ++limit) {
    PstTableBuilder table(kColumns, {}, limit);
    std::vector<PstTableRow> rows;
    // Cells near the heap's item size, so that each may start a page.
    auto rowWithLargeCells = [](uint32_t i) {
      PstTableRow row = rowOf(i);
      row.cells[0] = PstProperty::text(0x0037001F, std::string(1600 + i % 190, 'a' + i % 26));
      row.cells.push_back({0x10130102, PstBytes(2000 + 7 * i % 1500, static_cast<uint8_t>(i))});
      return row;
    };
    for (uint32_t i = 0; table.hasRoomFor(rowWithLargeCells(i)); ++i) {
      table.add(rowWithLargeCells(i));
      rows.push_back(rowWithLargeCells(i));
      ASSERT_LE(table.content().chunks.size(), limit) << "after row " << i << " of a limit of " << limit;
    }
    EXPECT_GE(table.content().chunks.size(), limit - 12);
    std::vector<uint32_t> columns;
    std::vector<PstTableRow> parsed;
    ASSERT_TRUE(PstTableContext::parse(table.content(), columns, parsed));
    ASSERT_EQ(parsed.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
      ASSERT_EQ(findProperty(parsed[i].cells, 0x0037001F)->value, findProperty(rows[i].cells, 0x0037001F)->value);
  }
}

}  // namespace
