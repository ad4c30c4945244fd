#pragma once
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/CNotSupportedException.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// How the collection templates compare, hash and store their elements.
// Overload SerializeElements for an element type that needs more than its
// bytes written.

template <class TYPE, class ARG_TYPE>
BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

// Pointers and integers hash by value without their low bits; strings by
// their characters (h = h * 33 + c); floating-point values, and dates that
// convert to them, by the bits of the double.
template <class ARG_KEY>
UINT AFXAPI HashKey(ARG_KEY key) {
  using Key = std::decay_t<ARG_KEY>;
  if constexpr (std::is_pointer_v<Key>) {
    return static_cast<UINT>(reinterpret_cast<DWORD_PTR>(key) >> 4);
  } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
    return static_cast<UINT>(static_cast<DWORD_PTR>(key) >> 4);
  } else {
    const double value = static_cast<double>(key);
    ULONGLONG bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return static_cast<UINT>(bits ^ (bits >> 32));
  }
}

template <class Char>
UINT AFXAPI HashCharacters(const Char* key) {
  UINT hash = 0;
  for (; *key != 0; ++key) hash = (hash << 5) + hash + static_cast<std::make_unsigned_t<Char>>(*key);
  return hash;
}

template <>
inline UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key) {
  return HashCharacters(key);
}
template <>
inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key) {
  return HashCharacters(key);
}
template <>
inline UINT AFXAPI HashKey<const CStringW&>(const CStringW& key) {
  return HashCharacters(key.GetString());
}
template <>
inline UINT AFXAPI HashKey<const CStringA&>(const CStringA& key) {
  return HashCharacters(key.GetString());
}
template <>
inline UINT AFXAPI HashKey<CStringW>(CStringW key) {
  return HashCharacters(key.GetString());
}

// Default: the elements' bytes as they lie in memory. The bytes of an
// element that owns memory mean nothing outside this process, so such a type
// must bring its own SerializeElements; without one, storing it is refused.
template <class TYPE>
void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  if constexpr (!std::is_trivially_copyable_v<TYPE>) {
    (void)ar;
    (void)pElements;
    if (nCount > 0) AfxThrowNotSupportedException();
    return;
  }
  // Written in pieces: the archive's Read and Write take a UINT count.
  const INT_PTR perPiece = 0x10000;
  for (INT_PTR done = 0; done < nCount; done += perPiece) {
    const INT_PTR count = nCount - done < perPiece ? nCount - done : perPiece;
    const UINT bytes = static_cast<UINT>(count * sizeof(TYPE));
    if (ar.IsStoring())
      ar.Write(pElements + done, bytes);
    else
      ar.EnsureRead(pElements + done, bytes);
  }
}

template <class Char>
void AFXAPI SerializeStrings(CArchive& ar, CStringT<Char>* pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring())
      ar << pElements[i];
    else
      ar >> pElements[i];
  }
}

inline void AFXAPI SerializeElements(CArchive& ar, CStringW* pElements, INT_PTR nCount) {
  SerializeStrings(ar, pElements, nCount);
}
inline void AFXAPI SerializeElements(CArchive& ar, CStringA* pElements, INT_PTR nCount) {
  SerializeStrings(ar, pElements, nCount);
}
// Objects are written with their class, so that reading makes them again.
inline void AFXAPI SerializeElements(CArchive& ar, CObject** pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring())
      ar << pElements[i];
    else
      ar >> pElements[i];
  }
}
