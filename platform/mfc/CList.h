#pragma once
#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CollectionElements.h"

// A doubly linked list walked with POSITIONs. Serialize writes the count
// (WriteCount) and then each element, head first, with SerializeElements.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  CList() = default;
  explicit CList(INT_PTR) {}
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  TYPE& GetHead() { return Node(GetHeadPosition())->data; }
  const TYPE& GetHead() const { return Node(GetHeadPosition())->data; }
  TYPE& GetTail() { return Node(GetTailPosition())->data; }
  const TYPE& GetTail() const { return Node(GetTailPosition())->data; }

  TYPE RemoveHead();
  TYPE RemoveTail();
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(Position(m_pNodeHead), newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(Position(m_pNodeTail), newElement); }
  void AddHead(const CList* pNewList);
  void AddTail(const CList* pNewList);
  void RemoveAll();

  POSITION GetHeadPosition() const { return Position(m_pNodeHead); }
  POSITION GetTailPosition() const { return Position(m_pNodeTail); }
  TYPE& GetNext(POSITION& rPosition) {
    CNode* node = Node(rPosition);
    rPosition = Position(node->pNext);
    return node->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    const CNode* node = Node(rPosition);
    rPosition = Position(node->pNext);
    return node->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* node = Node(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    const CNode* node = Node(rPosition);
    rPosition = Position(node->pPrev);
    return node->data;
  }
  TYPE& GetAt(POSITION position) { return Node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
  void RemoveAt(POSITION position);

  // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
  POSITION FindIndex(INT_PTR nIndex) const;

  void Serialize(CArchive& ar) override;

 protected:
  static CNode* Node(POSITION position) {
    if (position == nullptr) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(position);
  }
  static POSITION Position(const CNode* node) { return reinterpret_cast<POSITION>(const_cast<CNode*>(node)); }

  CNode* m_pNodeHead = nullptr;
  CNode* m_pNodeTail = nullptr;
  INT_PTR m_nCount = 0;
};

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead() {
  CNode* node = Node(Position(m_pNodeHead));
  TYPE value = node->data;
  RemoveAt(Position(node));
  return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail() {
  CNode* node = Node(Position(m_pNodeTail));
  TYPE value = node->data;
  RemoveAt(Position(node));
  return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(const CList* pNewList) {
  if (pNewList == nullptr || pNewList == this) AfxThrowInvalidArgException();
  for (POSITION position = pNewList->GetTailPosition(); position != nullptr;) AddHead(pNewList->GetPrev(position));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList) {
  if (pNewList == nullptr || pNewList == this) AfxThrowInvalidArgException();
  for (POSITION position = pNewList->GetHeadPosition(); position != nullptr;) AddTail(pNewList->GetNext(position));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll() {
  for (CNode* node = m_pNodeHead; node != nullptr;) {
    CNode* next = node->pNext;
    delete node;
    node = next;
  }
  m_pNodeHead = m_pNodeTail = nullptr;
  m_nCount = 0;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position) {
  CNode* node = Node(position);
  (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
  (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
  delete node;
  --m_nCount;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement) {
  CNode* next = position == nullptr ? m_pNodeHead : Node(position);
  CNode* node;
  try {
    node = new CNode{next, next != nullptr ? next->pPrev : nullptr, TYPE(newElement)};
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node;
  (next != nullptr ? next->pPrev : m_pNodeTail) = node;
  ++m_nCount;
  return Position(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement) {
  CNode* previous = position == nullptr ? m_pNodeTail : Node(position);
  CNode* node;
  try {
    node = new CNode{previous != nullptr ? previous->pNext : nullptr, previous, TYPE(newElement)};
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node;
  (previous != nullptr ? previous->pNext : m_pNodeHead) = node;
  ++m_nCount;
  return Position(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const {
  const CNode* node = startAfter == nullptr ? m_pNodeHead : Node(startAfter)->pNext;
  for (; node != nullptr; node = node->pNext) {
    if (CompareElements<TYPE>(&node->data, &searchValue)) return Position(node);
  }
  return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const {
  if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
  const CNode* node = m_pNodeHead;
  while (nIndex-- > 0) node = node->pNext;
  return Position(node);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
    for (CNode* node = m_pNodeHead; node != nullptr; node = node->pNext) SerializeElements(ar, &node->data, 1);
    return;
  }
  for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
    TYPE newData{};
    SerializeElements(ar, &newData, 1);
    AddTail(newData);
  }
}
