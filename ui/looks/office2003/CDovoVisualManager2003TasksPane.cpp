/*
 * Paints the tasks pane: its background, group captions and interiors, separators and scroll
 * buttons. Under IsFallback() the background, interior and caption go to the XP look, while the
 * scroll buttons only change their hot fill. A group caption is built in order: background,
 * optional expanding box, icon, text, collapse glyph. Each step may narrow the caption or decide
 * what the next one draws, so the order has to stay.
 */
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

// Marks a colour that is not set, and is also handed to DrawRect in place of a fill or border that
// is not wanted.
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// Clips to the caption with its top-left corner rounded off, within the
// caller's clip.
void ClipRoundedTopLeft(CDC* pDC, const CRect& r) {
  // For a caption whose top-left is (10, 20), the corner runs through (10,24), (11,22), (12,21)
  // and (14,20). The other three corners stay square.
  const POINT corner[] = {{r.left, r.bottom},  {r.left, r.top + 4}, {r.left + 1, r.top + 2}, {r.left + 2, r.top + 1},
                          {r.left + 4, r.top}, {r.right, r.top},    {r.right, r.bottom}};
  ClipToPolygon(pDC, corner, static_cast<int>(sizeof(corner) / sizeof(corner[0])), WINDING);
}

}  // namespace

void CDovoVisualManager2003::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillTasksPaneBackground(pDC, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrTaskPaneGradientDark, m_clrTaskPaneGradientLight, TRUE);
}

void CDovoVisualManager2003::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnFillTasksGroupInterior(pDC, rect, bSpecial);
    return;
  }
  CDovoDrawManager draw(*pDC);
  if (bSpecial) {
    draw.FillGradient(rect, m_clrTaskPaneGroupCaptionSpecialDark, m_clrTaskPaneGroupCaptionSpecialLight, TRUE);
  } else {
    draw.FillGradient(rect, m_clrTaskPaneGroupAreaDark, m_clrTaskPaneGroupAreaLight, TRUE);
  }
}

void CDovoVisualManager2003::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL /*bSpecial*/, BOOL /*bNoTitle*/) {
  CPen* oldPen = pDC->SelectObject(&m_penTaskPaneGroupBorder);
  // LineTo leaves out its end point, but the next line starts there, so the frame closes without
  // gaps. The minus ones keep it inside the rectangle.
  const CPoint oldPos = pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right - 1, rect.top);
  pDC->LineTo(rect.right - 1, rect.bottom - 1);
  pDC->LineTo(rect.left, rect.bottom - 1);
  pDC->LineTo(rect.left, rect.top);
  pDC->MoveTo(oldPos);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager2003::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                        BOOL bIsSelected) {
  // Only separators are drawn here, as one line through the middle of the task's rectangle.
  if (!pTask->m_bIsSeparator) {
    CDovoVisualManagerXP::OnDrawTask(pDC, pTask, pIcons, bIsHighlighted, bIsSelected);
    return;
  }
  const CRect& task = pTask->m_rect;
  const int middle = (task.top + task.bottom) / 2;
  CPen* oldPen = pDC->SelectObject(&m_penSeparator);
  const CPoint oldPos = pDC->MoveTo(task.left, middle);
  pDC->LineTo(task.right, middle);
  pDC->MoveTo(oldPos);
  pDC->SelectObject(oldPen);
}

COLORREF CDovoVisualManager2003::HotFillColor() const {
  return m_clrHighlightMenuItem == kNoColor ? m_clrHighlight : m_clrHighlightMenuItem;
}

void CDovoVisualManager2003::OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage,
                                                 BOOL bHilited) {
  CRect fill = rect;
  // The bar face also covers the border above the button.
  fill.top -= nBorderSize;
  pDC->FillRect(fill, &dovoGlobalData.m_brushBarFace);
  CDovoDrawManager draw(*pDC);
  if (bHilited) {
    draw.DrawRect(rect, IsFallback() ? dovoGlobalData.m_colorWindow : HotFillColor(), m_clrHighlightBorder);
  } else {
    // No fill colour is given, so the bar face painted above stays visible inside the frame.
    draw.DrawRect(rect, kNoColor, dovoGlobalData.m_colorBarShadow);
  }
  CDovoGlyphImages::DrawCentered(pDC, iImage, rect);
}

void CDovoVisualManager2003::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                     BOOL bIsSelected, BOOL bCanCollapse) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
    return;
  }
  CRect caption = pGroup->m_rect;
  const BOOL bToolBox = IsToolBoxGroup(*pGroup);
  if (bToolBox) {
    FillToolBoxCaptionBar(pDC, caption);
    // The same inset as in FillToolBoxCaptionBar, so what follows lies on the shaded bar.
    caption.DeflateRect(1, 1, 1, 2);
    // The returned value becomes the new left edge, which moves the icon and text clear of the
    // box.
    if (bCanCollapse) caption.left = DrawToolBoxExpandingBox(*this, pDC, *pGroup, caption, FALSE);
    // The expanding box already shows the group's state, so the later steps must not add a
    // collapse glyph.
    bCanCollapse = FALSE;
  } else {
    // The rounded clip holds for the background only and is gone before the icon and text are
    // drawn.
    const int saved = pDC->SaveDC();
    ClipRoundedTopLeft(pDC, caption);
    const BOOL special = pGroup->m_bIsSpecial;
    // Special groups pass dark before light and ordinary groups light before dark, so the two
    // shade in opposite directions.
    CDovoDrawManager(*pDC).FillGradient(
        caption, special ? m_clrTaskPaneGroupCaptionSpecialDark : m_clrTaskPaneGroupCaptionLight,
        special ? m_clrTaskPaneGroupCaptionSpecialLight : m_clrTaskPaneGroupCaptionDark, FALSE);
    pDC->RestoreDC(saved);
  }
  const BOOL bIconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  COLORREF colour = dovoGlobalData.m_colorBarText;
  if (!bToolBox) {
    // The hot colour is used only if the caption can be collapsed; otherwise hovering leaves the
    // text alone. An unset colour is replaced on the next line.
    colour = bIsHighlighted && bCanCollapse ? pGroup->m_clrTextHot : pGroup->m_clrText;
    if (colour == kNoColor) colour = pGroup->m_bIsSpecial ? m_clrTaskPaneGroupBorder : m_clrTaskHotText;
  }
  DrawTasksGroupCaptionText(*this, pDC, *pGroup, caption, bIconShown, bCanCollapse, colour,
                            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, 0);
  // A group without a name gets no glyph, even if it can collapse.
  if (bCanCollapse && !pGroup->m_strName.IsEmpty()) DrawTasksGroupCollapseGlyph(pDC, *pGroup, caption, bIsHighlighted);
}

void CDovoVisualManager2003::FillToolBoxCaptionBar(CDC* pDC, const CRect& caption) {
  CRect bar = caption;
  bar.DeflateRect(1, 1, 1, 2);
  const COLORREF light = CDovoDrawManager::ScaleColorPercent(m_clrToolBarGradientDark, 120);
  CDovoDrawManager draw(*pDC);
  draw.FillGradient(bar, CDovoDrawManager::ScaleColorPercent(m_clrToolBarGradientDark, 105), light, TRUE);
  // Draws a single light row at the very bottom. For a caption of rows 0 to 19 the bar covers 1 to
  // 17, row 18 is left as it was and row 19 is this line.
  draw.DrawRect(CRect(caption.left + 1, caption.bottom - 1, caption.right - 1, caption.bottom), light, kNoColor);
}
