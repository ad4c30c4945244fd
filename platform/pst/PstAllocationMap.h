#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pst/PstBytes.h"
#include "platform/pst/PstFile.h"

// The allocation maps: one bit per 64 bytes of the file says whether they are in use.
// Space is only ever taken at the end of the file, so that what a committed header
// points to is never overwritten by a later write.
class PstAllocationMap {
public:
    // The maps of a new file, whose data starts right after the first map pages.
    void startFresh();
    bool load(PstFile& file, uint64_t lastMapOffset, uint64_t fileEnd, std::string& error);

    // Where a new run of that size goes; it never straddles a map page.
    uint64_t allocate(uint64_t size, uint64_t alignment);

    // Writes the map pages changed since the last save.
    bool save(PstFile& file);

    uint64_t end() const { return end_; }
    uint64_t lastMapOffset() const;
    uint64_t freeBytes() const;

private:
    struct Map {
        PstBytes bits;
        bool changed = false;
    };

    static uint64_t mapOffset(size_t index);
    static uint64_t reservedEnd(size_t index);
    void addMap();
    void markUsed(uint64_t offset, uint64_t size);

    std::vector<Map> maps_;
    std::vector<size_t> newPageMaps_;
    uint64_t end_ = 0;
};
