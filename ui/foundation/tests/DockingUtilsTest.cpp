/*
 * Checks how the docking helpers judge real windows: which dock manager serves a window, where
 * bars land under a new parent, which windows join tabs or share a floating frame, which edge
 * strip a point hits, and which messages a forced frame layout sends. Library objects are attached
 * to or created on real test windows, the helpers are called, and positions, styles or recorded
 * messages are compared. Attached objects are detached before their test windows go away, while
 * bars created here are destroyed by the test. Some tests use the shared dovoGlobalUtils, others
 * an object of their own so that its flags start fresh.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// The window's rectangle in its parent's client coordinates.
CRect PlaceOf(const CWnd& window) {
  CRect rect;
  // The rectangle arrives in screen coordinates and is mapped as two points, so a bar that lies
  // left of or above its parent comes out with negative coordinates.
  window.GetWindowRect(rect);
  ::MapWindowPoints(nullptr, ::GetParent(window.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A frame answers with its own manager. A mini frame answers with its own if it has one, and
// otherwise with that of the frame that owns its window. A child window inside a frame gets none:
// the search does not climb from an ordinary window.
TEST(DockingUtilsTest, TheDockManagerOfAWindowIsItsFramesOrItsMiniFramesOwn) {
  wintest::TestWindow frameWindow(SIZE{300, 200});
  wintest::TestWindow mdiWindow(SIZE{300, 200});
  wintest::TestWindow inPlaceWindow(SIZE{300, 200});
  // Popups made with a parent handle are owned by that window rather than clipped inside it, which
  // is how a mini frame floats over its frame. The orphan below has no such owner and so leads to
  // no manager.
  wintest::TestWindow floatingWindow(frameWindow.handle(), RECT{0, 0, 80, 60}, {}, WS_POPUP);
  wintest::TestWindow ownManagerWindow(frameWindow.handle(), RECT{0, 0, 80, 60}, {}, WS_POPUP);
  wintest::TestWindow orphanWindow(SIZE{80, 60});
  wintest::TestWindow childWindow(frameWindow.handle(), RECT{0, 0, 20, 20});
  wintest::TestWindow mainDialogWindow(SIZE{100, 80});
  wintest::TestWindow dialogWindow(SIZE{100, 80});

  CDovoFrameWnd frame;
  CDovoMDIFrameWnd mdiFrame;
  CDovoOleIPFrameWnd inPlaceFrame;
  CDovoMiniFrameWnd floating;
  CDovoMiniFrameWnd ownManager;
  CDovoMiniFrameWnd orphan;
  CWnd child;
  CDialog mainDialog;
  CDialog dialog;
  CDovoDockManager elsewhere;
  // Both this mini frame and the plain floating one are owned by the same frame window, so only
  // this pointer can account for their different answers. It refers to a local that must outlive
  // the lookups.
  ownManager.m_pDockManager = &elsewhere;
  const struct {
    CWnd* window;
    HWND handle;
  } attached[] = {{&frame, frameWindow.handle()},           {&mdiFrame, mdiWindow.handle()},
                  {&inPlaceFrame, inPlaceWindow.handle()},  {&floating, floatingWindow.handle()},
                  {&ownManager, ownManagerWindow.handle()}, {&orphan, orphanWindow.handle()},
                  {&child, childWindow.handle()},           {&mainDialog, mainDialogWindow.handle()},
                  {&dialog, dialogWindow.handle()}};
  // Attaching puts the objects in MFC's permanent handle map, so a lookup from a window handle
  // returns these very objects with their real classes instead of temporary plain CWnd wrappers.
  for (const auto& a : attached) ASSERT_TRUE(a.window->Attach(a.handle));
  CWinApp app(_T("DockManagers"));
  // Making one of the two dialogs the application's main window separates the cases: neither has a
  // dock manager, but only the main one turns m_dialogApp on.
  app.m_pMainWnd = &mainDialog;

  const struct {
    const char* what;
    CWnd* window;
    CDovoDockManager* expected;
    BOOL dialogApp;
  } cases[] = {
      {"no window", nullptr, nullptr, FALSE},
      {"a frame", &frame, &frame.m_dockManager, FALSE},
      {"an MDI frame", &mdiFrame, &mdiFrame.m_dockManager, FALSE},
      {"an in-place frame", &inPlaceFrame, &inPlaceFrame.m_dockManager, FALSE},
      {"a mini frame floating over a frame", &floating, &frame.m_dockManager, FALSE},
      {"a mini frame with a manager of its own", &ownManager, &elsewhere, FALSE},
      {"a mini frame of no frame", &orphan, nullptr, FALSE},
      {"a window inside a frame", &child, nullptr, FALSE},
      {"a dialog", &dialog, nullptr, FALSE},
      {"the main window, a dialog", &mainDialog, nullptr, TRUE},
  };
  for (const auto& c : cases) {
    // The lookup can set m_dialogApp, so each case takes a new object and no flag carries over
    // from the case before.
    CDovoGlobalUtils utils;
    EXPECT_EQ(utils.GetDockManager(c.window), c.expected) << c.what;
    EXPECT_EQ(utils.m_dialogApp, c.dialogApp) << c.what;
  }

  // The pointer is cleared before the dialog it names goes away. The objects then let go of their
  // handles, because a CWnd destructor destroys a window that is still attached and these windows
  // belong to the TestWindow objects.
  app.m_pMainWnd = nullptr;
  for (const auto& a : attached) a.window->Detach();
}

// Visible bars move into the new parent just outside its top left corner,
// keeping their size, and are shown; hidden ones stay unless asked for; a
// slider keeps its place.
TEST(DockingUtilsTest, BarsMoveToTheNewParentOutsideItsCorner) {
  wintest::TestWindow oldParentWindow(SIZE{300, 200});
  wintest::TestWindow newParentWindow(SIZE{300, 200});
  CWnd* oldParent = CWnd::FromHandle(oldParentWindow.handle());
  CWnd* newParent = CWnd::FromHandle(newParentWindow.handle());
  // With the check on, the hidden bar keeps its parent, place and hidden state. With it off, the
  // hidden bar is moved like the others and becomes visible, although it was created without
  // WS_VISIBLE.
  for (const BOOL checkVisible : {TRUE, FALSE}) {
    CDovoControlBar shown;
    CDovoControlBar hidden;
    CDovoSlider slider;
    const CString className = AfxRegisterWndClass(0);
    ASSERT_TRUE(shown.CreateEx(0, className, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 40), oldParent, 1));
    ASSERT_TRUE(hidden.CreateEx(0, className, L"", WS_CHILD, CRect(10, 50, 50, 80), oldParent, 2));
    ASSERT_TRUE(slider.CreateEx(0, className, L"", WS_CHILD | WS_VISIBLE, CRect(80, 10, 84, 90), oldParent, 3));
    // The list holds plain pointers and does not own the bars, so they stay usable after the call
    // and are destroyed by hand at the end of each pass.
    CObList bars;
    bars.AddTail(&shown);
    bars.AddTail(&hidden);
    bars.AddTail(&slider);

    CDovoGlobalUtils().SetNewParent(bars, newParent, checkVisible);
    EXPECT_EQ(shown.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
    // The bar was 60 by 30, from (10, 10) to (70, 40). Its bottom right corner now touches the
    // parent's origin, so it starts at (-60, -30) and none of it shows inside the client area
    // until a layout places it.
    EXPECT_EQ(PlaceOf(shown), CRect(-60, -30, 0, 0));
    EXPECT_TRUE(shown.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(slider.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
    EXPECT_EQ(PlaceOf(slider), CRect(80, 10, 84, 90)) << "a slider only changes its parent";
    if (checkVisible) {
      EXPECT_EQ(hidden.GetParent()->GetSafeHwnd(), oldParent->GetSafeHwnd());
      EXPECT_EQ(PlaceOf(hidden), CRect(10, 50, 50, 80));
      EXPECT_FALSE(hidden.GetStyle() & WS_VISIBLE);
    } else {
      EXPECT_EQ(hidden.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
      // The same rule with another width: 40 by 30 gives a start of (-40, -30).
      EXPECT_EQ(PlaceOf(hidden), CRect(-40, -30, 0, 0));
      EXPECT_TRUE(hidden.GetStyle() & WS_VISIBLE);
    }
    // Each pass builds its bars anew under the old parent, since the pass before has left some of
    // them under the new one.
    shown.DestroyWindow();
    hidden.DestroyWindow();
    slider.DestroyWindow();
  }
}

// A pane with the caption its creation would give it.
class CaptionedPane : public CDovoDockingControlBar {
 public:
  // Set here because the tests create panes with a bare CreateEx. The height widens the inner top
  // strip: 18 rows of caption and a tolerance of 5 make rows 0 to 22 count as the top edge.
  explicit CaptionedPane(int captionHeight) { m_captionHeight = captionHeight; }
};

// Takes any CWnd, so one helper makes control bars, panes, tabbed panes and plain windows. All get
// the id 0, as the tests reach them through their objects and not by id.
BOOL CreateBar(CWnd& bar, DWORD style, const CRect& rect, CWnd* parent) {
  return bar.CreateEx(0, AfxRegisterWndClass(0), L"", style, rect, parent, 0);
}

// The bars and mini frames of one floating and one docked arrangement.
TEST(DockingUtilsTest, OnlyDockingPanesJoinTabsAndShareFloatingFrames) {
  wintest::TestWindow dockSite(SIZE{400, 300});
  wintest::TestWindow singleWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  wintest::TestWindow multiWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  wintest::TestWindow barFrameWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  wintest::TestWindow emptyWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  CDovoMiniFrameWnd single;
  CDovoMultiMiniFrameWnd multi;
  CDovoMiniFrameWnd barFrame;
  CDovoMiniFrameWnd empty;
  // The mini frames must be attached before the bars are created in them, as they are passed as
  // parents and CreateEx needs their window handles. A bar's parent lookup then finds the mini
  // frame object itself, not a temporary wrapper.
  ASSERT_TRUE(single.Attach(singleWindow.handle()));
  ASSERT_TRUE(multi.Attach(multiWindow.handle()));
  ASSERT_TRUE(barFrame.Attach(barFrameWindow.handle()));
  ASSERT_TRUE(empty.Attach(emptyWindow.handle()));
  CWnd* site = CWnd::FromHandle(dockSite.handle());

  CDovoControlBar plainBar;
  CDovoControlBar sharingBar;
  CDovoDockingControlBar dockedPane;
  CDovoDockingControlBar sharingPane;
  CDovoDockingControlBar floatingPane;
  CDovoDockingControlBar multiPane;
  CDovoControlBar floatingBar;
  CWnd plainWindow;
  // Assigning the style directly leaves CBRS_FLOAT_MULTI as the only bit, so what the two sharing
  // bars answer differently from their plain counterparts comes from that bit alone.
  sharingBar.m_dwBarStyle = CBRS_FLOAT_MULTI;
  sharingPane.m_dwBarStyle = CBRS_FLOAT_MULTI;
  const CRect place(0, 0, 60, 40);
  ASSERT_TRUE(CreateBar(plainBar, WS_CHILD, place, site));
  ASSERT_TRUE(CreateBar(sharingBar, WS_CHILD, place, site));
  ASSERT_TRUE(CreateBar(dockedPane, WS_CHILD, place, site));
  ASSERT_TRUE(CreateBar(sharingPane, WS_CHILD, place, site));
  ASSERT_TRUE(CreateBar(floatingPane, WS_CHILD, place, &single));
  ASSERT_TRUE(CreateBar(multiPane, WS_CHILD, place, &multi));
  ASSERT_TRUE(CreateBar(floatingBar, WS_CHILD, place, &barFrame));
  ASSERT_TRUE(CreateBar(plainWindow, WS_CHILD, place, site));

  // The two answers are independent. Attaching depends on the kind of bar: a control bar styled to
  // share is still refused. Sharing follows the style or the kind of mini frame, so an unstyled
  // pane in a frame for several counts as well. A mini frame answers for the pane it holds, and an
  // empty one refuses both.
  const struct {
    const char* what;
    CWnd* window;
    BOOL attach;
    BOOL multiPane;
  } cases[] = {
      {"no window", nullptr, FALSE, FALSE},
      {"a window that is no bar", &plainWindow, FALSE, FALSE},
      {"a control bar", &plainBar, FALSE, FALSE},
      {"a control bar styled to share", &sharingBar, FALSE, TRUE},
      {"a docked pane", &dockedPane, TRUE, FALSE},
      {"a docked pane styled to share", &sharingPane, TRUE, TRUE},
      {"a pane alone in a mini frame", &floatingPane, TRUE, FALSE},
      {"the mini frame of that pane", &single, TRUE, FALSE},
      {"a pane in a frame for several", &multiPane, TRUE, TRUE},
      {"the frame for several", &multi, TRUE, TRUE},
      {"a mini frame holding a control bar", &barFrame, FALSE, FALSE},
      {"an empty mini frame", &empty, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dovoGlobalUtils.AllowsAttach(c.window), c.attach) << c.what;
    EXPECT_EQ(dovoGlobalUtils.IsMultiPaneCapable(c.window), c.multiPane) << c.what;
  }

  // The bars go first, while the mini frames that contain some of them are still attached. The
  // frames are only detached, since their windows are owned by the TestWindow objects.
  for (CWnd* bar : std::vector<CWnd*>{&plainBar, &sharingBar, &dockedPane, &sharingPane, &floatingPane, &multiPane,
                                      &floatingBar, &plainWindow}) {
    bar->DestroyWindow();
  }
  for (CWnd* frame : std::vector<CWnd*>{&single, &multi, &barFrame, &empty}) frame->Detach();
}

// A pane accepts another pane, not other bars, and only where it is not a
// mini frame's single bar.
TEST(DockingUtilsTest, PanesAcceptPanesUnlessTheyFloatAlone) {
  wintest::TestWindow dockSite(SIZE{400, 300});
  wintest::TestWindow singleWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  wintest::TestWindow multiWindow(dockSite.handle(), RECT{0, 0, 120, 90}, {}, WS_POPUP);
  CDovoMiniFrameWnd single;
  CDovoMultiMiniFrameWnd multi;
  ASSERT_TRUE(single.Attach(singleWindow.handle()));
  ASSERT_TRUE(multi.Attach(multiWindow.handle()));
  // The three panes are of one class and carry no special style, so whatever they answer
  // differently comes from the window they sit in.
  CDovoDockingControlBar docked;
  CDovoDockingControlBar alone;
  CDovoDockingControlBar shared;
  CDovoControlBar bar;
  const CRect place(0, 0, 60, 40);
  ASSERT_TRUE(CreateBar(docked, WS_CHILD, place, CWnd::FromHandle(dockSite.handle())));
  ASSERT_TRUE(CreateBar(alone, WS_CHILD, place, &single));
  ASSERT_TRUE(CreateBar(shared, WS_CHILD, place, &multi));
  ASSERT_TRUE(CreateBar(bar, WS_CHILD, place, CWnd::FromHandle(dockSite.handle())));

  // Both sides are tested: the dragged bar must be a pane, and so must the target. A pane that is
  // the single bar of its mini frame refuses even a proper pane, while one in a frame for several
  // accepts it.
  const struct {
    const char* what;
    CDovoBaseControlBar* target;
    CDovoBaseControlBar* dragged;
    BOOL accepts;
  } cases[] = {
      {"a docked pane takes a pane", &docked, &shared, TRUE},
      {"a docked pane refuses a control bar", &docked, &bar, FALSE},
      {"a pane alone in its frame refuses a pane", &alone, &docked, FALSE},
      {"a pane in a frame for several takes a pane", &shared, &docked, TRUE},
      {"a control bar takes nothing", &bar, &docked, FALSE},
  };
  for (const auto& c : cases) EXPECT_EQ(c.target->CanAcceptBar(c.dragged), c.accepts) << c.what;

  for (CWnd* window : std::vector<CWnd*>{&docked, &alone, &shared, &bar}) window->DestroyWindow();
  single.Detach();
  multi.Detach();
}

// The inner strips of a pane reach down over its caption and up over its
// bottom tabs; a pane floating alone has no caption of its own.
TEST(DockingUtilsTest, APanesCaptionAndBottomTabsWidenItsInnerStrips) {
  wintest::TestWindow floatingWindow(SIZE{400, 300});
  CDovoMiniFrameWnd floating;
  ASSERT_TRUE(floating.Attach(floatingWindow.handle()));
  CDovoControlBar bar;
  CaptionedPane pane(18);
  CaptionedPane alone(18);
  CDovoTabbedControlBar tabbed;
  // Three of the bars are popups placed in screen coordinates. The fourth has the same 200 by 100
  // size but is a child at the origin of the mini frame, so one table of offsets serves all four.
  const CRect screen(100, 100, 300, 200);
  ASSERT_TRUE(CreateBar(bar, WS_POPUP, screen, nullptr));
  ASSERT_TRUE(CreateBar(pane, WS_POPUP, screen, nullptr));
  ASSERT_TRUE(CreateBar(tabbed, WS_POPUP, screen, nullptr));
  ASSERT_TRUE(CreateBar(alone, WS_CHILD, CRect(0, 0, 200, 100), &floating));
  // The tab window has to exist once the bar is created, because the next lines use it without
  // another check.
  ASSERT_NE(tabbed.GetTabWnd(), nullptr);
  // Tabs 20 high fill rows 80 to 99 of the 100 high pane. With the tolerance of 5 the bottom strip
  // starts at row 75, so row 74 is the first one above that misses.
  tabbed.GetTabWnd()->SetTabsHeight(20);
  // A single tab hides the strip: two show it.
  tabbed.GetTabWnd()->AddTab(nullptr, L"One");
  tabbed.GetTabWnd()->AddTab(nullptr, L"Two");

  // Points as offsets from the bar's top left corner; the bars are 200 by 100.
  const struct {
    const char* what;
    CWnd* bar;
    CPoint offset;
    BOOL outer;
    BOOL found;
    DWORD alignment;
  } cases[] = {
      {"a bar: below the top strip", &bar, {100, 10}, FALSE, FALSE, 0},
      {"a pane: on its caption", &pane, {100, 10}, FALSE, TRUE, CBRS_ALIGN_TOP},
      {"a pane: the caption's last row", &pane, {100, 22}, FALSE, TRUE, CBRS_ALIGN_TOP},
      {"a pane: just below its caption", &pane, {100, 23}, FALSE, FALSE, 0},
      {"a pane: the caption leaves the outer strip alone", &pane, {100, 10}, TRUE, FALSE, 0},
      {"a pane alone in a mini frame: no caption", &alone, {100, 10}, FALSE, FALSE, 0},
      {"a pane alone in a mini frame: its top strip", &alone, {100, 4}, FALSE, TRUE, CBRS_ALIGN_TOP},
      {"a tabbed pane: on its bottom tabs", &tabbed, {100, 80}, FALSE, TRUE, CBRS_ALIGN_BOTTOM},
      {"a tabbed pane: the tabs' first row", &tabbed, {100, 75}, FALSE, TRUE, CBRS_ALIGN_BOTTOM},
      {"a tabbed pane: just above its tabs", &tabbed, {100, 74}, FALSE, FALSE, 0},
      {"a bar: where tabs would be", &bar, {100, 80}, FALSE, FALSE, 0},
  };
  for (const auto& c : cases) {
    CRect rect;
    c.bar->GetWindowRect(rect);
    // Starts from 0 in each case, so that a miss can be seen to report no side at all.
    DWORD alignment = 0;
    // The point is passed in screen coordinates, hence the offset from the window's corner, and
    // the strip is 5 pixels deep before a caption or tabs widen it. At offset 10 a plain bar is
    // therefore missed, while the pane with a caption is hit.
    EXPECT_EQ(dovoGlobalUtils.CheckAlignment(rect.TopLeft() + c.offset, c.bar, 5, c.outer, alignment), c.found)
        << c.what;
    EXPECT_EQ(alignment, c.alignment) << c.what;
  }

  for (CWnd* window : std::vector<CWnd*>{&bar, &pane, &tabbed, &alone}) window->DestroyWindow();
  floating.Detach();
}

// What a frame hears while its layout is forced: the messages of one record.
struct ForcedLayout {
  BOOL result;
  // Stays empty when the layout is refused, which is how the tests tell a refusal from a layout
  // that merely reports failure.
  std::vector<wintest::RecordedMessage> messages;
  // m_adjustingMaximized as each WM_SIZE found it.
  std::vector<BOOL> adjustingMaximized;
};

// Shows a real window with the given command, binds the frame and its manager to it, forces one
// layout and returns what the window received. The caller passes the frame's own manager, which is
// bound to the frame here.
ForcedLayout ForceLayoutOf(CFrameWnd& frame, CDovoDockManager& manager, DWORD showCommand, BOOL force,
                           BOOL forceInvisible, BOOL forceNonClient) {
  CDovoGlobalUtils utils;
  ForcedLayout forced{};
  // The handler refers to utils and forced and may still be called while the window is being
  // destroyed. Both are declared before the window, so they outlive it.
  wintest::TestWindow window(SIZE{300, 200}, [&](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) forced.adjustingMaximized.push_back(utils.m_adjustingMaximized);
    return ::DefWindowProcW(handle, message, wParam, lParam);
  });
  ::ShowWindow(window.handle(), showCommand);
  // Showing or maximising the window sends messages of its own, a WM_SIZE among them. They are
  // worked off and the list is emptied, so that only sizes caused by the forced layout are
  // counted.
  wintest::pumpPendingMessages();
  forced.adjustingMaximized.clear();
  frame.Attach(window.handle());
  manager.Create(&frame);
  // Recording starts after the window is shown and the manager created, so neither adds messages
  // to the sequence.
  wintest::MessageRecorder recorder;
  recorder.watch(window.handle(), wintest::WindowRole::parent);
  forced.result = utils.ForceAdjustLayout(&manager, force, forceInvisible, forceNonClient);
  forced.messages = recorder.messages();
  EXPECT_FALSE(utils.m_adjustingMaximized) << "cleared once the layout is done";
  frame.Detach();
  return forced;
}

using wintest::lparam;
using wintest::sent;
using wintest::wparam;

// Redrawing off, one pixel wider and higher, back, redrawing on.
const wintest::ExpectedMessage resizedUnseen[] = {
    {WM_SETREDRAW, sent | wparam, FALSE},
    {WM_WINDOWPOSCHANGING, sent},
    {WM_GETMINMAXINFO, sent},
    {WM_NCCALCSIZE, sent | wparam, TRUE},
    {WM_WINDOWPOSCHANGED, sent},
    {WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(301, 201)},
    {WM_WINDOWPOSCHANGING, sent},
    {WM_GETMINMAXINFO, sent},
    {WM_NCCALCSIZE, sent | wparam, TRUE},
    {WM_WINDOWPOSCHANGED, sent},
    {WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(300, 200)},
    {WM_SETREDRAW, sent | wparam, TRUE},
};
// The frame changed without moving: its non-client area is measured again.
// A visible frame paints its new frame at once, title included.
const wintest::ExpectedMessage reframed[] = {
    {WM_WINDOWPOSCHANGING, sent},
    {WM_NCCALCSIZE, sent | wparam, TRUE},
    {WM_NCPAINT, sent | wintest::optional},
    {WM_GETTEXT, sent | wintest::optional},
    {WM_WINDOWPOSCHANGED, sent},
};
// The final redraw, at once and with the children.
const wintest::ExpectedMessage redrawn[] = {{WM_PAINT, sent}, {WM_NCPAINT, sent}, {WM_ERASEBKGND, sent}};
// The same after the frame was painted already.
const wintest::ExpectedMessage redrawnInside[] = {{WM_PAINT, sent}, {WM_ERASEBKGND, sent}};

// Appends the parts in the order given, so a test can put together its expected messages from the
// shared blocks above.
std::vector<wintest::ExpectedMessage> Joined(std::initializer_list<wintest::ExpectedSequence> parts) {
  std::vector<wintest::ExpectedMessage> joined;
  for (const wintest::ExpectedSequence& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

::testing::AssertionResult MatchesInOrder(std::initializer_list<wintest::ExpectedSequence> parts,
                                          const std::vector<wintest::RecordedMessage>& recorded) {
  // Kept in a local because the sequence below is built from the vector's pointer and size, and
  // the storage has to last until the comparison is done.
  const std::vector<wintest::ExpectedMessage> expected = Joined(parts);
  return wintest::matchesMessageSequence(wintest::ExpectedSequence(expected.data(), expected.size()), recorded);
}

TEST(DockingUtilsTest, AForcedLayoutResizesTheFrameOnePixelAndBackUnseen) {
  CDovoFrameWnd frame;
  const ForcedLayout forced = ForceLayoutOf(frame, frame.m_dockManager, SW_SHOW, FALSE, FALSE, FALSE);
  EXPECT_TRUE(forced.result);
  EXPECT_TRUE(MatchesInOrder({resizedUnseen, redrawn}, forced.messages));
  // One entry for each of the two WM_SIZE messages, the one to 301 by 201 and the one back to 300
  // by 200. The window is not maximised, so the flag is off in both.
  EXPECT_EQ(forced.adjustingMaximized, std::vector<BOOL>(2, FALSE));
}

TEST(DockingUtilsTest, AForcedLayoutWithTheNonClientAreaReframesTheFrame) {
  CDovoFrameWnd frame;
  // The last argument asks for the non-client area. The frame is then measured again after the two
  // resizes, and the final redraw expects no further WM_NCPAINT, as that painting belongs to the
  // reframing step.
  const ForcedLayout forced = ForceLayoutOf(frame, frame.m_dockManager, SW_SHOW, FALSE, FALSE, TRUE);
  EXPECT_TRUE(forced.result);
  EXPECT_TRUE(MatchesInOrder({resizedUnseen, reframed, redrawnInside}, forced.messages));
}

// Only the library's own main and MDI frames hear that they are maximised.
TEST(DockingUtilsTest, AMaximisedFrameKnowsItIsAdjustedWhileItIsResized) {
  CDovoFrameWnd frame;
  const ForcedLayout framed = ForceLayoutOf(frame, frame.m_dockManager, SW_MAXIMIZE, FALSE, FALSE, FALSE);
  EXPECT_TRUE(framed.result);
  // The flag must be up during both resizes, the growing and the shrinking one, and ForceLayoutOf
  // checks that it is down again afterwards.
  EXPECT_EQ(framed.adjustingMaximized, std::vector<BOOL>(2, TRUE));
  CDovoMDIFrameWnd mdiFrame;
  const ForcedLayout mdiFramed = ForceLayoutOf(mdiFrame, mdiFrame.m_dockManager, SW_MAXIMIZE, FALSE, FALSE, FALSE);
  EXPECT_EQ(mdiFramed.adjustingMaximized, std::vector<BOOL>(2, TRUE));
  CDovoOleIPFrameWnd inPlace;
  const ForcedLayout inPlaced = ForceLayoutOf(inPlace, inPlace.m_dockManager, SW_MAXIMIZE, FALSE, FALSE, FALSE);
  EXPECT_TRUE(inPlaced.result);
  // The in-place frame is laid out as well, with the same two resizes, but the flag is never
  // raised for it.
  EXPECT_EQ(inPlaced.adjustingMaximized, std::vector<BOOL>(2, FALSE));
}

// Two conditions must both hold: minimum sizes are handled or the layout is forced, and the frame
// is visible or hidden frames are allowed. Forcing does not make up for a hidden frame, as the
// fifth case shows, and without a manager neither flag helps.
TEST(DockingUtilsTest, ALayoutIsForcedOnlyWhereItIsAllowed) {
  const struct {
    const char* what;
    bool withManager;
    BOOL handleMinSize;
    DWORD show;
    BOOL force;
    BOOL forceInvisible;
    BOOL done;
  } cases[] = {
      {"no dock manager", false, TRUE, SW_SHOW, TRUE, TRUE, FALSE},
      {"minimum sizes handled", true, TRUE, SW_SHOW, FALSE, FALSE, TRUE},
      {"minimum sizes not handled", true, FALSE, SW_SHOW, FALSE, FALSE, FALSE},
      {"minimum sizes not handled, forced", true, FALSE, SW_SHOW, TRUE, FALSE, TRUE},
      {"a hidden frame", true, TRUE, SW_HIDE, TRUE, FALSE, FALSE},
      {"a hidden frame, forced though hidden", true, TRUE, SW_HIDE, FALSE, TRUE, TRUE},
  };
  for (const auto& c : cases) {
    // A static member shared by all control bars, so it is set for each case and put back to TRUE
    // after the loop for the tests that follow.
    CDovoControlBar::m_handleMinSize = c.handleMinSize;
    CDovoFrameWnd frame;
    CDovoGlobalUtils utils;
    if (!c.withManager) {
      EXPECT_FALSE(utils.ForceAdjustLayout(nullptr, c.force, c.forceInvisible)) << c.what;
      continue;
    }
    const ForcedLayout forced = ForceLayoutOf(frame, frame.m_dockManager, c.show, c.force, c.forceInvisible, FALSE);
    EXPECT_EQ(forced.result, c.done) << c.what;
    // A refused layout sends the frame nothing at all, not even the message that turns redrawing
    // off.
    EXPECT_EQ(forced.messages.empty(), !c.done) << c.what;
  }
  CDovoControlBar::m_handleMinSize = TRUE;

  // Create was never called on this manager, so it has no frame to resize and the call is refused
  // although both force flags are set.
  CDovoDockManager unbound;
  EXPECT_FALSE(CDovoGlobalUtils().ForceAdjustLayout(&unbound, TRUE, TRUE)) << "a manager without its frame";
}

}  // namespace
