/*
 * Drives a toolbar with mouse messages and checks hot tracking, pressing, capture, the commands
 * its owner receives and selection in customize mode. The owner's messages are collected in
 * m_heard, where prompts and commands arrive mixed, and commands() gives the command ids. In the
 * ordinary case a press sets the pressed index and takes the capture, and the command goes out on
 * the release over the same button. Special buttons and modes depart from that path, and their
 * tests mostly check that the bar keeps no press or capture behind.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/tests/RecordingUserTool.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"

namespace {

using ToolBarMouseTest = bartest::OwnedToolBarTest;
using bartest::OwnerMessage;

TEST_F(ToolBarMouseTest, PressingADisabledButtonDoesNothing) {
  add(101, L"Open", TBBS_DISABLED);
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_FALSE(holdsCapture());
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, static_cast<UINT>(TBBS_DISABLED));
  // Not even a prompt goes to the owner, and the release below has no held button to turn into a
  // command.
  EXPECT_TRUE(m_heard.empty());
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_TRUE(commands().empty());
}

TEST_F(ToolBarMouseTest, APressHoldsTheButtonAndTheCapture) {
  add(101, L"Open");
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_pressedIndex, 0);
  EXPECT_TRUE(holdsCapture());
  EXPECT_NE(m_bar.GetButton(0)->m_nStyle & TBBS_PRESSED, 0u);
  ASSERT_FALSE(m_heard.empty());
  // The press shows the button's prompt, with the command id in wParam; the command itself waits
  // for the release.
  EXPECT_EQ(m_heard.back().message, static_cast<UINT>(WM_SETMESSAGESTRING));
  EXPECT_EQ(m_heard.back().wParam, 101u);
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_FALSE(holdsCapture());
  EXPECT_EQ(commands(), std::vector<WPARAM>{101});
}

TEST_F(ToolBarMouseTest, PressMoveOffAndReleaseSendsNoCommandAndKeepsTheCheck) {
  const struct {
    const char* name;
    UINT style;
    CPoint releaseAt;
  } cases[] = {
      {"unchecked, released on the bar", TBBS_CHECKBOX, CPoint(100, 10)},
      {"checked, released on the bar", TBBS_CHECKBOX | TBBS_CHECKED, CPoint(100, 10)},
      {"checked, released outside", TBBS_CHECKBOX | TBBS_CHECKED, CPoint(100, 80)},
  };
  add(101, L"Bold");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_heard.clear();
    m_bar.GetButton(0)->m_nStyle = test.style;
    send(WM_MOUSEMOVE, centreOf(0));
    send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
    send(WM_MOUSEMOVE, test.releaseAt, MK_LBUTTON);
    EXPECT_EQ(m_bar.GetButton(0)->m_nStyle & TBBS_PRESSED, 0u) << "released visually while away";
    send(WM_LBUTTONUP, test.releaseAt);
    EXPECT_TRUE(commands().empty());
    // Comparing the whole style shows both that the pressed bit is gone and that the check was not
    // flipped.
    EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, test.style);
    EXPECT_EQ(m_bar.m_pressedIndex, -1);
    EXPECT_FALSE(holdsCapture());
  }
}

TEST_F(ToolBarMouseTest, ACheckButtonIsFlippedWhenItsCommandArrives) {
  const struct {
    UINT style;
    BOOL checkedAfter;
  } cases[] = {
      {TBBS_CHECKBOX, TRUE},
      {TBBS_CHECKBOX | TBBS_CHECKED, FALSE},
      {TBBS_CHECKBOX | TBBS_INDETERMINATE, TRUE},
  };
  add(101, L"Bold");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.style);
    m_heard.clear();
    m_bar.GetButton(0)->m_nStyle = test.style;
    send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
    send(WM_LBUTTONUP, centreOf(0));
    std::vector<OwnerMessage> sent;
    // Prompts are recorded here as well, so the commands are picked out first; checkedOnArrival is
    // the state at the moment of delivery.
    for (const OwnerMessage& heard : m_heard) {
      if (heard.message == WM_COMMAND) sent.push_back(heard);
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wParam, 101u);
    EXPECT_EQ(sent[0].checkedOnArrival, test.checkedAfter);
    const UINT style = m_bar.GetButton(0)->m_nStyle;
    EXPECT_EQ((style & TBBS_CHECKED) != 0, test.checkedAfter != FALSE);
    EXPECT_EQ(style & (TBBS_PRESSED | TBBS_INDETERMINATE), 0u);
  }
}

TEST_F(ToolBarMouseTest, ARepeatedMoveAtOnePointChangesNothing) {
  add(101, L"Open");
  add(102, L"Save");
  send(WM_MOUSEMOVE, centreOf(1));
  EXPECT_EQ(m_bar.m_iHighlighted, 1);
  ASSERT_EQ(m_heard.size(), 1u);
  EXPECT_EQ(m_heard[0].wParam, 102u) << "the prompt of the hot button";
  // A marker set by hand: if the bar handled the second move to the same point, it would set the
  // index back to 1.
  m_bar.m_iHighlighted = -1;
  m_heard.clear();
  send(WM_MOUSEMOVE, centreOf(1));
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  EXPECT_TRUE(m_heard.empty());
  send(WM_MOUSEMOVE, centreOf(0));
  EXPECT_EQ(m_bar.m_iHighlighted, 0);
}

TEST_F(ToolBarMouseTest, SeparatorsAndDisabledButtonsDoNotBecomeHot) {
  add(101, L"Open", TBBS_DISABLED);
  add(0);
  add(102, L"Save");
  for (int index : {0, 1}) {
    // Makes the last button hot first, so that the next move has a highlight to take away.
    send(WM_MOUSEMOVE, centreOf(2));
    send(WM_MOUSEMOVE, centreOf(index));
    EXPECT_EQ(m_bar.m_iHighlighted, -1) << index;
  }
  // With no hot button the owner is told to show its idle message again.
  EXPECT_EQ(m_heard.back().wParam, static_cast<WPARAM>(AFX_IDS_IDLEMESSAGE));
}

TEST_F(ToolBarMouseTest, AButtonThatOpensAPopupOnThePressIsNotHeld) {
  bartest::PopupButton& menu = add<bartest::PopupButton>(101, L"File");
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  // The click reached the button once, yet the bar must not treat it as pressed, since otherwise
  // the release would send a command.
  EXPECT_EQ(menu.m_clicks, 1);
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  EXPECT_EQ(menu.m_nStyle & TBBS_PRESSED, 0u);
  EXPECT_FALSE(holdsCapture());
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_TRUE(commands().empty());
}

TEST_F(ToolBarMouseTest, CancelModeReleasesTheHeldButton) {
  add(101, L"Open");
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  ASSERT_TRUE(holdsCapture());
  m_bar.SendMessage(WM_CANCELMODE);
  EXPECT_FALSE(holdsCapture());
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle & TBBS_PRESSED, 0u);
  // The release after the cancelled press finds nothing held and must stay silent.
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_TRUE(commands().empty());
}

TEST_F(ToolBarMouseTest, HitTestSkipsHiddenButtonsAndAnswersNoneForSeparators) {
  add(101, L"Open");
  add(0);
  add(102, L"Save").m_bIsHidden = TRUE;
  EXPECT_EQ(m_bar.HitTest(centreOf(0)), 0);
  EXPECT_EQ(m_bar.HitTest(centreOf(1)), -1);
  EXPECT_EQ(m_bar.HitTest(centreOf(2)), -1);
  EXPECT_EQ(m_bar.HitTest(CPoint(200, 10)), -1);
}

TEST_F(ToolBarMouseTest, WhileTheBarIsDraggedTheMouseLeavesTheButtonsAlone) {
  add(101, L"Open");
  add(102, L"Save");
  send(WM_MOUSEMOVE, centreOf(0));
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  m_heard.clear();
  // Dragging starts while button 0 is hot and pressed, so the test can see that neither the move
  // nor the release touches that state.
  m_bar.SetDragMode(TRUE);
  send(WM_MOUSEMOVE, centreOf(1), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_iHighlighted, 0);
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_TRUE(m_heard.empty()) << "no prompt and no command";
  // Drag mode is left first because the bar ignores the mouse during it; the cancel then ends
  // whatever is left of the press.
  m_bar.SetDragMode(FALSE);
  m_bar.SendMessage(WM_CANCELMODE);
}

// A button of a drop-down toolbar that notes the presses that reach it.
class RecordingDropDownButton : public CDovoDropDownToolbarButton {
 public:
  // Does not call the base class, so no toolbar really opens. Returning TRUE leaves the bar
  // without a held button, as the test below checks.
  BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) override {
    ++m_clicks;
    return TRUE;
  }
  int m_clicks = 0;
};

TEST_F(ToolBarMouseTest, ADisabledDropDownToolbarButtonStillOpens) {
  RecordingDropDownButton& dropDown = add<RecordingDropDownButton>(101, L"Colors", TBBS_DISABLED);
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  EXPECT_EQ(dropDown.m_clicks, 1);
  EXPECT_EQ(m_bar.m_pressedIndex, -1) << "the open toolbar holds the mouse, not the bar";
  EXPECT_EQ(dropDown.m_nStyle, static_cast<UINT>(TBBS_DISABLED));
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_TRUE(commands().empty());
}

// An MDI child's window button that notes every style set through it.
class RecordingWindowButton : public CDovoToolbarMenuButtonsButton {
 public:
  // Counts and passes on, so the button still behaves like its base class.
  void SetStyle(UINT style) override {
    ++m_styleSets;
    CDovoToolbarMenuButtonsButton::SetStyle(style);
  }
  int m_styleSets = 0;
};

TEST_F(ToolBarMouseTest, AnMdiWindowButtonOnlyLosesItsPressedLookOnRelease) {
  RecordingWindowButton& close = add<RecordingWindowButton>(SC_CLOSE, L"Close", TBBS_CHECKBOX);
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  send(WM_LBUTTONUP, centreOf(0));
  EXPECT_EQ(commands(), std::vector<WPARAM>{SC_CLOSE});
  EXPECT_EQ(close.m_nStyle, static_cast<UINT>(TBBS_CHECKBOX)) << "not pressed, and not checked by the bar";
  // The pressed look came and went without a call to SetStyle, so the bar works on m_nStyle
  // directly for this button.
  EXPECT_EQ(close.m_styleSets, 0);
}

TEST_F(ToolBarMouseTest, AUserToolButtonRunsItsToolOnRelease) {
  const struct {
    const char* name;
    BOOL toolStarts;
    std::vector<WPARAM> commandsSent;
  } cases[] = {
      {"the tool runs", TRUE, {}},
      {"the tool fails: the owner hears the command", FALSE, {34000}},
  };
  // The manager is a local that outlives the loop, so both cases run against the same tool, whose
  // command is the 34000 of the button.
  CDovoUserToolsManager tools(33999, 34000, 34009, RUNTIME_CLASS(RecordingUserTool));
  ASSERT_NE(tools.CreateNewTool(), nullptr);
  add(34000, L"Notes");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_heard.clear();
    // The counter and the outcome are static members of the tool class and have to be set again
    // for each case.
    RecordingUserTool::s_runs = 0;
    RecordingUserTool::s_starts = test.toolStarts;
    send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
    EXPECT_EQ(RecordingUserTool::s_runs, 0) << "not on the press";
    send(WM_LBUTTONUP, centreOf(0));
    EXPECT_EQ(RecordingUserTool::s_runs, 1);
    // A tool that starts uses up the click. If it fails to start, the click falls back to an
    // ordinary command with the button's id.
    EXPECT_EQ(commands(), test.commandsSent);
  }
}

// A button the library keeps out of customization.
class FixedButton : public CDovoToolbarButton {
 public:
  // The bar asks this before it selects a button in customize mode.
  BOOL IsCustomizable() const override { return FALSE; }
};

class ToolBarCustomizePressTest : public bartest::OwnedToolBarTest {
 protected:
  void SetUp() override {
    OwnedToolBarTest::SetUp();
    CDovoToolBar::m_bCustomizeMode = TRUE;
  }
  // Both members are static and shared by all toolbars. The selection pointer may refer to this
  // bar or to a local one of the test, so it is cleared before either can be reached through it
  // again.
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::m_pSelectedToolBar = nullptr;
    OwnedToolBarTest::TearDown();
  }
};

TEST_F(ToolBarCustomizePressTest, APressSelectsTheButtonAndSendsNoCommand) {
  add(101, L"Open");
  add(102, L"Save");
  // Stands in for a bar that held the selection before; the press on m_bar has to clear its index
  // through the shared pointer.
  CDovoToolBar other;
  other.m_selectedIndex = 0;
  CDovoToolBar::m_pSelectedToolBar = &other;

  send(WM_LBUTTONDOWN, centreOf(1), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_selectedIndex, 1);
  EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, &m_bar);
  EXPECT_EQ(other.m_selectedIndex, -1) << "one selection in the whole application";
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_EQ(m_bar.GetButton(1)->m_nStyle & TBBS_PRESSED, 0u);
  EXPECT_FALSE(holdsCapture());
  send(WM_LBUTTONUP, centreOf(1));
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(m_bar.m_selectedIndex, 1);

  send(WM_LBUTTONDOWN, CPoint(200, 10), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_selectedIndex, -1) << "a press beside the buttons ends the selection";
}

TEST_F(ToolBarCustomizePressTest, AButtonKeptOutOfCustomizationIsNotSelected) {
  add(101, L"Open");
  add<FixedButton>(SC_CLOSE, L"Close");
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  send(WM_LBUTTONUP, centreOf(0));
  // Button 0 is selected first, so that the press on the fixed button is seen to end a selection
  // and not merely to start none.
  ASSERT_EQ(m_bar.m_selectedIndex, 0);
  send(WM_LBUTTONDOWN, centreOf(1), MK_LBUTTON);
  send(WM_LBUTTONUP, centreOf(1));
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  EXPECT_TRUE(commands().empty());
}

}  // namespace
