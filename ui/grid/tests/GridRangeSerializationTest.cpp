/*
 * Checks how copied cells and rows go into a byte archive and come back by paste or move. Most
 * fixtures are built by hand with ByteWriter and Archive, so the layout is pinned by the bytes and
 * not by the grid's own writer. A test gives such bytes, or what Collected returns for a
 * selection, to Read, then asks Manager() whether the data can land and has it pasted or moved.
 * Read has to come first, since the later calls work on what it took in. Results are judged by
 * cell texts, row order, selection and the number of questions asked.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/frames/CDovoWorkspace.h"
#include "ui/grid/tests/TransferTestSupport.h"

namespace {

using transfertest::Archive;
using transfertest::Block;
using transfertest::Bytes;
using transfertest::ByteWriter;
using transfertest::Snapshot;

// A cell class of somebody else's: the grid's readers must never make one.
class ForeignGridItem : public CDovoGridItem {
  // The macro registers the class by name with MFC, together with a factory that runs the default
  // constructor. An archive naming this class could therefore create one, and the counter in the
  // constructor would show it.
  DECLARE_SERIAL(ForeignGridItem)

 public:
  ForeignGridItem() { ++made; }
  static int made;
};

int ForeignGridItem::made = 0;
IMPLEMENT_SERIAL(ForeignGridItem, CDovoGridItem, VERSIONABLE_SCHEMA | 1)

const int kCells = 2;
const int kRows = 1;

// Two rows of two cells, "a" "b" over 7 "c&d", copied from row 1, column 0.
Bytes CellsBody() {
  ByteWriter body;
  // An MFC archive numbers classes and objects in one sequence from 1. The cell class becomes 1
  // and the first cell 2, so KnownClass(1) lets the later cells reuse the class without its name.
  // Each row begins with its own cell count.
  body.Int(2).NewClass("CDovoGridItem").TextValue(L"a").CellFields().KnownClass(1).TextValue(L"b").CellFields();
  body.Int(2).KnownClass(1).LongValue(7).CellFields().KnownClass(1).TextValue(L"c&d").CellFields();
  return body.Get();
}

Bytes CellsFixture() { return Archive(kCells, 1, 0, {{0, 0, 2, 2, CellsBody()}}); }

// One cell holding text, as the whole body of a one-cell block.
Bytes OneCellBody(const std::wstring& text) {
  return ByteWriter().Int(1).NewClass("CDovoGridItem").TextValue(text).CellFields().Get();
}

// One row of three cells whose record says it has `lines` lines.
Bytes RowsBody(int lines) {
  ByteWriter body;
  // The row class takes number 1 and the row object 2, so the cell class that follows is number 3,
  // as the KnownClass(3) calls below expect. The line count stands last in the row record,
  // directly before the cell count.
  body.NewClass("CDovoGridRow").Int(0x5150).Int(0).Int(TRUE).Int(TRUE).Int(0).Int(lines);
  body.Int(3).NewClass("CDovoGridItem").TextValue(L"r0").CellFields();
  body.KnownClass(3).TextValue(L"r1").CellFields().KnownClass(3).TextValue(L"r2").CellFields();
  return body.Get();
}

Bytes RowsFixture(int lines) { return Archive(kRows, 0, 0, {{0, 0, 1, 3, RowsBody(lines)}}); }

class GridRangeSerializationTest : public transfertest::TransferGridTest {
 protected:
  void SetUp() override { CreateGrid(3, 4); }
  // Has to run before Read, because a grid that copies cells refuses rows data.
  void UseRows() {
    m_grid.SetWholeRowSel(TRUE);
    m_grid.CopyRows(TRUE);
  }
};

TEST_F(GridRangeSerializationTest, TheCellsFixtureLandsWhereItPointsAndIsWrittenBackByteForByte) {
  ASSERT_TRUE(Read(CellsFixture()));
  ASSERT_TRUE(Manager().CanPaste(1, 0, FALSE));
  ASSERT_TRUE(Manager().DoPaste(1, 0, FALSE));
  const std::vector<std::vector<CString>> expected = {
      {L"0.0", L"0.1", L"0.2"}, {L"a", L"b", L"1.2"}, {L"7", L"c&d", L"2.2"}, {L"3.0", L"3.1", L"3.2"}};
  EXPECT_EQ(Snapshot(m_grid), expected);
  // CDovoGridItemID takes row, then column, while CDovoGridRange takes left, top, right, bottom.
  // The pasted cells end up selected and their neighbour in row 1 does not.
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(1, 0)));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(2, 1)));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(1, 2)));

  Select({CDovoGridRange(0, 1, 1, 2)});
  EXPECT_EQ(Collected(), CellsFixture());
}

TEST_F(GridRangeSerializationTest, APasteWithoutASourceLandsItsOriginOnTheTargetCell) {
  ASSERT_TRUE(Read(CellsFixture()));
  ASSERT_TRUE(Manager().DoPaste(2, 1, FALSE));
  EXPECT_EQ(Label(2, 1), CString(L"a"));
  EXPECT_EQ(Label(3, 2), CString(L"c&d"));
  EXPECT_EQ(Label(1, 1), CString(L"1.1"));
}

TEST_F(GridRangeSerializationTest, RowsDataIsRefusedByAGridThatCopiesCells) {
  const auto before = Snapshot(m_grid);
  EXPECT_FALSE(Read(RowsFixture(1)));
  transfertest::DataOffer offer(::RegisterClipboardFormatW(L"DOVOGridCtrlFmt1"), RowsFixture(1));
  EXPECT_FALSE(m_grid.PasteFromDataObject(offer.Get(), 0, 0, FALSE));
  EXPECT_EQ(Snapshot(m_grid), before);
}

// The row record is read as far as it was written, its line count always:
// the cell count that follows it is found where it should be.
TEST_F(GridRangeSerializationTest, TheRowsFixtureInsertsItsRowWithTheLineCountItCarries) {
  UseRows();
  for (bool workspace : {false, true}) {
    SCOPED_TRACE(workspace ? "with a workspace" : "without a workspace");
    std::unique_ptr<CDovoWorkspace> space;
    if (workspace) space = std::make_unique<CDovoWorkspace>();
    const int rows = m_grid.GetRowCount();
    // The line count 2 differs from the cell count 3 on purpose: a reader that skipped the line
    // count would take 2 for the number of cells, and the checks below would fail.
    ASSERT_TRUE(Read(RowsFixture(2)));
    ASSERT_TRUE(Manager().DoPaste(1, 0, FALSE));
    ASSERT_EQ(m_grid.GetRowCount(), rows + 1);
    CDovoGridRow* row = m_grid.GetRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetData(), 0x5150u);
    EXPECT_EQ(row->GetLines(), 2);
    ASSERT_EQ(row->GetItemCount(), 3);
    EXPECT_EQ(Label(1, 2), CString(L"r2"));
    EXPECT_EQ(Label(2, 0), CString(L"1.0"));
    m_grid.RemoveRow(1, FALSE);
    m_grid.AdjustLayout();
  }
}

TEST_F(GridRangeSerializationTest, ABlockPastTheLastRowFailsThePasteBeforeAnyCellIsWritten) {
  // The second block lies three rows below the origin. Landing at row 0 puts it on row 3, the last
  // one; landing at row 1 would need row 4.
  const Bytes twoBlocks = Archive(kCells, 0, 0, {{0, 0, 1, 1, OneCellBody(L"x")}, {3, 0, 1, 1, OneCellBody(L"y")}});
  const auto before = Snapshot(m_grid);
  ASSERT_TRUE(Read(twoBlocks));
  EXPECT_TRUE(Manager().CanPaste(0, 0, FALSE));
  EXPECT_FALSE(Manager().CanPaste(1, 0, FALSE));
  EXPECT_FALSE(Manager().DoPaste(1, 0, FALSE));
  EXPECT_EQ(Snapshot(m_grid), before);
  EXPECT_EQ(m_grid.questions, 0);
}

// Each body is put second, behind a good block: whatever is wrong with it,
// the good block is not written either.
TEST_F(GridRangeSerializationTest, ABadBodyFailsThePasteWithTheGridUnchanged) {
  ByteWriter dispatch;
  dispatch.Int(1).NewClass("CDovoGridItem").Word(VT_DISPATCH).Int(0x1000).Int(0).CellFields();
  ByteWriter foreign;
  foreign.Int(1).NewClass("ForeignGridItem").TextValue(L"f").CellFields();
  ByteWriter unknown;
  unknown.Int(1).NewClass("CNoSuchGridItem").TextValue(L"u").CellFields();
  ByteWriter rowForCell;
  rowForCell.Int(1).NewClass("CDovoGridRow").Int(0).Int(0).Int(1).Int(1).Int(0).Int(1);
  // The second cell names the first one again instead of bringing its own.
  ByteWriter backReference;
  // Number 2 is the first cell object, after its class at 1. Following the reference would put one
  // object in two places.
  backReference.Int(2).NewClass("CDovoGridItem").TextValue(L"p").CellFields().Word(2);
  ByteWriter nullCell;
  nullCell.Int(1).Word(0);
  ByteWriter hugeOptions;
  // The cell's fields are spelled out here in place of CellFields, so that the option count can
  // claim 0x7FFFFFFF entries with a single one behind it.
  hugeOptions.Int(1).NewClass("CDovoGridItem").TextValue(L"o").Int(0).String(L"").String(L"").String(L"");
  hugeOptions.Int(0x7FFFFFFF).String(L"one");
  ByteWriter hugeText;
  hugeText.Int(1).NewClass("CDovoGridItem").Word(VT_BSTR).Int(0x7FFFFFF0).Word(L'h');
  ByteWriter tooManyCells;
  tooManyCells.Int(0x7FFFFFFF).NewClass("CDovoGridItem").TextValue(L"n").CellFields();
  ByteWriter negativeCells;
  negativeCells.Int(-1);
  Bytes truncated = OneCellBody(L"t");
  truncated.resize(truncated.size() - 4);

  const struct {
    const char* name;
    Bytes body;
    int columns;
  } cases[] = {
      {"VT_DISPATCH value", dispatch.Get(), 1},
      {"cell class of another library", foreign.Get(), 1},
      {"unknown class", unknown.Get(), 1},
      {"row class where a cell belongs", rowForCell.Get(), 1},
      {"back-reference", backReference.Get(), 2},
      {"null object", nullCell.Get(), 1},
      {"huge option count", hugeOptions.Get(), 1},
      {"huge text length", hugeText.Get(), 1},
      {"huge cell count", tooManyCells.Get(), 1},
      {"negative cell count", negativeCells.Get(), 1},
      {"truncated cell", truncated, 1},
  };
  const auto before = Snapshot(m_grid);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame around the bodies is correct, so Read accepts it and the bad body only shows when
    // CanPaste goes through the contents. Were blocks written as they are read, the good text
    // would already stand in row 0.
    const Bytes archive = Archive(kCells, 0, 0, {{0, 0, 1, 1, OneCellBody(L"good")}, {1, 0, 1, c.columns, c.body}});
    ASSERT_TRUE(Read(archive));
    EXPECT_FALSE(Manager().CanPaste(0, 0, FALSE));
    EXPECT_FALSE(Manager().DoPaste(0, 0, FALSE));
    EXPECT_EQ(Snapshot(m_grid), before);
  }
  EXPECT_EQ(ForeignGridItem::made, 0);
}

// Every prefix of the fixture is refused, and so are numbers that the
// bytes after them cannot hold.
TEST_F(GridRangeSerializationTest, ATruncatedOrOversizedArchiveIsRefusedWithTheGridUnchanged) {
  const Bytes whole = CellsFixture();
  const auto before = Snapshot(m_grid);
  const UINT format = Manager().GetClipboardFormat();
  // Runs from an empty archive to one byte short of the whole, so cuts inside numbers, tags and
  // texts are all tried. The length is printed when a prefix is accepted.
  for (size_t length = 0; length < whole.size(); ++length) {
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_FALSE(Read(prefix)) << length;
    transfertest::DataOffer offer(format, prefix);
    ASSERT_FALSE(m_grid.PasteFromDataObject(offer.Get(), 0, 0, FALSE)) << length;
  }
  const Bytes body = CellsBody();
  const int size = static_cast<int>(body.size());
  // Some of these numbers also break plain sums: left 2 plus 0x7FFFFFFF columns no longer fits an
  // int, so an end column worked out that way could pass a limit check.
  const struct {
    const char* name;
    Bytes archive;
  } cases[] = {
      {"huge block count",
       ByteWriter().Int(kCells).Int(0).Int(0).Int(0x7FFFFFFF).Int(0).Int(0).Int(2).Int(2).Int(size).Append(body).Get()},
      {"no block", ByteWriter().Int(kCells).Int(0).Int(0).Int(0).Get()},
      {"huge row count", Archive(kCells, 0, 0, {{0, 0, 0x7FFFFFFF, 2, body}})},
      {"huge column count", Archive(kCells, 0, 0, {{0, 2, 2, 0x7FFFFFFF, body}})},
      {"huge body size",
       ByteWriter().Int(kCells).Int(0).Int(0).Int(1).Int(0).Int(0).Int(2).Int(2).Int(0x7FFFFFFF).Append(body).Get()},
      {"negative origin", Archive(kCells, -1, 0, {{0, 0, 2, 2, body}})},
      {"negative top", Archive(kCells, 0, 0, {{-1, 0, 2, 2, body}})},
      {"origin past the last row", Archive(kCells, 0x7FFFFFFF, 0, {{0, 0, 2, 2, body}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Read(c.archive) && Manager().CanPaste(0, 0, FALSE));
    transfertest::DataOffer offer(format, c.archive);
    EXPECT_FALSE(m_grid.PasteFromDataObject(offer.Get(), 0, 0, FALSE));
  }
  EXPECT_EQ(Snapshot(m_grid), before);
}

TEST_F(GridRangeSerializationTest, ACutPasteClearsOnlyTheSourceCellsItDidNotWrite) {
  Select({CDovoGridRange(0, 1, 1, 2)});
  ASSERT_TRUE(Read(Collected()));
  // Source rows 1 and 2 and target rows 2 and 3 share row 2. Only row 1 is emptied: clearing the
  // whole source after writing would wipe the 1.0 and 1.1 that have just arrived in row 2.
  ASSERT_TRUE(Manager().DoPaste(2, 0, TRUE));
  const std::vector<std::vector<CString>> expected = {
      {L"0.0", L"0.1", L"0.2"}, {L"", L"", L"1.2"}, {L"1.0", L"1.1", L"2.2"}, {L"2.0", L"2.1", L"3.2"}};
  EXPECT_EQ(Snapshot(m_grid), expected);
}

TEST_F(GridRangeSerializationTest, ReplacingCellsThatHoldValuesAsksOnceAndCancelChangesNothing) {
  // Two separate blocks, at row 0 column 0 and row 1 column 2, land on filled cells in rows 2 and
  // 3. Asking per block would give two questions where one is expected.
  Select({CDovoGridRange(0, 0, 0, 0), CDovoGridRange(2, 1, 2, 1)});
  ASSERT_TRUE(Read(Collected()));
  m_grid.answer = FALSE;
  const auto before = Snapshot(m_grid);
  EXPECT_FALSE(Manager().DoPaste(2, 0, FALSE));
  EXPECT_EQ(m_grid.questions, 1);
  EXPECT_EQ(Snapshot(m_grid), before);
  m_grid.answer = TRUE;
  EXPECT_TRUE(Manager().DoPaste(2, 0, FALSE));
  EXPECT_EQ(m_grid.questions, 2);
}

class GridRangePlacementTest : public transfertest::TransferGridTest {
 protected:
  void SetUp() override { CreateGrid(4, 7); }
};

// The blocks keep their places relative to each other; only the origin
// moves to the target.
TEST_F(GridRangePlacementTest, ACellsPasteKeepsThePlacementOfItsBlocks) {
  // The origin moves from row 0, column 0 to row 2, column 2, so each cell shifts by two both
  // ways: 2.1 goes to row 4, column 3.
  Select({CDovoGridRange(0, 0, 0, 0), CDovoGridRange(1, 2, 1, 3)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoPaste(2, 2, FALSE));
  EXPECT_EQ(Label(2, 2), CString(L"0.0"));
  EXPECT_EQ(Label(4, 3), CString(L"2.1"));
  EXPECT_EQ(Label(5, 3), CString(L"3.1"));
  EXPECT_EQ(Label(3, 2), CString(L"3.2"));
  EXPECT_EQ(Label(4, 2), CString(L"4.2"));
  CDovoGridRange bounds;
  ASSERT_TRUE(Manager().GetRangesBounds(bounds, CDovoGridItemID(2, 2)));
  // The box spans both blocks and the gap between them, rows 2 to 5. Starting from row 4 the
  // lowest cell would need row 7, and the last row is 6.
  EXPECT_EQ(bounds, CDovoGridRange(2, 2, 3, 5));
  EXPECT_FALSE(Manager().GetRangesBounds(bounds, CDovoGridItemID(4, 2))) << "past the last row";
}

// Hidden columns inside a block are skipped: cells go by shown position.
TEST_F(GridRangePlacementTest, CellsAreTakenAndPutByShownPosition) {
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  // With column 1 hidden this range gives two cells, 0.0 and 0.2, which land side by side in
  // columns 2 and 3. Counting the hidden column would need a column 4, which the grid does not
  // have.
  Select({CDovoGridRange(0, 0, 2, 0)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoPaste(3, 2, FALSE));
  EXPECT_EQ(Label(3, 2), CString(L"0.0"));
  EXPECT_EQ(Label(3, 3), CString(L"0.2"));
  EXPECT_EQ(Label(3, 1), CString(L"3.1"));
}

class GridRowsTransferTest : public transfertest::TransferGridTest {
 protected:
  void SetUp() override {
    CreateGrid(2, 7);
    m_grid.SetWholeRowSel(TRUE);
    m_grid.CopyRows(TRUE);
  }
  std::vector<CString> FirstCells() {
    std::vector<CString> cells;
    for (const auto& row : Snapshot(m_grid)) cells.push_back(row.empty() ? CString() : row[0]);
    return cells;
  }
};

TEST_F(GridRowsTransferTest, ARowsPasteStacksItsBlocksAtTheLandingRow) {
  Select({CDovoGridRange(0, 0, 1, 0), CDovoGridRange(0, 2, 1, 2)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_EQ(Manager().GetRangeCount(), 2);
  CDovoGridRange first;
  CDovoGridRange second;
  // Which block the data holds first is not assumed: the expected order is built from the top rows
  // that the manager reports.
  ASSERT_TRUE(Manager().GetRange(0, first));
  ASSERT_TRUE(Manager().GetRange(1, second));
  ASSERT_TRUE(Manager().DoPaste(4, 0, FALSE));
  // Block after block, whatever rows lay between them.
  CString firstText;
  CString secondText;
  firstText.Format(L"%d.0", first.m_nTop);
  secondText.Format(L"%d.0", second.m_nTop);
  const std::vector<CString> expected = {L"0.0", L"1.0", L"2.0", L"3.0", firstText, secondText, L"4.0", L"5.0", L"6.0"};
  EXPECT_EQ(FirstCells(), expected);
  EXPECT_NE(first.m_nTop, second.m_nTop);
}

// Into its own block below the top row the rows would land inside what
// they leave; onto the top row, or past the block, is a move.
TEST_F(GridRowsTransferTest, ARowsMoveIntoItsOwnBlockIsRefusedOntoItsTopRowAllowed) {
  Select({CDovoGridRange(0, 2, 1, 4)});
  ASSERT_TRUE(Read(Collected()));
  const struct {
    int target;
    BOOL after;
    bool allowed;
  } cases[] = {{1, FALSE, true}, {2, FALSE, true}, {3, FALSE, false}, {4, FALSE, false}, {5, FALSE, true},
               {1, TRUE, true},  {2, TRUE, false}, {3, TRUE, false},  {4, TRUE, true}};
  // The landing place is the target row, plus one when after is set. The block covers rows 2 to 4,
  // so landing at 3 or 4 is refused: target 2 with after gives 3, while target 4 with after gives
  // 5 and is allowed.
  for (const auto& c : cases) {
    EXPECT_EQ(Manager().CanMove(c.target, 0, 2, 0, TRUE, c.after) != FALSE, c.allowed) << c.target << " " << c.after;
  }
}

TEST_F(GridRowsTransferTest, ARowsMoveOfCutDataRemovesItsSourceRowsOnce) {
  Select({CDovoGridRange(0, 1, 1, 2)});
  ASSERT_TRUE(Read(Collected()));
  // After row 5 means landing at 6. Taking out rows 1 and 2 above moves that up by two, so the
  // rows end at 4 and 5, where the selection follows them.
  ASSERT_TRUE(Manager().DoMove(5, 0, 1, 0, TRUE, TRUE));
  const std::vector<CString> expected = {L"0.0", L"3.0", L"4.0", L"5.0", L"1.0", L"2.0", L"6.0"};
  EXPECT_EQ(FirstCells(), expected);
  EXPECT_TRUE(m_grid.IsRowInSelection(4, FALSE));
  EXPECT_TRUE(m_grid.IsRowInSelection(5, FALSE));
  EXPECT_FALSE(m_grid.IsRowInSelection(3, FALSE));
}

}  // namespace
