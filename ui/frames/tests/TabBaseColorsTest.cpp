/*
 * Checks where a tab's background colour comes from: a built-in table chosen by the display's
 * colour depth, a list the caller gives, or nowhere when automatic colours are off. The tests
 * switch these sources and read the colours back tab by tab; the last one checks the brush kept
 * for the active tab. The colour depth is global data that one test overwrites, so TearDown puts
 * the saved value back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::NotingParent;
using tabbase::StripTabWnd;

// Stands for "no colour". RGB leaves the top byte at zero, so no RGB value can equal it.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// A tab window of a given number of tabs without windows.
class TabBaseColorsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_tabs.Create(m_parent.Wnd())); }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedDepth;
    m_tabs.DestroyWindow();
  }
  void AddTabs(int count) {
    for (int i = 0; i < count; i++) {
      m_labels.push_back(std::make_unique<CStatic>());
      m_labels.back()->Create(L"", WS_CHILD, CRect(0, 20, 10, 30), &m_tabs);
      m_tabs.AddTab(m_labels.back().get(), L"Tab", static_cast<UINT>(-1), FALSE);
    }
  }
  std::vector<COLORREF> Colors() const {
    std::vector<COLORREF> colors;
    for (int i = 0; i < m_tabs.GetTabsNum(); i++) colors.push_back(m_tabs.GetTabBkColor(i));
    return colors;
  }

  // Read while the fixture is built, before a test can change the depth.
  const int m_savedDepth = dovoGlobalData.m_bitsPerPixel;
  NotingParent m_parent;
  StripTabWnd m_tabs;
  // Held by pointer so that each control keeps its address when the vector grows, since the tab
  // window was given that address.
  std::vector<std::unique_ptr<CStatic>> m_labels;
};

TEST_F(TabBaseColorsTest, AutomaticColoursCycleThroughTheTableOfTheDisplaysDepth) {
  const struct {
    int depth;
    int tableSize;
    COLORREF first;
    COLORREF last;
  } cases[] = {
      {32, 16, RGB(197, 212, 242), RGB(202, 202, 213)},
      {8, 5, RGB(0, 255, 0), RGB(255, 255, 0)},
  };
  // One tab more than the longer table has entries: at 32 bits tab 16 gets the first colour again,
  // at 8 bits tab 5 does.
  AddTabs(17);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    dovoGlobalData.m_bitsPerPixel = c.depth;
    // Switched off first, so that switching on hands out colours anew for the depth just set.
    m_tabs.EnableAutoColor(FALSE);

    m_tabs.EnableAutoColor(TRUE);

    const std::vector<COLORREF> colors = Colors();
    EXPECT_EQ(colors[0], c.first);
    EXPECT_EQ(colors[c.tableSize - 1], c.last);
    EXPECT_EQ(colors[c.tableSize], c.first);
    EXPECT_TRUE(m_tabs.IsAutoColor());
  }
}

TEST_F(TabBaseColorsTest, SwitchingAutomaticColoursOffForgetsEveryTabsColour) {
  AddTabs(2);
  m_tabs.EnableAutoColor(TRUE);
  ASSERT_NE(m_tabs.GetTabBkColor(1), kNone);

  m_tabs.EnableAutoColor(FALSE);

  // Each tab reports no colour at all, not the last one it had.
  EXPECT_EQ(Colors(), (std::vector<COLORREF>{kNone, kNone}));
  EXPECT_FALSE(m_tabs.IsAutoColor());
}

TEST_F(TabBaseColorsTest, GivenColoursReplaceTheTableUntilAnEmptyListBringsItBack) {
  AddTabs(3);
  m_tabs.EnableAutoColor(TRUE);
  // Two colours for three tabs: the third tab starts the list again and gets the first colour.
  CArray<COLORREF, COLORREF> given;
  given.Add(RGB(1, 2, 3));
  given.Add(RGB(4, 5, 6));

  m_tabs.SetAutoColors(given);
  EXPECT_EQ(Colors(), (std::vector<COLORREF>{RGB(1, 2, 3), RGB(4, 5, 6), RGB(1, 2, 3)}));

  m_tabs.SetAutoColors(CArray<COLORREF, COLORREF>());
  // The depth is the real display's here, so the expected first entry depends on which table that
  // depth selects.
  EXPECT_EQ(m_tabs.GetTabBkColor(0), dovoGlobalData.m_bitsPerPixel > 8 ? RGB(197, 212, 242) : RGB(0, 255, 0));
}

TEST_F(TabBaseColorsTest, AnAutomaticColourStaysWithItsTabWhenTabsMove) {
  AddTabs(2);
  m_tabs.EnableAutoColor(TRUE);
  const std::vector<COLORREF> before = Colors();

  m_tabs.SwapTabs(0, 1);

  // The colours change places with their tabs; had they belonged to positions, the list would read
  // as before.
  EXPECT_EQ(Colors(), (std::vector<COLORREF>{before[1], before[0]}));
}

TEST_F(TabBaseColorsTest, TheActiveTabBrushFollowsTheColour) {
  const struct {
    COLORREF given;
    COLORREF brush;
  } cases[] = {{RGB(10, 120, 30), RGB(10, 120, 30)}, {kNone, dovoGlobalData.m_colorFace}};
  // Without a colour of its own the active tab still has a brush, filled with the face colour. The
  // handle is checked first because GetLogBrush needs a real brush.
  for (const auto& c : cases) {
    m_tabs.SetActiveTabColor(c.given);
    LOGBRUSH brush = {};
    ASSERT_NE(m_tabs.m_brActiveTab.GetSafeHandle(), nullptr);
    m_tabs.m_brActiveTab.GetLogBrush(&brush);
    EXPECT_EQ(brush.lbColor, c.brush);
  }
}

}  // namespace
