/*
 * Drives a docked ribbon by keyboard and checks what it shows, runs and focuses. Keys go in
 * through the fixture's Route, Key, AltDown and AltUp, or straight into the ribbon's own handlers
 * where the return value of that one step matters. Results are read from the commands run, the key
 * tips with their navigation level, and the window holding the focus. Level -1 means no key tip
 * mode, 0 the tabs and tab row, and 1 the content of a category. Modifier state and the timer are
 * driven through m_seam, so no test has to wait for the delay.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"

namespace ribbontest {
namespace {

using RibbonBarKeyboardTest = DockedRibbonTest;

// The letter comes while the timer is still pending, so it is matched although no tip was ever
// shown: the count is 0 and the level -1, yet the command has run. Q on the first element makes a
// wrong match visible as another id.
TEST_F(RibbonBarKeyboardTest, AltAndALetterWithinTheDelayShowNoKeyTipsAndRunTheElementOfThatTip) {
  TabElement(0)->SetKeys(L"Q");
  TabElement(1)->SetKeys(L"F");
  EXPECT_TRUE(AltDown());
  EXPECT_TRUE(KeyTipsTimerPending()) << "a held Alt would show the key tips when the timer goes off";
  EXPECT_TRUE(Route(WM_SYSKEYDOWN, 'F', kAltContext));
  EXPECT_FALSE(KeyTipsTimerPending()) << "the letter stops the key tips of the held Alt";
  EXPECT_EQ(Commands(), std::vector<UINT>{kSecondTabElementId});
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  AltUp();
}

// Firing the timer through the seam replaces the wait. The count of 0 before it shows that
// pressing Alt creates no tips by itself, and comparing whole vectors fixes their order as well as
// their letters.
TEST_F(RibbonBarKeyboardTest, AHeldAltShowsTheTopLevelKeyTipsWhenItsTimerGoesOff) {
  EXPECT_TRUE(AltDown());
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  ASSERT_TRUE(m_seam.fireTimer(m_ribbon.GetSafeHwnd(), kKeyTipsTimer));
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"M", L"H", L"W", L"S", L"E"}))
      << "the application button, the tabs and the tab elements";
  EXPECT_FALSE(KeyTipsTimerPending());
}

TEST_F(RibbonBarKeyboardTest, AnAltTapShowsTheKeyTipsAtOnceAndAltOrF10AgainGivesTheFocusBack) {
  // The lambdas capture nothing so that they fit a plain function pointer, and therefore get the
  // fixture as an argument. In the Alt case, && sends the release only if the press was taken.
  struct Case {
    const char* name;
    BOOL (*again)(DockedRibbonTest&);
  };
  const Case cases[] = {
      {"Alt", [](DockedRibbonTest& test) -> BOOL { return test.AltDown() && test.AltUp(); }},
      {"F10", [](DockedRibbonTest& test) -> BOOL { return test.Route(WM_SYSKEYDOWN, VK_F10, 0); }},
  };
  // Both rounds use the same ribbon, so the second also needs the first to have left no mode, tip
  // or focus behind.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_TRUE(AltDown());
    EXPECT_TRUE(AltUp());
    EXPECT_TRUE(RibbonHasFocus());
    EXPECT_FALSE(KeyTipsTimerPending());
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
    EXPECT_EQ(ShownKeyTips().size(), 5U) << "shown before the timer's delay";
    EXPECT_TRUE(test.again(*this));
    EXPECT_EQ(::GetFocus(), m_window);
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
    EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  }
}

TEST_F(RibbonBarKeyboardTest, F10StartsTheKeyTipsAndAHeldF10DoesNotEndThem) {
  EXPECT_TRUE(Route(WM_SYSKEYDOWN, VK_F10, 0));
  EXPECT_TRUE(RibbonHasFocus());
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  // A held key repeats its key-down message. If the repeat were not told apart, it would count as
  // the second F10 that ends the mode in the test above.
  EXPECT_TRUE(Route(WM_SYSKEYDOWN, VK_F10, kRepeated));
  EXPECT_TRUE(RibbonHasFocus());
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
}

TEST_F(RibbonBarKeyboardTest, ShiftF10AndCtrlF10AreLeftToTheFrame) {
  for (const int modifier : {VK_SHIFT, VK_CONTROL}) {
    SCOPED_TRACE(modifier == VK_SHIFT ? "Shift" : "Ctrl");
    m_seam.press(modifier);
    // The direct call shows that the ribbon declines the key, the routed one that focus and level
    // stay as they were. The modifier has to stay pressed across both, or the second would be a
    // plain F10, which starts the key tips.
    EXPECT_FALSE(m_ribbon.ProcessSysKeyDown(m_frame, VK_F10, 0));
    Route(WM_SYSKEYDOWN, VK_F10, 0);
    m_seam.release(modifier);
    EXPECT_EQ(::GetFocus(), m_window);
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  }
}

TEST_F(RibbonBarKeyboardTest, ATwoCharacterTipMadeFirstShadowsTheOneCharacterTipOfItsFirstLetter) {
  // F is the whole tip of the second element and the start of FP on the first. The longer tip wins
  // here: F narrows the tips to FP and drops the exact match, so the second element does not run.
  TabElement(0)->SetKeys(L"FP");
  TabElement(1)->SetKeys(L"F");
  AltDown();
  AltUp();
  EXPECT_TRUE(Key('F')) << "the first of two characters";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0) << "nothing ran yet";
  EXPECT_EQ(ShownKeyTips(), std::vector<CString>{L"FP"}) << "only the tips that F begins stay";
  EXPECT_TRUE(Key('P'));
  EXPECT_EQ(Commands(), std::vector<UINT>{kFirstTabElementId}) << "F alone ran nothing";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(::GetFocus(), m_window) << "a command ends keyboard mode";
}

TEST_F(RibbonBarKeyboardTest, ASecondCharacterThatMatchesNoTipIsNotTakenAndTheFilterStays) {
  TabElement(0)->SetKeys(L"FP");
  TabElement(1)->SetKeys(L"FR");
  m_view->GetTab().SetKeys(L"W");
  AltDown();
  AltUp();
  EXPECT_TRUE(Key('F'));
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"FP", L"FR"}));
  // The refusal is read from the handler itself, then Key sends the same letter the whole way to
  // show that nothing else drops the filter. If the F were forgotten, the R below could not
  // complete FR.
  EXPECT_FALSE(m_ribbon.ProcessKeyTipKey('Q'));
  Key('Q');
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"FP", L"FR"}));
  EXPECT_TRUE(Key('R'));
  EXPECT_EQ(Commands(), std::vector<UINT>{kSecondTabElementId}) << "Q ran nothing";
}

TEST_F(RibbonBarKeyboardTest, EscapeGoesUpALevelAndAtTheTopEndsKeyTipMode) {
  AltDown();
  AltUp();
  const size_t topLevel = ShownKeyTips().size();
  EXPECT_TRUE(Key('W'));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_view);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 1);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), m_view);
  EXPECT_TRUE(RibbonHasFocus()) << "the category's tips take the keys typed next";

  Key(VK_ESCAPE);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), nullptr);
  EXPECT_EQ(ShownKeyTips().size(), topLevel);
  EXPECT_TRUE(RibbonHasFocus());

  Key(VK_ESCAPE);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  EXPECT_EQ(::GetFocus(), m_window);
}

TEST_F(RibbonBarKeyboardTest, ACategoryLevelTipRunsItsElement) {
  AltDown();
  AltUp();
  EXPECT_TRUE(Key('H'));
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"V", L"X"}));
  EXPECT_TRUE(Key('X'));
  EXPECT_EQ(Commands(), std::vector<UINT>{kCutId});
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
}

TEST_F(RibbonBarKeyboardTest, LeftAndRightOnATabActivateTheNeighbourAndFocusItsTab) {
  AltDown();
  AltUp();
  ASSERT_TRUE(m_home->GetTab().IsFocused());
  EXPECT_TRUE(Key(VK_RIGHT));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_view);
  EXPECT_TRUE(m_view->GetTab().IsFocused());
  EXPECT_FALSE(m_home->GetTab().IsFocused());
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0) << "moving by keys ends the key tips";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_TRUE(Key(VK_LEFT));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home);
  EXPECT_TRUE(m_home->GetTab().IsFocused());
}

TEST_F(RibbonBarKeyboardTest, DownEntersTheCategoryUpLeavesItAndEnterRunsTheFocusedElement) {
  AltDown();
  AltUp();
  EXPECT_TRUE(Key(VK_DOWN));
  EXPECT_TRUE(m_paste->IsFocused());
  EXPECT_FALSE(m_home->GetTab().IsFocused());
  EXPECT_TRUE(Key(VK_TAB));
  EXPECT_TRUE(m_cut->IsFocused());
  EXPECT_FALSE(m_paste->IsFocused());
  // Cut stands below Paste, so the first Up stays inside the panel, and the second finds nothing
  // above Paste and leaves for the tab.
  EXPECT_TRUE(Key(VK_UP));
  EXPECT_TRUE(m_paste->IsFocused()) << "small buttons stand in a column";
  EXPECT_TRUE(Key(VK_UP));
  EXPECT_TRUE(m_home->GetTab().IsFocused()) << "Up from the panel goes to the active category's tab";
  EXPECT_TRUE(Key(VK_DOWN));
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(Commands(), std::vector<UINT>{kPasteId});
}

TEST_F(RibbonBarKeyboardTest, TabOnTheLastElementOfACategoryThatScrollsScrollsItAndKeepsTheFocus) {
  CDovoRibbonPanel* more = m_home->AddPanel(L"More");
  more->Add(std::make_unique<CDovoRibbonButton>(0x8400, L"Command"));
  // This adds 31 panels, ids 0x8401 to 0x841F, to the one above. The frame is then made narrow
  // enough for the category to scroll but not so small that the ribbon hides its parts, which the
  // check of the hide flags confirms.
  for (UINT id = 0x8401; id < 0x8420; ++id) {
    m_home->AddPanel(L"More commands")->Add(std::make_unique<CDovoRibbonButton>(id, L"A longer command"));
  }
  m_frame->SetWindowPos(nullptr, 0, 0, 420, 400, SWP_NOMOVE | SWP_NOZORDER);
  m_frame->RecalcLayout();
  ASSERT_EQ(m_ribbon.GetHideFlags(), 0U);
  ASSERT_FALSE(m_home->GetScrollRight().GetRect().IsRectEmpty()) << "the category is wider than the bar";
  AltDown();
  AltUp();
  Key(VK_DOWN);
  ASSERT_NE(m_ribbon.GetFocused(), &m_home->GetTab()) << "the focus is in the category";
  BOOL scrolled = FALSE;
  // Tab is pressed until the scroll offset first changes. The focused element is read before the
  // press because the press that scrolls must leave it in place. The limit of 40 exceeds the 32
  // buttons added here and ends the loop if no scrolling comes.
  for (int step = 0; step < 40 && !scrolled; ++step) {
    CDovoBaseRibbonElement* focused = m_ribbon.GetFocused();
    ASSERT_NE(focused, nullptr);
    const int offset = m_home->GetScrollOffset();
    EXPECT_TRUE(Key(VK_TAB));
    if (m_home->GetScrollOffset() == offset) continue;
    scrolled = TRUE;
    EXPECT_EQ(m_ribbon.GetFocused(), focused) << "the focus stays while the category scrolls";
  }
  EXPECT_TRUE(scrolled);
}

TEST_F(RibbonBarKeyboardTest, WithTheApplicationMenuOpenAltAndF10StartNothing) {
  ASSERT_TRUE(m_mainButton.ShowMainMenu());
  ASSERT_NE(CDovoPopupMenu::GetActiveMenu(), nullptr);
  EXPECT_FALSE(m_ribbon.ProcessSysKeyDown(m_frame, VK_MENU, kAltContext));
  EXPECT_FALSE(KeyTipsTimerPending());
  EXPECT_FALSE(m_ribbon.ProcessSysKeyDown(m_frame, VK_F10, 0));
  EXPECT_FALSE(RibbonHasFocus());
  m_ribbon.ShowKeyTipsForLevel(nullptr, FALSE);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0) << "the key tips stop at the open application menu";
}

TEST_F(RibbonBarKeyboardTest, WithKeyTipsDisabledAltAndF10AreSwallowed) {
  m_ribbon.EnableKeyTips(FALSE);
  // Swallowed means the ribbon returns TRUE for the key but starts neither the timer nor the mode.
  EXPECT_TRUE(AltDown());
  EXPECT_FALSE(KeyTipsTimerPending());
  EXPECT_TRUE(AltUp());
  EXPECT_TRUE(Route(WM_SYSKEYDOWN, VK_F10, 0));
  EXPECT_EQ(::GetFocus(), m_window);
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  EXPECT_FALSE(m_ribbon.ProcessSysKeyDown(m_frame, 'A', kAltContext)) << "other keys go on";
}

TEST_F(RibbonBarKeyboardTest, CtrlF1TwiceMinimizesAndRestoresTheRibbon) {
  m_seam.press(VK_CONTROL);
  EXPECT_TRUE(Key(VK_F1));
  EXPECT_TRUE(m_ribbon.IsMinimized());
  EXPECT_TRUE(Key(VK_F1));
  EXPECT_FALSE(m_ribbon.IsMinimized());
  m_seam.release(VK_CONTROL);
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home);
}

TEST_F(RibbonBarKeyboardTest, OnAMinimizedRibbonTheKeysReachTheCategoryInItsPopup) {
  m_ribbon.ToggleMinimize();
  ASSERT_TRUE(m_ribbon.IsMinimized());
  AltDown();
  AltUp();
  EXPECT_TRUE(Key('H'));
  auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(m_home->GetTab().m_pPopupMenu);
  ASSERT_NE(popup, nullptr) << "the tab's key tip opens its category as a popup";
  // The popup has a ribbon bar of its own, so the focus is read from the category shown there, not
  // from m_ribbon, and elements are compared by id. Nothing in it has the focus at first, so the
  // first Tab lands on the first element.
  CDovoRibbonCategory* shown = popup->GetRibbonBar()->GetCategory();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->GetFocused(), nullptr);
  EXPECT_TRUE(Key(VK_TAB));
  CDovoBaseRibbonElement* first = shown->GetFocused();
  ASSERT_NE(first, nullptr) << "Tab went on to the popup's category";
  EXPECT_EQ(first->GetID(), kPasteId);
  EXPECT_TRUE(Key(VK_TAB));
  ASSERT_NE(shown->GetFocused(), nullptr);
  EXPECT_EQ(shown->GetFocused()->GetID(), kCutId);
  m_home->GetTab().ClosePopupMenu();
}

}  // namespace
}  // namespace ribbontest
