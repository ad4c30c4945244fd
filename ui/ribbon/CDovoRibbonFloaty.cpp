/*
 * Runs a small floating toolbar whose opacity follows the pointer. Show creates the window and,
 * outside context-menu mode, applies a first opacity; from then on a timer has UpdateTransparency
 * choose the opacity or post a close, and ApplyAlpha puts a changed value on the window and its
 * shadow. In context-menu mode the fading waits until LeaveContextMenuMode starts it. The static
 * s_pCurrent holds the current floaty.
 */
#include "ui/ribbon/CDovoRibbonFloaty.h"

#include <oleacc.h>

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr BYTE kOpaque = 255;

// How far the point lies outside the rect, along the farther axis; 0 inside.
int DistanceOutside(const CRect& rect, CPoint point) {
  const int dx = point.x < rect.left ? rect.left - point.x : std::max<int>(0, point.x - rect.right);
  const int dy = point.y < rect.top ? rect.top - point.y : std::max<int>(0, point.y - rect.bottom);
  return std::max(dx, dy);
}

// Fades in steps of `step` pixels: 200, 100 and 50, then invisible.
BYTE AlphaAtDistance(int distance, int step) {
  // With a step of 11, distance 10 gives 200, 11 gives 100, 22 gives 50 and 33 gives 0. The floaty
  // then stays open but invisible until the distance passes the limit in UpdateTransparency.
  if (distance < step) return 200;
  if (distance < 2 * step) return 100;
  return distance < 3 * step ? 50 : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoRibbonFloaty, CDovoRibbonPanelMenu)
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CDovoRibbonFloaty::CDovoRibbonFloaty() {
  if (s_pCurrent != nullptr) {
    CDovoRibbonFloaty* previous = s_pCurrent;
    // Cleared before the close, so nothing that runs during the synchronous SendMessage finds the
    // old floaty as the current one.
    s_pCurrent = nullptr;
    if (previous->GetSafeHwnd() != nullptr) previous->SendMessage(WM_CLOSE);
  }
  m_wndRibbonBar.m_bFloaty = TRUE;
  m_bDisableAnimation = TRUE;
}

CDovoRibbonFloaty::~CDovoRibbonFloaty() {
  // A floaty that has been replaced must not clear its successor's pointer.
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

BOOL CDovoRibbonFloaty::Show(CDovoRibbonBar* pRibbonBar, const std::vector<CDovoBaseRibbonElement*>& arElements,
                             CPoint point, BOOL bContextMenuMode) {
  m_wndRibbonBar.AddElements(pRibbonBar, arElements, TRUE);
  // Set before Create, because OnCreate reads it to decide whether to start the timer.
  m_bContextMenuMode = bContextMenuMode;
  if (!Create(pRibbonBar, point.x, point.y, nullptr)) {
    // The object must come from new, and the caller must not touch it after FALSE.
    delete this;
    return FALSE;
  }
  // From here the floaty goes with its window.
  m_bAutoDelete = TRUE;
  s_pCurrent = this;
  // Shown with a context menu it stays opaque; otherwise it fades from the start.
  if (!m_bContextMenuMode) {
    ModifyStyleEx(0, WS_EX_LAYERED);
    // The result is ignored because a layered window does not appear until its attributes are set,
    // even when the opacity is still the initial 0.
    UpdateTransparency();
    ApplyAlpha();
  }
  return TRUE;
}

int CDovoRibbonFloaty::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoRibbonPanelMenu::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_bContextMenuMode) CDovoRibbonPanelMenuBar::m_pfnSetTimer(GetSafeHwnd(), kFadeTimerId, kFadePeriod, nullptr);
  return 0;
}

void CDovoRibbonFloaty::LeaveContextMenuMode() {
  if (!m_bContextMenuMode) return;
  // Cleared before the timer starts, since OnTimer kills the timer while this flag is set.
  m_bContextMenuMode = FALSE;
  CDovoRibbonPanelMenuBar::m_pfnSetTimer(GetSafeHwnd(), kFadeTimerId, kFadePeriod, nullptr);
  ModifyStyleEx(0, WS_EX_LAYERED);
  UpdateTransparency();
  ApplyAlpha();
}

void CDovoRibbonFloaty::OnTimer(UINT_PTR nIDEvent) {
  CDovoRibbonPanelMenu::OnTimer(nIDEvent);
  if (nIDEvent != kFadeTimerId) return;
  if (m_bContextMenuMode) {
    CDovoRibbonPanelMenuBar::m_pfnKillTimer(GetSafeHwnd(), kFadeTimerId);
    return;
  }
  // The pointer may be over the element's popup, far from the floaty.
  if (m_wndRibbonBar.GetPanel()->GetDroppedDown() != nullptr) {
    m_bPopupWasOpen = TRUE;
    return;
  }
  if (UpdateTransparency()) ApplyAlpha();
}

BOOL CDovoRibbonFloaty::HasBusyElement() const {
  const CDovoRibbonPanel& panel = *m_wndRibbonBar.GetPanel();
  if (panel.GetDroppedDown() != nullptr || panel.GetHighlighted() != nullptr) return TRUE;
  for (int index = 0; index < panel.GetCount(); ++index) {
    if (panel.GetElement(index)->GetPressed() != nullptr) return TRUE;
  }
  return FALSE;
}

BOOL CDovoRibbonFloaty::UpdateTransparency() {
  BYTE alpha = 0;
  CRect window;
  GetWindowRect(window);
  CPoint cursor;
  CDovoRibbonPanelMenuBar::m_pfnGetCursorPos(&cursor);
  const BOOL inside = window.PtInRect(cursor);
  // A busy element is tested first, so the floaty stays open while its own popup is the active
  // menu.
  if (HasBusyElement()) {
    alpha = kOpaque;
    if (inside) m_bPopupWasOpen = FALSE;
  } else if (GetActiveMenu() != this) {
    // Posted, not sent: the object goes with its window, and this method and its caller still have
    // to finish.
    PostMessage(WM_CLOSE);
    return FALSE;
  } else if (inside) {
    m_bEntered = TRUE;
    m_bPopupWasOpen = FALSE;
    alpha = kOpaque;
  } else if (m_bPopupWasOpen) {
    alpha = kOpaque;
  } else {
    // Once entered, the pointer may wander four times as far.
    const int step = m_bEntered ? 22 : 11;
    const int limit = m_bEntered ? 176 : 44;
    const int distance = DistanceOutside(window, cursor);
    if (distance > limit) {
      PostMessage(WM_CLOSE);
      return FALSE;
    }
    alpha = AlphaAtDistance(distance, step);
  }
  if (alpha == m_nAlpha) return FALSE;
  m_nAlpha = alpha;
  return TRUE;
}

void CDovoRibbonFloaty::ApplyAlpha() {
  dovoGlobalData.SetLayeredAttrib(GetSafeHwnd(), 0, m_nAlpha, LWA_ALPHA);
  SetShadowTransparency(m_nAlpha);
}

HRESULT CDovoRibbonFloaty::get_accName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
    return CDovoRibbonPanelMenu::get_accName(varChild, pszName);
  *pszName = ::SysAllocString(L"RibbonMiniToolbar");
  return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}
