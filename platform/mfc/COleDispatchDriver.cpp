/*
 * Turns C++ variadic calls into IDispatch::Invoke calls. InvokeHelper, GetProperty and SetProperty
 * all end in InvokeHelperV, which reads the arguments as the type string directs, invokes the
 * object, coerces the result to the type asked for and moves it into the caller's storage. The
 * driver holds one interface pointer and a flag saying whether it must release it; creating,
 * attaching and assigning go through ReleaseDispatch before a new pointer is kept.
 */
#include "platform/mfc/COleDispatchDriver.h"

#include <cstring>
#include <vector>

#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/COleDispatchException.h"

namespace {

// The arguments of one call, in the reverse order IDispatch wants; frees
// the strings it made.
class DispatchArguments {
 public:
  // The type string ends at its first zero byte, so a null or empty one means no arguments. For
  // "\x03\x08" with 5 and a string, m_values[1] becomes the VT_I4 5 and m_values[0] the BSTR.
  DispatchArguments(const BYTE* paramInfo, va_list args) {
    const size_t count = paramInfo == nullptr ? 0 : std::strlen(reinterpret_cast<const char*>(paramInfo));
    m_values.resize(count);
    m_owned.assign(count, 0);
    for (VARIANT& value : m_values) VariantInit(&value);
    // The destructor does not run when a constructor throws, so strings made before the failing
    // argument have to be freed here.
    try {
      // va_arg only moves forward, so the arguments are read in the order passed and just the slot
      // index is mirrored.
      for (size_t i = 0; i < count; ++i) Read(paramInfo[i], m_values[count - 1 - i], m_owned[count - 1 - i], args);
    } catch (...) {
      Free();
      throw;
    }
  }
  ~DispatchArguments() { Free(); }
  DispatchArguments(const DispatchArguments&) = delete;
  DispatchArguments& operator=(const DispatchArguments&) = delete;

  VARIANT* Values() { return m_values.empty() ? nullptr : m_values.data(); }
  UINT Count() const { return static_cast<UINT>(m_values.size()); }

 private:
  // Takes the list by reference so that each call goes on where the previous one stopped.
  static void Read(BYTE type, VARIANT& value, char& owned, va_list& args) {
    VariantInit(&value);
    // 0x43 becomes VT_I4 | VT_BYREF. The pointer goes through as it is, so the object writes
    // straight into the caller's variable.
    if (type & 0x40) {
      value.vt = static_cast<VARTYPE>((type & ~0x40) | VT_BYREF);
      value.byref = va_arg(args, void*);
      return;
    }
    value.vt = type;
    switch (type) {
      // Types narrower than int arrive promoted to int in a variadic call and must be fetched as
      // int, then cut down.
      case VT_I1:
        value.cVal = static_cast<CHAR>(va_arg(args, int));
        break;
      case VT_UI1:
        value.bVal = static_cast<BYTE>(va_arg(args, int));
        break;
      case VT_I2:
        value.iVal = static_cast<SHORT>(va_arg(args, int));
        break;
      case VT_UI2:
        value.uiVal = static_cast<USHORT>(va_arg(args, int));
        break;
      case VT_I4:
        value.lVal = va_arg(args, long);
        break;
      case VT_UI4:
        value.ulVal = va_arg(args, unsigned long);
        break;
      case VT_I8:
        value.llVal = va_arg(args, LONGLONG);
        break;
      case VT_UI8:
        value.ullVal = va_arg(args, ULONGLONG);
        break;
      // A float is promoted to double in a variadic call, hence the fetch as double.
      case VT_R4:
        value.fltVal = static_cast<float>(va_arg(args, double));
        break;
      case VT_R8:
        value.dblVal = va_arg(args, double);
        break;
      case VT_DATE:
        value.date = va_arg(args, DATE);
        break;
      case VT_CY:
        value.cyVal = va_arg(args, CY);
        break;
      case VT_ERROR:
        value.scode = va_arg(args, SCODE);
        break;
      case VT_BOOL:
        // Automation's true is -1, so a BOOL of 1 has to be mapped, not cast.
        value.boolVal = va_arg(args, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
        break;
      case VT_DISPATCH:
        value.pdispVal = va_arg(args, LPDISPATCH);
        break;
      case VT_UNKNOWN:
        value.punkVal = va_arg(args, LPUNKNOWN);
        break;
      case VT_VARIANT: {
        const VARIANT* argument = va_arg(args, const VARIANT*);
        if (argument == nullptr) AfxThrowInvalidArgException();
        value = *argument;  // the caller's, not copied
        break;
      }
      case VT_BSTR: {
        const OLECHAR* text = va_arg(args, const OLECHAR*);
        // A null text gives a null BSTR, which stands for an empty string; only a null result for
        // real text means memory ran out.
        value.bstrVal = SysAllocString(text);
        if (text != nullptr && value.bstrVal == nullptr) AfxThrowMemoryException();
        owned = 1;
        break;
      }
      default:
        AfxThrowInvalidArgException();
    }
  }

  void Free() {
    for (size_t i = 0; i < m_values.size(); ++i) {
      // Slots not marked are borrowed: clearing them would release interfaces or free data that
      // the caller still holds.
      if (m_owned[i]) VariantClear(&m_values[i]);
    }
  }

  std::vector<VARIANT> m_values;
  // Runs parallel to m_values, 1 where the slot holds a BSTR made here. The elements are char
  // because vector<bool> could not hand Read a reference.
  std::vector<char> m_owned;
};

[[noreturn]] void ThrowDispatchException(EXCEPINFO& info) {
  // An object may put off filling in the details; they must be fetched before the fields are read.
  if (info.pfnDeferredFillIn != nullptr) info.pfnDeferredFillIn(&info);
  auto* error = new COleDispatchException(info.bstrDescription, info.dwHelpContext, info.wCode);
  error->m_strSource = info.bstrSource;
  error->m_strHelpFile = info.bstrHelpFile;
  // An object may report through wCode and leave scode 0, so the general code takes its place.
  error->m_scError = info.scode != 0 ? info.scode : DISP_E_EXCEPTION;
  // Invoke leaves these strings to its caller to free, which can happen once the exception has its
  // copies.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  throw error;
}

// Moves the result into what pvRet points to; the result is taken over.
void StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet) {
  switch (vtRet) {
    case VT_I1:
      *static_cast<CHAR*>(pvRet) = result.cVal;
      break;
    case VT_UI1:
      *static_cast<BYTE*>(pvRet) = result.bVal;
      break;
    case VT_I2:
      *static_cast<short*>(pvRet) = result.iVal;
      break;
    case VT_UI2:
      *static_cast<USHORT*>(pvRet) = result.uiVal;
      break;
    case VT_I4:
      *static_cast<long*>(pvRet) = result.lVal;
      break;
    case VT_UI4:
      *static_cast<ULONG*>(pvRet) = result.ulVal;
      break;
    case VT_I8:
      *static_cast<LONGLONG*>(pvRet) = result.llVal;
      break;
    case VT_UI8:
      *static_cast<ULONGLONG*>(pvRet) = result.ullVal;
      break;
    case VT_R4:
      *static_cast<float*>(pvRet) = result.fltVal;
      break;
    case VT_R8:
      *static_cast<double*>(pvRet) = result.dblVal;
      break;
    case VT_DATE:
      *static_cast<DATE*>(pvRet) = result.date;
      break;
    case VT_CY:
      *static_cast<CY*>(pvRet) = result.cyVal;
      break;
    case VT_ERROR:
      *static_cast<SCODE*>(pvRet) = result.scode;
      break;
    // VARIANT_TRUE is -1; the comparison gives the caller 1.
    case VT_BOOL:
      *static_cast<BOOL*>(pvRet) = result.boolVal != VARIANT_FALSE;
      break;
    case VT_DISPATCH:
      *static_cast<LPDISPATCH*>(pvRet) = result.pdispVal;
      // Returns before VariantClear, which would release the reference now handed to the caller.
      // The VT_UNKNOWN and VT_VARIANT cases do the same.
      return;
    case VT_UNKNOWN:
      *static_cast<LPUNKNOWN*>(pvRet) = result.punkVal;
      return;
    case VT_VARIANT:
      *static_cast<VARIANT*>(pvRet) = result;
      return;
    // The length comes from the BSTR itself, so embedded zeros survive and a null BSTR counts as
    // length 0. pvRet must point to a constructed CString, as it is assigned to.
    case VT_BSTR:
      *static_cast<CString*>(pvRet) = CString(result.bstrVal, static_cast<int>(SysStringLen(result.bstrVal)));
      break;
    default:
      VariantClear(&result);
      AfxThrowInvalidArgException();
  }
  VariantClear(&result);
}

}  // namespace

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease) {}

// The members start from their defaults in the class, so the assignment finds a null pointer and
// has nothing to release.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc) { *this = dispatchSrc; }

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc) {
  if (this != &dispatchSrc) {
    // A copy holds its own reference.
    if (dispatchSrc.m_lpDispatch != nullptr) dispatchSrc.m_lpDispatch->AddRef();
    // Comes after the AddRef because both drivers may hold the same object, and this one's
    // reference could be the last.
    ReleaseDispatch();
    m_lpDispatch = dispatchSrc.m_lpDispatch;
    // Set even when the source does not release its object, since the AddRef above has to be
    // balanced.
    m_bAutoRelease = TRUE;
  }
  return *this;
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* pError) {
  // The old object goes first, so a failed creation leaves the driver empty, not with its former
  // object.
  ReleaseDispatch();
  LPUNKNOWN unknown = nullptr;
  HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown));
  if (SUCCEEDED(result)) {
    // OleRun brings the object into its running state before it is asked for IDispatch.
    result = OleRun(unknown);
    if (SUCCEEDED(result)) result = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_lpDispatch));
    // Drops only the temporary reference; the one from QueryInterface keeps the object alive.
    unknown->Release();
  }
  if (FAILED(result)) {
    m_lpDispatch = nullptr;
    if (pError != nullptr) pError->m_sc = result;
    return FALSE;
  }
  // An earlier AttachDispatch may have left the flag off, but this reference belongs to the
  // driver.
  m_bAutoRelease = TRUE;
  return TRUE;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR lpszProgID, COleException* pError) {
  CLSID clsid;
  const HRESULT result = lpszProgID == nullptr ? E_INVALIDARG : CLSIDFromProgID(lpszProgID, &clsid);
  if (FAILED(result)) {
    // Matches the CLSID overload, so that an unknown or null ProgID also leaves the driver empty.
    ReleaseDispatch();
    if (pError != nullptr) pError->m_sc = result;
    return FALSE;
  }
  return CreateDispatch(clsid, pError);
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease) {
  ReleaseDispatch();
  // No AddRef: with bAutoRelease the caller's reference becomes the driver's, without it the
  // caller must keep the object alive.
  m_lpDispatch = lpDispatch;
  m_bAutoRelease = bAutoRelease;
}

// The pointer leaves without a Release, so any reference the driver owned passes to the caller.
LPDISPATCH COleDispatchDriver::DetachDispatch() {
  LPDISPATCH dispatch = m_lpDispatch;
  m_lpDispatch = nullptr;
  return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
  if (m_lpDispatch != nullptr && m_bAutoRelease) m_lpDispatch->Release();
  // Cleared even when nothing was released, which makes a second call harmless.
  m_lpDispatch = nullptr;
}

void AFX_CDECL COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                                const BYTE* pbParamInfo, ...) {
  va_list args;
  va_start(args, pbParamInfo);
  try {
    InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, args);
  } catch (...) {
    // va_end has to run on both ways out, so the exception is caught only to be thrown on.
    va_end(args);
    throw;
  }
  va_end(args);
}

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList) {
  // Without an object pvRet stays untouched; a caller that reads it afterwards should have set it
  // beforehand.
  if (m_lpDispatch == nullptr) return;
  va_list args;
  // Reading from a copy leaves the caller's argList where it was.
  va_copy(args, argList);
  DispatchArguments arguments(pbParamInfo, args);
  va_end(args);

  DISPID namedPut = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {arguments.Values(), nullptr, arguments.Count(), 0};
  // A property put must name its new value DISPID_PROPERTYPUT, and named arguments come first in
  // the array. The value is passed last, so the reversal has already put it there: for (index,
  // value), slot 0 is the value and slot 1 the index.
  if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && arguments.Count() > 0) {
    parameters.rgdispidNamedArgs = &namedPut;
    parameters.cNamedArgs = 1;
  }
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception = {};
  UINT argumentError = 0;
  const HRESULT status = m_lpDispatch->Invoke(dwDispID, IID_NULL, 0, wFlags, &parameters,
                                              vtRet == VT_EMPTY ? nullptr : &result, &exception, &argumentError);
  if (FAILED(status)) {
    VariantClear(&result);
    if (status == DISP_E_EXCEPTION) ThrowDispatchException(exception);
    AfxThrowOleException(status);
  }
  if (vtRet == VT_EMPTY) return;
  // Converts in place, so that StoreResult reads the union member that matches vtRet: a VT_I2 of 7
  // asked for as VT_I4 becomes a VT_I4 of 7. VT_VARIANT accepts whatever type came back.
  if (vtRet != VT_VARIANT && result.vt != vtRet) {
    const HRESULT converted = VariantChangeType(&result, &result, 0, vtRet);
    if (FAILED(converted)) {
      VariantClear(&result);
      AfxThrowOleException(converted);
    }
  }
  StoreResult(result, vtRet, pvRet);
}

void COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
  // The cast is needed because InvokeHelper is not const, though it changes neither the pointer
  // nor the flag.
  const_cast<COleDispatchDriver*>(this)->InvokeHelper(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, nullptr);
}

void AFX_CDECL COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
  // Builds a type string of one parameter and its closing zero. VT_BYREF (0x4000) does not fit in
  // a byte, so VT_BYREF | VT_I4 is folded to 0x43.
  const BYTE parameterInfo[2] = {static_cast<BYTE>((vtProp & VT_BYREF) ? ((vtProp & ~VT_BYREF) | 0x40) : vtProp), 0};
  // Objects are set by reference, everything else by value.
  const WORD flags = vtProp == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  va_list args;
  va_start(args, vtProp);
  try {
    InvokeHelperV(dwDispID, flags, VT_EMPTY, nullptr, parameterInfo, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}
