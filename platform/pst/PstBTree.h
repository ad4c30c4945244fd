#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/pst/PstAllocationMap.h"
#include "platform/pst/PstFile.h"
#include "platform/pst/PstHeader.h"

// One of the two page trees of the file: nodes by identifier, or blocks by identifier.
// Each commit writes only the pages whose entries changed; the others are kept.
class PstBTree {
 public:
  struct Leaf {
    uint64_t key;
    PstBytes entry;
  };

  explicit PstBTree(uint8_t pageType) : pageType_(pageType) {}

  // Calls back with every leaf entry below the root; false when a page is damaged.
  bool read(PstFile& file, const PstBlockRef& root, const std::function<void(const uint8_t* entry)>& visit,
            std::string& error);
  // The leaves whose keys lie in [first, last), sorted by key.
  using LeafRange = std::function<std::vector<Leaf>(uint64_t first, uint64_t last)>;

  // Writes the tree of these leaves, sorted by key, and returns its root.
  bool write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const std::vector<Leaf>& leaves,
             PstBlockRef& root);
  // The same for the leaves the range gives, where only the keys in changed
  // were added, altered or removed since the tree was last read or written:
  // the leaves of the other pages are not asked for.
  bool write(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
             const std::set<uint64_t>& changed, PstBlockRef& root);
  // Where the pages of the tree last read or written lie.
  std::vector<uint64_t> pageOffsets() const;
  // Where the pages lie that the last write put others in place of.
  const std::vector<uint64_t>& droppedPages() const { return dropped_; }

 private:
  struct Page {
    std::vector<Leaf> entries;
    uint64_t id = 0;
    uint64_t offset = 0;
  };
  using Level = std::vector<Page>;

  bool readPage(PstFile& file, const PstBlockRef& ref, int depth,
                const std::function<void(const uint8_t* entry)>& visit, std::set<uint64_t>& seen, std::string& error);
  // changed is null when any key may have changed.
  bool writeTree(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, const LeafRange& leaves,
                 const std::set<uint64_t>* changed, PstBlockRef& root);
  // The first keys of the pages written anew and of the old pages they replace go to
  // parentChanges: the entries of the level above that changed.
  bool writeLevel(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level, const LeafRange& entries,
                  const std::set<uint64_t>* changed, std::set<uint64_t>& parentChanges);
  bool writePage(PstFile& file, PstAllocationMap& space, uint64_t& nextPageId, uint8_t level, std::vector<Leaf> entries,
                 Level& written);

  uint8_t pageType_;
  // The pages of every level, leaves first, each level in key order.
  std::vector<Level> levels_;
  std::vector<uint64_t> dropped_;
};
