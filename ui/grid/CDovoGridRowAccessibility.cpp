/*
 * Answers the IAccessible queries for one grid row, its cells and the optional row header cell. A
 * query turns the child id into the row, the header or a cell, has the row or the cell fill an
 * accessibility record, and reads the wanted field from it. The record is filled afresh for each
 * of these reads, so a field has to be taken right after its fill. Queries that need the live grid
 * window give S_FALSE without one, after the output has been reset.
 */
#include <oleacc.h>

#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridAccessibleText.h"

namespace {

const LPCWSTR kSelectAction = L"Select";

}  // namespace

// Null without a grid and also while the grid has no window handle. A non-null answer therefore
// proves that m_pGrid is set, and callers below use m_pGrid unchecked after it.
CWnd* CDovoGridRow::AccessibleGridWnd() const {
  return m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr ? m_pGrid : nullptr;
}

CWnd* CDovoGridRow::GetAccessibleParentWnd() { return AccessibleGridWnd(); }

// Reads child.lVal without looking at the variant's type, so callers must have checked for VT_I4
// first. Ids count from 1, after CHILDID_SELF (0): with the header shown, 1 is the header and 5 is
// cell 5 - 2 = 3; without it, 1 is cell 0. On return item is non-null only for kItem.
CDovoGridRow::AccessibleChild CDovoGridRow::ResolveAccessibleChild(const VARIANT& child, CDovoGridItem*& item) const {
  item = nullptr;
  if (child.lVal == CHILDID_SELF) return AccessibleChild::kSelf;
  const bool rowHeader = m_pGrid != nullptr && m_pGrid->m_bRowHeaderVisible;
  if (rowHeader && child.lVal == 1) return AccessibleChild::kRowHeader;
  const long first = rowHeader ? 2 : 1;
  // Only negative ids still get caught here; they must not reach GetItem as an index.
  if (child.lVal < first) return AccessibleChild::kNothing;
  item = GetItem(static_cast<int>(child.lVal - first));
  return item != nullptr ? AccessibleChild::kItem : AccessibleChild::kNothing;
}

// A group row without cells reads out its caption.
BOOL CDovoGridRow::FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) {
  record.Clear();
  // Row ids count from 0 but are read out from 1, so id 0 becomes "Row 1".
  record.m_elementName.Format(L"Row %d", m_nRowId + 1);
  record.m_elementValue = m_bGroup && (!HasValueField() || GetItemCount() == 0) ? GetName() : GetItemsText();
  record.m_elementFilled = 1;
  record.m_elementRole = ROLE_SYSTEM_ROW;
  int state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  // Selection is reported as focus as well; the row does not ask the grid whether it really has
  // the focus.
  if (IsSelected()) state |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
  if (m_bGroup) state |= m_bExpanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
  if (!IsVisible()) state |= STATE_SYSTEM_INVISIBLE;
  // Read-only covers a disabled row and also a group row without a value field, which has only its
  // caption to show.
  if (!m_bEnabled || (m_bGroup && !HasValueField())) state |= STATE_SYSTEM_READONLY;
  record.m_elementState = state;
  // The row takes in its header cell.
  CRect location = GetRect();
  // The widening is done in client coordinates, before the conversion to screen ones. A row at
  // 40..300 with a header 20 wide becomes 20..300, and accLocation relies on this left edge for
  // the header cell.
  if (m_pGrid != nullptr && m_pGrid->m_bRowHeaderVisible) location.left -= m_pGrid->m_rectRowHeader.Width();
  if (window != nullptr && window->GetSafeHwnd() != nullptr) window->ClientToScreen(&location);
  record.m_elementRect = location;
  return TRUE;
}

HRESULT CDovoGridRow::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  // IAccessible derives from IDispatch, so the interface asked for by IID_IAccessible can be
  // stored through the IDispatch pointer. The caller gets a reference that it has to release.
  return ::AccessibleObjectFromWindow(grid->GetSafeHwnd(), static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                                      reinterpret_cast<void**>(parent));
}

// The header counts as a child, which keeps the ids free of gaps: three cells and a header give 4,
// with id 1 for the header and 2 to 4 for the cells. This has to match ResolveAccessibleChild.
HRESULT CDovoGridRow::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = GetItemCount() + (m_pGrid != nullptr && m_pGrid->m_bRowHeaderVisible ? 1 : 0);
  return S_OK;
}

// The header cell has no object of its own.
HRESULT CDovoGridRow::get_accChild(VARIANT child, IDispatch** result) {
  if (result == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  *result = nullptr;
  CDovoGridItem* item = nullptr;
  // S_FALSE with a null object tells an MSAA client to go on asking this row with the child id,
  // which is how the header cell is reached. The row itself and unknown ids end here too.
  if (ResolveAccessibleChild(child, item) != AccessibleChild::kItem) return S_FALSE;
  *result = item->GetIDispatch(TRUE);
  return *result != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoGridRow::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  *name = nullptr;
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  CDovoGridItem* item = nullptr;
  switch (ResolveAccessibleChild(child, item)) {
    case AccessibleChild::kSelf:
      FillAccessibilityData(grid, AccessibilityRecord());
      return GridAccessibleText(AccessibilityRecord().m_elementName, name);
    case AccessibleChild::kRowHeader: {
      CString text;
      text.Format(L"Select Row %d", m_nRowId + 1);
      return GridAccessibleText(text, name);
    }
    case AccessibleChild::kItem:
      item->FillAccessibilityData(grid, AccessibilityRecord());
      return GridAccessibleText(AccessibilityRecord().m_elementName, name);
    default:
      return S_FALSE;
  }
}

HRESULT CDovoGridRow::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  *value = nullptr;
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  CDovoGridItem* item = nullptr;
  switch (ResolveAccessibleChild(child, item)) {
    case AccessibleChild::kSelf:
      FillAccessibilityData(grid, AccessibilityRecord());
      return GridAccessibleText(AccessibilityRecord().m_elementValue, value);
    case AccessibleChild::kRowHeader: {
      CString number;
      // Row id 4 gives "5". With row numbers switched off, or with a negative row id, the text
      // stays empty and is passed on as such.
      if (m_pGrid->m_bShowRowNumbers && m_nRowId >= 0) number.Format(L"%d", m_nRowId + 1);
      return GridAccessibleText(number, value);
    }
    case AccessibleChild::kItem:
      item->FillAccessibilityData(grid, AccessibilityRecord());
      return GridAccessibleText(AccessibilityRecord().m_elementValue, value);
    default:
      return S_FALSE;
  }
}

// Answers for the row itself only. Unlike the name and value queries, a child of another variant
// type gives S_FALSE here and not E_INVALIDARG.
HRESULT CDovoGridRow::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_INVALIDARG;
  *description = nullptr;
  CWnd* grid = AccessibleGridWnd();
  if (child.vt != VT_I4 || child.lVal != CHILDID_SELF || grid == nullptr) return S_FALSE;
  FillAccessibilityData(grid, AccessibilityRecord());
  return GridAccessibleText(AccessibilityRecord().m_elementDescription, description);
}

// The row knows its own role without a window.
HRESULT CDovoGridRow::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  ::VariantInit(role);
  CDovoGridItem* item = nullptr;
  const AccessibleChild addressed = ResolveAccessibleChild(child, item);
  if (addressed == AccessibleChild::kSelf) return DovoSetAccessibleNumber(role, ROLE_SYSTEM_ROW);
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  if (addressed == AccessibleChild::kRowHeader) return DovoSetAccessibleNumber(role, ROLE_SYSTEM_ROWHEADER);
  if (addressed != AccessibleChild::kItem) return S_FALSE;
  item->FillAccessibilityData(grid, AccessibilityRecord());
  return DovoSetAccessibleNumber(role, AccessibilityRecord().m_elementRole);
}

HRESULT CDovoGridRow::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr || child.vt != VT_I4) return E_INVALIDARG;
  ::VariantInit(state);
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  CDovoGridItem* item = nullptr;
  switch (ResolveAccessibleChild(child, item)) {
    case AccessibleChild::kSelf:
      FillAccessibilityData(grid, AccessibilityRecord());
      return DovoSetAccessibleNumber(state, AccessibilityRecord().m_elementState);
    case AccessibleChild::kRowHeader:
      FillAccessibilityData(grid, AccessibilityRecord());
      // The header has no state of its own: it takes over the row's bits, selection and visibility
      // included, and is read-only on top.
      return DovoSetAccessibleNumber(state, AccessibilityRecord().m_elementState | STATE_SYSTEM_READONLY);
    case AccessibleChild::kItem:
      item->FillAccessibilityData(grid, AccessibilityRecord());
      return DovoSetAccessibleNumber(state, AccessibilityRecord().m_elementState);
    default:
      return S_FALSE;
  }
}

// Only a group row does something on its own: it opens or closes.
HRESULT CDovoGridRow::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_INVALIDARG;
  *action = nullptr;
  if (child.vt != VT_I4) return E_INVALIDARG;
  CDovoGridItem* item = nullptr;
  const AccessibleChild addressed = ResolveAccessibleChild(child, item);
  if (addressed == AccessibleChild::kSelf) {
    return m_bGroup ? GridAccessibleText(L"Double-click", action) : DISP_E_MEMBERNOTFOUND;
  }
  if (AccessibleGridWnd() == nullptr) return S_FALSE;
  // An unknown id is reported as having no action, which keeps it apart from the S_FALSE for a
  // missing window. The header and the cells share one action text.
  return addressed == AccessibleChild::kNothing ? DISP_E_MEMBERNOTFOUND : GridAccessibleText(kSelectAction, action);
}

HRESULT CDovoGridRow::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr || child.vt != VT_I4) {
    return E_INVALIDARG;
  }
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  CDovoGridItem* item = nullptr;
  const AccessibleChild addressed = ResolveAccessibleChild(child, item);
  if (addressed == AccessibleChild::kNothing) return S_FALSE;
  if (addressed == AccessibleChild::kItem) {
    item->FillAccessibilityData(grid, AccessibilityRecord());
  } else {
    // Serves the row and its header alike. The row's rectangle already starts at the header's left
    // edge, so the header takes left, top and height from it and only the width from the grid:
    // 20..300 with a header 20 wide gives left 20, width 20.
    FillAccessibilityData(grid, AccessibilityRecord());
  }
  const CRect location(AccessibilityRecord().m_elementRect);
  *left = location.left;
  *top = location.top;
  *width = addressed == AccessibleChild::kRowHeader ? m_pGrid->m_rectRowHeader.Width() : location.Width();
  *height = location.Height();
  return S_OK;
}

// The header strip beside the row answers for the row itself.
HRESULT CDovoGridRow::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  ::VariantInit(child);
  CWnd* grid = AccessibleGridWnd();
  if (grid == nullptr) return S_FALSE;
  CPoint point(x, y);
  // The point arrives in screen coordinates, while the header strip and the row's rectangle are in
  // client ones.
  grid->ScreenToClient(&point);
  // The grid keeps one strip for all row headers; cutting it to this row's top and bottom leaves
  // this row's header cell.
  CRect headerCell = m_pGrid->m_rectRowHeader;
  headerCell.top = GetRect().top;
  headerCell.bottom = GetRect().bottom;
  int column = -1;
  CDovoGridItem* item = nullptr;
  if (!headerCell.PtInRect(point)) {
    if (HitTest(point, column, item) == nullptr) return S_FALSE;
    // A cell that was hit is handed back as an object of its own. A hit on the row beside its
    // cells leaves item null and falls through to CHILDID_SELF.
    if (item != nullptr) {
      IDispatch* dispatch = item->GetIDispatch(TRUE);
      if (dispatch == nullptr) return S_FALSE;
      item->FillAccessibilityData(grid, AccessibilityRecord());
      child->vt = VT_DISPATCH;
      child->pdispVal = dispatch;
      return S_OK;
    }
  }
  FillAccessibilityData(grid, AccessibilityRecord());
  return DovoSetAccessibleNumber(child, CHILDID_SELF);
}
