#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pst/PstBytes.h"
#include "platform/pst/PstFile.h"
#include "platform/pst/PstLayout.h"

// The allocation maps: one bit per 64 bytes of the file says whether they are in use.
// Space is taken from runs that were free when the header was last written, or at
// the end of the file, so that nothing a committed header points to is overwritten.
class PstAllocationMap {
 public:
  // The maps of a new file, whose data starts right after the first map pages.
  void startFresh();
  // The maps of a file; no run below the end is reused until findFreeRuns().
  bool load(PstFile& file, uint64_t lastMapOffset, uint64_t fileEnd, std::string& error);
  // Marks all but the map pages free, for maps rebuilt from what the trees reference.
  void clear();
  // Marks a run the trees reference as in use, whatever the maps said; false when
  // no map covers it. The end moves past it.
  bool claim(uint64_t offset, uint64_t size);
  // Makes the runs the maps mark free below the end reusable.
  void findFreeRuns();

  // Where a new run of that size goes; it never straddles a map page.
  uint64_t allocate(uint64_t size, uint64_t alignment);
  // Makes the run reusable; only for space that no written header refers to.
  void release(uint64_t offset, uint64_t size);

  // Writes the map pages changed since the last save.
  bool save(PstFile& file);

  uint64_t end() const { return end_; }
  uint64_t lastMapOffset() const;
  uint64_t freeBytes() const { return freeSlots_ * pst::kBlockAlignment; }

 private:
  struct Map {
    PstBytes bits;
    bool changed = false;
  };

  static uint64_t mapOffset(size_t index);
  // The page, free and free-page maps that follow the allocation map of that range, by page type.
  static std::vector<uint8_t> companionPages(size_t index);
  static uint64_t reservedEnd(size_t index);
  void addMap();
  void mark(uint64_t offset, uint64_t size, bool used);
  bool takeFreeRun(uint64_t size, uint64_t alignment, uint64_t& offset);

  std::vector<Map> maps_;
  // Ranges whose companion pages are still to be written.
  std::vector<size_t> newCompanions_;
  // Free runs below the end, by offset.
  std::map<uint64_t, uint64_t> freeRuns_;
  uint64_t end_ = 0;
  // Slots marked free in every map, counted as they change.
  uint64_t freeSlots_ = 0;
};
