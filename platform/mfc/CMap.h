/*
 * Stores key/value entries as separate heap nodes that the map owns, and finds, inserts, removes,
 * walks and serializes them. Lookup and insertion both go through Find, which picks a chain by the
 * key's hash and confirms a match with CompareElements; the walking methods and storing rest on
 * First and Next. The bucket table may be absent: it is allocated by InitHashTable or the first
 * insertion and dropped by RemoveAll, so Find and RemoveKey test for an empty table before they
 * index it. The bucket count outlives the table and stays fixed while entries exist.
 */
#pragma once
#include <vector>

#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CollectionElements.h"

// A hash map with chained buckets (17 unless InitHashTable says otherwise).
// Iteration runs through the buckets in order and each bucket's chain from
// its newest entry, which is also the order Serialize writes: the count
// (WriteCount), then key and value of each entry with SerializeElements.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  struct CPair {
    const KEY key;
    VALUE value;
  };

 protected:
  // Callers see an entry only as its CPair base; the chain link and the hash stay internal. The
  // stored hash lets Find skip most key comparisons and lets Next work out the entry's bucket
  // without hashing again.
  struct CAssoc : CPair {
    CAssoc(ARG_KEY k, UINT hash) : CPair{KEY(k), VALUE()}, nHashValue(hash) {}
    CAssoc* pNext = nullptr;
    UINT nHashValue;
  };

 public:
  // The block size has no effect, as entries are allocated one by one.
  explicit CMap(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Sets the bucket count; only while the map is empty.
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
  // Null when the key is absent. The pointer leads into the map itself and lasts until that entry
  // is removed.
  const CPair* PLookup(ARG_KEY key) const { return Find(key); }
  CPair* PLookup(ARG_KEY key) { return Find(key); }
  VALUE& operator[](ARG_KEY key);
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key);
  void RemoveAll();

  // The marker only says that the walk has not begun; GetNextAssoc turns it into the first entry.
  // An empty map gives null, so a loop on the position never starts.
  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;
  const CPair* PGetFirstAssoc() const { return First(); }
  // pAssoc must be a non-null entry of this map: the downcast relies on its being a CAssoc.
  const CPair* PGetNextAssoc(const CPair* pAssoc) const { return Next(static_cast<const CAssoc*>(pAssoc)); }

  void Serialize(CArchive& ar) override;

 protected:
  // Returns the bucket and hands back the full hash as well: with 17 buckets, hash 40 falls in
  // bucket 6 (40 - 2 * 17).
  UINT Bucket(ARG_KEY key, UINT& hash) const {
    hash = HashKey<ARG_KEY>(key);
    return hash % m_nHashTableSize;
  }
  CAssoc* Find(ARG_KEY key) const;
  CAssoc* First() const;
  CAssoc* Next(const CAssoc* assoc) const;

  std::vector<CAssoc*> m_pHashTable;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL bAllocNow) {
  // Entries are placed by hash modulo the table size, so a new size would strand existing ones in
  // the wrong buckets. A size of 0 would make Bucket divide by zero.
  if (m_nCount != 0 || hashSize == 0) AfxThrowInvalidArgException();
  m_nHashTableSize = hashSize;
  m_pHashTable.clear();
  if (bAllocNow) m_pHashTable.assign(hashSize, nullptr);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Find(ARG_KEY key) const {
  if (m_pHashTable.empty()) return nullptr;
  UINT hash = 0;
  for (CAssoc* assoc = m_pHashTable[Bucket(key, hash)]; assoc != nullptr; assoc = assoc->pNext) {
    // Different hashes can share a bucket and different keys can share a hash, so both tests are
    // needed; the cheap one goes first.
    if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key)) return assoc;
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const {
  const CAssoc* assoc = Find(key);
  if (assoc == nullptr) return FALSE;
  // Written only on a hit; a miss leaves the caller's variable as it was.
  rValue = assoc->value;
  return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key) {
  // A missing key is inserted with a value-initialized VALUE, so even reading through this
  // operator can add an entry. The reference stays good until the entry is removed, because later
  // insertions never move nodes.
  if (CAssoc* assoc = Find(key)) return assoc->value;
  if (m_pHashTable.empty()) m_pHashTable.assign(m_nHashTableSize, nullptr);
  UINT hash = 0;
  const UINT bucket = Bucket(key, hash);
  CAssoc* assoc;
  try {
    assoc = new CAssoc(key, hash);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // The new entry goes to the head of its chain and is counted only once it has been built, so a
  // failed allocation adds nothing.
  assoc->pNext = m_pHashTable[bucket];
  m_pHashTable[bucket] = assoc;
  ++m_nCount;
  return assoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key) {
  if (m_pHashTable.empty()) return FALSE;
  UINT hash = 0;
  // Walks the links rather than the entries, so unlinking the head of a chain and unlinking a
  // later entry are the same assignment.
  for (CAssoc** link = &m_pHashTable[Bucket(key, hash)]; *link != nullptr; link = &(*link)->pNext) {
    CAssoc* assoc = *link;
    if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key)) {
      *link = assoc->pNext;
      delete assoc;
      --m_nCount;
      return TRUE;
    }
  }
  return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll() {
  for (CAssoc*& head : m_pHashTable) {
    while (head != nullptr) {
      CAssoc* next = head->pNext;
      delete head;
      head = next;
    }
  }
  // m_nHashTableSize is kept, and the next insertion allocates a table of the same size.
  m_pHashTable.clear();
  m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::First() const {
  for (CAssoc* head : m_pHashTable) {
    if (head != nullptr) return head;
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Next(
    const CAssoc* assoc) const {
  if (assoc->pNext != nullptr) return assoc->pNext;
  // At the end of a chain the search resumes one bucket further on: after an entry with hash 40 in
  // 17 buckets it starts at bucket 7.
  for (size_t bucket = assoc->nHashValue % m_nHashTableSize + 1; bucket < m_pHashTable.size(); ++bucket) {
    if (m_pHashTable[bucket] != nullptr) return m_pHashTable[bucket];
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
  if (rNextPosition == nullptr) AfxThrowInvalidArgException();
  const CAssoc* assoc =
      rNextPosition == BEFORE_START_POSITION ? First() : reinterpret_cast<const CAssoc*>(rNextPosition);
  if (assoc == nullptr) AfxThrowInvalidArgException();
  rKey = assoc->key;
  rValue = assoc->value;
  // The position moves on before the caller sees the entry, so removing the entry just returned
  // does not upset the walk. It becomes null after the last one.
  rNextPosition = reinterpret_cast<POSITION>(Next(assoc));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
    for (CAssoc* assoc = First(); assoc != nullptr; assoc = Next(assoc)) {
      SerializeElements(ar, const_cast<KEY*>(&assoc->key), 1);
      SerializeElements(ar, &assoc->value, 1);
    }
    return;
  }
  // Loading does not empty the map first: entries are added to those present, and an equal key has
  // its value replaced.
  for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
    KEY newKey{};
    VALUE newValue{};
    SerializeElements(ar, &newKey, 1);
    SerializeElements(ar, &newValue, 1);
    SetAt(newKey, newValue);
  }
}
