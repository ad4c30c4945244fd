/*
 * Sends keys to ribbon panels and checks which element holds the focus after each. The fixtures
 * fill a panel, lay it out and then call OnKey, or OnSearchKey for the menu's search box. Layout
 * has to come first, because the arrows choose a neighbour by its position while Tab follows the
 * order in which the elements were added. The steps of a table form a chain: each starts from the
 * focus the one before it left, so a step can't be moved or removed alone.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

std::unique_ptr<CDovoRibbonButton> LargeButton(UINT id, LPCTSTR text) {
  return std::make_unique<CDovoRibbonButton>(id, text, MakeIcon(32, RGB(0, 0, 160)), FALSE, nullptr, TRUE);
}

std::unique_ptr<CDovoRibbonButton> SmallButton(UINT id, LPCTSTR text) {
  return std::make_unique<CDovoRibbonButton>(id, MakeIcon(16, RGB(0, 160, 0)), text, TRUE);
}

// 0 stands for no highlighted element, which is why the buttons here are numbered from 1.
UINT HotID(const CDovoRibbonPanel& panel) {
  return panel.GetHighlighted() != nullptr ? panel.GetHighlighted()->GetID() : 0;
}

// Keys pressed one after another from a start, and the element each leaves focused.
struct Step {
  const char* what;
  UINT key;
  UINT focused;
};

// The fatal check keeps the line after it from reading a null element. It leaves this function
// alone, not the calling test.
void PressInTurn(CDovoRibbonPanel& panel, const Step* steps, size_t count) {
  for (size_t index = 0; index < count; ++index) {
    const Step& step = steps[index];
    panel.OnKey(step.key);
    EXPECT_EQ(step.focused, HotID(panel)) << step.what;
    ASSERT_NE(nullptr, panel.GetHighlighted()) << step.what;
    EXPECT_TRUE(panel.GetHighlighted()->IsFocused()) << step.what;
  }
}

// On a category: a large button, a column of three small ones, a large one.
//   1 | 2 | 5
//     | 3 |
//     | 4 |
class RibbonPanelFocusKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    m_panel.Add(LargeButton(1, L"Paste"));
    m_panel.Add(SmallButton(2, L"Cut"));
    m_panel.Add(SmallButton(3, L"Copy"));
    m_panel.Add(SmallButton(4, L"Format"));
    m_panel.Add(LargeButton(5, L"Find"));
    // The height is what the buttons need plus a caption line and 4 pixels. The width of 600
    // leaves room for the arrangement drawn above.
    const int height = m_panel.GetHeight(m_dc.get()) + FixedTextMeasure::kLineHeight + 4;
    m_panel.Reposition(m_dc.get(), CRect(0, 0, 600, height));
  }

  // Members are destroyed in reverse order, so the panel goes before the category it points to and
  // before the device context it was laid out with.
  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
  CDovoRibbonPanel m_panel{L"Clipboard", &m_category};
};

// Confirms the drawing above before the key test relies on it. Cut and Format share a left edge,
// and Copy lies between them, hence the gap between Cut's bottom and Format's top.
TEST_F(RibbonPanelFocusKeysTest, TheLayoutIsAColumnOfSmallButtonsBetweenTwoLargeOnes) {
  const CRect cut = m_panel.GetElement(1)->GetRect();
  const CRect format = m_panel.GetElement(3)->GetRect();
  EXPECT_EQ(cut.left, format.left);
  EXPECT_LT(cut.bottom, format.top);
  EXPECT_LE(m_panel.GetElement(0)->GetRect().right, cut.left);
  EXPECT_LE(cut.right, m_panel.GetElement(4)->GetRect().left);
}

TEST_F(RibbonPanelFocusKeysTest, TheArrowsGoWhereTheyPointAndTabGoesInListOrder) {
  // Right and Tab part ways at the first button: Right goes from 1 to 3, the middle of the column,
  // while Tab goes from 1 to 2, the next in the list.
  const Step steps[] = {
      {"Right with nothing focused takes the first", VK_RIGHT, 1},
      {"Right from the large button to the middle of the column beside it", VK_RIGHT, 3},
      {"Right leaves the column for the large button beside it", VK_RIGHT, 5},
      {"Right from the last wraps round to the first", VK_RIGHT, 1},
      {"Tab walks into the column at its top", VK_TAB, 2},
      {"Tab walks down the column", VK_TAB, 3},
      {"Tab walks on down the column", VK_TAB, 4},
      {"Right from the column's foot to the large button", VK_RIGHT, 5},
      {"Left back to the column's middle", VK_LEFT, 3},
      {"Down the column", VK_DOWN, 4},
      {"Up the column", VK_UP, 3},
      {"Up to its top", VK_UP, 2},
      {"Left from the column's top to the large button", VK_LEFT, 1},
      {"Left from the first wraps round to the last", VK_LEFT, 5},
      {"Tab from the last wraps round to the first", VK_TAB, 1},
  };
  PressInTurn(m_panel, steps, std::size(steps));
}

// A menu of three items, one under another.
TEST(RibbonPanelMenuFocusKeysTest, TabWrapsRoundAndLeftOrRightWithNothingBesideKeepsTheItem) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"Menu", &category);
  for (UINT id = 1; id <= 3; ++id) panel.Add(LargeButton(id, L"Item"));
  // Set before Reposition, so that the layout itself already runs in menu mode.
  panel.m_bMenuMode = TRUE;
  panel.Reposition(dc.get(), CRect(0, 0, 600, 300));
  const Step steps[] = {
      {"Tab with nothing focused takes the first", VK_TAB, 1},
      {"Right on an item without a submenu keeps it", VK_RIGHT, 1},
      {"Down", VK_DOWN, 2},
      {"Left with nothing beside keeps it", VK_LEFT, 2},
      {"Tab", VK_TAB, 3},
      {"Tab from the last wraps round to the first", VK_TAB, 1},
      {"Up from the first wraps round to the last", VK_UP, 3},
  };
  PressInTurn(panel, steps, std::size(steps));
}

// The application menu lists two commands and, below them, two results of its search box.
class RibbonMainPanelSearchKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    for (UINT id = 1; id <= 4; ++id) {
      auto button = LargeButton(id, id <= 2 ? L"Command" : L"Result");
      // IDs 3 and 4 become results, 1 and 2 stay commands.
      button->m_bIsSearchResult = id > 2;
      m_panel.Add(std::move(button));
    }
    m_panel.m_bMenuMode = TRUE;
    m_panel.Reposition(m_dc.get(), CRect(0, 0, 600, 400));
  }

  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
  CDovoRibbonMainPanel m_panel{L"", &m_category};
};

TEST_F(RibbonMainPanelSearchKeysTest, UpAndDownFromTheSearchBoxStayAmongTheResults) {
  const struct {
    const char* what;
    UINT key;
    // What OnSearchKey returns: FALSE means that the key moved nothing, and the focus stays where
    // it was.
    BOOL used;
    UINT focused;
  } steps[] = {
      {"Up from the first result finds no result above", VK_UP, FALSE, 3},
      {"Down to the next result", VK_DOWN, TRUE, 4},
      {"Down from the last result does not wrap round", VK_DOWN, FALSE, 4},
      {"Up to the first result", VK_UP, TRUE, 3},
      {"Another key is not the search's", VK_TAB, FALSE, 3},
  };
  // End goes to the last item, 4, and Up to the one above it, so the steps begin on the first
  // result.
  m_panel.OnKey(VK_END);
  m_panel.OnKey(VK_UP);
  ASSERT_EQ(3U, HotID(m_panel));
  for (const auto& step : steps) {
    EXPECT_EQ(step.used, m_panel.OnSearchKey(step.key)) << step.what;
    EXPECT_EQ(step.focused, HotID(m_panel)) << step.what;
  }
  EXPECT_FALSE(m_panel.m_bNavigateSearchResults) << "the filter holds for one key only";
  // The same key from the same item was refused by OnSearchKey in the first step; through OnKey it
  // moves from 3 to 2, a command.
  EXPECT_TRUE(m_panel.OnKey(VK_UP)) << "the menu's own keys reach the commands";
  EXPECT_EQ(2U, HotID(m_panel));
}

TEST_F(RibbonMainPanelSearchKeysTest, WithoutResultsTheSearchBoxKeepsItsKeys) {
  // With the mark cleared on all the items, Down finds no result to go to, although item 2 lies
  // right below the focused one.
  for (int index = 0; index < m_panel.GetCount(); ++index) m_panel.GetElement(index)->m_bIsSearchResult = FALSE;
  m_panel.OnKey(VK_HOME);
  EXPECT_FALSE(m_panel.OnSearchKey(VK_DOWN));
  EXPECT_EQ(1U, HotID(m_panel));
}

}  // namespace
