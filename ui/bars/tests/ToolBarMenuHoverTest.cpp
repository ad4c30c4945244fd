/*
 * Checks the delay a menu-mode toolbar gives its hover timer for different kinds of items, and
 * that copying a menu button copies its sub-buttons deeply. Mouse moves are sent to the bar while
 * an input seam records the timer calls, which the tests filter by window and timer id. The
 * accessibility flag is global state, so the fixture puts it back after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

using wintest::InputSeam;

// A menu bar with accessibility support on: a plain item, an item with a
// sub-menu and a menu item without one.
class ToolBarMenuHoverTest : public bartest::OwnedToolBarTest {
 protected:
  void SetUp() override {
    OwnedToolBarTest::SetUp();
    dovoGlobalData.m_accessibilitySupport = TRUE;
    m_bar.m_menuMode = TRUE;
    add(101, L"Open");
    CDovoToolbarMenuButton& recent = add<CDovoToolbarMenuButton>(102, L"Recent");
    // The menu button's list takes over this allocation; the test never deletes it.
    auto* first = new CDovoToolbarButton;
    first->m_nID = 201;
    recent.m_subButtons.AddTail(first);
    add<CDovoToolbarMenuButton>(103, L"Print");
  }
  void TearDown() override {
    m_bar.m_menuMode = FALSE;
    dovoGlobalData.m_accessibilitySupport = m_savedAccessibility;
    OwnedToolBarTest::TearDown();
  }

  // The delays the hover timer was last set with, in order.
  std::vector<UINT> hoverDelays() const {
    std::vector<UINT> delays;
    for (const InputSeam::TimerCall& call : m_seam.timerCalls()) {
      if (call.action == InputSeam::TimerAction::set && call.window == m_bar.GetSafeHwnd() &&
          call.id == CDovoToolBar::kHoverTimerId) {
        delays.push_back(call.elapse);
      }
    }
    return delays;
  }

  // Initialized when the fixture is constructed, before SetUp() changes the global flag.
  const BOOL m_savedAccessibility = dovoGlobalData.m_accessibilitySupport;
  InputSeam m_seam;
};

TEST_F(ToolBarMenuHoverTest, TheHoverTimerWaitsLongerOverAnItemWithASubMenu) {
  ASSERT_TRUE(m_seam.installed());
  const struct {
    const char* name;
    int index;
    UINT delay;
  } cases[] = {
      {"a plain item", 0, 500},
      {"an item with a sub-menu", 1, 1300},
      {"a menu item without a sub-menu", 2, 500},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Drops the calls of the earlier cases, so that the comparison below also proves the timer was
    // set exactly once.
    m_seam.clear();
    send(WM_MOUSEMOVE, centreOf(test.index));
    EXPECT_EQ(hoverDelays(), std::vector<UINT>{test.delay});
    EXPECT_TRUE(m_seam.timerPending(m_bar.GetSafeHwnd(), CDovoToolBar::kHoverTimerId));
    EXPECT_EQ(m_bar.m_hoverIndex, test.index);
  }
}

TEST_F(ToolBarMenuHoverTest, ACopiedMenuButtonHasCopiesOfTheSubMenuButtons) {
  const auto& recent = static_cast<const CDovoToolbarMenuButton&>(*m_bar.GetButton(1));
  CDovoToolbarMenuButton copy;
  auto* stale = new CDovoToolbarButton;
  stale->m_nID = 999;
  // The target starts with a sub-button of its own; a count of 1 after the copy shows that it was
  // replaced rather than added to.
  copy.m_subButtons.AddTail(stale);
  copy.CopyFrom(recent);
  ASSERT_EQ(copy.m_subButtons.GetCount(), 1);
  const CObject* copied = copy.m_subButtons.GetHead();
  EXPECT_NE(copied, recent.m_subButtons.GetHead()) << "each button owns its own sub-buttons";
  EXPECT_EQ(copied->GetRuntimeClass(), RUNTIME_CLASS(CDovoToolbarButton));
  EXPECT_EQ(static_cast<const CDovoToolbarButton*>(copied)->m_nID, 201u);
}

}  // namespace
