/*
 * Handles mouse and keyboard input for a ribbon panel and opens the panel as a popup. Both input
 * paths meet in m_pHighlighted, the one element that is hot: MouseMove and SetHot set it, the
 * button handlers act on it, and OnKey moves it or presses it. Handlers of elements may close the
 * popup the panel is shown in, so window handles are saved before such calls and checked after
 * them. In menu mode the highlight also carries the focus, and the hosting menu bar is told of
 * changes.
 */
#include <algorithm>
#include <memory>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/RibbonFocusStep.h"
#include "ui/ribbon/RibbonFont.h"

namespace {

// In a gallery's drop-down: walking [first, last) forward for the first tab
// stop, the first item above the icons that is one, else the first icon;
// walking backward for the last, the last item below them, else the last icon.
template <typename Iterator>
CDovoBaseRibbonElement* GalleryTabStop(Iterator first, Iterator last, BOOL bForward) {
  // Only the first icon met is remembered; the walk goes on, since a suitable item above or below
  // the icons takes precedence wherever it stands in the list.
  CDovoBaseRibbonElement* icon = nullptr;
  for (Iterator it = first; it != last; ++it) {
    CDovoBaseRibbonElement* element = it->get();
    CDovoBaseRibbonElement* stop = bForward ? element->GetFirstTabStop() : element->GetLastTabStop();
    if (stop == nullptr) continue;
    if (dynamic_cast<CDovoRibbonPaletteIcon*>(element) != nullptr) {
      if (icon == nullptr) icon = stop;
    } else if (dynamic_cast<CDovoRibbonLabel*>(element) == nullptr && element->m_bIsOnPaletteTop == bForward) {
      return stop;
    }
  }
  return icon;
}

}  // namespace

// Finds the element at a point in client coordinates. The buttons of the panel go first, then the
// elements, then what is attached to them; a caption hit stands for the default button and is
// reported only on request.
CDovoBaseRibbonElement* CDovoRibbonPanel::HitTest(CPoint point, BOOL bCheckPanelCaption) {
  if (m_bIsCollapsed && m_btnDefault.GetRect().PtInRect(point)) return &m_btnDefault;
  if (!m_btnLaunch.GetRect().IsRectEmpty() && m_btnLaunch.GetRect().PtInRect(point)) return &m_btnLaunch;
  for (const auto& element : m_arElements) {
    // The first element containing the point decides, even if its own HitTest returns null.
    if (!element->GetRect().IsRectEmpty() && element->GetRect().PtInRect(point)) return element->HitTest(point);
  }
  for (const auto& element : m_arElements) {
    CDovoBaseRibbonElement* attached = element->GetAttachedElement();
    if (attached != nullptr && !attached->GetRect().IsRectEmpty() && attached->GetRect().PtInRect(point)) {
      return attached->HitTest(point);
    }
  }
  if (bCheckPanelCaption && m_rectCaption.PtInRect(point)) return &m_btnDefault;
  return nullptr;
}

// Gives the index of the element at the point, or -1. The launcher, the default button and
// attached elements have no index and are not looked at.
int CDovoRibbonPanel::HitTestEx(CPoint point) const {
  for (int index = 0; index < GetCount(); ++index) {
    const CRect rect = GetElement(index)->GetRect();
    if (!rect.IsRectEmpty() && rect.PtInRect(point)) return index;
  }
  return -1;
}

void CDovoRibbonPanel::RedrawElement(CDovoBaseRibbonElement* pElement) {
  CWnd* wnd = GetParentWnd();
  if (pElement == nullptr || pElement->GetRect().IsRectEmpty() || wnd == nullptr || wnd->GetSafeHwnd() == nullptr) {
    return;
  }
  // The update is immediate, so a state change shows before the caller goes on to run a handler.
  wnd->InvalidateRect(pElement->GetRect());
  wnd->UpdateWindow();
}

void CDovoRibbonPanel::MouseMove(BOOL bInside, CPoint point) {
  const BOOL wasHighlighted = m_bIsHighlighted;
  const CDovoBaseRibbonElement* previous = m_pHighlighted;
  // Leaving the panel ends the press, so coming back with the button held behaves like a plain
  // hover.
  if (!bInside) m_bMouseIsDown = FALSE;
  const BOOL down = m_bMouseIsDown;
  m_bIsHighlighted = bInside;
  CDovoBaseRibbonElement* hit = bInside ? HitTest(point, FALSE) : nullptr;
  // While the button is held outside menu mode, only the pressed element follows the mouse;
  // dragging across the others does not light them.
  if (hit != nullptr && (!down || hit->IsPressed() || m_bMenuMode)) hit->OnMouseMove(point);
  if (hit != m_pHighlighted) {
    CDovoRibbonBar* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
    if (m_pParentMenuBar != nullptr && hit != nullptr) {
      m_pParentMenuBar->PopTooltip();
    } else if (bar != nullptr && bar->GetSafeHwnd() != nullptr && hit != nullptr) {
      bar->PopTooltip();
    }
    if (m_pHighlighted != nullptr) {
      m_pHighlighted->m_bIsHighlighted = FALSE;
      m_pHighlighted->OnHighlight(FALSE);
      // The mouse gives focus together with the highlight only in menu mode, so only there is it
      // taken away here.
      if (m_bMenuMode && m_pHighlighted->m_bIsFocused) {
        m_pHighlighted->m_bIsFocused = FALSE;
        m_pHighlighted->OnSetFocus(FALSE);
      }
      RedrawElement(m_pHighlighted);
      m_pHighlighted = nullptr;
    }
  }
  // If this fails, the old highlight is already gone and nothing is hot, as when a held button is
  // dragged onto an element that is not pressed.
  if (hit != nullptr && (m_bMenuMode || !down || hit->IsPressed())) {
    m_pHighlighted = hit;
    if (!hit->m_bIsHighlighted) {
      hit->m_bIsHighlighted = TRUE;
      hit->OnHighlight(TRUE);
      if (m_bMenuMode) {
        hit->m_bIsFocused = TRUE;
        hit->OnSetFocus(TRUE);
      }
      RedrawElement(hit);
    }
  }
  // Compared with the element hot on entry, so the menu bar hears once about the net change, with
  // null when nothing is hot any more.
  if (m_pHighlighted != previous && m_pParentMenuBar != nullptr && m_bMenuMode) {
    m_pParentMenuBar->OnChangeHighlighted(m_pHighlighted);
  }
  CWnd* wnd = GetParentWnd();
  if (wasHighlighted != m_bIsHighlighted && m_pParent != nullptr && wnd != nullptr && wnd->GetSafeHwnd() != nullptr) {
    wnd->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

// Presses the hot element rather than hit-testing again, so it relies on an earlier MouseMove.
// Returns the element that is hot afterwards, or null when the click closed the hosting menu.
CDovoBaseRibbonElement* CDovoRibbonPanel::MouseButtonDown(CPoint point) {
  m_bMouseIsDown = TRUE;
  CDovoBaseRibbonElement* hot = m_pHighlighted;
  if (hot == nullptr) return nullptr;
  auto* button = dynamic_cast<CDovoRibbonButton*>(hot);
  // Only the arrow of a split button shows pressed.
  const BOOL menuPartMissed =
      button != nullptr && (button->HasMenu() || button->HasPin()) && !button->GetMenuRect().PtInRect(point);
  if (!menuPartMissed) {
    hot->m_bIsPressed = TRUE;
    RedrawElement(hot);
  }
  CWnd* menuBar = m_pParentMenuBar != nullptr ? GetParentWnd() : nullptr;
  // Taken before the handler runs, because the window may be gone when it returns.
  const HWND menuBarWnd = menuBar != nullptr ? menuBar->GetSafeHwnd() : nullptr;
  hot->OnLButtonDown(point);
  // With the menu window destroyed, the panel's members are no longer read.
  if (menuBarWnd != nullptr && !::IsWindow(menuBarWnd)) return nullptr;
  return m_pHighlighted;
}

void CDovoRibbonPanel::MouseButtonUp(CPoint point) {
  m_bMouseIsDown = FALSE;
  CDovoBaseRibbonElement* hot = m_pHighlighted;
  if (hot == nullptr) return;
  CWnd* wnd = GetParentWnd();
  const HWND hwnd = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
  hot->OnLButtonUp(point);
  // The window test comes first: if the handler closed the window, neither hot nor the panel is
  // touched again. An element whose handler already released it needs no redraw.
  if (hwnd == nullptr || !::IsWindow(hwnd) || !hot->m_bIsPressed) return;
  hot->m_bIsPressed = FALSE;
  RedrawElement(hot);
  if (m_pHighlighted != hot) RedrawElement(m_pHighlighted);
}

// Drops all hot, pressed and focused state without running a click. The panel is redrawn only if
// it was highlighted itself.
void CDovoRibbonPanel::OnCancelMode() {
  m_bMouseIsDown = FALSE;
  if (m_pHighlighted != nullptr) {
    m_pHighlighted->m_bIsHighlighted = FALSE;
    m_pHighlighted->m_bIsPressed = FALSE;
    m_pHighlighted->m_bIsFocused = FALSE;
    m_pHighlighted->OnHighlight(FALSE);
    m_pHighlighted->OnSetFocus(FALSE);
    RedrawElement(m_pHighlighted);
    m_pHighlighted = nullptr;
  }
  if (!m_bIsHighlighted) return;
  m_bIsHighlighted = FALSE;
  CWnd* wnd = GetParentWnd();
  if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) {
    wnd->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetFirstTabStop() {
  if (m_pPaletteButton != nullptr) {
    // The items above the icons come first, then the icons, whatever order the popup copied them in.
    if (CDovoBaseRibbonElement* stop = GalleryTabStop(m_arElements.begin(), m_arElements.end(), TRUE)) return stop;
  }
  // Also reached in a gallery when GalleryTabStop finds nothing, for instance when the only stops
  // lie below the icons.
  for (const auto& element : m_arElements) {
    if (CDovoBaseRibbonElement* stop = element->GetFirstTabStop()) return stop;
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetLastTabStop() {
  if (m_pPaletteButton != nullptr) {
    // Reverse iterators make the helper's first match the last one in list order.
    if (CDovoBaseRibbonElement* stop = GalleryTabStop(m_arElements.rbegin(), m_arElements.rend(), FALSE)) {
      return stop;
    }
  }
  for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it) {
    if (CDovoBaseRibbonElement* stop = (*it)->GetLastTabStop()) return stop;
  }
  return nullptr;
}

// Moves highlight and focus to pElement, which must not be null. OnKey calls it only with a target
// that differs from the current element.
void CDovoRibbonPanel::SetHot(CDovoBaseRibbonElement* pElement) {
  if (m_pHighlighted != nullptr) {
    m_pHighlighted->m_bIsHighlighted = FALSE;
    m_pHighlighted->m_bIsFocused = FALSE;
    m_pHighlighted->OnHighlight(FALSE);
    m_pHighlighted->OnSetFocus(FALSE);
    RedrawElement(m_pHighlighted);
  }
  m_pHighlighted = pElement;
  pElement->OnHighlight(TRUE);
  pElement->m_bIsHighlighted = TRUE;
  pElement->m_bIsFocused = TRUE;
  pElement->OnSetFocus(TRUE);
  RedrawElement(pElement);
}

// Works in two stages: the switch picks a target, a press or both, and the code after it moves the
// highlight and then presses whatever is hot. The return value tells whether the key was used up.
BOOL CDovoRibbonPanel::OnKey(UINT nChar) {
  if (m_arElements.empty()) return FALSE;
  // The hot element gets the key first and can keep it from the panel, arrows included.
  if (m_pHighlighted != nullptr && m_pHighlighted->OnProcessKey(nChar)) return TRUE;
  CDovoBaseRibbonElement* target = nullptr;
  BOOL press = FALSE;
  switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
      press = TRUE;
      break;
    case VK_END:
      if (m_bMenuMode) target = GetLastTabStop();
      break;
    case VK_HOME:
      if (m_bMenuMode) target = GetFirstTabStop();
      break;
    case VK_RIGHT:
      // Right opens a closed submenu only in menu mode; otherwise it falls through and moves the
      // highlight like any arrow.
      if (m_bMenuMode && m_pHighlighted != nullptr && m_pHighlighted->HasMenu() &&
          m_pHighlighted->GetDroppedDown() == nullptr) {
        // The submenu opens on its first item.
        m_pHighlighted->OnShowPopupMenu();
        CDovoPopupMenu* popup = m_pHighlighted->m_pPopupMenu;
        if (popup != nullptr && popup->GetSafeHwnd() != nullptr) popup->SendMessage(WM_KEYDOWN, VK_HOME);
        return TRUE;
      }
      [[fallthrough]];
    case VK_LEFT:
      // In a nested popup Left goes back to the parent menu; if nothing was closed it moves the
      // highlight.
      if (nChar == VK_LEFT && CloseSubMenuByKey()) return TRUE;
      [[fallthrough]];
    case VK_TAB:
    case VK_UP:
    case VK_DOWN: {
      const BOOL forward = nChar == VK_RIGHT || nChar == VK_DOWN || nChar == VK_TAB;
      if (m_pHighlighted == nullptr) {
        // With nothing hot, the key enters the panel at the near end: Down, Right and Tab at the
        // first stop, Up and Left at the last.
        target = forward ? GetFirstTabStop() : GetLastTabStop();
        break;
      }
      if (m_pPaletteButton != nullptr && (nChar == VK_UP || nChar == VK_DOWN)) ScrollGalleryByKey(nChar);
      target = NextFocused(nChar);
      // A menu wraps round at either end; sideways, with nothing beside, the highlight stays.
      const BOOL sideways = nChar == VK_LEFT || nChar == VK_RIGHT;
      // In search results or sideways there is no wrap; target stays null and the key is reported
      // as not handled.
      if (target == nullptr && m_bMenuMode && !m_bNavigateSearchResults && !sideways) {
        target = nChar == VK_DOWN ? GetFirstTabStop() : GetLastTabStop();
      }
      break;
    }
    default:
      if (!m_bMenuMode) return FALSE;
      for (const auto& element : m_arElements) {
        if (element->OnMenuKey(nChar)) return TRUE;
        const CString text = element->GetText();
        const int amp = text.Find(L'&');
        // No ampersand, or one at the very end, gives no mnemonic. For "E&xit" the key is X, and
        // letter key codes equal the capital letters.
        if (amp < 0 || amp == text.GetLength() - 1) continue;
        CString key(text[amp + 1]);
        key.MakeUpper();
        if (key[0] != static_cast<TCHAR>(nChar)) continue;
        // The first item of the mnemonic decides, even when it is disabled.
        if (!element->IsDisabled()) {
          target = element.get();
          press = TRUE;
        }
        break;
      }
      break;
  }
  // The keys led back to the element that is already hot, so the key counts as handled without
  // repeating the focus calls.
  if (target != nullptr && target == m_pHighlighted && !press) return TRUE;
  if (target != nullptr && target != m_pHighlighted) {
    if (m_pParentMenuBar != nullptr) m_pParentMenuBar->NotifyAccessibleFocus(target);
    SetHot(target);
    if (m_pPaletteButton != nullptr) EnsureGalleryItemVisible(target);
    ScrollPopupTo(target);
    // The element whose popup this is follows the keys.
    CDovoPopupMenu* popup = m_pParentMenuBar != nullptr ? m_pParentMenuBar->GetParentMenu() : nullptr;
    if (popup != nullptr && popup->m_pParentRibbonElement != nullptr) {
      popup->m_pParentRibbonElement->OnHighlightMenuItem(target);
    }
  }
  if (press) {
    // Read after SetHot, so a mnemonic presses the element it has just highlighted, while Enter
    // and Space press the one that was hot before.
    auto* button = dynamic_cast<CDovoRibbonButton*>(m_pHighlighted);
    // An element that is no button cannot be pressed. A mnemonic still counts as handled because
    // it found a target; Enter does not.
    if (button == nullptr) return target != nullptr;
    if (button->HasMenu()) {
      button->OnShowPopupMenu();
      // The popup may not have opened, so its window is checked before it is sent the key that
      // selects its first item.
      if (button->m_pPopupMenu != nullptr && button->m_pPopupMenu->GetSafeHwnd() != nullptr) {
        button->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
      }
      return TRUE;
    }
    if (!button->IsDisabled()) {
      // Working an element of the panel whose key tips show ends the key tips.
      CDovoRibbonBar* ribbon = m_pParentMenuBar != nullptr ? m_pParentMenuBar->GetTopLevelRibbonBar() : nullptr;
      if (ribbon != nullptr && ribbon->GetKeyTipPanel() == this) ribbon->DeactivateKeyboardFocus(FALSE);
      // The click may close the popup holding this panel, so nothing of the panel is used after
      // it.
      button->OnClick(button->GetRect().TopLeft());
    }
    return TRUE;
  }
  return target != nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonPanel::NextFocused(UINT nChar) {
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  if (m_bNavigateSearchResults) {
    // While search results are walked, elements that are no result are taken out, so the keys pass
    // over them.
    visible.erase(std::remove_if(visible.begin(), visible.end(),
                                 [](const CDovoBaseRibbonElement* element) { return !element->m_bIsSearchResult; }),
                  visible.end());
  }
  // Tab walks the list; the arrows go to what lies that way, in a grid of icons too.
  int scroll = 0;
  return FindNextFocusElement(nChar, visible, m_rect, m_pHighlighted, FALSE, FALSE, scroll);
}

// Closes the popup only if another popup opened it; a first-level one stays open. Returns TRUE
// when it did.
BOOL CDovoRibbonPanel::CloseSubMenuByKey() {
  if (!m_bMenuMode || m_pParentMenuBar == nullptr) return FALSE;
  // An element that uses Left and Right itself keeps them.
  if (m_pHighlighted != nullptr && m_pHighlighted->HandlesHorizontalKeys()) return FALSE;
  CDovoPopupMenu* popup = m_pParentMenuBar->GetParentMenu();
  if (popup == nullptr || popup->GetParentPopupMenu() == nullptr) return FALSE;
  CDovoRibbonBar* ribbon = m_pParentMenuBar->GetTopLevelRibbonBar();
  // The parent level's key tips are brought up while this popup still exists; closing it comes
  // last, and no member is read after that.
  if (ribbon != nullptr && ribbon->GetKeyTipPanel() == this) ribbon->ShowParentLevelKeyTips();
  popup->CloseMenu();
  return TRUE;
}

void CDovoRibbonPanel::ScrollPopupTo(CDovoBaseRibbonElement* pElement) {
  if (m_pParentMenuBar == nullptr) return;
  if (auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(m_pParentMenuBar->GetParentMenu())) {
    popup->ScrollToShow(*pElement);
  }
}

// Opens the panel as a popup below pElement, or below the default button for null. Returns null if
// there is no parent window or the popup cannot be created.
CDovoRibbonPanelMenu* CDovoRibbonPanel::ShowPopup(CDovoBaseRibbonElement* pElement) {
  if (pElement == nullptr) pElement = &m_btnDefault;
  CWnd* parent = pElement->GetParentWnd();
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return nullptr;
  // A panel scrolled out of the category comes in first: the popup opens under it.
  if (m_pParent != nullptr && !pElement->IsQATMode()) m_pParent->EnsureVisible(pElement);
  CDovoRibbonBar* ribbon = pElement->GetTopLevelRibbonBar();
  // Measured here only if no layout has worked out the widths yet.
  if (m_arWidths.empty() && m_pParent != nullptr && ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr) {
    CClientDC dc(ribbon);
    const RibbonFont font(dc, ribbon);
    RecalcWidths(&dc, m_pParent->GetMaxHeight(&dc));
  }
  // Read after EnsureVisible, which may have moved the element by scrolling.
  CRect rect = pElement->GetRect();
  parent->ClientToScreen(rect);
  const BOOL rtl = (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  auto popup = std::make_unique<CDovoRibbonPanelMenu>(this);
  popup->SetParentRibbonElement(pElement);
  popup->GetRibbonBar()->m_bPanelPopup = TRUE;
  if (popup->GetRibbonBar()->m_pTopLevelRibbonBar == nullptr) {
    popup->GetRibbonBar()->m_pTopLevelRibbonBar = pElement->GetTopLevelRibbonBar();
  }
  // On failure the unique_ptr still owns the popup and deletes it; only a created popup is
  // released below.
  if (!popup->Create(parent, rtl ? rect.right : rect.left, rect.bottom, nullptr)) return nullptr;
  // From here the popup goes with its window.
  popup->m_bAutoDelete = TRUE;
  CDovoRibbonPanelMenu* shown = popup.release();
  pElement->SetDroppedDown(shown);
  return shown;
}
