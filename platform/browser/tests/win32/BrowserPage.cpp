/*
 * Wraps one in-process browser control: the constructor creates it, navigate drives it through
 * Invoke, and text asks it for a second interface to read the page. COM must be initialised on the
 * thread first and stay so until the destructor has released the control.
 */
#include "platform/browser/tests/win32/BrowserPage.h"

#include "platform/browser/BrowserClassId.h"
#include "platform/browser/BrowserControlProbe.h"
#include "platform/browser/BrowserDispatchIds.h"

BrowserPage::BrowserPage() {
  // The result is dropped because CoCreateInstance nulls the pointer on failure, which ok() then
  // reports.
  CoCreateInstance(kBrowserControlClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                   reinterpret_cast<void**>(&m_dispatch));
}

BrowserPage::~BrowserPage() {
  if (m_dispatch != nullptr) m_dispatch->Release();
}

HRESULT BrowserPage::navigate(const std::wstring& address) {
  VARIANT arguments[5];
  for (VARIANT& argument : arguments) VariantInit(&argument);
  // Arguments go last first: the address is the last of the array.
  arguments[4].vt = VT_BSTR;
  arguments[4].bstrVal = SysAllocString(address.c_str());
  // The second parameter; the three before it in the array stay VT_EMPTY.
  arguments[3].vt = VT_I4;
  arguments[3].lVal = 14;
  DISPPARAMS parameters = {arguments, nullptr, 5, 0};
  HRESULT result = m_dispatch->Invoke(browserdispatch::kNavigate2, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr,
                                      nullptr, nullptr);
  VariantClear(&arguments[4]);
  return result;
}

std::wstring BrowserPage::text() const {
  IBrowserControlProbe* probe = nullptr;
  if (FAILED(m_dispatch->QueryInterface(IID_IBrowserControlProbe, reinterpret_cast<void**>(&probe)))) return L"?";
  BSTR text = nullptr;
  probe->GetPageText(TRUE, &text);
  probe->Release();
  // SysStringLen is 0 for a null BSTR, and passing the length keeps embedded NULs.
  std::wstring read(text != nullptr ? text : L"", SysStringLen(text));
  SysFreeString(text);
  return read;
}
