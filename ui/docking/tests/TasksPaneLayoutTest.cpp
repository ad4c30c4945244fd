/*
 * Runs the page layout on hand-built groups and tasks and compares the rectangles it writes into
 * them, without creating a window. The fixture holds the inputs: settings, metrics and a measure
 * with fixed text heights, so the expected coordinates follow from plain addition. A test changes
 * what it needs and calls LayOut; heights, window moves and window scrolls come back in the
 * result. Groups and tasks keep their rectangles between passes, so a test that lays out twice
 * must read the first pass before it starts the second.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/TasksPaneLayout.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// Every caption 16 pixels high, every line of text 14 (no text 0), wrapped
// text 10 pixels a character.
class FixedMeasure : public TasksPaneMeasure {
 public:
  int RowTextHeight() override { return 16; }
  int CaptionTextHeight(const CString&) override { return 16; }
  int TaskTextHeight(const CString& text, int width, BOOL wrap) override {
    // Stored before the early returns, so the width offered can be read even for text that is
    // empty or not wrapped.
    m_lastWidth = width;
    if (text.IsEmpty()) return 0;
    if (!wrap || width <= 0) return 14;
    // Rounds up to whole lines: 200 pixels of text in a width of 131 give (200 + 130) / 131 = 2
    // lines, or 28 pixels.
    const int lines = (text.GetLength() * 10 + width - 1) / width;
    return 14 * (lines > 0 ? lines : 1);
  }
  int m_lastWidth = -1;
};

TasksPaneMetrics LookMetrics() {
  TasksPaneMetrics metrics;
  metrics.vertMargin = 12;
  metrics.horzMargin = 12;
  metrics.groupSpacing = 15;
  metrics.groupCaptionHeight = 25;
  metrics.groupCaptionIndent = 13;
  metrics.groupCaptionExtraHeight = 7;
  metrics.taskIndent = 12;
  metrics.iconTextGap = 5;
  metrics.taskSpacing = 4;
  return metrics;
}

class TasksPaneLayoutTest : public ::testing::Test {
 protected:
  // With the margins of 12 taken off, content runs from 12 to 188 across and from 12 to 388 down.
  TasksPaneLayoutTest() { m_settings.tasksRect.SetRect(0, 0, 200, 400); }

  CDovoTasksPaneGroup& AddGroup(LPCTSTR caption) {
    // Groups live on the heap, so the references handed out and the raw pointers in m_groups stay
    // valid while both vectors grow.
    m_owned.push_back(std::make_unique<CDovoTasksPaneGroup>(nullptr, caption));
    m_groups.push_back(m_owned.back().get());
    return *m_owned.back();
  }
  static CDovoTasksPaneTask& AddTask(CDovoTasksPaneGroup& group, LPCTSTR name, UINT command = 100,
                                     HWND window = nullptr, int windowHeight = 0) {
    // Command 0 makes the task a label; a window handle makes it the host of that window,
    // windowHeight pixels high.
    group.m_tasks.push_back(std::make_unique<CDovoTasksPaneTask>(&group, name, -1, command, 0, window, windowHeight));
    return *group.m_tasks.back();
  }
  TasksPaneLayoutResult LayOut(BOOL calcHeightOnly = FALSE) {
    return LayOutTasksPage(m_groups, m_settings, m_metrics, m_measure, calcHeightOnly);
  }

  TasksPaneLayoutSettings m_settings;
  TasksPaneMetrics m_metrics = LookMetrics();
  FixedMeasure m_measure;
  // Owns the groups, while m_groups lists the same ones in page order in the form the layout
  // takes.
  std::vector<std::unique_ptr<CDovoTasksPaneGroup>> m_owned;
  std::vector<CDovoTasksPaneGroup*> m_groups;
};

TEST_F(TasksPaneLayoutTest, StacksCaptionsAndTasksInsideTheMargins) {
  CDovoTasksPaneGroup& mail = AddGroup(L"Mail");
  CDovoTasksPaneTask& open = AddTask(mail, L"Open");
  CDovoTasksPaneTask& save = AddTask(mail, L"Save");
  CDovoTasksPaneGroup& other = AddGroup(L"Other");
  CDovoTasksPaneTask& close = AddTask(other, L"Close");

  // Down the page: caption 12 to 37, a spacing of 4, a task of 14 to 55, 4 more, a task to 73, and
  // 4 more end the group at 77. The group spacing of 15 then puts the next caption at 92. Tasks
  // are indented by 12 on both sides, from 24 to 176.
  const TasksPaneLayoutResult result = LayOut();

  EXPECT_EQ(16, result.rowHeight);
  EXPECT_EQ(CRect(12, 12, 188, 37), mail.m_rect);
  EXPECT_EQ(CRect(24, 41, 176, 55), open.m_rect);
  EXPECT_EQ(CRect(24, 59, 176, 73), save.m_rect);
  EXPECT_EQ(CRect(12, 37, 188, 77), mail.m_rectGroup);
  EXPECT_EQ(CRect(12, 92, 188, 117), other.m_rect);
  EXPECT_EQ(CRect(24, 121, 176, 135), close.m_rect);
  // The last group's trailing spacing gives way to the bottom margin.
  EXPECT_EQ(154 + 12 - 15, result.contentHeight);
}

TEST_F(TasksPaneLayoutTest, AMeasuringPassWritesNoRectangleAndGivesTheSameHeight) {
  CDovoTasksPaneGroup& mail = AddGroup(L"Mail");
  CDovoTasksPaneTask& open = AddTask(mail, L"Open");
  // The measuring pass has to come first, since a normal pass would fill the rectangles that must
  // still be null here.
  const int measured = LayOut(TRUE).contentHeight;
  EXPECT_TRUE(mail.m_rect.IsRectNull());
  EXPECT_TRUE(open.m_rect.IsRectNull());
  EXPECT_EQ(LayOut().contentHeight, measured);
}

TEST_F(TasksPaneLayoutTest, ACollapsedGroupKeepsItsCaptionOnlyUnlessItCannotCollapse) {
  CDovoTasksPaneGroup& mail = AddGroup(L"Mail");
  CDovoTasksPaneTask& open = AddTask(mail, L"Open");
  mail.m_bIsCollapsed = TRUE;
  LayOut();
  EXPECT_EQ(CRect(12, 12, 188, 37), mail.m_rect);
  // The task area shrinks to no height, one pixel above the caption's bottom edge at 37.
  EXPECT_EQ(CRect(12, 36, 188, 36), mail.m_rectGroup);
  EXPECT_TRUE(open.m_rect.IsRectEmpty());

  // The collapsed flag stays set; with collapsing switched off the layout ignores it and places
  // the task as in an open group.
  m_settings.canCollapse = FALSE;
  LayOut();
  EXPECT_EQ(CRect(24, 41, 176, 55), open.m_rect);
}

TEST_F(TasksPaneLayoutTest, AGroupWithoutCaptionHasNoCaptionRowAndNeverCollapses) {
  CDovoTasksPaneGroup& plain = AddGroup(L"");
  CDovoTasksPaneTask& open = AddTask(plain, L"Open");
  plain.m_bIsCollapsed = TRUE;
  LayOut();
  EXPECT_EQ(0, plain.m_rect.Height());
  // Without a caption row the task starts at the margin plus one task spacing, 12 + 4 = 16.
  EXPECT_EQ(CRect(24, 16, 176, 30), open.m_rect);
}

TEST_F(TasksPaneLayoutTest, ABottomGroupSitsAtTheBottomOnlyWhileNothingScrolls) {
  AddTask(AddGroup(L"Mail"), L"Open");
  CDovoTasksPaneGroup& details = AddGroup(L"Details");
  CDovoTasksPaneTask& size = AddTask(details, L"Size", 0);
  details.m_bIsBottom = TRUE;

  LayOut();
  // The area's 400 less the bottom margin of 12 is 388, and the last task ends one spacing of 4
  // above that.
  EXPECT_EQ(388, details.m_rectGroup.bottom);
  EXPECT_EQ(CRect(24, 388 - 4 - 14, 176, 388 - 4), size.m_rect);

  // With a scroll range the group goes back into the flow: the first group ends at 59, and the
  // spacing of 15 gives 74.
  m_settings.scrollTotal = 3;
  LayOut();
  EXPECT_EQ(CRect(12, 74, 188, 99), details.m_rect);
}

TEST_F(TasksPaneLayoutTest, AHostedWindowScrolledHalfOutIsClippedAndReportsItsHiddenPart) {
  // A made-up handle that the test only compares as a value.
  const HWND window = reinterpret_cast<HWND>(0x1234);
  CDovoTasksPaneTask& host = AddTask(AddGroup(L""), L"", 0, window, 100);
  // The position counts rows of 16 pixels, so 3 moves the content up by 48.
  m_settings.scrollPos = 3;

  const TasksPaneLayoutResult result = LayOut();

  // Its top would be at 12 - 3 * 16 + 4 = -32.
  EXPECT_EQ(CRect(24, 1, 176, 68), host.m_rect);
  ASSERT_EQ(1u, result.windowScrolls.size());
  EXPECT_EQ(window, result.windowScrolls[0].window);
  // The visible part starts at y = 1, so of the 100 pixels from -32 to 68 the first 33 are hidden
  // and 67 remain.
  EXPECT_EQ(33, result.windowScrolls[0].hiddenPixels);
  ASSERT_EQ(1u, result.windows.size());
  EXPECT_TRUE(result.windows[0].show);
  EXPECT_EQ(CRect(24, 1, 176, 68), result.windows[0].rect);
}

TEST_F(TasksPaneLayoutTest, AHostedWindowOfACollapsedGroupHidesButAToolBoxStillMovesIt) {
  const HWND window = reinterpret_cast<HWND>(0x1234);
  CDovoTasksPaneGroup& group = AddGroup(L"Tools");
  AddTask(group, L"", 0, window, 60);
  group.m_bIsCollapsed = TRUE;

  // The window still gets an entry in the result, which tells the caller to hide it and leave it
  // where it is.
  TasksPaneLayoutResult result = LayOut();
  ASSERT_EQ(1u, result.windows.size());
  EXPECT_FALSE(result.windows[0].show);
  EXPECT_FALSE(result.windows[0].move);

  m_settings.toolBoxMode = TRUE;
  // Without extra caption height, task offsets and window margins, the window takes the full width
  // between the page margins and starts right at the caption's bottom edge, 12 + 16 + 5 = 33.
  m_metrics.groupCaptionExtraHeight = 0;
  m_settings.windowsUseTaskOffsets = FALSE;
  m_settings.windowMargins = CSize(0, 0);
  result = LayOut();
  ASSERT_EQ(1u, result.windows.size());
  EXPECT_FALSE(result.windows[0].show);
  EXPECT_TRUE(result.windows[0].move);
  // A tool box caption is 18 high or its text and at least 5 more.
  EXPECT_EQ(CRect(12, 12 + 21, 188, 12 + 21 + 60), result.windows[0].rect);
}

TEST_F(TasksPaneLayoutTest, NarrowWindowsTakeTheirAlignment) {
  // The row is 152 wide, from 24 to 176. Alignment 0 ignores the window's own width and fills it;
  // 1 keeps the 50 pixels at the left, 2 at the right, and 3 centres them at 24 + (152 - 50) / 2 =
  // 75.
  struct Case {
    int align;
    CRect expected;
  } const cases[] = {
      {0, CRect(24, 16, 176, 56)},
      {1, CRect(24, 16, 74, 56)},
      {2, CRect(126, 16, 176, 56)},
      {3, CRect(75, 16, 125, 56)},
  };
  CDovoTasksPaneTask& host = AddTask(AddGroup(L""), L"", 0, reinterpret_cast<HWND>(0x1234), 40);
  host.m_nWindowWidth = 50;
  for (const Case& c : cases) {
    host.m_nWindowAlign = c.align;
    LayOut();
    EXPECT_EQ(c.expected, host.m_rect) << c.align;
  }
}

TEST_F(TasksPaneLayoutTest, RowsAreAtLeastTheIconTheMinimumAndForASeparatorTen) {
  CDovoTasksPaneGroup& group = AddGroup(L"");
  CDovoTasksPaneTask& line = AddTask(group, L"", 0);
  line.m_bIsSeparator = TRUE;
  m_measure.m_lastWidth = -1;
  struct Case {
    CSize icon;
    int minHeight;
    CString name;
    BOOL separator;
    int expected;
  } const cases[] = {
      {CSize(0, 0), 0, L"", TRUE, 10},
      {CSize(16, 20), 0, L"Open", FALSE, 20},
      {CSize(0, 0), 30, L"Open", FALSE, 30},
      {CSize(0, 0), 0, L"Open", FALSE, 14},
  };
  // Each case sets all four inputs, so nothing carries over from the case before.
  for (const Case& c : cases) {
    m_settings.iconSize = c.icon;
    m_metrics.taskMinHeight = c.minHeight;
    line.m_strName = c.name;
    line.m_bIsSeparator = c.separator;
    LayOut();
    EXPECT_EQ(c.expected, line.m_rect.Height()) << c.name.GetString() << " " << c.minHeight;
  }
}

TEST_F(TasksPaneLayoutTest, WrappedTasksMeasureTheirTextBesideTheIcon) {
  CDovoTasksPaneGroup& group = AddGroup(L"");
  CDovoTasksPaneTask& task = AddTask(group, L"Twenty characters...");
  m_settings.iconSize = CSize(16, 16);
  m_settings.wrapTasks = TRUE;
  LayOut();
  // (188 - 12) - (12 + 12 + 16 + 5) pixels for 200 pixels of text.
  EXPECT_EQ(131, m_measure.m_lastWidth);
  EXPECT_EQ(28, task.m_rect.Height());

  // Labels follow their own switch.
  task.m_uiCommandID = 0;
  // Command 0 has made the task a label, which wrapTasks does not reach: one line of 14, raised to
  // the icon's 16.
  LayOut();
  EXPECT_EQ(16, task.m_rect.Height());
}

TEST_F(TasksPaneLayoutTest, TheAnimatedGroupShowsOnlyItsAnimatedHeight) {
  CDovoTasksPaneGroup& group = AddGroup(L"Mail");
  AddTask(group, L"Open");
  CDovoTasksPaneTask& save = AddTask(group, L"Save");
  AddTask(AddGroup(L"Other"), L"Close");
  // The animated height wins over the collapsed flag, so part of the tasks still shows.
  group.m_bIsCollapsed = TRUE;
  m_settings.animationEnabled = TRUE;
  m_settings.animatedGroup = &group;
  m_settings.animatedHeight = 25;

  const TasksPaneLayoutResult result = LayOut();

  EXPECT_EQ(CRect(12, 37, 188, 62), group.m_rectGroup);
  // The whole task area would run from 37 to 77; the animated 25 pixels end it at 62. Save would
  // reach 73 and is cut one pixel above that edge, and the next group moves up to follow the
  // shortened area.
  EXPECT_EQ(CRect(24, 59, 176, 61), save.m_rect);
  EXPECT_EQ(77 - 62, result.animationHiddenHeight);
  EXPECT_EQ(62 + 15, m_groups[1]->m_rect.top);
}

}  // namespace
