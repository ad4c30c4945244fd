#pragma once

#include "platform/outlook/DispatchArguments.h"

#include <windows.h>

#include <atomic>
#include <string>

// An object its callers reach through IDispatch::Invoke by fixed DISPIDs
// only: no type information and no names. A member that fails raises
// AutomationError, which reaches the caller as DISP_E_EXCEPTION with its
// description; an unknown DISPID answers DISP_E_MEMBERNOTFOUND.
class AutomationObject : public IDispatch {
 public:
  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argumentError) override;

 protected:
  // source names the object in the exceptions it raises.
  explicit AutomationObject(const wchar_t* source);
  virtual ~AutomationObject();

  // Answers one call; false for a DISPID the object does not have. flags
  // say whether it is a get, a put or a method call; result may be null.
  virtual bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) = 0;

  // Result setters; each does nothing when the caller wants no result.
  static void answer(VARIANT* result, const std::wstring& text);
  static void answer(VARIANT* result, long number);
  static void answer(VARIANT* result, bool flag);
  static void answerDate(VARIANT* result, DATE date);
  // Takes over the reference of object; null answers "no object".
  static void answer(VARIANT* result, IDispatch* object);

 private:
  const wchar_t* m_source;
  std::atomic<ULONG> m_references{1};
};
