/*
 * Reads a tree of fixed-size pages from the file and writes changed versions of it without
 * overwriting old pages. read() fills levels_ with the pages it meets, and write() compares the
 * new entries against them level by level, from the leaves up to the first level with a single
 * page, which is the root. Each page replaced gets a new identifier and place, so its parent's
 * entry changes as well; parentChanges carries those keys upward. The places of replaced pages are
 * collected in dropped_, and their space is not released here.
 */
#include "platform/pst/PstBTree.h"

#include <algorithm>

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

namespace {

constexpr size_t kEntryArea = 488;
constexpr size_t kBranchEntrySize = 24;
constexpr int kMaxDepth = 16;

// Offsets of the one-byte fields that follow the entry area in a page.
enum : size_t { kCount = 488, kCountMax = 489, kEntrySize = 490, kLevel = 491 };

// Comparing the bytes covers the key too in entries read from a page and in branch entries, which
// begin with it.
bool sameEntries(const std::vector<PstBTree::Leaf>& a, const std::vector<PstBTree::Leaf>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.entry == y.entry; });
}

// Past every key a tree holds: identifiers never reach it.
constexpr uint64_t kBeyondEveryKey = ~uint64_t(0);

// The leaves of a sorted list with keys in [first, end).
PstBTree::LeafRange sliceOf(const std::vector<PstBTree::Leaf>& leaves) {
  // The list is held by reference, so it must outlive the returned function.
  return [&leaves](uint64_t first, uint64_t end) {
    auto byKey = [](const PstBTree::Leaf& leaf, uint64_t key) { return leaf.key < key; };
    auto from = std::lower_bound(leaves.begin(), leaves.end(), first, byKey);
    // The end is exclusive, so the largest key value stands for no upper limit instead of being
    // searched for.
    auto to = end == kBeyondEveryKey ? leaves.end() : std::lower_bound(from, leaves.end(), end, byKey);
    return std::vector<PstBTree::Leaf>(from, to);
  };
}

}  // namespace

// The visitor may already have seen entries when damage is found further on, so a caller must
// discard them on false. The pointer it gets is valid only during the call.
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
  // The depth limit bounds the recursion, and the set of offsets refuses a page reached by two
  // paths. The checksum covers the page up to its trailer.
  if (depth > kMaxDepth || !seen.insert(ref.offset).second || !file.read(ref.offset, pst::kPageSize, page) ||
      page[pst::kPageDataSize] != pageType_ ||
      getLittle(page.data() + pst::kPageDataSize + 4, 4) != pstCrc(page.data(), pst::kPageDataSize)) {
    error = "a page of the index trees is damaged";
    return false;
  }
  size_t count = page[kCount];
  size_t entrySize = page[kEntrySize];
  size_t level = page[kLevel];
  // An entry must at least hold its 8-byte key, and all entries must fit the area: 15 of 32 bytes
  // take 480 of the 488, while 16 would not fit.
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
  // Stores a copy and goes on with the local page, because reading the children adds to levels_
  // and can move what it holds.
  levels_[level].push_back(read);
  for (const Leaf& entry : read.entries) {
    if (level == 0) {
      visit(entry.entry.data());
      continue;
    }
    // A branch entry holds the first key of the child page, then the child's identifier at 8 and
    // its offset at 16.
    PstBlockRef child{getLittle(entry.entry.data() + 8, 8), getLittle(entry.entry.data() + 16, 8)};
    if (!readPage(file, child, depth + 1, visit, seen, error)) return false;
  }
  return true;
}

bool PstBTree::write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const std::vector<Leaf>& leaves,
                     PstBlockRef& root) {
  return writeTree(file, space, nextPageId, sliceOf(leaves), nullptr, root);
}

// levels_ must still describe the tree as last read or written. A key altered but missing from the
// set can leave its old page in place.
bool PstBTree::write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
                     const std::set<uint64_t>& changed, PstBlockRef& root) {
  return writeTree(file, space, nextPageId, leaves, &changed, root);
}

namespace {

// An empty page counts as starting at key 0, which is also the key its parent entry gets.
uint64_t firstKey(const std::vector<PstBTree::Leaf>& entries) { return entries.empty() ? 0 : entries.front().key; }

}  // namespace

// Above the leaves, the entries of a level are made from the pages below as asked
// for, and only those whose pages changed are compared.
bool PstBTree::writeTree(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
                         const std::set<uint64_t>* changed, PstBlockRef& root) {
  dropped_.clear();
  LeafRange entries = leaves;
  std::set<uint64_t> levelChanges;
  for (size_t level = 0;; ++level) {
    // A tree that has outgrown its old root gets a level on top. Such a level is packed with up to
    // 20 entries a page, so it has fewer pages than the one below and the loop ends.
    if (levels_.size() <= level) levels_.emplace_back();
    std::set<uint64_t> parentChanges;
    if (!writeLevel(file, space, nextPageId, static_cast<uint8_t>(level), entries, level == 0 ? changed : &levelChanges,
                    parentChanges))
      return false;
    if (levels_[level].size() == 1) {
      // When the tree has shrunk, the levels above the new root are no longer part of it.
      for (size_t above = level + 1; above < levels_.size(); ++above)
        for (const Page& page : levels_[above]) dropped_.push_back(page.offset);
      levels_.resize(level + 1);
      break;
    }
    levelChanges.swap(parentChanges);
    // Looks the level up by number at each call, since a reference to it would dangle once levels_
    // grows.
    entries = [this, level](uint64_t first, uint64_t end) {
      const Level& pages = levels_[level];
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
  }
  root = {levels_.back().front().id, levels_.back().front().offset};
  return true;
}

// Entries fall into the key ranges of the old pages; a range whose entries are all
// unchanged keeps its page, the others get new pages. A range none of whose keys
// changed is known to be unchanged without reading its entries, and is not visited.
bool PstBTree::writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level,
                          const LeafRange& entries, const std::set<uint64_t>* changed,
                          std::set<uint64_t>& parentChanges) {
  Level& pages = levels_[level];
  // The old first key is reported as well as the new ones, so that the parent that held the old
  // entry is visited even if no new page starts there.
  auto drop = [&](const Page& page) {
    parentChanges.insert(firstKey(page.entries));
    dropped_.push_back(page.offset);
  };
  auto replace = [&](size_t index, std::vector<Leaf> range) {
    Level made;
    // An empty range must not reach writePage(), which would write an empty page for it; the old
    // page is simply removed.
    if (!range.empty() && !writePage(file, space, nextPageId, level, std::move(range), made)) return false;
    for (const Page& page : made) parentChanges.insert(firstKey(page.entries));
    if (made.size() == 1) {
      pages[index] = std::move(made[0]);
      return true;
    }
    pages.erase(pages.begin() + index);
    pages.insert(pages.begin() + index, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    return true;
  };
  // An empty level is made again whole.
  if (pages.size() == 1 && pages[0].entries.empty()) {
    drop(pages[0]);
    pages.clear();
  }
  if (pages.empty()) {
    if (!writePage(file, space, nextPageId, level, entries(0, kBeyondEveryKey), pages)) return false;
    for (const Page& page : pages) parentChanges.insert(firstKey(page.entries));
    return true;
  }
  std::vector<size_t> touched;
  if (changed == nullptr) {
    for (size_t i = 0; i < pages.size(); ++i) touched.push_back(i);
  } else {
    for (uint64_t key : *changed) {
      // A key belongs to the last page that starts at or before it, or to the first page if it
      // precedes them all. With pages starting at 10, 40 and 70, key 45 goes to the second and key
      // 5 to the first. Keys come in order, so equal indexes are neighbours.
      auto after = std::upper_bound(pages.begin(), pages.end(), key,
                                    [](uint64_t k, const Page& page) { return k < firstKey(page.entries); });
      size_t index = after == pages.begin() ? 0 : static_cast<size_t>(after - pages.begin()) - 1;
      if (touched.empty() || touched.back() != index) touched.push_back(index);
    }
  }
  // Taken before any page is replaced, since that changes first keys. The first range starts at 0
  // and the last is open, so pages starting at 10, 40 and 70 cover [0, 40), [40, 70) and
  // everything from 70, and any new key has a page.
  std::vector<std::pair<uint64_t, uint64_t>> ranges;
  for (size_t index : touched)
    ranges.emplace_back(index == 0 ? 0 : firstKey(pages[index].entries),
                        index + 1 < pages.size() ? firstKey(pages[index + 1].entries) : kBeyondEveryKey);
  // From the last, so that replacing a page leaves the places of those before it.
  for (size_t t = touched.size(); t-- > 0;) {
    std::vector<Leaf> range = entries(ranges[t].first, ranges[t].second);
    if (sameEntries(range, pages[touched[t]].entries)) continue;
    drop(pages[touched[t]]);
    if (!replace(touched[t], std::move(range))) return false;
  }
  // Every entry is gone, but the tree still needs a page for its root to point to.
  if (pages.empty()) {
    if (!writePage(file, space, nextPageId, level, {}, pages)) return false;
    parentChanges.insert(0);
  }
  return true;
}

// Writes the entries as full pages; nothing for no entries unless the level would be empty.
bool PstBTree::writePage(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level,
                         std::vector<Leaf> entries, Level& written) {
  size_t entrySize = level == 0 ? (pageType_ == pst::kPageNodeTree ? 32 : 24) : kBranchEntrySize;
  // 15 entries of 32 bytes or 20 of 24 fit a page, so 50 node leaves make pages of 15, 15, 15 and
  // 5.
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
    // The identifier and the space are used up even if the write below fails.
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
