/*
 * Checks the list of buttons a toolbar keeps: inserting, removing, replacing and looking them up.
 * Most tests fill a bar with command IDs, change it and compare Commands(), where 0 stands for a
 * separator and -1 for the chevron. Two rules run through the tests: the chevron stays last, and
 * removals leave no doubled or trailing separators. Buttons belong to the bar once it has accepted
 * them, and image numbers and forbidden commands are shared by the bars, so the fixture holds an
 * object for that class-wide state.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

using Commands = std::vector<int>;

// A button that tells when it leaves its bar.
class LeavingButton : public CDovoToolbarButton {
 public:
  // The log is held by reference and written when the bar lets the button go, even from the bar's
  // destructor, so it must outlive the bar.
  LeavingButton(UINT id, std::vector<UINT>& log) : CDovoToolbarButton(id, 0), m_log(log) {}
  void OnCancelMode() override { m_log.push_back(m_nID); }

 private:
  std::vector<UINT>& m_log;
};

class ToolBarButtonsTest : public testing::Test {
 protected:
  // Buttons for the commands, 0 giving a separator, remapped to images.
  void Fill(TestToolBar& bar, const std::vector<UINT>& ids, BOOL chevron = FALSE) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(bar.SetButtons(ids.data(), static_cast<int>(ids.size())));
    if (chevron) bar.AddChevron();
  }

  // gtest makes a new fixture for each test, so this object is built before a test's bars and
  // destroyed after them.
  ClassWideToolBarState m_classState;
};

TEST_F(ToolBarButtonsTest, SeparatorsNeverStartABar) {
  TestToolBar bar;
  EXPECT_EQ(bar.InsertSeparator(-1), -1);
  EXPECT_EQ(bar.GetCount(), 0);
  Fill(bar, {10, 11});
  EXPECT_EQ(bar.InsertSeparator(0), -1);
  // The bar goes from 10, 11 to 10, 0, 11 here, and -1 then appends at index 3. With four buttons,
  // 5 lies past the end and is refused, as 0 is because a separator would come first.
  EXPECT_EQ(bar.InsertSeparator(1), 1);
  EXPECT_EQ(bar.InsertSeparator(-1), 3);
  EXPECT_EQ(bar.InsertSeparator(5), -1);
  EXPECT_EQ(bar.Commands(), (Commands{10, 0, 11, 0}));
}

TEST_F(ToolBarButtonsTest, InsertedButtonsGoBeforeTheChevron) {
  TestToolBar bar;
  Fill(bar, {10, 11}, TRUE);
  const struct {
    int index;
    // The cases build on each other. The bar starts with 10, 11 and the chevron at index 2, so -1
    // lands at 2. Asking for 3 lands at 3, which moves the chevron to 4, and 0 puts a button in
    // front. With six buttons, 8 is out of range, while 6 means the end and becomes 5, the
    // chevron's place.
    int position;
  } cases[] = {{-1, 2}, {3, 3}, {0, 0}, {8, -1}, {-2, -1}, {6, 5}};
  for (const auto& test : cases) {
    auto button = std::make_unique<CDovoToolbarButton>(20, 0);
    const int position = bar.InsertButton(button.get(), test.index);
    EXPECT_EQ(position, test.position) << test.index;
    if (position >= 0) {
      EXPECT_EQ(button->m_pWndParent, &bar);
      // The bar owns an accepted button and deletes it, so the pointer lets go. A refused button
      // stays with the pointer and is freed here.
      button.release();
    }
  }
  EXPECT_EQ(bar.Commands(), (Commands{20, 10, 11, 20, 20, 20, -1}));
}

TEST_F(ToolBarButtonsTest, ForbiddenCommandsGetNoButton) {
  TestToolBar bar;
  Fill(bar, {10});
  // The list is static and so holds for each toolbar, not just this one.
  CDovoToolBar::m_unpermittedCommands.AddTail(30);
  EXPECT_EQ(bar.InsertButtonCopy(CDovoToolbarButton(30, 0)), -1);
  EXPECT_EQ(bar.InsertButtonCopy(CDovoToolbarButton(31, 0)), 1);
  EXPECT_EQ(bar.Commands(), (Commands{10, 31}));
}

// A copy is of the button's own class and shows what it shows.
TEST_F(ToolBarButtonsTest, ACopyKeepsTheButtonsClassAndLooks) {
  TestToolBar bar;
  CCustomizeButton chevron;
  chevron.m_nID = 40;
  chevron.m_strText = _T("More");
  chevron.m_uiCustomizeCmdId = 41;
  ASSERT_EQ(bar.InsertButtonCopy(chevron), 0);
  // The cast gives null if the bar made a plain toolbar button of it, since the chevron's class
  // would be lost.
  const auto* copy = dynamic_cast<const CCustomizeButton*>(bar.GetButton(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &chevron);
  EXPECT_EQ(copy->m_nID, 40u);
  EXPECT_EQ(copy->m_strText, CString(_T("More")));
  EXPECT_EQ(copy->m_uiCustomizeCmdId, 41u);
}

TEST_F(ToolBarButtonsTest, RemovingKeepsTheChevronLastAndNeverRemovesIt) {
  TestToolBar bar;
  Fill(bar, {10, 11, 12}, TRUE);
  EXPECT_FALSE(bar.RemoveButton(3));
  EXPECT_TRUE(bar.RemoveButton(2));
  EXPECT_EQ(bar.Commands(), (Commands{10, 11, -1}));
  // After the removal the chevron has moved from index 3 to 2 and is still the object the bar
  // points to. Index 3 is therefore out of range below, no longer the chevron.
  EXPECT_EQ(bar.GetButton(2), bar.m_customizeButton);
  EXPECT_FALSE(bar.RemoveButton(3));
  EXPECT_FALSE(bar.RemoveButton(-1));
}

// The bar never shows two separators in a row, nor one at its end.
TEST_F(ToolBarButtonsTest, RemovingAButtonTidiesTheSeparatorsAroundIt) {
  // Taking 11 out of 10, 0, 11, 0, 12 brings two separators together, and one of them goes too.
  // When the last button goes, the separators before it go with it, both of them in the fourth
  // case; with a chevron, the end means the place just before it.
  const struct {
    const char* name;
    std::vector<UINT> ids;
    BOOL chevron;
    int removed;
    Commands left;
  } cases[] = {
      {"between two separators", {10, 0, 11, 0, 12}, FALSE, 2, {10, 0, 12}},
      {"the last button", {10, 0, 11}, FALSE, 2, {10}},
      {"the last button before the chevron", {10, 0, 11}, TRUE, 2, {10, -1}},
      {"separators at the end", {10, 11, 0, 0, 12}, FALSE, 4, {10, 11}},
      {"the first of two", {10, 11}, FALSE, 0, {11}},
      {"a separator", {10, 0, 11}, FALSE, 1, {10, 11}},
  };
  for (const auto& test : cases) {
    TestToolBar bar;
    Fill(bar, test.ids, test.chevron);
    EXPECT_TRUE(bar.RemoveButton(test.removed)) << test.name;
    EXPECT_EQ(bar.Commands(), test.left) << test.name;
  }
}

// The first button stays even when it is a separator left alone.
TEST_F(ToolBarButtonsTest, TheFirstButtonSurvivesTheTidying) {
  TestToolBar bar;
  Fill(bar, {10, 0, 11});
  // Removing 10 leaves a separator in front, and it stays. Removing 11 then makes that separator
  // the last one as well, yet index 0 is spared.
  ASSERT_TRUE(bar.RemoveButton(0));
  EXPECT_EQ(bar.Commands(), (Commands{0, 11}));
  ASSERT_TRUE(bar.RemoveButton(1));
  EXPECT_EQ(bar.Commands(), (Commands{0}));
}

// The hot, pressed and selected indexes follow their buttons, and one on the
// removed button is cleared.
TEST_F(ToolBarButtonsTest, IndexesFollowTheButtonsAfterARemoval) {
  TestToolBar bar;
  // The indexes run from 0 to 6: 13 sits at 5 and the chevron at 6. Removing index 1 shifts both
  // down by one and clears the selection, which was on the removed button.
  Fill(bar, {10, 11, 0, 12, 0, 13}, TRUE);
  bar.m_iHighlighted = 6;
  bar.m_pressedIndex = 5;
  bar.m_selectedIndex = 1;
  ASSERT_TRUE(bar.RemoveButton(1));
  EXPECT_EQ(bar.m_iHighlighted, 5);
  EXPECT_EQ(bar.m_pressedIndex, 4);
  EXPECT_EQ(bar.m_selectedIndex, -1);
  // The last button goes, and the separator before it: the chevron moves
  // up by two.
  ASSERT_TRUE(bar.RemoveButton(4));
  EXPECT_EQ(bar.Commands(), (Commands{10, 0, 12, -1}));
  EXPECT_EQ(bar.m_iHighlighted, 3);
  EXPECT_EQ(bar.m_pressedIndex, -1);
}

TEST_F(ToolBarButtonsTest, RemovedButtonsAreToldAndDeleted) {
  std::vector<UINT> left;
  {
    TestToolBar bar;
    ASSERT_EQ(bar.InsertButton(new LeavingButton(10, left)), 0);
    ASSERT_EQ(bar.InsertButton(new LeavingButton(11, left)), 1);
    ASSERT_EQ(bar.InsertButton(new LeavingButton(12, left)), 2);
    ASSERT_TRUE(bar.RemoveButton(1));
    // Only the removed button has been told so far. The end of the block destroys the bar, which
    // tells the other two in their order.
    EXPECT_EQ(left, (std::vector<UINT>{11}));
  }
  EXPECT_EQ(left, (std::vector<UINT>{11, 10, 12}));
}

// Without remapping, only commands that already have an image get a button.
TEST_F(ToolBarButtonsTest, SetButtonsWithoutRemappingSkipsCommandsWithoutImages) {
  TestToolBar first;
  // Remapping gives images in order and skips the separator: 10 gets 0 and 11 gets 1. The second
  // bar finds them there because the mapping is shared.
  Fill(first, {10, 0, 11});
  EXPECT_EQ(CDovoToolBar::GetDefaultImage(11), 1);
  TestToolBar bar;
  const UINT ids[] = {11, 0, 12, 10};
  ASSERT_TRUE(bar.SetButtons(ids, 4, FALSE));
  EXPECT_EQ(bar.Commands(), (Commands{11, 0, 10}));
  EXPECT_EQ(bar.GetButton(0)->m_iImage, 1);
  EXPECT_EQ(bar.GetButton(2)->m_iImage, 0);
  // The original list keeps all four entries, including 12, which got no button.
  EXPECT_EQ(bar.m_originalButtons.GetCount(), 4);
  EXPECT_EQ(CDovoToolBar::GetDefaultImage(12), -1);
}

TEST_F(ToolBarButtonsTest, SetButtonsKeepsTheChevronLast) {
  TestToolBar bar;
  Fill(bar, {10, 11}, TRUE);
  bar.m_customizeButton->m_uiCustomizeCmdId = 50;
  const UINT ids[] = {12, 0, 13};
  ASSERT_TRUE(bar.SetButtons(ids, 3));
  EXPECT_EQ(bar.Commands(), (Commands{12, 0, 13, -1}));
  EXPECT_EQ(bar.m_customizeButton->m_uiCustomizeCmdId, 50u);
  // A null list clears the bar whatever the count says; only the chevron remains.
  ASSERT_TRUE(bar.SetButtons(nullptr, 2));
  EXPECT_EQ(bar.Commands(), (Commands{-1}));
}

// A bar with a window tells its frame that its buttons were reset, and keeps
// copies of them as its reset state.
TEST_F(ToolBarButtonsTest, SetButtonsTellsTheParentAndKeepsTheResetState) {
  std::vector<WPARAM> resets;
  wintest::TestWindow host(SIZE{300, 80}, [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DOVO_WM_RESETTOOLBAR) resets.push_back(wParam);
    return ::DefWindowProc(window, message, wParam, lParam);
  });
  TestToolBar bar;
  ASSERT_TRUE(bar.Create(CWnd::FromHandle(host.handle())));
  const UINT ids[] = {12, 0, 13};
  ASSERT_TRUE(bar.SetButtons(ids, 3));
  EXPECT_EQ(resets, (std::vector<WPARAM>{0}));
  ASSERT_EQ(bar.m_resetButtons.GetCount(), 3);
  // The reset state must hold objects of its own, as the bar deletes its buttons when they are
  // replaced or removed.
  EXPECT_NE(bar.m_resetButtons.GetHead(), bar.GetButton(0));
  EXPECT_EQ(bar.m_resetButtons.GetTail()->m_nID, 13u);
  bar.DestroyWindow();
}

TEST_F(ToolBarButtonsTest, AccessorsAnswerNothingForMissingButtons) {
  TestToolBar bar;
  Fill(bar, {10, 0, 11});
  EXPECT_EQ(bar.GetButton(3), nullptr);
  EXPECT_EQ(bar.GetItemID(-1), 0u);
  EXPECT_EQ(bar.GetButtonStyle(7), 0u);
  EXPECT_FALSE(bar.SetButtonText(3, _T("x")));
  EXPECT_EQ(bar.GetButtonText(3), CString());
  // Filled with other values first, to show that a missing button empties the rectangle and does
  // not leave it untouched.
  CRect rect(1, 2, 3, 4);
  bar.GetItemRect(9, rect);
  EXPECT_EQ(rect, CRect(0, 0, 0, 0));
  EXPECT_TRUE(bar.SetButtonText(2, nullptr));
  EXPECT_EQ(bar.GetButtonText(2), CString());
  EXPECT_EQ(bar.CommandToIndex(11), 2);
  // The search starts at index 1, past the only button with command 10.
  EXPECT_EQ(bar.CommandToIndex(10, 1), -1);
  EXPECT_EQ(bar.ButtonToIndex(bar.GetButton(1)), 1);
}

// A disabled button cannot stay pressed.
TEST_F(ToolBarButtonsTest, DisablingAButtonReleasesIt) {
  TestToolBar bar;
  Fill(bar, {10});
  bar.SetButtonStyle(0, TBBS_PRESSED);
  EXPECT_EQ(bar.GetButtonStyle(0), static_cast<UINT>(TBBS_PRESSED));
  // Both flags are asked for, and only the disabled one remains.
  bar.SetButtonStyle(0, TBBS_PRESSED | TBBS_DISABLED);
  EXPECT_EQ(bar.GetButtonStyle(0), static_cast<UINT>(TBBS_DISABLED));
}

// The buttons of a command on every toolbar that has a window.
TEST_F(ToolBarButtonsTest, CommandButtonsComeFromEveryLiveToolbar) {
  wintest::TestWindow host(SIZE{300, 80});
  TestToolBar live;
  TestToolBar otherLive;
  TestToolBar unborn;
  ASSERT_TRUE(live.Create(CWnd::FromHandle(host.handle())));
  ASSERT_TRUE(otherLive.Create(CWnd::FromHandle(host.handle()), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
  Fill(live, {10, 11, 10});
  Fill(otherLive, {11, 10});
  Fill(unborn, {10});
  CList<CDovoToolbarButton*, CDovoToolbarButton*> found;
  // An entry left over in the list shows that the search empties it first: 2 buttons from the
  // first bar and 1 from the second make 3, and the bar without a window adds none.
  found.AddTail(unborn.GetButton(0));
  EXPECT_EQ(CDovoToolBar::GetCommandButtons(10, found), 3);
  EXPECT_EQ(found.GetHead(), live.GetButton(0));
  EXPECT_EQ(found.GetTail(), otherLive.GetButton(1));
  EXPECT_EQ(CDovoToolBar::GetCommandButtons(0, found), 0);
  EXPECT_TRUE(found.IsEmpty());
  live.DestroyWindow();
  otherLive.DestroyWindow();
}

}  // namespace
