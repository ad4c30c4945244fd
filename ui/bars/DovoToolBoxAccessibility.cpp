/*
 * Answers accessibility queries for a tool box with the system's accessible client objects of the
 * windows concerned. An object handed out carries a reference, which the caller must release.
 */
#include "ui/bars/DovoToolBoxAccessibility.h"

namespace {

IDispatch* ClientObjectOf(HWND window) {
  IDispatch* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                          reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

}  // namespace

HRESULT DovoAccessibleClientOf(const CWnd* window, IDispatch** dispatch) {
  if (dispatch == nullptr) return E_INVALIDARG;
  *dispatch = window != nullptr && window->GetSafeHwnd() != nullptr ? ClientObjectOf(window->GetSafeHwnd()) : nullptr;
  // A null object is reported as S_FALSE, not as an error, so callers must check for more than
  // failure.
  return *dispatch != nullptr ? S_OK : S_FALSE;
}

HRESULT DovoAccessibleHitTest(HWND pane, long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  ::VariantInit(child);
  const HWND under = ::WindowFromPoint(POINT{x, y});
  if (under == nullptr) return S_FALSE;
  if (under == pane) {
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }
  IDispatch* object = ClientObjectOf(under);
  if (object == nullptr) return S_FALSE;
  child->vt = VT_DISPATCH;
  // The reference moves into the variant; clearing the variant releases it.
  child->pdispVal = object;
  return S_OK;
}
