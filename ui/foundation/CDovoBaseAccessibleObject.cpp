/*
 * Supplies the default answers to accessibility queries about an element that is not a window of
 * its own. A query checks its result pointer, then has the child id sorted and the matching Fill
 * hook write into the one record the element keeps, and reads its answer from there. Since the
 * element and its children share that record, an answer must be read before the next fill.
 * Operations without a default behaviour return a fixed code and write nothing.
 */
#include "ui/foundation/CDovoBaseAccessibleObject.h"

#include "ui/foundation/DovoAccessibleChild.h"

// Gives run-time class information but no creation by name. The interface map below leads a
// QueryInterface for IID_IAccessible to the nested Accessible part.
IMPLEMENT_DYNAMIC(CDovoBaseAccessibleObject, CCmdTarget)

BEGIN_INTERFACE_MAP(CDovoBaseAccessibleObject, CCmdTarget)
INTERFACE_PART(CDovoBaseAccessibleObject, IID_IAccessible, Accessible)
END_INTERFACE_MAP()

CDovoBaseAccessibleObject::CDovoBaseAccessibleObject() { EnableAutomation(); }

// The record is made once and then kept as long as the element lives. Nothing here clears it
// between queries, so a hook that leaves a field alone lets the previous answer show through.
CDovoAccessibilityRecord& CDovoBaseAccessibleObject::AccessibilityRecord() {
  if (m_pAccessibilityRecord == nullptr) m_pAccessibilityRecord = std::make_unique<CDovoAccessibilityRecord>();
  return *m_pAccessibilityRecord;
}

// One that no client holds has nothing to cut off, and a grid frees millions
// of those, each a call into COM otherwise.
CDovoBaseAccessibleObject::~CDovoBaseAccessibleObject() {
  // The count starts at 1 in CCmdTarget, which stands for the owner, so a count of 2 already means
  // one outside holder.
  if (IsHeldByClients()) ExternalDisconnect();
}

// The element itself is described only while a window with a handle shows
// it; otherwise a self query is answered like any other id.
CDovoBaseAccessibleObject::Described CDovoBaseAccessibleObject::Describe(const VARIANT& child) {
  switch (DovoAccessibleChildOf(child)) {
    case DovoAccessibleChild::kSelf: {
      CWnd* window = GetAccessibleParentWnd();
      // A CWnd can exist before its handle is created and after it is destroyed, so the pointer
      // alone does not prove that there is a window to describe.
      if (window == nullptr || window->GetSafeHwnd() == nullptr) return Described::kNothing;
      FillAccessibilityData(window, AccessibilityRecord());
      return Described::kSelf;
    }
    case DovoAccessibleChild::kElement:
      // The hook's BOOL is not looked at: kElement says that the id was of the right kind, not
      // that the hook knew such a child.
      FillAccessibleChildData(child.lVal);
      return Described::kElement;
    default:
      return Described::kNothing;
  }
}

// The element's own texts are given also when empty, its children's only
// when there is something to say.
HRESULT CDovoBaseAccessibleObject::DescribedText(Described described, const CString& field, BSTR* text) {
  return described == Described::kSelf ? DovoSetAccessibleText(field, text) : DovoSetAccessibleTextIfAny(field, text);
}

HRESULT CDovoBaseAccessibleObject::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_INVALIDARG;
  *parent = nullptr;
  // Success with a null parent: the default knows of none.
  return S_OK;
}

HRESULT CDovoBaseAccessibleObject::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}

HRESULT CDovoBaseAccessibleObject::get_accChild(VARIANT child, IDispatch** result) {
  if (result == nullptr) return E_INVALIDARG;
  *result = nullptr;
  // An integer id may name a child that has no object of its own. S_FALSE with a null pointer
  // tells the client to go on asking this element with that id.
  return child.vt == VT_I4 ? S_FALSE : E_INVALIDARG;
}

HRESULT CDovoBaseAccessibleObject::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_INVALIDARG;
  const Described described = Describe(child);
  // No hook ran, so the record may still hold the texts of an earlier query and must not be read.
  // The other queries that use Describe keep to this as well.
  if (described == Described::kNothing) return S_OK;
  return DescribedText(described, AccessibilityRecord().m_elementName, name);
}

HRESULT CDovoBaseAccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_INVALIDARG;
  const Described described = Describe(child);
  if (described == Described::kNothing) return S_FALSE;
  return DescribedText(described, AccessibilityRecord().m_elementValue, value);
}

HRESULT CDovoBaseAccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_INVALIDARG;
  const Described described = Describe(child);
  if (described == Described::kNothing) return S_FALSE;
  return DescribedText(described, AccessibilityRecord().m_elementDescription, description);
}

HRESULT CDovoBaseAccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  if (Describe(child) != Described::kNothing) return DovoSetAccessibleNumber(role, AccessibilityRecord().m_elementRole);
  // kNothing has more than one cause, such as an element without a window, so the id is tested
  // again: only a foreign one counts as the caller's mistake.
  return DovoIsForeignAccessibleChild(child) ? E_INVALIDARG : S_OK;
}

HRESULT CDovoBaseAccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_INVALIDARG;
  if (Describe(child) == Described::kNothing) return E_INVALIDARG;
  return DovoSetAccessibleNumber(state, AccessibilityRecord().m_elementState);
}

HRESULT CDovoBaseAccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  if (help == nullptr) return E_INVALIDARG;
  // Help does not go through Describe: the element itself answers S_FALSE without a fill, so a
  // help text that FillAccessibilityData stores is not reported here.
  switch (DovoAccessibleChildOf(child)) {
    case DovoAccessibleChild::kSelf:
      return S_FALSE;
    case DovoAccessibleChild::kElement:
      FillAccessibleChildData(child.lVal);
      return DovoSetAccessibleText(AccessibilityRecord().m_elementHelp, help);
    default:
      return E_INVALIDARG;
  }
}

HRESULT CDovoBaseAccessibleObject::get_accHelpTopic(BSTR*, VARIANT, long*) { return E_NOTIMPL; }

HRESULT CDovoBaseAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut == nullptr) return E_INVALIDARG;
  const Described described = Describe(child);
  if (described == Described::kNothing) return DovoIsForeignAccessibleChild(child) ? E_INVALIDARG : S_FALSE;
  return DescribedText(described, AccessibilityRecord().m_elementShortcut, shortcut);
}

HRESULT CDovoBaseAccessibleObject::get_accFocus(VARIANT*) { return E_NOTIMPL; }
HRESULT CDovoBaseAccessibleObject::get_accSelection(VARIANT*) { return E_NOTIMPL; }

// Any id that is not foreign reaches the fill hook, so that an element
// can name an action for a negative id too.
HRESULT CDovoBaseAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_INVALIDARG;
  const Described described = Describe(child);
  if (described == Described::kNothing) {
    if (DovoIsForeignAccessibleChild(child)) return E_INVALIDARG;
    // described stays kNothing after this fill, so the text takes the same path as a child's and
    // an empty action is not given out.
    FillAccessibleChildData(child.lVal);
  }
  return DescribedText(described, AccessibilityRecord().m_elementDefaultAction, action);
}

// From here on S_FALSE means that nothing was done; an element that can be selected, located or
// edited overrides the operation.
HRESULT CDovoBaseAccessibleObject::accSelect(long, VARIANT) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::accLocation(long*, long*, long*, long*, VARIANT) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::accNavigate(long, VARIANT, VARIANT*) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::accHitTest(long, long, VARIANT*) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::accDoDefaultAction(VARIANT) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::put_accName(VARIANT, BSTR) { return S_FALSE; }
HRESULT CDovoBaseAccessibleObject::put_accValue(VARIANT, BSTR) { return S_FALSE; }
