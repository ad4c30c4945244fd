#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/pst/PstAllocationMap.h"
#include "platform/pst/PstBTree.h"
#include "platform/pst/PstFile.h"
#include "platform/pst/PstHeader.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstNodeChanges.h"
#include "platform/pst/PstNodeContent.h"

// The node and block layer of a store file. New blocks and pages go after the
// end the header records, and commit() writes the header last: a writer killed at
// any point leaves the file as it was at the last commit.
class PstNodeDatabase {
 public:
  struct Node {
    uint64_t data = 0;
    uint64_t subnodes = 0;
    uint32_t parent = 0;
    // The last field of the node's index entry, where queue nodes keep their head;
    // kept as the file has it.
    uint32_t queueHead = 0;
  };

  // A new store is written beside the path and takes its place at the first commit,
  // so a file already there survives until then. Data blocks are kept as the
  // encryption says (pst::Encryption), in a new store and in one opened later.
  bool create(const std::string& path, uint8_t encryption = pst::kEncryptionNone);
  bool open(const std::string& path);
  bool commit();
  const std::string& error() const { return error_; }

  uint32_t allocateNodeId(uint32_t type);
  // Writes the node's content and replaces whatever the node held before. A caller that
  // knows which chunks changed says so in `changes`, sparing a read of the old blocks.
  bool putNode(uint32_t id, uint32_t parent, const PstNodeContent& content, const PstNodeChanges* changes = nullptr);
  bool readNode(uint32_t id, PstNodeContent& content);
  // Drops the node and the blocks only it used.
  bool removeNode(uint32_t id);
  uint32_t parentOf(uint32_t id) const;
  bool holdsNodeOfType(uint32_t type) const;

 private:
  // A block written here counts the node that uses it and the index entry itself.
  static constexpr uint16_t kBlockReferences = 2;

  struct Block {
    uint64_t offset = 0;
    uint16_t size = 0;
    // Other writers share a block among nodes; it is free only when none uses it.
    uint16_t references = 0;
  };

  bool fail(const std::string& reason);
  static PstBTree::Leaf nodeLeaf(uint32_t id, const Node& node);
  static PstBTree::Leaf blockLeaf(uint64_t id, const Block& block);
  bool writeDensityList();
  bool writeTrees();
  bool claimReferencedSpace();
  // Drops one use of the block; true when that was the last and its space is free.
  bool forget(uint64_t blockId);
  bool releaseUnreferenced();
  bool moveIntoPlace();

  // Blocks, data trees and subnode trees (PstNodeDatabaseBlocks.cpp).
  bool writeBlock(const PstBytes& data, bool internal, uint64_t& id);
  bool readBlock(uint64_t id, PstBytes& data);
  // Writes the chunks, keeping each block of the previous data (0 for none) that holds
  // the same bytes at the same place; kept blocks are added to `kept`. Without `changed`
  // the previous blocks are read to compare.
  bool writeData(const std::vector<PstBytes>& chunks, uint64_t previous, const std::set<size_t>* changed,
                 std::set<uint64_t>& kept, uint64_t& id);
  bool sameBlock(uint64_t id, const PstBytes& chunk, bool known, bool changed);
  bool dataBlockIds(uint64_t id, std::vector<uint64_t>& ids, int depth);
  // The identifiers a tree block points to and its level; false when it is none.
  bool treeEntries(uint64_t id, std::vector<uint64_t>& entries, uint8_t& level);
  bool writeDataTree(const std::vector<uint64_t>& ids, const std::vector<uint64_t>& sizes, uint64_t& id);
  // For a node of two tree levels whose caller says what changed: a branch with no changed
  // chunk, full before and after, is kept without being read. False when the previous data
  // is no such tree.
  bool writeKeepingBranches(const std::vector<PstBytes>& chunks, uint64_t previous, const std::set<size_t>& changed,
                            std::set<uint64_t>& kept, uint64_t& id, bool& written);
  // Every tree block is read at most once per node: a damaged tree that repeats one is refused.
  bool readData(uint64_t id, std::vector<PstBytes>& chunks, int depth, std::set<uint64_t>& seen);
  bool writeSubnodes(const std::vector<PstSubnode>& subnodes, uint64_t previous, const PstNodeChanges* changes,
                     std::set<uint64_t>& kept, uint64_t& id);
  // The data and nested subnode tree of each subnode the tree holds.
  bool subnodeEntries(uint64_t id, std::map<uint32_t, std::pair<uint64_t, uint64_t>>& entries, int depth);
  bool readSubnodes(uint64_t id, std::vector<PstSubnode>& subnodes, int depth, std::set<uint64_t>& seen);
  // Drops the node's blocks but those in `kept`, which its new content holds; a kept
  // tree block keeps everything below it.
  bool release(const Node& node, const std::set<uint64_t>& kept);
  // Tree blocks already in `seen` mean the tree loops.
  bool releaseData(uint64_t id, int depth, const std::set<uint64_t>& kept, std::set<uint64_t>& seen);
  bool releaseSubnodes(uint64_t id, int depth, const std::set<uint64_t>& kept, std::set<uint64_t>& seen);

  PstFile file_;
  // A file at the path of a new store, held until the new one takes its place.
  PstFile replaced_;
  // Where a new store goes at its first commit, and where it is written until then.
  std::string finalPath_;
  std::string workingPath_;
  PstHeader header_;
  PstAllocationMap space_;
  std::map<uint32_t, Node> nodes_;
  std::map<uint64_t, Block> blocks_;
  PstBTree nodeTree_{pst::kPageNodeTree};
  PstBTree blockTree_{pst::kPageBlockTree};
  // What was added, altered or dropped since the trees were last written.
  std::set<uint64_t> changedNodes_;
  std::set<uint64_t> changedBlocks_;
  // The runs no tree will point to once the next header is written.
  std::vector<std::pair<uint64_t, uint64_t>> unreferenced_;
  std::string error_;
};
