#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

// Each case finds the cursor, the focus and the capture as the one before it
// found them: a case that moves the cursor over where the next one opens a
// window, or leaves a window holding the capture, changes which messages
// that window gets, and the outcome would hang on the order the cases run in.
class InputStateListener : public testing::EmptyTestEventListener {
 public:
  // The program before this one on the desktop left the cursor where it
  // did: a view that opens under it would light a command there.
  void OnTestProgramStart(const testing::UnitTest&) override { ::SetCursorPos(0, 0); }

  void OnTestStart(const testing::TestInfo&) override {
    ::GetCursorPos(&m_cursor);
    m_focus = ::GetFocus();
    m_capture = ::GetCapture();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    if (::GetCapture() != m_capture) ::ReleaseCapture();
    if (::GetFocus() != m_focus) ::SetFocus(::IsWindow(m_focus) ? m_focus : nullptr);
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (cursor.x != m_cursor.x || cursor.y != m_cursor.y) ::SetCursorPos(m_cursor.x, m_cursor.y);
  }

 private:
  POINT m_cursor = {};
  HWND m_focus = nullptr;
  HWND m_capture = nullptr;
};

const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new InputStateListener);
  return true;
}();

}  // namespace
