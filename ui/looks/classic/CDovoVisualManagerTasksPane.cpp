/*
 * Draws the groups and tasks of a tasks pane: the group caption with its icon, text and collapse
 * glyph, the single task or separator, and the small expanding box. A caption is painted from back
 * to front, with shared helpers doing most of the work and this code choosing the colours. Tool
 * box groups take their own route for the bar and then join the common path with collapsing
 * switched off.
 */
#include <afxcmn.h>

#include <algorithm>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/TaskParts.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

// A colour of kNoColor means the group has not set one of its own.
COLORREF OwnOr(COLORREF own, COLORREF fallback) { return own == kNoColor ? fallback : own; }

COLORREF ClassicCaptionTextColour(const CDovoTasksPaneGroup& group, BOOL bToolBox, BOOL bHot) {
  // The text on a tool box bar ignores the group's own colours, hot or not.
  if (bToolBox) return dovoGlobalData.m_colorWindow;
  const COLORREF fallback = group.m_bIsSpecial ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorWindowText;
  return OwnOr(bHot ? group.m_clrTextHot : group.m_clrText, fallback);
}

}  // namespace

void CDovoVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                 BOOL bIsSelected, BOOL bCanCollapse) {
  CRect caption = pGroup->m_rect;
  const BOOL bToolBox = IsToolBoxGroup(*pGroup);
  if (bToolBox) {
    // The helper gets the real bCanCollapse and returns the left edge at which icon and text may
    // start. The flag is cleared only afterwards, which keeps the steps below from using the hot
    // colour or drawing a second kind of collapse mark.
    caption.left = DrawToolBoxCaptionBar(*this, pDC, *pGroup, caption, dovoGlobalData.m_colorBarShadow, bCanCollapse,
                                         !IsTasksGroupCaptionOption());
    bCanCollapse = FALSE;
  } else {
    FillClassicSolid(pDC, caption,
                     pGroup->m_bIsSpecial ? dovoGlobalData.m_colorSelection : dovoGlobalData.m_colorBarFace);
  }
  // Whether an icon was drawn is passed on to the text helper, so the icon has to come first.
  const BOOL bIconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  // The hot colour needs both a highlight and a group that can collapse; other captions keep their
  // normal colour under the mouse.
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
  // Centres the icon in the caption below the offset. For a caption from 0 to 25, an offset of 3
  // and a 16 pixel icon, below is 3 and the icon's top is 6. An icon too tall to fit gives 0 and
  // rests on the caption's bottom edge.
  const int below = std::max(0, static_cast<int>(caption.bottom - (caption.top + vert) - size.cy) / 2);
  ::DrawIconEx(pDC->GetSafeHdc(), caption.left + nIconHOffset, caption.bottom - below - size.cy, pGroup->m_hIcon,
               size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

void CDovoVisualManager::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                    BOOL /*bIsSelected*/) {
  if (pTask->m_bIsSeparator) {
    DrawTaskSeparator(pDC, *pTask, &dovoGlobalData.m_penBarFace);
    return;
  }
  DrawTaskIconAndName(*this, pDC, *pTask, pIcons, bIsHighlighted, dovoGlobalData.m_colorWindowText);
}

void CDovoVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {
  DrawClassicFrame(pDC, rect, colorBox, colorBox);
  rect.DeflateRect(2, 2);
  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBarText);
  CPen* oldPen = pDC->SelectObject(&pen);
  const int middle = (rect.top + rect.bottom) / 2;
  const CPoint oldPosition = pDC->MoveTo(rect.left, middle);
  pDC->LineTo(rect.right, middle);
  // The horizontal stroke alone makes a minus for an opened box; the vertical one turns it into a
  // plus for a closed box.
  if (!bIsOpened) {
    const int centre = (rect.left + rect.right) / 2;
    pDC->MoveTo(centre, rect.top);
    pDC->LineTo(centre, rect.bottom);
  }
  pDC->MoveTo(oldPosition);
  // The local pen must leave the DC before its destructor deletes it.
  pDC->SelectObject(oldPen);
}
