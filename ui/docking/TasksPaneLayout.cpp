/*
 * Computes the rectangles of a tasks page in one pass from top to bottom. A running y starts above
 * the area by the scrolled distance, and each caption, task and gap moves it on. A full pass
 * stores the rectangles in the groups and tasks, then may shift the last group to the bottom, and
 * finally lists the placements of the hosted windows from the finished rectangles. A measuring
 * pass advances the same y but writes no rectangles, so any write to a group or task has to stay
 * behind the `m_calcOnly` check.
 */
#include "ui/docking/TasksPaneLayout.h"

#include <algorithm>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"

namespace {

// One pass over a page: the running y and what it has found.
class PageLayout {
 public:
  // The settings, metrics and measure are kept as references, so they have to outlive this object.
  PageLayout(const TasksPaneLayoutSettings& settings, const TasksPaneMetrics& metrics, TasksPaneMeasure& measure,
             BOOL calcHeightOnly)
      : m_settings(settings), m_metrics(metrics), m_measure(measure), m_calcOnly(calcHeightOnly) {
    // `m_area` is the tasks rectangle without its margins and positions the content; the full
    // rectangle is still used to clip hosted windows.
    m_area = settings.tasksRect;
    m_area.DeflateRect(metrics.horzMargin, metrics.vertMargin);
  }

  TasksPaneLayoutResult Run(const std::vector<CDovoTasksPaneGroup*>& groups) {
    const CRect& tasks = m_settings.tasksRect;
    // The result stays all zero here, with no windows listed.
    if (groups.empty() || tasks.left < 0 || tasks.top < 0 || tasks.right <= tasks.left || tasks.bottom <= tasks.top) {
      return m_result;
    }
    m_result.rowHeight = std::max(static_cast<int>(m_settings.iconSize.cy), m_measure.RowTextHeight());
    // The scroll position counts rows, not pixels, so the row height must be known first. With an
    // area top of 12, position 2 and rows of 16, y starts at -20.
    m_y = m_area.top - m_settings.scrollPos * m_result.rowHeight;
    for (CDovoTasksPaneGroup* group : groups) LayOutGroup(*group);
    if (!m_calcOnly) {
      // The shift has to precede PlaceWindows, which copies the task rectangles. It leaves `m_y`
      // alone, so the content height does not include it.
      MoveBottomGroupDown(groups);
      PlaceWindows(groups);
    }
    // Adding the scrolled distance back makes the height independent of the scroll position, and
    // the spacing after the last group is taken off. Starting at -20 with 100 pixels of content
    // and a spacing of 15, y ends at 95; 32 + 95 + 12 - 15 gives 124, which is 100 plus 12 above
    // and below.
    m_result.contentHeight =
        m_settings.scrollPos * m_result.rowHeight + m_y + m_metrics.vertMargin - m_metrics.groupSpacing;
    return m_result;
  }

 private:
  int CaptionHeight(const CDovoTasksPaneGroup& group) const {
    if (!group.HasCaption()) return 0;
    const int text = m_measure.CaptionTextHeight(group.m_strName);
    int offset = m_metrics.groupCaptionExtraHeight;
    int height = m_metrics.groupCaptionHeight;
    if (m_settings.toolBoxMode) {
      offset = std::max(offset, 5);
      if (!m_settings.ownCaptionHeight) height = 18;
    }
    // In tool box mode without an own height, a text of 13 gives max(18, 13 + 5) = 18, and a text
    // of 16 gives 21.
    return std::max(height, text + offset);
  }

  BOOL IsOpening(const CDovoTasksPaneGroup& group) const {
    return m_settings.animationEnabled && &group == m_settings.animatedGroup && m_settings.animatedHeight > 0;
  }

  BOOL IsShut(const CDovoTasksPaneGroup& group) const {
    // A collapsed group without a caption still counts as open.
    return m_settings.canCollapse && group.m_bIsCollapsed && group.HasCaption();
  }

  void LayOutGroup(CDovoTasksPaneGroup& group) {
    const int captionHeight = CaptionHeight(group);
    const int areaWidth = m_area.Width();
    if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < areaWidth - captionHeight &&
        group.m_sizeIcon.cy > captionHeight) {
      // An icon taller than the caption pushes the caption down by the difference, so a 32-pixel
      // icon over a 24-pixel caption adds 8. An icon too wide for the area adds nothing.
      m_y += group.m_sizeIcon.cy - captionHeight;
    }
    if (!m_calcOnly) group.m_rect.SetRect(m_area.left, m_y, m_area.right, m_y + captionHeight);
    m_y += captionHeight;
    const int bodyTop = m_y;
    // A collapsed group that is being animated still gets its tasks laid out in a full pass, cut
    // to the animated height; a measuring pass counts it as shut.
    if (!IsShut(group) || (IsOpening(group) && !m_calcOnly)) {
      LayOutTasks(group, bodyTop);
    } else if (!m_calcOnly) {
      LayOutCollapsed(group, bodyTop);
    }
    m_y += m_metrics.groupSpacing;
  }

  int WindowInset() const {
    return m_settings.windowsUseTaskOffsets ? m_metrics.taskIndent : static_cast<int>(m_settings.windowMargins.cx);
  }
  int WindowSpacing() const {
    return m_settings.windowsUseTaskOffsets ? m_metrics.taskSpacing : static_cast<int>(m_settings.windowMargins.cy);
  }

  static void AlignWindow(const CDovoTasksPaneTask& task, CRect& rect) {
    // Alignment 0 or a missing width leaves the window the full width.
    if (task.m_nWindowAlign == 0 || task.m_nWindowWidth <= 0) return;
    const int width = std::min(rect.Width(), task.m_nWindowWidth);
    switch (task.m_nWindowAlign) {
      case 1:
        rect.right = rect.left + width;
        break;
      case 2:
        rect.left = rect.right - width;
        break;
      case 3:
        // Centring a 60-pixel window in a 100-pixel rectangle moves its left edge by 20.
        rect.left += (rect.Width() - width) / 2;
        rect.right = rect.left + width;
        break;
      default:
        break;
    }
  }

  void LayOutTextTask(CDovoTasksPaneTask& task, BOOL first) {
    if (first) m_y += m_metrics.taskExtraSpace + m_metrics.taskSpacing;
    const int indent = m_metrics.taskIndent;
    // A task without a command id counts as a label and follows the label setting.
    const BOOL wrap = task.m_uiCommandID != 0 ? m_settings.wrapTasks : m_settings.wrapLabels;
    const int iconWidth = m_settings.iconSize.cx;
    const int iconHeight = m_settings.iconSize.cy;
    CRect rect;
    int height = 0;
    if (wrap) {
      // The indent is taken off on both sides, the icon and its gap only on the left: an area of
      // 200, indent 12, icon 16 and gap 6 leave 154.
      const int textWidth = (m_area.right - indent) - (m_area.left + indent + iconWidth + m_metrics.iconTextGap);
      height = m_measure.TaskTextHeight(task.m_strName, textWidth, TRUE);
      if (task.m_bIsSeparator) height = std::max(height, 10);
      height = std::max({height, iconHeight, m_metrics.taskMinHeight});
      rect.SetRect(m_area.left + indent, m_y, m_area.right - indent, m_y + height);
    } else {
      height = std::max({iconHeight, m_measure.TaskTextHeight(task.m_strName, 0, FALSE), m_metrics.taskMinHeight});
      if (task.m_bIsSeparator) height = std::max(height, 10);
      const int left = m_area.left + indent;
      // The right edge never falls left of the left edge, however narrow the area is.
      rect.SetRect(left, m_y, std::max(left, static_cast<int>(m_area.right) - indent), m_y + height);
    }
    if (!m_calcOnly) task.m_rect = rect;
    m_y += height + m_metrics.taskSpacing;
  }

  // TRUE when the next task counts as a group's first again.
  BOOL LayOutWindowTask(CDovoTasksPaneTask& task, BOOL first) {
    if (first && task.m_bVisible) m_y += WindowSpacing();
    if (!m_calcOnly) {
      const CRect& tasks = m_settings.tasksRect;
      const int height = task.m_bVisible ? task.m_nWindowHeight : 0;
      const int top = std::max(m_y, static_cast<int>(tasks.top) + 1);
      const int bottom = std::min(m_y + height, static_cast<int>(tasks.bottom));
      // For a visible window this is the part cut off at the top: with y at -30, a tasks top of 0
      // and a height of 100, the top is clamped to 1 and 31 pixels are hidden.
      const int hidden = task.m_nWindowHeight - ((m_y + height) - top);
      CRect rect(m_area.left, top, m_area.right, bottom);
      rect.DeflateRect(WindowInset(), 0);
      AlignWindow(task, rect);
      task.m_rect = rect;
      m_result.windowScrolls.push_back({task.m_hwndTask, rect.IsRectEmpty() ? 0 : hidden});
    }
    if (!task.m_bVisible) return first;
    m_y += task.m_nWindowHeight;
    // A text task that follows a visible window therefore gets the leading space of a first task
    // again.
    return TRUE;
  }

  void LayOutTasks(CDovoTasksPaneGroup& group, int bodyTop) {
    BOOL first = TRUE;
    for (const auto& owned : group.m_tasks) {
      CDovoTasksPaneTask& task = *owned;
      if (task.m_hwndTask == nullptr) {
        if (!task.m_bVisible) {
          if (!m_calcOnly) task.m_rect.SetRectEmpty();
        } else {
          LayOutTextTask(task, first);
          first = FALSE;
        }
      } else {
        first = LayOutWindowTask(task, first);
      }
      // `first` is still TRUE after a visible window but not after a text task, so this is the gap
      // below a window.
      if (first && task.m_bVisible) m_y += WindowSpacing();
      m_y += m_metrics.taskExtraSpace;
      ClipAnimation(group, task, bodyTop);
    }
    if (!m_calcOnly) group.m_rectGroup.SetRect(m_area.left, bodyTop, m_area.right, m_y);
  }

  void ClipAnimation(const CDovoTasksPaneGroup& group, CDovoTasksPaneTask& task, int bodyTop) {
    if (m_calcOnly || !m_settings.animationEnabled || &group != m_settings.animatedGroup) return;
    // While the tasks so far fit into the animated height, nothing is cut.
    if (bodyTop + m_settings.animatedHeight >= m_y) return;
    const int cut = bodyTop + std::max(m_settings.animatedHeight, 0);
    // Once y has been pulled back to the cut, a later task starts at or below it and its rectangle
    // shrinks to no height, which also keeps a hosted window from showing.
    task.m_rect.bottom =
        std::max(static_cast<int>(task.m_rect.top), std::min(static_cast<int>(task.m_rect.bottom), cut - 1));
    // With the body at 100, an animated height of 40 and y at 170, the cut is 140 and 30 pixels
    // are added. Later tasks add their own share, so the sum covers the whole hidden part.
    m_result.animationHiddenHeight += m_y - cut;
    m_y = cut;
  }

  void LayOutCollapsed(CDovoTasksPaneGroup& group, int bodyTop) {
    // The body becomes a rectangle without height at the caption's last row.
    group.m_rectGroup.SetRect(m_area.left, bodyTop - 1, m_area.right, bodyTop - 1);
    const CRect& tasks = m_settings.tasksRect;
    for (const auto& owned : group.m_tasks) {
      CDovoTasksPaneTask& task = *owned;
      if (task.m_hwndTask == nullptr) {
        task.m_rect.SetRectEmpty();
      } else if (m_settings.toolBoxMode) {
        // In tool box mode the window of a shut group still gets its place in the body, because
        // PlaceWindows moves it even while it is hidden.
        const int height = task.m_bVisible ? task.m_nWindowHeight : 0;
        CRect rect(m_area.left, std::max(bodyTop, static_cast<int>(tasks.top) + 1), m_area.right,
                   std::min(bodyTop + height, static_cast<int>(tasks.bottom)));
        rect.DeflateRect(WindowInset(), 0);
        AlignWindow(task, rect);
        task.m_rect = rect;
      }
    }
  }

  void MoveBottomGroupDown(const std::vector<CDovoTasksPaneGroup*>& groups) {
    CDovoTasksPaneGroup& last = *groups.back();
    // A page that scrolls has no spare room to move the group into.
    if (!last.m_bIsBottom || last.m_tasks.empty() || m_settings.scrollTotal != 0) return;
    const bool anyVisible = std::any_of(last.m_tasks.begin(), last.m_tasks.end(),
                                        [](const auto& task) { return task->m_bVisible != FALSE; });
    if (!anyVisible) return;
    // With the area ending at 400 and the group at 320, the group moves down by 80; a group that
    // already reaches the end stays.
    const int dy = m_area.bottom - last.m_rectGroup.bottom;
    if (dy <= 0) return;
    for (const auto& task : last.m_tasks) {
      if (task->m_bVisible) task->m_rect.OffsetRect(0, dy);
    }
    last.m_rect.OffsetRect(0, dy);
    last.m_rectGroup.OffsetRect(0, dy);
  }

  void PlaceWindows(const std::vector<CDovoTasksPaneGroup*>& groups) {
    for (const CDovoTasksPaneGroup* group : groups) {
      const BOOL open = !IsShut(*group) || IsOpening(*group);
      for (const auto& task : group->m_tasks) {
        if (task->m_hwndTask == nullptr) continue;
        TasksPaneWindowPlacement placement;
        placement.window = task->m_hwndTask;
        placement.rect = task->m_rect;
        // A window clipped to nothing by scrolling or animation is hidden even though its group is
        // open.
        placement.show = open && task->m_bVisible && !task->m_rect.IsRectEmpty();
        placement.move = placement.show || m_settings.toolBoxMode;
        m_result.windows.push_back(placement);
      }
    }
  }

  const TasksPaneLayoutSettings& m_settings;
  const TasksPaneMetrics& m_metrics;
  TasksPaneMeasure& m_measure;
  const BOOL m_calcOnly;
  CRect m_area;
  int m_y = 0;
  TasksPaneLayoutResult m_result;
};

}  // namespace

TasksPaneLayoutResult LayOutTasksPage(const std::vector<CDovoTasksPaneGroup*>& groups,
                                      const TasksPaneLayoutSettings& settings, const TasksPaneMetrics& metrics,
                                      TasksPaneMeasure& measure, BOOL calcHeightOnly) {
  return PageLayout(settings, metrics, measure, calcHeightOnly).Run(groups);
}
