/*
 * Paints the parts of a tasks pane: group captions, tasks, the line above a group's interior and
 * the scroll buttons. The shared helpers do the icon, text, separator and tool-box work, while the
 * code here picks colours and decides whether a collapse glyph is shown. A caption is drawn in a
 * fixed order, because the tool-box bar moves its left edge and clears the collapse flag before
 * the icon, text and glyph steps read them. Pens and brushes selected here are put back before
 * returning.
 */
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/TaskParts.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// In high contrast a tool-box bar is itself painted in the window colour, so text in that colour
// would vanish; such groups then fall through to their own colour, or to the window text colour
// when it is unset.
COLORREF CaptionTextColour(const CDovoTasksPaneGroup& group, BOOL bToolBox, BOOL bHot) {
  if (bToolBox && !dovoGlobalData.IsHighContrast()) return dovoGlobalData.m_colorWindow;
  const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
  return own == kNoColour ? dovoGlobalData.m_colorWindowText : own;
}

}  // namespace

void CDovoVisualManagerXP::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                   BOOL bIsSelected, BOOL bCanCollapse) {
  CRect caption = pGroup->m_rect;
  const BOOL bToolBox = IsToolBoxGroup(*pGroup);
  if (bToolBox) {
    // A dark bar whose expanding box stands in for the arrow.
    caption.left = DrawToolBoxCaptionBar(
        *this, pDC, *pGroup, caption,
        dovoGlobalData.IsHighContrast() ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorBarShadow, bCanCollapse,
        !IsTasksGroupCaptionOption());
    // Ends the work at the early return below, so no second glyph joins the box already drawn, and
    // keeps the hot text colour from being chosen.
    bCanCollapse = FALSE;
  }
  const BOOL bIconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  const COLORREF colour = CaptionTextColour(*pGroup, bToolBox, bCanCollapse && bIsHighlighted);
  DrawTasksGroupCaptionText(*this, pDC, *pGroup, caption, bIconShown, bCanCollapse, colour, DT_SINGLELINE | DT_VCENTER,
                            0);
  if (!bCanCollapse || pGroup->m_strName.IsEmpty()) return;
  const CRect box = TasksGroupCollapseGlyphBox(caption);
  if (box.IsRectEmpty()) return;
  if (bIsHighlighted) {
    CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penSelection);
    CBrush* oldBrush = pDC->SelectObject(&m_brHighlight);
    pDC->Rectangle(box);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
  }
  CDovoGlyphImages::Draw(pDC, TasksGroupCollapseGlyph(*pGroup), box.TopLeft());
}

void CDovoVisualManagerXP::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                      BOOL /*bIsSelected*/) {
  if (pTask->m_bIsSeparator) {
    DrawTaskSeparator(pDC, *pTask, &dovoGlobalData.m_penBarShadow);
    return;
  }
  DrawTaskIconAndName(*this, pDC, *pTask, pIcons, bIsHighlighted, m_clrTaskHotText);
}

void CDovoVisualManagerXP::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL /*bSpecial*/) {
  CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarShadow);
  const CPoint oldPosition = pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right, rect.top);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManagerXP::OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage,
                                               BOOL bHilited) {
  // Only the plain fill reaches up over the border: with a top of 20 and a border of 2 it starts
  // at 18, while the highlight stays within the button.
  CRect fill = rect;
  fill.top -= nBorderSize;
  pDC->FillRect(fill, &dovoGlobalData.m_brushWindow);
  int variant = CDovoGlyphImages::kBase;
  if (bHilited) {
    pDC->FillRect(rect, &m_brHighlight);
    DrawClassicFrame(pDC, rect, m_clrHighlightBorder, m_clrHighlightBorder);
    variant = CDovoGlyphImages::GetStateByColor(m_clrHighlight, TRUE);
  }
  CDovoGlyphImages::DrawCentered(pDC, iImage, rect, variant);
}
