/*
 * Answers accessibility queries for the value field as a check button and hands queries for other
 * children to the base class.
 */
#include <oleacc.h>

#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/GridAccessibleText.h"

namespace {

bool IsValueField(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == 1; }

}  // namespace

HRESULT CDovoGridCheckItem::get_accName(VARIANT child, BSTR* name) {
  if (!IsValueField(child) || m_strCaption.IsEmpty()) return CDovoGridItem::get_accName(child, name);
  if (name == nullptr) return E_INVALIDARG;
  return GridAccessibleText(m_strCaption, name);
}

HRESULT CDovoGridCheckItem::get_accRole(VARIANT child, VARIANT* role) {
  if (!IsValueField(child)) return CDovoGridItem::get_accRole(child, role);
  if (role == nullptr) return E_INVALIDARG;
  ::VariantInit(role);
  role->vt = VT_I4;
  role->lVal = ROLE_SYSTEM_CHECKBUTTON;
  return S_OK;
}

HRESULT CDovoGridCheckItem::get_accState(VARIANT child, VARIANT* state) {
  const HRESULT answer = CDovoGridItem::get_accState(child, state);
  // The bit is added to the state the base class has filled in, so the base call comes first and a
  // result other than S_OK is passed on as it is.
  if (answer == S_OK && IsValueField(child) && IsTicked()) state->lVal |= STATE_SYSTEM_CHECKED;
  return answer;
}
