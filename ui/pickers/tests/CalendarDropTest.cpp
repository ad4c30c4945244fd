/*
 * Offers dragged data to a month calendar linked to a planner, and checks which days take it and
 * who receives the drop. The tests call the drop target directly, so no real drag runs. A drop on
 * the calendar is passed on to the linked planner, whose test version records it together with the
 * key presses it gets. The fixture makes both links, from calendar to planner and from target to
 * calendar; the last test puts a planner in the target itself, which takes the calendar out of the
 * path.
 */
#include <afxdisp.h>
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/pickers/tests/CalendarTestWindow.h"
#include "ui/planner/CDovoPlannerDropTarget.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"

namespace {

struct RecordingPlanner : CDovoPlannerManagerCtrl {
  // Records the drop and reports success without running the planner's own handling.
  BOOL OnDropToCalendar(COleDataObject*, DROPEFFECT effect, const COleDateTime& date) override {
    drops.push_back({effect, date});
    return TRUE;
  }
  // Notes key presses and still passes the message on to the base class.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN) keys.push_back(static_cast<UINT>(wParam));
    return CDovoPlannerManagerCtrl::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> keys;
  struct Drop {
    DROPEFFECT effect;
    COleDateTime date;
  };
  std::vector<Drop> drops;
};

// Data that offers the format, or only text.
struct DraggedData {
  // The format is what counts here; the four bytes are left unset. The memory belongs to the
  // source once it is cached.
  explicit DraggedData(CLIPFORMAT format) {
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    source.CacheGlobalData(format, memory);
    // GetInterface adds no reference, so FALSE keeps the data object from releasing one. The
    // source is declared first and therefore outlives the object attached to it.
    object.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
  }
  COleDataSource source;
  COleDataObject object;
};

struct CalendarDropTest : ::testing::Test, CalendarWindowFixture {
  CalendarDropTest() {
    ::OleInitialize(nullptr);
    // Makes March 2024 the month shown, so days of March are its own and those of February appear
    // grey.
    calendar.SetDate(COleDateTime(2024, 3, 10, 0, 0, 0));
    calendar.LinkPlanner(&planner);
    target.SetOwner(&calendar);
  }
  ~CalendarDropTest() override {
    // Registration as a drop target has to end while OLE is still initialised.
    calendar.m_dropTarget.Revoke();
    ::OleUninitialize();
  }

  // Tries the client area pixel by pixel, row by row, and returns the first point that hits the
  // day. This finds grey days as well; (-1, -1) means that the day is not shown.
  CPoint DayPoint(int month, int day) {
    CRect client;
    calendar.GetClientRect(client);
    for (int y = client.top; y < client.bottom; ++y) {
      for (int x = client.left; x < client.right; ++x) {
        int adjacent = 0;
        if (calendar.HitTestDate(x, y, adjacent) == COleDateTime(2024, month, day, 0, 0, 0)) return CPoint(x, y);
      }
    }
    return CPoint(-1, -1);
  }

  RecordingPlanner planner;
  CDovoPlannerDropTarget target;
};

TEST_F(CalendarDropTest, OnlyAppointmentsOnOwnDaysAreTaken) {
  DraggedData appointments(CDovoPlannerManagerCtrl::GetClipboardFormat());
  DraggedData text(CF_TEXT);
  const CPoint own = DayPoint(3, 20);
  // 1 March 2024 is a Friday, so a first row that starts on Sunday the 25th or Monday the 26th of
  // February includes the 27th.
  const CPoint grey = DayPoint(2, 27);
  ASSERT_GE(grey.x, 0) << "27 February shows grey in March";
  const struct {
    const char* name;
    COleDataObject* data;
    CPoint point;
    DWORD keys;
    DROPEFFECT expected;
  } cases[] = {
      {"own day", &appointments.object, own, 0, DROPEFFECT_MOVE},
      {"own day with Ctrl", &appointments.object, own, MK_CONTROL, DROPEFFECT_COPY},
      {"grey day", &appointments.object, grey, 0, DROPEFFECT_NONE},
      {"other data", &text.object, own, 0, DROPEFFECT_NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(target.OnDragEnter(&calendar, c.data, c.keys, c.point), c.expected) << c.name;
    // Ends the drag, so the next case enters afresh.
    target.OnDragLeave(&calendar);
  }
  // The data and the day were accepted above, so the refusal comes from this flag alone. It is
  // reset for the drops that follow.
  planner.m_bReadOnly = TRUE;
  EXPECT_EQ(target.OnDragOver(&calendar, &appointments.object, 0, own), DROPEFFECT_NONE) << "read-only planner";
  planner.m_bReadOnly = FALSE;

  EXPECT_EQ(target.OnDropEx(&calendar, &appointments.object, DROPEFFECT_MOVE, DROPEFFECT_MOVE, grey), DROPEFFECT_NONE)
      << "refused on a grey day";
  EXPECT_TRUE(planner.drops.empty());
  // The effect comes back to the caller and also reaches the planner, along with the day at
  // midnight.
  EXPECT_EQ(target.OnDropEx(&calendar, &appointments.object, DROPEFFECT_COPY, DROPEFFECT_COPY, own), DROPEFFECT_COPY);
  ASSERT_EQ(planner.drops.size(), 1u);
  EXPECT_EQ(planner.drops[0].date, COleDateTime(2024, 3, 20, 0, 0, 0));
  EXPECT_EQ(planner.drops[0].effect, DROPEFFECT_COPY);
}

TEST_F(CalendarDropTest, KeysGoToTheLinkedPlanner) {
  // The planner needs a window of its own here to receive the key; the other tests do without one.
  ASSERT_TRUE(planner.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(owner.handle()), 2));
  MSG key = {};
  key.hwnd = calendar.GetSafeHwnd();
  key.message = WM_KEYDOWN;
  key.wParam = VK_NEXT;
  // The key is addressed to the calendar, but TRUE marks it as handled, and the planner has
  // received it exactly once.
  EXPECT_TRUE(calendar.PreTranslateMessage(&key));
  EXPECT_EQ(planner.keys, std::vector<UINT>{VK_NEXT});
  planner.DestroyWindow();
}

TEST_F(CalendarDropTest, APlannerOwnerTakesTheDataFromTheCalendar) {
  DraggedData appointments(CDovoPlannerManagerCtrl::GetClipboardFormat());
  // The data goes to the planner, which has no view to drop on here; the
  // calendar's drop is never asked.
  target.planner = &planner;
  // The same data on the same day gave a move in the first test, so the different answer comes
  // from the planner set in the target.
  EXPECT_EQ(target.OnDragEnter(&calendar, &appointments.object, 0, DayPoint(3, 20)), DROPEFFECT_NONE);
  EXPECT_EQ(target.OnDropEx(&calendar, &appointments.object, DROPEFFECT_MOVE, DROPEFFECT_MOVE, DayPoint(3, 20)),
            DROPEFFECT_NONE);
  EXPECT_TRUE(planner.drops.empty());
}

}  // namespace
