/*
 * Builds an owner window that records its messages before the toolbar is created on it, and takes
 * the two down in reverse order.
 */
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"

#include "testing/win32/win32/MessagePump.h"

namespace embeddedtest {

void EmbeddedButtonTest::SetUp() {
  // The pointer left over a control by an earlier test would make it hot.
  ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  m_owner = std::make_unique<wintest::TestWindow>(
      m_host.handle(), RECT{0, 0, 320, 100}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Recorded before the branch, so a WM_COMMAND lands in both lists.
        m_ownerMessages.push_back(message);
        if (message == WM_COMMAND) {
          // The hook runs during delivery, so it sees the buttons as they are at that moment.
          m_heard.push_back({wParam, m_noteOnArrival ? m_noteOnArrival() : CString()});
          return LRESULT{0};
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
      });
  create(CWnd::FromHandle(m_owner->handle()));
}

void EmbeddedButtonTest::TearDown() {
  // Delivers posted messages while the bar and owner still exist.
  wintest::pumpPendingMessages();
  ToolBarTest::TearDown();
  m_owner.reset();
}

std::vector<HeardCommand> EmbeddedButtonTest::heard(WORD code) const {
  std::vector<HeardCommand> found;
  for (const HeardCommand& command : m_heard) {
    if (HIWORD(command.wParam) == code) found.push_back(command);
  }
  return found;
}

}  // namespace embeddedtest
