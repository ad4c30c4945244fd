#include "platform/pst/PstBTree.h"

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

namespace {

constexpr size_t kEntryArea = 488;
constexpr size_t kBranchEntrySize = 24;
constexpr int kMaxDepth = 16;

enum : size_t { kCount = 488, kCountMax = 489, kEntrySize = 490, kLevel = 491 };

bool sameEntries(const std::vector<PstBTree::Leaf>& a, const std::vector<PstBTree::Leaf>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.entry == y.entry; });
}

}  // namespace

bool PstBTree::read(PstFile& file, const PstBlockRef& root, const std::function<void(const uint8_t* entry)>& visit,
                    std::string& error) {
  levels_.clear();
  std::set<uint64_t> seen;
  return readPage(file, root, 0, visit, seen, error);
}

// A page met twice means the tree loops; the file is damaged.
bool PstBTree::readPage(PstFile& file, const PstBlockRef& ref, int depth,
                        const std::function<void(const uint8_t* entry)>& visit, std::set<uint64_t>& seen,
                        std::string& error) {
  PstBytes page;
  if (depth > kMaxDepth || !seen.insert(ref.offset).second || !file.read(ref.offset, pst::kPageSize, page) ||
      page[pst::kPageDataSize] != pageType_ ||
      getLittle(page.data() + pst::kPageDataSize + 4, 4) != pstCrc(page.data(), pst::kPageDataSize)) {
    error = "a page of the index trees is damaged";
    return false;
  }
  size_t count = page[kCount];
  size_t entrySize = page[kEntrySize];
  size_t level = page[kLevel];
  if (entrySize < 8 || count * entrySize > kEntryArea || level > kMaxDepth) {
    error = "a page of the index trees is damaged";
    return false;
  }
  if (levels_.size() <= level) levels_.resize(level + 1);
  Page read{{}, ref.id, ref.offset};
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = page.data() + i * entrySize;
    read.entries.push_back({getLittle(entry, 8), PstBytes(entry, entry + entrySize)});
  }
  levels_[level].push_back(read);
  for (const Leaf& entry : read.entries) {
    if (level == 0) {
      visit(entry.entry.data());
      continue;
    }
    PstBlockRef child{getLittle(entry.entry.data() + 8, 8), getLittle(entry.entry.data() + 16, 8)};
    if (!readPage(file, child, depth + 1, visit, seen, error)) return false;
  }
  return true;
}

bool PstBTree::write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const std::vector<Leaf>& leaves,
                     PstBlockRef& root) {
  static const Level none;
  std::vector<Level> written;
  std::vector<Leaf> entries = leaves;
  do {
    uint8_t level = static_cast<uint8_t>(written.size());
    written.emplace_back();
    if (!writeLevel(file, space, nextPageId, level, entries, level < levels_.size() ? levels_[level] : none,
                    written.back()))
      return false;
    entries.clear();
    for (const Page& page : written.back()) {
      Leaf parent{page.entries.empty() ? 0 : page.entries.front().key, {}};
      putLittle(parent.entry, parent.key, 8);
      putLittle(parent.entry, page.id, 8);
      putLittle(parent.entry, page.offset, 8);
      entries.push_back(parent);
    }
  } while (entries.size() > 1);
  root = {written.back().front().id, written.back().front().offset};
  levels_.swap(written);
  return true;
}

// Entries fall into the key ranges of the old pages; a range whose entries are all
// unchanged keeps its page, the others get new pages.
bool PstBTree::writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level,
                          const std::vector<Leaf>& entries, const Level& old, Level& written) {
  size_t next = 0;
  for (size_t i = 0; i < old.size() || (i == 0 && old.empty()); ++i) {
    bool last = i + 1 >= old.size();
    auto inRange = [&](const Leaf& entry) {
      return last || old[i + 1].entries.empty() || entry.key < old[i + 1].entries.front().key;
    };
    std::vector<Leaf> range;
    while (next < entries.size() && inRange(entries[next])) range.push_back(entries[next++]);
    if (i < old.size() && sameEntries(range, old[i].entries) && !range.empty()) {
      written.push_back(old[i]);
      continue;
    }
    if (!writePage(file, space, nextPageId, level, std::move(range), written)) return false;
  }
  if (written.empty()) return writePage(file, space, nextPageId, level, {}, written);
  return true;
}

// Writes the entries as full pages; nothing for no entries unless the level would be empty.
bool PstBTree::writePage(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level,
                         std::vector<Leaf> entries, Level& written) {
  size_t entrySize = level == 0 ? (pageType_ == pst::kPageNodeTree ? 32 : 24) : kBranchEntrySize;
  size_t perPage = kEntryArea / entrySize;
  for (size_t first = 0; first < entries.size() || (entries.empty() && first == 0 && written.empty());
       first += perPage) {
    size_t count = std::min(perPage, entries.size() - first);
    PstBytes page(pst::kPageSize, 0);
    for (size_t i = 0; i < count; ++i)
      std::copy(entries[first + i].entry.begin(), entries[first + i].entry.end(), page.begin() + i * entrySize);
    page[kCount] = static_cast<uint8_t>(count);
    page[kCountMax] = static_cast<uint8_t>(perPage);
    page[kEntrySize] = static_cast<uint8_t>(entrySize);
    page[kLevel] = level;
    Page made{std::vector<Leaf>(entries.begin() + first, entries.begin() + first + count), nextPageId++,
              space.allocate(pst::kPageSize, pst::kPageSize)};
    PstTrailer::sealPage(page, pageType_, made.offset, made.id, true);
    if (!file.write(made.offset, page)) return false;
    written.push_back(std::move(made));
    if (entries.empty()) break;
  }
  return true;
}

std::vector<uint64_t> PstBTree::pageOffsets() const {
  std::vector<uint64_t> offsets;
  for (const Level& level : levels_)
    for (const Page& page : level) offsets.push_back(page.offset);
  return offsets;
}
