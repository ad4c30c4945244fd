/*
 * Checks that the week and month views can show an appointment's start and finish as clock faces.
 * The planner is painted into memory, and the area around the appointment is searched for a face
 * that the same icon object draws separately. CheckClocks runs this for either view, first with
 * times as text, where the face must be missing, then with clocks.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/planner/CDovoPlannerClockIcons.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/CDovoPlannerViewWeek.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0) { return COleDateTime(2024, 5, day, hour, minute, 0); }

// WM_PRINTCLIENT makes the control draw its client area into the given device context, so the
// result does not depend on what is visible on the screen.
wintest::MemoryCanvas Paint(CDovoPlannerManagerCtrl& planner) {
  CRect client;
  planner.GetClientRect(client);
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas;
}

// Whether the face of the time lies on the canvas somewhere inside the
// rectangle, drawn as the clock icons draw it on the colour around it.
bool ShowsClock(CDovoPlannerManagerCtrl& planner, const wintest::MemoryCanvas& canvas, const CRect& within,
                const COleDateTime& time) {
  CDovoPlannerClockIcons& icons = *planner.GetClockIcons();
  const CSize size = icons.GetIconSize();
  // One reference face for each background colour met, so a face is not drawn again for every
  // position tried. References into a std::map stay valid as it grows, which lets faceOn return
  // one.
  std::map<COLORREF, wintest::MemoryCanvas> faces;
  const auto faceOn = [&](COLORREF around) -> const wintest::MemoryCanvas& {
    auto found = faces.find(around);
    if (found != faces.end()) return found->second;
    wintest::MemoryCanvas face({size.cx, size.cy});
    HBRUSH brush = ::CreateSolidBrush(around);
    RECT all = {0, 0, size.cx, size.cy};
    ::FillRect(face.dc(), &all, brush);
    ::DeleteObject(brush);
    icons.DrawIcon(CDC::FromHandle(face.dc()), CPoint(0, 0), time);
    return faces.emplace(around, std::move(face)).first->second;
  };
  for (int y = within.top; y + size.cy <= within.bottom; ++y) {
    for (int x = within.left; x + size.cx <= within.right; ++x) {
      // The background is sampled beside the candidate, one column past its right neighbour: for
      // an icon 10 wide at x = 20, that is column 31. A match therefore needs an even colour
      // around the face.
      const wintest::MemoryCanvas& face = faceOn(canvas.pixel(x + size.cx + 1, y));
      bool same = true;
      // Both loops stop at the first differing pixel, which keeps the search over all positions
      // affordable.
      for (int dy = 0; same && dy < size.cy; ++dy) {
        for (int dx = 0; same && dx < size.cx; ++dx) same = canvas.pixel(x + dx, y + dy) == face.pixel(dx, dy);
      }
      if (same) return true;
    }
  }
  return false;
}

// Returns void because the ASSERT macros leave the function with a plain return.
template <typename View>
void CheckClocks(int type, const char* screenshot) {
  ViewWindow window(SIZE{700, 400}, L'0', [](CDovoPlannerManagerCtrl& planner) {
    planner.useLookDrawFlags = FALSE;
    planner.drawFlags = 0;
    // Solid cells, so that a face drawn on one colour can be matched.
    planner.timeSlotFillMode = 2;
  });
  window.planner.SetType(type);
  auto* view = dynamic_cast<View*>(window.planner.GetCurrentView());
  ASSERT_NE(view, nullptr);
  auto* app = new CDovoAppointment;
  app->SetInterval(May(8, 10, 15), May(8, 11, 40));
  app->SetDescription(L"Review");
  ASSERT_TRUE(window.planner.AddAppointment(app));
  view->SetShowEndTime(TRUE);

  view->SetTimeAsClocks(FALSE);
  // The layout is redone after the switch, so that the paint and the rectangle read below both
  // follow the new setting.
  view->AdjustLayout(FALSE);
  const wintest::MemoryCanvas asText = Paint(window.planner);
  CRect drawn = app->GetRectDraw(May(8));
  ASSERT_FALSE(drawn.IsRectEmpty());
  // Two more rows above and below let a face that reaches slightly past the appointment's
  // rectangle still be found.
  drawn.InflateRect(0, 2);
  EXPECT_FALSE(ShowsClock(window.planner, asText, drawn, May(8, 10, 15)));

  view->SetTimeAsClocks(TRUE);
  view->AdjustLayout(FALSE);
  const wintest::MemoryCanvas asClocks = Paint(window.planner);
  drawn = app->GetRectDraw(May(8));
  drawn.InflateRect(0, 2);
  EXPECT_TRUE(ShowsClock(window.planner, asClocks, drawn, May(8, 10, 15))) << "the start";
  EXPECT_TRUE(ShowsClock(window.planner, asClocks, drawn, May(8, 11, 40))) << "the finish";
  // Guards against a search that would accept just any face: the hands have to match too.
  EXPECT_FALSE(ShowsClock(window.planner, asClocks, drawn, May(8, 4, 50))) << "no other time";
  EXPECT_TRUE(wintest::savePng(asClocks, std::string(TEST_OUTPUT_DIR "/") + screenshot));
}

TEST(WeekMonthClocksTest, TheWeekViewShowsStartAndFinishAsClockFaces) {
  CheckClocks<CDovoPlannerViewWeek>(CDovoPlannerManagerCtrl::PlannerTypeWeek, "planner-week-clocks.png");
}

TEST(WeekMonthClocksTest, TheMonthViewShowsStartAndFinishAsClockFaces) {
  CheckClocks<CDovoPlannerViewMonth>(CDovoPlannerManagerCtrl::PlannerTypeMonth, "planner-month-clocks.png");
}

}  // namespace
