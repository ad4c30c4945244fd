/*
 * Checks which window floats when Floating is chosen from the docking menu of a tabbed pane or of
 * its active tab. SetUp builds a real frame with three panes in one tabbed pane, and a fake menu
 * manager answers every menu with the Floating command. Each case rebuilds that layout, adjusts
 * the tabs, asks for the menu and then looks at parents, tab count and visibility.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

// Must equal the docking menu's own id for Floating, since the bar acts on the number the manager
// returns.
constexpr UINT kFloating = static_cast<UINT>(-102);
constexpr DWORD kPaneBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// Picks Floating, as if the user had.
class FloatingMenuManager : public CDovoContextMenuManager {
 public:
  UINT TrackPopupMenu(HMENU /*menu*/, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    return kFloating;
  }
};

// A frame laid out by its dock manager; deletes itself with its window.
class DockingFrame : public CDovoFrameWnd {
 public:
  void RecalcLayout(BOOL notify = TRUE) override { m_dockManager.RecalcLayout(notify); }
};

// Three panes docked at the left as the tabs of one tabbed pane; the last
// one added is the active tab.
class ControlBarFloatingTabTest : public testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    g_pContextMenuManager = &m_manager;
    // Held as a raw pointer because the frame deletes itself when its window is destroyed.
    m_frame = new DockingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                CRect(80, 80, 700, 520)));
    for (UINT id = 201; id <= 203; ++id) {
      m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
      ASSERT_TRUE(m_panes.back()->Create(L"Pane", m_frame, CRect(0, 0, 150, 200), TRUE, id,
                                         WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, kPaneBehaviour));
      m_panes.back()->EnableDocking(CBRS_ALIGN_ANY);
    }
    ASSERT_TRUE(Pane(0).DockToFrameWindow(CBRS_ALIGN_LEFT));
    CDovoDockingControlBar* tabbed = nullptr;
    for (int pane = 1; pane < 3; ++pane) {
      // On the first pass pane 1 joins pane 0, and the call hands back the tabbed pane through its
      // last argument. On the second pass pane 2 joins that tabbed pane, giving the tab order 0,
      // 1, 2.
      ASSERT_NE(Pane(pane).AttachToTabWnd(tabbed != nullptr ? tabbed : &Pane(0), DM_STANDARD, TRUE, &tabbed), nullptr);
    }
    m_tabbed = dynamic_cast<CDovoBaseTabbedBar*>(tabbed);
    ASSERT_NE(m_tabbed, nullptr);
    m_frame->RecalcLayout();
    ASSERT_EQ(Tabs().GetActiveWnd(), &Pane(2));
  }
  void TearDown() override {
    g_pContextMenuManager = nullptr;
    // The panes' windows end while their C++ objects still exist, and before the frame. A pane
    // that floated is covered too, since each is destroyed by its own handle.
    for (auto& pane : m_panes) {
      if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
    }
    m_panes.clear();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  // GoogleTest has already run SetUp before the test body, so even the first case begins by
  // tearing a layout down.
  void Restart() {
    TearDown();
    SetUp();
  }

  CDovoDockingControlBar& Pane(int index) { return *m_panes[index]; }
  CDovoBaseTabWnd& Tabs() { return *m_tabbed->GetUnderlyingTabWnd(); }
  // A tab is a child of the tab window, so a pane that floats out shows up as a change of parent.
  bool IsTab(CWnd& pane) { return pane.GetParent() == &Tabs(); }

  FloatingMenuManager m_manager;
  DockingFrame* m_frame = nullptr;
  std::vector<std::unique_ptr<CDovoDockingControlBar>> m_panes;
  CDovoBaseTabbedBar* m_tabbed = nullptr;
};

TEST_F(ControlBarFloatingTabTest, FloatingATabbedPaneFloatsItsActiveTabAlone) {
  const struct {
    const char* name;
    bool menuOfTheTab;
    bool othersHidden;
    bool activeMayLeave;
    bool tabFloats;
    bool paneFloats;
    bool paneShown;
  } cases[] = {
      {"menu of the tabbed pane", false, false, true, true, false, true},
      {"menu of its active tab", true, false, true, true, false, true},
      {"no other tab shown", false, true, true, true, false, false},
      {"active tab may not leave", false, false, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (c.othersHidden) {
      // Hiding keeps the tabs in the list: with 0 and 1 hidden, GetTabsNum still gives 2 once pane
      // 2 has left. With no visible tab remaining, the tabbed pane itself is expected to be
      // hidden.
      Tabs().ShowTab(0, FALSE);
      Tabs().ShowTab(1, FALSE);
      ASSERT_EQ(Tabs().GetActiveWnd(), &Pane(2));
    }
    // When the active tab may not be detached, the whole tabbed pane floats instead and keeps its
    // 3 tabs.
    Tabs().SetTabDetachable(2, c.activeMayLeave);
    // The cast gives both branches a common base type, which the conditional operator needs.
    CDovoControlBar& menuOwner = c.menuOfTheTab ? static_cast<CDovoControlBar&>(Pane(2)) : *m_tabbed;

    EXPECT_TRUE(menuOwner.ShowDockingContextMenu(CPoint(300, 300)));

    EXPECT_EQ(!IsTab(Pane(2)), c.tabFloats);
    if (c.tabFloats) {
      EXPECT_NE(Pane(2).GetParentMiniFrame(), nullptr);
    }
    EXPECT_EQ(Tabs().GetTabsNum(), c.tabFloats ? 2 : 3);
    EXPECT_TRUE(IsTab(Pane(0)) && IsTab(Pane(1))) << "the other tabs stay";
    EXPECT_EQ(m_tabbed->GetParentMiniFrame() != nullptr, c.paneFloats);
    EXPECT_EQ(m_tabbed->IsWindowVisible() != FALSE, c.paneShown);
  }
}

}  // namespace
