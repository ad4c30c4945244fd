#include "platform/pst/PstBTree.h"

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

namespace {

constexpr size_t kEntryArea = 488;
constexpr size_t kBranchEntrySize = 24;
constexpr int kMaxDepth = 16;

enum : size_t { kCount = 488, kCountMax = 489, kEntrySize = 490, kLevel = 491 };

size_t leafEntrySize(uint8_t pageType)
{
    return pageType == pst::kPageNodeTree ? 32 : 24;
}

}

bool PstBTree::write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                     const std::vector<Leaf>& leaves, PstBlockRef& root, std::vector<uint64_t>& pages)
{
    std::vector<Leaf> level = leaves;
    uint8_t depth = 0;
    do {
        std::vector<Leaf> parents;
        if (!writeLevel(file, space, nextPageId, pageType, depth, level, parents, pages))
            return false;
        level.swap(parents);
        ++depth;
    } while (level.size() > 1);
    root = {getLittle(level[0].entry.data() + 8, 8), getLittle(level[0].entry.data() + 16, 8)};
    return true;
}

bool PstBTree::writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t pageType,
                          uint8_t level, const std::vector<Leaf>& entries, std::vector<Leaf>& parents,
                          std::vector<uint64_t>& pages)
{
    size_t entrySize = level == 0 ? leafEntrySize(pageType) : kBranchEntrySize;
    size_t perPage = kEntryArea / entrySize;
    for (size_t first = 0; first < entries.size() || first == 0; first += perPage) {
        size_t count = std::min(perPage, entries.size() - first);
        PstBytes page(pst::kPageSize, 0);
        for (size_t i = 0; i < count; ++i)
            std::copy(entries[first + i].entry.begin(), entries[first + i].entry.end(),
                      page.begin() + i * entrySize);
        page[kCount] = static_cast<uint8_t>(count);
        page[kCountMax] = static_cast<uint8_t>(perPage);
        page[kEntrySize] = static_cast<uint8_t>(entrySize);
        page[kLevel] = level;
        uint64_t offset = space.allocate(pst::kPageSize, pst::kPageSize);
        uint64_t id = nextPageId++;
        PstTrailer::sealPage(page, pageType, offset, id, true);
        if (!file.write(offset, page))
            return false;
        pages.push_back(offset);
        Leaf parent{count ? entries[first].key : 0, {}};
        putLittle(parent.entry, parent.key, 8);
        putLittle(parent.entry, id, 8);
        putLittle(parent.entry, offset, 8);
        parents.push_back(parent);
        if (entries.empty())
            break;
    }
    return true;
}

bool PstBTree::read(PstFile& file, const PstBlockRef& root, uint8_t pageType,
                    const std::function<void(const uint8_t* entry)>& visit, std::vector<uint64_t>& pages,
                    std::string& error)
{
    return readPage(file, root, pageType, 0, visit, pages, error);
}

bool PstBTree::readPage(PstFile& file, const PstBlockRef& ref, uint8_t pageType, int depth,
                        const std::function<void(const uint8_t* entry)>& visit, std::vector<uint64_t>& pages,
                        std::string& error)
{
    PstBytes page;
    if (depth > kMaxDepth || !file.read(ref.offset, pst::kPageSize, page) ||
        page[pst::kPageDataSize] != pageType ||
        getLittle(page.data() + pst::kPageDataSize + 4, 4) != pstCrc(page.data(), pst::kPageDataSize)) {
        error = "a page of the index trees is damaged";
        return false;
    }
    pages.push_back(ref.offset);
    size_t count = page[kCount];
    size_t entrySize = page[kEntrySize];
    if (entrySize == 0 || count * entrySize > kEntryArea) {
        error = "a page of the index trees is damaged";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = page.data() + i * entrySize;
        if (page[kLevel] == 0) {
            visit(entry);
            continue;
        }
        PstBlockRef child{getLittle(entry + 8, 8), getLittle(entry + 16, 8)};
        if (!readPage(file, child, pageType, depth + 1, visit, pages, error))
            return false;
    }
    return true;
}
