/*
 * Checks that a static and a group box make their parent repaint before a change of text or state
 * returns. A table pairs a function that creates the control with one that changes it. For each
 * pair the first paint is drained, a recorder is put on the parent, and the change is made with no
 * message loop running before the log is read.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/CDovoStatic.h"

namespace {

std::unique_ptr<CWnd> CreateStatic(CWnd* parent) {
  auto control = std::make_unique<CDovoStatic>();
  control->Create(L"Mailbox", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 10, 110, 40), parent, 100);
  return control;
}

std::unique_ptr<CWnd> CreateGroup(CWnd* parent) {
  auto control = std::make_unique<CDovoGroup>();
  control->Create(L"Mailbox", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 110, 80), parent, 100);
  return control;
}

struct RedrawCase {
  const char* name;
  std::function<std::unique_ptr<CWnd>(CWnd*)> create;
  std::function<void(CWnd&)> change;
};

// Statics and group boxes let the parent's background show through, so the
// parent must repaint under them when their text or state changes, or the old
// text stays visible behind the new.
TEST(TransparentControlRedrawTest, ParentRepaintsUnderAChangedControlAtOnce) {
  // Both calls reach the control as window messages, WM_SETTEXT and WM_ENABLE, so the CWnd type is
  // enough here.
  const auto setText = [](CWnd& control) { control.SetWindowText(L"Mailboxes and folders"); };
  const auto disable = [](CWnd& control) { control.EnableWindow(FALSE); };
  const RedrawCase cases[] = {
      {"static, new text", CreateStatic, setText},
      {"static, disabled", CreateStatic, disable},
      {"group box, new text", CreateGroup, setText},
      {"group box, disabled", CreateGroup, disable},
  };
  wintest::TestWindow host(SIZE{300, 200});
  ASSERT_NE(host.handle(), nullptr);
  for (const RedrawCase& redraw : cases) {
    SCOPED_TRACE(redraw.name);
    std::unique_ptr<CWnd> control = redraw.create(CWnd::FromHandle(host.handle()));
    ASSERT_NE(control->GetSafeHwnd(), nullptr);
    // Creation leaves paint messages pending; they must be gone before recording starts, or they
    // could be taken for the effect of the change.
    wintest::pumpPendingMessages();
    wintest::MessageRecorder recorder;
    recorder.watch(host.handle(), wintest::WindowRole::parent);
    redraw.change(*control);
    const auto& messages = recorder.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const wintest::RecordedMessage& message) {
      // A merely invalidated window gets WM_PAINT later from the message loop. A sent one shows
      // that the update was forced inside the call.
      return message.message == WM_PAINT && message.delivery == wintest::Delivery::sent;
    })) << "the parent painted before the change returned";
    control->DestroyWindow();
  }
  // FromHandle makes temporary objects that MFC drops in idle time, which this test has none of.
  AfxDeleteTempMaps();
}

}  // namespace
