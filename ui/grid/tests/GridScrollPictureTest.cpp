/*
 * Walks a 300-row grid in a live window through keyboard, wheel and scroll bar steps and compares,
 * after each one, the pixels it left with those of a forced full repaint. The fill helper builds
 * the grid, then one table of steps runs in order on it, so each step starts from the scroll
 * position and current row the one before left behind. The same walk runs for two sets of column
 * widths.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

const int kRows = 300;

// A step moves only the pixels it must and draws what it uncovers: what it
// leaves on screen is what a paint of the whole grid draws.
class GridScrollPictureTest : public gridtest::GridWindowFixture<CDovoGridCtrl> {
 protected:
  // Needs at least three widths, since each row gets a value in items 0, 1 and 2.
  void Fill(std::initializer_list<int> columnWidths) {
    CreateGrid(columnWidths, kRows);
    for (int i = 0; i < kRows; ++i) {
      CDovoGridRow* row = m_grid.GetRow(i);
      CString text;
      text.Format(L"row %d", i);
      row->GetItem(0)->SetValue(COleVariant(static_cast<long>(i), VT_I4), FALSE);
      row->GetItem(1)->SetValue(COleVariant(text), FALSE);
      // Row 20 reads "140-7" here, so rows next to each other differ and a row left in the wrong
      // place shows in the comparison.
      text.Format(L"%d-%d", i * 7, i % 13);
      row->GetItem(2)->SetValue(COleVariant(text), FALSE);
    }
    m_grid.AdjustLayout();
    m_grid.SetFocus();
    // Lets the paints queued by the set-up finish before the first step.
    wintest::pumpPendingMessages();
  }

  // Copies width times height 32-bit pixels, so == compares two pictures whole. The canvas must be
  // valid.
  static std::vector<std::uint32_t> Pixels(const wintest::MemoryCanvas& canvas) {
    const std::uint32_t* bits = canvas.bits();
    return std::vector<std::uint32_t>(bits, bits + canvas.size().cx * canvas.size().cy);
  }

  // The grid as the step left it, then as a paint of all of it draws it.
  void ExpectStepLeavesAWholePaintsPicture(const char* name, const std::function<void()>& step) {
    step();
    wintest::pumpPendingMessages();
    // Has to come before the forced repaint, which overwrites what the step left.
    const wintest::MemoryCanvas left = wintest::captureClient(m_grid.GetSafeHwnd());
    // A null rectangle and region mean the whole client area, and RDW_UPDATENOW paints before the
    // call returns, so no messages need pumping here.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const wintest::MemoryCanvas whole = wintest::captureClient(m_grid.GetSafeHwnd());
    // A failed capture leaves only this helper; the caller's loop goes on to the next step.
    ASSERT_TRUE(left.valid() && whole.valid()) << name;
    EXPECT_TRUE(Pixels(left) == Pixels(whole)) << name;
  }

  void Key(UINT key) { m_grid.SendMessage(WM_KEYDOWN, key, 0); }
  void Scroll(UINT code) { m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0); }
  // The message carries screen coordinates, hence the conversion. The cast keeps the sign bits:
  // -120 travels as 0xFF88 and reads back as a negative short.
  void Wheel(short delta) {
    CPoint at(100, 100);
    m_grid.ClientToScreen(&at);
    m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(at.x, at.y));
  }

  void ExpectEveryStepLeavesAWholePaintsPicture();
};

void GridScrollPictureTest::ExpectEveryStepLeavesAWholePaintsPicture() {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem));
  const struct {
    const char* name;
    std::function<void()> step;
  } steps[] = {
      {"Page Down", [this] { Key(VK_NEXT); }},
      {"Page Down again", [this] { Key(VK_NEXT); }},
      {"Down from the last row shown",
       [this] {
         // All three keys go in before the one comparison, so what several moves leave is judged
         // together.
         for (int i = 0; i < 3; ++i) Key(VK_DOWN);
       }},
      {"Page Up", [this] { Key(VK_PRIOR); }},
      {"Up from the top row shown",
       [this] {
         for (int i = 0; i < 3; ++i) Key(VK_UP);
       }},
      {"wheel notch down", [this] { Wheel(-WHEEL_DELTA); }},
      {"two wheel notches up",
       [this] {
         Wheel(WHEEL_DELTA);
         Wheel(WHEEL_DELTA);
       }},
      {"line down", [this] { Scroll(SB_LINEDOWN); }},
      {"page down by the bar", [this] { Scroll(SB_PAGEDOWN); }},
      {"page up by the bar", [this] { Scroll(SB_PAGEUP); }},
      {"End", [this] { Key(VK_END); }},
      {"Home", [this] { Key(VK_HOME); }},
  };
  for (const auto& s : steps) ExpectStepLeavesAWholePaintsPicture(s.name, s.step);
  // Home is the last step, so row 0 is current again.
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(0));
}

TEST_F(GridScrollPictureTest, KeyScrollAndWheelStepsLeaveWhatAWholePaintDraws) {
  // These columns take 350 pixels, against 690 in the next test.
  Fill({90, 120, 140});
  ExpectEveryStepLeavesAWholePaintsPicture();
}

// Rows wider than the list run on under both scroll bars.
TEST_F(GridScrollPictureTest, StepsThroughRowsRunningUnderTheScrollBarsLeaveWhatAWholePaintDraws) {
  Fill({200, 250, 240});
  ExpectEveryStepLeavesAWholePaintsPicture();
}

}  // namespace
