/*
 * Answers screen readers about the planner and sends context menu requests to the host view.
 * Names, values and descriptions are built as text from the current view or the first selected
 * appointment, then returned through one helper, while role and state are fixed numbers for the
 * control alone. Nothing is stored here: each answer reads the view and the selection as they are
 * at the time of the call, so a client has to ask again after either changes.
 */
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

// Any child but the control itself stands for the first selected
// appointment.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// An empty text gives S_FALSE and leaves the caller's pointer unwritten. Otherwise the caller owns
// the new BSTR and frees it.
HRESULT AnswerText(const CString& text, BSTR* out) {
  if (text.IsEmpty()) return S_FALSE;
  *out = text.AllocSysString();
  return S_OK;
}

// Role and state exist for the control itself only; a child ID such as 1 gets E_INVALIDARG.
HRESULT AnswerNumber(const VARIANT& child, long number, VARIANT* out) {
  if (out == nullptr || !IsSelf(child)) return E_INVALIDARG;
  out->vt = VT_I4;
  out->lVal = number;
  return S_OK;
}

}  // namespace

HRESULT CDovoPlannerManagerCtrl::get_accChild(VARIANT /*child*/, IDispatch** result) {
  if (result == nullptr) return E_INVALIDARG;
  IAccessible* standard = GetStandardAccessible();
  // COM lets the caller release what it receives, so the reference handed out must be counted
  // here.
  if (standard != nullptr) standard->AddRef();
  *result = standard;
  return S_OK;
}

HRESULT CDovoPlannerManagerCtrl::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_INVALIDARG;
  if (currentView == nullptr) return S_FALSE;
  CString text;
  if (IsSelf(child)) {
    text = L"Calendar";
    const CString viewName = currentView->GetName();
    if (!viewName.IsEmpty()) text += L" - " + viewName;
  } else if (const CDovoAppointment* app = GetFirstSelected()) {
    text = app->GetAccessibleName();
  }
  return AnswerText(text, name);
}

HRESULT CDovoPlannerManagerCtrl::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_INVALIDARG;
  if (currentView == nullptr) return S_FALSE;
  CString text;
  if (IsSelf(child)) {
    text = currentView->GetSelectionText();
  } else if (const CDovoAppointment* app = GetFirstSelected()) {
    text = app->GetAccessibleValue();
  }
  return AnswerText(text, value);
}

HRESULT CDovoPlannerManagerCtrl::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_INVALIDARG;
  if (currentView == nullptr) return S_FALSE;
  CString text;
  // The control itself has no description, so its text stays empty and the answer is S_FALSE.
  if (!IsSelf(child)) {
    if (const CDovoAppointment* app = GetFirstSelected()) text = app->GetAccessibleDescription();
  }
  return AnswerText(text, description);
}

HRESULT CDovoPlannerManagerCtrl::get_accRole(VARIANT child, VARIANT* role) {
  return AnswerNumber(child, ROLE_SYSTEM_STATICTEXT, role);
}

HRESULT CDovoPlannerManagerCtrl::get_accState(VARIANT child, VARIANT* state) {
  return AnswerNumber(child, STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY, state);
}

HRESULT CDovoPlannerManagerCtrl::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  if (currentView == nullptr) return S_FALSE;
  child->vt = VT_I4;
  // A selected appointment answers for the point itself.
  child->lVal = GetFirstSelected() != nullptr ? static_cast<long>((y << 16) | (x & 0xFFFF)) : CHILDID_SELF;
  return S_OK;
}

HRESULT CDovoPlannerManagerCtrl::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
  if (currentView == nullptr) return S_FALSE;
  CRect rect(0, 0, 0, 0);
  if (IsSelf(child)) {
    GetWindowRect(rect);
  } else if (GetFirstSelected() != nullptr) {
    // No rectangle is given for a selected appointment. With nothing selected, a child gets the
    // empty rectangle at 0, 0 and S_OK.
    return E_NOTIMPL;
  }
  *left = rect.left;
  *top = rect.top;
  *width = rect.Width();
  *height = rect.Height();
  return S_OK;
}

void CDovoPlannerManagerCtrl::OnContextMenu(CWnd* pWnd, CPoint point) {
  auto* host = dynamic_cast<CDovoPlannerManagerView*>(GetParent());
  if (host == nullptr) return;
  // The point (-1, -1) marks a request from the keyboard; a mouse request keeps its screen point.
  if (point == CPoint(-1, -1) && currentView != nullptr) {
    const CRect view = currentView->viewRect;
    CRect place;
    if (const CDovoAppointment* app = GetFirstSelected()) {
      const CRect drawn = app->GetFirstRectDraw();
      if (!place.IntersectRect(drawn, view)) place = drawn;
    } else {
      const CDovoPlannerView& shown = *currentView;
      // The selection can run backwards, so the earlier end is the one looked up.
      const COleDateTime earlier =
          shown.GetSelectionStart() <= shown.GetSelectionEnd() ? shown.GetSelectionStart() : shown.GetSelectionEnd();
      const CRect cell = shown.GetDateRect(earlier);
      // A cell scrolled out of sight still gives its column: a cell (60, -40, 120, -20) in a view
      // (0, 0, 400, 300) becomes (60, 0, 120, 300), and the menu opens at client point (60, 0).
      if (!place.IntersectRect(cell, view)) place = CRect(cell.left, view.top, cell.right, view.bottom);
    }
    if (!place.IsRectNull()) {
      ClientToScreen(&place);
      point = place.TopLeft();
    }
  }
  host->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr),
                    MAKELPARAM(point.x, point.y));
}
