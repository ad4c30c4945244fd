/*
 * Implements a VARIANT that frees what it holds. Constructors start from the empty value and then
 * copy, convert or store; assignments release the old contents before a new type and value go in.
 * COM failures pass through CheckResult and become COleException, while a failed string allocation
 * throws a memory exception. Moves, Attach and Detach transfer the raw bytes and reset the source,
 * so that one owner is left to free them.
 */
#include "platform/mfc/COleVariant.h"

#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/COleException.h"

namespace {

void CheckResult(HRESULT result) {
  if (FAILED(result)) AfxThrowOleException(result);
}

BSTR AllocString(LPCTSTR text) {
  // A null text gives a null BSTR, which counts as an empty string and not as a failed allocation.
  if (text == nullptr) return nullptr;
  BSTR copy = SysAllocString(text);
  if (copy == nullptr) AfxThrowMemoryException();
  return copy;
}

}  // namespace

// The delegated default constructor has already finished when the copy runs, so if CheckResult
// throws, the destructor still runs on a valid value.
COleVariant::COleVariant(const VARIANT& varSrc) : COleVariant() {
  CheckResult(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
}

COleVariant::COleVariant(LPCVARIANT pSrc) : COleVariant() {
  if (pSrc != nullptr) CheckResult(VariantCopy(this, const_cast<VARIANT*>(pSrc)));
}

COleVariant::COleVariant(const COleVariant& varSrc) : COleVariant(static_cast<const VARIANT&>(varSrc)) {}

// The bytes are taken over without a deep copy. Resetting the source keeps its destructor from
// freeing the same string or interface.
COleVariant::COleVariant(COleVariant&& varSrc) noexcept : tagVARIANT(varSrc) { VariantInit(&varSrc); }

COleVariant::COleVariant(LPCTSTR lpszSrc) : COleVariant() { SetString(lpszSrc, VT_BSTR); }

COleVariant::COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc) : COleVariant() { SetString(lpszSrc, vtSrc); }

COleVariant::COleVariant(const CString& strSrc) : COleVariant() {
  vt = VT_BSTR;
  bstrVal = strSrc.AllocSysString();
  if (bstrVal == nullptr) AfxThrowMemoryException();
}

COleVariant::COleVariant(BYTE nSrc) noexcept : COleVariant() {
  vt = VT_UI1;
  bVal = nSrc;
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc) : COleVariant() {
  if (vtSrc == VT_BOOL) {
    vt = VT_BOOL;
    // VARIANT_TRUE is -1, so a source of 1 or 5 is stored as -1 and not as itself.
    boolVal = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (vtSrc == VT_I2) {
    vt = VT_I2;
    iVal = nSrc;
  } else {
    AfxThrowInvalidArgException();
  }
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc) : COleVariant() {
  if (vtSrc == VT_BOOL) {
    vt = VT_BOOL;
    boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (vtSrc == VT_I4 || vtSrc == VT_ERROR) {
    // One assignment serves both types, since the error code shares its storage with lVal.
    vt = vtSrc;
    lVal = lSrc;
  } else {
    AfxThrowInvalidArgException();
  }
}

COleVariant::COleVariant(const COleDateTime& timeSrc) : COleVariant() { *this = timeSrc; }

void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc) {
  if (pSrc == nullptr) pSrc = this;
  // Converting in place to the type already held needs no work.
  if (pSrc == this && vartype == vt) return;
  CheckResult(VariantChangeType(this, pSrc, 0, vartype));
}

void COleVariant::Attach(VARIANT& varSrc) {
  Clear();
  static_cast<VARIANT&>(*this) = varSrc;
  VariantInit(&varSrc);
}

VARIANT COleVariant::Detach() noexcept {
  VARIANT result = *this;
  // Without this reset the destructor would free contents that now belong to the caller.
  VariantInit(this);
  return result;
}

void COleVariant::SetString(LPCTSTR lpszSrc, VARTYPE vtSrc) {
  if (vtSrc != VT_BSTR && vtSrc != VT_BSTRT) AfxThrowInvalidArgException();
  // The copy is made before Clear: lpszSrc may point into this object's own string, and a failed
  // allocation then leaves the old value intact.
  BSTR copy = AllocString(lpszSrc);
  Clear();
  vt = VT_BSTR;
  bstrVal = copy;
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc) {
  // Assigning a variant to itself is skipped.
  if (&varSrc != this) CheckResult(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
  return *this;
}

COleVariant& COleVariant::operator=(LPCVARIANT pSrc) {
  if (pSrc == nullptr)
    Clear();
  else
    *this = *pSrc;
  return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc) { return *this = static_cast<const VARIANT&>(varSrc); }

COleVariant& COleVariant::operator=(COleVariant&& varSrc) noexcept {
  if (&varSrc != this) {
    // VariantClear empties the target first, so its old string or interface is not leaked when the
    // bytes are overwritten.
    VariantClear(this);
    static_cast<VARIANT&>(*this) = varSrc;
    VariantInit(&varSrc);
  }
  return *this;
}

COleVariant& COleVariant::operator=(LPCTSTR lpszSrc) {
  SetString(lpszSrc, VT_BSTR);
  return *this;
}

COleVariant& COleVariant::operator=(BYTE nSrc) {
  Clear();
  vt = VT_UI1;
  bVal = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(short nSrc) {
  Clear();
  vt = VT_I2;
  iVal = nSrc;
  return *this;
}

COleVariant& COleVariant::operator=(long lSrc) {
  Clear();
  vt = VT_I4;
  lVal = lSrc;
  return *this;
}

COleVariant& COleVariant::operator=(float fltSrc) {
  Clear();
  vt = VT_R4;
  fltVal = fltSrc;
  return *this;
}

COleVariant& COleVariant::operator=(double dblSrc) {
  Clear();
  vt = VT_R8;
  dblVal = dblSrc;
  return *this;
}

COleVariant& COleVariant::operator=(const COleDateTime& dateSrc) {
  Clear();
  // An invalid date becomes a VT_ERROR value. A status that is neither valid nor invalid leaves
  // the variant VT_EMPTY, as Clear set it.
  if (dateSrc.GetStatus() == COleDateTime::valid) {
    vt = VT_DATE;
    date = dateSrc.m_dt;
  } else if (dateSrc.GetStatus() == COleDateTime::invalid) {
    vt = VT_ERROR;
    scode = DISP_E_TYPEMISMATCH;
  }
  return *this;
}

bool COleVariant::operator==(const VARIANT& varSrc) const {
  if (&varSrc == this) return true;
  if (vt != varSrc.vt) return false;
  // References are equal when they point to the same place; the values there are not compared.
  if (vt & VT_BYREF) return byref == varSrc.byref;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR: {
      const UINT length = SysStringLen(bstrVal);
      // A null and a zero-length BSTR both have length 0 and are equal. Comparing by length also
      // covers characters after an embedded null.
      return length == SysStringLen(varSrc.bstrVal) && (length == 0 || wmemcmp(bstrVal, varSrc.bstrVal, length) == 0);
    }
    case VT_UI1:
    case VT_I1:
      // Signed and unsigned types share storage of the same width, so comparing one member is
      // enough for the whole group.
      return bVal == varSrc.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return iVal == varSrc.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
      return lVal == varSrc.lVal;
    case VT_I8:
    case VT_UI8:
      return llVal == varSrc.llVal;
    case VT_R4:
      // A NaN differs from every value here, but the identity check at the top still makes an
      // object equal to itself.
      return fltVal == varSrc.fltVal;
    case VT_R8:
    case VT_DATE:
      return dblVal == varSrc.dblVal;
    case VT_CY:
      return cyVal.int64 == varSrc.cyVal.int64;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return punkVal == varSrc.punkVal;
    default:
      return VarCmp(const_cast<COleVariant*>(this), const_cast<VARIANT*>(&varSrc), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
  }
}
