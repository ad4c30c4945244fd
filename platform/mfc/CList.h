/*
 * Implements the list as nodes linked both ways, with a POSITION being simply a node's address.
 * Insertions take a slot from m_pFreeSlots, cutting a new block when none is left, and removals
 * unlink the node and push its slot back. So a POSITION stays good while other elements come and
 * go, but ends with its own element, whose address a later insertion may reuse. Head, tail and
 * count change together, and an empty list has null ends.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>

#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CollectionElements.h"

// A doubly linked list walked with POSITIONs. Serialize writes the count
// (WriteCount) and then each element, head first, with SerializeElements.
//
// Nodes are cut from blocks of nBlockSize nodes: a list of a million
// entries is not a million heap blocks, and one built in order lies in
// order, so that a walk reads memory ahead instead of chasing it. A removed
// node's room serves the next insertion; the blocks go back to the heap
// when the list becomes empty.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  // NewNode fills this as an aggregate, so the order of the fields matters.
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  CList() : CList(10) {}
  // A count of zero or less falls back to 10; CutBlock relies on at least one node in each block.
  explicit CList(INT_PTR nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // On an empty list the position is null, and Node throws.
  TYPE& GetHead() { return Node(GetHeadPosition())->data; }
  const TYPE& GetHead() const { return Node(GetHeadPosition())->data; }
  TYPE& GetTail() { return Node(GetTailPosition())->data; }
  const TYPE& GetTail() const { return Node(GetTailPosition())->data; }

  TYPE RemoveHead();
  TYPE RemoveTail();
  // On an empty list the head is null, which InsertBefore takes as "at the head".
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(Position(m_pNodeHead), newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(Position(m_pNodeTail), newElement); }
  void AddHead(const CList* pNewList);
  void AddTail(const CList* pNewList);
  void RemoveAll();

  POSITION GetHeadPosition() const { return Position(m_pNodeHead); }
  POSITION GetTailPosition() const { return Position(m_pNodeTail); }
  // Moves rPosition on before returning, so the caller may remove the element just visited and
  // carry on. After the last one it becomes null.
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
  // Catches only null; a stale POSITION, or one from another list, goes unnoticed.
  static CNode* Node(POSITION position) {
    if (position == nullptr) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(position);
  }
  static POSITION Position(const CNode* node) { return reinterpret_cast<POSITION>(const_cast<CNode*>(node)); }

  CNode* m_pNodeHead = nullptr;
  CNode* m_pNodeTail = nullptr;
  INT_PTR m_nCount = 0;

 private:
  // The room of a node not in use, linked to the next one.
  struct FreeSlot {
    FreeSlot* next;
  };
  // A block's link to the block cut before it; its nodes follow.
  struct Block {
    Block* next;
  };
  static_assert(alignof(CNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks align nodes as the heap aligns");
  // The block header rounded up to the node's alignment, so the first node is aligned. With an
  // 8-byte Block and nodes aligned to 16, (8 + 15) / 16 * 16 = 16.
  static constexpr size_t kBlockHeader = (sizeof(Block) + alignof(CNode) - 1) / alignof(CNode) * alignof(CNode);

  // A node holding a copy of newElement, not yet linked in.
  CNode* NewNode(CNode* previous, CNode* next, ARG_TYPE newElement);
  void FreeNode(CNode* node);
  void CutBlock();

  const INT_PTR m_nBlockSize;
  Block* m_pBlocks = nullptr;
  // Last freed, first reused.
  FreeSlot* m_pFreeSlots = nullptr;
};

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::CutBlock() {
  const size_t count = static_cast<size_t>(m_nBlockSize);
  Block* block;
  // Turns a failed allocation into the library's memory exception, before any member has changed.
  try {
    block = static_cast<Block*>(::operator new(kBlockHeader + count * sizeof(CNode)));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  block->next = m_pBlocks;
  m_pBlocks = block;
  // Linked from the last node back, so that nodes are taken in address order.
  char* const first = reinterpret_cast<char*>(block) + kBlockHeader;
  // With 3 nodes, slots 2, 1 and 0 are pushed in turn, which leaves slot 0 on top.
  for (size_t i = count; i-- > 0;) m_pFreeSlots = ::new (first + i * sizeof(CNode)) FreeSlot{m_pFreeSlots};
}

// The neighbours are only stored in the node, not changed, so a copy that throws leaves the list
// as it was.
template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* previous, CNode* next,
                                                                      ARG_TYPE newElement) {
  if (m_pFreeSlots == nullptr) CutBlock();
  FreeSlot* const slot = m_pFreeSlots;
  // Read before the node is built, since the node overwrites the slot's link.
  m_pFreeSlots = slot->next;
  try {
    return ::new (static_cast<void*>(slot)) CNode{next, previous, TYPE(newElement)};
  } catch (const std::bad_alloc&) {
    // The slot goes back on top of the free ones, or its room would be lost until the blocks are
    // freed.
    m_pFreeSlots = ::new (static_cast<void*>(slot)) FreeSlot{m_pFreeSlots};
    AfxThrowMemoryException();
  } catch (...) {
    m_pFreeSlots = ::new (static_cast<void*>(slot)) FreeSlot{m_pFreeSlots};
    throw;
  }
}

// Expects a node already unlinked. When the last one goes, both ends are null, so RemoveAll
// destroys no element and just returns the blocks.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* node) {
  node->~CNode();
  m_pFreeSlots = ::new (static_cast<void*>(node)) FreeSlot{m_pFreeSlots};
  if (--m_nCount == 0) RemoveAll();
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead() {
  CNode* node = Node(Position(m_pNodeHead));
  // Copied out first, because RemoveAt destroys the element and may free its block.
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
  // Adding a list to itself is refused: from two elements on, the walk would keep meeting the
  // nodes it had just added.
  if (pNewList == nullptr || pNewList == this) AfxThrowInvalidArgException();
  // Taken from the tail to keep the order: putting 1, 2 before 3, 4 adds 2, then 1, giving 1, 2,
  // 3, 4.
  for (POSITION position = pNewList->GetTailPosition(); position != nullptr;) AddHead(pNewList->GetPrev(position));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList) {
  if (pNewList == nullptr || pNewList == this) AfxThrowInvalidArgException();
  for (POSITION position = pNewList->GetHeadPosition(); position != nullptr;) AddTail(pNewList->GetNext(position));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll() {
  if constexpr (!std::is_trivially_destructible<TYPE>::value) {
    // Only the data is destroyed, so pNext can still be read; the memory goes with the blocks
    // below.
    for (CNode* node = m_pNodeHead; node != nullptr; node = node->pNext) node->data.~TYPE();
  }
  while (m_pBlocks != nullptr) {
    Block* const next = m_pBlocks->next;
    ::operator delete(m_pBlocks);
    m_pBlocks = next;
  }
  m_pFreeSlots = nullptr;
  m_pNodeHead = m_pNodeTail = nullptr;
  m_nCount = 0;
}

// A missing neighbour means the node was at that end, so the head or tail pointer is moved
// instead. Removing the only node sets both to null.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position) {
  CNode* node = Node(position);
  (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
  (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
  FreeNode(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement) {
  CNode* next = position == nullptr ? m_pNodeHead : Node(position);
  // Made before any link changes, in case it throws. Inserting B before C in A, C gives it A and C
  // as neighbours; the lines below then point both at B.
  CNode* const node = NewNode(next != nullptr ? next->pPrev : nullptr, next, newElement);
  (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node;
  (next != nullptr ? next->pPrev : m_pNodeTail) = node;
  ++m_nCount;
  return Position(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement) {
  // The mirror of InsertBefore: null stands for the tail, so the new node has no successor and
  // becomes the tail.
  CNode* previous = position == nullptr ? m_pNodeTail : Node(position);
  CNode* const node = NewNode(previous, previous != nullptr ? previous->pNext : nullptr, newElement);
  (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node;
  (previous != nullptr ? previous->pNext : m_pNodeHead) = node;
  ++m_nCount;
  return Position(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const {
  // The search starts after startAfter, so passing the last match back finds the next one.
  const CNode* node = startAfter == nullptr ? m_pNodeHead : Node(startAfter)->pNext;
  for (; node != nullptr; node = node->pNext) {
    if (CompareElements<TYPE>(&node->data, &searchValue)) return Position(node);
  }
  return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const {
  // An index out of range gives null rather than an exception. Otherwise the walk is from the
  // head, so the cost grows with nIndex.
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
  // Loaded elements are appended, so those already in the list stay in front. Each is read into a
  // fresh value and then copied into its node.
  for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
    TYPE newData{};
    SerializeElements(ar, &newData, 1);
    AddTail(newData);
  }
}
