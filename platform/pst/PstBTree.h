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

    // Writes leaves sorted by key, and the pages above them, returning the root;
    // adds the offset of every page written to pages.
    static bool write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                      const std::vector<Leaf>& leaves, PstBlockRef& root, std::vector<uint64_t>& pages);

    // Calls back with every leaf entry below the root, adding the offset of every page
    // read to pages; false when a page is damaged.
    static bool read(PstFile& file, const PstBlockRef& root, uint8_t pageType,
                     const std::function<void(const uint8_t* entry)>& visit, std::vector<uint64_t>& pages,
                     std::string& error);

private:
    static bool writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                           uint8_t level, const std::vector<Leaf>& entries, std::vector<Leaf>& parents,
                           std::vector<uint64_t>& pages);
    static bool readPage(PstFile& file, const PstBlockRef& ref, uint8_t pageType, int depth,
                         const std::function<void(const uint8_t* entry)>& visit, std::vector<uint64_t>& pages,
                         std::string& error);
};
