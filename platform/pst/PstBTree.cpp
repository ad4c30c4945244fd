#include "platform/pst/PstBTree.h"

#include <algorithm>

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

// Past every key a tree holds: identifiers never reach it.
constexpr uint64_t kBeyondEveryKey = ~uint64_t(0);

// The leaves of a sorted list with keys in [first, end).
PstBTree::LeafRange sliceOf(const std::vector<PstBTree::Leaf>& leaves) {
  return [&leaves](uint64_t first, uint64_t end) {
    auto byKey = [](const PstBTree::Leaf& leaf, uint64_t key) { return leaf.key < key; };
    auto from = std::lower_bound(leaves.begin(), leaves.end(), first, byKey);
    auto to = end == kBeyondEveryKey ? leaves.end() : std::lower_bound(from, leaves.end(), end, byKey);
    return std::vector<PstBTree::Leaf>(from, to);
  };
}

bool changesWithin(const std::set<uint64_t>& changed, uint64_t first, uint64_t end) {
  auto found = changed.lower_bound(first);
  return found != changed.end() && (end == kBeyondEveryKey || *found < end);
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
  return writeTree(file, space, nextPageId, sliceOf(leaves), nullptr, root);
}

bool PstBTree::write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
                     const std::set<uint64_t>& changed, PstBlockRef& root) {
  return writeTree(file, space, nextPageId, leaves, &changed, root);
}

namespace {

uint64_t firstKey(const std::vector<PstBTree::Leaf>& entries) { return entries.empty() ? 0 : entries.front().key; }

}  // namespace

// Above the leaves, the entries of a level are made from the pages below as asked
// for, and only those whose pages changed are compared.
bool PstBTree::writeTree(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
                         const std::set<uint64_t>* changed, PstBlockRef& root) {
  dropped_.clear();
  std::vector<Level> written;
  LeafRange entries = leaves;
  std::set<uint64_t> levelChanges;
  do {
    uint8_t level = static_cast<uint8_t>(written.size());
    written.emplace_back();
    Level old;
    if (level < levels_.size()) old = std::move(levels_[level]);
    std::set<uint64_t> parentChanges;
    if (!writeLevel(file, space, nextPageId, level, entries, level == 0 ? changed : &levelChanges, old, written.back(),
                    parentChanges))
      return false;
    levelChanges.swap(parentChanges);
    entries = [&written, level](uint64_t first, uint64_t end) {
      const Level& pages = written[level];
      auto from = std::lower_bound(pages.begin(), pages.end(), first,
                                   [](const Page& page, uint64_t key) { return firstKey(page.entries) < key; });
      std::vector<Leaf> range;
      for (auto at = from; at != pages.end() && (end == kBeyondEveryKey || firstKey(at->entries) < end); ++at) {
        Leaf parent{firstKey(at->entries), {}};
        putLittle(parent.entry, parent.key, 8);
        putLittle(parent.entry, at->id, 8);
        putLittle(parent.entry, at->offset, 8);
        range.push_back(std::move(parent));
      }
      return range;
    };
  } while (written.back().size() > 1);
  for (size_t level = written.size(); level < levels_.size(); ++level)
    for (const Page& page : levels_[level]) dropped_.push_back(page.offset);
  root = {written.back().front().id, written.back().front().offset};
  levels_.swap(written);
  return true;
}

// Entries fall into the key ranges of the old pages; a range whose entries are all
// unchanged keeps its page, the others get new pages. A range none of whose keys
// changed is known to be unchanged without reading its entries.
bool PstBTree::writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level,
                          const LeafRange& entries, const std::set<uint64_t>* changed, Level& old, Level& written,
                          std::set<uint64_t>& parentChanges) {
  size_t visited = 0;
  for (size_t i = 0; i < old.size() || (i == 0 && old.empty()); ++i) {
    const bool last = i + 1 >= old.size() || old[i + 1].entries.empty();
    const uint64_t first = i == 0 ? 0 : old[i].entries.front().key;
    const uint64_t end = last ? kBeyondEveryKey : old[i + 1].entries.front().key;
    const bool kept = i < old.size() && !old[i].entries.empty();
    visited = i + 1;
    std::vector<Leaf> range;
    if (kept && changed != nullptr && !changesWithin(*changed, first, end)) {
      written.push_back(std::move(old[i]));
    } else if (kept && sameEntries(range = entries(first, end), old[i].entries)) {
      written.push_back(std::move(old[i]));
    } else {
      if (!kept) range = entries(first, end);
      if (i < old.size()) {
        parentChanges.insert(firstKey(old[i].entries));
        dropped_.push_back(old[i].offset);
      }
      size_t before = written.size();
      if (!writePage(file, space, nextPageId, level, std::move(range), written)) return false;
      for (size_t made = before; made < written.size(); ++made) parentChanges.insert(firstKey(written[made].entries));
    }
    // The pages after an empty one get no entries.
    if (last) break;
  }
  for (size_t i = visited; i < old.size(); ++i) {
    parentChanges.insert(firstKey(old[i].entries));
    dropped_.push_back(old[i].offset);
  }
  if (written.empty()) {
    if (!writePage(file, space, nextPageId, level, {}, written)) return false;
    parentChanges.insert(0);
  }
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
