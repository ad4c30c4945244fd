/*
 * Moves the keyboard focus among the category's elements, scrolling when the target lies out of
 * view. OnKey lets Enter and Space act on the focused element; for Tab and the arrow keys it asks
 * FindNextFocusElement for the next one and follows the scroll request that comes back. The focus
 * lives as a flag on the elements, so GetFocused has to search for it, and the old element must be
 * cleared when a new one is set.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonFocusStep.h"

namespace {

// A panel's end element: its default button when collapsed.
CDovoBaseRibbonElement* EndElement(CDovoRibbonPanel& panel, BOOL bFirst) {
  if (panel.IsCollapsed()) return &panel.GetDefaultButton();
  // An open panel without elements has no end element, so callers must expect null.
  if (panel.GetCount() == 0) return nullptr;
  return panel.GetElement(bFirst ? 0 : panel.GetCount() - 1);
}

void SetFocus(CDovoBaseRibbonElement& element, BOOL bFocus) {
  element.m_bIsFocused = bFocus;
  // Losing the focus also ends the highlight, but gaining it doesn't start one. Both flags are
  // settled before Redraw.
  if (!bFocus) element.m_bIsHighlighted = FALSE;
  element.OnSetFocus(bFocus);
  element.Redraw();
}

}  // namespace

CDovoBaseRibbonElement* CDovoRibbonCategory::GetFirstVisibleElement() {
  if (m_arPanels.empty()) return nullptr;
  // Asking for the whole offset reaches 0 in one pass. Scroll returns FALSE when nothing moved,
  // which keeps the loop from running on.
  while (m_nScrollOffset > 0 && Scroll(TRUE, m_nScrollOffset)) {
  }
  return EndElement(*m_arPanels.front(), TRUE);
}

CDovoBaseRibbonElement* CDovoRibbonCategory::GetLastVisibleElement() {
  if (m_arPanels.empty()) return nullptr;
  // Moves right in default steps until the right arrow goes away or Scroll can't move any further.
  while (!m_ScrollRight.GetRect().IsRectEmpty() && Scroll(FALSE)) {
  }
  return EndElement(*m_arPanels.back(), FALSE);
}

CDovoBaseRibbonElement* CDovoRibbonCategory::GetFocused() const {
  // The visible elements take in a collapsed panel's default button and every launcher.
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  const auto focused = std::find_if(visible.begin(), visible.end(),
                                    [](const CDovoBaseRibbonElement* element) { return element->IsFocused(); });
  return focused != visible.end() ? *focused : nullptr;
}

// TRUE means the key was used, even if the focus stays where it is. FALSE is for other keys, for
// Enter or Space with nothing focused, and for a category with no visible elements.
BOOL CDovoRibbonCategory::OnKey(UINT nChar) {
  CDovoBaseRibbonElement* focused = GetFocused();
  switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
      if (focused == nullptr) return FALSE;
      focused->OnKey(FALSE);
      return TRUE;
    case VK_TAB:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      break;
    default:
      return FALSE;
  }
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  if (visible.empty()) return FALSE;
  CDovoBaseRibbonElement* next = nullptr;
  if (focused == nullptr) {
    const auto first = std::find_if(visible.begin(), visible.end(), [](const CDovoBaseRibbonElement* element) {
      return element->IsTabStop() && !element->GetRect().IsRectEmpty();
    });
    if (first != visible.end()) next = *first;
  } else {
    int scroll = 0;
    next = FindNextFocusElement(nChar, visible, m_rect, focused, !m_ScrollLeft.GetRect().IsRectEmpty(),
                                !m_ScrollRight.GetRect().IsRectEmpty(), scroll);
    // 1 and -1 scroll one step right or left and keep the element found; 2 and -2 replace it with
    // the last or first element.
    if (scroll == 1 || scroll == -1) Scroll(scroll < 0);
    if (scroll == 2) next = GetLastVisibleElement();
    if (scroll == -2) next = GetFirstVisibleElement();
  }
  if (next == nullptr || next == focused) return TRUE;
  if (m_pParentRibbonBar != nullptr) m_pParentRibbonBar->DeactivateKeyboardFocus(FALSE);
  if (focused != nullptr) SetFocus(*focused, FALSE);
  SetFocus(*next, TRUE);
  // A screen reader follows the focus through the popup's numbered children.
  const auto position = std::find(visible.begin(), visible.end(), next);
  // Child numbers start at 1, so position 0 is announced as child 1. The list was gathered before
  // any scrolling, and an element missing from it gets no event.
  if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr && position != visible.end()) {
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParentMenuBar->GetSafeHwnd(), OBJID_CLIENT,
                                  static_cast<LONG>(position - visible.begin()) + 1);
  }
  return TRUE;
}
