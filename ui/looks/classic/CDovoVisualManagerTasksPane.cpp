#include <afxcmn.h>

#include <algorithm>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

COLORREF OwnOr(COLORREF own, COLORREF fallback) { return own == kNoColor ? fallback : own; }

COLORREF ClassicCaptionTextColour(const CDovoTasksPaneGroup& group, BOOL bToolBox, BOOL bHot) {
  if (bToolBox) return dovoGlobalData.m_colorWindow;
  const COLORREF fallback = group.m_bIsSpecial ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorWindowText;
  return OwnOr(bHot ? group.m_clrTextHot : group.m_clrText, fallback);
}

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

COLORREF TaskTextColour(const CDovoTasksPaneTask& task, BOOL bIsHighlighted) {
  const CDovoGlobalData& data = dovoGlobalData;
  if (task.m_uiCommandID != 0 && !task.m_bEnabled) return data.m_colorGrayText;
  const BOOL hot = task.m_uiCommandID != 0 && bIsHighlighted;
  return OwnOr(hot ? task.m_clrTextHot : task.m_clrText, data.m_colorWindowText);
}

void DrawTaskName(CDC* pDC, const CDovoTasksPaneTask& task, const CRect& rect) {
  if (WrapsTask(task)) {
    pDC->DrawText(task.m_strName, CRect(rect), DT_WORDBREAK);
    return;
  }
  CString name = task.m_strName;
  name.Remove(L'\n');
  name.Remove(L'\r');
  pDC->DrawText(name, CRect(rect), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace

void CDovoVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                 BOOL bIsSelected, BOOL bCanCollapse) {
  CRect caption = pGroup->m_rect;
  const BOOL bToolBox = IsToolBoxGroup(*pGroup);
  if (bToolBox) {
    const CRect bar(caption.left + 1, caption.top, caption.right - 1, caption.bottom - 1);
    FillClassicSolid(pDC, bar, dovoGlobalData.m_colorBarShadow);
    if (bCanCollapse) caption.left = DrawToolBoxExpandingBox(*this, pDC, *pGroup, bar, !m_bTasksGroupCaptionOption);
    bCanCollapse = FALSE;
  } else {
    FillClassicSolid(pDC, caption,
                     pGroup->m_bIsSpecial ? dovoGlobalData.m_colorSelection : dovoGlobalData.m_colorBarFace);
  }
  const BOOL bIconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  const COLORREF colour = ClassicCaptionTextColour(*pGroup, bToolBox, bCanCollapse && bIsHighlighted);
  DrawTasksGroupCaptionText(*this, pDC, *pGroup, caption, bIconShown, bCanCollapse, colour, DT_SINGLELINE | DT_VCENTER,
                            0);
  if (bCanCollapse && !pGroup->m_strName.IsEmpty()) DrawTasksGroupCollapseGlyph(pDC, *pGroup, caption, bIsHighlighted);
}

void CDovoVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CDovoTasksPaneGroup* pGroup, int nIconHOffset,
                                              BOOL /*bIsHighlighted*/, BOOL /*bIsSelected*/, BOOL /*bCanCollapse*/) {
  if (pGroup->m_hIcon == nullptr) return;
  const CRect& caption = pGroup->m_rect;
  const int vert = TasksGroupCaptionOffset(*this, *pGroup, FALSE);
  const CSize size = pGroup->m_sizeIcon;
  const int below = std::max(0, static_cast<int>(caption.bottom - (caption.top + vert) - size.cy) / 2);
  ::DrawIconEx(pDC->GetSafeHdc(), caption.left + nIconHOffset, caption.bottom - below - size.cy, pGroup->m_hIcon,
               size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

void CDovoVisualManager::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                    BOOL /*bIsSelected*/) {
  CRect rect = pTask->m_rect;
  if (pTask->m_bIsSeparator) {
    const int middle = (rect.top + rect.bottom) / 2;
    CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarFace);
    const CPoint oldPosition = pDC->MoveTo(rect.left, middle);
    pDC->LineTo(rect.right, middle);
    pDC->MoveTo(oldPosition);
    pDC->SelectObject(oldPen);
    return;
  }
  int iconWidth = 0, iconHeight = 0;
  if (pIcons != nullptr && pIcons->GetSafeHandle() != nullptr) pIcons->GetIconSize(&iconWidth, &iconHeight);
  if (pTask->m_nIcon >= 0 && iconWidth > 0) pIcons->Draw(pDC, pTask->m_nIcon, rect.TopLeft(), ILD_TRANSPARENT);
  const CDovoTasksPane* pane = PaneOf(*pTask);
  const int gap =
      pane != nullptr && pane->GetTasksIconHorzOffset() != -1 ? pane->GetTasksIconHorzOffset() : m_nTasksIconHorzOffset;
  // Names line up whether or not their task has an icon.
  rect.left += iconWidth + gap;

  CFont* oldFont = pDC->SelectObject(TaskFont(*pTask, bIsHighlighted));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(TaskTextColour(*pTask, bIsHighlighted));
  DrawTaskName(pDC, *pTask, rect);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}

void CDovoVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {
  DrawClassicFrame(pDC, rect, colorBox, colorBox);
  rect.DeflateRect(2, 2);
  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBarText);
  CPen* oldPen = pDC->SelectObject(&pen);
  const int middle = (rect.top + rect.bottom) / 2;
  const CPoint oldPosition = pDC->MoveTo(rect.left, middle);
  pDC->LineTo(rect.right, middle);
  if (!bIsOpened) {
    const int centre = (rect.left + rect.right) / 2;
    pDC->MoveTo(centre, rect.top);
    pDC->LineTo(centre, rect.bottom);
  }
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}
