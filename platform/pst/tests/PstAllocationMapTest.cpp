#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/pst/PstAllocationMap.h"
#include "platform/pst/PstLayout.h"

namespace {

constexpr uint64_t kFirstMap = 0x4400;
constexpr uint64_t kRange = 0x3E000;

struct MapRange {
  uint64_t index;
  std::vector<uint8_t> pages;  // page types from the start of the range, the allocation map first
};

// Ranges with and without a page map, the first free map past the header's and the
// one after it, and the first free-page map past the header's.
const MapRange kRanges[] = {
    {0, {0x84, 0x83}},          {1, {0x84}},    {8, {0x84, 0x83}},         {127, {0x84}},
    {128, {0x84, 0x83, 0x82}},  {129, {0x84}},  {624, {0x84, 0x83, 0x82}}, {8184, {0x84, 0x83}},
    {8192, {0x84, 0x83, 0x85}}, {8193, {0x84}},
};

// Grows a sparse file through every kind of range: the map pages stand where readers
// look for them, and no run given out covers one.
TEST(PstAllocationMap, MapPagesStandWhereReadersLookPastTheHeadersMaps) {
  std::string path = std::string(TEST_OUTPUT_DIR) + "/maps.pst";
  PstFile file;
  ASSERT_TRUE(file.create(path));
  PstAllocationMap space;
  space.startFresh();
  std::vector<std::pair<uint64_t, uint64_t>> runs;
  while (space.end() < kFirstMap + 8194 * kRange) {
    uint64_t size = 200000 + runs.size() % 3 * 512;
    runs.emplace_back(space.allocate(size, runs.size() % 2 ? pst::kPageSize : pst::kBlockAlignment), size);
  }
  ASSERT_TRUE(space.save(file));

  for (const MapRange& range : kRanges) {
    uint64_t start = kFirstMap + range.index * kRange;
    for (size_t i = 0; i <= range.pages.size(); ++i) {
      PstBytes page;
      ASSERT_TRUE(file.read(start + i * pst::kPageSize, pst::kPageSize, page));
      uint8_t expected = i < range.pages.size() ? range.pages[i] : 0;
      EXPECT_EQ(page[pst::kPageDataSize], expected) << "range " << range.index << ", page " << i;
      if (i < range.pages.size()) {
        EXPECT_EQ(getLittle(page.data() + pst::kPageDataSize + 8, 8), start + i * 512);
      }
    }
  }
  for (const auto& [offset, size] : runs) {
    uint64_t index = (offset - kFirstMap) / kRange;
    uint64_t reserved = 1 + (index % 8 == 0) + (index >= 128 && (index - 128) % 496 == 0) +
                        (index >= 8192 && (index - 8192) % 31744 == 0);
    EXPECT_GE(offset, kFirstMap + index * kRange + reserved * pst::kPageSize) << "run at " << offset;
    EXPECT_LE(offset + size, kFirstMap + (index + 1) * kRange) << "run at " << offset;
  }
  file.close();
  std::filesystem::remove(path);
}

}  // namespace
