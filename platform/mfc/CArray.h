/*
 * Wraps a std::vector in an array class with signed indexes that can store itself in an archive.
 * Bad indexes raise an invalid-argument exception, through Checked or a test in the method itself.
 * Methods that add elements call Reserve first, which sets the growth step and turns allocation
 * failures into memory exceptions. Loading builds the array piece by piece through SetSize.
 */
#pragma once
#include <algorithm>
#include <stdexcept>
#include <new>
#include <vector>

#include "platform/mfc/CArchiveException.h"
#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CollectionElements.h"

// A growable array. Serialize writes the count (WriteCount) and then the
// elements with SerializeElements.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // nGrowBy: elements added per reallocation (-1 keeps the current step).
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE& ElementAt(INT_PTR nIndex) { return GetAt(nIndex); }
  // The pointer is good only until the array next grows, since growth may move the elements.
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }
  const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }

  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
  INT_PTR Add(ARG_TYPE newElement);
  INT_PTR Append(const CArray& src);
  void Copy(const CArray& src);

  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

  void Serialize(CArchive& ar) override;

 protected:
  // Negative values are tested before the cast, which would turn them into huge positions.
  size_t Checked(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(nIndex);
  }
  void Reserve(size_t size);

  std::vector<TYPE> m_data;
  // Zero or less selects the automatic step in Reserve.
  INT_PTR m_nGrowBy = -1;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reserve(size_t size) {
  if (size <= m_data.capacity()) return;
  try {
    const size_t step = m_nGrowBy > 0 ? static_cast<size_t>(m_nGrowBy) : std::max<size_t>(4, m_data.size() / 2);
    // With 10 elements in a full array and no step set, adding one asks for max(11, 10 + 5) = 15
    // slots. The step keeps repeated Add calls from reallocating each time.
    m_data.reserve(std::max(size, m_data.size() + step));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    AfxThrowMemoryException();
  }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  if (nNewSize < 0) AfxThrowInvalidArgException();
  // Passing 0 returns to automatic growth, while a negative value leaves the setting alone.
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
  Reserve(static_cast<size_t>(nNewSize));
  m_data.resize(static_cast<size_t>(nNewSize));
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex >= GetSize()) SetSize(nIndex + 1);
  m_data[static_cast<size_t>(nIndex)] = newElement;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement) {
  // newElement may refer into the array itself: copy it before growing.
  TYPE element(newElement);
  Reserve(m_data.size() + 1);
  m_data.push_back(std::move(element));
  return GetUpperBound();
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src) {
  const INT_PTR oldSize = GetSize();
  // A vector cannot insert a range taken from itself, so appending an array to itself is refused.
  if (&src == this) AfxThrowInvalidArgException();
  Reserve(m_data.size() + src.m_data.size());
  m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
  // The old size is the index of the first appended element.
  return oldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src) {
  if (&src != this) m_data = src.m_data;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount) {
  if (nIndex < 0 || nCount <= 0) AfxThrowInvalidArgException();
  // Copied first because newElement may refer to an element that moves when the array grows.
  TYPE element(newElement);
  // An index past the end pads the gap with value-initialized elements. With size 3, inserting 2
  // copies at 5 adds elements 3 and 4, then the copies at 5 and 6, giving size 7.
  if (nIndex > GetSize()) SetSize(nIndex);
  Reserve(m_data.size() + static_cast<size_t>(nCount));
  m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), element);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
  if (pNewArray == nullptr || pNewArray == this || nStartIndex < 0) AfxThrowInvalidArgException();
  // An empty source returns before the padding, so it never lengthens the array, even with an
  // index past the end.
  if (pNewArray->IsEmpty()) return;
  if (nStartIndex > GetSize()) SetSize(nStartIndex);
  Reserve(m_data.size() + pNewArray->m_data.size());
  m_data.insert(m_data.begin() + nStartIndex, pNewArray->m_data.begin(), pNewArray->m_data.end());
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  // A count of 0 is allowed and removes nothing.
  if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize()) AfxThrowInvalidArgException();
  m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
    SerializeElements(ar, m_data.data(), GetSize());
    return;
  }
  const DWORD_PTR stored = ar.ReadCount();
  // Sizes are signed here, so a larger count would turn negative in the cast.
  if (stored > static_cast<DWORD_PTR>(INTPTR_MAX)) AfxThrowArchiveException(CArchiveException::badIndex);
  const INT_PTR count = static_cast<INT_PTR>(stored);
  // The old contents go only once the count has been read and accepted. If an element fails to
  // load later, the array keeps what was loaded so far.
  RemoveAll();
  // Grows as the data arrives, so a false count meets the end of the
  // archive instead of a huge allocation.
  const INT_PTR perPiece = std::max<INT_PTR>(1, 0x10000 / static_cast<INT_PTR>(sizeof(TYPE)));
  // For 4-byte elements a piece is 16384, so 40000 elements arrive as 16384, 16384 and 7232.
  while (GetSize() < count) {
    const INT_PTR start = GetSize();
    const INT_PTR piece = std::min(count - start, perPiece);
    SetSize(start + piece);
    // The data pointer is fetched anew on each pass because SetSize may have moved the elements.
    SerializeElements(ar, m_data.data() + start, piece);
  }
}
