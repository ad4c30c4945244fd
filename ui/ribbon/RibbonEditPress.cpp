/*
 * Passes a left press on to the ribbon edit that has the keyboard focus.
 */
#include "ui/ribbon/RibbonEditPress.h"

#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"

void LeaveRibbonEditOnPress(CWnd& shower, const MSG& message) {
  if (message.message != WM_LBUTTONDOWN) return;
  auto* editing = dynamic_cast<CDovoRibbonEditCtrl*>(CWnd::FromHandlePermanent(::GetFocus()));
  if (editing == nullptr) return;
  // The casts to short keep the sign: 0xFFFF is -1, a point just outside the client area.
  POINT point = {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  ::MapWindowPoints(message.hwnd, shower.GetSafeHwnd(), &point, 1);
  editing->GetOwnerRibbonEdit().OnClickOutside(point);
}
