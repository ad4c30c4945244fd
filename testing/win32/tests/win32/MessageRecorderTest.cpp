/*
 * Windows are watched by a MessageRecorder, given messages, and the recorded list is then matched
 * against a table of expected entries. An entry's flags say how the message was delivered, to
 * which window role, whether it may be absent, and which parameters are to be compared; a
 * parameter without its flag is not checked. Watching replaces the window's procedure, so only
 * messages after watch() are seen, and the procedure is put back when the recorder ends. Most
 * tests declare the window first, so that the recorder goes away while the window still exists.
 */
#include "testing/win32/win32/MessageRecorder.h"

#include <string>

#include <gtest/gtest.h>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

// Hidden windows: no paints or activation on their own schedule.
constexpr DWORD hiddenTopLevel = WS_OVERLAPPEDWINDOW;
// Without WS_VISIBLE the child stays hidden as well, so no show or paint messages get into the
// expected lists.
constexpr DWORD hiddenChild = WS_CHILD;

constexpr UINT ask = WM_USER + 1;
constexpr UINT tell = WM_USER + 2;
constexpr UINT echo = WM_USER + 3;

// Answers `tell` by sending itself `echo`.
LRESULT echoing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // SendMessageW calls the procedure directly, so the echo arrives while `tell` is still being
  // handled. One posted `tell` with 3 and 4 thus records as `tell` posted, then `echo` sent, with
  // the same parameters.
  if (message == tell) SendMessageW(window, echo, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

std::string report(const ::testing::AssertionResult& result) { return result.message(); }

TEST(MessageRecorder, TellsSentFromPosted) {
  TestWindow window(SIZE{100, 100}, echoing, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(window.handle(), WindowRole::parent);
  SendMessageW(window.handle(), ask, 1, 2);
  PostMessageW(window.handle(), tell, 3, 4);
  // The posted message reaches the window only when the queue is pumped; without this the record
  // would end at `ask`.
  ASSERT_TRUE(pumpPendingMessages());

  static const ExpectedMessage sentThenPosted[] = {
      {ask, sent | wparam | lparam, 1, 2},
      {tell, posted | wparam | lparam, 3, 4},
      {echo, sent | wparam | lparam, 3, 4},
  };
  EXPECT_TRUE(matchesMessageSequence(sentThenPosted, recorder.messages()));

  // The same messages and parameters with the first two deliveries exchanged, so delivery is the
  // one thing that can differ.
  static const ExpectedMessage postedThenSent[] = {
      {ask, posted | wparam | lparam, 1, 2},
      {tell, sent | wparam | lparam, 3, 4},
      {echo, sent | wparam | lparam, 3, 4},
  };
  const ::testing::AssertionResult swapped = matchesMessageSequence(postedThenSent, recorder.messages());
  EXPECT_FALSE(swapped);
  EXPECT_NE(std::string::npos, report(swapped).find("<- differs: delivery")) << report(swapped);
}

TEST(MessageRecorder, CountsAMessageDispatchedByAnyLoopAsPosted) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(window.handle(), WindowRole::parent);
  PostMessageW(window.handle(), tell, 0, 0);
  MSG message;
  // A plain message loop is used here in place of the pump helper, to show that the recorder does
  // not depend on that helper to know a posted message.
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  DispatchMessageW(&message);

  static const ExpectedMessage postedTell[] = {{tell, posted}};
  EXPECT_TRUE(matchesMessageSequence(postedTell, recorder.messages()));
}

TEST(MessageRecorder, ReportsASequenceThatDiffersByOneMessage) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(window.handle(), WindowRole::parent);
  SendMessageW(window.handle(), ask, 0, 0);
  SendMessageW(window.handle(), tell, 0, 0);
  SendMessageW(window.handle(), ask, 0, 0);

  static const ExpectedMessage oneDifferent[] = {{ask, sent}, {echo, sent}, {ask, sent}};
  const ::testing::AssertionResult result = matchesMessageSequence(oneDifferent, recorder.messages());
  EXPECT_FALSE(result);
  // The expected entry stands on the left, `echo` as WM_USER+0x3, and the recorded one on the
  // right, `tell` as WM_USER+0x2. Entries are numbered from 1, so the middle one is 2.
  EXPECT_NE(std::string::npos,
            report(result).find("  ! 2. WM_USER+0x3 sent | 2. WM_USER+0x2 sent to parent wParam=0x0 lParam=0x0  "
                                "<- differs: message"))
      << report(result);
}

TEST(MessageRecorder, SkipsOptionalEntriesThatDoNotHappen) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(window.handle(), WindowRole::parent);
  SendMessageW(window.handle(), ask, 0, 0);

  // The optional `echo` entries stand before and after the one message, so skipping is tried both
  // at the start and at the end of the list.
  static const ExpectedMessage maybeEcho[] = {{echo, sent | optional}, {ask, sent}, {echo, sent | optional}};
  EXPECT_TRUE(matchesMessageSequence(maybeEcho, recorder.messages()));
}

TEST(MessageRecorder, RecordsTheCreationOfAChildAndWhatItsParentHears) {
  TestWindow parentWindow(SIZE{200, 150}, {}, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(parentWindow.handle(), WindowRole::parent);
  // Asked for before the child exists: WM_NCCREATE and the other creation messages arrive inside
  // CreateWindowExW, before there is a handle to pass to watch().
  recorder.watchNextCreatedWindow(WindowRole::child);
  TestWindow childWindow(parentWindow.handle(), RECT{10, 20, 50, 50}, {}, hiddenChild);

  // The rectangle runs from (10, 20) to (50, 50), so the size is 40 by 30 and the move is to (10,
  // 20). Where lParam is a pointer, as in WM_CREATE, it is left unchecked because its value
  // changes from run to run. The parent is told last, once the child has handled its own creation.
  static const ExpectedMessage createdHidden[] = {
      {WM_NCCREATE, sent | child},
      {WM_NCCALCSIZE, sent | child | wparam, FALSE},
      {WM_CREATE, sent | child},
      {WM_SIZE, sent | child | wparam | lparam, SIZE_RESTORED, MAKELPARAM(40, 30)},
      {WM_MOVE, sent | child | lparam, 0, MAKELPARAM(10, 20)},
      {WM_PARENTNOTIFY, sent | parent | wparam, WM_CREATE},
  };
  EXPECT_TRUE(matchesMessageSequence(createdHidden, recorder.messages()));

  // Drops the creation messages, so that the second table describes the destruction alone.
  recorder.clear();
  DestroyWindow(childWindow.handle());
  static const ExpectedMessage destroyedHidden[] = {
      {WM_PARENTNOTIFY, sent | parent | wparam, WM_DESTROY},
      {WM_DESTROY, sent | child},
      {WM_NCDESTROY, sent | child},
  };
  EXPECT_TRUE(matchesMessageSequence(destroyedHidden, recorder.messages()));
}

TEST(MessageRecorder, WatchesWindowsOfAnyClass) {
  TestWindow parentWindow(SIZE{200, 150}, {}, hiddenTopLevel);
  HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 20, parentWindow.handle(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(nullptr, label);
  MessageRecorder recorder;
  // The label's class belongs to the system, so its messages can be seen only by replacing the
  // procedure of this one window.
  recorder.watch(label, WindowRole::child);
  SetWindowTextW(label, L"text");

  // wParam is unused in WM_SETTEXT and stays 0; lParam points to the text and is not compared.
  static const ExpectedMessage textSet[] = {{WM_SETTEXT, sent | child | wparam, 0}};
  EXPECT_TRUE(matchesMessageSequence(textSet, recorder.messages()));
}

TEST(MessageRecorder, LeavesNoiseAndIgnoredMessagesOut) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  MessageRecorder recorder;
  recorder.watch(window.handle(), WindowRole::parent);
  recorder.ignore(echo);
  // Only `echo` was named to ignore(). The icon query and the registered message are left out by
  // the recorder itself, so `ask` is all that remains.
  SendMessageW(window.handle(), WM_GETICON, ICON_SMALL, 0);
  SendMessageW(window.handle(), echo, 0, 0);
  SendMessageW(window.handle(), RegisterWindowMessageW(L"wintest.registered"), 0, 0);
  SendMessageW(window.handle(), ask, 0, 0);

  static const ExpectedMessage askOnly[] = {{ask, sent}};
  EXPECT_TRUE(matchesMessageSequence(askOnly, recorder.messages()));
}

TEST(MessageRecorder, GivesTheWindowBackWhenItGoesAway) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  // Read before watch() replaces the procedure, to have the value that must return.
  const LONG_PTR original = GetWindowLongPtrW(window.handle(), GWLP_WNDPROC);
  {
    MessageRecorder recorder;
    recorder.watch(window.handle(), WindowRole::parent);
    EXPECT_NE(original, GetWindowLongPtrW(window.handle(), GWLP_WNDPROC));
  }
  EXPECT_EQ(original, GetWindowLongPtrW(window.handle(), GWLP_WNDPROC));
  EXPECT_EQ(LRESULT{0}, SendMessageW(window.handle(), ask, 0, 0));
}

TEST(MessageRecorder, OutlivesTheWindowsItWatches) {
  // Declared before the window, the reverse of the other tests: the window is destroyed while
  // still watched, and its last two messages must remain readable afterwards.
  MessageRecorder recorder;
  {
    TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
    recorder.watch(window.handle(), WindowRole::parent);
  }
  static const ExpectedMessage destroyed[] = {{WM_DESTROY, sent}, {WM_NCDESTROY, sent}};
  EXPECT_TRUE(matchesMessageSequence(destroyed, recorder.messages()));
}

}  // namespace
}  // namespace wintest
