/*
 * Checks a window helper whose object owns a real window: the size it gets, the procedure that
 * receives its messages, its default behaviour and its end. Tests with a procedure pass a lambda
 * that handles or notes a message and leaves the rest to DefWindowProcW. The last tests cover
 * children, whose bounds are relative to the parent and which go when the parent is destroyed.
 */
#include "testing/win32/win32/TestWindow.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace wintest {
namespace {

// Where being on screen does not matter: hiding a window costs Wine time.
constexpr DWORD hiddenTopLevel = WS_OVERLAPPEDWINDOW;
// Neither style contains WS_VISIBLE.
constexpr DWORD hiddenChild = WS_CHILD;

TEST(TestWindow, TopLevelHasTheClientSizeAsked) {
  TestWindow window(SIZE{200, 120});
  ASSERT_NE(nullptr, window.handle());
  RECT client = {};
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height. The
  // frame and caption come on top of the size asked.
  GetClientRect(window.handle(), &client);
  EXPECT_EQ(200, client.right);
  EXPECT_EQ(120, client.bottom);
  EXPECT_TRUE(IsWindowVisible(window.handle()));
  EXPECT_EQ(nullptr, GetParent(window.handle()));
}

TEST(TestWindow, ProcedureGetsEveryMessageFromTheFirst) {
  // Declared before the window, so it is destroyed after it: the lambda holds it by reference and
  // is still called for the messages of the window's destruction.
  std::vector<UINT> messages;
  TestWindow window(
      SIZE{100, 100},
      [&messages](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        messages.push_back(message);
        return DefWindowProcW(window, message, wParam, lParam);
      },
      hiddenTopLevel);
  ASSERT_NE(nullptr, window.handle());
  ASSERT_FALSE(messages.empty());
  // A top-level window is asked its size limits before anything else.
  EXPECT_EQ(static_cast<UINT>(WM_GETMINMAXINFO), messages.front());
  EXPECT_EQ(1, std::count(messages.begin(), messages.end(), static_cast<UINT>(WM_CREATE)));

  // Without the creation messages the whole vector can be compared, which proves that the message
  // came once and brought no other along.
  messages.clear();
  EXPECT_EQ(LRESULT{0}, SendMessageW(window.handle(), WM_USER + 1, 0, 0));
  EXPECT_EQ(std::vector<UINT>{WM_USER + 1}, messages);
}

TEST(TestWindow, ProcedureAnswersForTheWindow) {
  TestWindow window(
      SIZE{100, 100},
      [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER + 1) return wParam + lParam;
        return DefWindowProcW(window, message, wParam, lParam);
      },
      hiddenTopLevel);
  // 3 + 4 = 7 can come only from the lambda, since DefWindowProcW returns 0 for this message.
  EXPECT_EQ(LRESULT{7}, SendMessageW(window.handle(), WM_USER + 1, 3, 4));
}

TEST(TestWindow, WithoutProcedureBehavesAsDefWindowProc) {
  TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
  ASSERT_TRUE(SetWindowTextW(window.handle(), L"title"));
  wchar_t title[16] = {};
  GetWindowTextW(window.handle(), title, 16);
  EXPECT_STREQ(L"title", title);
}

TEST(TestWindow, IsDestroyedWhenItGoesAway) {
  HWND handle = nullptr;
  {
    TestWindow window(SIZE{100, 100}, {}, hiddenTopLevel);
    handle = window.handle();
    ASSERT_TRUE(IsWindow(handle));
  }
  EXPECT_FALSE(IsWindow(handle));
}

TEST(TestWindow, ChildOccupiesItsBoundsInTheParent) {
  TestWindow parent(SIZE{200, 150}, {}, hiddenTopLevel);
  TestWindow child(parent.handle(), RECT{10, 20, 60, 45}, {}, hiddenChild);
  ASSERT_NE(nullptr, child.handle());
  EXPECT_EQ(parent.handle(), GetParent(child.handle()));
  EXPECT_TRUE(GetWindowLongPtrW(child.handle(), GWL_STYLE) & WS_CHILD);
  RECT bounds = {};
  GetWindowRect(child.handle(), &bounds);
  // GetWindowRect gives screen coordinates. Treating the rectangle as two points moves both
  // corners into the parent's client area in one call.
  MapWindowPoints(nullptr, parent.handle(), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(10, bounds.left);
  EXPECT_EQ(20, bounds.top);
  EXPECT_EQ(60, bounds.right);
  EXPECT_EQ(45, bounds.bottom);
}

TEST(TestWindow, ChildDestroyedWithItsParentIsNotDestroyedAgain) {
  TestWindow parent(SIZE{200, 150}, {}, hiddenTopLevel);
  TestWindow child(parent.handle(), RECT{10, 10, 50, 50}, {}, hiddenChild);
  // The system destroys the child window along with its parent, while both C++ objects live on
  // until the end of the test and must notice that their handles are gone.
  ASSERT_TRUE(DestroyWindow(parent.handle()));
  EXPECT_EQ(nullptr, parent.handle());
  EXPECT_EQ(nullptr, child.handle());
}

}  // namespace
}  // namespace wintest
