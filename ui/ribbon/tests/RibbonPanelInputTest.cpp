/*
 * Exercises a ribbon panel through keys, the accessibility interface and changes to the user's
 * tools. MenuPanel and ToolsPanel build a panel together with what it needs, and the tests act on
 * it and read back its highlight, child count or buttons. For the tools, the manager's list is the
 * source: a change to it reaches the panel at the next measuring and layout, which either keeps
 * the present buttons or replaces them all. A pointer to a tool's button therefore holds only
 * until a layout that follows a change of the list.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// The height a category gives its panels: what they need, and their caption.
int CategoryHeight(CDovoRibbonPanel& panel, CDC* dc) { return panel.GetHeight(dc) + FixedTextMeasure::kLineHeight + 4; }

std::unique_ptr<CDovoRibbonButton> LargeButton(UINT id, LPCTSTR text) {
  return std::make_unique<CDovoRibbonButton>(id, text, MakeIcon(32, RGB(0, 0, 160)), FALSE, nullptr, TRUE);
}

// A panel of three laid-out items shown as a menu.
class MenuPanel {
 public:
  MenuPanel() : m_panel(L"Menu", &m_category) {
    for (UINT id = 1; id <= 3; ++id) m_panel.Add(LargeButton(id, L"Item"));
    m_panel.m_bMenuMode = TRUE;
    m_panel.Reposition(m_dc.get(), CRect(0, 0, 600, CategoryHeight(m_panel, m_dc.get())));
  }
  CDovoRibbonPanel& panel() { return m_panel; }
  // 0 means that nothing is highlighted; the items have IDs from 1 to 3.
  UINT Hot() const { return m_panel.GetHighlighted() != nullptr ? m_panel.GetHighlighted()->GetID() : 0; }

 private:
  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
  CDovoRibbonPanel m_panel;
};

TEST(RibbonPanelKeysTest, MenuKeysWrapRoundAtBothEnds) {
  struct Case {
    const char* name;
    UINT firstKey;
    // How often firstKey is pressed to reach the starting item. With 0 the menu starts with
    // nothing hot; one Up from there lands on item 3, one Down on item 1.
    UINT presses;
    UINT key;
    UINT expectedHot;
  };
  const Case cases[] = {
      {"down with nothing hot takes the first", 0, 0, VK_DOWN, 1},
      {"up with nothing hot takes the last", 0, 0, VK_UP, 3},
      {"down on the last wraps to the first", VK_UP, 1, VK_DOWN, 1},
      {"up on the first wraps to the last", VK_DOWN, 1, VK_UP, 3},
      {"down moves on", VK_DOWN, 1, VK_DOWN, 2},
  };
  for (const Case& c : cases) {
    // A new menu for each case, so no highlight carries over from the one before.
    MenuPanel menu;
    for (UINT press = 0; press < c.presses; ++press) menu.panel().OnKey(c.firstKey);
    EXPECT_TRUE(menu.panel().OnKey(c.key)) << c.name;
    EXPECT_EQ(menu.Hot(), c.expectedHot) << c.name;
    ASSERT_NE(menu.panel().GetHighlighted(), nullptr) << c.name;
    EXPECT_TRUE(menu.panel().GetHighlighted()->IsFocused()) << c.name;
  }
}

// Collapsed, the panel offers its button to readers, and the launcher when it has one.
TEST(RibbonPanelAccessibilityTest, ACollapsedPanelHasOneChildPlusTheLauncher) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  // A launch button with ID 0 counts as absent, so the two rounds cover a panel without a launcher
  // and one with it.
  for (UINT launch : {0u, 0x9100u}) {
    CDovoRibbonPanel panel(L"P", &category);
    panel.Add(LargeButton(1, L"A"));
    panel.Add(LargeButton(2, L"B"));
    panel.GetLaunchButton().SetID(launch);
    panel.ForceCollapse();
    panel.Reposition(dc.get(), CRect(0, 0, 300, CategoryHeight(panel, dc.get())));
    ASSERT_TRUE(panel.IsCollapsed());
    // Starts at a value no count can have, so a call that succeeds without writing the count fails
    // the check.
    long count = -1;
    EXPECT_EQ(panel.get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, launch != 0 ? 2 : 1) << launch;

    // The forced collapse lasts for one layout: the same rectangle now gives an open panel, whose
    // children are the two buttons and, if present, the launcher.
    panel.Reposition(dc.get(), CRect(0, 0, 300, CategoryHeight(panel, dc.get())));
    ASSERT_FALSE(panel.IsCollapsed());
    EXPECT_EQ(panel.get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, launch != 0 ? 3 : 2) << launch;
  }
}

// The ribbon's tools panel: the entry that says where the tools go, and a plain button.
class ToolsPanel {
 public:
  static constexpr UINT kEntry = 0x8000;
  static constexpr UINT kFirst = 0x8001;

  // m_panel is taken out of m_bar, so m_bar has to be declared before it: members are initialized
  // in the order of their declaration.
  ToolsPanel() : m_tools(kEntry, kFirst, 0x8010), m_panel(m_bar.AddCategory(L"Home")->AddPanel(L"Tools")) {
    m_panel->Add(std::make_unique<CDovoRibbonButton>(kEntry, L"Entry"));
    m_panel->Add(LargeButton(5, L"Plain"));
    for (LPCTSTR label : {L"One", L"Two"}) m_tools.CreateNewTool()->m_label = label;
  }
  CDovoRibbonPanel& panel() { return *m_panel; }
  CDovoRibbonBar& bar() { return m_bar; }
  CDovoUserToolsManager& tools() { return m_tools; }
  // Measures first and then places. Tests call it after each change to the tools, as the buttons
  // are brought up to date here.
  void Recalc() {
    m_panel->RecalcWidths(m_dc.get(), 100);
    m_panel->Reposition(m_dc.get(), CRect(0, 0, 600, 100));
  }
  // Element 0 is the entry, so tool n sits at 1 + n; the plain button comes after the last tool.
  CDovoBaseRibbonElement* Tool(int n) { return m_panel->GetElement(1 + n); }

 private:
  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonBar m_bar;
  CDovoUserToolsManager m_tools;
  CDovoRibbonPanel* m_panel;
};

TEST(RibbonPanelUserToolsTest, TheToolsButtonsFollowTheEntryAndStayWhileTheListIsUnchanged) {
  ToolsPanel tools;
  tools.Recalc();
  // The entry, two tools and the plain button.
  ASSERT_EQ(tools.panel().GetCount(), 4);
  EXPECT_EQ(tools.Tool(0)->GetText(), CString(L"One"));
  EXPECT_EQ(tools.Tool(1)->GetText(), CString(L"Two"));
  EXPECT_EQ(tools.Tool(1)->GetID(), ToolsPanel::kFirst + 1);
  // A mark on the button survives only when the button itself does.
  tools.Tool(0)->SetData(42);
  tools.Recalc();
  ASSERT_EQ(tools.panel().GetCount(), 4);
  EXPECT_EQ(tools.Tool(0)->GetData(), 42u);

  tools.tools().CreateNewTool()->m_label = L"Three";
  tools.Recalc();
  ASSERT_EQ(tools.panel().GetCount(), 5);
  EXPECT_EQ(tools.Tool(2)->GetText(), CString(L"Three"));
  // One's mark is gone although its own label never changed: a changed list rebuilds the whole set
  // of buttons.
  EXPECT_EQ(tools.Tool(0)->GetData(), 0u);
}

// The category's layout puts a tool added since the panel was measured in
// place, and measures the panel again with it.
TEST(RibbonPanelUserToolsTest, TheCategoryLayoutTakesInAToolAddedSinceTheLastMeasure) {
  ToolsPanel tools;
  ScreenDC dc;
  CDovoRibbonCategory& home = *tools.bar().GetCategory(0);
  home.m_rect = CRect(0, 0, 1200, 120);
  home.RecalcLayout(dc.get());
  ASSERT_EQ(tools.panel().GetCount(), 4);
  const int widest = tools.panel().GetWidths().front();

  tools.tools().CreateNewTool()->m_label = L"Three";
  home.RecalcLayout(dc.get());
  ASSERT_EQ(tools.panel().GetCount(), 5);
  EXPECT_EQ(tools.Tool(2)->GetText(), CString(L"Three"));
  EXPECT_GT(tools.panel().GetWidths().front(), widest) << "the width table counts the new button";
  EXPECT_FALSE(tools.Tool(2)->GetRect().IsRectEmpty());
}

// Nothing keeps pointing at a tool's button once the list changed and the button went.
TEST(RibbonPanelUserToolsTest, ARebuildDropsTheCopiesAndTheHotElementOfTheOldButtons) {
  ToolsPanel tools;
  tools.Recalc();
  CDovoBaseRibbonElement* old = tools.Tool(0);
  auto copy = std::make_unique<CDovoRibbonButton>(old->GetID(), L"One");
  // Links the toolbar's button to the tool's button, as a copy the user placed there would be.
  copy->m_pOriginal = old;
  // The toolbar takes the button over below, so a plain pointer is kept to look at it afterwards.
  CDovoBaseRibbonElement* copyOnToolbar = copy.get();
  tools.bar().GetQuickAccessToolbar().AddButton(std::move(copy));
  // The point comes from the button's rectangle, so the layout above has to run first.
  tools.panel().MouseMove(TRUE, old->GetRect().CenterPoint());
  ASSERT_EQ(tools.panel().GetHighlighted(), old);

  // The number of tools stays the same; a new label alone has to count as a change. After the next
  // Recalc, old must no longer be read.
  static_cast<CDovoUserTool*>(tools.tools().GetUserTools().GetHead())->m_label = L"Renamed";
  tools.Recalc();
  EXPECT_EQ(tools.Tool(0)->GetText(), CString(L"Renamed"));
  EXPECT_EQ(tools.panel().GetHighlighted(), nullptr);
  EXPECT_EQ(copyOnToolbar->m_pOriginal, nullptr);
}

}  // namespace
