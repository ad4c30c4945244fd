/*
 * Answers accessibility queries for a popup menu's bar as a whole, and for its items where a name
 * is asked. Roles and states of the items are left to the toolbar class. Each method refuses a
 * null result pointer before it writes.
 */
#include <oleacc.h>

#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using Child = DovoAccessibleChild;

// Screen readers spell a name without mnemonics and without blanks.
CString AccessibleMenuName(CString text) {
  // "Save &As" becomes "Save_As".
  text.Remove(L'&');
  text.Replace(L' ', L'_');
  return text;
}

}  // namespace

HRESULT CDovoPopupMenuBar::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  CDovoPopupMenu* menu = GetParentMenu();
  if (menu == nullptr) return S_FALSE;
  ::AccessibleObjectFromWindow(menu->GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(parent));
  // The pointer decides, not the call's own result; a non-null one is a reference the caller must
  // release.
  return *parent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoPopupMenuBar::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf: {
      CDovoPopupMenu* menu = GetParentMenu();
      // A menu without an opening button, or whose button has no text, is called Popup.
      CString text =
          menu != nullptr && menu->m_pParentBtn != nullptr ? menu->m_pParentBtn->GetDisplayText() : CString();
      if (text.IsEmpty()) text = _T("Popup");
      return DovoSetAccessibleText(AccessibleMenuName(text), name);
    }
    case Child::kElement:
      // The name is read from the bar's one record, so the item must be set first.
      SetAccData(child.lVal);
      return DovoSetAccessibleTextIfAny(m_accessibilityRecord.m_elementName, name);
    default:
      return S_OK;
  }
}

HRESULT CDovoPopupMenuBar::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) == Child::kSelf) return DovoSetAccessibleNumber(role, ROLE_SYSTEM_TOOLBAR);
  return CDovoToolBar::get_accRole(child, role);
}

HRESULT CDovoPopupMenuBar::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) == Child::kSelf) return DovoSetAccessibleNumber(state, STATE_SYSTEM_DEFAULT);
  return CDovoToolBar::get_accState(child, state);
}
