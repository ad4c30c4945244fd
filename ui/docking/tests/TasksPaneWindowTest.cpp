/*
 * Runs a real tasks pane, a child window of a test frame, and checks how it scrolls, tracks the
 * mouse and keyboard, animates groups, keeps page history, paints and passes on command states.
 * Input goes in as window messages sent straight to the pane or as direct calls, and results are
 * read back from its getters, from commands posted to the frame, or from the pixels of an
 * offscreen canvas. Time comes from a clock that stands still until a test moves it, so animation
 * steps do not depend on the machine's speed. The current look, the remote-session flag and the
 * tools manager are shared by the whole process, so a test that swaps one puts it back or lets a
 * local object do so.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoTaskCmdUI.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// FillGroup numbers its tasks upwards from kOpen, so the second task of a filled group carries
// 32002, which is kSave.
constexpr UINT kOpen = 32001;
constexpr UINT kSave = 32002;

// The classic look, current for its span, whose tasks paint a red band far
// past both sides of their rectangles.
class SpillingLook : public CDovoVisualManager {
 public:
  // The base constructor's argument is evaluated before the base constructor runs, so the current
  // look is already gone when this one is built. The helper has to be static because no object
  // exists yet at that moment.
  SpillingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  ~SpillingLook() override { CDovoVisualManager::DestroyInstance(FALSE); }

  void OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList*, BOOL, BOOL) override {
    CRect band = pTask->m_rect;
    // Widens the band by 40 pixels on both sides: a task from 10 to 190 is filled from -30 to 230.
    // Red outside the task can then be kept away only by the clipping of whoever calls this.
    band.InflateRect(40, 0);
    pDC->FillSolidRect(band, RGB(255, 0, 0));
  }

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// The classic look, current for its span, noting where it draws focus
// rectangles.
class FocusNotingLook : public CDovoVisualManager {
 public:
  FocusNotingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  ~FocusNotingLook() override { CDovoVisualManager::DestroyInstance(FALSE); }

  void OnDrawFocusRect(CDC* pDC, const CRect& rect) override {
    // Notes the rectangle and still hands the drawing on, so the paint runs as it would without
    // the noting.
    m_focusRects.push_back(rect);
    CDovoVisualManager::OnDrawFocusRect(pDC, rect);
  }
  std::vector<CRect> m_focusRects;

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// The pane's time. It moves only when a test adds to it, and it is not reset between tests, so
// tests should rely on differences and not on its value.
DWORD s_now = 0;
DWORD FixedClock() { return s_now; }

// Gives each test its own frame and pane. The pane is 200 x 300 pixels, which the scrolling tests
// count on: a few tasks fit, forty do not.
class TasksPaneWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    // The clock is replaced before the pane exists, so the pane never sees the real one; the old
    // clock is kept for TearDown.
    m_oldClock = DovoSetTasksPaneClock(&FixedClock);
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(
        m_pane.Create(L"", m_frame, CRect(10, 10, 210, 310), FALSE, 101, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 0));
    // Throws away commands posted while the windows were created, so that a test's first drain
    // holds nothing but its own.
    DrainCommands();
  }
  // Also runs when an assertion in SetUp failed, hence the handle checks. The pane goes before the
  // frame, because destroying a parent window takes its children with it.
  void TearDown() override {
    DovoSetTasksPaneClock(m_oldClock);
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // Frees the temporary wrapper objects that calls such as CDC::FromHandle leave behind. MFC
    // does this when its message loop is idle, and these tests run no such loop.
    AfxDeleteTempMaps();
  }

  // The commands posted to the frame since the last call.
  std::vector<UINT> DrainCommands() {
    std::vector<UINT> commands;
    MSG msg;
    // With both ends of the filter at WM_COMMAND other messages stay in the queue. Only posted
    // commands show up here: a sent one goes directly to the window procedure and never enters the
    // queue.
    while (::PeekMessage(&msg, m_frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      commands.push_back(LOWORD(msg.wParam));
    }
    return commands;
  }
  // Takes client coordinates and returns after the pane has handled the message. The real cursor
  // does not move, which matters to code that asks the system where it is.
  void Mouse(UINT message, CPoint point) { m_pane.SendMessage(message, 0, MAKELPARAM(point.x, point.y)); }
  // A page of `count` command tasks in one captioned group.
  int FillGroup(LPCTSTR caption, int count) {
    const int group = m_pane.AddGroup(0, caption);
    for (int i = 0; i < count; ++i) m_pane.AddTask(group, L"Task", -1, kOpen + static_cast<UINT>(i));
    return group;
  }

  DovoTasksPaneClock m_oldClock = nullptr;
  docktest::DockingTestFrame* m_frame = nullptr;
  CDovoTasksPane m_pane;
};

TEST_F(TasksPaneWindowTest, APaneWithoutTextIsTheTasksPaneWithOnePageOfThatName) {
  EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(m_pane.GetCaption()));
  ASSERT_EQ(1, m_pane.GetPageCount());
  EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(m_pane.GetPage(0)->m_strName));
  CString text;
  m_pane.GetWindowText(text);
  EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(text));
}

TEST_F(TasksPaneWindowTest, FindsTheTaskThatHostsAWindow) {
  CWnd hosted;
  ASSERT_TRUE(hosted.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &m_pane, 7));
  m_pane.AddTask(m_pane.AddGroup(0, L"First"), L"Open", -1, kOpen);
  const int second = m_pane.AddGroup(0, L"Second");
  m_pane.AddTask(second, L"Open", -1, kOpen);
  m_pane.AddTask(second, L"Save", -1, kSave);
  // The hosted window follows two tasks in the second group, so with indexes from zero it is
  // expected at group 1, task 2.
  m_pane.AddWindow(second, hosted.GetSafeHwnd(), 40);

  int group = 0, task = 0;
  EXPECT_TRUE(m_pane.GetWindowTaskLocation(hosted.GetSafeHwnd(), group, task));
  EXPECT_EQ(1, group);
  EXPECT_EQ(2, task);
  // The frame's window is hosted by no task. A failed search overwrites both results with -1, so
  // the 1 and 2 of the search before do not survive it.
  EXPECT_FALSE(m_pane.GetWindowTaskLocation(m_frame->GetSafeHwnd(), group, task));
  EXPECT_EQ(-1, group);
  EXPECT_EQ(-1, task);
  hosted.DestroyWindow();
}

TEST_F(TasksPaneWindowTest, CommandStateReachesEveryTaskOfTheCommandInItsGroupOnly) {
  CWnd hosted;
  ASSERT_TRUE(hosted.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &m_pane, 7));
  const int first = m_pane.AddGroup(0, L"First");
  m_pane.AddTask(first, L"Open", -1, kOpen);
  m_pane.AddTask(first, L"Open again", -1, kOpen);
  // Giving the second task a window lets the test see that disabling a command also disables the
  // hosted window, not just the task's own flag.
  m_pane.GetTask(first, 1)->m_hwndTask = hosted.GetSafeHwnd();
  const int second = m_pane.AddGroup(0, L"Second");
  m_pane.AddTask(second, L"Open", -1, kOpen);

  CDovoTaskCmdUI state;
  state.m_pOther = &m_pane;
  // The index holds the group here, not a task's position. Together with the command id it picks
  // every matching task of that group, while the same command in another group is left alone.
  state.m_nIndex = static_cast<UINT>(first);
  state.m_nID = kOpen;
  state.Enable(FALSE);
  EXPECT_FALSE(m_pane.GetTask(first, 0)->m_bEnabled);
  EXPECT_FALSE(m_pane.GetTask(first, 1)->m_bEnabled);
  EXPECT_FALSE(hosted.IsWindowEnabled());
  EXPECT_TRUE(m_pane.GetTask(second, 0)->m_bEnabled);

  // The part from the tab on is the shortcut and is cut off: only "Open a file" becomes the task's
  // name.
  state.SetText(L"Open a file\tCtrl+O");
  EXPECT_STREQ(L"Open a file", static_cast<LPCWSTR>(m_pane.GetTask(first, 0)->m_strName));
  EXPECT_STREQ(L"Open", static_cast<LPCWSTR>(m_pane.GetTask(second, 0)->m_strName));
  hosted.DestroyWindow();
}

TEST_F(TasksPaneWindowTest, ContentThatFitsShowsNoScrollControls) {
  FillGroup(L"Mail", 3);
  EXPECT_EQ(0, m_pane.GetScroll().m_total);
  EXPECT_EQ(0, m_pane.GetScroll().m_pos);
  EXPECT_TRUE(m_pane.GetScrollUpRect().IsRectEmpty());
  EXPECT_TRUE(m_pane.GetScrollDownRect().IsRectEmpty());
  CRect client;
  m_pane.GetClientRect(client);
  EXPECT_EQ(client, m_pane.GetTasksRect());
}

TEST_F(TasksPaneWindowTest, ScrollButtonsComeAndGoWithThePosition) {
  // Forty tasks in 300 pixels would leave 7.5 pixels each, so the content has to scroll.
  FillGroup(L"Mail", 40);
  // A reference to the pane's own scroll state, so the checks below see each new position without
  // asking again.
  const TasksPaneScroll& scroll = m_pane.GetScroll();
  ASSERT_GT(scroll.m_total, 0);
  EXPECT_TRUE(m_pane.GetScrollUpRect().IsRectEmpty());
  EXPECT_FALSE(m_pane.GetScrollDownRect().IsRectEmpty());
  const int topAtTop = m_pane.GetTasksRect().top;

  m_pane.SendMessage(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(1, scroll.m_pos);
  EXPECT_FALSE(m_pane.GetScrollUpRect().IsRectEmpty());
  // The up button takes its height and a one pixel gap from the top of the task area: a button 10
  // pixels high would move the top down by 11.
  EXPECT_EQ(topAtTop + m_pane.GetScrollUpRect().Height() + 1, m_pane.GetTasksRect().top);

  m_pane.SendMessage(WM_VSCROLL, SB_TOP);
  EXPECT_TRUE(m_pane.GetScrollUpRect().IsRectEmpty());
  EXPECT_EQ(topAtTop, m_pane.GetTasksRect().top);

  // At the last position nothing is left below, so the down button disappears just as the up
  // button does at the top.
  m_pane.SendMessage(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(scroll.GetMaxPos(), scroll.m_pos);
  EXPECT_TRUE(m_pane.GetScrollDownRect().IsRectEmpty());
}

TEST_F(TasksPaneWindowTest, TheScrollTimerStepsWhileTheCursorStaysOnItsButtonThenStops) {
  FillGroup(L"Mail", 40);
  const TasksPaneScroll& scroll = m_pane.GetScroll();
  const CPoint onDown = m_pane.GetScrollDownRect().CenterPoint();
  CPoint onDownOnScreen = onDown;
  m_pane.ClientToScreen(&onDownOnScreen);
  CPoint offButtons = m_pane.GetTasksRect().CenterPoint();
  m_pane.ClientToScreen(&offButtons);

  // A timer message carries no position, so the real cursor has to be put on the button. The mouse
  // message that follows is what starts the repeat.
  ASSERT_TRUE(::SetCursorPos(onDownOnScreen.x, onDownOnScreen.y));
  Mouse(WM_MOUSEMOVE, onDown);
  // Ticks are sent by hand and no messages are pumped, so exactly two arrive and the position goes
  // from 0 to 2.
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kScrollButtonTimer);
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kScrollButtonTimer);
  EXPECT_EQ(2, scroll.m_pos);

  // Off the button the next tick ends the repeat: later ticks move nothing,
  // even with the cursor back, until the mouse moves onto the button again.
  ASSERT_TRUE(::SetCursorPos(offButtons.x, offButtons.y));
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kScrollButtonTimer);
  EXPECT_EQ(2, scroll.m_pos);
  // KillTimer fails when there is no such timer, so FALSE proves that the pane has already stopped
  // it.
  EXPECT_FALSE(::KillTimer(m_pane.GetSafeHwnd(), CDovoTasksPane::kScrollButtonTimer));
  ASSERT_TRUE(::SetCursorPos(onDownOnScreen.x, onDownOnScreen.y));
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kScrollButtonTimer);
  EXPECT_EQ(2, scroll.m_pos);

  const CPoint onUp = m_pane.GetScrollUpRect().CenterPoint();
  CPoint onUpOnScreen = onUp;
  m_pane.ClientToScreen(&onUpOnScreen);
  ASSERT_TRUE(::SetCursorPos(onUpOnScreen.x, onUpOnScreen.y));
  Mouse(WM_MOUSEMOVE, onUp);
  // Here success proves that moving onto the up button started the timer. It also removes the
  // timer, but the tick sent next still scrolls from 2 to 1, since the pane goes by its own state.
  EXPECT_TRUE(::KillTimer(m_pane.GetSafeHwnd(), CDovoTasksPane::kScrollButtonTimer));
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kScrollButtonTimer);
  EXPECT_EQ(1, scroll.m_pos);
}

TEST_F(TasksPaneWindowTest, ARecentFileTitleIsTheSystemsTitleOfThePath) {
  CStringArray paths;
  paths.Add(L"");
  paths.Add(L"C:\\Mail\\Archive\\inbox.mbx");
  paths.Add(L"C:\\Mail\\in*box.mbx");
  // The text set beforehand shows that a failed call leaves the caller's string as it was.
  CString title = L"kept";
  EXPECT_FALSE(m_pane.GetRecentFileTitle(paths, 0, title));
  EXPECT_STREQ(L"kept", static_cast<LPCWSTR>(title));
  ASSERT_TRUE(m_pane.GetRecentFileTitle(paths, 1, title));
  // The expected title is asked from the system, because whether it includes the extension depends
  // on the user's Explorer settings. The two looser checks further down hold either way.
  WCHAR expected[512] = {};
  ASSERT_EQ(0, ::GetFileTitleW(paths[1], expected, 512));
  EXPECT_STREQ(expected, static_cast<LPCWSTR>(title));
  EXPECT_NE(nullptr, wcsstr(title, L"inbox"));
  EXPECT_EQ(nullptr, wcschr(title, L'\\'));
  title = L"kept";
  // An asterisk is not allowed in a file name, so the system has no title for this path and the
  // call fails.
  EXPECT_FALSE(m_pane.GetRecentFileTitle(paths, 2, title));
  EXPECT_STREQ(L"kept", static_cast<LPCWSTR>(title));
}

TEST_F(TasksPaneWindowTest, TheWheelScrollsAStartedNotchARow) {
  FillGroup(L"Mail", 40);
  // The high word carries the thumb's position, so this jumps to row 5 and leaves room to scroll
  // both ways.
  m_pane.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5));
  ASSERT_EQ(5, m_pane.GetScroll().m_pos);
  // One notch is 120, so 240 is two notches away from the user: 5 - 2 = 3.
  m_pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(50, 50));
  EXPECT_EQ(3, m_pane.GetScroll().m_pos);
  // A quarter of a notch towards the user still counts as a whole row: 3 + 1 = 4. The cast keeps
  // the sign bits of -30 in the 16-bit high word.
  m_pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-30)), MAKELPARAM(50, 50));
  EXPECT_EQ(4, m_pane.GetScroll().m_pos);
}

TEST_F(TasksPaneWindowTest, AClickPostsTheCommandOnceAndADragOffClicksNothing) {
  const int group = FillGroup(L"Mail", 2);
  const CPoint onOpen = m_pane.GetTask(group, 0)->m_rect.CenterPoint();
  const CPoint onSave = m_pane.GetTask(group, 1)->m_rect.CenterPoint();

  // The button goes down on one task and up on another. Neither may post its command, so the task
  // pressed has to be the task released on.
  Mouse(WM_MOUSEMOVE, onOpen);
  Mouse(WM_LBUTTONDOWN, onOpen);
  Mouse(WM_MOUSEMOVE, onSave);
  Mouse(WM_LBUTTONUP, onSave);
  EXPECT_TRUE(DrainCommands().empty());

  Mouse(WM_MOUSEMOVE, onOpen);
  Mouse(WM_LBUTTONDOWN, onOpen);
  Mouse(WM_LBUTTONUP, onOpen);
  // Comparing the whole list checks both the id and that it was posted a single time.
  EXPECT_EQ(std::vector<UINT>{kOpen}, DrainCommands());
}

TEST_F(TasksPaneWindowTest, ADisabledTaskNeverTurnsHot) {
  const int group = FillGroup(L"Mail", 1);
  CDovoTasksPaneTask* task = m_pane.GetTask(group, 0);
  task->m_bEnabled = FALSE;
  Mouse(WM_MOUSEMOVE, task->m_rect.CenterPoint());
  EXPECT_EQ(nullptr, m_pane.GetHotTask());
  task->m_bEnabled = TRUE;
  // The same point as before: the pane has to judge the task anew on each move, even if the mouse
  // has not changed place.
  Mouse(WM_MOUSEMOVE, task->m_rect.CenterPoint());
  EXPECT_EQ(task, m_pane.GetHotTask());
}

TEST_F(TasksPaneWindowTest, ACaptionClickAnimatesAndASecondClickReverses) {
  if (dovoGlobalData.m_remoteSession) GTEST_SKIP() << "no animation over a remote session";
  const int group = FillGroup(L"Mail", 4);
  CDovoTasksPaneGroup* mail = m_pane.GetGroup(group);
  // Measured while the group is open, as the height the animation starts from and must return to.
  const int fullHeight = mail->m_rectGroup.Height();
  const CPoint onCaption = mail->m_rect.CenterPoint();

  Mouse(WM_MOUSEMOVE, onCaption);
  Mouse(WM_LBUTTONDOWN, onCaption);
  Mouse(WM_LBUTTONUP, onCaption);
  // The collapsed flag changes with the click itself, while the height shown still starts at the
  // full value and shrinks with the timer.
  EXPECT_TRUE(mail->m_bIsCollapsed);
  EXPECT_EQ(mail, m_pane.GetAnimatedGroup());
  EXPECT_EQ(fullHeight, m_pane.GetAnimatedHeight());

  s_now += 30;
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kAnimationTimer);
  const int shrunk = m_pane.GetAnimatedHeight();
  // One tick, 30 later on the clock, takes off exactly one row's height.
  EXPECT_EQ(fullHeight - m_pane.GetRowHeight(), shrunk);

  // Clicks again in the middle of the collapse. The caption has stayed in place, so the point
  // worked out earlier still hits it.
  Mouse(WM_MOUSEMOVE, onCaption);
  Mouse(WM_LBUTTONDOWN, onCaption);
  Mouse(WM_LBUTTONUP, onCaption);
  EXPECT_FALSE(mail->m_bIsCollapsed);
  s_now += 30;
  m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kAnimationTimer);
  EXPECT_GT(m_pane.GetAnimatedHeight(), 0);
  // The timer runs until the group is fully open, then ends.
  for (int tick = 0; tick < 50 && m_pane.GetAnimatedGroup() != nullptr; ++tick) {
    // The loop's limit of 50 ticks makes an animation that never ends fail the checks below
    // instead of hanging the test.
    s_now += 30;
    m_pane.SendMessage(WM_TIMER, CDovoTasksPane::kAnimationTimer);
  }
  EXPECT_EQ(nullptr, m_pane.GetAnimatedGroup());
  EXPECT_EQ(fullHeight, mail->m_rectGroup.Height());
}

TEST_F(TasksPaneWindowTest, OverARemoteSessionGroupsCollapseAtOnce) {
  const int group = FillGroup(L"Mail", 4);
  CDovoTasksPaneGroup* mail = m_pane.GetGroup(group);
  const BOOL remote = dovoGlobalData.m_remoteSession;
  // Pretends to be remote on any machine. The flag belongs to the whole process, so it is restored
  // before the checks.
  dovoGlobalData.m_remoteSession = TRUE;
  m_pane.RecalcAndRedraw(FALSE);
  m_pane.ToggleGroup(mail, FALSE);
  dovoGlobalData.m_remoteSession = remote;
  EXPECT_TRUE(mail->m_bIsCollapsed);
  EXPECT_EQ(nullptr, m_pane.GetAnimatedGroup());
  EXPECT_EQ(0, mail->m_rectGroup.Height());
}

TEST_F(TasksPaneWindowTest, TabFromTheLastElementStaysThereAndShiftTabReachesTheCaption) {
  const int group = FillGroup(L"Mail", 2);
  m_pane.SetFocus();
  // The keyboard order is the caption, then its tasks. A reset starts at the first element, which
  // is the caption.
  m_pane.ResetKeyboardFocus();
  EXPECT_EQ(m_pane.GetGroup(group), m_pane.GetFocusedCaption());
  m_pane.FocusNextElement();
  EXPECT_EQ(m_pane.GetTask(group, 0), m_pane.GetFocusedTask());
  // Two steps from the first task: one reaches the last task, the other finds nothing behind it
  // and stays, without wrapping round to the caption.
  m_pane.FocusNextElement();
  m_pane.FocusNextElement();
  EXPECT_EQ(m_pane.GetTask(group, 1), m_pane.GetFocusedTask());
  m_pane.FocusPrevElement();
  m_pane.FocusPrevElement();
  EXPECT_EQ(m_pane.GetGroup(group), m_pane.GetFocusedCaption());
  EXPECT_EQ(nullptr, m_pane.GetFocusedTask());
  EXPECT_FALSE(m_pane.OnKeyboard(VK_RIGHT));
}

TEST_F(TasksPaneWindowTest, PagesVisitedThenBackTwiceAndANewPageLeaveAShortHistory) {
  // With the page made at creation this gives pages 0 to 3.
  for (int page = 1; page <= 3; ++page) m_pane.AddPage(L"Page");
  // The history grows from 0 to 0, 1 and then 0, 1, 2. Going back twice returns to its first
  // entry, and visiting page 3 from there drops 1 and 2, which leaves 0, 3 with the position at 1.
  m_pane.SetActivePage(1);
  m_pane.SetActivePage(2);
  m_pane.GoBack();
  m_pane.GoBack();
  m_pane.SetActivePage(3);
  const TasksPaneHistory& history = m_pane.GetHistory();
  ASSERT_EQ(2, history.GetCount());
  EXPECT_EQ(0, history.GetAt(0));
  EXPECT_EQ(3, history.GetAt(1));
  EXPECT_EQ(1, history.GetPosition());
  EXPECT_FALSE(history.CanGoForward());
  CString text;
  m_pane.GetWindowText(text);
  EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(text));
}

TEST_F(TasksPaneWindowTest, PaintsEachTaskInsideItsOwnRectangle) {
  const int group = FillGroup(L"Mail", 1);
  m_pane.GetTask(group, 0)->m_strName = L"A task whose name runs far past the right edge of its row";
  m_pane.AddTask(m_pane.AddGroup(0, L"Closed"), L"Hidden", -1, kSave);
  m_pane.ToggleGroup(m_pane.GetGroup(1), TRUE);
  CRect client;
  m_pane.GetClientRect(client);
  // Paints into memory, so the picture does not depend on what covers the window on the screen.
  wintest::MemoryCanvas canvas(client.Size());
  ASSERT_TRUE(canvas.valid());
  m_pane.DoPaint(CDC::FromHandle(canvas.dc()));
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/tasks-pane.png"));
  // The collapsed group shows its caption only.
  EXPECT_TRUE(m_pane.GetTask(1, 0)->m_rect.IsRectEmpty());

  const CRect task = m_pane.GetTask(group, 0)->m_rect;
  SpillingLook spilling;
  wintest::MemoryCanvas spilled(client.Size());
  m_pane.DoPaint(CDC::FromHandle(spilled.dc()));
  const COLORREF red = RGB(255, 0, 0);
  // Every pixel of the task is red, and the strips to its left and right have none. So the band,
  // 40 pixels too wide on both sides, was clipped to the task's rectangle.
  EXPECT_EQ(task.Width() * task.Height(), spilled.countPixels(red, task));
  EXPECT_EQ(0, spilled.countPixels(red, CRect(0, task.top, task.left, task.bottom)));
  EXPECT_EQ(0, spilled.countPixels(red, CRect(task.right, task.top, client.right, task.bottom)));
}

// The keyboard's element shows its focus rectangle only while the focus
// is in the pane.
TEST_F(TasksPaneWindowTest, TheFocusRectangleShowsOnlyWhileThePaneIsActive) {
  const int group = FillGroup(L"Mail", 2);
  m_pane.SetFocus();
  m_pane.ResetKeyboardFocus();
  CRect client;
  m_pane.GetClientRect(client);
  const auto focusRects = [&]() {
    // A change of the active state repaints the window: only the paint
    // below is noted.
    m_pane.OnUpdateCmdUI(m_frame, FALSE);
    // Lives for this one paint only, so each call starts with an empty list, and the list is
    // returned before the look goes away.
    FocusNotingLook look;
    wintest::MemoryCanvas canvas(client.Size());
    m_pane.DoPaint(CDC::FromHandle(canvas.dc()));
    return look.m_focusRects;
  };
  EXPECT_EQ(focusRects(), std::vector<CRect>{m_pane.GetGroup(group)->m_rect});
  EXPECT_TRUE(m_pane.IsActive());
  m_pane.FocusNextElement();
  EXPECT_EQ(focusRects(), std::vector<CRect>{m_pane.GetTask(group, 0)->m_rect});

  // Moving the focus to the frame stops the drawing only. The pane still remembers the first task
  // as its keyboard element.
  m_frame->SetFocus();
  EXPECT_EQ(focusRects(), std::vector<CRect>{});
  EXPECT_FALSE(m_pane.IsActive());
  EXPECT_EQ(m_pane.GetTask(group, 0), m_pane.GetFocusedTask());
}

TEST_F(TasksPaneWindowTest, AUserToolLeavesTheTasksAfterItToTheirOwnHandlers) {
  CDovoUserToolsManager tools(0, 33000, 33009);
  CDovoUserToolsManager* const previous = CDovoUserToolsManager::s_instance;
  // Points the shared instance at a local object, so the old pointer has to be back before this
  // function ends. No assertion that could return early stands in between.
  CDovoUserToolsManager::s_instance = &tools;
  const int group = m_pane.AddGroup(0, L"Tools");
  m_pane.AddTask(group, L"Editor", -1, 33000);
  m_pane.AddTask(group, L"Open", -1, kOpen);
  // No handler of the frame enables either command.
  m_pane.OnUpdateCmdUI(m_frame, TRUE);
  CDovoUserToolsManager::s_instance = previous;
  // The TRUE passed to the update disables commands without a handler. The user tool stays enabled
  // regardless, and the task after it must not inherit that exemption.
  EXPECT_TRUE(m_pane.GetTask(group, 0)->m_bEnabled);
  EXPECT_FALSE(m_pane.GetTask(group, 1)->m_bEnabled);
}

}  // namespace
