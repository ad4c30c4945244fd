/*
 * Ties the frame to its ribbon, its ribbon status bar and the backstage view. NoteAddedBar fills
 * the bar pointers, and the getters narrow them to windows that exist and, for the ribbon, are
 * visible. The routing methods offer keys, clicks and wheel turns to these windows and return TRUE
 * when the input is used up. For keys and the wheel an open backstage view comes before the
 * ribbon, except for Ctrl+F1.
 */
#include <afxpriv.h>

#include "ui/frames/CDovoFrameImpl.h"
#include "ui/ribbon/CDovoRibbonBackstageCloseButton.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// The help command of a command ID, as MFC numbers help topics.
constexpr LPARAM kHelpCommandBase = 0x10000;

BOOL HasWindow(const CWnd* window) { return window != nullptr && window->GetSafeHwnd() != nullptr; }

}  // namespace

void CDovoFrameImpl::NoteAddedBar(CDovoBaseControlBar* bar) {
  // A ribbon status bar is a ribbon bar too: it is asked about first.
  if (auto* statusBar = dynamic_cast<CDovoRibbonStatusBar*>(bar)) {
    m_pRibbonStatusBar = statusBar;
  } else if (auto* ribbon = dynamic_cast<CDovoRibbonBar*>(bar)) {
    // A ribbon that leaves the caption to the frame is not noted, and m_pRibbonBar stays as it
    // was.
    if (ribbon->IsReplaceFrameCaption()) m_pRibbonBar = ribbon;
  }
}

CDovoRibbonBar* CDovoFrameImpl::GetShownRibbon() const {
  return HasWindow(m_pRibbonBar) && m_pRibbonBar->IsWindowVisible() ? m_pRibbonBar : nullptr;
}

CDovoRibbonBar* CDovoFrameImpl::GetShownRibbonWithCategories() const {
  CDovoRibbonBar* ribbon = GetShownRibbon();
  return ribbon != nullptr && ribbon->GetCategoryCount() > 0 ? ribbon : nullptr;
}

// Asks for the ribbon's window rather than for GetShownRibbon, since a ribbon hidden along with
// its frame still counts. The answer turns FALSE for a ribbon that is hidden by itself, in a
// visible frame that is not full-screen.
BOOL CDovoFrameImpl::HasRibbonCaption() const {
  if (!HasWindow(m_pRibbonBar) || !m_pRibbonBar->IsReplaceFrameCaption()) return FALSE;
  // A hidden or full-screen frame keeps the caption layout it shows with.
  const BOOL frameHidden = HasWindow(m_pFrame) && !m_pFrame->IsWindowVisible();
  return m_pRibbonBar->IsWindowVisible() || IsFullScreen() || frameHidden;
}

CDovoRibbonBackstageView* CDovoFrameImpl::GetOpenBackstageView() const {
  return HasWindow(m_pBackstageView) ? m_pBackstageView : nullptr;
}

void CDovoFrameImpl::KeepBackstageInPlace() {
  CDovoRibbonBackstageView* view = GetOpenBackstageView();
  if (view == nullptr || !HasWindow(m_pRibbonBar)) return;
  CRect rect;
  view->CalcViewRect(rect);
  // The view moves without a change of z-order or activation, so the focus stays where the user
  // has it.
  view->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void CDovoFrameImpl::FrameTextChanged() {
  CDovoRibbonBar* ribbon = GetShownRibbon();
  if (ribbon != nullptr && ribbon->IsReplaceFrameCaption()) {
    ribbon->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
}

BOOL CDovoFrameImpl::ShowRibbonElementHelp() {
  if (m_pRibbonBar == nullptr || m_pFrame == nullptr) return FALSE;
  const UINT helpId = m_pRibbonBar->GetFocusedHelpID();
  if (helpId == 0) return FALSE;
  m_pRibbonBar->PopTooltip();
  // Posted, so the help starts only after the current message is done. The ID is added to the
  // base: 0x64 goes out as 0x10064.
  m_pFrame->PostMessage(WM_COMMANDHELP, 0, kHelpCommandBase + helpId);
  return TRUE;
}

BOOL CDovoFrameImpl::DrawRibbonMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) {
  return m_pRibbonBar != nullptr && m_pRibbonBar->DrawMenuItemImage(pDC, pMenuButton, rectImage);
}

BOOL CDovoFrameImpl::RouteRibbonKey(int key, BYTE modifiers) {
  CDovoRibbonBar* ribbon = GetShownRibbon();
  // The modifiers must match exactly, so Ctrl+Shift+F1 does not minimize the ribbon. The test
  // stands before the one for the view and so holds while the view is open too.
  if (ribbon != nullptr && ribbon->GetActiveCategory() != nullptr && modifiers == (FVIRTKEY | FCONTROL) &&
      key == VK_F1) {
    ribbon->ToggleMinimize();
    return TRUE;
  }
  CDovoRibbonBackstageView* view = GetOpenBackstageView();
  if (view == nullptr) return FALSE;
  if (key == VK_ESCAPE) {
    view->SendMessage(WM_CLOSE);
  } else {
    view->OnKey(static_cast<UINT>(key));
  }
  // An open view uses up the key whatever OnKey makes of it, so that typing does not act on the
  // frame behind.
  return TRUE;
}

BOOL CDovoFrameImpl::RouteRibbonClick(CPoint screenPoint, HWND target) {
  if (CDovoRibbonBar* ribbon = GetShownRibbon()) {
    // A click elsewhere gives the focus to what it clicks; one on the
    // ribbon gives it back to the frame.
    CRect window;
    ribbon->GetWindowRect(window);
    ribbon->DeactivateKeyboardFocus(window.PtInRect(screenPoint));
  }
  CDovoRibbonBackstageView* view = GetOpenBackstageView();
  // The target is compared as well as the view: a click in any other window, the view's own
  // included, leaves the view open.
  if (view == nullptr || !HasWindow(m_pRibbonBar) || target != m_pRibbonBar->GetSafeHwnd()) return FALSE;
  CPoint point = screenPoint;
  m_pRibbonBar->ScreenToClient(&point);
  CDovoBaseRibbonElement* element = m_pRibbonBar->HitTest(point);
  // The caption's window buttons work as ever while the view is open.
  if (element == nullptr || dynamic_cast<CDovoRibbonCaptionButton*>(element) != nullptr) return FALSE;
  // Any other element of the ribbon closes the view too, but the result is then FALSE and the
  // click is not used up.
  view->SendMessage(WM_CLOSE);
  // The button that opened the view closes it, and does no more.
  return dynamic_cast<CDovoRibbonMainButton*>(element) != nullptr ||
         dynamic_cast<CDovoRibbonBackstageCloseButton*>(element) != nullptr;
}

BOOL CDovoFrameImpl::RouteRibbonWheel(WPARAM wParam, LPARAM lParam) {
  CWnd* target = GetOpenBackstageView();
  if (target == nullptr) target = GetShownRibbon();
  // Sent, not posted, because the target's answer decides whether the wheel turn counts as
  // handled.
  return target != nullptr && target->SendMessage(WM_MOUSEWHEEL, wParam, lParam) != 0;
}
