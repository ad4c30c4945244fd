/*
 * Opens the application menu from a main button on a shown ribbon and checks its place, its first
 * command's offset, the key tip route and the choice between menu and backstage view. The fixture
 * hangs its own button on the base fixture's ribbon, whose main category holds one command. A test
 * then calls ShowMainMenu or OnKey and looks at the popup the button keeps. Rounds that open a
 * menu close it before the next, and the teardown closes one still open.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

// The application button on a shown ribbon whose application menu holds one command.
class RibbonApplicationMenuTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    m_ribbon.AddMainCategory(L"File")->Add(std::make_unique<CDovoRibbonButton>(100, L"Open"));
    m_ribbon.SetApplicationButton(&m_button, CSize(40, 40));
    PutOnRibbon(m_button, CRect(0, 0, 40, 40));
  }
  void TearDown() override {
    if (OpenMenu() != nullptr) m_button.ClosePopupMenu();
    // The ribbon was given the address of m_button, a member of this class that is destroyed
    // before the base fixture's members, so the button is taken back while both still exist.
    m_ribbon.SetApplicationButton(nullptr, CSize(0, 0));
    RibbonElementTest::TearDown();
  }
  // Null both when no popup is open and when the open one is of another class, so a non-null
  // result also proves the menu's kind.
  CDovoRibbonPanelMenu* OpenMenu() const { return dynamic_cast<CDovoRibbonPanelMenu*>(m_button.m_pPopupMenu); }

  CDovoRibbonMainButton m_button{&m_ribbon};
};

TEST_F(RibbonApplicationMenuTest, TheButtonOpensTheApplicationMenuBelowItsMiddle) {
  ASSERT_TRUE(m_button.ShowMainMenu());
  EXPECT_TRUE(m_button.IsDroppedDown());
  CDovoRibbonPanelMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->GetSafeHwnd(), nullptr);
  CRect button = m_button.GetRect();
  m_ribbon.ClientToScreen(&button);
  CRect shown;
  menu->GetWindowRect(&shown);
  // The button is 40 high, so the menu's top lies 20 pixels under the button's top, with the left
  // edges in line.
  EXPECT_EQ(shown.TopLeft(), CPoint(button.left, button.CenterPoint().y));
  ASSERT_EQ(m_frame->m_menusAboutToShow.size(), 1U);
  EXPECT_EQ(m_frame->m_menusAboutToShow[0], reinterpret_cast<LPARAM>(&m_button));
}

// The button is drawn over the menu: the first command starts below the
// button's middle, or in the scenic look below the tab row's top, whatever
// the look the menu opened in before.
TEST_F(RibbonApplicationMenuTest, TheFirstCommandStartsClearOfTheButtonOverTheMenu) {
  for (const BOOL scenic : {FALSE, TRUE, FALSE}) {
    SCOPED_TRACE(scenic ? "scenic" : "not scenic");
    m_ribbon.SetScenicLook(scenic);
    ASSERT_TRUE(m_button.ShowMainMenu());
    CDovoRibbonMainPanel* panel = m_ribbon.GetMainCategory()->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    // For the 40-pixel button the plain look gives 40 / 2 - 2 = 18; the scenic one depends on the
    // tab row's height instead.
    const int offset = scenic ? m_ribbon.GetTabsHeight() - 1 : 40 / 2 - 2;
    EXPECT_EQ(panel->m_nTopOffset, offset);
    EXPECT_EQ(panel->GetElement(0)->GetRect().top - panel->GetRect().top, offset + panel->m_nYMargin);
    EXPECT_EQ(panel->m_pApplicationButton, &m_button);
    m_button.ClosePopupMenu();
  }
}

TEST_F(RibbonApplicationMenuTest, ItsKeyTipEndsTheKeyTipsAndOpensTheMenu) {
  // Level 0 stands for key tips being shown; the key has to bring it to -1, which the test takes
  // as their end.
  m_ribbon.m_nKeyboardNavLevel = 0;
  EXPECT_FALSE(m_button.OnKey(FALSE));
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_NE(OpenMenu(), nullptr);
}

TEST_F(RibbonApplicationMenuTest, BackstageModeChoosesTheBackstageViewOverTheMenu) {
  m_ribbon.AddBackstageCategory(L"File");
  // The backstage category exists in both rounds, so the mode alone decides which of the two
  // opens.
  for (const BOOL backstageMode : {FALSE, TRUE}) {
    SCOPED_TRACE(backstageMode ? "backstage mode" : "menu mode");
    m_ribbon.SetBackstageMode(backstageMode);
    EXPECT_TRUE(m_button.ShowMainMenu());
    EXPECT_EQ(OpenMenu() != nullptr, !backstageMode);
    EXPECT_EQ(m_ribbon.IsBackstageViewActive(), backstageMode);
    // The view's panel knows the button too: a press on its place closes the view.
    CDovoRibbonCategory* shown = backstageMode ? m_ribbon.GetBackstageCategory() : m_ribbon.GetMainCategory();
    EXPECT_EQ(dynamic_cast<CDovoRibbonMainPanel*>(shown->GetPanel(0))->m_pApplicationButton, &m_button);
    if (!backstageMode) m_button.ClosePopupMenu();
  }
}

}  // namespace
