#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/frames/tests/TabWndLayoutTestSupport.h"

namespace {

using tablayout::TabHost;

constexpr CDovoTabWnd::Location kTop = CDovoTabWnd::LOCATION_TOP;
constexpr CDovoTabWnd::Location kBottom = CDovoTabWnd::LOCATION_BOTTOM;

// Whoever sets the edge, through the base or the tab window, the strip moves
// there at once and the parent is redrawn round it; a value that names no
// edge is the bottom, for the layout and the tab area alike.
TEST(TabWndLocationTest, TheStripMovesToTheEdgeSetThroughEitherClass) {
  struct Case {
    const char* name;
    bool throughBase;
    int location;
    CDovoTabWnd::Location expected;
  };
  const Case cases[] = {
      {"tab window, top", false, kTop, kTop},
      {"tab window, bottom", false, kBottom, kBottom},
      {"base, top", true, kTop, kTop},
      {"base, bottom", true, kBottom, kBottom},
      {"tab window, no edge", false, 2, kBottom},
      {"base, no edge", true, 2, kBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TabHost host(0, CRect(0, 0, 360, 140), c.expected == kTop ? kBottom : kTop);
    ASSERT_TRUE(host.created());
    host.addTabs({L"One", L"Two"});
    CDovoTabWnd& tabs = host.tabs();
    CWnd* parent = tabs.GetParent();
    parent->ValidateRect(nullptr);

    if (c.throughBase) {
      static_cast<CDovoBaseTabWnd&>(tabs).SetLocation(c.location);
    } else {
      tabs.SetLocation(c.location);
    }

    EXPECT_EQ(tabs.GetLocation(), c.expected);
    const CRect area = host.tabsArea();
    ASSERT_FALSE(area.IsRectEmpty());
    CRect top;
    CRect bottom;
    tabs.GetTabArea(top, bottom);
    if (c.expected == kTop) {
      EXPECT_EQ(area.top, 0);
      EXPECT_EQ(top, area);
      EXPECT_TRUE(bottom.IsRectEmpty());
      EXPECT_GE(host.wndArea().top, area.bottom);
    } else {
      EXPECT_EQ(area.bottom, 140);
      EXPECT_EQ(bottom, area);
      EXPECT_TRUE(top.IsRectEmpty());
      EXPECT_LE(host.wndArea().bottom, area.top);
    }
    EXPECT_TRUE(area.PtInRect(host.tabRect(0).CenterPoint())) << "the tabs went with the strip";
    CRect invalid;
    EXPECT_TRUE(parent->GetUpdateRect(invalid)) << "the parent is redrawn";
  }
}

}  // namespace
