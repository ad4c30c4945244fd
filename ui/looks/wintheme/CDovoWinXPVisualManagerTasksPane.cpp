/*
 * Draws a tasks pane, its groups, captions and tasks with the theme's explorer bar parts. Each
 * method falls back to a base class when the explorer bar theme is not open. Special and normal
 * groups take different parts for head, background and collapse button, while icons and text go
 * through shared drawing helpers that receive this look and its colours.
 */
#include <vssym32.h>

#include <algorithm>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/looks/core/TaskParts.h"
#include "ui/looks/core/TasksGroupCaptionParts.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// Marks a colour that the group leaves to the look.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

int GroupHeadPart(BOOL bSpecial) { return bSpecial ? EBP_SPECIALGROUPHEAD : EBP_NORMALGROUPHEAD; }

// The button shows what a click would do, so a collapsed group gets the expand part.
int CollapseButtonPart(const CDovoTasksPaneGroup& group) {
  if (group.m_bIsSpecial) return group.m_bIsCollapsed ? EBP_SPECIALGROUPEXPAND : EBP_SPECIALGROUPCOLLAPSE;
  return group.m_bIsCollapsed ? EBP_NORMALGROUPEXPAND : EBP_NORMALGROUPCOLLAPSE;
}

// A one-pixel strip across `rect` at height y.
CRect Strip(const CRect& rect, int y) { return CRect(rect.left, y, rect.right, y + 1); }

}  // namespace

void CDovoWinXPVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
  if (m_hThemeExplorerBar == nullptr) {
    CDovoVisualManager::OnFillTasksPaneBackground(pDC, rect);
    return;
  }
  DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, 0, rect);
}

void CDovoWinXPVisualManager::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial) {
  if (m_hThemeExplorerBar == nullptr) {
    CDovoVisualManagerXP::OnFillTasksGroupInterior(pDC, rect, bSpecial);
    return;
  }
  DrawThemePart(m_hThemeExplorerBar, pDC, bSpecial ? EBP_SPECIALGROUPBACKGROUND : EBP_NORMALGROUPBACKGROUND, 0, rect);
}

// An untitled group gets a line one pixel high along its top edge, cut from the head part; a
// titled one gets nothing here.
void CDovoWinXPVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) {
  if (m_hThemeExplorerBar == nullptr) {
    CDovoVisualManagerXP::OnDrawTasksGroupAreaBorder(pDC, rect, bSpecial, bNoTitle);
    return;
  }
  // A group with a title has its head above it instead.
  if (bNoTitle) DrawThemePart(m_hThemeExplorerBar, pDC, GroupHeadPart(bSpecial), 0, Strip(rect, rect.top));
}

void CDovoWinXPVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CDovoTasksPaneGroup* pGroup, BOOL bIsHighlighted,
                                                      BOOL bIsSelected, BOOL bCanCollapse) {
  // Tool box groups keep the XP look's caption even when the theme is open.
  if (m_hThemeExplorerBar == nullptr || IsToolBoxGroup(*pGroup)) {
    CDovoVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bIsHighlighted, bIsSelected, bCanCollapse);
    return;
  }
  // A group without a name has no caption at all: no head, icon or collapse button.
  if (pGroup->m_strName.IsEmpty()) return;
  const CRect caption = pGroup->m_rect;
  DrawThemePart(m_hThemeExplorerBar, pDC, GroupHeadPart(pGroup->m_bIsSpecial), 0, caption);
  // The icon is drawn before the text because the text call needs to know whether one was shown.
  const BOOL iconShown =
      DrawTasksGroupCaptionIcon(*this, pDC, pGroup, caption, bIsHighlighted, bIsSelected, bCanCollapse);
  // The hot colour applies only where the caption can be clicked to collapse. An unset colour
  // becomes the window colour on a special head and the task colour on a normal one.
  COLORREF text = bCanCollapse && bIsHighlighted ? pGroup->m_clrTextHot : pGroup->m_clrText;
  if (text == kNoColour) text = pGroup->m_bIsSpecial ? dovoGlobalData.m_colorWindow : m_clrTaskHotText;
  DrawTasksGroupCaptionText(*this, pDC, *pGroup, caption, iconShown, bCanCollapse, text,
                            DT_SINGLELINE | DT_END_ELLIPSIS, 0);
  if (!bCanCollapse) return;
  CRect button = caption;
  // The button is a square at the caption's right end: a caption from 0 to 150 and 25 high puts it
  // at 125 to 150. The maximum keeps it inside a caption narrower than its height.
  button.left = std::max(caption.left, caption.right - caption.Height());
  // In these parts state 1 is normal and 2 is hot.
  DrawThemePart(m_hThemeExplorerBar, pDC, CollapseButtonPart(*pGroup), bIsHighlighted ? 2 : 1, button);
}

void CDovoWinXPVisualManager::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                         BOOL bIsSelected) {
  if (m_hThemeExplorerBar == nullptr) {
    CDovoVisualManagerXP::OnDrawTask(pDC, pTask, pIcons, bIsHighlighted, bIsSelected);
    return;
  }
  if (pTask->m_bIsSeparator) {
    const CRect& rect = pTask->m_rect;
    // The line sits at the middle of the separator: from top 10 to bottom 20 it fills row 15.
    DrawThemePart(m_hThemeExplorerBar, pDC, EBP_NORMALGROUPHEAD, 0, Strip(rect, (rect.top + rect.bottom) / 2));
    return;
  }
  DrawTaskIconAndName(*this, pDC, *pTask, pIcons, bIsHighlighted, m_clrTaskHotText, m_clrTaskHotText);
}
