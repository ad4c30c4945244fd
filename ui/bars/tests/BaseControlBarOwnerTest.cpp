/*
 * Checks which messages a control bar hands on to its owner and whose answer the sender gets. The
 * owner answers a fixed family of messages with one recognisable number, and a recorder notes what
 * reaches the bar and the owner, in order. A message that is handed on appears first at the bar
 * and then at the owner; one that the bar or its control handles appears at the bar alone. Tooltip
 * text requests are a special case: the owner is asked first, and the bar falls back on its own
 * handling if no text came back.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"

namespace {

using wintest::child;
using wintest::lparam;
using wintest::parent;
using wintest::sent;
using wintest::wparam;

// Differs from 0 and 1, the answers the bar gives by itself in these tests, so getting it back
// shows that the owner answered.
constexpr LRESULT kOwnerAnswer = 77;
constexpr UINT kOwnCommand = 0x9001;
constexpr UINT kOtherCommand = 0x9002;

// The messages the test owner answers itself; others go to the default window procedure.
bool IsOwnerMessage(UINT message) {
  for (UINT owned : {WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_DELETEITEM, WM_VKEYTOITEM, WM_CHARTOITEM,
                     WM_COMPAREITEM}) {
    if (message == owned) return true;
  }
  return false;
}

// A bar that handles one command itself.
class CommandBar : public CDovoBaseControlBar {
 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam holds the command ID. Returning TRUE ends the handling here, so the
    // owner never sees this command.
    if (LOWORD(wParam) == kOwnCommand) return TRUE;
    return CDovoBaseControlBar::OnCommand(wParam, lParam);
  }
};

// The owner answers every message with kOwnerAnswer, after `answer` had a
// look at it; the bar is its child and both are recorded.
class BaseControlBarOwnerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        m_bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24), CWnd::FromHandle(m_owner.handle()), 1));
    // Watching starts after the bar is created, so the messages of its creation are not recorded.
    m_recorder.watch(m_owner.handle(), wintest::WindowRole::parent);
    m_recorder.watch(m_bar.GetSafeHwnd(), wintest::WindowRole::child);
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Declared before the owner window, whose procedure reads it, so it exists as long as messages
  // can arrive. Empty means the owner just answers.
  std::function<void(UINT, LPARAM)> m_answer;
  wintest::TestWindow m_owner{SIZE{200, 100}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                                if (IsOwnerMessage(message)) {
                                  if (m_answer) m_answer(message, lParam);
                                  return kOwnerAnswer;
                                }
                                return ::DefWindowProcW(window, message, wParam, lParam);
                              }};
  wintest::MessageRecorder m_recorder;
  CommandBar m_bar;
};

TEST_F(BaseControlBarOwnerTest, CommandsNotificationsAndOwnerDrawReachTheOwner) {
  DRAWITEMSTRUCT drawItem{};
  MEASUREITEMSTRUCT measureItem{};
  DELETEITEMSTRUCT deleteItem{};
  COMPAREITEMSTRUCT compareItem{};
  // From a window without a CWnd of its own, so that nothing reflects it.
  NMHDR header{m_owner.handle(), 3, static_cast<UINT>(NM_CLICK)};
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } cases[] = {
      {"command", WM_COMMAND, kOtherCommand, 0},
      {"notification", WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&header)},
      {"draw item", WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&drawItem)},
      {"measure item", WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measureItem)},
      {"delete item", WM_DELETEITEM, 0, reinterpret_cast<LPARAM>(&deleteItem)},
      {"key to item", WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 1), 0},
      {"char to item", WM_CHARTOITEM, MAKEWPARAM('a', 1), 0},
      {"compare item", WM_COMPAREITEM, 0, reinterpret_cast<LPARAM>(&compareItem)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_recorder.clear();
    EXPECT_EQ(m_bar.SendMessage(test.message, test.wParam, test.lParam), kOwnerAnswer);
    // The bar gets the message first and the owner second, with both parameters unchanged.
    const wintest::ExpectedMessage expected[] = {
        {test.message, sent | child | wparam | lparam, test.wParam, test.lParam},
        {test.message, sent | parent | wparam | lparam, test.wParam, test.lParam},
    };
    EXPECT_TRUE(wintest::matchesMessageSequence(expected, m_recorder.messages()));
  }
}

TEST_F(BaseControlBarOwnerTest, ACommandTheBarHandlesStaysWithTheBar) {
  // MFC turns the TRUE from OnCommand into a message result of 1, not the owner's 77.
  EXPECT_EQ(m_bar.SendMessage(WM_COMMAND, kOwnCommand, 0), 1);
  static const wintest::ExpectedMessage expected[] = {{WM_COMMAND, sent | child | wparam, kOwnCommand}};
  EXPECT_TRUE(wintest::matchesMessageSequence(expected, m_recorder.messages()));
}

TEST_F(BaseControlBarOwnerTest, MessagesOutsideTheFamilyStayWithTheBar) {
  // A private message is not in the family, so there is no second entry for the owner.
  m_bar.SendMessage(WM_USER + 5, 1, 2);
  static const wintest::ExpectedMessage expected[] = {{WM_USER + 5, sent | child}};
  EXPECT_TRUE(wintest::matchesMessageSequence(expected, m_recorder.messages()));
}

// A control that draws its own items: it takes WM_DRAWITEM back.
class SelfDrawingControl : public CWnd {
 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    // Claims just the draw request; other reflected messages take the normal way through CWnd.
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    if (result != nullptr) *result = TRUE;
    return TRUE;
  }
};

TEST_F(BaseControlBarOwnerTest, AnItemItsControlDrawsStaysWithTheBar) {
  SelfDrawingControl control;
  ASSERT_TRUE(control.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 10, 10), &m_bar, 7));
  DRAWITEMSTRUCT drawItem{};
  drawItem.CtlType = ODT_BUTTON;
  drawItem.CtlID = 7;
  // MFC finds the control to reflect the message to by this handle.
  drawItem.hwndItem = control.GetSafeHwnd();
  // Drops what creating the control sent to the bar, so just the draw request is compared.
  m_recorder.clear();
  EXPECT_EQ(m_bar.SendMessage(WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&drawItem)), TRUE);
  static const wintest::ExpectedMessage expected[] = {{WM_DRAWITEM, sent | child | wparam, 7}};
  EXPECT_TRUE(wintest::matchesMessageSequence(expected, m_recorder.messages()));
  control.DestroyWindow();
}

// What the owner writes into a tooltip's text request, and whether the
// bar then falls back on its own handling (which answers 0).
TEST_F(BaseControlBarOwnerTest, ATipTheOwnerLeavesEmptyFallsBackToTheBar) {
  // Static, so the lambdas below can use them without a capture.
  static wchar_t tip[] = L"Tip";
  static char tipA[] = "Tip";
  const struct {
    const char* name;
    bool wide;
    std::function<void(NMTTDISPINFOW&)> fill;
    std::function<void(NMTTDISPINFOA&)> fillA;
    LRESULT expected;
  } cases[] = {
      {"text", true, [](NMTTDISPINFOW& info) { info.lpszText = tip; }, nullptr, kOwnerAnswer},
      {"own buffer", true, [](NMTTDISPINFOW& info) { wcscpy(info.szText, L"Tip"); }, nullptr, kOwnerAnswer},
      {"resource", true,
       [](NMTTDISPINFOW& info) {
         info.hinst = ::GetModuleHandleW(nullptr);
         // A resource ID in place of a pointer: 12 is not null but must not be read as a string,
         // and it counts as a text.
         info.lpszText = MAKEINTRESOURCEW(12);
       },
       nullptr, kOwnerAnswer},
      {"nothing", true, [](NMTTDISPINFOW&) {}, nullptr, 0},
      {"null text", true, [](NMTTDISPINFOW& info) { info.lpszText = nullptr; }, nullptr, 0},
      {"callback marker", true, [](NMTTDISPINFOW& info) { info.lpszText = LPSTR_TEXTCALLBACKW; }, nullptr, 0},
      {"narrow text", false, nullptr, [](NMTTDISPINFOA& info) { info.lpszText = tipA; }, kOwnerAnswer},
      {"narrow nothing", false, nullptr, [](NMTTDISPINFOA&) {}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    NMTTDISPINFOW info{};
    NMTTDISPINFOA infoA{};
    NMHDR& header = test.wide ? info.hdr : infoA.hdr;
    // The code tells the receiver which of the two structures lParam points to, so it has to match
    // the one sent.
    header = {m_owner.handle(), 0, static_cast<UINT>(test.wide ? TTN_NEEDTEXTW : TTN_NEEDTEXTA)};
    // The request starts with the pointer on the structure's own empty buffer. An owner that does
    // nothing therefore leaves an empty text rather than a null pointer.
    info.lpszText = info.szText;
    infoA.lpszText = infoA.szText;
    m_answer = [&](UINT message, LPARAM) {
      if (message != WM_NOTIFY) return;
      if (test.wide) test.fill(info);
      if (!test.wide) test.fillA(infoA);
    };
    m_recorder.clear();
    const LPARAM lParam = test.wide ? reinterpret_cast<LPARAM>(&info) : reinterpret_cast<LPARAM>(&infoA);
    EXPECT_EQ(m_bar.SendMessage(WM_NOTIFY, 0, lParam), test.expected);
    // The same for every case: the owner is asked even when it supplies nothing, and just the
    // result shows the fallback.
    const wintest::ExpectedMessage expected[] = {
        {WM_NOTIFY, sent | child | lparam, 0, lParam},
        {WM_NOTIFY, sent | parent | lparam, 0, lParam},
    };
    EXPECT_TRUE(wintest::matchesMessageSequence(expected, m_recorder.messages()));
  }
}

}  // namespace
