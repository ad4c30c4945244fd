/*
 * Checks, pixel by pixel, what the 2007 look paints for a menu's border, its resize bar and its
 * band of rarely used items. The border and resize-bar tests render a scene through the look's own
 * method and compare it with a picture drawn straight from the skin, icon or 2003 border that
 * should have been chosen. Further comparisons against a blank canvas, or between the candidate
 * pictures, keep a test from passing because two pictures are empty or alike. The tests change
 * fields of the current look, so they take it from MakeCurrent first and depend on the order in
 * which those fields are set.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

namespace {

using MenuBorderDrawingTest = RealStyleFixture;

// Larger than the 80 by 36 rectangle of the border tests, so paint that spills to the right of it
// or below it also shows up in the comparison.
constexpr SIZE kCanvas = {90, 40};
// Its three channels differ, so an untouched pixel can be recognised even after red and blue
// change places; see `untouched` in the last test.
constexpr COLORREF kBlank = RGB(1, 2, 3);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// A menu on screen: the popup window with the bar of its items as its child.
// Its item opens the next menu of a chain.
struct OpenMenu {
  // Stores the address of the parent button, which has to outlive this menu. Locals declared from
  // the root of a chain downwards meet that, since they are destroyed in reverse order.
  explicit OpenMenu(CDovoToolbarMenuButton* parentButton) {
    menu.m_pParentBtn = parentButton;
    menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 80, 60), nullptr, 0);
    // The popup makes the bar of its items as it is created.
    menu.GetMenuBar()->MoveWindow(CRect(0, 0, 80, 60));
    // This link lets a sub-menu be traced upwards: its parent button is this item, the item's
    // parent is the bar, and the bar is a child of this popup.
    item.m_pWndParent = menu.GetMenuBar();
  }

  CDovoPopupMenu menu;
  // Declared after `menu`, so it is destroyed first and its parent pointer does not outlast the
  // popup.
  CDovoToolbarMenuButton item;
};

// A button of a bar that has no window of its own in the test.
struct BarButton {
  explicit BarButton(CWnd* bar) { button.m_pWndParent = bar; }
  CDovoToolbarMenuButton button;
};

// What stands at the root of the chain decides the border, however deep the menu is. The third
// context level leads back to a popup with a null parent button and takes the popup skin, while a
// sub-menu two steps below a toolbar button takes the 2003 border.
TEST_F(MenuBorderDrawingTest, MenusFromABarTakeThe2003BorderAndContextMenusThePopupSkin) {
  CDovoMenuBar menuBar;
  CDovoToolBar toolBar;
  BarButton menuBarItem(&menuBar);
  BarButton toolBarButton(&toolBar);
  OpenMenu context(nullptr);
  OpenMenu contextSub(&context.item);
  OpenMenu contextSubSub(&contextSub.item);
  OpenMenu fromMenuBar(&menuBarItem.button);
  OpenMenu fromMenuBarSub(&fromMenuBar.item);
  OpenMenu fromToolBar(&toolBarButton.button);
  OpenMenu fromToolBarSub(&fromToolBar.item);
  ASSERT_NE(contextSubSub.menu.GetSafeHwnd(), nullptr);
  // Proves that the links made by OpenMenu really form a chain; otherwise the sub-menu cases below
  // would say nothing about inheriting a border.
  ASSERT_EQ(fromMenuBarSub.menu.GetParentPopupMenu(), &fromMenuBar.menu);
  const struct {
    const char* name;
    CDovoPopupMenu* menu;
    bool popupSkin;
  } cases[] = {
      {"context menu", &context.menu, true},
      {"sub-menu of a context menu", &contextSub.menu, true},
      {"third level of a context menu", &contextSubSub.menu, true},
      {"no menu", nullptr, true},
      {"menu of the menu bar", &fromMenuBar.menu, false},
      {"sub-menu of a menu-bar menu", &fromMenuBarSub.menu, false},
      {"menu of a toolbar button", &fromToolBar.menu, false},
      {"sub-menu of a toolbar menu", &fromToolBarSub.menu, false},
  };
  const CRect rect(0, 0, 80, 36);
  const auto blank = Draw([](CDC&) {});
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(SkinHasImage(look->m_ctrlPopupBorder)) << style.name;
    const auto popupSkin = Draw([&](CDC& dc) { look->m_ctrlPopupBorder.DrawFrame(&dc, rect); });
    // The qualified name bypasses virtual dispatch, so the base class's border is drawn on the
    // same look object and with the same colours.
    const auto border2003 = Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnDrawMenuBorder(&dc, nullptr, rect); });
    ASSERT_NE(popupSkin, blank) << style.name;
    // If the two borders looked alike in some style, the cases below could not tell a right choice
    // from a wrong one.
    ASSERT_NE(popupSkin, border2003) << style.name;
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << ": " << test.name);
      EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuBorder(&dc, test.menu, rect); }),
                test.popupSkin ? popupSkin : border2003);
    }
    // With the style marked as not loaded, even a context menu must fall back to the 2003 border.
    // The flag is put back before the look is used again; EXPECT_EQ does not leave the function on
    // failure, so the reset still runs.
    look->m_bLoaded = FALSE;
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuBorder(&dc, &context.menu, rect); }), border2003) << style.name;
    look->m_bLoaded = TRUE;
  }
}

// Every case sets up to two flags on the popup's bar, a type on the look and possibly a missing
// skin, then names the skin that must frame the popup. Pointers to members let one loop body
// handle all of them.
TEST_F(MenuBorderDrawingTest, RibbonPopupsTakeTheBorderOfWhatTheyShow) {
  using Bar = CDovoRibbonPanelMenuBar;
  using Skin = CDovoControlRenderer CDovoVisualManager2007::*;
  // A null member pointer stands for no frame at all, in which case the canvas has to stay blank.
  const Skin kFrameless = nullptr;
  const struct {
    const char* name;
    BOOL Bar::*flag;
    // Needed where two flags act together: m_bCustomizeMenu alone leads to the QAT skin, but with
    // m_bStatusBarMenu also set the popup border is expected.
    BOOL Bar::*secondFlag;
    int type;
    Skin cleaned;  // a skin the style lacks in this case
    Skin expected;
  } cases[] = {
      {"application menu", &Bar::m_bMainPanel, nullptr, 20, nullptr, &CDovoVisualManager2007::m_ctrlRibbonMainPanel},
      {"application menu without its skin", &Bar::m_bMainPanel, nullptr, 20,
       &CDovoVisualManager2007::m_ctrlRibbonMainPanel, &CDovoVisualManager2007::m_ctrlPopupBorder},
      {"quick access customize menu", &Bar::m_bCustomizeMenu, nullptr, 20, nullptr,
       &CDovoVisualManager2007::m_ctrlRibbonBorder_QAT},
      {"quick access customize menu without its skin", &Bar::m_bCustomizeMenu, nullptr, 20,
       &CDovoVisualManager2007::m_ctrlRibbonBorder_QAT, &CDovoVisualManager2007::m_ctrlPopupBorder},
      {"status bar customize menu", &Bar::m_bCustomizeMenu, &Bar::m_bStatusBarMenu, 20, nullptr,
       &CDovoVisualManager2007::m_ctrlPopupBorder},
      {"category of a minimized ribbon", &Bar::m_bCategoryPopup, nullptr, 20, nullptr, kFrameless},
      {"category of a minimized ribbon, type 10", &Bar::m_bCategoryPopup, nullptr, 10, nullptr,
       &CDovoVisualManager2007::m_ctrlRibbonCategoryBack},
      {"floaty", &Bar::m_bFloaty, nullptr, 20, nullptr, &CDovoVisualManager2007::m_ctrlRibbonBorder_Floaty},
      {"floaty without its skin", &Bar::m_bFloaty, nullptr, 20, &CDovoVisualManager2007::m_ctrlRibbonBorder_Floaty,
       &CDovoVisualManager2007::m_ctrlPopupBorder},
      {"collapsed panel", &Bar::m_bPanelPopup, nullptr, 20, nullptr, &CDovoVisualManager2007::m_ctrlRibbonBorder_Panel},
      {"collapsed panel without its skin", &Bar::m_bPanelPopup, nullptr, 20,
       &CDovoVisualManager2007::m_ctrlRibbonBorder_Panel, kFrameless},
      {"collapsed panel, type 10", &Bar::m_bPanelPopup, nullptr, 10, nullptr,
       &CDovoVisualManager2007::m_ctrlRibbonCategoryBack},
      {"other ribbon popup", nullptr, nullptr, 20, nullptr, &CDovoVisualManager2007::m_ctrlPopupBorder},
  };
  const CRect rect(0, 0, 80, 36);
  const auto blank = Draw([](CDC&) {});
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Asked for again in each case because the body overwrites skins. The second case empties
    // m_ctrlRibbonMainPanel, and the third has to copy from it again.
    CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
    ASSERT_NE(look, nullptr);
    CDovoRibbonPanelMenu popup;
    if (test.flag != nullptr) popup.GetRibbonBar()->*test.flag = TRUE;
    if (test.secondFlag != nullptr) popup.GetRibbonBar()->*test.secondFlag = TRUE;
    look->m_nType = test.type;
    // The shipped ribbon border skins frame like the popup border (or not at all): the
    // application menu's frame marks them, so a probe tells which one was drawn.
    for (Skin marked :
         {&CDovoVisualManager2007::m_ctrlRibbonBorder_QAT, &CDovoVisualManager2007::m_ctrlRibbonBorder_Floaty,
          &CDovoVisualManager2007::m_ctrlRibbonBorder_Panel}) {
      ASSERT_TRUE(look->m_ctrlRibbonMainPanel.CopyTo(look->*marked));
    }
    // Has to follow the copies, which would otherwise fill the emptied skin again. In "floaty
    // without its skin" the floaty skin is marked, then emptied, and the popup border must take
    // its place.
    if (test.cleaned != nullptr) (look->*test.cleaned).CleanUp();
    const auto drawn = Draw([&](CDC& dc) { look->OnDrawMenuBorder(&dc, &popup, rect); });
    if (test.expected == kFrameless) {
      EXPECT_EQ(drawn, blank);
      continue;
    }
    const auto expected = Draw([&](CDC& dc) { (look->*test.expected).DrawFrame(&dc, rect); });
    EXPECT_NE(expected, blank) << "the style has the expected skin";
    EXPECT_EQ(drawn, expected);
    // Where another skin is expected, it must also look different from the popup border, or a
    // wrong fallback to that border would go unnoticed.
    if (test.expected != &CDovoVisualManager2007::m_ctrlPopupBorder) {
      EXPECT_NE(drawn, Draw([&](CDC& dc) { look->m_ctrlPopupBorder.DrawFrame(&dc, rect); })) << "told apart";
    }
  }
}

// The box of the pixels where `drawn` differs from `under`.
CRect ChangedBox(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& under) {
  // Starts inside out, so the first differing pixel sets all four edges. A single change at (5, 7)
  // gives (5, 7, 6, 8), with right and bottom exclusive; no change leaves a rectangle that
  // IsRectEmpty reports as empty.
  CRect box(kCanvas.cx, kCanvas.cy, 0, 0);
  for (int y = 0; y < kCanvas.cy; ++y) {
    for (int x = 0; x < kCanvas.cx; ++x) {
      if (drawn[y * kCanvas.cx + x] == under[y * kCanvas.cx + x]) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

// Flags 1 and 3 put the icon in the bottom or top right corner, 0 and 2 in the centre. The icon is
// found as the difference between the finished bar and the bare skin, then compared with the
// position worked out here.
TEST_F(MenuBorderDrawingTest, ResizeBarIconSitsInTheCornerTheMenuResizesFrom) {
  // Starts at (2, 2), so an icon placed from the canvas origin instead of the rectangle would miss
  // by two pixels, more than the tolerance of one.
  const CRect rect(2, 2, 88, 38);
  enum Place { kBottomRight, kTopRight, kCentre };
  const auto blank = Draw([](CDC&) {});
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(SkinHasImage(look->m_ctrlPopupResizeBar)) << style.name;
    const struct {
      int flags;
      CDovoToolBarImages& icon;
      Place place;
    } cases[] = {{1, look->m_imgPopupResizeBarIconHV, kBottomRight},
                 {3, look->m_imgPopupResizeBarIconHVT, kTopRight},
                 {0, look->m_imgPopupResizeBarIconV, kCentre},
                 {2, look->m_imgPopupResizeBarIconV, kCentre}};
    const auto skin = Draw([&](CDC& dc) { look->m_ctrlPopupResizeBar.Draw(&dc, rect); });
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " flags " << test.flags);
      ASSERT_GT(test.icon.GetCount(), 0);
      // Where the icon's visible pixels sit in its own image.
      const CRect visible = ChangedBox(Draw([&](CDC& dc) { test.icon.DrawEx(&dc, rect, 0); }), blank) - rect.TopLeft();
      const CSize size = test.icon.GetImageSize();
      // For an icon of 10 by 10 the origin is (78, 28) at the bottom right, (78, 2) at the top
      // right and (40, 15) in the centre.
      CPoint origin(rect.right - size.cx, rect.bottom - size.cy);
      if (test.place == kTopRight) origin.y = rect.top;
      if (test.place == kCentre)
        origin = CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
      const CRect drawn = ChangedBox(Draw([&](CDC& dc) { look->OnDrawMenuResizeBar(&dc, rect, test.flags); }), skin);
      ASSERT_FALSE(drawn.IsRectEmpty()) << "no icon over the skin";
      // The boxes are measured over different backgrounds, blank and skin, and an icon pixel that
      // matches what lies under it does not count as changed. Hence one pixel of play at each
      // edge.
      EXPECT_LE(std::abs(drawn.left - (origin.x + visible.left)), 1);
      EXPECT_LE(std::abs(drawn.top - (origin.y + visible.top)), 1);
      EXPECT_LE(std::abs(drawn.right - (origin.x + visible.right)), 1);
      EXPECT_LE(std::abs(drawn.bottom - (origin.y + visible.bottom)), 1);
    }
  }
}

// The style's band: the rarely-used colour alone, across the image column.
TEST_F(MenuBorderDrawingTest, RarelyUsedBandShowsOnlyInTheImageColumn) {
  const CRect band(10, 4, 80, 30);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // With images 16 wide and a margin of 3 the column is 24 pixels. It starts one pixel left of
    // the band, so it covers x 9 to 32, and 33 must be untouched.
    const int column = CDovoToolBar::GetMenuImageSize().cx + 2 * look->GetMenuImageGutterMargin() + 2;
    const auto drawn = Draw([&](CDC& dc) { look->OnHighlightRarelyUsedMenuItems(&dc, band); });
    auto at = [&](int x, int y) { return drawn[y * kCanvas.cx + x] & 0xFFFFFF; };
    // The pixels hold red in the high byte and blue in the low one, the reverse of a COLORREF, so
    // the channels are compared one by one. A difference of 16 still passes, 17 does not.
    auto closeTo = [](std::uint32_t pixel, COLORREF colour) {
      return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - GetRValue(colour)) <= 16 &&
             std::abs(static_cast<int>((pixel >> 8) & 0xFF) - GetGValue(colour)) <= 16 &&
             std::abs(static_cast<int>(pixel & 0xFF) - GetBValue(colour)) <= 16;
    };
    // kBlank in the byte order of the pixels.
    const std::uint32_t untouched = (1 << 16) | (2 << 8) | 3;
    SCOPED_TRACE(style.name);
    EXPECT_TRUE(closeTo(at(band.left - 1, 10), look->m_clrMenuRarelyUsed));
    EXPECT_EQ(at(band.left - 1 + column - 1, 10), at(band.left - 1, 10));
    EXPECT_EQ(at(band.left + column / 2, band.bottom - 1), at(band.left - 1, 10));
    EXPECT_EQ(at(band.left - 1 + column, 10), untouched);
    EXPECT_EQ(at(band.left - 2, 10), untouched);
    EXPECT_EQ(at(20, band.bottom), untouched);
  }
}

}  // namespace
