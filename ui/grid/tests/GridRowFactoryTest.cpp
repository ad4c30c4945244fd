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
    int made;
  } cases[] = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const auto& test : cases) {
    CDovoGridCtrl grid;
    for (int i = 0; i < kColumns; ++i) grid.InsertColumn(i, L"c", 40);
    CDovoGridRow* row = grid.CreateMultiLineRow(test.lines);
    EXPECT_EQ(row->GetLines(), test.made) << test.lines;
    EXPECT_EQ(row->GetOwnerList(), &grid);
    EXPECT_EQ(grid.GetExtraLineCount(), test.made - 1) << test.lines;
    ASSERT_EQ(row->GetItemCount(), kColumns);
    for (int i = 0; i < kColumns; ++i) {
      const bool multiLine = (row->GetItem(i)->GetFlags() & ItemMultiLine) != 0;
      EXPECT_EQ(multiLine, test.made > 1) << test.lines << ", " << i;
    }
    EXPECT_EQ(grid.GetRowCount(), 0);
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

TEST(GridRowFactoryTest, AGroupRowHasOneCellShowingItsCaptionThatIsNotTyped) {
  CDovoGridCtrl grid;
  CDovoReportCtrl report;
  for (CDovoGridCtrl* owner : {&grid, static_cast<CDovoGridCtrl*>(&report)}) {
    for (int i = 0; i < kColumns; ++i) owner->InsertColumn(i, L"c", 40);
    CDovoGridRow* row = owner->CreateGroupRow(L"Inbox");
    EXPECT_TRUE(row->IsGroup());
    EXPECT_EQ(row->IsKindOf(RUNTIME_CLASS(CDovoReportRow)), owner == &report);
    ASSERT_EQ(row->GetItemCount(), 1);
    CDovoGridItem* caption = row->GetItem(0);
    EXPECT_EQ(V_VT(&caption->GetValue()), VT_BSTR);
    EXPECT_EQ(caption->GetLabel(), CString(L"Inbox"));
    EXPECT_FALSE(caption->IsAllowEdit());
    EXPECT_EQ(caption->GetOwnerRow(), row);
    EXPECT_EQ(caption->GetData(), 0u);
    delete row;
  }
}

}  // namespace
