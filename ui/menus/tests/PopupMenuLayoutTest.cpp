/*
 * Opens a real popup menu holding one item of known size and compares window rectangles and shadow
 * depths with figures worked out from it. The first fixture places that menu at (100, 100); its
 * tests change the shadow or the resizing mode and read the window back. The second adds a
 * sub-menu linked to the first menu's item, so that a shadow update can go from the active menu to
 * the one that opened it. The active menu is static state, so that fixture sets and clears it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

const CSize kItems(80, 40);
const int kShadow = 4;

// An item that measures so that its bar, with its border of 2, is kItems large.
class FixedSizeItem : public CDovoToolbarMenuButton {
 public:
  CSize OnCalculateSize(CDC* /*pDC*/, const CSize& /*sizeDefault*/, BOOL /*bHorz*/) override {
    return kItems - CSize(2, 2);
  }
};

class PopupMenuLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto item = std::make_unique<FixedSizeItem>();
    m_menu.GetMenuBar()->AddItem(std::move(item));
    m_menu.m_nShadowDepth = kShadow;
    ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  }
  void TearDown() override {
    // Runs even when SetUp failed, so there may be no window.
    if (m_menu.GetSafeHwnd() != nullptr) m_menu.DestroyWindow();
  }

  CRect windowRect() const {
    CRect rect;
    m_menu.GetWindowRect(rect);
    return rect;
  }

  CDovoPopupMenu m_menu;
};

TEST_F(PopupMenuLayoutTest, TheShadowGoesWhereARectangleOverlapsIt) {
  struct Case {
    const char* what;
    CRect rect;
    bool removed;
  };
  // The window covers (100, 100) to (184, 144), with the items ending at x 180 and y 140. The
  // third rectangle starts at x 181 and the fourth at y 141, both inside a shadow strip of 4; the
  // first ends at y 100, which only touches the menu.
  const Case cases[] = {
      {"a rectangle above the menu", CRect(100, 60, 200, 100), false},
      {"a rectangle over the items only", CRect(110, 110, 120, 120), false},
      {"a rectangle over the right shadow", CRect(100 + kItems.cx + 1, 110, 300, 120), true},
      {"a rectangle over the bottom shadow", CRect(110, 100 + kItems.cy + 1, 120, 300), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have left the depth at 0, so the shadow is put back and laid out again.
    m_menu.m_nShadowDepth = kShadow;
    m_menu.RecalcLayout();
    ASSERT_EQ(windowRect().Size(), kItems + CSize(kShadow, kShadow));
    m_menu.RemoveShadow(&c.rect);
    EXPECT_EQ(m_menu.m_nShadowDepth, c.removed ? 0 : kShadow);
    EXPECT_EQ(windowRect().Size(), c.removed ? kItems : kItems + CSize(kShadow, kShadow));
  }
  m_menu.m_nShadowDepth = kShadow;
  m_menu.RecalcLayout();
  m_menu.RemoveShadow();
  EXPECT_EQ(windowRect().Size(), kItems) << "without a rectangle the whole shadow goes";
}

TEST_F(PopupMenuLayoutTest, AResizableMenuIsSizedFromItsBottomEdgeOnly) {
  m_menu.RemoveShadow();
  const CRect rect = windowRect();
  EXPECT_NE(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.bottom - 1)), HTBOTTOM);

  m_menu.EnableVerticalResizing(20);
  EXPECT_EQ(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.bottom - 1)), HTBOTTOM);
  EXPECT_NE(m_menu.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left + 5, rect.top + 5)), HTBOTTOM);
  MINMAXINFO limits = {};
  m_menu.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.y, 20);
  // Equal least and greatest widths leave only the height to drag.
  EXPECT_EQ(limits.ptMinTrackSize.x, rect.Width());
  EXPECT_EQ(limits.ptMaxTrackSize.x, rect.Width());

  m_menu.SetWindowPos(nullptr, 0, 0, rect.Width(), 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rectItems;
  m_menu.GetMenuBar()->GetWindowRect(rectItems);
  EXPECT_EQ(rectItems.Height(), 90) << "the items bar follows the window";
}

}  // namespace

// A sub-menu opened from the item of a menu at (100, 100), placed at (300, 100).
class PopupMenuShadowChainTest : public PopupMenuLayoutTest {
 protected:
  void SetUp() override {
    PopupMenuLayoutTest::SetUp();
    auto item = std::make_unique<FixedSizeItem>();
    m_subMenu.GetMenuBar()->AddItem(std::move(item));
    m_subMenu.m_nShadowDepth = kShadow;
    // GetParentPopupMenu finds the first menu through this button, so the item must already be in
    // that menu.
    m_subMenu.m_pParentBtn = m_menu.GetMenuItem(0);
    ASSERT_TRUE(m_subMenu.Create(nullptr, 300, 100, nullptr));
    ASSERT_EQ(m_subMenu.GetParentPopupMenu(), &m_menu);
    CDovoPopupMenu::SetActiveMenu(&m_subMenu);
  }
  void TearDown() override {
    // Cleared before the window goes, so that the static pointer does not outlive m_subMenu.
    CDovoPopupMenu::SetActiveMenu(nullptr);
    if (m_subMenu.GetSafeHwnd() != nullptr) m_subMenu.DestroyWindow();
    PopupMenuLayoutTest::TearDown();
  }

  CDovoPopupMenu m_subMenu;
};

TEST_F(PopupMenuShadowChainTest, EveryMenuOfTheOpenChainDropsTheShadowUnderARectangle) {
  // Spans x 181 to 200: over the parent's right shadow at 180 to 184, but short of the sub-menu at
  // 300.
  const CRect overParentShadow(100 + kItems.cx + 1, 110, 200, 120);
  CDovoPopupMenu::UpdateAllShadows(&overParentShadow);
  EXPECT_EQ(m_menu.m_nShadowDepth, 0) << "the menu that opened the active one";
  EXPECT_EQ(m_subMenu.m_nShadowDepth, kShadow) << "the rectangle misses the active menu's shadow";

  CDovoPopupMenu::UpdateAllShadows(nullptr);
  EXPECT_EQ(m_subMenu.m_nShadowDepth, 0);
}

TEST_F(PopupMenuShadowChainTest, WithoutAnActiveMenuNoShadowChanges) {
  // Both windows stay open; the update just has no menu to start from.
  CDovoPopupMenu::SetActiveMenu(nullptr);
  CDovoPopupMenu::UpdateAllShadows(nullptr);
  EXPECT_EQ(m_menu.m_nShadowDepth, kShadow);
  EXPECT_EQ(m_subMenu.m_nShadowDepth, kShadow);
}
