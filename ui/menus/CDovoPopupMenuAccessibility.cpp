/*
 * Answers accessibility queries for a popup menu as an object with at most one child, its items
 * bar. Name, role and state are given here for the menu itself and passed to the bar for other
 * ids, with S_FALSE while the bar has no window. A null out pointer gets E_INVALIDARG before
 * anything else is read.
 */
#include <oleacc.h>

#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using Child = DovoAccessibleChild;

const LPCTSTR kDefaultName = _T("PopupMenu");

BOOL IsSelf(const VARIANT& child) { return DovoAccessibleChildOf(child) == Child::kSelf; }

}  // namespace

HRESULT CDovoPopupMenu::get_accParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  CWnd* parent = GetParentOwner();
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return S_FALSE;
  ::AccessibleObjectFromWindow(parent->GetSafeHwnd(), static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                               reinterpret_cast<void**>(ppdispParent));
  // The pointer was cleared before the call, so a failed lookup shows as null and becomes S_FALSE.
  // On success the caller holds a reference to release.
  return *ppdispParent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoPopupMenu::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  *pcountChildren = GetMenuBar()->GetSafeHwnd() != nullptr ? 1 : 0;
  return S_OK;
}

HRESULT CDovoPopupMenu::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (ppdispChild == nullptr) return E_INVALIDARG;
  *ppdispChild = nullptr;
  // Asking for the menu itself is not a request for a child, so only an element id leads to the
  // bar's object.
  if (DovoAccessibleChildOf(varChild) != Child::kElement || GetMenuBar()->GetSafeHwnd() == nullptr) return S_FALSE;
  ::AccessibleObjectFromWindow(GetMenuBar()->GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(ppdispChild));
  return *ppdispChild != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoPopupMenu::get_accName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_INVALIDARG;
  *pszName = nullptr;
  if (!IsSelf(varChild)) {
    CDovoPopupMenuBar* bar = GetMenuBar();
    return bar->GetSafeHwnd() != nullptr ? bar->get_accName(varChild, pszName) : S_FALSE;
  }
  // This is a copy, so stripping the mnemonic mark leaves the button's label alone: "&File" is
  // announced as "File", and a menu without a parent button as "PopupMenu".
  CString name = m_pParentBtn != nullptr ? m_pParentBtn->m_strText : CString();
  if (name.IsEmpty()) name = kDefaultName;
  name.Remove(_T('&'));
  return DovoSetAccessibleTextIfAny(name, pszName);
}

HRESULT CDovoPopupMenu::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  if (pvarRole == nullptr) return E_INVALIDARG;
  if (!IsSelf(varChild)) {
    CDovoPopupMenuBar* bar = GetMenuBar();
    return bar->GetSafeHwnd() != nullptr ? bar->get_accRole(varChild, pvarRole) : S_FALSE;
  }
  return DovoSetAccessibleNumber(pvarRole, ROLE_SYSTEM_MENUPOPUP);
}

HRESULT CDovoPopupMenu::get_accState(VARIANT varChild, VARIANT* pvarState) {
  if (pvarState == nullptr) return E_INVALIDARG;
  if (!IsSelf(varChild)) {
    CDovoPopupMenuBar* bar = GetMenuBar();
    return bar->GetSafeHwnd() != nullptr ? bar->get_accState(varChild, pvarState) : S_FALSE;
  }
  // Both flags are constant; the real keyboard focus is not consulted.
  return DovoSetAccessibleNumber(pvarState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
}
