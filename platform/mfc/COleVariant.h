#pragma once
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

// Strings of the program's character type: VT_BSTR in a Unicode program.
#ifndef VT_BSTRT
#define VT_BSTRT VT_BSTR
#endif

using LPCVARIANT = const VARIANT*;

// A VARIANT that owns its contents: copies are deep, and the destructor
// clears it. Failures to convert throw COleException.
class COleVariant : public tagVARIANT {
 public:
  COleVariant() noexcept { VariantInit(this); }
  COleVariant(const VARIANT& varSrc);
  COleVariant(LPCVARIANT pSrc);
  COleVariant(const COleVariant& varSrc);
  COleVariant(COleVariant&& varSrc) noexcept;
  COleVariant(LPCTSTR lpszSrc);
  // vtSrc: VT_BSTR (the default) or VT_BSTRT, which is VT_BSTR here.
  COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc);
  COleVariant(const CString& strSrc);
  COleVariant(BYTE nSrc) noexcept;
  // vtSrc: VT_I2 or VT_BOOL.
  COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
  // vtSrc: VT_I4, VT_ERROR or VT_BOOL.
  COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
  COleVariant(int nSrc) noexcept : COleVariant() {
    vt = VT_I4;
    lVal = nSrc;
  }
  COleVariant(LONGLONG nSrc) noexcept : COleVariant() {
    vt = VT_I8;
    llVal = nSrc;
  }
  COleVariant(ULONGLONG nSrc) noexcept : COleVariant() {
    vt = VT_UI8;
    ullVal = nSrc;
  }
  COleVariant(float fltSrc) noexcept : COleVariant() {
    vt = VT_R4;
    fltVal = fltSrc;
  }
  COleVariant(double dblSrc) noexcept : COleVariant() {
    vt = VT_R8;
    dblVal = dblSrc;
  }
  COleVariant(const COleDateTime& timeSrc);
  // An empty value has nothing to free.
  ~COleVariant() {
    if (vt != VT_EMPTY) VariantClear(this);
  }

  void Clear() { VariantClear(this); }
  void ChangeType(VARTYPE vartype, LPVARIANT pSrc = nullptr);
  // Takes over varSrc, which is left VT_EMPTY.
  void Attach(VARIANT& varSrc);
  // Hands the contents to the caller, who must clear them.
  VARIANT Detach() noexcept;
  void SetString(LPCTSTR lpszSrc, VARTYPE vtSrc);

  COleVariant& operator=(const VARIANT& varSrc);
  COleVariant& operator=(LPCVARIANT pSrc);
  COleVariant& operator=(const COleVariant& varSrc);
  COleVariant& operator=(COleVariant&& varSrc) noexcept;
  COleVariant& operator=(LPCTSTR lpszSrc);
  COleVariant& operator=(const CString& strSrc) { return *this = strSrc.GetString(); }
  COleVariant& operator=(BYTE nSrc);
  COleVariant& operator=(short nSrc);
  COleVariant& operator=(long lSrc);
  COleVariant& operator=(int nSrc) { return *this = static_cast<long>(nSrc); }
  COleVariant& operator=(float fltSrc);
  COleVariant& operator=(double dblSrc);
  COleVariant& operator=(const COleDateTime& dateSrc);

  // Equal type and equal value (strings by their characters).
  bool operator==(const VARIANT& varSrc) const;
  bool operator!=(const VARIANT& varSrc) const { return !(*this == varSrc); }

  operator LPVARIANT() noexcept { return this; }
  operator LPCVARIANT() const noexcept { return this; }
};

// Archive form: the 16-bit type, then the value: numbers as stored, a
// string as its length in bytes and its characters, currency as its low
// and high halves. Other types throw CNotSupportedException.
class CArchive;
CArchive& AFXAPI operator<<(CArchive& ar, const COleVariant& varSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc);
