/*
 * Paints one task of a tasks pane, either as a separator line or as an icon followed by its name.
 * A zero m_uiCommandID marks a label, and that one test steers wrapping, font and colour alike.
 * Missing task settings fall back to the caller's, the look's or the global ones. Both drawing
 * functions put back what they selected into the DC.
 */
#include "ui/looks/core/TaskParts.h"

#include <afxcmn.h>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

COLORREF OwnOr(COLORREF own, COLORREF fallback) { return own == kNoColor ? fallback : own; }

// Null covers both a task without a group and a group without a pane, so callers test the result
// once.
CDovoTasksPane* PaneOf(const CDovoTasksPaneTask& task) {
  return task.m_pGroup == nullptr ? nullptr : task.m_pGroup->m_pPane;
}

BOOL WrapsTask(const CDovoTasksPaneTask& task) {
  const CDovoTasksPane* pane = PaneOf(task);
  if (pane == nullptr) return FALSE;
  return task.m_uiCommandID == 0 ? pane->IsWrapLabels() : pane->IsWrapTasks();
}

CFont* TaskFont(const CDovoTasksPaneTask& task, BOOL bIsHighlighted) {
  CDovoGlobalData& data = dovoGlobalData;
  if (task.m_uiCommandID == 0) return task.m_bIsBold ? &data.m_fontMainBold : &data.m_fontMain;
  if (task.m_bEnabled && bIsHighlighted) return &data.m_fontMainUnderline;
  return &data.m_fontMain;
}

COLORREF TaskTextColour(const CDovoTasksPaneTask& task, BOOL bIsHighlighted, COLORREF hotFallback,
                        COLORREF commandFallback) {
  const CDovoGlobalData& data = dovoGlobalData;
  // Labels are settled before the enabled test, so a disabled label is not greyed.
  if (task.m_uiCommandID == 0) return OwnOr(task.m_clrText, data.m_colorWindowText);
  if (!task.m_bEnabled) return data.m_colorGrayText;
  // hotFallback is used as it comes, so unlike commandFallback it must be a real colour.
  if (bIsHighlighted) return OwnOr(task.m_clrTextHot, hotFallback);
  return OwnOr(task.m_clrText, OwnOr(commandFallback, data.m_colorWindowText));
}

void DrawTaskName(CDC* pDC, const CDovoTasksPaneTask& task, const CRect& rect) {
  if (WrapsTask(task)) {
    pDC->DrawText(task.m_strName, CRect(rect), DT_WORDBREAK);
    return;
  }
  // The breaks are taken out of a copy, as this branch draws a single line.
  CString name = task.m_strName;
  name.Remove(L'\n');
  name.Remove(L'\r');
  pDC->DrawText(name, CRect(rect), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace

void DrawTaskSeparator(CDC* pDC, const CDovoTasksPaneTask& task, CPen* pen) {
  const CRect& rect = task.m_rect;
  const int middle = (rect.top + rect.bottom) / 2;
  CPen* oldPen = pDC->SelectObject(pen);
  // MoveTo hands back the old position, which is restored along with the pen.
  const CPoint oldPosition = pDC->MoveTo(rect.left, middle);
  pDC->LineTo(rect.right, middle);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

void DrawTaskIconAndName(const CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneTask& task, CImageList* pIcons,
                         BOOL bIsHighlighted, COLORREF hotFallback, COLORREF commandFallback) {
  CRect rect = task.m_rect;
  int iconWidth = 0, iconHeight = 0;
  if (pIcons != nullptr && pIcons->GetSafeHandle() != nullptr) pIcons->GetIconSize(&iconWidth, &iconHeight);
  // The width stays 0 without a usable image list, so this test also keeps a null pIcons from
  // being used.
  if (task.m_nIcon >= 0 && iconWidth > 0) pIcons->Draw(pDC, task.m_nIcon, rect.TopLeft(), ILD_TRANSPARENT);
  const CDovoTasksPane* pane = PaneOf(task);
  const int gap = pane != nullptr && pane->GetTasksIconHorzOffset() != -1 ? pane->GetTasksIconHorzOffset()
                                                                          : look.m_nTasksIconHorzOffset;
  // Names line up whether or not their task has an icon.
  rect.left += iconWidth + gap;

  CFont* oldFont = pDC->SelectObject(TaskFont(task, bIsHighlighted));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(TaskTextColour(task, bIsHighlighted, hotFallback, commandFallback));
  DrawTaskName(pDC, task, rect);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}
