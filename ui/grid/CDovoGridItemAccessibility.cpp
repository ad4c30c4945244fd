/*
 * Answers accessibility queries about one grid cell, which has two parts: child 0 is the cell
 * itself and child 1 is its value field. FillAccessibilityData gathers the name, value, role,
 * state and screen rectangle into one record, and the queries that read the record refill it
 * first, so an answer shows the cell as it is at the time of the call. Navigation upwards goes to
 * the row, while coordinates are converted through the grid's window.
 */
#include <oleacc.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridAccessibleText.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridMergedRange.h"

namespace {

// The cell itself or its value field; anything else is not the item's.
bool IsCellOrValueField(const VARIANT& child) { return child.vt == VT_I4 && (child.lVal == 0 || child.lVal == 1); }

}  // namespace

BOOL CDovoGridItem::FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) {
  record.Clear();
  // A cell inside a merged block is named after the block's main cell. The name adds one to both
  // indexes, so row 0, column 2 is read as "Row 1, Column 3".
  const CDovoGridItemID cell = GetMergedRangeObject() != nullptr ? GetMergedRangeObject()->GetMainID() : GetID();
  record.m_elementName.Format(L"Row %d, Column %d", cell.m_nRow + 1, cell.m_nColumn + 1);
  record.m_elementValue = FormatItem();
  record.m_elementFilled = 1;
  record.m_elementRole = ROLE_SYSTEM_CELL;
  int state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  if (m_bSelected) state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
  if (m_bValueReadOnly) state |= STATE_SYSTEM_READONLY;
  if (!m_bEnabled) state |= STATE_SYSTEM_UNAVAILABLE;
  record.m_elementState = state;
  CRect location = GetMergedRangeObject() != nullptr ? GetMergedRect() : GetRect();
  // Without a live window the rectangle stays in the grid's client coordinates.
  if (window != nullptr && window->GetSafeHwnd() != nullptr) window->ClientToScreen(&location);
  record.m_elementRect = location;
  return TRUE;
}

CWnd* CDovoGridItem::GetAccessibleParentWnd() { return GetOwnerList(); }

HRESULT CDovoGridItem::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  // An item without a row, or whose row yields no interface, answers S_FALSE and leaves the parent
  // null.
  if (m_pGridRow == nullptr) return S_FALSE;
  *parent = m_pGridRow->GetIDispatch(TRUE);
  return *parent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoGridItem::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = 1;
  return S_OK;
}

// Common body of the name and value queries. The output is cleared before the child is checked, so
// a caller that gets S_FALSE finds a null string and no stale pointer.
HRESULT CDovoGridItem::AccessibleText(const VARIANT& child, BOOL name, BSTR* text) {
  if (text == nullptr) return E_INVALIDARG;
  *text = nullptr;
  if (!IsCellOrValueField(child)) return S_FALSE;
  FillAccessibilityData(GetAccessibleParentWnd(), AccessibilityRecord());
  return GridAccessibleText(name ? AccessibilityRecord().m_elementName : AccessibilityRecord().m_elementValue, text);
}

HRESULT CDovoGridItem::get_accName(VARIANT child, BSTR* name) { return AccessibleText(child, TRUE, name); }

HRESULT CDovoGridItem::get_accValue(VARIANT child, BSTR* value) { return AccessibleText(child, FALSE, value); }

HRESULT CDovoGridItem::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  ::VariantInit(role);
  if (!IsCellOrValueField(child)) return S_FALSE;
  role->vt = VT_I4;
  // Only the cell's own role comes from the record; the value field is a combo box or plain text,
  // depending on ItemList.
  if (child.lVal == 0) {
    FillAccessibilityData(GetAccessibleParentWnd(), AccessibilityRecord());
    role->lVal = AccessibilityRecord().m_elementRole;
  } else {
    role->lVal = (m_dwFlags & ItemList) != 0 ? ROLE_SYSTEM_COMBOBOX : ROLE_SYSTEM_TEXT;
  }
  return S_OK;
}

// The value field shares the cell's states but is never the selected part.
HRESULT CDovoGridItem::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  ::VariantInit(state);
  if (!IsCellOrValueField(child)) return S_FALSE;
  FillAccessibilityData(GetAccessibleParentWnd(), AccessibilityRecord());
  long answer = AccessibilityRecord().m_elementState;
  if (child.lVal == 1) {
    // For an enabled, selected cell the field keeps FOCUSABLE and FOCUSED but loses SELECTABLE and
    // SELECTED. A disabled one reports UNAVAILABLE alone, without even READONLY.
    answer = m_bEnabled ? answer & ~(STATE_SYSTEM_SELECTED | STATE_SYSTEM_SELECTABLE) : STATE_SYSTEM_UNAVAILABLE;
  }
  state->vt = VT_I4;
  state->lVal = answer;
  return S_OK;
}

HRESULT CDovoGridItem::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
  CWnd* grid = GetAccessibleParentWnd();
  // The value field has no bounds of its own and gets the cell's rectangle. On S_FALSE the four
  // outputs are left untouched.
  if (child.vt != VT_I4 || grid == nullptr || grid->GetSafeHwnd() == nullptr) return S_FALSE;
  FillAccessibilityData(grid, AccessibilityRecord());
  const CRect location(AccessibilityRecord().m_elementRect);
  *left = location.left;
  *top = location.top;
  *width = location.Width();
  *height = location.Height();
  return S_OK;
}

// A hit anywhere on the cell is a hit on its value field.
HRESULT CDovoGridItem::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  ::VariantInit(child);
  CWnd* grid = GetAccessibleParentWnd();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return S_FALSE;
  CPoint point(x, y);
  // The point arrives in screen coordinates, but the item's rectangle is kept in the grid's client
  // coordinates.
  grid->ScreenToClient(&point);
  if (HitTest(point) == nullptr) return S_FALSE;
  FillAccessibilityData(grid, AccessibilityRecord());
  child->vt = VT_I4;
  child->lVal = 1;
  return S_OK;
}
