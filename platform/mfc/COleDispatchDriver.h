#pragma once
#include <cstdarg>

#include "platform/mfc/COleException.h"
#include "platform/mfc/CString.h"

// Parameter type strings for InvokeHelper: one byte per parameter, the
// VARTYPE, with 0x40 for a pointer (VT_BYREF). Strings are passed as
// LPCOLESTR, variants as const VARIANT*, BOOLs as BOOL.
#define VTS_NONE nullptr
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_CY "\x06"
#define VTS_DATE "\x07"
#define VTS_BSTR "\x08"
#define VTS_WBSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_UNKNOWN "\x0D"
#define VTS_I1 "\x10"
#define VTS_UI1 "\x11"
#define VTS_UI2 "\x12"
#define VTS_UI4 "\x13"
#define VTS_I8 "\x14"
#define VTS_UI8 "\x15"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PCY "\x46"
#define VTS_PDATE "\x47"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_PSCODE "\x4A"
#define VTS_PBOOL "\x4B"
#define VTS_PVARIANT "\x4C"
#define VTS_PUNKNOWN "\x4D"
#define VTS_PUI1 "\x51"

// Calls an automation object through its IDispatch. Without an object every
// call does nothing. A failing call throws COleDispatchException when the
// object reported an exception (DISP_E_EXCEPTION), COleException otherwise.
class COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
  COleDispatchDriver(const COleDispatchDriver& dispatchSrc);
  COleDispatchDriver& operator=(const COleDispatchDriver& dispatchSrc);
  virtual ~COleDispatchDriver() { ReleaseDispatch(); }

  // Creates the object by class or ProgID; FALSE (and the status in pError)
  // when it cannot.
  BOOL CreateDispatch(REFCLSID clsid, COleException* pError = nullptr);
  BOOL CreateDispatch(LPCTSTR lpszProgID, COleException* pError = nullptr);

  // With bAutoRelease the driver releases the object when it lets go of it.
  void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
  LPDISPATCH DetachDispatch();
  void ReleaseDispatch();

  // vtRet names what pvRet points to: VT_BSTR a CString, VT_BOOL a BOOL,
  // VT_VARIANT a VARIANT (overwritten, to be cleared by the caller),
  // VT_DISPATCH/VT_UNKNOWN an interface pointer the caller releases, any
  // other type its C type. VT_EMPTY: no result.
  void AFX_CDECL InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
  void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                     va_list argList);
  void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
  void AFX_CDECL SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);

  operator LPDISPATCH() { return m_lpDispatch; }

  LPDISPATCH m_lpDispatch = nullptr;
  BOOL m_bAutoRelease = TRUE;
};
