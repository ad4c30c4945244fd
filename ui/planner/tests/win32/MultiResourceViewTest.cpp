/*
 * Checks the day view that divides each day into one column per resource. The tests set up a
 * planner with a multi-resource storage through MultiStorage, register rooms with AddRoom, show
 * the view with ShowMulti and then compare column rectangles, painted pixels, hit tests and
 * notifications. The current resource is the state they share: the view tracks one for selection
 * and naming, while the storage holds 0 so that it answers for all resources. Rooms can be added
 * before or after the view is shown.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/planner/CDovoPlannerViewMulti.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoPlannerResourceInfo.h"
#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0) { return COleDateTime(2024, 5, day, hour, minute, 0); }
// 30 December 1899 is day zero of COleDateTime, so the value is a pure time of day: 6 o'clock is
// 0.25.
COleDateTime Time(int hour) { return COleDateTime(1899, 12, 30, hour, 0, 0); }

// A resource with a name and optional working hours. Left out, both times are equal, and the view
// then uses the control's own hours.
class CRoom : public CDovoPlannerResourceInfo {
 public:
  CRoom(const wchar_t* name, const COleDateTime& start = COleDateTime(), const COleDateTime& finish = COleDateTime())
      : name_(name), start_(start), finish_(finish) {}
  CString GetResourceName() const override { return name_; }
  COleDateTime GetWorkStart() const override { return start_; }
  COleDateTime GetWorkFinish() const override { return finish_; }

 private:
  CString name_;
  COleDateTime start_;
  COleDateTime finish_;
};

// Setup step for ViewWindow. The planner gets the storage by its runtime class, and the helper
// Storage relies on this choice: with a storage of another kind its cast would give null.
void MultiStorage(CDovoPlannerManagerCtrl& planner) {
  planner.useLookDrawFlags = FALSE;
  planner.drawFlags = 0;
  planner.timeSlotFillMode = 2;
  planner.SetStorageRTC(RUNTIME_CLASS(CDovoAppointmentMultiStorage));
}

CDovoAppointmentBaseMultiStorage* Storage(ViewWindow& window) {
  return dynamic_cast<CDovoAppointmentBaseMultiStorage*>(window.planner.GetStorage());
}

// A failed ASSERT in a helper leaves the helper and not the calling test, which goes on with the
// failure recorded.
void AddRoom(ViewWindow& window, UINT id, CRoom* room) {
  ASSERT_TRUE(Storage(window)->AddResource(id, new CDovoAppointmentStorage, room, TRUE));
}

// Returns null when the planner refuses the appointment, so a caller that goes on to use the
// pointer depends on a resource and dates the storage accepts.
CDovoAppointment* Add(ViewWindow& window, UINT resource, const COleDateTime& start, const COleDateTime& finish,
                      BOOL allDay = FALSE) {
  auto* appointment = new CDovoAppointment;
  appointment->SetResourceID(resource);
  appointment->SetAllDay(allDay);
  appointment->SetInterval(start, finish);
  appointment->SetDescription(L"Booked");
  return window.planner.AddAppointment(appointment) ? appointment : nullptr;
}

CDovoPlannerViewMulti* ShowMulti(ViewWindow& window) {
  return ShowType<CDovoPlannerViewMulti>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeMulti);
}

wintest::MemoryCanvas Paint(ViewWindow& window) {
  CRect client;
  window.planner.GetClientRect(client);
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  window.planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas;
}

// The rooms are added as 7, 2, 5 on purpose: the columns have to come out sorted by ID, not in the
// order of adding.
TEST(MultiResourceViewTest, ColumnsFollowTheResourceIDsInOrderWithinEveryDay) {
  ViewWindow window(SIZE{700, 500}, L'0', MultiStorage);
  AddRoom(window, 7, new CRoom(L"Hall"));
  AddRoom(window, 2, new CRoom(L"Library"));
  AddRoom(window, 5, new CRoom(L"Studio"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  multi->SetDateInterval(May(6), May(7, 23));
  ASSERT_EQ(multi->resourceColumns.size(), 3u);
  const UINT ids[] = {2, 5, 7};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(multi->resourceColumns[j].resourceID, ids[j]);
    // One part for each day shown, 6 and 7 May.
    ASSERT_EQ(multi->resourceColumns[j].subColumns.GetSize(), 2);
  }
  EXPECT_EQ(multi->resourceColumns[0].name, CString(L"Library"));
  // Day 1 then day 2, each with its three columns from the left.
  int x = multi->dayRects[0].left;
  for (int day = 0; day < 2; ++day) {
    for (int j = 0; j < 3; ++j) {
      const CRect& part = multi->resourceColumns[j].subColumns[day];
      EXPECT_EQ(part.left, x) << day << " " << j;
      x = part.right;
    }
    EXPECT_EQ(x, multi->dayRects[day].right);
  }
  EXPECT_FALSE(multi->UpdateResources()) << "nothing changed";
  AddRoom(window, 3, new CRoom(L"Porch"));
  // The view takes up the new room at this call, which reports a change. ID 3 sorts between 2 and
  // 5 and lands at index 1.
  EXPECT_TRUE(multi->UpdateResources());
  EXPECT_EQ(multi->resourceColumns[1].resourceID, 3u);
}

TEST(MultiResourceViewTest, ADaySplitsIntoRoundedWidthsTheLastTakingTheRest) {
  const struct {
    int width;
    int expected[3];
  } cases[] = {{301, {100, 100, 101}}, {302, {101, 101, 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ViewWindow window(SIZE{600, 400}, L'0', MultiStorage);
    for (UINT id = 1; id <= 3; ++id) AddRoom(window, id, new CRoom(L"R"));
    CDovoPlannerViewMulti* multi = ShowMulti(window);
    // The view rectangle is set by hand and the day rectangles are rebuilt from it, because a real
    // window would not give these exact widths.
    multi->dayRects.RemoveAll();
    multi->viewRect = CRect(40, 50, 40 + c.width, 350);
    multi->AdjustRects();
    ASSERT_EQ(multi->dayRects.GetSize(), 1);
    ASSERT_EQ(multi->dayRects[0].Width(), c.width);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(multi->resourceColumns[j].subColumns[0].Width(), c.expected[j]) << j;
    EXPECT_EQ(multi->resourceColumns[2].subColumns[0].right, 40 + c.width);
  }
}

TEST(MultiResourceViewTest, WithoutResourcesNothingIsDividedOrDrawnInColumns) {
  ViewWindow window(SIZE{500, 400}, L'0', MultiStorage);
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  // Resource 0 has no column, so the appointment has no place to be drawn.
  Add(window, 0, May(6, 9), May(6, 10));
  EXPECT_TRUE(multi->resourceColumns.empty());
  EXPECT_EQ(multi->dayRects.GetSize(), 1);
  EXPECT_TRUE(multi->GetDateRect(May(6, 9)).IsRectEmpty());
  // The background only: no working rows, no appointment.
  wintest::MemoryCanvas canvas = Paint(window);
  ASSERT_TRUE(canvas.valid());
  const CRect& day = multi->dayRects[0];
  const int row = multi->GetRowHeight();
  // Rows are one hour high here, so a row number is also an hour. 9, 10 and 15 would be working
  // hours in a divided day; 3 would not.
  for (const int hour : {3, 9, 10, 15}) {
    const int y = day.top + (hour - multi->GetFirstVisibleRow()) * row + row / 2;
    EXPECT_EQ(canvas.pixel(day.left + 40, y), dovoGlobalData.m_colorFace) << hour;
  }
  // With no current resource the name has no resource in front of it; compare "Left. Day View" in
  // a later test.
  EXPECT_EQ(multi->GetName(), CString(L"Day View"));
}

TEST(MultiResourceViewTest, AResourcesOwnHoursShadeItsColumn) {
  ViewWindow window(SIZE{600, 700}, L'0', MultiStorage);
  AddRoom(window, 1, new CRoom(L"Early", Time(6), Time(12)));
  AddRoom(window, 2, new CRoom(L"Plain"));
  // The start lies after the finish, so these hours are ignored rather than taken as a night
  // shift.
  AddRoom(window, 3, new CRoom(L"Backwards", Time(16), Time(8)));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  wintest::MemoryCanvas canvas = Paint(window);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-multi-hours.png"));
  const int row = multi->GetRowHeight();
  // Looks up the middle of an hour's row, 20 pixels into the resource's column.
  auto colour = [&](int column, int hour) {
    const CRect& part = multi->resourceColumns[column].subColumns[0];
    return canvas.pixel(part.left + 20, part.top + (hour - multi->GetFirstVisibleRow()) * row + row / 2);
  };
  const COLORREF work = dovoGlobalData.m_colorWindow;
  const COLORREF free = dovoGlobalData.m_colorFace;
  ASSERT_EQ(multi->GetFirstVisibleRow(), 0);
  // 7 lies within the room's 6 to 12, though the control's day has not begun; 13 lies after the
  // room's finish, though the control's day still runs.
  EXPECT_EQ(colour(0, 7), work);
  EXPECT_EQ(colour(0, 13), free);
  EXPECT_EQ(colour(1, 7), free) << "the control's own hours, 9 to 18";
  EXPECT_EQ(colour(1, 13), work);
  EXPECT_EQ(colour(2, 13), work) << "a start after the finish leaves the control's hours";
  EXPECT_EQ(colour(2, 17), work);
}

TEST(MultiResourceViewTest, TheBusiestResourceSetsTheAllDayRows) {
  ViewWindow window(SIZE{700, 600}, L'0', MultiStorage);
  for (UINT id = 1; id <= 3; ++id) AddRoom(window, id, new CRoom(L"R"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  multi->SetDateInterval(May(6), May(7, 23));
  // Resource 1 has two all-day bars on Monday, the others one each. Rows are shared across
  // columns, so the band needs two rows and not the four that a plain sum would give.
  CDovoAppointment* first = Add(window, 1, May(6), May(6), TRUE);
  CDovoAppointment* second = Add(window, 1, May(6), May(6), TRUE);
  Add(window, 2, May(6), May(6), TRUE);
  CDovoAppointment* both = Add(window, 3, May(6), May(7), TRUE);
  ASSERT_NE(both, nullptr);
  multi->AdjustLayout(FALSE);
  // Each bar takes a row height plus 2 pixels of spacing.
  const int pitch = multi->GetRowHeight() + 2;
  EXPECT_GE(multi->allDayHeight, 2 * pitch);
  EXPECT_LT(multi->allDayHeight, 3 * pitch);
  // The two bars cover the same day, so either may lie on top; only their distance is fixed.
  EXPECT_EQ(std::abs(second->GetRectDraw(May(6)).top - first->GetRectDraw(May(6)).top), pitch);
  // Monday and Tuesday in resource 3's own columns: two bars.
  ASSERT_EQ(both->GetDrawMap().GetCount(), 2);
  EXPECT_EQ(both->GetRectDraw(May(6)).left, multi->resourceColumns[2].subColumns[0].left);
  EXPECT_EQ(both->GetRectDraw(May(6)).right, multi->resourceColumns[2].subColumns[0].right);
  EXPECT_EQ(both->GetRectDraw(May(7)).left, multi->resourceColumns[2].subColumns[1].left);
  wintest::MemoryCanvas canvas = Paint(window);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-multi-all-day.png"));
  // Separators between all six parts of the all-day band, not only the days.
  const int y = multi->viewRect.top - 3;
  for (int day = 0; day < 2; ++day) {
    for (int j = 0; j < 3; ++j) {
      // The first part starts at the edge of the band itself, so five separators are left to look
      // for among the six parts.
      if (day == 0 && j == 0) continue;
      EXPECT_EQ(canvas.pixel(multi->resourceColumns[j].subColumns[day].left, y), dovoGlobalData.m_colorWindowFrame)
          << day << " " << j;
    }
  }
}

TEST(MultiResourceViewTest, ADurationStripRunsInItsOwnResourcesColumn) {
  ViewWindow window(SIZE{600, 500}, L'0', MultiStorage);
  AddRoom(window, 1, new CRoom(L"One"));
  AddRoom(window, 2, new CRoom(L"Two"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  constexpr COLORREF kStrip = RGB(0, 160, 0);
  CDovoAppointment* away = Add(window, 2, May(6), May(6), TRUE);
  away->SetDurationColor(kStrip);
  multi->AdjustLayout(FALSE);
  wintest::MemoryCanvas canvas = Paint(window);
  // Five rows down, well inside the hour rows, where the strip of an all-day appointment runs
  // along the left edge of its column.
  const int y = multi->viewRect.top + 5 * multi->GetRowHeight();
  EXPECT_EQ(canvas.pixel(multi->resourceColumns[1].subColumns[0].left + 3, y), kStrip);
  EXPECT_NE(canvas.pixel(multi->resourceColumns[0].subColumns[0].left + 3, y), kStrip);
  // A resource without a column has no strip anywhere.
  away->SetResourceID(8);
  wintest::MemoryCanvas without = Paint(window);
  EXPECT_EQ(without.countPixels(kStrip, CRect(multi->viewRect)), 0);
}

TEST(MultiResourceViewTest, TheLowerHalfOfTheCaptionRowPicksAResource) {
  ViewWindow window(SIZE{600, 500}, L'0', MultiStorage);
  AddRoom(window, 4, new CRoom(L"Left"));
  AddRoom(window, 9, new CRoom(L"Right"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  ASSERT_EQ(multi->captionHeight, 2 * multi->GetRowHeight());
  const CRect& right = multi->resourceColumns[1].subColumns[0];
  // The caption row is two rows high, days above and resources below. Three quarters and one
  // quarter of the height are the middles of the two halves.
  const CPoint lower(right.left + 5, multi->captionHeight * 3 / 4);
  const CPoint upper(right.left + 5, multi->captionHeight / 4);
  EXPECT_EQ(multi->HitTestArea(lower), HitResourceCaption);
  EXPECT_EQ(multi->HitTestArea(upper), HitHeader);
  EXPECT_EQ(multi->GetResourceIDFromPoint(lower), 9u);
  EXPECT_EQ(multi->GetResourceIDFromPoint(upper), 4u) << "the upper half keeps the current resource";
  // Below the captions the column alone decides the resource.
  EXPECT_EQ(multi->GetResourceIDFromPoint(CPoint(right.left + 5, right.top + 40)), 9u);

  // Empties the log of messages the owner received, so the counts below start at zero.
  window.owner.clear();
  EXPECT_TRUE(multi->SetCurrentResourceID(9, FALSE, TRUE));
  EXPECT_EQ(multi->GetCurrentResourceID(), 9u);
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_RESOURCEID_CHANGED").size(), 1u);
  // Choosing the current resource again succeeds but sends nothing, so an owner that answers the
  // message by setting the same resource does not start a loop.
  EXPECT_TRUE(multi->SetCurrentResourceID(9, FALSE, TRUE));
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_RESOURCEID_CHANGED").size(), 1u) << "the same resource again";
  window.planner.notifyParent = FALSE;
  // The resource still changes while notifications are off, as the name and the date rectangle
  // below show; only the message is held back.
  multi->SetCurrentResourceID(4, FALSE, TRUE);
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_RESOURCEID_CHANGED").size(), 1u);
  EXPECT_EQ(multi->GetName(), CString(L"Left. Day View"));
  EXPECT_EQ(multi->GetDateRect(May(6, 9)).left, multi->resourceColumns[0].subColumns[0].left);
  EXPECT_EQ(multi->GetDateRect(May(6, 9)).right, multi->resourceColumns[0].subColumns[0].right);
}

// Leaving the view has to hand its current resource back to the storage, since the day view reads
// the appointments of a single resource there.
TEST(MultiResourceViewTest, TheStorageAnswersForAllResourcesWhileTheViewShows) {
  ViewWindow window(SIZE{600, 500}, L'0', MultiStorage);
  AddRoom(window, 4, new CRoom(L"Left"));
  AddRoom(window, 9, new CRoom(L"Right"));
  ASSERT_TRUE(window.planner.SetCurrentResourceID(9, FALSE));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  ASSERT_NE(multi, nullptr);
  // 0 stands for no single resource, which makes the storage answer for both rooms.
  EXPECT_EQ(Storage(window)->GetCurrentResourceID(), 0u);
  EXPECT_EQ(window.planner.GetCurrentResourceID(), 9u) << "the view keeps the resource the day view had";
  ASSERT_TRUE(window.planner.SetCurrentResourceID(4, FALSE));
  EXPECT_EQ(Storage(window)->GetCurrentResourceID(), 0u);
  EXPECT_EQ(multi->GetCurrentResourceID(), 4u);
  window.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeDay);
  EXPECT_EQ(Storage(window)->GetCurrentResourceID(), 4u) << "the day view shows the resource picked last";
}

TEST(MultiResourceViewTest, AClickOnAResourceCaptionMakesItCurrentAndSelectsItsDay) {
  ViewWindow window(SIZE{600, 500}, L'0', MultiStorage);
  AddRoom(window, 4, new CRoom(L"Left"));
  AddRoom(window, 9, new CRoom(L"Right"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  ASSERT_NE(multi, nullptr);
  window.planner.SetDateInterval(May(6), May(8));
  // The interval is set through the control, so make sure the same view is still the active one
  // before its columns are used.
  ASSERT_EQ(window.planner.GetCurrentView(), multi);
  ASSERT_EQ(multi->GetDayCount(), 3);
  // The second day, 7 May, in the column of resource 9.
  const CRect& right = multi->resourceColumns[1].subColumns[1];
  PlannerMouse mouse(window.planner);
  window.owner.clear();

  mouse.Click(CPoint(right.left + 5, multi->captionHeight / 4));
  EXPECT_EQ(window.planner.GetCurrentResourceID(), 4u) << "the day captions keep the resource";
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_RESOURCEID_CHANGED").size(), 0u);

  mouse.Click(CPoint(right.left + 5, multi->captionHeight * 3 / 4));
  EXPECT_EQ(window.planner.GetCurrentResourceID(), 9u);
  EXPECT_EQ(Storage(window)->GetCurrentResourceID(), 0u);
  EXPECT_EQ(window.owner.entriesNamed(L"DOVO_PLANNER_RESOURCEID_CHANGED").size(), 1u);
  EXPECT_EQ(multi->GetSelectionStart(), May(7));
  // The whole day is selected, up to its last second, and the control's date follows the clicked
  // day instead of staying on 6 May.
  EXPECT_EQ(multi->GetSelectionEnd(), May(7) + COleDateTimeSpan(0, 23, 59, 59));
  EXPECT_EQ(window.planner.GetDate(), May(7));
}

TEST(MultiResourceViewTest, ANameTooWideIsLeftAlignedWithATooltip) {
  // Two columns share 400 pixels, enough for "A" but not for the long name.
  ViewWindow window(SIZE{400, 500}, L'0', MultiStorage);
  AddRoom(window, 1, new CRoom(L"A"));
  AddRoom(window, 2, new CRoom(L"The great hall on the second floor of the east wing"));
  CDovoPlannerViewMulti* multi = ShowMulti(window);
  EXPECT_FALSE(multi->resourceColumns[0].nameTooWide);
  EXPECT_TRUE(multi->resourceColumns[1].nameTooWide);
  const CRect& wide = multi->resourceColumns[1].subColumns[0];
  const CPoint caption(wide.left + 5, multi->captionHeight * 3 / 4);
  EXPECT_EQ(multi->GetToolTipText(caption), multi->resourceColumns[1].name);
  // The selected row shows only in the current resource's column, and in
  // none while no resource is current.
  const CRect& narrow = multi->resourceColumns[0].subColumns[0];
  // GetDateRect follows the current resource, so resource 1 is made current first. The rectangle
  // is a copy and still gives the row's height after the resource is reset to 0 below.
  const CRect nine = [&] {
    multi->SetCurrentResourceID(1, FALSE, FALSE);
    return multi->GetDateRect(multi->GetSelectionStart());
  }();
  ASSERT_FALSE(nine.IsRectEmpty());
  // Both points lie in the selected row, 3 pixels below its top, one in each column.
  const CPoint inNarrow(narrow.left + 20, nine.top + 3);
  const CPoint inWide(wide.left + 20, nine.top + 3);
  multi->SetCurrentResourceID(0, FALSE, FALSE);
  EXPECT_TRUE(multi->GetDateRect(multi->GetSelectionStart()).IsRectEmpty());
  wintest::MemoryCanvas none = Paint(window);
  EXPECT_NE(none.pixel(inNarrow.x, inNarrow.y), dovoGlobalData.m_colorSelection);
  EXPECT_NE(none.pixel(inWide.x, inWide.y), dovoGlobalData.m_colorSelection);
  multi->SetCurrentResourceID(1, FALSE, FALSE);
  // The selection itself has not changed between the two paints; only the current resource has,
  // and that brings the highlight back in its column alone.
  wintest::MemoryCanvas canvas = Paint(window);
  EXPECT_EQ(canvas.pixel(inNarrow.x, inNarrow.y), dovoGlobalData.m_colorSelection);
  EXPECT_NE(canvas.pixel(inWide.x, inWide.y), dovoGlobalData.m_colorSelection);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-multi-captions.png"));
}

}  // namespace
