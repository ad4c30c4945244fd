/*
 * Answers Microsoft Active Accessibility queries for the grid, presenting the control as a table
 * whose children are its rows. Child ID 0 (CHILDID_SELF) means the grid itself, and a positive ID
 * n means the row at index n - 1. Property getters have the row write its details into the shared
 * m_accessibilityRecord, then copy out one field, so the record holds only the latest element
 * asked about. In virtual mode the child count is zero and lookups by ID find no row.
 */
#include <oleacc.h>

#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const LPCWSTR kUnnamedGrid = L"GridControl";

}  // namespace

// IDs are one-based because 0 is taken by CHILDID_SELF: lVal 1 gives GetRow(0), while lVal 0 gives
// null.
CDovoGridRow* CDovoGridCtrl::GetAccessibleRow(const VARIANT& child) const {
  if (child.vt != VT_I4 || child.lVal <= 0 || m_bVirtualMode) return nullptr;
  return GetRow(static_cast<int>(child.lVal - 1));
}

// On FALSE the record keeps its earlier contents, so callers must test the result before reading a
// field.
BOOL CDovoGridCtrl::FillAccessibleChildData(long childId) {
  if (childId == CHILDID_SELF || m_bVirtualMode) return FALSE;
  CDovoGridRow* row = GetRow(static_cast<int>(childId - 1));
  if (row == nullptr) return FALSE;
  // Clearing first keeps values of the previously queried row from showing through where this row
  // sets nothing.
  m_accessibilityRecord.Clear();
  row->FillAccessibilityData(this, m_accessibilityRecord);
  return TRUE;
}

HRESULT CDovoGridCtrl::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = m_bVirtualMode ? 0 : static_cast<long>(GetDisplayedRows().GetCount());
  return S_OK;
}

HRESULT CDovoGridCtrl::get_accChild(VARIANT child, IDispatch** result) {
  if (child.vt != VT_I4 || result == nullptr) return E_INVALIDARG;
  *result = nullptr;
  // CHILDID_SELF is rejected by this lookup, so asking for the grid as its own child ends in
  // S_FALSE with a null result.
  CDovoGridRow* row = GetAccessibleRow(child);
  if (row == nullptr) return S_FALSE;
  *result = row->GetIDispatch(TRUE);
  return *result != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoGridCtrl::get_accName(VARIANT child, BSTR* name) {
  if (child.vt != VT_I4 || name == nullptr) return E_INVALIDARG;
  if (child.lVal == CHILDID_SELF) {
    CString text;
    GetWindowText(text);
    // A grid without window text still gets a name, the fixed fallback.
    return DovoSetAccessibleText(text.IsEmpty() ? CString(kUnnamedGrid) : text, name);
  }
  if (!FillAccessibleChildData(child.lVal)) return S_FALSE;
  return DovoSetAccessibleText(m_accessibilityRecord.m_elementName, name);
}

HRESULT CDovoGridCtrl::get_accValue(VARIANT child, BSTR* value) {
  if (child.vt != VT_I4) return E_INVALIDARG;
  // The fill also fails for CHILDID_SELF, so the grid itself reports no value.
  if (value == nullptr || !FillAccessibleChildData(child.lVal)) return S_FALSE;
  return DovoSetAccessibleText(m_accessibilityRecord.m_elementValue, value);
}

HRESULT CDovoGridCtrl::get_accDescription(VARIANT child, BSTR* description) {
  if (child.vt != VT_I4) return E_INVALIDARG;
  if (description == nullptr || !FillAccessibleChildData(child.lVal)) return S_FALSE;
  return DovoSetAccessibleTextIfAny(m_accessibilityRecord.m_elementDescription, description);
}

HRESULT CDovoGridCtrl::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr || DovoIsForeignAccessibleChild(child)) return E_INVALIDARG;
  if (child.vt != VT_I4) return S_OK;
  if (child.lVal == CHILDID_SELF) return DovoSetAccessibleNumber(role, ROLE_SYSTEM_TABLE);
  if (FillAccessibleChildData(child.lVal)) return DovoSetAccessibleNumber(role, m_accessibilityRecord.m_elementRole);
  return S_OK;
}

HRESULT CDovoGridCtrl::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr || child.vt != VT_I4) return S_OK;
  if (child.lVal == CHILDID_SELF) return DovoSetAccessibleNumber(state, 0);
  if (FillAccessibleChildData(child.lVal)) return DovoSetAccessibleNumber(state, m_accessibilityRecord.m_elementState);
  return S_OK;
}

HRESULT CDovoGridCtrl::get_accHelp(VARIANT /*child*/, BSTR* /*help*/) { return S_FALSE; }
HRESULT CDovoGridCtrl::get_accKeyboardShortcut(VARIANT /*child*/, BSTR* /*shortcut*/) { return S_FALSE; }
HRESULT CDovoGridCtrl::put_accName(VARIANT /*child*/, BSTR /*name*/) { return S_FALSE; }
HRESULT CDovoGridCtrl::put_accValue(VARIANT /*child*/, BSTR /*value*/) { return S_FALSE; }
HRESULT CDovoGridCtrl::get_accDefaultAction(VARIANT /*child*/, BSTR* /*action*/) { return DISP_E_MEMBERNOTFOUND; }

// Selection is handed unchanged to the standard accessible object; the row lookup here plays no
// part.
HRESULT CDovoGridCtrl::accSelect(long flags, VARIANT child) {
  IAccessible* standard = GetStandardAccessible();
  return standard != nullptr ? standard->accSelect(flags, child) : E_INVALIDARG;
}

HRESULT CDovoGridCtrl::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr || child.vt != VT_I4) {
    return E_INVALIDARG;
  }
  CRect rect;
  if (child.lVal == CHILDID_SELF) {
    GetWindowRect(rect);
  } else if (FillAccessibleChildData(child.lVal)) {
    // The row's rectangle is passed on without conversion, so it must already be in screen
    // coordinates, like the one from GetWindowRect.
    rect = m_accessibilityRecord.m_elementRect;
  } else {
    return S_OK;
  }
  *left = rect.left;
  *top = rect.top;
  *width = rect.Width();
  *height = rect.Height();
  return S_OK;
}

// A point over a row's header counts as over the row's first cells.
HRESULT CDovoGridCtrl::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  CPoint point(x, y);
  ScreenToClient(&point);
  // With a header 30 wide starting at x = 0, a point at x = 12 moves to 42, past the header and
  // into the cells.
  if (m_rectRowHeader.PtInRect(point)) point.x += m_rectRowHeader.Width();
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridRow* row = HitTest(point, id, item);
  // A cell wins over its row, being the more specific hit.
  CDovoBaseAccessibleObject* hit = item != nullptr ? static_cast<CDovoBaseAccessibleObject*>(item) : row;
  IDispatch* dispatch = hit != nullptr ? hit->GetIDispatch(TRUE) : nullptr;
  // With no element under the point, or no dispatch for it, the grid itself is the answer.
  if (dispatch == nullptr) return DovoSetAccessibleNumber(child, CHILDID_SELF);
  hit->FillAccessibilityData(this, m_accessibilityRecord);
  ::VariantInit(child);
  child->vt = VT_DISPATCH;
  child->pdispVal = dispatch;
  return S_OK;
}
