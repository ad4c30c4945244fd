/*
 * Paints the pane into a memory device context and leaves the look of each part to the visual
 * manager. OnPaint leads through DoPaint to OnDrawTasks, which fills the background, then draws
 * the active page's groups with their captions and tasks, and last the toolbar and scroll buttons.
 * It works from rectangles already laid out, so the layout must be up to date before a paint. The
 * hot, focused and animated elements set by the input code decide how each part is drawn.
 */
#include "ui/docking/CDovoTasksPane.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The glyphs of the scroll buttons.
constexpr int kUpArrowGlyph = 7;
constexpr int kDownArrowGlyph = 0;

}  // namespace

void CDovoTasksPane::OnPaint() {
  CPaintDC dc(this);
  DoPaint(&dc);
}

// Claims the background as erased without touching it; DoPaint covers it in one go, which avoids
// flicker.
BOOL CDovoTasksPane::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoTasksPane::DoPaint(CDC* pDC) {
  CDovoMemDC memory(*pDC, this);
  CDC& dc = memory.GetDrawDC();
  CRect client;
  GetClientRect(client);
  CRect frame;
  if (IsToolBoxMode()) {
    frame = client;
    client.DeflateRect(1, 1);
  }
  OnDrawTasks(&dc, client);
  // The frame is empty except in tool box mode. It is drawn last, so that the tasks can't paint
  // over it.
  if (!frame.IsRectEmpty()) CDovoVisualManager::GetInstance()->OnDrawToolBoxFrame(&dc, frame);
}

void CDovoTasksPane::OnFillBackground(CDC* pDC, CRect rect) {
  CDovoVisualManager::GetInstance()->OnFillTasksPaneBackground(pDC, rect);
}

void CDovoTasksPane::OnDrawTaskFocus(CDC* pDC, CDovoTasksPaneTask* pTask) {
  CDovoVisualManager::GetInstance()->OnDrawFocusRect(pDC, pTask->m_rect);
}

void CDovoTasksPane::OnDrawCaptionFocus(CDC* pDC, CDovoTasksPaneGroup* pGroup) {
  CDovoVisualManager::GetInstance()->OnDrawFocusRect(pDC, pGroup->m_rect);
}

void CDovoTasksPane::OnDrawGroupArea(CDC* pDC, CDovoTasksPaneGroup* pGroup) {
  CDovoVisualManager::GetInstance()->OnFillTasksGroupInterior(pDC, pGroup->m_rectGroup, FALSE);
}

void CDovoTasksPane::OnDrawTasks(CDC* pDC, CRect /*rectWorkArea*/) {
  CDovoVisualManager& look = *CDovoVisualManager::GetInstance();
  CRect content = m_tasksRect;
  // The background begins where the scrolled content begins: at position 3 with rows of 20 it
  // starts 60 above the tasks area.
  content.top -= m_scroll.m_pos * m_rowHeight;
  OnFillBackground(pDC, content);

  const std::vector<CDovoTasksPaneGroup*> groups = GetActiveGroups();
  const CSize margins = GetWindowMargins();
  CRgn clip;
  // Made empty once and given a new rectangle for each task, instead of a new region every time.
  clip.CreateRectRgn(0, 0, 0, 0);
  for (CDovoTasksPaneGroup* group : groups) {
    // A group without a caption is shown even if marked collapsed, as there would be nothing to
    // click to open it. An animating group counts as open too, because m_bIsCollapsed is already
    // set while it is still closing.
    const BOOL open = !group->m_bIsCollapsed || !group->HasCaption() || IsAnimating(*group);
    if (open) {
      if (!group->m_rectGroup.IsRectEmpty()) OnDrawGroupArea(pDC, group);
      if (!group->m_rect.IsRectEmpty()) {
        look.OnDrawTasksGroupCaption(pDC, group, group == m_hotCaption, FALSE, m_canCollapse);
      }
      if (!group->m_rectGroup.IsRectEmpty()) {
        // Without margins the group fills the pane's width or height to the edge, and the border
        // is left out.
        if (margins.cx > 0 || margins.cy > 0) {
          look.OnDrawTasksGroupAreaBorder(pDC, group->m_rectGroup, group->m_bIsSpecial, !group->HasCaption());
        }
        for (const auto& task : group->m_tasks) {
          // A task with a window of its own is not drawn here; that window does its own painting.
          if (!task->m_bVisible || task->m_hwndTask != nullptr) continue;
          // A long name never paints past its own task.
          clip.SetRectRgn(task->m_rect);
          pDC->SelectClipRgn(&clip);
          look.OnDrawTask(pDC, task.get(), &m_taskImages, task.get() == m_hotTask,
                          m_active && task.get() == m_focusedTask);
          // The focus mark is drawn only while the pane is active, and inside the task's clip
          // region.
          if (m_active && task.get() == m_focusedTask) OnDrawTaskFocus(pDC, task.get());
        }
        // The clip region must go before the next group, whose caption lies outside the last task.
        pDC->SelectClipRgn(nullptr);
      }
    } else if (!group->m_rect.IsRectEmpty()) {
      look.OnDrawTasksGroupCaption(pDC, group, group == m_hotCaption, FALSE, m_canCollapse);
    }
    if (m_active && group == m_focusedCaption) OnDrawCaptionFocus(pDC, group);
  }
  // The toolbar paints again over the pane just painted.
  if (m_toolBar.GetSafeHwnd() != nullptr && m_toolBar.IsWindowVisible()) {
    m_toolBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  if (m_useScrollButtons) {
    // A button appears only while there is something to scroll to on its side. A negative
    // m_scrollButtonState marks the upper one, a positive one the lower.
    if (m_scroll.CanScrollUp()) {
      look.OnDrawScrollButtons(pDC, m_scrollUpRect, 1, kUpArrowGlyph, m_scrollButtonState < 0);
    }
    if (m_scroll.CanScrollDown()) {
      look.OnDrawScrollButtons(pDC, m_scrollDownRect, 1, kDownArrowGlyph, m_scrollButtonState > 0);
    }
  }
}
