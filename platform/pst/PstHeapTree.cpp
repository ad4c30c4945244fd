/*
 * Writes sorted records into heap items as a tree and reads them back. The header item is
 * allocated first and filled last, when the root is known. write packs the records into leaves,
 * and writeAbove stacks index levels on them until one item is left; read follows the same links
 * down from the header.
 */
#include "platform/pst/PstHeapTree.h"

#include "platform/pst/PstLayout.h"

namespace {

constexpr int kMaxLevels = 8;

bool readLevel(const PstHeapReader& heap, uint32_t id, int level, size_t keySize, size_t recordSize,
               std::vector<PstBytes>& records) {
  PstBytes item;
  if (!heap.item(id, item)) return false;
  // Leaves hold whole records, upper levels a key and a four-byte heap identifier. The level falls
  // by one with each call, so the recursion ends even if an item refers to itself.
  size_t entrySize = level == 0 ? recordSize : keySize + 4;
  if (item.size() % entrySize != 0) return false;
  for (size_t at = 0; at < item.size(); at += entrySize) {
    if (level == 0) {
      records.emplace_back(item.begin() + at, item.begin() + at + entrySize);
      continue;
    }
    uint32_t child = static_cast<uint32_t>(getLittle(item.data() + at + keySize, 4));
    if (!readLevel(heap, child, level - 1, keySize, recordSize, records)) return false;
  }
  return true;
}

}  // namespace

uint32_t PstHeapTree::write(PstHeap& heap, uint8_t keySize, uint8_t valueSize, const std::vector<PstBytes>& records,
                            std::vector<uint32_t>* leaves) {
  uint32_t headerId = allocateHeader(heap, keySize, valueSize);
  write(heap, headerId, keySize, valueSize, records, leaves);
  return headerId;
}

uint32_t PstHeapTree::allocateHeader(PstHeap& heap, uint8_t keySize, uint8_t valueSize) {
  return heap.allocate(PstBytes{pst::kClientTree, keySize, valueSize, 0, 0, 0, 0, 0});
}

void PstHeapTree::write(PstHeap& heap, uint32_t headerId, uint8_t keySize, uint8_t valueSize,
                        const std::vector<PstBytes>& records, std::vector<uint32_t>* leaves) {
  std::vector<Child> children;
  // Only whole records go into an item: with a limit of 3580 bytes, records of 8 bytes come 447 to
  // a leaf.
  size_t perItem = pst::kHeapMaxItem / (keySize + valueSize);
  for (size_t first = 0; first < records.size(); first += perItem) {
    PstBytes item;
    for (size_t i = first; i < records.size() && i < first + perItem; ++i) putBytes(item, records[i]);
    children.push_back({getLittle(records[first].data(), keySize), heap.allocate(item)});
    if (leaves != nullptr) leaves->push_back(children.back().id);
  }
  writeAbove(heap, headerId, keySize, valueSize, std::move(children));
}

void PstHeapTree::writeAbove(PstHeap& heap, uint32_t headerId, uint8_t keySize, uint8_t valueSize,
                             std::vector<Child> children) {
  uint8_t levels = 0;
  size_t perItem = pst::kHeapMaxItem / (keySize + 4);
  // Each round adds one level. A single leaf becomes the root itself with levels at 0; three
  // leaves get one parent and levels at 1.
  while (children.size() > 1) {
    std::vector<Child> parents;
    for (size_t first = 0; first < children.size(); first += perItem) {
      PstBytes item;
      for (size_t i = first; i < children.size() && i < first + perItem; ++i) {
        putLittle(item, children[i].firstKey, keySize);
        putLittle(item, children[i].id, 4);
      }
      parents.push_back({children[first].firstKey, heap.allocate(item)});
    }
    children.swap(parents);
    ++levels;
  }
  PstBytes header{pst::kClientTree, keySize, valueSize, levels, 0, 0, 0, 0};
  // Root 0 marks an empty tree, which read accepts as having no records.
  setLittle(header.data() + 4, children.empty() ? 0 : children[0].id, 4);
  heap.replace(headerId, header);
}

void PstHeapTree::refill(PstHeap& heap, const std::vector<uint32_t>& leaves, const std::vector<PstBytes>& records) {
  if (records.empty()) return;
  // Gives the same number per leaf as write did, since a record is its key plus its value. Each
  // leaf therefore gets back the records it held, provided their number, order and sizes are
  // unchanged.
  size_t perItem = pst::kHeapMaxItem / records[0].size();
  for (size_t leaf = 0; leaf < leaves.size(); ++leaf) {
    PstBytes item;
    for (size_t i = leaf * perItem; i < records.size() && i < (leaf + 1) * perItem; ++i) putBytes(item, records[i]);
    heap.replace(leaves[leaf], item);
  }
}

bool PstHeapTree::read(const PstHeapReader& heap, uint32_t headerId, uint8_t keySize, std::vector<PstBytes>& records) {
  PstBytes header;
  // The caller's key size must match, while the value size is taken from the header. The limit on
  // levels also bounds how deep readLevel recurses.
  if (!heap.item(headerId, header) || header.size() < 8 || header[0] != pst::kClientTree || header[1] != keySize ||
      header[3] > kMaxLevels)
    return false;
  uint32_t root = static_cast<uint32_t>(getLittle(header.data() + 4, 4));
  if (root == 0) return true;
  return readLevel(heap, root, header[3], keySize, keySize + header[2], records);
}
