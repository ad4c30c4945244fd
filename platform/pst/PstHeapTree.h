#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstHeap.h"
#include "platform/pst/PstHeapReader.h"

// A B-tree kept in heap items: records of a fixed key and value size, sorted by key.
namespace PstHeapTree {

// Stores the records (key then value, already sorted) and returns the tree's header
// item, which is allocated before the records. The leaf items, in key order, go to
// leaves when asked for.
uint32_t write(PstHeap& heap, uint8_t keySize, uint8_t valueSize, const std::vector<PstBytes>& records,
               std::vector<uint32_t>* leaves = nullptr);
// A header allocated ahead of the records, so that other items can come between the two.
uint32_t allocateHeader(PstHeap& heap, uint8_t keySize, uint8_t valueSize);
// Stores the records under a header from allocateHeader.
void write(PstHeap& heap, uint32_t headerId, uint8_t keySize, uint8_t valueSize, const std::vector<PstBytes>& records,
           std::vector<uint32_t>* leaves = nullptr);
// An item of the tree's lowest level: its first key and its heap identifier.
struct Child {
  uint64_t firstKey;
  uint32_t id;
};
// Writes the levels above items already allocated, in key order, and fills in the
// header from allocateHeader; no items make an empty tree.
void writeAbove(PstHeap& heap, uint32_t headerId, uint8_t keySize, uint8_t valueSize, std::vector<Child> children);
// Puts records of the same keys and sizes, whose values are known now, in place of those written.
void refill(PstHeap& heap, const std::vector<uint32_t>& leaves, const std::vector<PstBytes>& records);

// Every record of the tree in key order; false when the tree is damaged.
bool read(const PstHeapReader& heap, uint32_t headerId, uint8_t keySize, std::vector<PstBytes>& records);

}  // namespace PstHeapTree
