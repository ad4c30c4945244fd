/*
 * Packs items into pages and lays each page out as a header, the items, then a map of their
 * offsets. allocate, replace, dropTo and setRoot change the pages in memory and note them in
 * dirty_. update rebuilds just those pages, plus the ones that record a changed fill level, while
 * pages builds them all and leaves dirty_ alone.
 */
#include "platform/pst/PstHeap.h"

#include <algorithm>

#include "platform/pst/PstLayout.h"

namespace {

constexpr size_t kFirstHeaderSize = 12;
constexpr size_t kPageHeaderSize = 2;
constexpr size_t kBitmapHeaderSize = 66;
constexpr size_t kFillLevelsInFirst = 8;
constexpr size_t kFillLevelsInBitmap = 128;

// How full a page is, in the sixteen steps the heap header records.
uint8_t fillLevel(size_t freeBytes) {
  // The level is the number of leading limits above the free space: 4000 free bytes give 0, 2000
  // give 3, and fewer than 8 give 15.
  static const size_t limits[] = {3584, 2560, 2048, 1792, 1536, 1280, 1024, 768, 512, 256, 128, 64, 32, 16, 8};
  uint8_t level = 0;
  while (level < 15 && freeBytes < limits[level]) ++level;
  return level;
}

bool isBitmapPage(size_t index) {
  // True for pages 8, 136, 264 and so on, each of which lists the levels of 128 pages, beginning
  // with itself.
  return index >= kFillLevelsInFirst && (index - kFillLevelsInFirst) % kFillLevelsInBitmap == 0;
}

// Item numbers start at 1 in the identifier, indexes at 0: 0x10040 is item 2 of page 1, so index
// 1.
size_t itemIndex(uint32_t id) { return ((id >> 5) & 0x7FF) - 1; }

// An identifier numbers a page's items in eleven bits.
constexpr size_t kMaxItemsInPage = 0x7FF;

}  // namespace

size_t PstHeap::headerSize(size_t pageIndex) {
  if (pageIndex == 0) return kFirstHeaderSize;
  return isBitmapPage(pageIndex) ? kBitmapHeaderSize : kPageHeaderSize;
}

// Two counts of two bytes, then one offset more than there are items, as the last item needs an
// end: 3 items take 12 bytes.
size_t PstHeap::pageMapSize(size_t itemCount) { return 4 + 2 * (itemCount + 1); }

size_t PstHeap::levelPageOf(size_t pageIndex) {
  if (pageIndex < kFillLevelsInFirst) return 0;
  // Page 200 is 64 past page 136, so its level stands in page 136.
  return pageIndex - (pageIndex - kFillLevelsInFirst) % kFillLevelsInBitmap;
}

uint8_t PstHeap::levelOf(size_t pageIndex) const {
  const Page& page = pages_[pageIndex];
  return fillLevel(pst::kMaxBlockData - headerSize(pageIndex) - page.bytes.size() - pageMapSize(page.ends.size()));
}

uint32_t PstHeap::allocate(const uint8_t* item, size_t size) {
  auto fits = [&](const Page& page, size_t index) {
    return page.ends.size() < kMaxItemsInPage &&
           alignUp(headerSize(index) + page.bytes.size() + size, 2) + pageMapSize(page.ends.size() + 1) <=
               pst::kMaxBlockData;
  };
  // Only the last page is tried, and gaps in earlier pages stay unused. Items thus lie in order of
  // allocation, which lets dropTo simply cut off the end.
  if (pages_.empty() || !fits(pages_.back(), pages_.size() - 1)) pages_.emplace_back();
  Page& page = pages_.back();
  page.bytes.insert(page.bytes.end(), item, item + size);
  page.ends.push_back(static_cast<uint16_t>(page.bytes.size()));
  dirty_.insert(pages_.size() - 1);
  // ends already counts the new item, which gives the numbering from 1: the first item of page 1
  // gets 0x10020.
  return static_cast<uint32_t>(((pages_.size() - 1) << 16) | (page.ends.size() << 5));
}

void PstHeap::replace(uint32_t id, const PstBytes& item) {
  size_t index = id >> 16;
  Page& page = pages_.at(index);
  size_t at = itemIndex(id);
  size_t start = at == 0 ? 0 : page.ends.at(at - 1);
  size_t oldSize = page.ends.at(at) - start;
  page.bytes.erase(page.bytes.begin() + start, page.bytes.begin() + start + oldSize);
  page.bytes.insert(page.bytes.begin() + start, item.begin(), item.end());
  for (size_t i = at; i < page.ends.size(); ++i)
    page.ends[i] = static_cast<uint16_t>(page.ends[i] - oldSize + item.size());
  dirty_.insert(index);
}

void PstHeap::dropTo(const Mark& mark) {
  // Has to run before the resize, while the number of dropped pages is still known. A level page
  // that is dropped too is skipped by update.
  for (size_t dropped = mark.pages; dropped < pages_.size(); ++dropped) dirty_.insert(levelPageOf(dropped));
  pages_.resize(mark.pages);
  if (mark.pages == 0) return;
  Page& page = pages_.back();
  if (page.ends.size() == mark.items) return;
  page.bytes.resize(mark.items == 0 ? 0 : page.ends[mark.items - 1]);
  page.ends.resize(mark.items);
  dirty_.insert(pages_.size() - 1);
}

void PstHeap::setRoot(uint32_t id) {
  root_ = id;
  dirty_.insert(0);
}

std::vector<PstBytes> PstHeap::pages() const {
  std::vector<PstBytes> chunks;
  // An empty heap still yields one page, so that its header exists.
  for (size_t i = 0; i < pages_.size() || i == 0; ++i) chunks.push_back(buildPage(i));
  return chunks;
}

void PstHeap::update(std::vector<PstBytes>& pages, std::set<size_t>& changed) {
  size_t count = std::max<size_t>(pages_.size(), 1);
  for (size_t i = pages.size(); i < count; ++i) dirty_.insert(i);
  pages.resize(count);
  // A page whose fill level moved is listed anew in its level page.
  for (size_t index : dirty_) {
    if (index >= pages_.size()) continue;
    uint8_t level = levelOf(index);
    // Inserting into a std::set keeps the loop's iterator valid. The level page never comes after
    // the page it lists, so it may fall behind the loop; the second loop still rebuilds it.
    if (level != pages_[index].builtLevel) dirty_.insert(levelPageOf(index));
    pages_[index].builtLevel = level;
  }
  for (size_t index : dirty_) {
    if (index >= count) continue;
    pages[index] = buildPage(index);
    changed.insert(index);
  }
  dirty_.clear();
}

PstBytes PstHeap::buildPage(size_t index) const {
  static const Page empty;
  const Page& page = index < pages_.size() ? pages_[index] : empty;
  PstBytes out(headerSize(index), 0);
  putBytes(out, page.bytes);
  out.resize(alignUp(out.size(), 2), 0);
  setLittle(out.data(), out.size(), 2);
  putLittle(out, page.ends.size(), 2);
  putLittle(out, 0, 2);
  putLittle(out, headerSize(index), 2);
  // ends counts from the first item, the map from the start of the page. On page 0, items of 10
  // and 6 bytes give the offsets 12, 22 and 28.
  for (uint16_t end : page.ends) putLittle(out, headerSize(index) + end, 2);

  auto putLevels = [&](uint8_t* at, size_t first, size_t count) {
    for (size_t i = first; i < first + count && i < pages_.size(); ++i) {
      size_t nibble = i - first;
      // Two levels share a byte, the even one in the low half: page 3 goes into the high half of
      // the second byte.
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
