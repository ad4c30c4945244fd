/*
 * Tracks which slots of the file are taken, with one bitmap per range, and finds room for new
 * runs. startFresh() or load() sets up the maps; findFreeRuns() then turns clear bits into
 * freeRuns_, which allocate() searches before it appends at end_. Once a map exists, its bits
 * change only through mark(), which keeps freeSlots_ and the changed flags in step for save(). A
 * rebuild calls clear(), then claim() for what is in use, then findFreeRuns().
 */
#include "platform/pst/PstAllocationMap.h"

#include <algorithm>

#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

// A map page sits at the start of the range it describes, so the offset for index + 1 is also the
// end of range index.
uint64_t PstAllocationMap::mapOffset(size_t index) {
  return pst::kFirstAllocationMap + index * pst::kAllocationMapSpan;
}

// The order of the types is the order on disk: save() writes one page for each, right behind the
// last, and reservedEnd() counts them.
std::vector<uint8_t> PstAllocationMap::companionPages(size_t index) {
  std::vector<uint8_t> types;
  if (index % pst::kPageMapEvery == 0) types.push_back(pst::kPagePageMap);
  // The comparison comes first because the subtraction is unsigned and would wrap for lower
  // indexes.
  if (index >= pst::kHeaderFreeMapRanges && (index - pst::kHeaderFreeMapRanges) % pst::kFreeMapEvery == 0)
    types.push_back(pst::kPageFreeMap);
  if (index >= pst::kHeaderFreePageMapRanges && (index - pst::kHeaderFreePageMapRanges) % pst::kFreePageMapEvery == 0)
    types.push_back(pst::kPageFreePageMap);
  return types;
}

uint64_t PstAllocationMap::reservedEnd(size_t index) {
  return mapOffset(index) + (1 + companionPages(index).size()) * pst::kPageSize;
}

void PstAllocationMap::startFresh() {
  maps_.clear();
  freeSlots_ = 0;
  newCompanions_.clear();
  freeRuns_.clear();
  end_ = pst::kFirstAllocationMap;
  addMap();
  end_ = reservedEnd(0);
}

bool PstAllocationMap::load(PstFile& file, uint64_t lastMapOffset, uint64_t fileEnd, std::string& error) {
  maps_.clear();
  newCompanions_.clear();
  freeRuns_.clear();
  freeSlots_ = 0;
  for (uint64_t offset = pst::kFirstAllocationMap; offset <= lastMapOffset; offset += pst::kAllocationMapSpan) {
    PstBytes page;
    if (!file.read(offset, pst::kPageSize, page) || page[pst::kPageDataSize] != pst::kPageAllocationMap) {
      error = "an allocation map page is missing";
      return false;
    }
    page.resize(pst::kPageDataSize);
    for (uint8_t byte : page)
      for (int bit = 0; bit < 8; ++bit) freeSlots_ += (byte >> bit) & 1 ? 0 : 1;
    maps_.push_back({page, false});
  }
  // An end equal to the offset of the next map is accepted: the last range is then exactly full.
  if (maps_.empty() || fileEnd < reservedEnd(0) || fileEnd > mapOffset(maps_.size())) {
    error = "the allocation maps do not cover the file";
    return false;
  }
  end_ = fileEnd;
  return true;
}

// Frees the whole span first and then takes the reserved pages back, so that allocate() can never
// hand out a map page. The end stays where it was.
void PstAllocationMap::clear() {
  for (size_t index = 0; index < maps_.size(); ++index) {
    mark(mapOffset(index), pst::kAllocationMapSpan, false);
    mark(mapOffset(index), reservedEnd(index) - mapOffset(index), true);
  }
}

bool PstAllocationMap::claim(uint64_t offset, uint64_t size) {
  size_t index = (offset - pst::kFirstAllocationMap) / pst::kAllocationMapSpan;
  // A run that reaches past the next map page is refused, since mark() works within a single map.
  if (offset < pst::kFirstAllocationMap || size == 0 || index >= maps_.size() || offset + size > mapOffset(index + 1))
    return false;
  mark(offset, size, true);
  end_ = std::max(end_, offset + size);
  return true;
}

void PstAllocationMap::findFreeRuns() {
  freeRuns_.clear();
  for (size_t index = 0; index < maps_.size(); ++index) {
    uint64_t runStart = 0;
    bool inRun = false;
    // Goes one slot past the last, which counts as not free, so that a run reaching the end of the
    // map is still recorded. Slots from end_ on are left out too, as that space is handed out by
    // appending.
    for (uint64_t slot = 0; slot <= pst::kPageDataSize * 8; ++slot) {
      uint64_t offset = mapOffset(index) + slot * pst::kBlockAlignment;
      bool isFree =
          slot < pst::kPageDataSize * 8 && offset < end_ && !(maps_[index].bits[slot / 8] & (0x80 >> (slot % 8)));
      if (isFree && !inRun)
        runStart = offset;
      else if (!isFree && inRun)
        freeRuns_[runStart] = offset - runStart;
      inRun = isFree;
    }
  }
}

void PstAllocationMap::addMap() {
  size_t index = maps_.size();
  // All slots start as free and are counted so; the mark() below then takes the reserved pages off
  // the count.
  maps_.push_back({PstBytes(pst::kPageDataSize, 0), true});
  freeSlots_ += pst::kPageDataSize * 8;
  if (!companionPages(index).empty()) newCompanions_.push_back(index);
  mark(mapOffset(index), reservedEnd(index) - mapOffset(index), true);
}

// The run must lie within one existing map. Size is rounded up to whole slots, so 100 bytes take
// two slots of 64. The highest bit of a byte is its first slot: slot 10 is mask 0x20 in byte 1.
void PstAllocationMap::mark(uint64_t offset, uint64_t size, bool used) {
  size_t index = (offset - pst::kFirstAllocationMap) / pst::kAllocationMapSpan;
  Map& map = maps_[index];
  uint64_t first = (offset - mapOffset(index)) / pst::kBlockAlignment;
  uint64_t count = alignUp(size, pst::kBlockAlignment) / pst::kBlockAlignment;
  for (uint64_t slot = first; slot < first + count; ++slot) {
    uint8_t bit = static_cast<uint8_t>(0x80 >> (slot % 8));
    uint8_t before = map.bits[slot / 8];
    map.bits[slot / 8] = used ? before | bit : before & ~bit;
    // A slot already in the wanted state must not be counted again, nor cause its map to be
    // rewritten.
    if (map.bits[slot / 8] == before) continue;
    map.changed = true;
    freeSlots_ = used ? freeSlots_ - 1 : freeSlots_ + 1;
  }
}

// The first free run that holds the size at the alignment, split around what is taken.
bool PstAllocationMap::takeFreeRun(uint64_t size, uint64_t alignment, uint64_t& offset) {
  for (auto run = freeRuns_.begin(); run != freeRuns_.end(); ++run) {
    // For 512 bytes aligned to 512, a run at 1088 of 1024 bytes gives start 1536 and leaves 448
    // bytes at 1088 and 64 at 2048.
    uint64_t start = alignUp(run->first, alignment);
    uint64_t runEnd = run->first + run->second;
    if (start + size > runEnd) continue;
    uint64_t before = run->first;
    // Erased before the pieces go in, because the front piece has the same key as the old run.
    freeRuns_.erase(run);
    if (start > before) freeRuns_[before] = start - before;
    if (runEnd > start + size) freeRuns_[start + size] = runEnd - start - size;
    offset = start;
    return true;
  }
  return false;
}

// Joins the run with free neighbours on both sides: 128 bytes released at 1024, between runs of
// 128 at 896 and 64 at 1152, leave one run of 320 at 896.
void PstAllocationMap::release(uint64_t offset, uint64_t size) {
  size = alignUp(size, pst::kBlockAlignment);
  mark(offset, size, false);
  auto next = freeRuns_.lower_bound(offset);
  if (next != freeRuns_.end() && next->first == offset + size) {
    size += next->second;
    freeRuns_.erase(next);
  }
  auto previous = freeRuns_.lower_bound(offset);
  if (previous != freeRuns_.begin() && std::prev(previous)->first + std::prev(previous)->second == offset) {
    std::prev(previous)->second += size;
    return;
  }
  freeRuns_[offset] = size;
}

uint64_t PstAllocationMap::allocate(uint64_t size, uint64_t alignment) {
  uint64_t offset = 0;
  if (takeFreeRun(size, alignment, offset)) {
    mark(offset, size, true);
    return offset;
  }
  offset = alignUp(end_, alignment);
  // Repeats because each move can land on reserved pages or in a range that has no map yet. The
  // size must fit between the reserved pages of a range and the next map. Space skipped here stays
  // marked free, but is not reusable until findFreeRuns() runs again.
  for (;;) {
    size_t index = (offset - pst::kFirstAllocationMap) / pst::kAllocationMapSpan;
    while (maps_.size() <= index) addMap();
    if (offset < reservedEnd(index))
      offset = alignUp(reservedEnd(index), alignment);
    else if (offset + size > mapOffset(index + 1))
      offset = mapOffset(index + 1);
    else
      break;
  }
  mark(offset, size, true);
  end_ = offset + size;
  return offset;
}

bool PstAllocationMap::save(PstFile& file) {
  for (size_t index : newCompanions_) {
    uint64_t offset = mapOffset(index);
    // Readers no longer consult these maps; all ones, as in the header's own, keeps
    // any that still does from trusting them.
    for (uint8_t type : companionPages(index)) {
      offset += pst::kPageSize;
      PstBytes page(pst::kPageDataSize, 0xFF);
      PstTrailer::sealPage(page, type, offset, offset, false);
      if (!file.write(offset, page)) return false;
    }
  }
  // Cleared only once all are written, so a save that failed midway writes them again next time.
  newCompanions_.clear();
  for (size_t index = 0; index < maps_.size(); ++index) {
    if (!maps_[index].changed) continue;
    PstBytes page = maps_[index].bits;
    PstTrailer::sealPage(page, pst::kPageAllocationMap, mapOffset(index), mapOffset(index), false);
    if (!file.write(mapOffset(index), page)) return false;
    maps_[index].changed = false;
  }
  return true;
}

// Needs at least one map; with none the index would wrap.
uint64_t PstAllocationMap::lastMapOffset() const { return mapOffset(maps_.size() - 1); }
