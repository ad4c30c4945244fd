/*
 * Checks that group rows follow the current look's colour, from the look's answer through the
 * grid's colour theme to the painted pixel. One grid with a group row is kept while the default
 * visual manager is switched between three looks, each followed by a forced repaint. The manager
 * is shared by the whole process, so the fixture resets it after the test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/tests/GridWindowFixture.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

class ReportGroupColourTest : public gridtest::GridWindowFixture<CDovoReportCtrl> {
 protected:
  void TearDown() override {
    // Reset before the base class takes the grid down, so the look chosen here does not carry over
    // into later tests.
    CDovoVisualManager::SetDefaultManager(nullptr);
    gridtest::GridWindowFixture<CDovoReportCtrl>::TearDown();
  }
};

// What the look's own grid colours give group rows, else the 3-D light.
COLORREF GroupColourOfLooksGrid(CDovoVisualManager* look, CDovoGridCtrl* grid) {
  CDovoGridColors colors;
  look->GetGridColors(grid, colors);
  const COLORREF group = colors.m_GroupColors.m_clrBackground;
  // A background of -1 means the look set no group colour, and the 3-D light takes its place.
  return group != static_cast<COLORREF>(-1) ? group : dovoGlobalData.m_colorLight;
}

// Before each paint the report asks the current look for its group rows'
// colour: the classic look answers the 3-D light, the Office looks the
// group colour of their own grid colours.
TEST_F(ReportGroupColourTest, GroupRowsAreFilledInTheCurrentLooksGroupColour) {
  CreateGrid({160}, 0);
  CDovoGridRow* group = m_grid.CreateGroupRow(L"Older");
  m_grid.AddRow(group, FALSE);
  CDovoGridRow* message = m_grid.CreateRow(1);
  message->GetItem(0)->SetValue(COleVariant(L"Minutes of Monday"), FALSE);
  // The message row joins the grid through its group, not through AddRow.
  group->AddSubItem(message, FALSE);
  m_grid.AdjustLayout();
  const struct {
    const char* name;
    CRuntimeClass* look;
  } looks[] = {
      {"classic", RUNTIME_CLASS(CDovoVisualManager)},
      {"officexp", RUNTIME_CLASS(CDovoVisualManagerXP)},
      {"office2003", RUNTIME_CLASS(CDovoVisualManager2003)},
  };
  // Guards against an empty success: if every look answered the 3-D light, the comparisons would
  // pass without showing that the look matters.
  bool anyLookOfItsOwn = false;
  for (const auto& entry : looks) {
    CDovoVisualManager::SetDefaultManager(entry.look);
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    ASSERT_TRUE(look->IsKindOf(entry.look)) << entry.name;
    const COLORREF expected = entry.look == RUNTIME_CLASS(CDovoVisualManager) ? dovoGlobalData.m_colorLight
                                                                              : GroupColourOfLooksGrid(look, &m_grid);
    EXPECT_EQ(look->GetReportCtrlGroupBackgroundColor(), expected) << entry.name;
    anyLookOfItsOwn = anyLookOfItsOwn || expected != dovoGlobalData.m_colorLight;

    m_grid.Invalidate();
    // Paints at once instead of waiting for a queued WM_PAINT, so the theme read next already
    // holds this look's colour.
    m_grid.UpdateWindow();
    EXPECT_EQ(m_grid.GetColorTheme().m_GroupColors.m_clrBackground, expected) << entry.name;
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/report-group-") + entry.name + ".png"));
    const CRect rect = group->GetRect();
    // Samples the fill three pixels in from the row's top right corner, at the far end from where
    // a short caption starts.
    EXPECT_EQ(canvas.pixel(rect.right - 3, rect.top + 3), expected) << entry.name;
  }
  EXPECT_TRUE(anyLookOfItsOwn) << "no look answered other than the 3-D light: the test shows nothing of the looks";
}

}  // namespace
