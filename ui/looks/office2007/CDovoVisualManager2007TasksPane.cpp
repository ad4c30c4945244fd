/*
 * Draws the captions of task pane groups and the separators between tasks. A caption goes from
 * back to icon to text to collapse glyph, and the steps hand on what later ones need, such as the
 * narrowed rect or whether an icon was shown. A toolbox group gets its own bar and expanding box
 * in place of the gradient, border and glyph. Special groups use a second set of colours.
 */
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// The caption text sits this much further in than the classic caption's.
const int kCaptionTextIndent = 5;

}  // namespace

void CDovoVisualManager2007::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                     BOOL bIsSelected, BOOL bCanCollapse) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
    return;
  }
  CRect caption = pGroup->m_rect;
  const BOOL bToolBox = IsToolBoxGroup(*pGroup);
  if (bToolBox) {
    caption.left = DrawToolBoxCaptionBar(pDC, *pGroup, bCanCollapse);
    // The expanding box is already drawn, so clearing this keeps the collapse glyph below from
    // being drawn as well.
    bCanCollapse = FALSE;
  } else {
    DrawTasksGroupCaptionBack(pDC, *pGroup, bIsHighlighted);
    // One pixel taller: the caption closes the top of the group's border.
    CRect frame = pGroup->m_rect;
    frame.bottom++;
    DrawOnePixelFrame(pDC, frame, m_clrTaskPaneGroupBorder);
  }
  const BOOL bIconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  // A caption that can't collapse keeps its normal text colour while highlighted, although its
  // back still changes.
  const COLORREF colour =
      bToolBox ? dovoGlobalData.m_colorBarText : TasksGroupCaptionTextColor(*pGroup, bCanCollapse && bIsHighlighted);
  DrawTasksGroupCaptionText(*this, pDC, *pGroup, caption, bIconShown, bCanCollapse, colour,
                            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, kCaptionTextIndent);
  if (bCanCollapse && !pGroup->m_strName.IsEmpty()) DrawTasksGroupCollapseGlyph(pDC, *pGroup, caption, bIsHighlighted);
}

// Returns the left edge where the caption's content may start: the bar's own edge, or the one that
// the expanding box leaves.
int CDovoVisualManager2007::DrawToolBoxCaptionBar(CDC* pDC, const CDovoTasksPaneGroup& group, BOOL bCanCollapse) {
  const CRect& caption = group.m_rect;
  FillToolBoxCaptionBar(pDC, caption);
  if (!bCanCollapse) return caption.left;
  return DrawToolBoxExpandingBox(*this, pDC, group, caption, FALSE);
}

void CDovoVisualManager2007::DrawTasksGroupCaptionBack(CDC* pDC, const CDovoTasksPaneGroup& group,
                                                       BOOL bIsHighlighted) {
  COLORREF dark = group.m_bIsSpecial ? m_clrTaskPaneGroupCaptionSpecialDark : m_clrTaskPaneGroupCaptionDark;
  COLORREF light = group.m_bIsSpecial ? m_clrTaskPaneGroupCaptionSpecialLight : m_clrTaskPaneGroupCaptionLight;
  if (bIsHighlighted) {
    dark = group.m_bIsSpecial ? m_clrTaskSpecialCaptionDarkHighlighted : m_clrTaskGroupCaptionDarkHighlighted;
    light = group.m_bIsSpecial ? m_clrTaskSpecialCaptionLightHighlighted : m_clrTaskGroupCaptionLightHighlighted;
  }
  const CRect& caption = group.m_rect;
  CDovoDrawManager draw(*pDC);
  // Newer styles shade the caption across, darker at both ends.
  if (m_nType >= 20) {
    draw.Fill4ColorsGradient(caption, dark, light, light, dark, FALSE, 50);
  } else {
    draw.FillGradient(caption, light, dark, TRUE);
  }
}

COLORREF CDovoVisualManager2007::TasksGroupCaptionTextColor(const CDovoTasksPaneGroup& group, BOOL bHot) const {
  // The group's own colour wins over the style's, with -1 meaning none. Normal and hot are looked
  // up separately, so a group that sets just m_clrText still turns to the style's hot colour.
  const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
  if (own != kNoColor) return own;
  if (bHot) return group.m_bIsSpecial ? m_clrTaskSpecialCaptionTextHighlighted : m_clrTaskGroupCaptionTextHighlighted;
  return group.m_bIsSpecial ? m_clrTaskSpecialCaptionText : m_clrTaskGroupCaptionText;
}

void CDovoVisualManager2007::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                        BOOL bIsSelected) {
  if (!CanDrawImage() || !pTask->m_bIsSeparator) {
    CDovoVisualManager2003::OnDrawTask(pDC, pTask, pIcons, bIsHighlighted, bIsSelected);
    return;
  }
  const CRect& task = pTask->m_rect;
  // A task from 10 to 21 has its line at 15, one pixel high. The colour starts and ends as the
  // group's area and reaches the border colour in between, so the line fades out at both sides.
  const int middle = (task.top + task.bottom) / 2;
  CDovoDrawManager(*pDC).Fill4ColorsGradient(CRect(task.left, middle, task.right, middle + 1),
                                             m_clrTaskPaneGroupAreaLight, m_clrTaskPaneGroupBorder,
                                             m_clrTaskPaneGroupBorder, m_clrTaskPaneGroupAreaLight, FALSE, 50);
}
