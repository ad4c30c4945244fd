/*
 * Works out once, in the constructor, what a ribbon tab's drawing depends on.
 */
#include "ui/looks/classic/RibbonTabState.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr DWORD kMinimized = 1;

}  // namespace

RibbonTabState::RibbonTabState(CDovoRibbonTab& tab, BOOL bIsActive) {
  CDovoRibbonCategory* category = tab.GetParentCategory();
  bar = category != nullptr ? category->GetParentRibbonBar() : nullptr;
  const BOOL minimized = bar != nullptr && (bar->GetHideFlags() & kMinimized) != 0;
  // Without a ribbon minimized is FALSE, so bIsActive alone decides here and the focus cannot make
  // the tab hot.
  active = bIsActive && !(minimized && !tab.IsPopupShown());
  hot = (tab.IsHighlighted() || (tab.IsFocused() && minimized)) && !tab.IsDroppedDown();
  rect = tab.GetRect();
  rect.top += 3;
}
