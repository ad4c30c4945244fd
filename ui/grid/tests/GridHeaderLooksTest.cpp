/*
 * Paints the header strips of one prepared grid under three visual managers and checks that no
 * strip leaves a gap. The canvas is first filled with a paper colour, so a pixel that still has
 * that colour afterwards was never drawn on. Each look becomes the default manager, the strips are
 * painted, a picture is saved, and the paper pixels are counted per strip. The default manager is
 * global state, so it has to be reset after the test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/grid/tests/HeaderPaintSupport.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

const COLORREF kPaper = RGB(255, 0, 255);

// A grouped, sorted grid with a row header, its strips placed as the layout
// would place them.
class GridHeaderLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.InsertColumn(0, L"From", 90);
    m_grid.InsertColumn(1, L"Subject of the message", 120);
    m_grid.InsertColumn(2, L"Date", 70);
    m_grid.SetBaseRowHeight(16);
    m_grid.SetButtonWidth(16);
    m_grid.ShowRowHeader();
    m_grid.ShowRowNumbers(TRUE);
    m_grid.ShowGroupByBox();
    m_grid.GroupBy(2);
    m_grid.GetColumnsInfo().SetSortColumn(1, FALSE);
    m_grid.GetColumnsInfo().SetHighlightedColumn(0);
    m_grid.SetList(CRect(30, 56, 400, 200));
    m_grid.SetHeader(CRect(30, 32, 400, 56));
    m_grid.SetSelectAll(CRect(0, 32, 30, 56));
    m_grid.SetRowHeader(CRect(0, 56, 30, 200));
    for (int i = 0; i < 3; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
    // The three rows start at 56 and are 18 high, so they end at 56 + 3 * 18 = 110, the lower
    // bound of the row-header check.
    m_grid.PlaceRows(56, 18);
    m_grid.AddRange(CDovoGridRange(0, 1, 2, 1));
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    // The manager outlives the grid object, so it is cleared here or the last look would carry
    // over into later tests.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager::DestroyInstance();
    // No MFC message loop runs here to free the temporary wrappers that FromHandle makes.
    AfxDeleteTempMaps();
  }

  wintest::MemoryCanvas PaintStrips() {
    wintest::MemoryCanvas canvas({400, 120});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 400, 120, kPaper);
    const HGDIOBJ oldFont = dc->SelectObject(m_grid.Font());
    dc->SetBkMode(TRANSPARENT);
    m_grid.OnDrawGroupByBox(dc, CRect(0, 0, 400, 32));
    m_grid.OnDrawSelectAllArea(dc);
    m_grid.OnDrawHeader(dc);
    for (int row = 0; row < 3; ++row) m_grid.OnDrawRowHeaderItem(dc, m_grid.RowAt(row));
    ::SelectObject(dc->GetSafeHdc(), oldFont);
    return canvas;
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  headertest::HeaderGrid m_grid;
};

TEST_F(GridHeaderLooksTest, EveryLookCoversEveryStrip) {
  const struct {
    CRuntimeClass* look;
    const char* name;
  } looks[] = {
      {RUNTIME_CLASS(CDovoVisualManager), "classic"},
      {RUNTIME_CLASS(CDovoVisualManagerXP), "officexp"},
      {RUNTIME_CLASS(CDovoVisualManager2003), "office2003"},
  };
  for (const auto& look : looks) {
    CDovoVisualManager::SetDefaultManager(look.look);
    const wintest::MemoryCanvas canvas = PaintStrips();
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/grid-header-") + look.name + ".png");
    EXPECT_EQ(canvas.countPixels(kPaper, {0, 0, 400, 32}), 0) << look.name << ": group-by box";
    EXPECT_EQ(canvas.countPixels(kPaper, {0, 32, 400, 56}), 0) << look.name << ": header and corner";
    EXPECT_EQ(canvas.countPixels(kPaper, {0, 56, 30, 110}), 0) << look.name << ": row-header cells";
    // The strips must also stay out of the list area: 400 - 30 = 370 by 120 - 56 = 64 pixels keep
    // the paper colour.
    EXPECT_EQ(canvas.countPixels(kPaper, {30, 56, 400, 120}), 370 * 64) << look.name << ": the rows are not theirs";
  }
}

}  // namespace
