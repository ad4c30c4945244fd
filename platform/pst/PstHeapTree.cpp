#include "platform/pst/PstHeapTree.h"

#include "platform/pst/PstLayout.h"

namespace {

constexpr int kMaxLevels = 8;

bool readLevel(const PstHeapReader& heap, uint32_t id, int level, size_t keySize, size_t recordSize,
               std::vector<PstBytes>& records) {
  PstBytes item;
  if (!heap.item(id, item)) return false;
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
  return heap.allocate({pst::kClientTree, keySize, valueSize, 0, 0, 0, 0, 0});
}

void PstHeapTree::write(PstHeap& heap, uint32_t headerId, uint8_t keySize, uint8_t valueSize,
                        const std::vector<PstBytes>& records, std::vector<uint32_t>* leaves) {
  PstBytes header{pst::kClientTree, keySize, valueSize, 0, 0, 0, 0, 0};
  uint32_t root = 0;
  uint8_t levels = 0;
  std::vector<PstBytes> level = records;
  size_t entrySize = keySize + valueSize;
  while (!level.empty()) {
    size_t perItem = pst::kHeapMaxItem / entrySize;
    std::vector<PstBytes> parents;
    for (size_t first = 0; first < level.size(); first += perItem) {
      PstBytes item;
      for (size_t i = first; i < level.size() && i < first + perItem; ++i) putBytes(item, level[i]);
      PstBytes parent(level[first].begin(), level[first].begin() + keySize);
      uint32_t id = heap.allocate(item);
      if (levels == 0 && leaves != nullptr) leaves->push_back(id);
      putLittle(parent, id, 4);
      parents.push_back(parent);
    }
    if (parents.size() == 1) {
      root = static_cast<uint32_t>(getLittle(parents[0].data() + keySize, 4));
      break;
    }
    level.swap(parents);
    entrySize = keySize + 4;
    ++levels;
  }
  header[3] = levels;
  setLittle(header.data() + 4, root, 4);
  heap.replace(headerId, header);
}

void PstHeapTree::refill(PstHeap& heap, const std::vector<uint32_t>& leaves, const std::vector<PstBytes>& records) {
  if (records.empty()) return;
  size_t perItem = pst::kHeapMaxItem / records[0].size();
  for (size_t leaf = 0; leaf < leaves.size(); ++leaf) {
    PstBytes item;
    for (size_t i = leaf * perItem; i < records.size() && i < (leaf + 1) * perItem; ++i) putBytes(item, records[i]);
    heap.replace(leaves[leaf], item);
  }
}

bool PstHeapTree::read(const PstHeapReader& heap, uint32_t headerId, uint8_t keySize, std::vector<PstBytes>& records) {
  PstBytes header;
  if (!heap.item(headerId, header) || header.size() < 8 || header[0] != pst::kClientTree || header[1] != keySize ||
      header[3] > kMaxLevels)
    return false;
  uint32_t root = static_cast<uint32_t>(getLittle(header.data() + 4, 4));
  if (root == 0) return true;
  return readLevel(heap, root, header[3], keySize, keySize + header[2], records);
}
