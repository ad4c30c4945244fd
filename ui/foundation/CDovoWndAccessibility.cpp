/*
 * Answers the IAccessible calls for a window and its simple elements. Most getters sort the child
 * argument with DovoAccessibleChildOf: the window itself is answered from its text, rectangle or
 * fixed values, an element from m_accessibilityRecord. The record is one shared buffer that
 * FillAccessibleChildData rewrites for each query, so it must be filled right before it is read.
 * Selection, navigation, the default action and the setters are refused here and left to derived
 * classes.
 */
#include "ui/foundation/CDovoWnd.h"

#include "ui/foundation/DovoAccessibleChild.h"

namespace {

using Child = DovoAccessibleChild;

}  // namespace

// field refers to a member of m_accessibilityRecord, so it shows the new text once the hook has
// run, although the caller named it before. Passing it by value would return the text of the
// element queried last. An empty field gives S_FALSE and leaves text unwritten.
HRESULT CDovoWnd::RecordText(long child, const CString& field, BSTR* text) {
  FillAccessibleChildData(child);
  return DovoSetAccessibleTextIfAny(field, text);
}

HRESULT CDovoWnd::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  CWnd* parentWindow = GetParent();
  // A window without a parent is reported as an error, not as an empty answer.
  if (parentWindow == nullptr) return E_INVALIDARG;
  ::AccessibleObjectFromWindow(parentWindow->GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                               reinterpret_cast<void**>(parent));
  return *parent != nullptr ? S_OK : S_FALSE;
}

// No elements are counted here, so a derived class that describes some must override this for
// clients to learn their number.
HRESULT CDovoWnd::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}

HRESULT CDovoWnd::get_accChild(VARIANT child, IDispatch** result) {
  if (result == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) == Child::kSelf) return E_INVALIDARG;
  *result = m_pStdObject;
  // The caller receives a reference of its own and releases it, so the window's pointer needs this
  // extra count.
  if (m_pStdObject != nullptr) m_pStdObject->AddRef();
  return S_OK;
}

HRESULT CDovoWnd::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf: {
      CString text;
      GetWindowText(text);
      return DovoSetAccessibleText(text, name);
    }
    case Child::kElement:
      return RecordText(child.lVal, m_accessibilityRecord.m_elementName, name);
    default:
      return S_OK;
  }
}

HRESULT CDovoWnd::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) != Child::kElement) return S_FALSE;
  return RecordText(child.lVal, m_accessibilityRecord.m_elementValue, value);
}

// The window has no separate description: its text serves here as it does in get_accName.
HRESULT CDovoWnd::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf: {
      CString text;
      GetWindowText(text);
      return DovoSetAccessibleText(text, description);
    }
    case Child::kElement:
      return RecordText(child.lVal, m_accessibilityRecord.m_elementDescription, description);
    default:
      return S_FALSE;
  }
}

HRESULT CDovoWnd::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf:
      return DovoSetAccessibleNumber(role, ROLE_SYSTEM_TOOLBAR);
    case Child::kElement:
      FillAccessibleChildData(child.lVal);
      return DovoSetAccessibleNumber(role, m_accessibilityRecord.m_elementRole);
    default:
      // A negative id, or another variant type whose number slot is 0, still passes as a push
      // button. Only another type with a number in its slot, say 7, is refused.
      return DovoIsForeignAccessibleChild(child) ? E_INVALIDARG : DovoSetAccessibleNumber(role, ROLE_SYSTEM_PUSHBUTTON);
  }
}

HRESULT CDovoWnd::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf:
      return DovoSetAccessibleNumber(state, STATE_SYSTEM_DEFAULT);
    case Child::kElement:
      FillAccessibleChildData(child.lVal);
      return DovoSetAccessibleNumber(state, m_accessibilityRecord.m_elementState);
    default:
      return E_INVALIDARG;
  }
}

// The window answers with a fixed text; elements take theirs from the record.
HRESULT CDovoWnd::get_accHelp(VARIANT child, BSTR* help) {
  if (help == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) == Child::kSelf) return DovoSetAccessibleText(L"ControlPane", help);
  // What is left of kOther goes on to the record, so the fill hook can be called with a negative
  // id such as -3, or with 0. Overrides must cope with values that match no element.
  if (DovoAccessibleChildOf(child) == Child::kOther && DovoIsForeignAccessibleChild(child)) return E_INVALIDARG;
  return RecordText(child.lVal, m_accessibilityRecord.m_elementHelp, help);
}

HRESULT CDovoWnd::get_accHelpTopic(BSTR*, VARIANT, long*) { return S_FALSE; }

HRESULT CDovoWnd::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf:
      return DovoSetAccessibleText(CString(), shortcut);
    case Child::kElement:
      return RecordText(child.lVal, m_accessibilityRecord.m_elementShortcut, shortcut);
    default:
      return DovoIsForeignAccessibleChild(child) ? E_INVALIDARG : S_FALSE;
  }
}

// Focus is not tracked at this level, so a valid call is told that the member does not exist.
// get_accSelection does the same.
HRESULT CDovoWnd::get_accFocus(VARIANT* child) { return child == nullptr ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND; }

HRESULT CDovoWnd::get_accSelection(VARIANT* children) {
  return children == nullptr ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CDovoWnd::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) == Child::kSelf) return S_FALSE;
  // As in get_accHelp, negative ids and a 0 slot still reach the fill hook.
  if (DovoAccessibleChildOf(child) == Child::kOther && DovoIsForeignAccessibleChild(child)) return E_INVALIDARG;
  return RecordText(child.lVal, m_accessibilityRecord.m_elementDefaultAction, action);
}

HRESULT CDovoWnd::accSelect(long, VARIANT) { return E_FAIL; }

// All four outputs are required, and they are given as a corner plus a size, not as two corners.
HRESULT CDovoWnd::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
  CRect rect;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf:
      GetWindowRect(rect);
      break;
    case Child::kElement:
      FillAccessibleChildData(child.lVal);
      // The rectangle goes out unchanged, and IAccessible expects screen coordinates, as
      // GetWindowRect gives for the window. The fill hook must therefore store screen coordinates
      // too.
      rect = m_accessibilityRecord.m_elementRect;
      break;
    default:
      return S_OK;
  }
  *left = rect.left;
  *top = rect.top;
  *width = rect.Width();
  *height = rect.Height();
  return S_OK;
}

HRESULT CDovoWnd::accNavigate(long, VARIANT, VARIANT*) { return S_FALSE; }

// The point goes to the fill hook packed into one value, each coordinate cut
// to 16 bits; a filled record makes that value the child id.
HRESULT CDovoWnd::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  // x = 300 and y = 200 pack to 200 * 65536 + 300 = 13107500. The value is positive, so when the
  // client sends it back as a child id it counts as an element and reaches the fill hook again.
  const long packed = static_cast<long>(MAKELONG(LOWORD(x), LOWORD(y)));
  FillAccessibleChildData(packed);
  // The record's flag decides, not the hook's return value. Nothing resets the flag here, so an
  // override must clear it when the point hits no element.
  return DovoSetAccessibleNumber(child, m_accessibilityRecord.m_elementFilled != 0 ? packed : CHILDID_SELF);
}

HRESULT CDovoWnd::accDoDefaultAction(VARIANT) { return S_FALSE; }
HRESULT CDovoWnd::put_accName(VARIANT, BSTR) { return S_FALSE; }
HRESULT CDovoWnd::put_accValue(VARIANT, BSTR) { return S_FALSE; }
