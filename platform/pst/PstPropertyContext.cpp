/*
 * Turns a property list into a node's heap and back. Each property becomes an 8-byte record of
 * identifier, type and a 4-byte field, which holds either the value itself or a reference from
 * PstValueStore; both directions choose between the two by PstProperty::fixedSize and must keep
 * agreeing.
 */
#include "platform/pst/PstPropertyContext.h"

#include <algorithm>

#include "platform/pst/PstHeapTree.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstValueStore.h"

PstNodeContent PstPropertyContext::build(const PstPropertyList& properties) {
  PstPropertyList sorted = properties;
  // The stable sort keeps duplicates in list order, so unique keeps the first property given for
  // an identifier.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PstProperty& a, const PstProperty& b) { return a.id() < b.id(); });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const PstProperty& a, const PstProperty& b) { return a.id() == b.id(); }),
               sorted.end());

  // The tree's header and records come first, as readers expect; the values they
  // point to are allocated after them and filled in.
  PstNodeContent content;
  PstHeap heap(pst::kClientProperties);
  PstValueStore values(heap, content);
  std::vector<PstBytes> records;
  for (const PstProperty& property : sorted) {
    PstBytes record;
    putLittle(record, property.id(), 2);
    putLittle(record, property.type(), 2);
    putLittle(record, 0, 4);
    records.push_back(record);
  }
  std::vector<uint32_t> leaves;
  // The records are 2 bytes of key and 6 of data. They go in with a zero value field, which is set
  // in memory below and written over by refill.
  heap.setRoot(PstHeapTree::write(heap, 2, 6, records, &leaves));
  for (size_t i = 0; i < sorted.size(); ++i) {
    size_t size = PstProperty::fixedSize(sorted[i].type());
    // A boolean is kept in the record, while an 8-byte file time is stored outside it despite its
    // fixed size.
    uint64_t value = size != 0 && size <= 4 ? sorted[i].number() : values.store(sorted[i].value);
    setLittle(records[i].data() + 4, value, 4);
  }
  PstHeapTree::refill(heap, leaves, records);
  // The pages are taken last, after the stored values and the refill have changed the heap.
  content.chunks = heap.pages();
  return content;
}

// Appends to properties, so after a failure the list may hold those read so far.
bool PstPropertyContext::parse(const PstNodeContent& content, PstPropertyList& properties) {
  PstHeapReader heap;
  std::vector<PstBytes> records;
  if (!heap.load(content.chunks, pst::kClientProperties) || !PstHeapTree::read(heap, heap.root(), 2, records))
    return false;
  for (const PstBytes& record : records) {
    if (record.size() != 8) return false;
    PstProperty property;
    // Identifier 0x3001 and type 0x001F give the tag 0x3001001F.
    property.tag = static_cast<uint32_t>((getLittle(record.data(), 2) << 16) | getLittle(record.data() + 2, 2));
    uint32_t value = static_cast<uint32_t>(getLittle(record.data() + 4, 4));
    size_t size = PstProperty::fixedSize(property.type());
    if (size != 0 && size <= 4)
      putLittle(property.value, value, static_cast<int>(size));
    else if (!PstValueStore::load(heap, content, value, property.value))
      return false;
    properties.push_back(std::move(property));
  }
  return true;
}
