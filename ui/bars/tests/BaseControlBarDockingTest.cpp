/*
 * Runs plain control bars in real windows: side by side in a frame, on a host that is or is not a
 * dialog, as tabs of a bare tab window, and as tabs of a tabbed pane. In the frame, requests made
 * to a bar are checked against the list of the frame's dock manager and against the bars' window
 * positions. Layout passes are seen through a marker rectangle left in the manager, so each
 * question about them covers the time since the last one. Some tests switch static flags or link
 * bars to local objects, and state that outlives a test has to be put back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using Bars = std::vector<CDovoBaseControlBar*>;

Bars ListedBars(CDovoDockManager& manager) {
  Bars bars;
  const CList<CDovoBaseControlBar*, CDovoBaseControlBar*>& list = manager.GetControlBars();
  // GetNext hands out the current element and moves the position on, to null after the tail, so
  // the loop has no step of its own.
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) bars.push_back(list.GetNext(position));
  return bars;
}

// Three bars side by side at the top of a frame, 60 pixels each.
class BaseControlBarDockingTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400)));
    const LPCTSTR windowClass = AfxRegisterWndClass(0);
    for (int i = 0; i < 3; i++) {
      // Bar 2, for example, spans 120 to 180 and has the child ID 102.
      ASSERT_TRUE(m_bars[i].CreateEx(0, windowClass, kNames[i], WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                                     CRect(i * 60, 0, i * 60 + 60, 24), m_frame, 100 + i,
                                     DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
    }
    // Creating the windows may have laid the frame out already; asking once sets the marker, so a
    // test starts with no pass on record.
    LaidOut();
  }
  void TearDown() override {
    // The flag is static and so shared by all bars; a test that set it must not leave it to the
    // next.
    CDovoBaseControlBar::m_noDockManager = FALSE;
    // The bars are members of the fixture, while their windows are children of the frame's. They
    // go first, before the frame takes its children down with it.
    for (auto& bar : m_bars) bar.DestroyWindow();
    // The frame object goes with its window, so m_frame must not be used after this.
    m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  CDovoDockManager& Manager() { return *m_frame->GetDockManager(); }
  // Whether the frame's dock manager laid its dock sites out since this was
  // last asked: a layout pass always sets the area it leaves for the view.
  bool LaidOut() {
    const bool laidOut = Manager().m_rectClientAreaBounds != kNotLaidOut;
    // Puts the marker back, so the next answer covers just the passes after this call. Asking
    // therefore changes the state: two calls in a row give FALSE the second time.
    Manager().m_rectClientAreaBounds = kNotLaidOut;
    return laidOut;
  }
  CRect ScreenRect(const CWnd& window) const {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
  }
  int LeftInFrame(const CWnd& window) const {
    CRect rect = ScreenRect(window);
    // Converts both corners, so the left edge comes out relative to the frame's client area, the
    // same origin the bars were created with.
    m_frame->ScreenToClient(rect);
    return rect.left;
  }

  static constexpr LPCTSTR kNames[3] = {L"Standard", L"Format", L"Tools"};
  // Deletes itself with its window.
  static inline const CRect kNotLaidOut{-1, -1, -1, -1};
  CDovoFrameWnd* m_frame = nullptr;
  CDovoBaseControlBar m_bars[3];
};

TEST_F(BaseControlBarDockingTest, CreationKeepsTheStylesAndTakesTheFrameAsDockSite) {
  EXPECT_EQ(m_bars[0].GetDockSite(), m_frame);
  EXPECT_EQ(m_bars[0].GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
  EXPECT_TRUE(m_bars[0].CanFloat());
  EXPECT_TRUE(m_bars[0].CanBeClosed());
  // The fixture gives the bars the float and close styles but not one for resizing.
  EXPECT_FALSE(m_bars[0].CanBeResized());
  EXPECT_FALSE(m_bars[0].m_bIsDlgControl);
  // The fixture puts the bar straight into the frame and into no dock bar, and it still counts as
  // docked.
  EXPECT_TRUE(m_bars[0].IsDocked());
  EXPECT_FALSE(m_bars[0].IsFloating());
  EXPECT_FALSE(m_bars[0].IsTabbed());
}

TEST_F(BaseControlBarDockingTest, AddInsertAndRemoveReachTheFramesDockManager) {
  EXPECT_TRUE(m_bars[0].AddToDockManager(&m_bars[0]));
  // The bar that is called only leads to the manager; the argument is the bar that gets listed.
  // This is why bar 0 can add, insert and remove the others.
  EXPECT_TRUE(m_bars[0].AddToDockManager(&m_bars[1]));
  EXPECT_EQ(ListedBars(Manager()), (Bars{&m_bars[0], &m_bars[1]}));

  // TRUE inserts behind the given bar, so bar 2 lands between 0 and 1. The later call with FALSE
  // inserts before bar 1 and gives the same order.
  EXPECT_TRUE(m_bars[2].InsertControlBar(&m_bars[2], &m_bars[0], TRUE));
  EXPECT_EQ(ListedBars(Manager()), (Bars{&m_bars[0], &m_bars[2], &m_bars[1]}));

  m_bars[0].RemoveFromDockManager(&m_bars[2], FALSE, TRUE);
  EXPECT_EQ(ListedBars(Manager()), (Bars{&m_bars[0], &m_bars[1]}));
  // The removal above asked for a layout with its third argument. This check also resets the
  // marker for the steps that follow.
  EXPECT_TRUE(LaidOut());
  EXPECT_TRUE(m_bars[2].InsertControlBar(&m_bars[2], &m_bars[1], FALSE));
  EXPECT_EQ(ListedBars(Manager()), (Bars{&m_bars[0], &m_bars[2], &m_bars[1]}));

  // A replacement takes the removed bar's place.
  m_bars[0].RemoveFromDockManager(&m_bars[0], FALSE, FALSE, &m_bars[1]);
  EXPECT_EQ(ListedBars(Manager()).front(), &m_bars[1]);
  // Covers everything since the last question: neither the insertion nor the removal with FALSE as
  // its third argument laid the frame out.
  EXPECT_FALSE(LaidOut());
}

TEST_F(BaseControlBarDockingTest, PointsFindTheBarsAndTheDockSiteEdges) {
  for (auto& bar : m_bars) m_bars[0].AddToDockManager(&bar);
  const CRect second = ScreenRect(m_bars[1]);
  EXPECT_EQ(m_bars[0].ControlBarFromPoint(second.CenterPoint(), 0, TRUE), &m_bars[1]);
  // Three pixels under the bar, which is within the tolerance of 5 passed below. The tolerance
  // counts when the third argument is FALSE; with TRUE the point has to lie in the bar itself.
  const CPoint below(second.CenterPoint().x, second.bottom + 3);
  EXPECT_EQ(m_bars[0].ControlBarFromPoint(below, 5, FALSE), &m_bars[1]);
  EXPECT_EQ(m_bars[0].ControlBarFromPoint(below, 5, TRUE), nullptr);
  EXPECT_EQ(m_bars[0].ControlBarFromPoint(second.CenterPoint(), 0, TRUE, RUNTIME_CLASS(CDovoBaseControlBar)),
            &m_bars[1]);
  // A hidden bar keeps its rectangle and its place in the list, but a point no longer finds it.
  m_bars[1].ShowWindow(SW_HIDE);
  EXPECT_EQ(m_bars[0].ControlBarFromPoint(second.CenterPoint(), 0, TRUE), nullptr);

  // The dock area: the whole client area inside, the view's area within it.
  CRect client;
  m_frame->GetClientRect(client);
  // The areas are set by hand so the edges are known: a band 50 pixels wide runs round the view.
  // They are stored in client coordinates, and the local copy is converted to screen coordinates
  // only afterwards, because the test points are screen points.
  Manager().m_rectOuterEdgeBounds = client;
  Manager().m_rectClientAreaBounds = CRect(client.left + 50, client.top + 50, client.right - 50, client.bottom - 50);
  Manager().m_dwEnabledDockingAlignment = CBRS_ALIGN_ANY;
  m_frame->ClientToScreen(client);
  const struct {
    const char* name;
    CPoint point;
    BOOL nearSite;
    DWORD alignment;
    BOOL outer;
  } cases[] = {
      {"above the top edge", CPoint(client.CenterPoint().x, client.top - 2), TRUE, CBRS_ALIGN_TOP, TRUE},
      {"left of the left edge", CPoint(client.left - 1, client.CenterPoint().y), TRUE, CBRS_ALIGN_LEFT, TRUE},
      {"below the bottom edge", CPoint(client.CenterPoint().x, client.bottom + 1), TRUE, CBRS_ALIGN_BOTTOM, TRUE},
      {"right of the right edge", CPoint(client.right + 3, client.CenterPoint().y), TRUE, CBRS_ALIGN_RIGHT, TRUE},
      {"at the view's top edge", CPoint(client.CenterPoint().x, client.top + 52), TRUE, CBRS_ALIGN_TOP, FALSE},
      {"middle", client.CenterPoint(), FALSE, 0, FALSE},
      {"outside", CPoint(client.left - 40, client.top), FALSE, 0, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // 99 is neither an expected alignment nor TRUE or FALSE, so the checks also show that both
    // results are written when no edge is near.
    DWORD alignment = 99;
    BOOL outer = 99;
    EXPECT_EQ(m_bars[0].IsPointNearDockSite(test.point, alignment, outer), test.nearSite);
    EXPECT_EQ(alignment, test.alignment);
    // TRUE stands for an edge of the whole client area. The point 52 pixels down is 2 pixels past
    // the view's top edge at 50, so it is near the inner edge and gives FALSE.
    EXPECT_EQ(outer, test.outer);
  }
}

TEST_F(BaseControlBarDockingTest, DockingToTheFrameGoesThroughTheFramesDockManager) {
  m_bars[1].EnableDocking(CBRS_ALIGN_ANY);
  EXPECT_FALSE(m_bars[1].DockToFrameWindow()) << "a manager without bars docks nothing";
  EXPECT_EQ(ListedBars(Manager()), Bars{});

  m_bars[0].AddToDockManager(&m_bars[0]);
  // A bar that may neither float nor resize is only listed; one that floats
  // finds no dock bar to go into and stays where it is.
  m_bars[2].SetBehaviourStyle(0);
  EXPECT_FALSE(m_bars[2].DockToFrameWindow(FALSE));
  EXPECT_FALSE(m_bars[1].DockToFrameWindow());
  // Both calls above answered FALSE, yet bar 2 has joined the list and bar 1 has not. The return
  // value alone does not tell whether a bar was listed.
  EXPECT_EQ(ListedBars(Manager()), (Bars{&m_bars[0], &m_bars[2]}));
}

TEST_F(BaseControlBarDockingTest, WithoutADockManagerEveryRequestDoesNothing) {
  // The frame still has its manager, and Manager() reaches it without going through a bar. The
  // test can therefore see that none of the requests arrived there.
  CDovoBaseControlBar::m_noDockManager = TRUE;
  EXPECT_FALSE(m_bars[0].AddToDockManager(&m_bars[0]));
  m_bars[0].EnableDocking(CBRS_ALIGN_ANY);
  EXPECT_FALSE(m_bars[0].DockToFrameWindow());
  EXPECT_FALSE(m_bars[0].InsertControlBar(&m_bars[1], &m_bars[0]));
  m_bars[0].ShowControlBar(FALSE, FALSE, FALSE);
  EXPECT_TRUE(ListedBars(Manager()).empty());
  // Showing or hiding without delay lays the frame out in the normal case, so no pass here means
  // the request stopped at the flag.
  EXPECT_FALSE(LaidOut());
}

TEST(BaseControlBarDockSiteTest, ABarOnADialogTellsEveryBarThereIsNoDockManager) {
  wintest::TestWindow host(SIZE{200, 100});
  const struct {
    const char* name;
    bool dialog;
  } cases[] = {{"plain window", false}, {"dialog", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The same host window is attached to a CDialog in one pass and to a plain CWnd in the other.
    // Only the class of the parent object differs, and that decides the outcome.
    CDialog dialog;
    CWnd plain;
    CWnd& parent = test.dialog ? static_cast<CWnd&>(dialog) : plain;
    parent.Attach(host.handle());
    CDovoBaseControlBar bar;
    ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 50, 20), &parent, 1, DWORD{0}));
    EXPECT_EQ(bar.m_bIsDlgControl, test.dialog);
    // Neither parent is a frame, so there is no dock site in either case; the static flag is set
    // just for the dialog.
    EXPECT_EQ(bar.GetDockSite(), nullptr);
    EXPECT_EQ(CDovoBaseControlBar::m_noDockManager, test.dialog);
    bar.DestroyWindow();
    // A CWnd destroys the window it still holds when it goes out of scope. Detaching leaves the
    // host window to its owner and free for the next pass.
    parent.Detach();
    // Creating the bar on a dialog set this for the whole process, so it is cleared before the
    // next case and the next test.
    CDovoBaseControlBar::m_noDockManager = FALSE;
  }
  AfxDeleteTempMaps();
}

TEST_F(BaseControlBarDockingTest, ADockedBarShowsAndHidesAndTheFrameLaysOutUnlessDelayed) {
  const struct {
    BOOL show;
    BOOL delay;
    int layouts;
  } cases[] = {
      {FALSE, FALSE, 1},
      {TRUE, FALSE, 1},
      {FALSE, TRUE, 0},
      {TRUE, TRUE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.show << test.delay);
    // The answer is dropped on purpose: the call clears what the case before left behind. The
    // cases build on each other, hiding and showing in turn, so each one really changes the bar.
    LaidOut();
    m_bars[0].ShowControlBar(test.show, test.delay, FALSE);
    EXPECT_EQ(m_bars[0].IsWindowVisible(), test.show);
    // LaidOut tells whether a pass ran, not how many, so the count is compared as a yes or no.
    EXPECT_EQ(LaidOut(), test.layouts == 1);
  }
}

// A dock bar that records the bars it is asked to show or hide.
class RecordingDockBar : public CDovoDockBar {
 public:
  using CDovoDockBar::ShowControlBar;
  // Notes the request and then passes it on, so the bar is really shown or hidden. The using
  // declaration keeps the base class's other overloads visible, which this override would hide.
  BOOL ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay, BOOL activate) override {
    m_shown.push_back({bar, show});
    return CDovoDockBar::ShowControlBar(bar, show, delay, activate);
  }
  std::vector<std::pair<CDovoBaseControlBar*, BOOL>> m_shown;
};

TEST_F(BaseControlBarDockingTest, ABarInADockBarIsShownByTheDockBar) {
  RecordingDockBar dockBar;
  ASSERT_TRUE(dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 30), m_frame, 200));
  // Only the pointer is set; the bar's window stays a child of the frame. The pointer alone is
  // enough to send the request through the dock bar.
  m_bars[1].m_parentDockBar = &dockBar;
  m_bars[1].ShowControlBar(FALSE, FALSE, FALSE);
  EXPECT_FALSE(m_bars[1].IsWindowVisible());
  ASSERT_EQ(dockBar.m_shown.size(), 1u);
  EXPECT_EQ(dockBar.m_shown[0].first, &m_bars[1]);
  EXPECT_FALSE(dockBar.m_shown[0].second);
  EXPECT_TRUE(LaidOut());
  dockBar.DestroyWindow();
}

// The dock bar lies 30 pixels down the frame; the bar's positions are the
// dock bar's, not the frame's.
TEST_F(BaseControlBarDockingTest, MoveWindowComparesInTheCoordinatesOfTheBarsParent) {
  CDovoDockBar dockBar;
  ASSERT_TRUE(dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 30, 400, 90), m_frame, 200));
  // Both links are needed: the window parent sets the coordinates of the bar's position, and the
  // pointer names the dock bar it belongs to.
  m_bars[1].SetParent(&dockBar);
  m_bars[1].m_parentDockBar = &dockBar;
  // The qualified call goes past the bar's own MoveWindow and puts it at the dock bar's top left,
  // a known start.
  m_bars[1].CWnd::MoveWindow(0, 0, 60, 24);

  // The bar is at 0 in the dock bar, which is 30 in the frame. Compared in frame coordinates, the
  // target of 30 would look like the present place and the bar would not move. The null passed
  // last comes back as the result.
  EXPECT_EQ(m_bars[1].MoveWindow(CRect(0, 30, 60, 54), TRUE, nullptr), nullptr);
  CRect rect = ScreenRect(m_bars[1]);
  dockBar.ScreenToClient(rect);
  EXPECT_EQ(rect, CRect(0, 30, 60, 54));

  m_bars[1].m_parentDockBar = nullptr;
  // The bar returns to the frame before the dock bar is destroyed, since destroying a window
  // destroys its children too.
  m_bars[1].SetParent(m_frame);
  dockBar.DestroyWindow();
}

TEST_F(BaseControlBarDockingTest, TheDockRowClosesUpBehindAHiddenOrNarrowedBar) {
  CDovoDockBarRow row(nullptr, CBRS_ALIGN_TOP, 0, 0);
  for (auto& bar : m_bars) {
    // The link runs both ways: the row lists its bars, and each bar points to its row.
    row.m_lstControlBars.AddTail(&bar);
    bar.m_dockRow = &row;
  }
  m_bars[1].ShowControlBar(FALSE, TRUE, FALSE);
  EXPECT_EQ(LeftInFrame(m_bars[0]), 0);
  // Bar 2 started at 120 and moves left by the 60 pixels of the hidden bar 1.
  EXPECT_EQ(LeftInFrame(m_bars[2]), 60);

  // The first bar's WM_SIZE moves the bars behind it.
  m_bars[0].CWnd::SetWindowPos(nullptr, 0, 0, 25, 24, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Bar 1 is still hidden, so bar 2 follows bar 0 directly and starts at its new width of 25.
  EXPECT_EQ(LeftInFrame(m_bars[2]), 25);
  // The row is a local and ends with this test, before TearDown destroys the bars. Cleared
  // pointers keep them from reaching a row that is gone.
  for (auto& bar : m_bars) bar.m_dockRow = nullptr;
}

TEST_F(BaseControlBarDockingTest, DuringALayoutRestoreABarAnswersItsSavedVisibility) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    // The order is the one Serialize reads: the alignment, then the visibility, saved here as
    // hidden.
    archive << static_cast<DWORD>(CBRS_ALIGN_TOP) << static_cast<DWORD>(FALSE);
  }
  // The storing archive was closed at the end of its scope, which wrote its buffer to the file.
  // Only now can the file be rewound and read.
  file.SeekToBegin();
  {
    CArchive archive(&file, CArchive::load);
    m_bars[0].Serialize(archive);
  }
  // Outside a restore the window's real state counts, and the bar is still on screen although
  // hidden was loaded.
  EXPECT_TRUE(m_bars[0].IsVisible());
  CDovoDockManager::m_restoringLayout = TRUE;
  EXPECT_FALSE(m_bars[0].IsVisible());
  // The flag is static, so it has to be cleared before other bars are asked.
  CDovoDockManager::m_restoringLayout = FALSE;
}

// The window asked for the bars menu answers `allow`, and records the request.
TEST_F(BaseControlBarDockingTest, TheBarsMenuOpensOnlyWhenTheWindowAllowsIt) {
  for (auto& bar : m_bars) m_bars[0].AddToDockManager(&bar);
  struct Request {
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Request> requests;
  LRESULT allow = 0;
  wintest::TestWindow asked(SIZE{100, 50}, [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DOVO_WM_POPUPMENU) {
      requests.push_back({wParam, lParam});
      // The answer is read through a reference when the message comes, so setting `allow` later
      // changes what the same window says.
      return allow;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  });
  const CPoint point(150, 160);

  EXPECT_FALSE(m_bars[0].OnShowControlBarMenu(CWnd::FromHandle(asked.handle()), point));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].wParam, reinterpret_cast<WPARAM>(m_bars[0].GetSafeHwnd()));
  // The point travels packed into lParam, x in the low word and y in the high word.
  EXPECT_EQ(requests[0].lParam, MAKELPARAM(150, 160));

  // Allowed, the frame's dock manager shows its bars menu once the
  // application turned it on: here only its last item, since plain base
  // bars are not listed.
  allow = 1;
  EXPECT_FALSE(m_bars[0].OnShowControlBarMenu(CWnd::FromHandle(asked.handle()), point));
  EXPECT_EQ(requests.size(), 2u);
  Manager().EnableControlBarContextMenu(TRUE, 0x9000, L"Customize...");
  EXPECT_TRUE(m_bars[0].OnShowControlBarMenu(CWnd::FromHandle(asked.handle()), point));
  EXPECT_EQ(requests.size(), 3u);
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 1);
  EXPECT_EQ(menu->GetMenuItem(0)->m_nID, 0x9000u);
  menu->SendMessage(WM_CLOSE);
  // Handles whatever closing the menu has posted before TearDown takes the windows away.
  wintest::pumpPendingMessages();
}

// Two bars as the tabs of a tab window, with no tabbed pane around it.
class BaseControlBarTabTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100),
                              CWnd::FromHandle(m_host.handle()), 1));
    for (int i = 0; i < 2; i++) {
      // The bar is created as a child of the tab window first and made a tab afterwards, since
      // AddTab takes an existing window.
      ASSERT_TRUE(m_bars[i].Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), &m_tabs, 10 + i));
      m_tabs.AddTab(&m_bars[i], L"Tab");
    }
  }
  void TearDown() override {
    for (auto& bar : m_bars) bar.DestroyWindow();
    m_tabs.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Declared first, so the host window exists before the tab window and the bars and is destroyed
  // after them.
  wintest::TestWindow m_host{SIZE{300, 200}};
  CDovoTabWnd m_tabs;
  CDovoBaseControlBar m_bars[2];
};

TEST_F(BaseControlBarTabTest, ATabbedBarIsVisibleAndFloatsAsItsTabSays) {
  EXPECT_TRUE(m_bars[0].IsTabbed());
  EXPECT_TRUE(m_bars[0].IsVisible());
  EXPECT_FALSE(m_bars[0].CanFloat());
  m_tabs.SetTabDetachable(0, TRUE);
  EXPECT_TRUE(m_bars[0].CanFloat());
  m_bars[1].SetBehaviourStyle(DOVO_CBRS_FLOAT);
  // While a bar is tabbed, the tab decides: bar 1 has the float style, but its tab was not made
  // detachable.
  EXPECT_FALSE(m_bars[1].CanFloat());

  m_bars[0].ShowControlBar(FALSE, TRUE, FALSE);
  // Hiding a tabbed bar hides its tab as well, and the other tab is left alone.
  EXPECT_FALSE(m_tabs.IsTabVisible(0));
  EXPECT_FALSE(m_bars[0].IsVisible());
  EXPECT_FALSE(m_bars[0].IsWindowVisible());
  EXPECT_TRUE(m_bars[1].IsVisible());
  m_bars[0].ShowControlBar(TRUE, TRUE, FALSE);
  EXPECT_TRUE(m_bars[0].IsVisible());

  // A hidden tab window hides all its tabs.
  m_tabs.ShowWindow(SW_HIDE);
  EXPECT_FALSE(m_bars[0].IsVisible());
}

TEST_F(BaseControlBarTabTest, ANewIconOfATabbedBarGoesToItsTab) {
  // A stock system icon is shared, so the test does not destroy it.
  HICON icon = ::LoadIcon(nullptr, IDI_INFORMATION);
  m_bars[1].SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  // The tab keeps a copy of its own.
  EXPECT_NE(m_tabs.GetTabHicon(1), nullptr);
  EXPECT_EQ(m_tabs.GetTabHicon(0), nullptr);
}

// A tabbed pane in a window with `count` bars as its tabs.
class BaseControlBarTabbedPaneTest : public testing::Test {
 protected:
  // The tests call this themselves because they need different numbers of tabs. An ASSERT that
  // fails in here leaves only this function, not the test.
  void Build(int count) {
    ASSERT_TRUE(m_pane.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100),
                              CWnd::FromHandle(m_host.handle()), 1));
    m_tabs = m_pane.GetTabWnd();
    ASSERT_NE(m_tabs, nullptr);
    for (int i = 0; i < count; i++) {
      ASSERT_TRUE(m_bars[i].Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), m_tabs, 10 + i));
      // Not detachable: a detachable plain bar would be wrapped in a pane of its own.
      m_tabs->AddTab(&m_bars[i], L"Tab", static_cast<UINT>(-1), FALSE);
    }
  }
  void TearDown() override {
    // After Build(1) the second bar never had a window, and this loop still goes over both.
    for (auto& bar : m_bars) bar.DestroyWindow();
    m_pane.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{300, 200}};
  CDovoTabbedControlBar m_pane;
  CDovoTabWnd* m_tabs = nullptr;
  CDovoBaseControlBar m_bars[2];
};

TEST_F(BaseControlBarTabbedPaneTest, ThePaneGoesWithItsLastVisibleTab) {
  Build(2);
  EXPECT_EQ(m_bars[0].GetParentTabbedBar(), &m_pane);
  m_bars[0].ShowControlBar(FALSE, TRUE, FALSE);
  EXPECT_FALSE(m_bars[0].IsVisible());
  // Tab 1 is still visible, so the pane stays until that one is hidden too.
  EXPECT_TRUE(m_pane.IsWindowVisible());
  m_bars[1].ShowControlBar(FALSE, TRUE, FALSE);
  EXPECT_FALSE(m_pane.IsWindowVisible());

  // A hidden pane of several tabs comes back with the one tab shown.
  m_bars[0].ShowControlBar(TRUE, TRUE, FALSE);
  EXPECT_TRUE(m_tabs->IsTabVisible(0));
  // Showing bar 0 brings back the pane but not the tab that was hidden on its own.
  EXPECT_FALSE(m_tabs->IsTabVisible(1));
  EXPECT_TRUE(m_pane.IsWindowVisible());
}

TEST_F(BaseControlBarTabbedPaneTest, APaneOfOneTabComesBackWithIt) {
  Build(1);
  m_bars[0].ShowControlBar(FALSE, TRUE, FALSE);
  EXPECT_FALSE(m_pane.IsWindowVisible());
  // TRUE as the last argument also activates the bar, which is why the active tab is checked
  // below.
  m_bars[0].ShowControlBar(TRUE, TRUE, TRUE);
  EXPECT_TRUE(m_pane.IsWindowVisible());
  EXPECT_TRUE(m_bars[0].IsVisible());
  EXPECT_EQ(m_tabs->GetActiveTab(), 0);
}

}  // namespace
