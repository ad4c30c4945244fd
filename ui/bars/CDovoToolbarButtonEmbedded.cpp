/*
 * Passes enabling, glass state and questions of visibility and focus on to the window GetHwnd
 * returns; a button without one ignores the calls or answers FALSE.
 */
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

BOOL IsSelfOrChild(HWND embedded, HWND hWnd) {
  // IsChild covers deeper descendants too.
  return embedded != nullptr && hWnd != nullptr && (hWnd == embedded || ::IsChild(embedded, hWnd));
}

}  // namespace

void CDovoToolbarButton::EnableEmbeddedWindow(BOOL bEnable) {
  const HWND hWnd = GetHwnd();
  if (hWnd != nullptr && ::IsWindow(hWnd)) ::EnableWindow(hWnd, bEnable);
}

BOOL CDovoToolbarButton::IsEmbeddedWindowVisible() {
  const HWND hWnd = GetHwnd();
  // Tests the window's own style bit, so a control on a hidden bar can still count as visible.
  return hWnd != nullptr && ::IsWindow(hWnd) && (::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CDovoToolbarButton::IsEmbeddedWindowOrChild(HWND hWnd) { return IsSelfOrChild(GetHwnd(), hWnd); }

BOOL CDovoToolbarButton::EmbeddedWindowHasFocus() { return IsSelfOrChild(GetHwnd(), ::GetFocus()); }

void CDovoToolbarButton::SetOnGlass(BOOL bOnGlass) {
  m_bOnGlass = bOnGlass;
  const HWND hWnd = GetHwnd();
  if (hWnd != nullptr && ::IsWindow(hWnd)) ::SendMessage(hWnd, DOVO_WM_ONSETCONTROLAERO, bOnGlass, 0);
}
