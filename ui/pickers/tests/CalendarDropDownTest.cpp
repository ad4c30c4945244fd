/*
 * Opens the calendar of a date/time picker on the real desktop and checks where the popup lies,
 * how it takes mouse presses and what closes it. Create puts the picker at a chosen point of the
 * screen and must come before Open, which toggles the popup and returns the calendar that the
 * picker holds. Closing is observed through the same pointer, which becomes null. TearDown
 * destroys the windows and handles the messages still waiting, so the same objects can be used for
 * another round.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/pickers/CDovoCalendar.h"

namespace {

// A date/time picker whose drop-down a test can reach.
class DropDownOwner : public CDovoDateTimeCtrl {
 public:
  CDovoCalendar* Calendar() const { return m_pCalendarPopup; }
};

// The drop-down's Today button, open to the tests.
struct DropDownCalendar : CDovoCalendar {
  using CDovoCalendar::m_layout;
};

// Builds the message without sending it, so a test can hand it to PreTranslateMessage as a message
// loop would. The point is in client coordinates of the window.
MSG Press(HWND window, CPoint point) {
  MSG message = {};
  message.hwnd = window;
  message.message = WM_LBUTTONDOWN;
  message.wParam = MK_LBUTTON;
  message.lParam = MAKELPARAM(point.x, point.y);
  return message;
}

// Of the one monitor of the tests' desktop.
CRect WorkArea() {
  MONITORINFO monitor = {};
  // GetMonitorInfo fails unless the size is filled in first.
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfo(::MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// A picker in a borderless window, moved to lie with its top-left corner
// at the given point of the screen.
struct CalendarDropDownTest : ::testing::Test {
  // The parent has no border and the picker sits at (10, 10) in it, so the parent goes 10 up and
  // left of the wanted corner: for (300, 100) it moves to (290, 90). The date set here, 4 March
  // 2001, is what the later checks on month and day start from.
  void Create(CPoint corner) {
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    ASSERT_TRUE(picker.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 40), &parent, 42));
    picker.SetDate(COleDateTime(2001, 3, 4, 15, 40, 20));
    parent.SetWindowPos(nullptr, corner.x - 10, corner.y - 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CSize PickerSize() {
    CRect rect;
    picker.GetWindowRect(rect);
    return rect.Size();
  }
  DropDownCalendar* Open() {
    picker.ToggleCalendarPopup();
    return static_cast<DropDownCalendar*>(picker.Calendar());
  }
  // Also called by hand within the first test, before the framework's own call, so it has to cope
  // with windows that are already gone.
  void TearDown() override {
    if (picker.GetSafeHwnd() != nullptr) picker.DestroyWindow();
    if (parent.GetSafeHwnd() != nullptr) parent.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  CWnd parent;
  DropDownOwner picker;
};

// The drop-down hangs right-aligned under its picker, moved back inside the
// work area where the picker is near one of its edges.
TEST_F(CalendarDropDownTest, ThePopupStaysInsideTheWorkArea) {
  const CRect work = WorkArea();
  // A first round only to measure the picker, because the corners below depend on its size.
  Create(CPoint(0, 0));
  const CSize size = PickerSize();
  TearDown();
  // Past the right edge, the picker ends 40 pixels outside the work area. At the left edge only
  // its last 50 pixels are inside, so a wider popup aligned to its right side would stick out. At
  // the bottom 5 pixels remain below it.
  const struct {
    const char* name;
    CPoint corner;
    bool rightAligned, atRight, atLeft, atBottom;
  } cases[] = {
      {"in the middle", CPoint(work.left + 300, work.top + 100), true, false, false, false},
      {"past the right edge", CPoint(work.right + 40 - size.cx, work.top + 100), false, true, false, false},
      {"at the left edge", CPoint(work.left + 50 - size.cx, work.top + 100), false, false, true, false},
      {"at the bottom", CPoint(work.left + 300, work.bottom - size.cy - 5), true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.corner);
    CDovoCalendar* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    CRect owner;
    picker.GetWindowRect(owner);
    CRect popup;
    calendar->GetWindowRect(popup);
    // Keeps the cases apart: a popup this narrow cannot touch both side edges at once.
    ASSERT_LT(popup.Width(), work.Width() / 2);
    if (c.rightAligned) {
      EXPECT_EQ(popup.right, owner.right);
    }
    if (c.atRight) {
      EXPECT_EQ(popup.right, work.right) << "moved left";
    }
    if (c.atLeft) {
      EXPECT_EQ(popup.left, work.left) << "moved right";
    }
    if (c.atBottom) {
      EXPECT_EQ(popup.bottom, work.bottom) << "moved up";
    } else {
      EXPECT_EQ(popup.top, owner.bottom);
    }
    // The next case creates its windows in the same two objects, which must be free by then.
    TearDown();
  }
}

TEST_F(CalendarDropDownTest, APressIsTakenBeforeItIsDispatched) {
  Create(CPoint(WorkArea().left + 100, WorkArea().top + 100));
  DropDownCalendar* calendar = Open();
  ASSERT_NE(calendar, nullptr);
  const CPoint next = calendar->m_layout.GetNextButtonRect().CenterPoint();
  MSG press = Press(calendar->GetSafeHwnd(), next);
  // TRUE tells the message loop that the press is dealt with and must not be dispatched again. The
  // calendar has moved from March to April by then, before the button is released.
  EXPECT_TRUE(calendar->PreTranslateMessage(&press));
  EXPECT_EQ(calendar->GetFirstShownMonth(), 4) << "the arrow stepped at once";
  calendar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(next.x, next.y));

  CButton& today = calendar->m_wndTodayButton;
  ASSERT_TRUE(today.IsWindowVisible());
  // The message is addressed to the button but offered to the calendar, as MFC does with a child's
  // messages on their way up through its parents. A button takes the capture when it is pressed,
  // which makes the press visible to the test.
  MSG onToday = Press(today.GetSafeHwnd(), CPoint(3, 3));
  EXPECT_TRUE(calendar->PreTranslateMessage(&onToday));
  EXPECT_EQ(::GetCapture(), today.GetSafeHwnd()) << "the button was pressed";
  ::ReleaseCapture();
}

TEST_F(CalendarDropDownTest, FocusToItsTodayButtonKeepsThePopupAndElsewhereClosesIt) {
  Create(CPoint(WorkArea().left + 100, WorkArea().top + 100));
  DropDownCalendar* calendar = Open();
  ASSERT_NE(calendar, nullptr);
  calendar->m_wndTodayButton.SetFocus();
  // Gives a close that was posted on the loss of focus the chance to run; without this the check
  // below could pass too early.
  wintest::pumpPendingMessages();
  EXPECT_EQ(picker.Calendar(), calendar) << "still open";
  calendar->SetFocus();
  parent.SetFocus();
  // The popup need not be gone when SetFocus returns, so messages are handled until the picker
  // lets go of its pointer.
  EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return picker.Calendar() == nullptr; }));
  EXPECT_EQ(COleDateTime(picker.GetDate()).GetDay(), 4) << "closed without a choice";
  EXPECT_EQ(COleDateTime(picker.GetDate()).GetMonth(), 3);
}

}  // namespace
