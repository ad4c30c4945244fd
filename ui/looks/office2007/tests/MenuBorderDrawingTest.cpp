#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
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

namespace {

using MenuBorderDrawingTest = RealStyleFixture;

constexpr SIZE kCanvas = {90, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// A menu on screen: the popup window and the bar of its items as its child.
// Its item opens the next menu of a chain.
struct OpenMenu {
  explicit OpenMenu(CDovoToolbarMenuButton* parentButton) {
    menu.m_pParentBtn = parentButton;
    menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 80, 60), nullptr, 0);
    items.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 80, 60), &menu, 1);
    item.m_pWndParent = &items;
  }

  CDovoPopupMenu menu;
  CDovoPopupMenuBar items;
  CDovoToolbarMenuButton item;
};

// A button of a bar that has no window of its own in the test.
struct BarButton {
  explicit BarButton(CWnd* bar) { button.m_pWndParent = bar; }
  CDovoToolbarMenuButton button;
};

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
    const auto border2003 = Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnDrawMenuBorder(&dc, nullptr, rect); });
    ASSERT_NE(popupSkin, blank) << style.name;
    ASSERT_NE(popupSkin, border2003) << style.name;
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << ": " << test.name);
      EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuBorder(&dc, test.menu, rect); }),
                test.popupSkin ? popupSkin : border2003);
    }
    look->m_bLoaded = FALSE;
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuBorder(&dc, &context.menu, rect); }), border2003) << style.name;
    look->m_bLoaded = TRUE;
  }
}

// The box of the pixels where `drawn` differs from `under`.
CRect ChangedBox(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& under) {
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

TEST_F(MenuBorderDrawingTest, ResizeBarIconSitsInTheCornerTheMenuResizesFrom) {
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
      CPoint origin(rect.right - size.cx, rect.bottom - size.cy);
      if (test.place == kTopRight) origin.y = rect.top;
      if (test.place == kCentre)
        origin = CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
      const CRect drawn = ChangedBox(Draw([&](CDC& dc) { look->OnDrawMenuResizeBar(&dc, rect, test.flags); }), skin);
      ASSERT_FALSE(drawn.IsRectEmpty()) << "no icon over the skin";
      EXPECT_LE(std::abs(drawn.left - (origin.x + visible.left)), 1);
      EXPECT_LE(std::abs(drawn.top - (origin.y + visible.top)), 1);
      EXPECT_LE(std::abs(drawn.right - (origin.x + visible.right)), 1);
      EXPECT_LE(std::abs(drawn.bottom - (origin.y + visible.bottom)), 1);
    }
  }
}

TEST_F(MenuBorderDrawingTest, RarelyUsedBandShowsOnlyInTheImageColumn) {
  const CRect band(10, 4, 80, 30);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    LOGBRUSH fill = {};
    ASSERT_NE(look->m_brMenuRarelyUsed.GetLogBrush(&fill), 0);
    const int column = CDovoToolBar::GetMenuImageSize().cx + 2 * look->GetMenuImageGutterMargin() + 2;
    const auto drawn = Draw([&](CDC& dc) { look->OnHighlightRarelyUsedMenuItems(&dc, band); });
    auto at = [&](int x, int y) { return drawn[y * kCanvas.cx + x] & 0xFFFFFF; };
    const std::uint32_t expected =
        (GetRValue(fill.lbColor) << 16) | (GetGValue(fill.lbColor) << 8) | GetBValue(fill.lbColor);
    const std::uint32_t untouched = (1 << 16) | (2 << 8) | 3;
    SCOPED_TRACE(style.name);
    EXPECT_EQ(at(band.left - 1, 10), expected);
    EXPECT_EQ(at(band.left - 1 + column - 1, 10), expected);
    EXPECT_EQ(at(band.left - 1 + column, 10), untouched);
    EXPECT_EQ(at(band.left - 2, 10), untouched);
    EXPECT_EQ(at(20, band.bottom), untouched);
  }
}

}  // namespace
