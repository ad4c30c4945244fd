/*
 * Carries the COM side of an automation object: reference counting, interface lookup, and Invoke,
 * which hands a call to the derived class's call() and turns its outcome or exception into an
 * HRESULT. The answer functions fill the caller's VARIANT. The object holds a ServerLock from
 * construction to destruction.
 */
#include "platform/outlook/AutomationObject.h"

#include "platform/cdo/BstrText.h"
#include "platform/cdo/ServerLock.h"

#include <exception>
#include <new>

AutomationObject::AutomationObject(const wchar_t* source) : m_source(source) { ServerLock::acquire(); }

AutomationObject::~AutomationObject() { ServerLock::release(); }

HRESULT AutomationObject::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch)) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  *out = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

// The count starts at 1, so the creator already holds a reference and does not call AddRef for it.
ULONG AutomationObject::AddRef() { return ++m_references; }

ULONG AutomationObject::Release() {
  // Kept in a local because m_references is gone after delete this.
  ULONG left = --m_references;
  if (left == 0) delete this;
  return left;
}

HRESULT AutomationObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT AutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                 EXCEPINFO* exception, UINT*) {
  // The caller's VARIANT may be uninitialised; this leaves it VT_EMPTY when call() sets no answer.
  if (result != nullptr) VariantInit(result);
  try {
    return call(id, flags, DispatchArguments(params), result) ? S_OK : DISP_E_MEMBERNOTFOUND;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    // Nothing may leave through the COM boundary: every other failure is the caller's exception.
    if (exception != nullptr) {
      *exception = EXCEPINFO{};
      exception->scode = E_FAIL;
      exception->bstrSource = SysAllocString(m_source);
      exception->bstrDescription = BstrText::fromUtf8(error.what());
    }
    return DISP_E_EXCEPTION;
  }
}

void AutomationObject::answer(VARIANT* result, const std::wstring& text) {
  if (result == nullptr) return;
  result->vt = VT_BSTR;
  // Copies by length, so null characters inside the text survive; the caller frees the string.
  result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

void AutomationObject::answer(VARIANT* result, long number) {
  if (result == nullptr) return;
  result->vt = VT_I4;
  result->lVal = number;
}

void AutomationObject::answer(VARIANT* result, bool flag) {
  if (result == nullptr) return;
  result->vt = VT_BOOL;
  result->boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

void AutomationObject::answerDate(VARIANT* result, DATE date) {
  if (result == nullptr) return;
  result->vt = VT_DATE;
  result->date = date;
}

void AutomationObject::answer(VARIANT* result, IDispatch* object) {
  if (result == nullptr) {
    // The reference was handed over, so it is released here when no result takes it.
    if (object != nullptr) object->Release();
    return;
  }
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
}
