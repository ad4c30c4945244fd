/*
 * Checks two answers of the look: how a highlighted area is filled, and how far a menu button's
 * rectangle grows to meet its open menu. The fill tests read pixels and raw alpha bytes from a
 * memory canvas. The rectangle tests share a fixture that owns a real menu window, sets its side
 * and size, and returns the extended rectangle.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

TEST(HighlightedAreaTest, FillsWithTheBrushAndNothingWithoutOne) {
  CDovoVisualManagerXP look(TRUE);
  wintest::MemoryCanvas canvas({30, 30});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  CBrush brush(RGB(0, 120, 7));
  look.OnFillHighlightedArea(&dc, CRect(5, 5, 20, 20), &brush, nullptr);
  EXPECT_EQ(canvas.pixel(5, 5), RGB(0, 120, 7));
  EXPECT_EQ(canvas.pixel(19, 19), RGB(0, 120, 7));
  // The right and bottom edges are exclusive, so (19, 19) is the last filled pixel and (20, 20)
  // keeps the canvas's black.
  EXPECT_EQ(canvas.pixel(20, 20), RGB(0, 0, 0));
  look.OnFillHighlightedArea(&dc, CRect(22, 22, 28, 28), nullptr, nullptr);
  EXPECT_EQ(canvas.pixel(24, 24), RGB(0, 0, 0));
}

// A plain brush fill leaves the alpha byte of a 32-bit surface at 0, which glass shows as clear.
TEST(HighlightedAreaTest, OnGlassTheFillIsOpaque) {
  CDovoVisualManagerXP look(TRUE);
  CBrush brush(RGB(0, 120, 7));
  for (BOOL onGlass : {FALSE, TRUE}) {
    wintest::MemoryCanvas canvas({30, 30});
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
    look.OnFillHighlightedArea(CDC::FromHandle(canvas.dc()), CRect(5, 5, 20, 20), &brush, nullptr);
    // The glass setting is static and outlives the canvas, so it is switched off again before
    // anything else draws.
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    const std::uint32_t pixel = canvas.bits()[10 * 30 + 10];
    // The surface holds red above green above blue, the reverse of a COLORREF, so RGB(0, 120, 7)
    // reads as 0x007807.
    EXPECT_EQ(pixel & 0xFFFFFF, 0x007807u) << "on glass " << onGlass;
    EXPECT_EQ(pixel >> 24, onGlass ? 0xFFu : 0u) << "on glass " << onGlass;
  }
}

// The button (10, 10)-(40, 30) and its menu, opened on the given side.
class DroppedButtonRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        m_menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    m_button.m_pPopupMenu = &m_menu;
  }

  // The menu is parked at (100, 100), away from the button, so the results depend on its side and
  // size, not on its position.
  CRect Extended(CDovoPopupMenu::DropDirection side, CSize menuSize) {
    m_menu.m_DropDirection = side;
    m_menu.MoveWindow(100, 100, menuSize.cx, menuSize.cy, FALSE);
    CRect rect(10, 10, 40, 30);
    m_look.ExtendDroppedButtonRect(&m_button, rect);
    return rect;
  }

  CDovoVisualManagerXP m_look{TRUE};
  CDovoPopupMenu m_menu;
  CDovoToolbarMenuButton m_button;
};

// What counts is the menu's extent along the shared edge. Below a button 30 wide, a 120-wide menu
// moves the bottom from 30 to 34, but a 20-wide one only to 31. To the right, height is compared
// with the button's 20: 15 gives 41, while 80 gives 44 even though that menu is narrow.
TEST_F(DroppedButtonRectTest, ButtonReachesFourPixelsIntoAMenuAsWideAsItOrOneIntoANarrowerOne) {
  const CSize wide(120, 80);
  const struct {
    CDovoPopupMenu::DropDirection side;
    CSize menu;
    CRect expected;
  } cases[] = {
      {CDovoPopupMenu::kDropBelow, wide, CRect(10, 10, 40, 34)},
      {CDovoPopupMenu::kDropAbove, wide, CRect(10, 6, 40, 30)},
      {CDovoPopupMenu::kDropRight, wide, CRect(10, 10, 44, 30)},
      {CDovoPopupMenu::kDropLeft, wide, CRect(6, 10, 40, 30)},
      {CDovoPopupMenu::kDropBelow, CSize(20, 80), CRect(10, 10, 40, 31)},
      {CDovoPopupMenu::kDropRight, CSize(120, 15), CRect(10, 10, 41, 30)},
      {CDovoPopupMenu::kDropRight, CSize(20, 80), CRect(10, 10, 44, 30)},
      {CDovoPopupMenu::kDropNone, wide, CRect(10, 10, 40, 30)},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Extended(test.side, test.menu), test.expected)
        << "side " << test.side << " menu " << test.menu.cx << "x" << test.menu.cy;
  }
}

// The same rectangle goes through a missing menu, a menu with a side but no window, and a null
// button, and must come out unchanged each time.
TEST_F(DroppedButtonRectTest, ClosedOrWindowlessMenusLeaveTheButtonAlone) {
  m_menu.m_DropDirection = CDovoPopupMenu::kDropBelow;
  CRect rect(10, 10, 40, 30);
  m_button.m_pPopupMenu = nullptr;
  m_look.ExtendDroppedButtonRect(&m_button, rect);
  EXPECT_EQ(rect, CRect(10, 10, 40, 30));
  CDovoPopupMenu windowless;
  windowless.m_DropDirection = CDovoPopupMenu::kDropBelow;
  m_button.m_pPopupMenu = &windowless;
  m_look.ExtendDroppedButtonRect(&m_button, rect);
  EXPECT_EQ(rect, CRect(10, 10, 40, 30));
  m_look.ExtendDroppedButtonRect(nullptr, rect);
  EXPECT_EQ(rect, CRect(10, 10, 40, 30));
}

}  // namespace
