/*
 * Receives the COM calls clients make on an element's IAccessible and passes them to the element
 * that contains this interface part. Forward finds that element, switches to its module state and
 * runs a small lambda on it. Reference counting and QueryInterface go to the element's external
 * versions, the four IDispatch methods go to its automation IDispatch, and the accessibility
 * methods go to virtual operations, so overrides in derived classes take effect.
 */
#include "ui/foundation/CDovoBaseAccessibleObject.h"

// IAccessible as clients call it: each method runs in the module state the
// element was made in and goes to the element's operation of the same name.

using Object = CDovoBaseAccessibleObject;

// The return type is deduced from the body, so this definition has to stand before its first use
// and Forward can be called only in this source file. The lambdas may capture parameters by
// reference because call runs before Forward returns.
template <typename Call>
auto Object::XAccessible::Forward(Call call) {
  // Works out pThis, the enclosing element, from the address of the nested part. It must come
  // first, as the state switch on the next line reads the element's m_pModuleState; the previous
  // state comes back when the function is left.
  METHOD_PROLOGUE(Object, Accessible)
  AFX_MANAGE_STATE(pThis->m_pModuleState)
  return call(*pThis);
}

// The part has no count of its own: a reference to IAccessible keeps the whole element alive.
ULONG STDMETHODCALLTYPE Object::XAccessible::AddRef() {
  return Forward([](Object& object) { return object.ExternalAddRef(); });
}

ULONG STDMETHODCALLTYPE Object::XAccessible::Release() {
  // The last release may destroy the element, so nothing may touch it after this call; only the
  // returned count is passed on.
  return Forward([](Object& object) { return object.ExternalRelease(); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::QueryInterface(REFIID iid, LPVOID* result) {
  // MFC returns the result code as a DWORD, hence the cast. Asking the element, not the part,
  // keeps one COM identity across its interfaces.
  return Forward([&](Object& object) { return static_cast<HRESULT>(object.ExternalQueryInterface(&iid, result)); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::GetTypeInfoCount(UINT* count) {
  // FALSE asks for the pointer without an added reference, so there is nothing to release here. It
  // relies on EnableAutomation, which the element's constructor calls.
  return Forward([&](Object& object) { return object.GetIDispatch(FALSE)->GetTypeInfoCount(count); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return Forward([&](Object& object) { return object.GetIDispatch(FALSE)->GetTypeInfo(index, locale, info); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                                             DISPID* ids) {
  // Names are resolved by the same IDispatch that Invoke uses, so the ids given out here fit the
  // ones accepted there.
  return Forward(
      [&](Object& object) { return object.GetIDispatch(FALSE)->GetIDsOfNames(iid, names, count, locale, ids); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                                      DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                                      UINT* argumentError) {
  return Forward([&](Object& object) {
    // A late-bound call is answered by the element's automation IDispatch and does not pass
    // through the accessibility methods below.
    return object.GetIDispatch(FALSE)->Invoke(id, iid, locale, flags, params, result, exception, argumentError);
  });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accParent(IDispatch** parent) {
  return Forward([&](Object& object) { return object.get_accParent(parent); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accChildCount(long* count) {
  return Forward([&](Object& object) { return object.get_accChildCount(count); });
}

// The VARIANT arrives by value and still belongs to the caller, so an operation may read it but
// must not clear it.
HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accChild(VARIANT child, IDispatch** result) {
  return Forward([&](Object& object) { return object.get_accChild(child, result); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accName(VARIANT child, BSTR* name) {
  return Forward([&](Object& object) { return object.get_accName(child, name); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accValue(VARIANT child, BSTR* value) {
  return Forward([&](Object& object) { return object.get_accValue(child, value); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return Forward([&](Object& object) { return object.get_accDescription(child, description); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return Forward([&](Object& object) { return object.get_accRole(child, role); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accState(VARIANT child, VARIANT* state) {
  return Forward([&](Object& object) { return object.get_accState(child, state); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return Forward([&](Object& object) { return object.get_accHelp(child, help); });
}

// Has two results, the help file and the topic number, with the child id between them.
HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic) {
  return Forward([&](Object& object) { return object.get_accHelpTopic(helpFile, child, topic); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return Forward([&](Object& object) { return object.get_accKeyboardShortcut(child, shortcut); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accFocus(VARIANT* child) {
  return Forward([&](Object& object) { return object.get_accFocus(child); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accSelection(VARIANT* children) {
  return Forward([&](Object& object) { return object.get_accSelection(children); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return Forward([&](Object& object) { return object.get_accDefaultAction(child, action); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::accSelect(long flags, VARIANT child) {
  return Forward([&](Object& object) { return object.accSelect(flags, child); });
}

// The last two numbers are a width and a height, not a right and a bottom edge.
HRESULT STDMETHODCALLTYPE Object::XAccessible::accLocation(long* left, long* top, long* width, long* height,
                                                           VARIANT child) {
  return Forward([&](Object& object) { return object.accLocation(left, top, width, height, child); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return Forward([&](Object& object) { return object.accNavigate(direction, start, end); });
}

// The point is in screen coordinates, as IAccessible defines it, so an override converts it before
// comparing it with client rectangles.
HRESULT STDMETHODCALLTYPE Object::XAccessible::accHitTest(long x, long y, VARIANT* child) {
  return Forward([&](Object& object) { return object.accHitTest(x, y, child); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::accDoDefaultAction(VARIANT child) {
  return Forward([&](Object& object) { return object.accDoDefaultAction(child); });
}

// The string stays the caller's, so an override that wants to keep it has to copy it. The same
// holds for put_accValue.
HRESULT STDMETHODCALLTYPE Object::XAccessible::put_accName(VARIANT child, BSTR name) {
  return Forward([&](Object& object) { return object.put_accName(child, name); });
}

HRESULT STDMETHODCALLTYPE Object::XAccessible::put_accValue(VARIANT child, BSTR value) {
  return Forward([&](Object& object) { return object.put_accValue(child, value); });
}
