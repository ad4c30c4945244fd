/*
 * Checks what a calendar bar reports to its owner window and when: a bar made as a control
 * announces changes of date, a bar made for a popup stays silent, and a click on a day issues the
 * bar's command. The owner records the messages it gets. Tests that count them clear the record
 * after the setup, so that only the step under test is counted. Other tests cover the bar's size,
 * what survives a store and load, and the status prompt.
 */
#include <afxdisp.h>
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/pickers/CDovoCalendarBar.h"

namespace {

const UINT kCommand = 4711;

struct CalendarBarTest : ::testing::Test {
  std::size_t Notifications() const { return owner.entriesNamed(L"ZURE_CALENDAR_ON_SELCHANGED").size(); }
  // FromHandle may return a temporary wrapper, so it is fetched anew at each use and not kept.
  CWnd* Owner() { return CWnd::FromHandle(owner.handle()); }

  wintest::TestOwnerWindow owner{SIZE{400, 300}};
};

TEST_F(CalendarBarTest, AStandAloneBarTellsItsOwnerOfEveryChange) {
  CDovoCalendarBar bar;
  ASSERT_TRUE(bar.CreateControl(Owner(), CRect(10, 10, 210, 190), kCommand, TRUE));
  owner.clear();
  bar.GetCalendar().SetDate(COleDateTime(2024, 5, 6, 0, 0, 0));
  const auto entries = owner.entriesNamed(L"ZURE_CALENDAR_ON_SELCHANGED");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].lParam, reinterpret_cast<LPARAM>(bar.GetSafeHwnd())) << "from the bar, not its calendar";
  // Leaving multiple selection resets the date to the zero value, which is 30 December 1899. That
  // is a change too and brings the count to two.
  bar.SetCalendarStyle(0, CDovoCalendarBar::kMultipleSelection);
  EXPECT_EQ(bar.GetCalendar().GetDate(), COleDateTime(0.0)) << "single selection clears";
  EXPECT_EQ(Notifications(), 2u);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(bar.GetSafeHwnd());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/calendar-bar.png");
  bar.DestroyWindow();
}

TEST_F(CalendarBarTest, ABarOfAPopupSendsNoNotification) {
  CDovoCalendarBar bar(COleDateTime(2024, 5, 6, 0, 0, 0), kCommand);
  ASSERT_TRUE(bar.Create(Owner(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 1));
  // With the owner set, a notification would have somewhere to arrive, so the zero below means
  // that none was sent.
  bar.SetOwner(Owner());
  owner.clear();
  bar.GetCalendar().SetDate(COleDateTime(2024, 5, 9, 0, 0, 0));
  EXPECT_EQ(bar.GetCalendar().GetFirstShownMonth(), 5);
  EXPECT_EQ(Notifications(), 0u);
  bar.DestroyWindow();
}

TEST_F(CalendarBarTest, ADayClickIssuesTheCommandOnce) {
  CDovoCalendarBar bar;
  ASSERT_TRUE(bar.CreateControl(Owner(), CRect(10, 10, 210, 190), kCommand));
  // Shows May 2024, so that the 15th has a rectangle to click, and starts from another day, so
  // that the click changes the date. The record is cleared afterwards to drop what this call sent.
  bar.GetCalendar().SetDate(COleDateTime(2024, 5, 6, 0, 0, 0));
  owner.clear();
  CRect cell;
  ASSERT_TRUE(bar.GetCalendar().GetDayRect(2024, 5, 15, cell));
  const CPoint day = cell.CenterPoint();
  // The press and the release go to the calendar inside the bar, in its own client coordinates.
  // Together they must give one command, not one each.
  bar.GetCalendar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(day.x, day.y));
  bar.GetCalendar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(day.x, day.y));
  const auto commands = owner.entriesOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), kCommand);
  EXPECT_EQ(bar.GetCalendar().GetDate(), COleDateTime(2024, 5, 15, 0, 0, 0));
  bar.DestroyWindow();
}

TEST_F(CalendarBarTest, WithoutTodayTheBarIsOneMonthPlusItsInsets) {
  CDovoCalendarBar bar;
  ASSERT_TRUE(bar.Create(Owner(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 1));
  CDovoCalendar& calendar = bar.GetCalendar();
  const CSize size = bar.CalcSize(FALSE);
  CRect month;
  ASSERT_TRUE(calendar.GetMonthRect(0, month));
  // The insets count on both sides: a month 140 wide with a horizontal inset of 5 would need 150.
  EXPECT_EQ(size, CSize(month.Width() + 2 * calendar.m_nHorzInset, month.Height() + 2 * calendar.m_nVertInset));
  bar.DestroyWindow();
}

TEST_F(CalendarBarTest, AReadBarTakesTheStoredCommandAndMode) {
  CDovoCalendarBar stored(COleDateTime(2024, 5, 6, 0, 0, 0), kCommand);
  ASSERT_TRUE(stored.Create(Owner(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 1));
  CMemFile file;
  {
    // The archive buffers its output and writes the rest when it is closed at the end of the
    // block, so the block must end before the file is read.
    CArchive out(&file, CArchive::store);
    stored.Serialize(out);
  }
  stored.DestroyWindow();

  CDovoCalendarBar read;
  // Starts out different in both respects from what was stored: it has command 99 instead of 4711,
  // and it is a control and not the bar of a popup.
  ASSERT_TRUE(read.CreateControl(Owner(), CRect(10, 10, 210, 190), 99));
  // Writing left the position at the end of the file.
  file.SeekToBegin();
  {
    CArchive in(&file, CArchive::load);
    read.Serialize(in);
  }
  EXPECT_EQ(read.GetCommandID(), kCommand);
  owner.clear();
  read.GetCalendar().SetDate(COleDateTime(2024, 5, 9, 0, 0, 0));
  EXPECT_EQ(Notifications(), 0u) << "read as the bar of a popup";
  read.DestroyWindow();
}

// The status bar tells of the bar's command wherever the mouse is, the idle
// text for a bar without one.
TEST_F(CalendarBarTest, ThePromptIsTheBarsOwnCommand) {
  const struct {
    UINT command;
    UINT hovered;
    WPARAM prompt;
  } cases[] = {
      {kCommand, static_cast<UINT>(-1), kCommand},
      {kCommand, 0, kCommand},
      {static_cast<UINT>(-1), kCommand, AFX_IDS_IDLEMESSAGE},
  };
  for (const auto& c : cases) {
    CDovoCalendarBar bar(COleDateTime(2024, 5, 6, 0, 0, 0), c.command);
    ASSERT_TRUE(bar.Create(Owner(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 1));
    bar.SetOwner(Owner());
    // Recording begins just before the call, with a new recorder for each case, so prompts from
    // the bar's creation or from an earlier case are not counted.
    wintest::MessageRecorder recorder;
    recorder.watch(owner.handle(), wintest::WindowRole::parent);
    bar.ShowCommandPrompt(c.hovered);
    std::vector<WPARAM> prompts;
    // The owner may receive other messages as well, so only prompts are kept. Comparing the whole
    // list also shows that there was exactly one.
    for (const wintest::RecordedMessage& message : recorder.messages()) {
      if (message.message == WM_SETMESSAGESTRING) prompts.push_back(message.wParam);
    }
    EXPECT_EQ(prompts, std::vector<WPARAM>{c.prompt}) << c.command << " hovering " << c.hovered;
    bar.DestroyWindow();
  }
}

}  // namespace
