/*
 * Checks the planner as the source of an OLE drag, from the cursors of its drop source to what is
 * left in storage after a drop. Mouse messages go to the planner, which starts a drag once a press
 * on a selected appointment has moved past the system's threshold. The system's drag loop then
 * looks at the real pointer and buttons, so the tests place the pointer first and rely on no
 * button being held. The outcome is read from the owner's log, the planner's state and the
 * storage. OLE has to be running before a planner is made.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerDropSource.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

bool IsLiveCursor(HCURSOR cursor) {
  ICONINFO info = {};
  // GetIconInfo fails for a destroyed cursor, which is what makes it a test of life. On success it
  // hands out copies of the bitmaps that the caller must delete, and the colour one is null for a
  // monochrome cursor.
  if (!::GetIconInfo(cursor, &info)) return false;
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  return true;
}

HCURSOR MadeCursor() {
  // One bit per pixel: 32 rows of 4 bytes. An AND mask of ones with an XOR mask of zeros leaves
  // the screen unchanged, so the cursor is invisible but has a handle of its own.
  BYTE andMask[32 * 4];
  BYTE xorMask[32 * 4] = {};
  memset(andMask, 0xFF, sizeof andMask);
  return ::CreateCursor(::GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
}

TEST(PlannerDragSourceTest, CursorsLastFromDragToDragAndOnlyTheApplicationsAreDestroyed) {
  HCURSOR own = MadeCursor();
  ASSERT_NE(own, nullptr);
  // A shared cursor that belongs to the system. It stands beside the created one to show that the
  // source tells the two apart when it is destroyed.
  HCURSOR system = ::LoadCursorW(nullptr, IDC_HAND);
  {
    CDovoPlannerDropSource source;
    source.moveCursor = own;
    source.copyCursor = system;
    source.escapePressed = TRUE;
    source.dragStarted = TRUE;
    // Resets the flags of the last drag only. The cursors have to survive, because the same source
    // serves one drag after another.
    source.Empty();
    EXPECT_FALSE(source.escapePressed);
    EXPECT_FALSE(source.dragStarted);
    EXPECT_EQ(source.moveCursor, own) << "a new drag keeps the cursors";
    EXPECT_TRUE(IsLiveCursor(own));

    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_MOVE), S_OK);
    EXPECT_EQ(::GetCursor(), own);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_COPY), S_OK);
    EXPECT_EQ(::GetCursor(), system);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    // Without a cursor of its own for the effect, the source falls back to the system's default,
    // as it does for no effect at all.
    source.moveCursor = nullptr;
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
    // Put back so that the source's destructor has the created cursor to destroy, which is checked
    // after the block.
    source.moveCursor = own;

    // Escape cancels even though the left button is still held, and the source remembers that it
    // was pressed.
    EXPECT_EQ(source.QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_TRUE(source.escapePressed);
  }
  EXPECT_FALSE(IsLiveCursor(own)) << "the application's cursor goes with the source";
  EXPECT_TRUE(IsLiveCursor(system)) << "a system cursor is never destroyed";
}

// OLE comes first: the planner registers its drop target as it is made.
struct OleFirst {
  wintest::OleSession ole;
};

// Bases are built from left to right and destroyed in reverse, so OLE is running before the
// planner exists and until it is gone. The mouse refers to the planner and is built after both.
struct DragPlanner : OleFirst, PlannerWindow {
  DragPlanner() : mouse(planner) {}
  PlannerMouse mouse;
};

TEST(PlannerDragSourceTest, ADragStartsOnlyPastTheThresholdOnASelectedAppointment) {
  DragPlanner window;
  CDovoAppointment* app = window.Add(May(6, 10), May(6, 11));
  const CPoint press = window.Day()->GetDateRect(May(6, 10)).CenterPoint();
  window.mouse.Send(WM_LBUTTONDOWN, press, MK_LBUTTON);
  ASSERT_TRUE(app->IsSelected());
  ASSERT_TRUE(window.planner.captured);
  // With a drag width of 4 this is 2, so the cases try 0, 1 and -2, which do not start a drag, and
  // 5, which does.
  const int halfWidth = ::GetSystemMetrics(SM_CXDRAG) / 2;
  const struct {
    CPoint offset;
    BOOL starts;
  } cases[] = {{CPoint(0, 0), FALSE},
               {CPoint(halfWidth - 1, 0), FALSE},
               {CPoint(-halfWidth, 0), FALSE},
               {CPoint(::GetSystemMetrics(SM_CXDRAG) + 1, 0), TRUE},
               {CPoint(0, ::GetSystemMetrics(SM_CYDRAG) + 1), TRUE}};
  for (const auto& c : cases) {
    // Sets the captured position directly, so that the decision is tested without entering the
    // drag loop.
    window.planner.capturePoint = window.planner.captureStartPoint + c.offset;
    EXPECT_EQ(window.planner.CanStartDragDrop(), c.starts) << c.offset.x << "," << c.offset.y;
  }
  // The last offset tried was past the threshold, so only this flag can make the answer FALSE. The
  // same holds for the missing selection below.
  window.planner.dragDrop = TRUE;
  EXPECT_FALSE(window.planner.CanStartDragDrop()) << "not while one runs";
  window.planner.dragDrop = FALSE;
  window.planner.ClearAppointmentSelection(FALSE);
  EXPECT_FALSE(window.planner.CanStartDragDrop()) << "not without a selection";
  window.mouse.Send(WM_LBUTTONUP, press);
}

TEST(PlannerDragSourceTest, AMouseMovePastTheThresholdRunsTheDragAsAChangeOperation) {
  DragPlanner window;
  CDovoAppointment* app = window.Add(May(6, 10), May(6, 11));
  const CPoint press = app->GetRectDraw(May(6)).CenterPoint();
  window.mouse.Send(WM_LBUTTONDOWN, press, MK_LBUTTON);
  ASSERT_TRUE(app->IsSelected());
  window.owner.clear();
  // No button is held for the system's drag loop, which so drops at once
  // where the screen's pointer is: far from the planner.
  ::SetCursorPos(5000, 5000);
  window.mouse.Send(WM_MOUSEMOVE, press + CPoint(3 * ::GetSystemMetrics(SM_CXDRAG), 0), MK_LBUTTON);
  // Delivers notices that are still queued, so that the end of the operation is in the log before
  // it is counted.
  wintest::pumpPendingMessages();
  const auto begins = window.owner.entriesNamed(L"DOVO_PLANNER_BEGIN_CHANGE_OPERATION");
  const auto ends = window.owner.entriesNamed(L"DOVO_PLANNER_END_CHANGE_OPERATION");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0].wParam, WPARAM(CDovoPlannerManagerCtrl::ChangeOperationDrag));
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].wParam, WPARAM(CDovoPlannerManagerCtrl::ChangeOperationDrag));
  EXPECT_EQ(ends[0].lParam, 0) << "dropped nowhere";
  // Even a drag that drops nowhere must leave no flag, capture or running operation behind, or the
  // next drag could not start.
  EXPECT_FALSE(window.planner.dragDrop);
  EXPECT_FALSE(window.planner.captured);
  EXPECT_EQ(window.planner.changeOperation, 0);
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  window.planner.GetStorage()->CollectAll(all);
  ASSERT_EQ(all.GetSize(), 1);
  EXPECT_EQ(all[0]->GetStart(), May(6, 10)) << "nothing moved";
}

// A window of another kind that takes whatever is dragged onto it as a
// move, as a target does when no key is held, and notes what the source
// allowed and what the drop became.
struct RecordingDropTarget : COleDropTarget {
  // Answers a move even when the source does not allow one. The library then turns it into a copy,
  // which is how the read-only case ends up with DROPEFFECT_COPY.
  DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_MOVE; }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_MOVE; }
  // A result other than -1 tells the library that the drop was handled here, so OnDrop is not
  // called. The returned effect goes back to the source, which removes its appointment after a
  // move.
  DROPEFFECT OnDropEx(CWnd*, COleDataObject*, DROPEFFECT dropDefault, DROPEFFECT dropList, CPoint) override {
    allowed = dropList;
    dropped = dropDefault;
    return dropDefault;
  }
  DROPEFFECT allowed = DROPEFFECT_NONE;
  DROPEFFECT dropped = DROPEFFECT_NONE;
};

TEST(PlannerDragSourceTest, AReadOnlyPlannerOffersOnlyACopyAndKeepsWhatItDragged) {
  // A read-only planner leaves the move out of what it allows, so the drop becomes a copy and its
  // one appointment stays. Otherwise the drop is a move and none is left.
  const struct {
    BOOL readOnly;
    DROPEFFECT allowed;
    DROPEFFECT dropped;
    INT_PTR left;
  } cases[] = {{TRUE, DROPEFFECT_COPY | DROPEFFECT_SCROLL, DROPEFFECT_COPY, 1},
               {FALSE, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL, DROPEFFECT_MOVE, 0}};
  for (const auto& c : cases) {
    DragPlanner window;
    window.planner.m_bReadOnly = c.readOnly;
    wintest::TestWindow other(SIZE{200, 200});
    ::SetWindowPos(other.handle(), HWND_TOPMOST, 700, 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    RecordingDropTarget target;
    ASSERT_TRUE(target.Register(CWnd::FromHandle(other.handle())));
    wintest::pumpPendingMessages();
    CDovoAppointment* app = window.Add(May(6, 10), May(6, 11));
    const CPoint press = app->GetRectDraw(May(6)).CenterPoint();
    window.mouse.Send(WM_LBUTTONDOWN, press, MK_LBUTTON);
    ASSERT_TRUE(app->IsSelected());
    window.owner.clear();
    // No button is held for the system's drag loop, which so drops at once
    // on the window under the screen's pointer.
    CPoint over(100, 100);
    ::ClientToScreen(other.handle(), &over);
    ::SetCursorPos(over.x, over.y);
    window.mouse.Send(WM_MOUSEMOVE, press + CPoint(3 * ::GetSystemMetrics(SM_CXDRAG), 0), MK_LBUTTON);
    wintest::pumpPendingMessages();
    // Ends the registration while the window it was made for still exists.
    target.Revoke();

    EXPECT_EQ(target.allowed, c.allowed) << "read-only " << c.readOnly;
    EXPECT_EQ(target.dropped, c.dropped) << "read-only " << c.readOnly;
    const auto drags = window.owner.entriesNamed(L"DOVO_PLANNER_DRAG_APPOINTMENTS");
    ASSERT_EQ(drags.size(), 1u) << "read-only " << c.readOnly;
    // The owner is told the effect that the drop really had, not the list of effects that were
    // allowed.
    EXPECT_EQ(drags[0].wParam, WPARAM(c.dropped));
    CArray<CDovoAppointment*, CDovoAppointment*> all;
    window.planner.GetStorage()->CollectAll(all);
    EXPECT_EQ(all.GetSize(), c.left) << "read-only " << c.readOnly;
  }
}

}  // namespace
