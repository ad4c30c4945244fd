/*
 * A MessageBoxHook stands in for MessageBoxW, so that calls return at once with a chosen answer
 * and are recorded in order. Queued answers are used up first, then the default from the
 * constructor. One hook is active at a time and its end restores the system function.
 */
#include "testing/win32/win32/MessageBoxHook.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

TEST(MessageBoxHook, AnswersInTheOrderAskedThenTheDefault) {
  TestWindow window(SIZE{100, 100}, {}, WS_OVERLAPPEDWINDOW);
  MessageBoxHook hook(IDCANCEL);
  ASSERT_TRUE(hook.installed());
  hook.answer(IDYES);
  hook.answer(IDNO);

  const struct {
    LPCWSTR text;
    UINT type;
    int expected;
  } boxes[] = {
      {L"First?", MB_YESNO | MB_ICONQUESTION, IDYES},
      {L"Second?", MB_YESNO, IDNO},
      {L"Third", MB_OKCANCEL, IDCANCEL},
  };
  // Two answers are queued for three boxes, so the third gets the default, IDCANCEL.
  for (const auto& box : boxes) {
    EXPECT_EQ(box.expected, MessageBoxW(window.handle(), box.text, L"Caption", box.type)) << box.text;
  }

  ASSERT_EQ(3u, hook.calls().size());
  for (size_t i = 0; i < hook.calls().size(); ++i) {
    EXPECT_EQ(window.handle(), hook.calls()[i].owner);
    EXPECT_EQ(boxes[i].text, hook.calls()[i].text);
    EXPECT_EQ(L"Caption", hook.calls()[i].caption);
    EXPECT_EQ(boxes[i].type, hook.calls()[i].type);
  }
}

TEST(MessageBoxHook, PutsTheSystemFunctionBackAtItsEnd) {
  { MessageBoxHook first(IDOK); }
  MessageBoxHook second(IDNO);
  ASSERT_TRUE(second.installed());
  EXPECT_EQ(IDNO, MessageBoxW(nullptr, L"Again?", nullptr, MB_YESNO));
  ASSERT_EQ(1u, second.calls().size());
  // A null caption is recorded as an empty string.
  EXPECT_EQ(L"", second.calls()[0].caption);
}

TEST(MessageBoxHook, ASecondHookAtOnceStaysOut) {
  MessageBoxHook first(IDOK);
  MessageBoxHook second(IDNO);
  // The box below is answered and recorded by the first hook alone, so code that makes a hook has
  // to check installed().
  EXPECT_FALSE(second.installed());
  EXPECT_EQ(IDOK, MessageBoxW(nullptr, L"Which?", L"", MB_OK));
  EXPECT_EQ(1u, first.calls().size());
  EXPECT_TRUE(second.calls().empty());
}

}  // namespace
}  // namespace wintest
