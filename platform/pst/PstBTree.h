#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pst/PstAllocationMap.h"
#include "platform/pst/PstFile.h"
#include "platform/pst/PstHeader.h"

// The two page trees of the file: nodes by identifier and blocks by identifier.
// They are written whole at every commit, on fresh pages.
class PstBTree {
public:
    struct Leaf {
        uint64_t key;
        PstBytes entry;
    };

    // Writes leaves sorted by key, and the pages above them, returning the root.
    static bool write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                      const std::vector<Leaf>& leaves, PstBlockRef& root);

    // Calls back with every leaf entry below the root; false when a page is damaged.
    static bool read(PstFile& file, const PstBlockRef& root, uint8_t pageType,
                     const std::function<void(const uint8_t* entry)>& visit, std::string& error);

private:
    static bool writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                           uint8_t level, const std::vector<Leaf>& entries, std::vector<Leaf>& parents);
    static bool readPage(PstFile& file, const PstBlockRef& ref, uint8_t pageType, int depth,
                         const std::function<void(const uint8_t* entry)>& visit, std::string& error);
};
