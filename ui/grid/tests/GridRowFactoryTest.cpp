/*
 * Checks the grid calls that make rows and cells without putting them into the grid. No window is
 * created; the controls serve as plain objects that hold columns and cell classes. The caller owns
 * what a factory call returns, so the tests delete it themselves. For a cell, the class set for
 * its column comes first, then the default class, then CDovoGridItem.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/GridItemFlags.h"

namespace {

const int kColumns = 4;

TEST(GridRowFactoryTest, MultiLineRowsSpanAtLeastOneLineAndWrapTheirItems) {
  const struct {
    int lines;
    // Requests below one line are raised to one, so -2 and 0 both give 1, while 3 stays 3.
    int made;
  } cases[] = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const auto& test : cases) {
    CDovoGridCtrl grid;
    for (int i = 0; i < kColumns; ++i) grid.InsertColumn(i, L"c", 40);
    CDovoGridRow* row = grid.CreateMultiLineRow(test.lines);
    EXPECT_EQ(row->GetLines(), test.made) << test.lines;
    EXPECT_EQ(row->GetOwnerList(), &grid);
    // The grid counts the lines beyond the first as soon as the row is made, even though it is not
    // in the list: a row of 3 lines adds 2.
    EXPECT_EQ(grid.GetExtraLineCount(), test.made - 1) << test.lines;
    ASSERT_EQ(row->GetItemCount(), kColumns);
    for (int i = 0; i < kColumns; ++i) {
      const bool multiLine = (row->GetItem(i)->GetFlags() & ItemMultiLine) != 0;
      EXPECT_EQ(multiLine, test.made > 1) << test.lines << ", " << i;
    }
    EXPECT_EQ(grid.GetRowCount(), 0);
    // Deleting the row takes its extra lines off the grid's count again, so it has to happen while
    // the grid is alive.
    delete row;
    EXPECT_EQ(grid.GetExtraLineCount(), 0);
  }
}

TEST(GridRowFactoryTest, AReportControlMakesOneLineRowsWhateverItIsAsked) {
  for (const int lines : {0, 1, 3}) {
    CDovoReportCtrl report;
    for (int i = 0; i < kColumns; ++i) report.InsertColumn(i, L"c", 40);
    CDovoGridRow* row = report.CreateMultiLineRow(lines);
    EXPECT_EQ(row->GetLines(), 1) << lines;
    EXPECT_EQ(row->GetItemCount(), kColumns);
    EXPECT_EQ(report.GetExtraLineCount(), 0);
    EXPECT_EQ(row->GetItem(0)->GetFlags() & ItemMultiLine, 0u);
    delete row;
  }
}

// A report control's group row has no cell at all (ReportRowTest).
TEST(GridRowFactoryTest, AGroupRowHasOneCellShowingItsCaptionThatIsNotTyped) {
  CDovoGridCtrl grid;
  for (int i = 0; i < kColumns; ++i) grid.InsertColumn(i, L"c", 40);
  CDovoGridRow* row = grid.CreateGroupRow(L"Inbox");
  EXPECT_TRUE(row->IsGroup());
  EXPECT_FALSE(row->IsKindOf(RUNTIME_CLASS(CDovoReportRow)));
  // One cell, although the grid has four columns.
  ASSERT_EQ(row->GetItemCount(), 1);
  CDovoGridItem* caption = row->GetItem(0);
  EXPECT_EQ(V_VT(&caption->GetValue()), VT_BSTR);
  EXPECT_EQ(caption->GetLabel(), CString(L"Inbox"));
  EXPECT_FALSE(caption->IsAllowEdit());
  EXPECT_EQ(caption->GetOwnerRow(), row);
  EXPECT_EQ(caption->GetData(), 0u);
  delete row;
}

// Adds nothing but its own runtime class, by which the tests tell which class CreateItem chose.
class DateCell : public CDovoGridItem {
  DECLARE_DYNCREATE(DateCell)
};
IMPLEMENT_DYNCREATE(DateCell, CDovoGridItem)

class SizeCell : public CDovoGridItem {
  DECLARE_DYNCREATE(SizeCell)
};
IMPLEMENT_DYNCREATE(SizeCell, CDovoGridItem)

// Refuses to be made for column 0.
class PickyCell : public CDovoGridItem {
  DECLARE_DYNCREATE(PickyCell)

 public:
  // When this answers FALSE, CreateItem returns nullptr instead of the cell.
  BOOL OnItemCreated(int /*row*/, int column) override { return column != 0; }
};
IMPLEMENT_DYNCREATE(PickyCell, CDovoGridItem)

// Cell classes by column as a derived grid sets them.
class TemplateGrid : public CDovoGridCtrl {
 public:
  void SetTemplate(int column, CRuntimeClass* itemClass) { m_mapItemTemplates[column] = itemClass; }
  void SetDefaultTemplate(CRuntimeClass* itemClass) { m_pDefaultItemClass = itemClass; }
};

TEST(GridRowFactoryTest, CellsAreMadeOfTheirColumnsClassOrTheDefaultOne) {
  TemplateGrid grid;
  grid.SetTemplate(1, RUNTIME_CLASS(DateCell));
  const struct {
    CRuntimeClass* defaultClass;
    // With SizeCell as the default, columns 0 to 2 give SizeCell, DateCell, SizeCell: a column's
    // own class wins over the default.
    CRuntimeClass* made[3];
  } cases[] = {
      {nullptr, {RUNTIME_CLASS(CDovoGridItem), RUNTIME_CLASS(DateCell), RUNTIME_CLASS(CDovoGridItem)}},
      {RUNTIME_CLASS(SizeCell), {RUNTIME_CLASS(SizeCell), RUNTIME_CLASS(DateCell), RUNTIME_CLASS(SizeCell)}},
  };
  for (const auto& test : cases) {
    grid.SetDefaultTemplate(test.defaultClass);
    for (int column = 0; column < 3; ++column) {
      // The grid has no columns here; the column number only serves to look up the class.
      CDovoGridItem* item = grid.CreateItem(0, column);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetRuntimeClass(), test.made[column]) << column;
      EXPECT_EQ(V_VT(&item->GetValue()), VT_EMPTY);
      delete item;
    }
  }
}

TEST(GridRowFactoryTest, AClassThatIsNoCellOrACellThatRefusesGivesNone) {
  TemplateGrid grid;
  // A runtime class not derived from CDovoGridItem is turned down, and the result is nullptr.
  grid.SetTemplate(0, RUNTIME_CLASS(CDovoGridRow));
  EXPECT_EQ(grid.CreateItem(0, 0), nullptr);
  grid.SetTemplate(0, RUNTIME_CLASS(PickyCell));
  EXPECT_EQ(grid.CreateItem(0, 0), nullptr);
  // Column 1 has no class of its own, so the class set for column 0 does not affect it.
  CDovoGridItem* item = grid.CreateItem(0, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetRuntimeClass(), RUNTIME_CLASS(CDovoGridItem));
  delete item;
}

}  // namespace
