/*
 * Builds property and table contexts in memory, parses them back and compares, with no file
 * involved. Values come from pattern and rows from sampleRows, both fixed by their arguments, so
 * the same call gives the same bytes again. The sizes span single heap items, several heap pages
 * and subnodes. The last test goes past the parsers and reads the heap items directly, because
 * other readers depend on where the header records lie.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstTableContext.h"

namespace {

PstBytes pattern(size_t size, uint8_t seed) {
  PstBytes bytes(size);
  // Without the shifted term the bytes would repeat every 256, as 31 times 256 is a multiple of
  // 256. With it each run of 256 starts one higher, so with seed 4 byte 256 is 5, which helps to
  // show blocks joined in the wrong order.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 31 + (i >> 8));
  return bytes;
}

void expectSameProperties(const PstPropertyList& expected, const PstPropertyList& actual) {
  // Equal counts and a lookup by tag leave the order open, so a parser may return the properties
  // in another order.
  ASSERT_EQ(actual.size(), expected.size());
  for (const PstProperty& want : expected) {
    const PstProperty* got = findProperty(actual, want.tag);
    ASSERT_NE(got, nullptr) << std::hex << want.tag;
    EXPECT_EQ(got->value, want.value) << std::hex << want.tag;
  }
}

// Values inline, in the heap up to its largest item, and in subnodes beyond it.
TEST(PstPropertyContext, EveryKindOfValueRoundTrips) {
  // The values of 3,580 and 3,581 bytes stand on either side of the largest heap item.
  PstPropertyList properties = {
      PstProperty::boolean(0x0057000B, true),
      {0x00010002, {0x34, 0x12}},
      PstProperty::integer(0x0E070003, 0xDEADBEEF),
      {0x0E0A000A, {0x05, 0x40, 0x07, 0x80}},
      {0x00200014, pattern(8, 1)},
      PstProperty::time(0x00390040, 132000000000000000ULL),
      {0x00210005, pattern(8, 2)},
      PstProperty::text(0x0037001F, ""),
      PstProperty::text(0x0042001F, "Jürgen Müller 日本 🎉"),
      {0x00480048, pattern(16, 3)},
      {0x30010102, pattern(3580, 4)},
      {0x30020102, pattern(3581, 5)},
      {0x10000102, pattern(100000, 6)},
      {0x0E031102, pattern(40, 7)},
  };
  PstPropertyList parsed;
  ASSERT_TRUE(PstPropertyContext::parse(PstPropertyContext::build(properties), parsed));
  expectSameProperties(properties, parsed);
}

// More properties than one heap item indexes, and more values than one heap page holds.
TEST(PstPropertyContext, ManyPropertiesNeedDeeperTreeAndMorePages) {
  PstPropertyList properties;
  for (uint32_t id = 0x8000; id < 0x8000 + 700; ++id)
    properties.push_back({(id << 16) | 0x0102, pattern(id % 300, static_cast<uint8_t>(id))});
  PstNodeContent content = PstPropertyContext::build(properties);
  // Guards the premise: with a single page the test would not reach values spread over several.
  EXPECT_GT(content.chunks.size(), 1u);
  PstPropertyList parsed;
  ASSERT_TRUE(PstPropertyContext::parse(content, parsed));
  expectSameProperties(properties, parsed);
}

TEST(PstPropertyContext, FirstPropertyOfAnIdWins) {
  PstPropertyList parsed;
  ASSERT_TRUE(PstPropertyContext::parse(
      PstPropertyContext::build({PstProperty::integer(0x0E070003, 1), PstProperty::integer(0x0E070003, 2)}), parsed));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].number(), 1u);
}

TEST(PstPropertyContext, RejectsOtherNodes) {
  PstPropertyList parsed;
  EXPECT_FALSE(PstPropertyContext::parse(PstTableContext::build({0x3001001F}, {}), parsed));
  EXPECT_FALSE(PstPropertyContext::parse(PstNodeContent::fromStream(pattern(100, 9)), parsed));
  EXPECT_FALSE(PstPropertyContext::parse(PstNodeContent(), parsed));
}

// Row i depends on i alone, so a shorter list is always the start of a longer one, with ids rising
// by 36.
std::vector<PstTableRow> sampleRows(size_t count) {
  std::vector<PstTableRow> rows;
  for (uint32_t i = 0; i < count; ++i) {
    PstTableRow row{0x200000 + i * 36, {}};
    row.cells.push_back(PstProperty::text(0x0037001F, "Subject " + std::to_string(i)));
    // Rows 0, 3, 6 and so on lack this cell, and the comparison then demands that none comes back
    // for it.
    if (i % 3 != 0) row.cells.push_back(PstProperty::integer(0x0E070003, i));
    row.cells.push_back(PstProperty::time(0x00390040, 130000000000000000ULL + i));
    row.cells.push_back(PstProperty::boolean(0x0057000B, i % 2 == 0));
    row.cells.push_back({0x00010002, {static_cast<uint8_t>(i), 0}});
    // Rows 0, 10 and 20 carry 4,000 bytes, past the largest heap item, rows 5, 15 and 25 only 10,
    // and rows between them no such cell.
    if (i % 5 == 0) row.cells.push_back({0x10130102, pattern(i % 10 == 0 ? 4000 : 10, static_cast<uint8_t>(i))});
    rows.push_back(row);
  }
  return rows;
}

// Rows in the heap, rows over several blocks of a subnode, and cells large enough for subnodes of their own.
TEST(PstTableContext, RowsRoundTripAtEverySize) {
  const std::vector<uint32_t> columns = {0x0037001F, 0x0E070003, 0x00390040, 0x0057000B, 0x00010002, 0x10130102};
  for (size_t count : {0, 1, 30, 1200}) {
    std::vector<PstTableRow> rows = sampleRows(count);
    std::vector<uint32_t> parsedColumns;
    std::vector<PstTableRow> parsed;
    ASSERT_TRUE(PstTableContext::parse(PstTableContext::build(columns, rows), parsedColumns, parsed)) << count;
    // Compared as sets, since the columns may come back in another order than given.
    EXPECT_EQ(std::set<uint32_t>(parsedColumns.begin(), parsedColumns.end()),
              std::set<uint32_t>(columns.begin(), columns.end()));
    ASSERT_EQ(parsed.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(parsed[i].id, rows[i].id);
      expectSameProperties(rows[i].cells, parsed[i].cells);
    }
  }
}

// A row added at the end leaves the earlier pages of the heap and the earlier blocks
// of the rows as they were, so a store keeps their blocks; here the row index also
// needs one more leaf.
TEST(PstTableContext, AddedRowLeavesEarlierPagesAlone) {
  const std::vector<uint32_t> columns = {0x0037001F, 0x0E070003, 0x00390040, 0x0057000B, 0x00010002, 0x10130102};
  std::vector<PstTableRow> rows = sampleRows(8046);
  PstNodeContent before = PstTableContext::build(columns, rows);
  // This row is number 8056, so its id lies above all earlier ones; not being a multiple of 5, it
  // brings no binary cell.
  rows.push_back(sampleRows(8057).back());
  PstNodeContent after = PstTableContext::build(columns, rows);
  auto changed = [](const std::vector<PstBytes>& was, const std::vector<PstBytes>& now) {
    // Counts added pages plus old ones that differ: three pages that become four, with the third
    // altered, give 2.
    size_t count = now.size() - std::min(was.size(), now.size());
    for (size_t i = 0; i < std::min(was.size(), now.size()); ++i) count += was[i] != now[i];
    return count;
  };
  ASSERT_GT(before.chunks.size(), 30u);
  EXPECT_LE(changed(before.chunks, after.chunks), 6u) << "of " << after.chunks.size() << " pages";
  // Index 1 is the first one PstValueStore gives out by default, and the rows are looked for
  // there.
  const PstSubnode* rowsBefore = before.findSubnode(pst::makeNodeId(pst::kNodeValue, 1));
  const PstSubnode* rowsAfter = after.findSubnode(pst::makeNodeId(pst::kNodeValue, 1));
  ASSERT_TRUE(rowsBefore && rowsAfter);
  ASSERT_GT(rowsBefore->content.chunks.size(), 2u);
  EXPECT_EQ(changed(rowsBefore->content.chunks, rowsAfter->content.chunks), 1u);
}

TEST(PstTableContext, CellsOutsideTheColumnsAreLeftOut) {
  PstTableRow row{7, {PstProperty::integer(0x0E070003, 3), PstProperty::text(0x0037001F, "kept")}};
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> parsed;
  ASSERT_TRUE(PstTableContext::parse(PstTableContext::build({0x0037001F}, {row}), columns, parsed));
  ASSERT_EQ(parsed.size(), 1u);
  ASSERT_EQ(parsed[0].cells.size(), 1u);
  EXPECT_EQ(parsed[0].cells[0].text(), "kept");
}

// Readers that assume the common layout look for a property context's tree header as
// the heap's first item; in a table context the row index's tree header comes first and
// the table's header second, naming it. They find rows by their offset in blocks filled
// to the block size.
TEST(PstContextLayout, HeaderRecordsComeFirstAndFullRowBlocksArePadded) {
  const std::vector<uint32_t> columns = {0x0037001F, 0x0E070003, 0x00390040, 0x0057000B, 0x00010002, 0x10130102};
  PstPropertyList manyProperties;
  for (uint32_t id = 0x8000; id < 0x8000 + 700; ++id)
    manyProperties.push_back({(id << 16) | 0x0102, pattern(id % 300, static_cast<uint8_t>(id))});
  const struct {
    const char* name;
    PstNodeContent content;
    uint8_t client;
    bool rowsInSubnode;
  } cases[] = {
      {"few properties",
       PstPropertyContext::build({PstProperty::text(0x0037001F, "Subject"), {0x10000102, pattern(100000, 6)}}),
       pst::kClientProperties, false},
      {"many properties", PstPropertyContext::build(manyProperties), pst::kClientProperties, false},
      {"empty table", PstTableContext::build(columns, {}), pst::kClientTable, false},
      {"rows in the heap", PstTableContext::build(columns, sampleRows(30)), pst::kClientTable, false},
      {"rows in a subnode", PstTableContext::build(columns, sampleRows(1200)), pst::kClientTable, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    PstHeapReader heap;
    ASSERT_TRUE(heap.load(each.content.chunks, each.client));
    PstBytes first;
    // Item identifiers go up in steps of 0x20, so 0x20 is the first item and 0x40 the second.
    ASSERT_TRUE(heap.item(0x20, first));
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first[0], pst::kClientTree);
    PstBytes root;
    ASSERT_TRUE(heap.item(heap.root(), root));
    if (each.client == pst::kClientProperties) {
      EXPECT_EQ(heap.root(), 0x20u);
      EXPECT_EQ(first[1], 2);
      EXPECT_EQ(first[2], 6);
    } else {
      EXPECT_EQ(heap.root(), 0x40u);
      EXPECT_EQ(root[0], pst::kClientTable);
      EXPECT_EQ(getLittle(root.data() + 10, 4), 0x20u);
      EXPECT_EQ(first[1], 4);
      EXPECT_EQ(first[2], 4);
    }
    size_t fullRowBlocks = 0;
    for (const PstSubnode& subnode : each.content.subnodes) {
      // Bytes 14 to 17 of the table's header name where the rows lie; when that is a heap item, no
      // subnode matches and the count stays at zero.
      if (each.client != pst::kClientTable || subnode.id != getLittle(root.data() + 14, 4)) continue;
      // The last block may be partly filled and is left out. Comparing i + 1 also holds for a
      // subnode without chunks, where size minus one would wrap round.
      for (size_t i = 0; i + 1 < subnode.content.chunks.size(); ++i, ++fullRowBlocks)
        EXPECT_EQ(subnode.content.chunks[i].size(), pst::kMaxBlockData) << "row block " << i;
    }
    // Works both ways: rows in a subnode must fill at least one block, and the other cases must
    // have none.
    EXPECT_EQ(fullRowBlocks > 0, each.rowsInSubnode);
  }
}

}  // namespace
