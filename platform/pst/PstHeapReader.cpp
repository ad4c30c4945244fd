/*
 * Looks up heap items by identifier, checking each offset against the page before use. load has to
 * succeed before item is called, and it keeps only a pointer, so the pages must outlive the
 * reader.
 */
#include "platform/pst/PstHeapReader.h"

#include "platform/pst/PstLayout.h"

bool PstHeapReader::load(const std::vector<PstBytes>& pages, uint8_t clientSignature) {
  pages_ = &pages;
  if (pages.empty() || pages[0].size() < 12 || pages[0][2] != pst::kHeapSignature || pages[0][3] != clientSignature)
    return false;
  root_ = static_cast<uint32_t>(getLittle(pages[0].data() + 4, 4));
  return true;
}

bool PstHeapReader::item(uint32_t id, PstBytes& out) const {
  size_t pageIndex = id >> 16;
  size_t itemIndex = (id >> 5) & 0x7FF;
  if (pst::nodeType(id) != pst::kNodeHeapItem || itemIndex == 0 || pageIndex >= pages_->size()) return false;
  const PstBytes& page = (*pages_)[pageIndex];
  // A page too short to hold the offset gets its own size here, which the next test refuses.
  size_t mapOffset = page.size() >= 2 ? getLittle(page.data(), 2) : page.size();
  if (mapOffset + 4 > page.size()) return false;
  size_t count = getLittle(page.data() + mapOffset, 2);
  if (itemIndex > count || mapOffset + 4 + 2 * (count + 1) > page.size()) return false;
  size_t begin = getLittle(page.data() + mapOffset + 4 + 2 * (itemIndex - 1), 2);
  // An item ends where the next offset begins: item 2 lies between the second and third.
  size_t end = getLittle(page.data() + mapOffset + 4 + 2 * itemIndex, 2);
  if (begin > end || end > mapOffset) return false;
  out.assign(page.begin() + begin, page.begin() + end);
  return true;
}
