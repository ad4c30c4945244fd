#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/tests/ToolBarTestSupport.h"

namespace {

using bartest::ToolBarTest;

// What the owner heard: a command with the check state its button had when
// it arrived, or a prompt.
struct OwnerMessage {
  UINT message;
  WPARAM wParam;
  BOOL checkedOnArrival;
};

// The bar's owner is its parent, a window that notes commands and prompts.
class ToolBarMouseTest : public ToolBarTest {
 protected:
  void SetUp() override {
    m_owner = std::make_unique<wintest::TestWindow>(
        m_host.handle(), RECT{0, 0, 320, 100}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
          if (message == WM_COMMAND || message == WM_SETMESSAGESTRING) {
            const CDovoToolbarButton* button = m_bar.GetButton(m_bar.m_Buttons.IsEmpty() ? -1 : 0);
            m_heard.push_back({message, wParam, button != nullptr && (button->m_nStyle & TBBS_CHECKED) != 0});
            return LRESULT{0};
          }
          return ::DefWindowProcW(window, message, wParam, lParam);
        });
    create(CWnd::FromHandle(m_owner->handle()));
  }
  void TearDown() override {
    ToolBarTest::TearDown();
    m_owner.reset();
  }
  std::vector<WPARAM> commands() const {
    std::vector<WPARAM> sent;
    for (const OwnerMessage& heard : m_heard) {
      if (heard.message == WM_COMMAND) sent.push_back(heard.wParam);
    }
    return sent;
  }
  BOOL holdsCapture() const { return ::GetCapture() == m_bar.GetSafeHwnd(); }

  std::unique_ptr<wintest::TestWindow> m_owner;
  std::vector<OwnerMessage> m_heard;
};

TEST_F(ToolBarMouseTest, PressingADisabledButtonDoesNothing) {
  add(101, L"Open", TBBS_DISABLED);
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_FALSE(holdsCapture());
  EXPECT_EQ(m_bar.GetButton(0)->m_nStyle, static_cast<UINT>(TBBS_DISABLED));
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
    send(WM_MOUSEMOVE, centreOf(2));
    send(WM_MOUSEMOVE, centreOf(index));
    EXPECT_EQ(m_bar.m_iHighlighted, -1) << index;
  }
  EXPECT_EQ(m_heard.back().wParam, static_cast<WPARAM>(AFX_IDS_IDLEMESSAGE));
}

TEST_F(ToolBarMouseTest, AButtonThatOpensAPopupOnThePressIsNotHeld) {
  bartest::PopupButton& menu = add<bartest::PopupButton>(101, L"File");
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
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

}  // namespace
