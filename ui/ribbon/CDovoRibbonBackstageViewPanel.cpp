#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// The page a view command carries as its only sub-item, or null.
CDovoRibbonBackstageViewItemForm* PageOf(const CDovoBaseRibbonElement* element) {
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(element);
  if (button == nullptr || button->GetSubItemCount() != 1) return nullptr;
  return dynamic_cast<CDovoRibbonBackstageViewItemForm*>(button->GetFirstSubItem());
}

}  // namespace

int CDovoRibbonBackstageViewPanel::FindViewByClass(CRuntimeClass* pClass, BOOL bDerived) const {
  if (pClass == nullptr) return -1;
  int page = 0;
  for (int index = 0; index < GetCount(); ++index) {
    const CDovoRibbonBackstageViewItemForm* form = PageOf(GetElement(index));
    if (form == nullptr) continue;
    const CRuntimeClass* dialogClass = form->GetDialogClass();
    if (dialogClass != nullptr && (dialogClass == pClass || (bDerived && dialogClass->IsDerivedFrom(pClass)))) {
      return page;
    }
    ++page;
  }
  return -1;
}

void CDovoRibbonBackstageViewPanel::UpdateCommandStates() {
  if (m_pParentMenuBar == nullptr) return;
  // Commands without a handler are disabled, so no page is chosen whose command could not run.
  auto* target = dynamic_cast<CFrameWnd*>(m_pParentMenuBar->GetCommandTarget());
  if (target == nullptr) target = m_pParentMenuBar->GetParentFrame();
  m_pParentMenuBar->OnUpdateCmdUI(target, TRUE);
}

void CDovoRibbonBackstageViewPanel::ChooseActiveView() {
  UpdateCommandStates();
  const CDovoRibbonBar* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
  int requested = bar != nullptr ? bar->GetBackstagePageToOpen() : -1;
  if (requested == -1 && bar != nullptr) requested = bar->GetBackstageDefaultPage();
  CDovoBaseRibbonElement* firstEnabled = nullptr;
  for (const auto& element : m_arElements) {
    if (PageOf(element.get()) == nullptr) continue;
    if (requested-- == 0 && !element->IsDisabled()) {
      m_pActiveView = element.get();
      break;
    }
    if (firstEnabled == nullptr && !element->IsDisabled()) firstEnabled = element.get();
  }
  if (m_pActiveView == nullptr) m_pActiveView = firstEnabled;
  if (m_pActiveView != nullptr) m_pActiveView->m_bIsChecked = TRUE;
}

void CDovoRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rect) {
  // Laid out as a list in an empty rectangle, every command takes the widest one's width.
  RepositionMenu(pDC, CRect(rect.left, rect.top, rect.left, rect.top));
  m_nCommandsHeight = m_rect.Height();
  m_rect = rect;
  m_rectCommands = CRect(rect.left, rect.top, rect.left + m_nContentWidth, rect.bottom);
  m_rectPages = CRect(m_rectCommands.right, rect.top, std::max(rect.right, m_rectCommands.right), rect.bottom);
  if (m_pActiveView == nullptr) ChooseActiveView();
  // While a transition runs its page is the one laid out, and both pages stay hidden under its frames.
  CDovoBaseRibbonElement* shown = m_pIncomingView != nullptr ? m_pIncomingView : m_pActiveView;
  m_sizePage = CSize(0, 0);
  for (const auto& element : m_arElements) {
    // Clicked in the view, a command goes through it; a command's page shows on it.
    element->SetParentMenu(m_pParentMenuBar);
    CDovoRibbonBackstageViewItemForm* page = PageOf(element.get());
    if (page == nullptr) continue;
    const BOOL active = element.get() == shown;
    if (!IsTransitionRunning()) {
      page->SetRect(active ? m_rectPages : CRect(0, 0, 0, 0));
      // Placed, the page has made its dialog and knows its size.
      page->OnAfterChangeRect(pDC);
    }
    if (active) m_sizePage = page->GetRegularSize(pDC);
  }
}

CSize CDovoRibbonBackstageViewPanel::GetContentSize() const {
  return CSize(m_rectCommands.Width() + m_sizePage.cx, std::max(m_nCommandsHeight, static_cast<int>(m_sizePage.cy)));
}

void CDovoRibbonBackstageViewPanel::RelayoutView() {
  if (m_pParentMenuBar == nullptr || m_pParentMenuBar->GetSafeHwnd() == nullptr) return;
  // The new page takes the old one's place, and the scroll bars its room.
  m_pParentMenuBar->AdjustLocations();
  m_pParentMenuBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDovoRibbonBackstageViewPanel::OnSelectElement(CDovoBaseRibbonElement* pElement) {
  // A key tip may choose a page while a switch is under way: that switch completes first.
  if (IsTransitionRunning()) {
    StopTransition();
    OnPageTransitionFinished();
  }
  m_pIncomingView = nullptr;
  if (pElement == nullptr || pElement->IsDisabled() || pElement == m_pActiveView || PageOf(pElement) == nullptr) {
    return;
  }
  if (m_pActiveView != nullptr && StartAnimatedSwitch(pElement)) return;
  m_bAnimateNext = FALSE;
  if (m_pActiveView != nullptr) m_pActiveView->m_bIsChecked = FALSE;
  m_pActiveView = pElement;
  m_pActiveView->m_bIsChecked = TRUE;
  RelayoutView();
}

BOOL CDovoRibbonBackstageViewPanel::StartAnimatedSwitch(CDovoBaseRibbonElement* pElement) {
  if (!m_bAnimateNext) return FALSE;
  const CDovoRibbonBar* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
  if (bar != nullptr) {
    m_effect = bar->GetBackstageTransitionEffect();
    m_duration = bar->GetBackstageTransitionDuration();
  }
  if (m_effect == PageTransitionNone || dovoGlobalData.IsHighContrast()) return FALSE;
  m_clrBackground = CDovoVisualManager::GetInstance()->IsWhiteBackgroundAllowed() ? RGB(255, 255, 255)
                                                                                  : dovoGlobalData.m_colorBarFace;
  m_bAnimateNext = FALSE;
  CDovoDialog* oldPage = PageOf(m_pActiveView)->GetFormWnd();
  if (oldPage == nullptr || oldPage->GetSafeHwnd() == nullptr || m_pParentMenuBar == nullptr ||
      m_pParentMenuBar->GetSafeHwnd() == nullptr) {
    return FALSE;
  }
  // The new page is made and placed where it will show, then captured.
  m_pIncomingView = pElement;
  m_pParentMenuBar->AdjustLocations();
  CDovoDialog* newPage = PageOf(pElement)->GetFormWnd();
  const BOOL backwards = pElement->GetRect().top < m_pActiveView->GetRect().top;
  if (newPage == nullptr || newPage->GetSafeHwnd() == nullptr ||
      !StartTransition(m_pParentMenuBar->GetSafeHwnd(), oldPage->GetSafeHwnd(), newPage->GetSafeHwnd(), backwards,
                       CSize(0, 0), CSize(0, 0))) {
    m_pIncomingView = nullptr;
    return FALSE;
  }
  oldPage->ShowWindow(SW_HIDE);
  newPage->ShowWindow(SW_HIDE);
  pElement->m_bIsChecked = TRUE;
  m_pActiveView->m_bIsChecked = FALSE;
  RedrawElement(m_pActiveView);
  RedrawElement(pElement);
  return TRUE;
}

void CDovoRibbonBackstageViewPanel::OnPageTransitionFinished() {
  if (m_pIncomingView == nullptr) return;
  m_pActiveView = m_pIncomingView;
  m_pIncomingView = nullptr;
  RelayoutView();
}

void CDovoRibbonBackstageViewPanel::OnPointerPressed() {
  if (!IsTransitionRunning()) {
    m_bAnimateNext = TRUE;
    return;
  }
  // The switch under way completes before the press is handled, which switches at once.
  StopTransition();
  OnPageTransitionFinished();
  m_bAnimateNext = FALSE;
}

BOOL CDovoRibbonBackstageViewPanel::OnKey(UINT nChar) {
  if (IsTransitionRunning()) return TRUE;
  if (nChar == VK_RIGHT || nChar == VK_TAB) {
    const CDovoRibbonBackstageViewItemForm* page = PageOf(GetHighlighted());
    CDovoDialog* dialog = page != nullptr ? page->GetFormWnd() : nullptr;
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) {
      // The keyboard goes on into the page of the command it is on.
      dialog->SetFocus();
      return FALSE;
    }
  }
  return CDovoRibbonMainPanel::OnKey(nChar);
}

void CDovoRibbonBackstageViewPanel::OnDraw(CDC* pDC) {
  CDovoRibbonMainPanel::OnDraw(pDC);
  if (!m_rectWhite.IsRectEmpty()) pDC->FillSolidRect(m_rectWhite, RGB(255, 255, 255));
  if (!IsTransitionRunning()) return;
  CDovoVisualManager::GetInstance()->OnFillWhiteDialog(pDC, m_pParentMenuBar, m_transitionRect);
  DrawTransition(pDC, FALSE);
}

void CDovoRibbonBackstageViewPanel::OnViewClosed() {
  StopTransition();
  m_pIncomingView = nullptr;
  m_bAnimateNext = FALSE;
  for (const auto& element : m_arElements) element->m_bIsChecked = FALSE;
  m_pActiveView = nullptr;
  for (const auto& element : m_arElements) element->SetParentMenu(nullptr);
  m_pParentMenuBar = nullptr;
}
