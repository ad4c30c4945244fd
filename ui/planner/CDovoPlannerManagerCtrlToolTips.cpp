/*
 * Keeps the tooltip tools in step with the appointments on screen and supplies their text on
 * demand. UpdateToolTips drops the old rectangles and registers new ones for the view and the
 * visible appointments. PreTranslateMessage passes messages on to the tooltip, which then asks for
 * its text through OnNeedToolTipText. toolTipCount ties these steps together, as it is both the
 * number of tools and the highest tool ID.
 */
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/PlannerCursor.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr UINT kPlannerToolTipType = 0x100;
constexpr int kMaxTipWidth = 150;

// The text of the last tip asked for, shared by every planner: the tooltip
// copies it before the next request.
CString& SharedTipText() {
  static CString text;
  return text;
}

}  // namespace

void CDovoPlannerManagerCtrl::CreateToolTips() {
  if (!CDovoTooltipManager::CreateToolTip(toolTip, this, kPlannerToolTipType) || toolTip == nullptr) return;
  toolTip->Activate(TRUE);
  toolTip->SetMaxTipWidth(kMaxTipWidth);
  toolTip->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CDovoPlannerManagerCtrl::HasToolTipWindow() const {
  return toolTip != nullptr && toolTip->GetSafeHwnd() != nullptr;
}

void CDovoPlannerManagerCtrl::ClearToolTips() {
  if (toolTipCount == 0 || !HasToolTipWindow()) return;
  // IDs run from 1 to toolTipCount without gaps, because AddToolTipRect raises the count only
  // after a tool was added.
  for (int id = 1; id <= toolTipCount; ++id) toolTip->DelTool(this, static_cast<UINT_PTR>(id));
  toolTipCount = 0;
}

BOOL CDovoPlannerManagerCtrl::AddToolTipRect(const CRect& rect) {
  if (!HasToolTipWindow() || rect.IsRectEmpty()) return FALSE;
  // LPSTR_TEXTCALLBACK stores no text, so the tooltip asks for it each time it is about to show.
  if (!toolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, static_cast<UINT_PTR>(toolTipCount + 1))) return FALSE;
  ++toolTipCount;
  return TRUE;
}

void CDovoPlannerManagerCtrl::AddToolTip(CDovoAppointment* pApp) {
  if (pApp == nullptr) return;
  const BOOL dayLike = type == PlannerTypeDay || type == PlannerTypeWorkWeek || type == PlannerTypeMulti;
  auto add = [&](BOOL shown, int partial, CRect rect) {
    // Unless toolTipAlways is set, a part with a partial value of 0 gets no tip.
    if (!shown || (!toolTipAlways && partial == 0)) return;
    pApp->AdjustRect(rect, dayLike);
    AddToolTipRect(rect);
  };
  const CDovoAppointmentDSExMap& parts = pApp->GetDrawMap();
  // An empty draw map means the appointment's own rectangle is used; otherwise each visible part
  // gets its own tool.
  if (parts.GetCount() == 0) {
    add(pApp->IsVisibleDraw(), pApp->GetDrawFlags(), pApp->GetRectDraw());
    return;
  }
  for (INT_PTR i = 0; i < parts.GetCount(); ++i) {
    const auto* part = dynamic_cast<const CDovoAppointmentDrawStructEx*>(parts.GetAt(i).drawStruct);
    if (part != nullptr) add(part->visible, part->partial, part->rect);
  }
}

void CDovoPlannerManagerCtrl::UpdateToolTips() {
  ClearToolTips();
  if (!showToolTips) return;
  if (currentView != nullptr) currentView->UpdateToolTips();
  for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) AddToolTip(visibleAppointments[i]);
}

BOOL CDovoPlannerManagerCtrl::PreTranslateMessage(MSG* pMsg) {
  if (toolTipCount > 0 && HasToolTipWindow()) toolTip->RelayEvent(pMsg);
  return CDovoWnd::PreTranslateMessage(pMsg);
}

BOOL CDovoPlannerManagerCtrl::OnNeedToolTipText(UINT /*id*/, NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  if (!showToolTips || toolTipCount == 0 || !HasToolTipWindow() || currentView == nullptr) return FALSE;
  if (pNMHDR->hwndFrom != toolTip->GetSafeHwnd()) return FALSE;
  CPoint point = PlannerCursorPos();
  ScreenToClient(&point);
  const CString text = currentView->GetToolTipText(point);
  if (text.IsEmpty()) return FALSE;
  // lpszText holds just a pointer, and the local text dies on return, so the string needs storage
  // that outlives the call.
  SharedTipText() = text;
  reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = const_cast<LPWSTR>(SharedTipText().GetString());
  toolTip->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
  return TRUE;
}

LRESULT CDovoPlannerManagerCtrl::OnUpdateToolTipSettings(WPARAM wParam, LPARAM /*lParam*/) {
  if (!HasToolTipWindow() || (wParam & kPlannerToolTipType) == 0) return 0;
  // Tools are removed before the window is created anew, so that the count restarts at 0 and
  // matches the new tooltip.
  ClearToolTips();
  CreateToolTips();
  if (HasToolTipWindow()) UpdateToolTips();
  return 0;
}
