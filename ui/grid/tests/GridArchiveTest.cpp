/*
 * Checks the archive format of grid items and rows in both directions. Records are built by hand,
 * field by field, or written by the objects themselves, then read back and compared through
 * getters and by writing them again. A mark stored after a hand-written record shows whether a
 * reader stopped exactly at its end. Reading for test only must consume the record without
 * changing the object, and a cut or refused record must throw and leave the object as it was. Each
 * test runs with and without a workspace object alive.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// What follows a record in an archive; a reader that stops short or runs
// over finds something else here.
const DWORD kNextRecord = 0x5A5AA5A5;

// Reads a record and the mark written after it; FALSE when the mark is not
// where the record should have ended.
template <typename ReadRecord>
bool LoadRecord(const Bytes& bytes, ReadRecord readRecord) {
  // Starts at a value other than the mark, so the comparison succeeds only if the mark was really
  // read.
  DWORD next = 0;
  LoadBytes(bytes, [&](CArchive& ar) {
    readRecord(ar);
    ar >> next;
  });
  return next == kNextRecord;
}

// Comparing these bytes before and after a read also covers the fields that the tests do not check
// through a getter.
Bytes ItemBytes(CDovoGridItem& item) {
  return StoreBytes([&](CArchive& ar) { item.WriteToArchive(ar); });
}

// An item record written field by field in the order of the format, with a
// value in every field that differs from a new item's.
Bytes HandWrittenItemRecord(const COleVariant& value) {
  return StoreBytes([&](CArchive& ar) {
    ar << value << DWORD{0xCAFE} << CString(L"000-00") << CString(L"___-__") << CString(L"0123456789");
    // The 2 is the number of strings that follow it.
    ar << 2 << CString(L"first") << CString(L"second");
    // The two ints go in as raw bytes, as one block without a count in front.
    const int dropDown[2] = {120, 80};
    ar.Write(dropDown, sizeof(dropDown));
    ar << FALSE << FALSE << DWORD{0x0605} << -5 << 5 << COLORREF{RGB(1, 2, 3)} << COLORREF{RGB(4, 5, 6)} << 3;
    ar << kNextRecord;
  });
}

// Converts through VariantChangeType, so the result carries exactly the requested type tag; a
// failed conversion is reported with that type.
COleVariant Typed(VARTYPE type, const COleVariant& from) {
  COleVariant value;
  EXPECT_EQ(::VariantChangeType(&value, const_cast<COleVariant*>(&from), 0, type), S_OK) << type;
  return value;
}

std::vector<COleVariant> ValuesOfEveryArchivedType() {
  COleVariant nullValue;
  V_VT(&nullValue) = VT_NULL;
  // A negative number shows that the sign survives in the signed types.
  const COleVariant number(-12L);
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so an unsigned value handled
  // as signed would come back wrong.
  const COleVariant positive(4000000000.0);
  std::vector<COleVariant> values = {COleVariant(), nullValue, COleVariant(L"Re: caf\u00e9 \"menu\""),
                                     COleVariant(L"")};
  for (VARTYPE type : {VT_I1, VT_I2, VT_I4, VT_INT, VT_R4, VT_R8, VT_CY, VT_DATE, VT_BOOL, VT_I8}) {
    values.push_back(Typed(type, number));
  }
  // 200 still fits an unsigned byte, whose limit is 255, but not a signed one, whose limit is 127.
  for (VARTYPE type : {VT_UI1, VT_UI2}) values.push_back(Typed(type, COleVariant(200L)));
  for (VARTYPE type : {VT_UI4, VT_UINT, VT_UI8}) values.push_back(Typed(type, positive));
  values.push_back(COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR));
  return values;
}

class GridArchiveTest : public ::testing::TestWithParam<bool> {
 protected:
  // The bool parameter decides whether a workspace exists during the test; the unique_ptr destroys
  // it with the fixture.
  void SetUp() override {
    if (GetParam()) m_workspace = std::make_unique<CDovoWorkspace>();
  }
  std::unique_ptr<CDovoWorkspace> m_workspace;
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWorkspace, GridArchiveTest, ::testing::Bool());

TEST_P(GridArchiveTest, AnItemRecordBringsBackEveryValueType) {
  for (const COleVariant& value : ValuesOfEveryArchivedType()) {
    SCOPED_TRACE(testing::Message() << "type " << V_VT(&value));
    CDovoGridItem written(value, 77, L"mask", L"template", L"chars");
    const Bytes record = ItemBytes(written);
    // The target starts with another text and no data of its own, so a field the reader skipped
    // would show up below.
    CDovoGridItem read(COleVariant(L"something else"));
    LoadBytes(record, [&](CArchive& ar) { EXPECT_TRUE(read.ReadFromArchive(ar, FALSE)); });
    EXPECT_TRUE(value == read.GetValue());
    EXPECT_EQ(read.GetData(), 77u);
    EXPECT_EQ(read.GetLabel(), written.GetLabel());
    EXPECT_EQ(ItemBytes(read), record);
  }
}

TEST_P(GridArchiveTest, AnItemStoresEveryFieldOfItsRecordAndWritesItBackTheSame) {
  const Bytes record = HandWrittenItemRecord(COleVariant(2.5));
  CDovoGridItem item;
  ASSERT_TRUE(LoadRecord(record, [&](CArchive& ar) { EXPECT_TRUE(item.ReadFromArchive(ar, FALSE)); }));
  // The label is not part of the hand-written record: the double 2.5 is formatted with two
  // decimals.
  EXPECT_EQ(item.GetLabel(), CString(L"2.50"));
  EXPECT_EQ(item.GetData(), 0xCAFEu);
  EXPECT_FALSE(item.IsEnabled());
  EXPECT_FALSE(item.IsAllowEdit());
  EXPECT_EQ(item.GetFlags(), 0x0605u);
  EXPECT_EQ(item.GetImage(), 3);
  const Bytes rewritten = StoreBytes([&](CArchive& ar) {
    item.WriteToArchive(ar);
    ar << kNextRecord;
  });
  // Equal bytes, mark included, mean that the fields without a check above were kept too, and in
  // the same order.
  EXPECT_EQ(rewritten, record);
}

TEST_P(GridArchiveTest, AnItemReadByTheSerializerGoesThroughItsRecord) {
  CDovoGridItem written(COleVariant(L"by Serialize"), 5);
  const Bytes record = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });
  EXPECT_EQ(record, ItemBytes(written));
  CDovoGridItem read;
  LoadBytes(record, [&](CArchive& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.GetLabel(), CString(L"by Serialize"));
  EXPECT_EQ(read.GetData(), 5u);
}

TEST_P(GridArchiveTest, AnItemWrittenAsAnObjectComesBackAsANewItemOfItsClass) {
  CDovoGridItem written(COleVariant(-7L), 9);
  // Storing through the pointer puts the class information ahead of the record, which lets the
  // archive create the object when loading.
  const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &written; });
  CDovoGridItem* read = nullptr;
  LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->IsKindOf(RUNTIME_CLASS(CDovoGridItem)));
  EXPECT_EQ(read->GetLabel(), CString(L"-7"));
  EXPECT_EQ(read->GetData(), 9u);
  // The archive created this item with new, and ownership passed to the caller.
  delete read;
}

TEST_P(GridArchiveTest, ATestOnlyItemReadConsumesTheRecordAndChangesNothing) {
  const Bytes record = HandWrittenItemRecord(COleVariant(L"skipped"));
  CDovoGridItem item(COleVariant(12L), 3);
  const Bytes before = ItemBytes(item);
  EXPECT_TRUE(LoadRecord(record, [&](CArchive& ar) { EXPECT_TRUE(item.ReadFromArchive(ar, TRUE)); }));
  EXPECT_EQ(ItemBytes(item), before);
  EXPECT_EQ(item.GetLabel(), CString(L"12"));
}

TEST_P(GridArchiveTest, ACutItemRecordThrowsAndLeavesTheItemAsItWas) {
  Bytes record = HandWrittenItemRecord(COleVariant(L"cut"));
  // The last eight bytes are the four of the mark and the four of the final field. The reader
  // therefore gets through everything else before it runs out, the hardest moment to leave the
  // item unchanged.
  record.resize(record.size() - 8);
  CDovoGridItem item(COleVariant(12L), 3);
  const Bytes before = ItemBytes(item);
  int cause = -1;
  try {
    LoadBytes(record, [&](CArchive& ar) { item.ReadFromArchive(ar, FALSE); });
  } catch (CArchiveException* error) {
    // MFC throws this exception by pointer, so it has to be freed with Delete once the cause is
    // copied.
    cause = error->m_cause;
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
  EXPECT_EQ(ItemBytes(item), before);
}

// The members stand in the order in which the record stores them.
struct RowRecord {
  DWORD data;
  BOOL group;
  BOOL enabled;
  BOOL allowEdit;
  DWORD flags;
  int lines;
};

Bytes HandWrittenRowRecord(const RowRecord& row) {
  return StoreBytes([&](CArchive& ar) {
    ar << row.data << row.group << row.enabled << row.allowEdit << row.flags << row.lines << kNextRecord;
  });
}

const RowRecord kRowRecords[] = {
    {0, FALSE, TRUE, TRUE, 0, 1},
    {0xDEADBEEF, TRUE, FALSE, TRUE, 0x100, 1},
    {42, FALSE, TRUE, FALSE, 0, 3},
    {7, TRUE, FALSE, FALSE, 0x100, 2},
};

// The line count is written always, so it is read always: a reader that
// skipped it would take it for the start of the next record.
TEST_P(GridArchiveTest, ARowRecordIsReadExactlyAsItWasWritten) {
  for (const RowRecord& r : kRowRecords) {
    SCOPED_TRACE(testing::Message() << "data " << r.data << " lines " << r.lines);
    const Bytes record = HandWrittenRowRecord(r);
    CDovoGridRow row;
    ASSERT_TRUE(LoadRecord(record, [&](CArchive& ar) { row.ReadFromArchive(ar, FALSE); }));
    EXPECT_EQ(row.GetData(), r.data);
    EXPECT_EQ(row.IsGroup(), r.group);
    EXPECT_EQ(row.IsEnabled(), r.enabled);
    EXPECT_EQ(row.IsAllowEdit(), r.allowEdit);
    EXPECT_EQ(row.GetFlags(), r.flags);
    EXPECT_EQ(row.GetLines(), r.lines);
    const Bytes rewritten = StoreBytes([&](CArchive& ar) {
      // Reading went through ReadFromArchive and writing goes through Serialize, so this also
      // shows that both use the same record.
      row.Serialize(ar);
      ar << kNextRecord;
    });
    EXPECT_EQ(rewritten, record);
  }
}

// A pasted or dropped row of two billion lines would overflow its height
// and the grid's scroll range: such a count is refused with its record.
TEST_P(GridArchiveTest, ARowRecordWithALineCountNoRowSpansIsRefused) {
  // Counts from 1 to 1000 are accepted; 0 and 1001 are the nearest values on either side that are
  // not.
  const struct {
    int lines;
    bool taken;
  } cases[] = {{1, true}, {1000, true}, {0, false}, {-1, false}, {1001, false}, {INT_MAX, false}, {INT_MIN, false}};
  for (const auto& c : cases) {
    for (const BOOL testOnly : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << "lines " << c.lines << " test only " << testOnly);
      CDovoGridRow row;
      int cause = -1;
      try {
        LoadBytes(HandWrittenRowRecord({7, FALSE, TRUE, TRUE, 0, c.lines}),
                  [&](CArchive& ar) { row.ReadFromArchive(ar, testOnly); });
      } catch (CArchiveException* error) {
        cause = error->m_cause;
        error->Delete();
      }
      // A cause of -1 means that nothing was thrown.
      EXPECT_EQ(cause, c.taken ? -1 : CArchiveException::badIndex);
      EXPECT_EQ(row.GetLines(), c.taken && !testOnly ? c.lines : 1);
      // The data field precedes the line count in the record, yet a refused count must leave it at
      // 0: no field may be applied before the count has been checked.
      EXPECT_EQ(row.GetData(), c.taken && !testOnly ? 7u : 0u);
    }
  }
}

TEST_P(GridArchiveTest, ATestOnlyRowReadConsumesTheRecordAndChangesNothing) {
  CDovoGridCtrl grid;
  // The row belongs to a grid here because a changed line count would also alter the grid's total
  // of extra lines, checked at the end.
  CDovoGridRow* row = new CDovoGridRow(0, 5);
  grid.AddRow(row, FALSE);
  const Bytes before = StoreBytes([&](CArchive& ar) { row->WriteToArchive(ar); });
  for (const RowRecord& r : kRowRecords) {
    EXPECT_TRUE(LoadRecord(HandWrittenRowRecord(r), [&](CArchive& ar) { row->ReadFromArchive(ar, TRUE); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { row->WriteToArchive(ar); }), before);
  }
  EXPECT_EQ(grid.GetExtraLineCount(), 0);
}

TEST_P(GridArchiveTest, ARowReadIntoAGridKeepsItsExtraLineCount) {
  CDovoGridCtrl grid;
  CDovoGridRow* row = new CDovoGridRow;
  grid.AddRow(row, FALSE);
  ASSERT_TRUE(LoadRecord(HandWrittenRowRecord({1, FALSE, TRUE, TRUE, 0, 3}),
                         [&](CArchive& ar) { row->ReadFromArchive(ar, FALSE); }));
  // Lines beyond a row's first count as extra, so a row of 3 lines adds 2.
  EXPECT_EQ(grid.GetExtraLineCount(), 2);
}

}  // namespace
