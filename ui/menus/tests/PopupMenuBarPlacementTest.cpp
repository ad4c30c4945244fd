// The popup menu places its items bar through the bar's own placing, so
// that a bar of a derived menu may take it over.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// The time the menus see instead of the system's. It moves only when the test adds to it, so an
// animation cannot run on by itself.
DWORD g_now = 1000;
DWORD WINAPI TestClock() { return g_now; }

struct Placement {
  CRect rect;
  UINT flags;
  // Null when the bar is placed at once rather than as part of a deferred batch.
  HDWP deferred;
};

class PlacementNotingBar : public CDovoPopupMenuBar {
 public:
  using CDovoPopupMenuBar::SetWindowPos;
  // Notes the call and then passes it on, so the bar really moves and its final position can be
  // compared with the record. Width and height become edges: x 3 with cx 100 gives a right edge of
  // 103.
  HDWP SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags, HDWP deferred) override {
    m_placements.push_back({CRect(x, y, x + cx, y + cy), flags, deferred});
    return CDovoPopupMenuBar::SetWindowPos(after, x, y, cx, cy, flags, deferred);
  }
  std::vector<Placement> m_placements;
};

class PlacementNotingMenu : public PlacedPopupMenu {
 public:
  // Hands the noting bar to the menu's own code, so that its placing runs through the override
  // above.
  CDovoPopupMenuBar* GetMenuBar() override { return &m_notingBar; }
  PlacementNotingBar m_notingBar;
};

class PopupMenuBarPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    // The clock is a static member shared by the menus, so TearDown has to put GetTickCount back,
    // after the menu is closed.
    CDovoPopupMenu::m_pfnAnimationClock = TestClock;
  }
  void TearDown() override {
    Close();
    CDovoPopupMenu::m_pfnAnimationClock = ::GetTickCount;
  }

  // Four rows, without a shadow, animated as asked.
  void Open(int animation) {
    Close();
    CDovoPopupMenu::m_AnimationType = animation;
    m_menu = std::make_unique<PlacementNotingMenu>();
    AddRows(*m_menu, 4, 100);
    m_menu->m_nShadowDepth = 0;
    ASSERT_TRUE(m_menu->Create(nullptr, 100, 100, nullptr));
  }
  void Close() {
    if (m_menu != nullptr && m_menu->GetSafeHwnd() != nullptr) m_menu->DestroyWindow();
    m_menu.reset();
  }
  // Gives the bar's position in the menu's client coordinates, the same ones SetWindowPos takes
  // for a child window, so the two can be compared directly.
  CRect BarInMenu() {
    CRect rect;
    m_menu->m_notingBar.GetWindowRect(rect);
    m_menu->ScreenToClient(rect);
    return rect;
  }

  PopupMenuSettings m_settings;
  wintest::InputSeam m_seam;
  std::unique_ptr<PlacementNotingMenu> m_menu;
};

TEST_F(PopupMenuBarPlacementTest, TheMenuPlacesItsItemsAndShowsThemAfterTheAnimationThroughTheBar) {
  const UINT kPlaced = SWP_NOZORDER | SWP_NOACTIVATE;
  const UINT kShownAfterAnimation =
      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  const struct {
    const char* name;
    int animation;
    UINT lastFlags;
  } cases[] = {
      {"shown at once", CDovoPopupMenu::kAnimationNone, kPlaced},
      {"unfolded", CDovoPopupMenu::kAnimationUnfold, kShownAfterAnimation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.animation);
    if (c.animation != CDovoPopupMenu::kAnimationNone) {
      // Steps ten seconds ahead so that a single timer tick finishes the animation; the next two
      // checks confirm it.
      g_now += 10000;
      ASSERT_TRUE(m_seam.fireTimer(m_menu->GetSafeHwnd(), CDovoPopupMenu::kAnimationTimerId));
      ASSERT_TRUE(m_menu->m_bAnimationDone);
    }

    const std::vector<Placement>& placements = m_menu->m_notingBar.m_placements;
    ASSERT_FALSE(placements.empty());
    for (const Placement& placement : placements) EXPECT_EQ(placement.deferred, nullptr) << "placed at once";
    EXPECT_EQ(placements.back().flags, c.lastFlags);
    // Searches from the end for the last call that gave a size. The call that shows the bar after
    // an animation carries SWP_NOSIZE and SWP_NOMOVE, so its rectangle says nothing about the
    // placement.
    const auto placed = std::find_if(placements.rbegin(), placements.rend(),
                                     [](const Placement& p) { return (p.flags & SWP_NOSIZE) == 0; });
    ASSERT_NE(placed, placements.rend());
    EXPECT_EQ(placed->rect, BarInMenu());
    EXPECT_TRUE(m_menu->m_notingBar.IsWindowVisible());
  }
}

}  // namespace
