/*
 * Lays out and paints the pieces of a task group's caption: expanding box, icon, name and collapse
 * arrow. The tool box functions return the x position from which text may start, and the icon
 * function returns whether it drew, which is what the text function takes as bIconShown. Offsets
 * come from the pane first and the look second.
 */
#include "ui/looks/core/TasksGroupCaptionParts.h"

#include <algorithm>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const int kExpandingBoxSide = 9;
const int kExpandingBoxGap = 6;
const int kIconOffset = 5;
const UINT kGlyphExpanded = 7;
const UINT kGlyphCollapsed = 0;

int ExpandingBoxSide() {
  const CDovoGlobalData& data = dovoGlobalData;
  if (!data.m_scaleImagesByDpi || data.m_dpiScale == 1.0) return kExpandingBoxSide;
  // Adding 0.5 rounds to the nearest pixel: a scale of 1.5 gives 13.5 and so 14, while 1.25 gives
  // 11.25 and so 11.
  return static_cast<int>(kExpandingBoxSide * data.m_dpiScale + 0.5);
}

}  // namespace

int TasksGroupCaptionOffset(const CDovoVisualManager& look, const CDovoTasksPaneGroup& group, BOOL bHorz) {
  const int lookOffset = bHorz ? look.m_nTasksGroupCaptionHorzOffset : look.m_nTasksGroupCaptionVertOffset;
  if (group.m_pPane == nullptr) return lookOffset;
  const int own = bHorz ? group.m_pPane->GetGroupCaptionHorzOffset() : group.m_pPane->GetGroupCaptionVertOffset();
  return own == -1 ? lookOffset : own;
}

BOOL IsToolBoxGroup(const CDovoTasksPaneGroup& group) {
  // The cast of a null pane is null, so a group without a pane counts as no tool box.
  return dynamic_cast<CDovoToolBoxEx*>(group.m_pPane) != nullptr;
}

int DrawToolBoxExpandingBox(CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& area,
                            BOOL bFillBox) {
  const int side = ExpandingBoxSide();
  CRect box;
  box.left = area.left + kExpandingBoxGap;
  box.right = box.left + side;
  // For an area from 10 to 30 and a side of 9, the box runs from 20 - 4 = 16 to 25.
  box.top = (area.top + area.bottom) / 2 - side / 2;
  box.bottom = box.top + side;
  if (bFillBox) pDC->FillRect(box, &dovoGlobalData.m_brushBarFace);
  look.OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, dovoGlobalData.m_colorBarText);
  return box.right + kExpandingBoxGap;
}

int DrawToolBoxCaptionBar(CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& caption,
                          COLORREF colour, BOOL bCanCollapse, BOOL bFillBox) {
  const CRect bar(caption.left + 1, caption.top, caption.right - 1, caption.bottom - 1);
  FillClassicSolid(pDC, bar, colour);
  // The box is placed from the inset bar, so it starts 7 pixels into the caption; without a box
  // the text may start at the caption's own edge.
  return bCanCollapse ? DrawToolBoxExpandingBox(look, pDC, group, bar, bFillBox) : caption.left;
}

BOOL DrawTasksGroupCaptionIcon(CDovoVisualManager& look, CDC* pDC, CDovoTasksPaneGroup* pGroup, const CRect& caption,
                               BOOL bIsHighlighted, BOOL bIsSelected, BOOL bCanCollapse) {
  // The caption's height stands for the square kept free at its right end: a caption 200 by 24
  // takes icons narrower than 176.
  if (pGroup->m_hIcon == nullptr || pGroup->m_sizeIcon.cx >= caption.Width() - caption.Height()) return FALSE;
  look.OnDrawTasksGroupIcon(pDC, pGroup, kIconOffset, bIsHighlighted, bIsSelected, bCanCollapse);
  return TRUE;
}

void DrawTasksGroupCaptionText(const CDovoVisualManager& look, CDC* pDC, const CDovoTasksPaneGroup& group,
                               const CRect& caption, BOOL bIconShown, BOOL bCanCollapse, COLORREF colour, UINT format,
                               int extraIndent) {
  const int horz = TasksGroupCaptionOffset(look, group, TRUE);
  const int vert = TasksGroupCaptionOffset(look, group, FALSE);
  CRect text = caption;
  // A shown icon replaces the horizontal offset: one 16 wide moves the text in by 21, plus
  // extraIndent.
  text.left += (bIconShown ? group.m_sizeIcon.cx + kIconOffset : horz) + extraIndent;
  text.top += vert;
  // In a narrow caption the rectangle shrinks to no width instead of turning inside out.
  text.right = std::max(text.left, caption.right - (bCanCollapse ? caption.Height() : horz));

  CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(colour);
  pDC->DrawText(group.m_strName, text, format);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}

CRect TasksGroupCollapseGlyphBox(const CRect& caption) {
  const CSize glyph = CDovoGlyphImages::Size();
  // Centres the glyph in a square as wide as the caption is high. For a caption 100 by 20 at the
  // origin and a 9 by 9 glyph, half is 10 and the box starts at 100 - 10 - 5 = 85 across and 20 -
  // 10 - 5 = 5 down.
  const int half = (caption.Height() + 1) / 2;
  const CPoint topLeft(std::max(caption.left, caption.right - half - (glyph.cx + 1) / 2),
                       std::max(caption.top, caption.bottom - half - (glyph.cy + 1) / 2));
  const CRect box(topLeft, glyph);
  // The corner was already held inside at the left and top, so a glyph that is too big can only
  // stick out here.
  if (box.right > caption.right || box.bottom > caption.bottom) return CRect();
  return box;
}

UINT TasksGroupCollapseGlyph(const CDovoTasksPaneGroup& group) {
  return group.m_bIsCollapsed ? kGlyphCollapsed : kGlyphExpanded;
}

void DrawTasksGroupCollapseGlyph(CDC* pDC, const CDovoTasksPaneGroup& group, const CRect& caption,
                                 BOOL bIsHighlighted) {
  const CRect box = TasksGroupCollapseGlyphBox(caption);
  if (box.IsRectEmpty()) return;
  if (bIsHighlighted) {
    // Draw3dRect fills through the DC's background colour and leaves it changed, so it is saved
    // around the call.
    const COLORREF back = pDC->GetBkColor();
    pDC->Draw3dRect(box, dovoGlobalData.m_colorWindow, dovoGlobalData.m_colorBarShadow);
    pDC->SetBkColor(back);
  }
  CDovoGlyphImages::Draw(pDC, TasksGroupCollapseGlyph(group), box.TopLeft());
}
