/*
 * Drives the planner's tooltip through a paint and reads back what the paint registered. An
 * off-screen print makes the planner rebuild its tools from the current layout, and the tests then
 * query the tooltip control, send it text requests by hand, or pass mouse messages through the
 * planner's filter. The order matters: a changed tooltip setting shows up in the tools after
 * AdjustLayout and another paint, because a paint on an unchanged layout keeps the old ones. The
 * file statics exist because the cursor reader and the window procedure are plain function
 * pointers and cannot carry state of their own.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/PlannerCursor.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// Sends WM_PRINTCLIENT straight to the planner, so the drawing has finished and the tools are up
// to date when this returns, whether or not any part of the window was invalid.
void Paint(PlannerWindow& window) {
  CRect client;
  window.planner.GetClientRect(client);
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  window.planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
}

// The control finds a tool by the pair of owner window and id. An unknown pair yields an empty
// rectangle, so comparing the result with a real rectangle fails instead of reading stale data.
CRect ToolRect(CToolTipCtrl& tip, CWnd* owner, UINT_PTR id) {
  TOOLINFOW info = {};
  info.cbSize = sizeof(info);
  info.hwnd = owner->GetSafeHwnd();
  info.uId = id;
  if (!tip.SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return CRect();
  return info.rect;
}

// A narrow day with one appointment whose text is cut and one that fits.
struct NarrowDay {
  // The width of 260 pixels is what cuts the long description while "Tea" still fits; a wider
  // window could leave both whole and the tool counts below would no longer hold.
  NarrowDay() : window(SIZE{260, 600}) {
    cut = window.Make(May(6, 9), May(6, 10));
    cut->SetDescription(L"A long talk about the budget of next year and the year after");
    fits = window.Make(May(6, 11), May(6, 12));
    fits->SetDescription(L"Tea");
    window.planner.AddAppointment(cut);
    window.planner.AddAppointment(fits);
  }

  PlannerWindow window;
  CDovoAppointment* cut = nullptr;
  CDovoAppointment* fits = nullptr;
};

TEST(PlannerToolTipsTest, APaintGivesEveryCutAppointmentATool) {
  NarrowDay day;
  CDovoPlannerManagerCtrl& planner = day.window.planner;
  ASSERT_NE(planner.toolTip, nullptr);
  ASSERT_NE(planner.toolTip->GetSafeHwnd(), nullptr);
  Paint(day.window);
  ASSERT_TRUE(day.cut->IsVisibleDraw());
  ASSERT_TRUE(day.fits->IsVisibleDraw());
  // The draw flags are written while painting, so they mean something here because Paint ran
  // first. Nonzero marks text that was cut, which is what earns an appointment a tool.
  EXPECT_NE(day.cut->GetDrawFlags(), 0);
  EXPECT_EQ(day.fits->GetDrawFlags(), 0);
  EXPECT_EQ(planner.toolTipCount, 1);
  EXPECT_EQ(planner.toolTip->GetToolCount(), 1);
  // The tool covers the drawn rectangle after AdjustRect has changed it, not the raw one. Ids
  // start at 1, and with one cut appointment its tool has id 1.
  CRect expected = day.cut->GetRectDraw();
  day.cut->AdjustRect(expected, TRUE);
  EXPECT_EQ(ToolRect(*planner.toolTip, &planner, 1), expected);

  // A paint without a new layout keeps the tools.
  Paint(day.window);
  EXPECT_EQ(planner.toolTip->GetToolCount(), 1);

  // With this set, the appointment that fits gets a tool too, so the count goes from 1 to 2.
  // Without the AdjustLayout call the next paint would keep the single old tool.
  planner.toolTipAlways = TRUE;
  planner.AdjustLayout(FALSE);
  Paint(day.window);
  EXPECT_EQ(planner.toolTipCount, 2);
  EXPECT_EQ(planner.toolTip->GetToolCount(), 2);

  planner.showToolTips = FALSE;
  planner.AdjustLayout(FALSE);
  Paint(day.window);
  EXPECT_EQ(planner.toolTipCount, 0);
  EXPECT_EQ(planner.toolTip->GetToolCount(), 0);
}

// Holds screen coordinates, as the real cursor position would; the tests convert client points
// before storing them.
CPoint s_cursor;
CPoint Cursor() { return s_cursor; }

TEST(PlannerToolTipsTest, TheTipOfTheAppointmentUnderTheCursorIsItsTimesAndText) {
  NarrowDay day;
  CDovoPlannerManagerCtrl& planner = day.window.planner;
  Paint(day.window);
  ASSERT_EQ(planner.toolTipCount, 1);
  // The reader is global to the process, so the previous one has to come back at the end. Between
  // here and there the test uses EXPECT checks, which do not return early and so cannot skip the
  // restore.
  const PlannerCursorReader previous = PlannerSetCursorReader(&Cursor);
  // The text the planner puts into the request, empty when it leaves it.
  auto ask = [&](const CPoint& client, HWND from) {
    s_cursor = client;
    planner.ClientToScreen(&s_cursor);
    NMTTDISPINFOW info = {};
    // The sender's handle is what the planner compares with its own tooltip; the id and code stay
    // the same in every request, so a refusal for another sender comes from this field.
    info.hdr.hwndFrom = from;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    planner.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    // The request starts zeroed, so a null text means the planner left it alone. The text is
    // copied into a CString before the request goes out of scope.
    return CString(info.lpszText != nullptr ? info.lpszText : L"");
  };
  const CRect rect = day.cut->GetRectDraw();
  const HWND tip = planner.toolTip->GetSafeHwnd();
  const CString text = ask(rect.CenterPoint(), tip);
  EXPECT_EQ(text, day.cut->GetToolTipText());
  EXPECT_NE(text.Find(L"budget"), -1);
  EXPECT_EQ(ask(rect.CenterPoint(), day.window.owner.handle()), L"") << "only the planner's own tooltip is answered";
  // The cut appointment ends at 10:00 and the other one runs from 11:00 to 12:00, so the point
  // must land clear of both for the empty answer to mean free time.
  const int below = rect.bottom + 3 * planner.GetCurrentView()->GetRowHeight();
  EXPECT_EQ(ask(CPoint(rect.CenterPoint().x, below), tip), L"") << "no appointment under the cursor";
  planner.showToolTips = FALSE;
  EXPECT_EQ(ask(rect.CenterPoint(), tip), L"");
  PlannerSetCursorReader(previous);
}

TEST(PlannerToolTipsTest, NewTooltipSettingsRemakeThePlannersTooltipWithItsTools) {
  NarrowDay day;
  CDovoPlannerManagerCtrl& planner = day.window.planner;
  Paint(day.window);
  ASSERT_EQ(planner.toolTipCount, 1);
  const HWND before = planner.toolTip->GetSafeHwnd();
  // The parameter is a mask of tooltip types. Bit 0x1 leaves the planner's tooltip window as it
  // is, while bit 0x100 makes the planner replace it.
  planner.SendMessage(DOVO_WM_UPDATETOOLTIPS, 0x1);
  EXPECT_EQ(planner.toolTip->GetSafeHwnd(), before) << "another type of tooltip changed";
  planner.SendMessage(DOVO_WM_UPDATETOOLTIPS, 0x100);
  ASSERT_NE(planner.toolTip, nullptr);
  // The old window must be gone, and the new one must already have the tool although no paint came
  // in between.
  EXPECT_FALSE(::IsWindow(before));
  EXPECT_NE(planner.toolTip->GetSafeHwnd(), nullptr);
  EXPECT_EQ(planner.toolTipCount, 1);
  EXPECT_EQ(planner.toolTip->GetToolCount(), 1);

  // The handle is saved first because the pointer is null once the planner's window is destroyed,
  // and the test still has to ask whether the tooltip window survived.
  const HWND made = planner.toolTip->GetSafeHwnd();
  planner.DestroyWindow();
  EXPECT_EQ(planner.toolTip, nullptr);
  EXPECT_FALSE(::IsWindow(made));
}

// Counts the mouse messages relayed to the tooltip it is put on.
WNDPROC s_tipProcedure = nullptr;
int s_relayed = 0;
// Each message is passed on to the procedure that was replaced, so the tooltip keeps working while
// it is being counted. s_tipProcedure must be set from the subclassing call before the tooltip
// receives anything.
LRESULT CALLBACK CountRelays(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TTM_RELAYEVENT) ++s_relayed;
  return ::CallWindowProcW(s_tipProcedure, window, message, wParam, lParam);
}

// The mouse messages the planner's message filter sees go on to its
// tooltip while it has tools, and not once it has none.
TEST(PlannerToolTipsTest, TheMessageFilterRelaysTheMouseToTheTooltipWhileItHasTools) {
  NarrowDay day;
  CDovoPlannerManagerCtrl& planner = day.window.planner;
  Paint(day.window);
  ASSERT_EQ(planner.toolTipCount, 1);
  const HWND tip = planner.toolTip->GetSafeHwnd();
  s_relayed = 0;
  s_tipProcedure =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountRelays)));
  MSG move = {};
  move.hwnd = planner.GetSafeHwnd();
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(20, 40);
  // The filter is called directly because no message loop runs in the test; a posted or sent mouse
  // move would not pass through it.
  planner.PreTranslateMessage(&move);
  EXPECT_EQ(s_relayed, 1);

  // The tools go away with the new layout and its paint. The tooltip window itself stays, so an
  // unchanged relay count shows that the planner stopped sending, not that the counter was lost.
  planner.showToolTips = FALSE;
  planner.AdjustLayout(FALSE);
  Paint(day.window);
  ASSERT_EQ(planner.toolTipCount, 0);
  planner.PreTranslateMessage(&move);
  EXPECT_EQ(s_relayed, 1);
  ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_tipProcedure));
}

}  // namespace
