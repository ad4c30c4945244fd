/*
 * Checks a window that logs the messages reaching it, with how they were delivered, and that can
 * copy the structure behind lParam and give a preset answer. SendMessageW to a window of the same
 * thread returns after the message is handled, so its entry can be read at once. A posted message
 * waits in the queue, so those tests pump until the entry appears.
 */
#include "testing/win32/win32/TestOwnerWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"

namespace wintest {
namespace {

// The header comes first, as in the system's own notification structures, so the same bytes read
// as an NMHDR at offset 0 and as integers behind it.
struct Notification {
  NMHDR header;
  int values[3];
};

TEST(TestOwnerWindow, CopiesTheNotificationWhileItIsSent) {
  TestOwnerWindow owner;
  ASSERT_NE(owner.handle(), nullptr);
  owner.copyRecord(WM_NOTIFY, sizeof(Notification));
  {
    // The inner block ends the notification's life before the log is read, so the values checked
    // below have to come from the copy.
    Notification notification = {{owner.handle(), 7, static_cast<UINT>(LVN_ITEMCHANGED)}, {1, 2, 3}};
    SendMessageW(owner.handle(), WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&notification));
  }
  ASSERT_EQ(1u, owner.entriesOf(WM_NOTIFY).size());
  const TestOwnerWindow::Entry entry = owner.entriesOf(WM_NOTIFY)[0];
  EXPECT_EQ(Delivery::sent, entry.delivery);
  EXPECT_EQ(static_cast<UINT>(LVN_ITEMCHANGED), entry.recordAs<NMHDR>().code);
  EXPECT_EQ(7u, entry.recordAs<NMHDR>().idFrom);
  // This offset is that of values[2]: in a 64-bit build the header takes 24 bytes and two integers
  // 8, so it reads the 3 at byte 32.
  EXPECT_EQ(3, entry.recordAs<int>(sizeof(NMHDR) + 2 * sizeof(int)));
  // Past the copy: zeros, not whatever follows.
  EXPECT_EQ(0, entry.recordAs<int>(sizeof(Notification)));
}

TEST(TestOwnerWindow, LogsRegisteredMessagesAsSentOrPostedAndAnswers) {
  const UINT registered = RegisterWindowMessageW(L"wintest.TestOwnerWindow");
  TestOwnerWindow owner;
  owner.answer(registered, 42);
  EXPECT_EQ(42, SendMessageW(owner.handle(), registered, 1, 2));
  PostMessageW(owner.handle(), registered, 3, 4);
  ASSERT_TRUE(pumpMessagesUntil([&] { return owner.entriesOf(registered).size() == 2; }));
  const auto entries = owner.entriesOf(registered);
  EXPECT_EQ(Delivery::sent, entries[0].delivery);
  EXPECT_EQ(1u, entries[0].wParam);
  EXPECT_EQ(Delivery::posted, entries[1].delivery);
  EXPECT_EQ(4, entries[1].lParam);
  EXPECT_TRUE(entries[1].record.empty());
}

TEST(TestOwnerWindow, LeavesOrdinaryMessagesOut) {
  TestOwnerWindow owner;
  // Drops whatever creating the window logged, so the count of one below covers just the two
  // messages sent here.
  owner.clear();
  SendMessageW(owner.handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"owner"));
  SendMessageW(owner.handle(), WM_COMMAND, MAKEWPARAM(5, BN_CLICKED), 0);
  ASSERT_EQ(1u, owner.log().size());
  EXPECT_EQ(static_cast<UINT>(WM_COMMAND), owner.log()[0].message);
}

TEST(TestOwnerWindow, LogsSystemCommandsWithoutCarryingThemOut) {
  TestOwnerWindow owner;
  // DefWindowProcW would answer SC_CLOSE by sending WM_CLOSE, which destroys the window by
  // default.
  PostMessageW(owner.handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(pumpMessagesUntil([&] { return !owner.entriesOf(WM_SYSCOMMAND).empty(); }));
  EXPECT_EQ(Delivery::posted, owner.entriesOf(WM_SYSCOMMAND)[0].delivery);
  EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), owner.entriesOf(WM_SYSCOMMAND)[0].wParam);
  EXPECT_TRUE(IsWindow(owner.handle())) << "the close was only logged";
}

TEST(TestOwnerWindow, NamesRegisteredMessages) {
  const UINT registered = RegisterWindowMessageW(L"wintest.TestOwnerWindow.Named");
  TestOwnerWindow owner;
  SendMessageW(owner.handle(), registered, 0, 0);
  EXPECT_EQ(L"wintest.TestOwnerWindow.Named", TestOwnerWindow::registeredName(registered));
  EXPECT_EQ(1u, owner.entriesNamed(L"wintest.TestOwnerWindow.Named").size());
  EXPECT_TRUE(owner.entriesNamed(L"wintest.Other").empty());
  EXPECT_EQ(L"", TestOwnerWindow::registeredName(WM_COMMAND));
}

}  // namespace
}  // namespace wintest
