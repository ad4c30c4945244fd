/*
 * Builds a report with a narrow column of check cells, a group row with three messages and a last
 * captioned row, then saves its picture as a PNG. Columns come first, then rows, and AdjustLayout
 * runs before the selection, the rendering and the rectangle checks. Besides the picture, the test
 * checks only the group row's extra height and the place of its second message.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A flag column of check cells before the texts.
class FlaggedReport : public CDovoReportCtrl {
 public:
  // Replaces only column 0; the other columns keep the cells of the base class.
  CDovoGridItem* CreateItem(int row, int column) override {
    if (column == 0) return new CDovoGridCheckItem(FALSE);
    return CDovoReportCtrl::CreateItem(row, column);
  }
};

TEST(ReportScreenshotTest, AGroupRowWithMessagesAndAFlagColumnIsSavedForReview) {
  wintest::TestWindow host{SIZE{440, 200}};
  FlaggedReport report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 180), CWnd::FromHandle(host.handle()), 400));
  report.InsertColumn(0, L"!", 24);
  report.InsertColumn(1, L"From", 130);
  report.InsertColumn(2, L"Subject", 240);

  // Created first but added last, after the group and its messages.
  CDovoReportRow* older = new CDovoReportRow;
  older->SetCaption(L"Older");
  CDovoGridRow* today = report.CreateGroupRow(L"Today");
  report.AddRow(today, FALSE);
  const wchar_t* from[] = {L"Ann Lee", L"Bob Marsh", L"Cy Young"};
  const wchar_t* subject[] = {L"Minutes of the Monday meeting", L"Budget draft", L"Lunch?"};
  for (int i = 0; i < 3; ++i) {
    CDovoGridRow* row = report.CreateRow(3);
    // VT_BOOL has to be named, because a short alone makes a VT_I2 variant. Only the second
    // message is flagged.
    row->GetItem(0)->SetValue(COleVariant(static_cast<short>(i == 1 ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL), FALSE);
    row->GetItem(1)->SetValue(COleVariant(from[i]), FALSE);
    row->GetItem(2)->SetValue(COleVariant(subject[i]), FALSE);
    today->AddSubItem(row, FALSE);
  }
  report.AddRow(older, FALSE);
  report.AdjustLayout();
  ASSERT_TRUE(report.SetCurSel(CDovoGridItemID(2, 1), SelectionClear | SelectionItem));

  const wintest::MemoryCanvas canvas = wintest::renderClient(report.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/report-control.png"));

  // The group row stands 16 pixels taller than the message rows under it.
  EXPECT_EQ(today->GetRect().Height(), today->GetSubItem(0)->GetRect().Height() + 16);
  // Exactly one message row fits between the group row and its second message.
  EXPECT_EQ(today->GetSubItem(1)->GetRect().top, today->GetRect().bottom + report.GetRowHeight());
  report.DestroyWindow();
}

}  // namespace
