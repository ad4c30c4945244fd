/*
 * Checks that SetWindowText sends WM_SETTEXT only when the text differs from what the window
 * already holds. The test sets a series of texts on a CEdit and counts, through a MessageRecorder,
 * the WM_SETTEXT the edit gets and the EN_UPDATE its parent gets.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/MessageRecorder.h"

namespace {

size_t CountOf(const wintest::MessageRecorder& recorder, UINT message, wintest::WindowRole role) {
  return static_cast<size_t>(
      std::count_if(recorder.messages().begin(), recorder.messages().end(),
                    [&](const wintest::RecordedMessage& m) { return m.message == message && m.window == role; }));
}

// EN_UPDATE reaches the parent as WM_COMMAND with the code in the high word of wParam, so the
// parent has to be watched too.
size_t CountOfUpdates(const wintest::MessageRecorder& recorder) {
  return static_cast<size_t>(
      std::count_if(recorder.messages().begin(), recorder.messages().end(), [](const wintest::RecordedMessage& m) {
        return m.message == WM_COMMAND && m.window == wintest::WindowRole::parent && HIWORD(m.wParam) == EN_UPDATE;
      }));
}

TEST(WindowText, SettingTheSameTextAgainSendsNothing) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, _T("parent"), WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &parent, 7));

  // Each step starts from the text the one before left: "inbox" after "Inbox" counts as a change,
  // and null after "" sends nothing since both mean empty.
  const struct {
    LPCTSTR text;
    size_t setTexts;
  } steps[] = {
      {_T("Inbox"), 1}, {_T("Inbox"), 0}, {_T("inbox"), 1}, {_T(""), 1}, {nullptr, 0}, {_T("Sent Items"), 1},
  };
  for (size_t index = 0; index < sizeof(steps) / sizeof(steps[0]); ++index) {
    const auto& step = steps[index];
    // New for each step, so the counts begin at zero.
    wintest::MessageRecorder recorder;
    recorder.watch(parent.m_hWnd, wintest::WindowRole::parent);
    recorder.watch(edit.m_hWnd, wintest::WindowRole::child);
    edit.SetWindowText(step.text);
    const CString expected = step.text == nullptr ? CString() : CString(step.text);
    EXPECT_EQ(CountOf(recorder, WM_SETTEXT, wintest::WindowRole::child), step.setTexts) << "step " << index;
    EXPECT_EQ(CountOfUpdates(recorder), step.setTexts) << "step " << index;
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, expected);
  }
  parent.DestroyWindow();
}

}  // namespace
