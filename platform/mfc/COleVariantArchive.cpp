/*
 * Saves and loads variants in a CArchive. Both operators handle the type word first and then
 * switch on it, so their cases must agree in width and order or the rest of the archive is read
 * out of step. Strings go through ReadString and most numbers through ReadAs, which reads the
 * stored type and casts it to the field's own.
 */
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/CNotSupportedException.h"
#include "platform/mfc/COleVariant.h"

#include <algorithm>
#include <vector>

CArchive& AFXAPI operator<<(CArchive& ar, const COleVariant& varSrc) {
  ar << static_cast<WORD>(varSrc.vt);
  switch (varSrc.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return ar;
    case VT_BOOL:
      // VARIANT_TRUE goes out as 0xFFFF, and the cast back to a signed field on loading restores
      // -1.
      return ar << static_cast<WORD>(varSrc.boolVal);
    case VT_UI1:
      return ar << varSrc.bVal;
    case VT_I1:
      return ar << static_cast<BYTE>(varSrc.cVal);
    case VT_I2:
      return ar << static_cast<WORD>(varSrc.iVal);
    case VT_UI2:
      return ar << varSrc.uiVal;
    case VT_I4:
    case VT_INT:
      return ar << static_cast<LONG>(varSrc.lVal);
    case VT_UI4:
    case VT_UINT:
      return ar << static_cast<DWORD>(varSrc.ulVal);
    case VT_ERROR:
      return ar << static_cast<LONG>(varSrc.scode);
    case VT_I8:
      return ar << static_cast<LONGLONG>(varSrc.llVal);
    case VT_UI8:
      return ar << static_cast<ULONGLONG>(varSrc.ullVal);
    case VT_R4:
      return ar << varSrc.fltVal;
    case VT_R8:
      return ar << varSrc.dblVal;
    case VT_DATE:
      return ar << varSrc.date;
    case VT_CY:
      return ar << static_cast<DWORD>(varSrc.cyVal.Lo) << static_cast<LONG>(varSrc.cyVal.Hi);
    case VT_BSTR: {
      // The length counts bytes, not characters: "abc" is stored as 6 followed by 6 bytes. A null
      // string is stored as 0.
      const DWORD nBytes = ::SysStringByteLen(varSrc.bstrVal);
      ar << nBytes;
      if (nBytes > 0) ar.Write(varSrc.bstrVal, nBytes);
      return ar;
    }
    default:
      AfxThrowNotSupportedException();
  }
}

namespace {

// Stored is named by the caller and fixes the number of bytes read; Field is deduced from the
// member that receives the value.
template <typename Stored, typename Field>
void ReadAs(CArchive& ar, Field& field) {
  Stored value{};
  ar >> value;
  field = static_cast<Field>(value);
}

void ReadString(CArchive& ar, BSTR& bstr) {
  DWORD nBytes = 0;
  ar >> nBytes;
  // The length is believed only as far as the archive has the bytes: a
  // damaged one ends in an exception, not in a huge allocation.
  constexpr size_t kChunk = 64 * 1024;
  std::vector<BYTE> bytes;
  while (bytes.size() < nBytes) {
    const size_t nAt = bytes.size();
    // A length of 100000 is read as 65536 bytes and then 34464. The buffer grows one chunk at a
    // time, so a short archive fails in EnsureRead before the full length is allocated.
    const size_t nCount = std::min<size_t>(kChunk, nBytes - nAt);
    bytes.resize(nAt + nCount);
    ar.EnsureRead(bytes.data() + nAt, static_cast<UINT>(nCount));
  }
  // A length of 0 gives an empty string rather than a null one; operator== treats the two as
  // equal.
  bstr = ::SysAllocStringByteLen(reinterpret_cast<LPCSTR>(bytes.data()), nBytes);
  if (bstr == nullptr) AfxThrowMemoryException();
}

}  // namespace

CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc) {
  // The old contents are released first, which also leaves the type VT_EMPTY while the value is
  // being read.
  varSrc.Clear();
  WORD vt = VT_EMPTY;
  ar >> vt;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      break;
    case VT_BOOL:
      ReadAs<WORD>(ar, varSrc.boolVal);
      break;
    case VT_UI1:
      ReadAs<BYTE>(ar, varSrc.bVal);
      break;
    case VT_I1:
      ReadAs<BYTE>(ar, varSrc.cVal);
      break;
    case VT_I2:
      ReadAs<WORD>(ar, varSrc.iVal);
      break;
    case VT_UI2:
      ReadAs<WORD>(ar, varSrc.uiVal);
      break;
    case VT_I4:
    case VT_INT:
      ReadAs<LONG>(ar, varSrc.lVal);
      break;
    case VT_UI4:
    case VT_UINT:
      ReadAs<DWORD>(ar, varSrc.ulVal);
      break;
    case VT_ERROR:
      ReadAs<LONG>(ar, varSrc.scode);
      break;
    case VT_I8:
      ReadAs<LONGLONG>(ar, varSrc.llVal);
      break;
    case VT_UI8:
      ReadAs<ULONGLONG>(ar, varSrc.ullVal);
      break;
    case VT_R4:
      ar >> varSrc.fltVal;
      break;
    case VT_R8:
      ar >> varSrc.dblVal;
      break;
    case VT_DATE:
      ar >> varSrc.date;
      break;
    case VT_CY:
      ReadAs<DWORD>(ar, varSrc.cyVal.Lo);
      ReadAs<LONG>(ar, varSrc.cyVal.Hi);
      break;
    case VT_BSTR:
      ReadString(ar, varSrc.bstrVal);
      break;
    default:
      AfxThrowNotSupportedException();
  }
  // The type is set last. If a read throws, the variant is still VT_EMPTY and its destructor does
  // not take a half-read value for a string to free.
  varSrc.vt = vt;
  return ar;
}
