/*
 * Writes trees to files in the test output directory, changes their entries and checks the tree
 * read back, the old pages it let go and how little work the write did. A map of keys to values is
 * the model: leavesOf turns it into the input of a write, and readBack rebuilds it from the file.
 * The changes listed in a test run in order on the same tree, each starting from what the one
 * before left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/pst/PstBTree.h"
#include "platform/pst/PstLayout.h"

namespace {

// The map hands out keys in rising order, and each entry comes to 24 bytes: key, value and a zero
// word.
std::vector<PstBTree::Leaf> leavesOf(const std::map<uint64_t, uint64_t>& entries) {
  std::vector<PstBTree::Leaf> leaves;
  for (const auto& [key, value] : entries) {
    PstBTree::Leaf leaf{key, {}};
    putLittle(leaf.entry, key, 8);
    putLittle(leaf.entry, value, 8);
    putLittle(leaf.entry, 0, 8);
    leaves.push_back(leaf);
  }
  return leaves;
}

// Reads with a fresh tree, so only what reached the file counts, not what the written tree still
// holds in memory.
std::map<uint64_t, uint64_t> readBack(PstFile& file, const PstBlockRef& root) {
  std::map<uint64_t, uint64_t> entries;
  PstBTree tree(pst::kPageBlockTree);
  std::string error;
  EXPECT_TRUE(tree.read(
      file, root, [&](const uint8_t* entry) { entries[getLittle(entry, 8)] = getLittle(entry + 8, 8); }, error))
      << error;
  return entries;
}

// Counts by offset, so a page rewritten in a new place counts as new.
size_t newPages(const std::vector<uint64_t>& before, const std::vector<uint64_t>& after) {
  return std::count_if(after.begin(), after.end(), [&](uint64_t offset) {
    return std::find(before.begin(), before.end(), offset) == before.end();
  });
}

// The pages a write lets go of are the old ones the tree no longer holds, each once.
void expectDroppedAreTheReplaced(const std::vector<uint64_t>& before, const PstBTree& tree) {
  std::set<uint64_t> gone(before.begin(), before.end());
  for (uint64_t offset : tree.pageOffsets()) gone.erase(offset);
  // Sorted but not made unique, so a page reported twice fails the comparison.
  std::vector<uint64_t> dropped = tree.droppedPages();
  std::sort(dropped.begin(), dropped.end());
  EXPECT_EQ(dropped, std::vector<uint64_t>(gone.begin(), gone.end()));
}

// A tree of 5,000 entries to be written to a file of its own, with the space and page numbers it takes.
struct TreeOnFile {
  explicit TreeOnFile(const char* name) {
    EXPECT_TRUE(file.create(std::string(TEST_OUTPUT_DIR) + "/" + name));
    space.startFresh();
    // Keys lie 4 apart, which leaves room for 4001 to be inserted between neighbours later.
    for (uint64_t key = 4; key < 4 * 5000; key += 4) entries[key] = key * 3;
  }

  PstFile file;
  PstAllocationMap space;
  uint64_t nextPageId = 1;
  PstBTree tree{pst::kPageBlockTree};
  std::map<uint64_t, uint64_t> entries;
};

// A change rewrites the leaf that holds it and the pages above; every other page is kept.
TEST(PstBTree, ChangesRewriteOnlyTheirPath) {
  TreeOnFile onFile("btree.pst");
  PstFile& file = onFile.file;
  PstAllocationMap& space = onFile.space;
  uint64_t& nextPageId = onFile.nextPageId;
  PstBTree& tree = onFile.tree;
  std::map<uint64_t, uint64_t>& entries = onFile.entries;
  PstBlockRef root;
  ASSERT_TRUE(tree.write(file, space, nextPageId, leavesOf(entries), root));
  EXPECT_EQ(readBack(file, root), entries);

  struct Change {
    const char* name;
    std::function<void(std::map<uint64_t, uint64_t>&)> apply;
    // Three covers a leaf, its parent and the root; five allows for two leaves, two parents and
    // the root after a split.
    size_t maxNewPages;
  };
  const Change changes[] = {
      {"nothing", [](auto&) {}, 0},
      {"one value", [](auto& e) { e[4000] = 1; }, 3},
      {"one removed", [](auto& e) { e.erase(8000); }, 3},
      {"appended at the end", [](auto& e) { e[4 * 6000] = 5; }, 3},
      {"inserted into a full leaf, splitting it and its parent", [](auto& e) { e[4001] = 6; }, 5},
      {"all but the first leaf removed, the tree one level lower", [](auto& e) { e.erase(e.upper_bound(40), e.end()); },
       1},
  };
  for (const Change& change : changes) {
    change.apply(entries);
    // Taken before the write, which changes the offsets the tree reports.
    std::vector<uint64_t> before = tree.pageOffsets();
    ASSERT_TRUE(tree.write(file, space, nextPageId, leavesOf(entries), root)) << change.name;
    EXPECT_LE(newPages(before, tree.pageOffsets()), change.maxNewPages) << change.name;
    EXPECT_EQ(readBack(file, root), entries) << change.name;
    expectDroppedAreTheReplaced(before, tree);
  }
}

// Told which keys changed, a commit asks only for the leaves of the pages that hold them,
// and the tree it writes is the whole of the entries all the same.
TEST(PstBTree, ChangedKeysAreAllItReadsAgain) {
  TreeOnFile onFile("btree-changed.pst");
  PstFile& file = onFile.file;
  PstAllocationMap& space = onFile.space;
  uint64_t& nextPageId = onFile.nextPageId;
  PstBTree& tree = onFile.tree;
  std::map<uint64_t, uint64_t>& entries = onFile.entries;
  size_t asked = 0;
  // The range takes in first but not end, and asked adds up the leaves handed out during one
  // write.
  const PstBTree::LeafRange range = [&](uint64_t first, uint64_t end) {
    std::vector<PstBTree::Leaf> leaves;
    for (const PstBTree::Leaf& leaf : leavesOf(entries))
      if (leaf.key >= first && leaf.key < end) leaves.push_back(leaf);
    asked += leaves.size();
    return leaves;
  };
  PstBlockRef root;
  // No key is named as changed here, yet the first write has to put down every entry.
  ASSERT_TRUE(tree.write(file, space, nextPageId, range, {}, root));
  EXPECT_EQ(readBack(file, root), entries);

  struct Change {
    const char* name;
    std::function<void(std::map<uint64_t, uint64_t>&)> apply;
    std::set<uint64_t> changed;
  };
  const Change changes[] = {
      {"nothing", [](auto&) {}, {}},
      {"one value", [](auto& e) { e[4000] = 1; }, {4000}},
      {"one removed", [](auto& e) { e.erase(8000); }, {8000}},
      {"appended at the end", [](auto& e) { e[4 * 6000] = 5; }, {4 * 6000}},
      {"inserted into a full leaf", [](auto& e) { e[4001] = 6; }, {4001}},
      {"two far apart", [](auto& e) { e[40] = 7, e[16000] = 8; }, {40, 16000}},
  };
  // A leaf holds 20 entries, one more for a key inserted into it.
  const size_t perLeaf = 488 / 24;
  for (const Change& change : changes) {
    change.apply(entries);
    asked = 0;
    std::vector<uint64_t> before = tree.pageOffsets();
    ASSERT_TRUE(tree.write(file, space, nextPageId, range, change.changed, root)) << change.name;
    // Bounds the leaves handed out: none for no change, 21 for one key and 42 for two far apart.
    EXPECT_LE(asked, change.changed.size() * (perLeaf + 1)) << change.name;
    EXPECT_EQ(readBack(file, root), entries) << change.name;
    expectDroppedAreTheReplaced(before, tree);
  }
}

TEST(PstBTree, EmptyTreeHasOneEmptyPage) {
  PstFile file;
  ASSERT_TRUE(file.create(std::string(TEST_OUTPUT_DIR) + "/empty-btree.pst"));
  PstAllocationMap space;
  space.startFresh();
  uint64_t nextPageId = 1;
  PstBTree tree(pst::kPageBlockTree);
  PstBlockRef root;
  ASSERT_TRUE(tree.write(file, space, nextPageId, {}, root));
  // An empty tree still needs one page for the root reference to point at, which a reader then
  // finds without entries.
  EXPECT_EQ(tree.pageOffsets().size(), 1u);
  EXPECT_TRUE(readBack(file, root).empty());
}

}  // namespace
