/*
 * Moves the ribbon's keyboard focus from element to element in answer to a key. NavigateByKey
 * first deals with the main button, the activating keys and the step from a tab into its category.
 * For the remaining keys it gathers the visible elements, lets FindNextFocusElement choose one,
 * and corrects that choice for scrolling and for the way back up to the tabs. LoseFocus on the old
 * element comes before TakeFocus on the new one, and AnnounceKeyboardFocus reports the target for
 * accessibility.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonTab.h"
#include "ui/ribbon/RibbonFocusStep.h"

namespace {

void LoseFocus(CDovoBaseRibbonElement& element) {
  element.m_bIsFocused = FALSE;
  element.m_bIsHighlighted = FALSE;
  element.OnSetFocus(FALSE);
  element.Redraw();
}

void TakeFocus(CDovoBaseRibbonElement& element) {
  element.m_bIsFocused = TRUE;
  element.OnSetFocus(TRUE);
}

BOOL IsArrow(UINT key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

CDovoRibbonTab* AsTab(CDovoBaseRibbonElement* element) { return dynamic_cast<CDovoRibbonTab*>(element); }

}  // namespace

// A negative answer from NotifyAccessibleFocus leaves the id of the earlier focus in
// m_nAccFocusId.
void CDovoRibbonBar::AnnounceKeyboardFocus(CDovoBaseRibbonElement& element) {
  if (!dovoGlobalData.m_accessibilitySupport) return;
  const int id = NotifyAccessibleFocus(&element);
  if (id >= 0) m_nAccFocusId = id;
}

// TRUE means the key is used up, even when the focus stays where it was. An open drop-down, Escape
// or a missing focus gives FALSE before the key tips are touched.
BOOL CDovoRibbonBar::NavigateByKey(UINT nKey) {
  if (GetDroppedDown() != nullptr || nKey == VK_ESCAPE) return FALSE;
  CDovoBaseRibbonElement* focused = GetFocused();
  if (focused == nullptr) return FALSE;
  // Moving by keys ends the key tips; the focus rectangle stays.
  RemoveKeyTipWindows();
  m_nFirstKeyTipChar = 0;
  m_nKeyboardNavLevel = -1;
  ClearKeyTipLevel();

  CDovoRibbonCategory* active = m_pActiveCategory;
  if (focused == m_pMainButton) {
    switch (nKey) {
      case VK_RETURN:
      case VK_SPACE:
      case VK_DOWN:
        focused->OnKey(FALSE);
        return TRUE;
      case VK_UP:
        return TRUE;
      case VK_RIGHT:
        // Without an active category there is no tab to go to, so Right takes the general search
        // below.
        if (active == nullptr) break;
        LoseFocus(*focused);
        TakeFocus(active->GetTab());
        active->GetTab().Redraw();
        return TRUE;
      default:
        break;
    }
  }
  if (nKey == VK_RETURN || nKey == VK_SPACE) {
    focused->OnKey(FALSE);
    return TRUE;
  }
  if (nKey == VK_DOWN && AsTab(focused) != nullptr && active != nullptr && !IsMinimized()) {
    // Down goes from the tab row into the category.
    if (CDovoBaseRibbonElement* first = active->GetFirstVisibleElement()) {
      LoseFocus(*focused);
      TakeFocus(*first);
      first->Redraw();
      AnnounceKeyboardFocus(*first);
      return TRUE;
    }
  }
  if (nKey != VK_TAB && !IsArrow(nKey)) return FALSE;

  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  const BOOL canScrollLeft = active != nullptr && !active->GetScrollLeft().GetRect().IsRectEmpty();
  const BOOL canScrollRight = active != nullptr && !active->GetScrollRight().GetRect().IsRectEmpty();
  CRect client;
  GetClientRect(client);
  // A second answer of the search: -1 and 1 ask for one scroll step, -2 and 2 for the first or
  // last visible element of the active category. It counts only while a category is active.
  int scroll = 0;
  CDovoBaseRibbonElement* next =
      FindNextFocusElement(nKey, visible, client, focused, canScrollLeft, canScrollRight, scroll);
  if (active != nullptr) {
    if (scroll == -1 || scroll == 1) {
      // The category moves one step under the focus, which stays.
      active->Scroll(scroll < 0);
      next = nullptr;
    } else if (scroll == -2) {
      next = active->GetFirstVisibleElement();
    } else if (scroll == 2) {
      next = active->GetLastVisibleElement();
    }
  }
  if (next != nullptr) AnnounceKeyboardFocus(*next);
  if (next == nullptr || next == focused) return TRUE;
  // Up leaves a panel for the tab row.
  if (nKey == VK_UP && active != nullptr && AsTab(next) == nullptr &&
      next->GetParentPanel() != focused->GetParentPanel()) {
    next = &active->GetTab();
  }
  LoseFocus(*focused);
  CDovoBaseRibbonElement* now = next;
  if (AsTab(next) != nullptr && !IsMinimized()) {
    if (AsTab(focused) != nullptr && (nKey == VK_LEFT || nKey == VK_RIGHT)) {
      // Left and Right along the tabs change the category shown.
      SetActiveCategory(AsTab(next)->GetParentCategory(), FALSE);
      next->m_bIsFocused = TRUE;
    } else if (active != nullptr) {
      // Reached from a panel, or by Tab, Up or Down, the tab row gives the focus to the active
      // category's tab, even when next is another tab. The category shown stays.
      now = &active->GetTab();
      TakeFocus(*now);
    } else {
      TakeFocus(*next);
    }
  } else {
    TakeFocus(*next);
  }
  now->Redraw();
  return TRUE;
}
