/*
 * Rebuilds a store's allocation bitmaps from its index trees and compares them with the ones on
 * disk. The header comes first, since it gives the last map's offset and the two tree roots. Map
 * pages, blocks and tree pages then go into one list sorted by offset, which is walked to find
 * overlaps and to set bits. Findings collect in one string, so past the header a problem does not
 * end the audit.
 */
#include "PstFileAudit.h"

#include <algorithm>
#include <vector>

#include "platform/pst/PstBTree.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

namespace {

struct Region {
  uint64_t offset;
  uint64_t size;
  std::string what;
};

uint64_t mapOffset(uint64_t index) { return pst::kFirstAllocationMap + index * pst::kAllocationMapSpan; }

std::vector<Region> regionsInUse(PstFile& file, const PstHeader& header, std::string& problems) {
  std::vector<Region> regions;
  for (uint64_t index = 0; mapOffset(index) <= header.lastAllocationMap; ++index) {
    std::vector<std::pair<uint8_t, const char*>> pages = {{pst::kPageAllocationMap, "allocation map"}};
    // The special pages of an index lie back to back, starting at its allocation map, so a page's
    // place depends on which others are present. Free maps first appear at index 128, then at 624.
    if (index % pst::kPageMapEvery == 0) pages.emplace_back(pst::kPagePageMap, "page map");
    if (index >= 128 && (index - 128) % 496 == 0) pages.emplace_back(pst::kPageFreeMap, "free map");
    if (index >= 8192 && (index - 8192) % 31744 == 0) pages.emplace_back(pst::kPageFreePageMap, "free-page map");
    for (size_t i = 0; i < pages.size(); ++i) {
      uint64_t offset = mapOffset(index) + i * pst::kPageSize;
      std::string what = std::string(pages[i].second) + " " + std::to_string(index);
      PstBytes page;
      // The trailer must hold the page type twice and the page's own offset. A failed read ends
      // the test before the page is indexed.
      if (!file.read(offset, pst::kPageSize, page) || page[pst::kPageDataSize] != pages[i].first ||
          page[pst::kPageDataSize + 1] != pages[i].first ||
          getLittle(page.data() + pst::kPageDataSize + 8, 8) != offset)
        problems += what + " is missing\n";
      // Recorded even when the page is bad, so its slots still count as used in the rebuilt map.
      regions.push_back({offset, pst::kPageSize, what});
    }
  }
  std::string error;
  PstBTree nodes(pst::kPageNodeTree);
  PstBTree blocks(pst::kPageBlockTree);
  auto addBlock = [&](const uint8_t* entry) {
    regions.push_back({getLittle(entry + 8, 8), PstTrailer::blockSize(getLittle(entry + 16, 2)),
                       "block " + std::to_string(getLittle(entry, 8))});
  };
  if (!nodes.read(
          file, header.nodeTree, [](const uint8_t*) {}, error) ||
      !blocks.read(file, header.blockTree, addBlock, error))
    problems += error + "\n";
  for (const PstBTree* tree : {&nodes, &blocks})
    for (uint64_t offset : tree->pageOffsets()) regions.push_back({offset, pst::kPageSize, "index page"});
  std::sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) { return a.offset < b.offset; });
  return regions;
}

}  // namespace

std::string auditStoreFile(const std::string& path) {
  PstFile file;
  PstBytes bytes;
  PstHeader header;
  std::string problems;
  if (!file.openForReading(path) || !file.read(0, pst::kHeaderSize, bytes) || !header.parse(bytes, problems))
    return "cannot read the header: " + problems;
  std::vector<Region> regions = regionsInUse(file, header, problems);

  std::vector<PstBytes> expected;
  for (uint64_t index = 0; mapOffset(index) <= header.lastAllocationMap; ++index)
    expected.emplace_back(pst::kPageDataSize, 0);
  uint64_t previousEnd = 0;
  for (const Region& region : regions) {
    // For an offset below the first map this subtraction wraps. The check below tests that case
    // first, before the index is used.
    uint64_t index = (region.offset - pst::kFirstAllocationMap) / pst::kAllocationMapSpan;
    if (region.offset < previousEnd) problems += region.what + " overlaps what lies before it\n";
    if (region.offset < pst::kFirstAllocationMap || index >= expected.size() ||
        region.offset + region.size > mapOffset(index + 1) || region.offset + region.size > header.fileEnd) {
      problems += region.what + " lies outside the allocation ranges or the file\n";
      continue;
    }
    previousEnd = region.offset + region.size;
    // The start rounds down and the end rounds up to whole slots: a region from unit 3 to 5.5
    // marks slots 3, 4 and 5. The highest bit stands for the lowest slot, so slot 10 is 0x20 in
    // byte 1.
    for (uint64_t slot = (region.offset - mapOffset(index)) / pst::kBlockAlignment;
         slot < (previousEnd - mapOffset(index) + pst::kBlockAlignment - 1) / pst::kBlockAlignment; ++slot)
      expected[index][slot / 8] |= static_cast<uint8_t>(0x80 >> (slot % 8));
  }

  uint64_t freeSlots = 0;
  for (uint64_t index = 0; index < expected.size(); ++index) {
    PstBytes page;
    if (!file.read(mapOffset(index), pst::kPageSize, page)) {
      problems += "allocation map " + std::to_string(index) + " is missing\n";
      continue;
    }
    page.resize(pst::kPageDataSize);
    if (page != expected[index])
      problems += "allocation map " + std::to_string(index) + " does not match what is in use\n";
    // Counted from the maps on disk, not the rebuilt ones, because the header's total is compared
    // with them.
    for (uint8_t byte : page)
      for (int bit = 0; bit < 8; ++bit) freeSlots += (byte >> bit) & 1 ? 0 : 1;
  }
  if (freeSlots * pst::kBlockAlignment != header.allocationMapFree)
    problems += "the header's free space " + std::to_string(header.allocationMapFree) + " is not the maps' " +
                std::to_string(freeSlots * pst::kBlockAlignment) + "\n";
  return problems;
}
