#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

constexpr UINT kHelpCombo = 33100;
constexpr int kHelpComboWidth = 120;

// The frame's menu (File, Edit, View, a separator and Now) on a bar wide
// enough for all of it, with a maximized child's buttons.
class MenuBarDropIndexTest : public menubartest::MenuBarFrameTest {
 protected:
  void Show(BOOL withHelpCombo) {
    if (withHelpCombo) {
      m_bar.m_uiHelpComboId = kHelpCombo;
      m_bar.m_nHelpComboWidth = kHelpComboWidth;
      m_bar.m_strHelpComboPrompt = L"Type a question";
    }
    m_bar.CreateFromMenu(m_menu, TRUE, TRUE);
    m_bar.SetMaximizeMode(TRUE, &MakeChild(WS_OVERLAPPEDWINDOW));
    m_bar.MoveWindow(0, 0, 640, m_bar.CalcFixedLayout(FALSE, TRUE).cy);
    m_bar.AdjustLocations();
  }
  // The drop index at a quarter of the button's width from its left or right edge.
  int DropIndexAt(int button, BOOL rightPart, CRect& rectDrag) const {
    const CRect& rect = m_bar.GetButton(button)->m_rect;
    const int x = rightPart ? rect.right - rect.Width() / 4 : rect.left + rect.Width() / 4;
    return m_bar.FindDropIndex(CPoint(x, rect.CenterPoint().y), rectDrag);
  }
};

struct DropCase {
  const char* name;
  int button;
  BOOL rightPart;
  int expected;
};

// Buttons: 0 the system menu, 1-5 the menu items, 6-8 the window buttons.
TEST_F(MenuBarDropIndexTest, NothingLandsBeforeTheSystemMenuOrAmongTheWindowButtons) {
  Show(FALSE);
  ASSERT_EQ(m_bar.GetCount(), 9);
  const DropCase cases[] = {
      {"before the system menu", 0, FALSE, -1},    {"after the system menu", 0, TRUE, 1},
      {"among the titles", 2, FALSE, 2},           {"after the last item", 5, TRUE, 6},
      {"on the first window button", 6, FALSE, 6}, {"on the last window button", 8, TRUE, 6},
  };
  const CRect& last = m_bar.GetButton(5)->m_rect;
  for (const DropCase& test : cases) {
    CRect rectDrag;
    EXPECT_EQ(DropIndexAt(test.button, test.rightPart, rectDrag), test.expected) << test.name;
    if (test.button == 8) {
      EXPECT_TRUE(rectDrag.left <= last.right && last.right <= rectDrag.right) << test.name << ": marked after Now";
    }
  }
}

// The help combo ends the items: a drop behind it lands before it.
TEST_F(MenuBarDropIndexTest, NothingLandsBehindTheHelpCombo) {
  Show(TRUE);
  ASSERT_EQ(m_bar.GetCount(), 10);
  ASSERT_EQ(m_bar.GetButton(6), m_bar.GetHelpComboButton());
  const DropCase cases[] = {
      {"after the last item", 5, TRUE, 6},
      {"on the help combo's right part", 6, TRUE, 6},
      {"on a window button", 8, FALSE, 6},
  };
  for (const DropCase& test : cases) {
    CRect rectDrag;
    EXPECT_EQ(DropIndexAt(test.button, test.rightPart, rectDrag), test.expected) << test.name;
  }
}

// The help combo stands at the end of a horizontal bar, before the window
// buttons; a vertical bar has no room for it.
TEST_F(MenuBarDropIndexTest, TheHelpComboEndsWhereTheWindowButtonsStart) {
  Show(TRUE);
  const CDovoHelpComboBoxButton* helpCombo = m_bar.GetHelpComboButton();
  ASSERT_NE(helpCombo, nullptr);
  CRect client;
  m_bar.GetClientRect(client);
  const CRect& firstWindowButton = m_bar.GetButton(7)->m_rect;
  EXPECT_EQ(helpCombo->m_rect,
            CRect(firstWindowButton.left - kHelpComboWidth, client.top, firstWindowButton.left, client.bottom));

  m_bar.SetMaximizeMode(FALSE, nullptr);
  m_bar.AdjustLocations();
  EXPECT_EQ(helpCombo->m_rect, CRect(client.right - kHelpComboWidth, client.top, client.right, client.bottom));

  m_bar.m_dwBarStyle = (m_bar.m_dwBarStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_LEFT;
  m_bar.AdjustLocations();
  EXPECT_TRUE(helpCombo->m_rect.IsRectEmpty());
}

}  // namespace
