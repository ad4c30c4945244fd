#pragma once
#include <afxwin.h>

#include <vector>

class CDovoTasksPaneGroup;
class CDovoTasksPaneTask;

// The spacing of a tasks pane, each the pane's own value or the look's.
struct TasksPaneMetrics {
  int vertMargin = 0;
  int horzMargin = 0;
  int groupSpacing = 0;
  int groupCaptionHeight = 0;
  int groupCaptionIndent = 0;
  int groupCaptionExtraHeight = 0;
  int taskMinHeight = 0;
  int taskExtraSpace = 0;
  int taskIndent = 0;
  int iconTextGap = 0;
  int taskSpacing = 0;
};

// The text measures the layout needs; a window answers from its fonts, a
// test from fixed numbers.
class TasksPaneMeasure {
 public:
  virtual ~TasksPaneMeasure() = default;
  // The text height of the pane's bold font: the height of a scroll row.
  virtual int RowTextHeight() = 0;
  // A caption's text height in the bold UI font.
  virtual int CaptionTextHeight(const CString& text) = 0;
  // A task's text height in the underline UI font: on one line, or wrapped
  // at `width` pixels.
  virtual int TaskTextHeight(const CString& text, int width, BOOL wrap) = 0;
};

// What the layout of a page depends on besides its groups.
struct TasksPaneLayoutSettings {
  CRect tasksRect;
  int scrollPos = 0;
  int scrollTotal = 0;
  CSize iconSize;
  BOOL canCollapse = TRUE;
  BOOL toolBoxMode = FALSE;
  // The pane sets its own caption height.
  BOOL ownCaptionHeight = FALSE;
  BOOL windowsUseTaskOffsets = TRUE;
  CSize windowMargins{1, 1};
  BOOL wrapTasks = FALSE;
  BOOL wrapLabels = FALSE;
  BOOL animationEnabled = FALSE;
  const CDovoTasksPaneGroup* animatedGroup = nullptr;
  int animatedHeight = 0;
};

// Where a hosted window goes, and whether it shows there.
struct TasksPaneWindowPlacement {
  HWND window = nullptr;
  CRect rect;
  BOOL show = FALSE;
  // Moved even while hidden (a tool box keeps its pages in place).
  BOOL move = FALSE;
};

// The pixels of a hosted window that lie above the tasks area (0 when it
// is out of view).
struct TasksPaneWindowScroll {
  HWND window = nullptr;
  int hiddenPixels = 0;
};

struct TasksPaneLayoutResult {
  int rowHeight = 0;
  // Pixels of the animated group cut off this time.
  int animationHiddenHeight = 0;
  // The unscrolled bottom of the content plus the bottom margin; 0 when
  // there was nothing to lay out.
  int contentHeight = 0;
  std::vector<TasksPaneWindowPlacement> windows;
  std::vector<TasksPaneWindowScroll> windowScrolls;
};

// Lays out the groups of one page from the top of the tasks area, shifted
// up by the scroll position. A measuring pass (calcHeightOnly) writes no
// rectangle and places no window.
TasksPaneLayoutResult LayOutTasksPage(const std::vector<CDovoTasksPaneGroup*>& groups,
                                      const TasksPaneLayoutSettings& settings, const TasksPaneMetrics& metrics,
                                      TasksPaneMeasure& measure, BOOL calcHeightOnly);
