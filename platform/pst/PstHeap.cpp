#include "platform/pst/PstHeap.h"

#include "platform/pst/PstLayout.h"

namespace {

constexpr size_t kFirstHeaderSize = 12;
constexpr size_t kPageHeaderSize = 2;
constexpr size_t kBitmapHeaderSize = 66;
constexpr size_t kFillLevelsInFirst = 8;
constexpr size_t kFillLevelsInBitmap = 128;

// How full a page is, in the sixteen steps the heap header records.
uint8_t fillLevel(size_t freeBytes) {
  static const size_t limits[] = {3584, 2560, 2048, 1792, 1536, 1280, 1024, 768, 512, 256, 128, 64, 32, 16, 8};
  uint8_t level = 0;
  while (level < 15 && freeBytes < limits[level]) ++level;
  return level;
}

bool isBitmapPage(size_t index) {
  return index >= kFillLevelsInFirst && (index - kFillLevelsInFirst) % kFillLevelsInBitmap == 0;
}

}  // namespace

size_t PstHeap::headerSize(size_t pageIndex) {
  if (pageIndex == 0) return kFirstHeaderSize;
  return isBitmapPage(pageIndex) ? kBitmapHeaderSize : kPageHeaderSize;
}

size_t PstHeap::pageMapSize(size_t itemCount) { return 4 + 2 * (itemCount + 1); }

uint32_t PstHeap::allocate(const PstBytes& item) {
  auto fits = [&](const Page& page, size_t index) {
    return alignUp(headerSize(index) + page.used + item.size(), 2) + pageMapSize(page.items.size() + 1) <=
           pst::kMaxBlockData;
  };
  if (pages_.empty() || !fits(pages_.back(), pages_.size() - 1)) pages_.emplace_back();
  Page& page = pages_.back();
  page.items.push_back(item);
  page.used += item.size();
  return static_cast<uint32_t>(((pages_.size() - 1) << 16) | (page.items.size() << 5));
}

void PstHeap::replace(uint32_t id, const PstBytes& item) {
  Page& page = pages_.at(id >> 16);
  PstBytes& old = page.items.at(((id >> 5) & 0x7FF) - 1);
  page.used = page.used - old.size() + item.size();
  old = item;
}

std::vector<PstBytes> PstHeap::pages() const {
  std::vector<PstBytes> chunks;
  for (size_t i = 0; i < pages_.size() || i == 0; ++i) chunks.push_back(buildPage(i));
  return chunks;
}

PstBytes PstHeap::buildPage(size_t index) const {
  static const Page empty;
  const Page& page = index < pages_.size() ? pages_[index] : empty;
  PstBytes out(headerSize(index), 0);
  std::vector<uint16_t> offsets{static_cast<uint16_t>(out.size())};
  for (const PstBytes& item : page.items) {
    putBytes(out, item);
    offsets.push_back(static_cast<uint16_t>(out.size()));
  }
  out.resize(alignUp(out.size(), 2), 0);
  setLittle(out.data(), out.size(), 2);
  putLittle(out, page.items.size(), 2);
  putLittle(out, 0, 2);
  for (uint16_t offset : offsets) putLittle(out, offset, 2);

  auto levelOf = [this](size_t i) {
    const Page& other = pages_[i];
    return fillLevel(pst::kMaxBlockData - headerSize(i) - other.used - pageMapSize(other.items.size()));
  };
  auto putLevels = [&](uint8_t* at, size_t first, size_t count) {
    for (size_t i = first; i < first + count && i < pages_.size(); ++i) {
      size_t nibble = i - first;
      at[nibble / 2] |= static_cast<uint8_t>(levelOf(i) << (4 * (nibble % 2)));
    }
  };
  if (index == 0) {
    out[2] = pst::kHeapSignature;
    out[3] = clientSignature_;
    setLittle(out.data() + 4, root_, 4);
    putLevels(out.data() + 8, 0, kFillLevelsInFirst);
  } else if (isBitmapPage(index)) {
    putLevels(out.data() + 2, index, kFillLevelsInBitmap);
  }
  return out;
}
