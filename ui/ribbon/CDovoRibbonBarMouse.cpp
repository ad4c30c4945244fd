#include <algorithm>
#include <vector>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoTrackMouseLeave.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

// One notch of the wheel.
constexpr int kWheelNotch = 120;
// How often a held auto-repeat element repeats unless it asks otherwise.
constexpr int kAutoRepeatDelay = 100;
const CPoint kCursorLeft(-1, -1);

void CloseActivePopupMenu() {
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
}

void Redraw(CWnd& wnd, CRect rect) {
  rect.InflateRect(1, 1);
  wnd.RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LPARAM ScreenPoint(const CWnd& wnd, CPoint point) {
  wnd.ClientToScreen(&point);
  return MAKELPARAM(point.x, point.y);
}

// Where a press moves the frame: the caption, and the tab row's empty part when the look puts the tabs on it.
CRect DragRect(const CDovoRibbonBar& bar) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect rect = bar.GetCaptionRect();
  if (look->IsRibbonTabsOnCaption() || (bar.IsBackstageViewActive() && look->IsRibbonBackstageHideTabs())) {
    rect.bottom += bar.GetTabsHeight();
  }
  return rect;
}

}  // namespace

void CDovoRibbonBar::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoControlBar::OnLButtonDown(nFlags, point);
  DeactivateKeyboardFocus(TRUE);
  if (CDovoBaseRibbonElement* dropped = GetDroppedDown()) dropped->ClosePopupMenu();
  if (IsInSystemIconArea(point, FALSE)) {
    CPoint corner(GetCaptionRect().left, GetCaptionRect().bottom);
    ClientToScreen(&corner);
    ShowSysMenu(corner);
    return;
  }
  OnMouseMove(nFlags, point);
  if (CDovoBaseRibbonElement* hit = HitTest(point)) {
    hit->OnLButtonDown(point);
    hit->m_bIsPressed = TRUE;
    Redraw(*this, hit->GetRect());
    m_pPressed = hit;
  } else if (DragRect(*this).PtInRect(point)) {
    CloseActivePopupMenu();
    // The frame moves itself as if its own caption had been pressed.
    CFrameWnd* frame = GetParentFrame();
    if (!m_rectCaptionButtons.PtInRect(point) && frame != nullptr) {
      frame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, ScreenPoint(*this, point));
    }
  } else if (m_pActiveCategory != nullptr && !IsMinimized()) {
    // A minimized ribbon shows no panels: the panels' old places take no clicks.
    m_pPressed = m_pActiveCategory->OnLButtonDown(point);
  }
  StartAutoRepeat();
}

void CDovoRibbonBar::StartAutoRepeat() {
  int delay = kAutoRepeatDelay;
  if (m_pPressed == nullptr || !m_pPressed->IsAutoRepeatMode(delay)) return;
  SetTimer(kAutoRepeatTimerId, static_cast<UINT>(delay), nullptr);
  m_bAutoRepeat = TRUE;
}

void CDovoRibbonBar::OnLButtonUp(UINT nFlags, CPoint point) {
  CDovoControlBar::OnLButtonUp(nFlags, point);
  if (m_bAutoRepeat) {
    KillTimer(kAutoRepeatTimerId);
    m_bAutoRepeat = FALSE;
  }
  // An element's command may close the frame and the bar with it.
  const HWND window = GetSafeHwnd();
  if (CDovoBaseRibbonElement* hit = HitTest(point)) {
    hit->OnLButtonUp(point);
    if (!::IsWindow(window)) return;
    hit->m_bIsPressed = FALSE;
    Redraw(*this, hit->GetRect());
  }
  if (m_pActiveCategory != nullptr) {
    m_pActiveCategory->OnLButtonUp(point);
    if (!::IsWindow(window)) return;
  }
  if (m_pPressed == nullptr) return;
  m_pPressed->m_bIsPressed = FALSE;
  Redraw(*this, m_pPressed->GetRect());
  m_pPressed = nullptr;
  // The highlight goes to wherever the button was let go.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  OnMouseMove(0, cursor);
}

void CDovoRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDovoControlBar::OnLButtonDblClk(nFlags, point);
  CDovoBaseRibbonElement* hit = HitTest(point);
  // A contextual caption is part of the caption: a double click there sizes the frame.
  if (hit != nullptr && dynamic_cast<CDovoRibbonContextCaption*>(hit) == nullptr) {
    hit->OnLButtonDblClk(point);
    return;
  }
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr || !GetCaptionRect().PtInRect(point) || m_rectCaptionButtons.PtInRect(point)) return;
  const WPARAM area = IsInSystemIconArea(point, TRUE) ? HTSYSMENU : HTCAPTION;
  frame->SendMessage(WM_NCLBUTTONDBLCLK, area, ScreenPoint(*this, point));
}

void CDovoRibbonBar::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoControlBar::OnMouseMove(nFlags, point);
  CDovoBaseRibbonElement* hit = HitTest(point);
  const BOOL buttonUp = (nFlags & MK_LBUTTON) == 0;
  if (point == kCursorLeft) {
    m_bTracked = FALSE;
  } else if (!m_bTracked) {
    TRACKMOUSEEVENT request = {sizeof(request), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    m_bTracked = TrackMouseLeave(&request);
    // The button went up outside the bar.
    if (m_pPressed != nullptr && buttonUp) m_pPressed->m_bIsPressed = FALSE;
  }
  if (hit != m_pHighlighted) {
    // While the button holds one element, no other lights up under the cursor.
    HighlightElement(buttonUp || hit == m_pPressed ? hit : nullptr, point);
  } else if (hit != nullptr) {
    if (!hit->m_bIsHighlighted) {
      hit->m_bIsHighlighted = TRUE;
      Redraw(*this, hit->GetRect());
    }
    hit->OnMouseMove(point);
  }
  if (m_pActiveCategory != nullptr) m_pActiveCategory->OnMouseMove(point);
}

void CDovoRibbonBar::HighlightElement(CDovoBaseRibbonElement* pHit, CPoint point) {
  PopTooltip();
  if (m_pHighlighted != nullptr) {
    m_pHighlighted->m_bIsHighlighted = FALSE;
    m_pHighlighted->OnHighlight(FALSE);
    InvalidateRect(m_pHighlighted->GetRect());
    m_pHighlighted = nullptr;
  }
  if (pHit != nullptr) {
    m_pHighlighted = pHit;
    pHit->OnHighlight(TRUE);
    pHit->m_bIsHighlighted = TRUE;
    InvalidateRect(pHit->GetRect());
    pHit->OnMouseMove(point);
  }
  UpdateWindow();
}

LRESULT CDovoRibbonBar::OnMouseLeave(WPARAM, LPARAM) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  if (!client.PtInRect(cursor)) OnMouseMove(0, kCursorLeft);
  m_bTracked = FALSE;
  return 0;
}

BOOL CDovoRibbonBar::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint pt) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr || m_pActiveCategory == nullptr || IsMinimized() ||
      IsBackstageViewActive() || m_nKeyboardNavLevel != -1) {
    return FALSE;
  }
  // The wheel over an edit box of the ribbon belongs to the edit box.
  CWnd* focus = GetFocus();
  if (focus != nullptr && IsChild(focus)) return FALSE;
  CRect client;
  GetClientRect(client);
  ScreenToClient(&pt);
  if (!client.PtInRect(pt)) return FALSE;

  std::vector<CDovoRibbonCategory*> tabs;
  for (const auto& category : m_arCategories) tabs.push_back(category.get());
  if (!m_bPrintPreviewMode) {
    std::vector<CDovoRibbonCategory*> ordered;
    m_CustomizationData.GetOrderedCategories(tabs, ordered);
    tabs.swap(ordered);
  }
  const auto active = std::find(tabs.begin(), tabs.end(), m_pActiveCategory);
  if (active == tabs.end()) return FALSE;
  const int last = static_cast<int>(tabs.size()) - 1;
  // Wheeling up moves to the left.
  const int step = -zDelta / kWheelNotch;
  int index = std::clamp(static_cast<int>(active - tabs.begin()) + step, 0, last);
  if (!tabs[static_cast<size_t>(index)]->GetTab().GetRect().IsRectEmpty()) {
    PopTooltip();
    SetActiveCategory(tabs[static_cast<size_t>(index)]);
    return TRUE;
  }
  // A hidden category has no tab to land on: the next shown one in the same direction takes its turn.
  const int direction = step < 0 ? -1 : 1;
  for (index += direction; index >= 0 && index <= last; index += direction) {
    if (!tabs[static_cast<size_t>(index)]->GetTab().GetRect().IsRectEmpty()) {
      SetActiveCategory(tabs[static_cast<size_t>(index)]);
      break;
    }
  }
  return TRUE;
}

void CDovoRibbonBar::OnCancelMode() {
  CDovoControlBar::OnCancelMode();
  DeactivateKeyboardFocus(FALSE);
  if (m_bAutoRepeat) {
    KillTimer(kAutoRepeatTimerId);
    m_bAutoRepeat = FALSE;
  }
  m_bTracked = FALSE;
  PopTooltip();
  if (m_pActiveCategory != nullptr) m_pActiveCategory->OnCancelMode();
  if (m_pHighlighted != nullptr) {
    m_pHighlighted->m_bIsHighlighted = FALSE;
    m_pHighlighted->OnHighlight(FALSE);
    m_pHighlighted->m_bIsPressed = FALSE;
    if (m_pPressed == m_pHighlighted) m_pPressed = nullptr;
    Redraw(*this, m_pHighlighted->GetRect());
    m_pHighlighted = nullptr;
  }
  if (m_pPressed != nullptr) {
    m_pPressed->m_bIsHighlighted = FALSE;
    m_pPressed->m_bIsPressed = FALSE;
    Redraw(*this, m_pPressed->GetRect());
    m_pPressed = nullptr;
  }
}

void CDovoRibbonBar::OnSizing(UINT fwSide, LPRECT pRect) {
  CloseActivePopupMenu();
  CDovoControlBar::OnSizing(fwSide, pRect);
}

void CDovoRibbonBar::ForgetHighlightedAndPressed(CDovoBaseRibbonElement* pElement) {
  if (pElement == nullptr) return;
  if (m_pHighlighted != nullptr && pElement->Find(m_pHighlighted) != nullptr) m_pHighlighted = nullptr;
  if (m_pPressed != nullptr && pElement->Find(m_pPressed) != nullptr) m_pPressed = nullptr;
}
