/*
 * Keeps the node and block indexes of a store in memory and carries changes to them into the file.
 * Opening fills both maps from the two index trees and claims the space they refer to; later edits
 * write blocks at once but alter only the maps, noting which entries changed. A commit writes the
 * affected tree pages, the allocation maps and finally the header. Space given up in between waits
 * in a list and is released only after that header is on disk. Failures return false, and most
 * leave a message for the caller to read.
 */
#include "platform/pst/PstNodeDatabase.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/pst/PstBTree.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstTrailer.h"

bool PstNodeDatabase::fail(const std::string& reason) {
  error_ = reason;
  return false;
}

bool PstNodeDatabase::create(const std::string& path, uint8_t encryption) {
  finalPath_ = path;
  workingPath_ = path + ".new";
  replaced_.close();
  // The old file stays open through `replaced_` until moveIntoPlace() closes it, so a file that
  // cannot be opened is reported now and not after all the work of writing.
  if (PstFile::exists(path) && !replaced_.open(path))
    return fail("cannot replace " + path + "; another program may have it open");
  if (!file_.create(workingPath_)) return fail("cannot create " + workingPath_);
  header_ = PstHeader::fresh();
  header_.encryption = encryption;
  space_.startFresh();
  nodes_.clear();
  blocks_.clear();
  changedNodes_.clear();
  changedBlocks_.clear();
  nodeTree_ = PstBTree(pst::kPageNodeTree);
  blockTree_ = PstBTree(pst::kPageBlockTree);
  unreferenced_.clear();
  // Zeros fill everything before the first allocation map; the density list then takes the last
  // 512 bytes of that range, 0x4200 to 0x4400. The header's place stays zero until commit().
  if (!file_.write(0, PstBytes(pst::kFirstAllocationMap, 0)) || !writeDensityList())
    return fail("cannot write " + workingPath_);
  return true;
}

// An empty density list: no page has free space worth filling.
bool PstNodeDatabase::writeDensityList() {
  PstBytes page(pst::kPageDataSize, 0);
  page[0] = 0x01;
  PstTrailer::sealPage(page, pst::kPageDensityList, pst::kDensityListOffset, pst::kDensityListOffset, true);
  return file_.write(pst::kDensityListOffset, page);
}

bool PstNodeDatabase::open(const std::string& path) {
  PstBytes bytes;
  // With no final path, commit() works on the opened file itself and moveIntoPlace() has nothing
  // to do.
  finalPath_.clear();
  if (!file_.open(path)) return fail("cannot open " + path + " for writing; another program may have it open");
  if (!file_.read(0, pst::kHeaderSize, bytes) || !header_.parse(bytes, error_))
    return fail(error_.empty() ? "not a personal store file" : error_);
  if (!space_.load(file_, header_.lastAllocationMap, header_.fileEnd, error_)) return false;
  nodes_.clear();
  blocks_.clear();
  changedNodes_.clear();
  changedBlocks_.clear();
  unreferenced_.clear();
  // The offsets must match the order in which nodeLeaf() writes an entry. The identifier takes
  // eight bytes there, of which the low four are used.
  auto visitNode = [this](const uint8_t* entry) {
    nodes_[static_cast<uint32_t>(getLittle(entry, 4))] = {getLittle(entry + 8, 8), getLittle(entry + 16, 8),
                                                          static_cast<uint32_t>(getLittle(entry + 24, 4)),
                                                          static_cast<uint32_t>(getLittle(entry + 28, 4))};
  };
  // The counterpart of blockLeaf(); its last four bytes are padding and are not read.
  auto visitBlock = [this](const uint8_t* entry) {
    blocks_[getLittle(entry, 8)] = {getLittle(entry + 8, 8), static_cast<uint16_t>(getLittle(entry + 16, 2)),
                                    static_cast<uint16_t>(getLittle(entry + 18, 2))};
  };
  // The claim must come last: it needs the complete block map and the page offsets of both trees.
  return nodeTree_.read(file_, header_.nodeTree, visitNode, error_) &&
         blockTree_.read(file_, header_.blockTree, visitBlock, error_) && claimReferencedSpace();
}

// Space is reused only where the maps say free and no tree points; maps that are
// not known to be sound are rebuilt from the trees alone.
bool PstNodeDatabase::claimReferencedSpace() {
  if (!header_.allocationMapsValid()) space_.clear();
  for (const auto& [id, block] : blocks_)
    if (!space_.claim(block.offset, PstTrailer::blockSize(block.size)))
      return fail("block " + std::to_string(id) + " lies outside the file");
  for (const PstBTree* tree : {&nodeTree_, &blockTree_})
    for (uint64_t offset : tree->pageOffsets())
      if (!space_.claim(offset, pst::kPageSize)) return fail("a page of the index trees lies outside the file");
  // Free runs are looked for only after every claim; earlier, a run could cover a block or page
  // still in use.
  space_.findFreeRuns();
  // This changes the header in memory; the file learns of it at the next commit.
  header_.markAllocationMapsValid();
  return true;
}

// Each type has its own counter. With the counter at 1024, type 4 yields (1024 << 5) | 4 = 0x8004,
// and the next call uses 1025.
uint32_t PstNodeDatabase::allocateNodeId(uint32_t type) { return pst::makeNodeId(type, header_.nextNodeIndex[type]++); }

uint32_t PstNodeDatabase::parentOf(uint32_t id) const {
  auto found = nodes_.find(id);
  return found == nodes_.end() ? 0 : found->second.parent;
}

bool PstNodeDatabase::holdsNodeOfType(uint32_t type) const {
  for (const auto& entry : nodes_)
    if (pst::nodeType(entry.first) == type) return true;
  return false;
}

// Blocks of the old content that the new content holds unchanged, at the same place,
// are kept rather than written again: appending to a large node costs what was added.
bool PstNodeDatabase::putNode(uint32_t id, uint32_t parent, const PstNodeContent& content,
                              const PstNodeChanges* changes) {
  Node node;
  Node old;
  auto existing = nodes_.find(id);
  bool replacing = existing != nodes_.end();
  if (replacing) old = existing->second;
  node.parent = parent;
  // The caller cannot supply this field, so a replaced node hands it on; for a new node it is
  // zero.
  node.queueHead = old.queueHead;
  std::set<uint64_t> kept;
  // A new node has no earlier blocks to keep, so hints about unchanged chunks would have nothing
  // to refer to.
  if (!replacing) changes = nullptr;
  // Both writes must finish before the release, because they fill `kept`, which tells release()
  // what the new content still uses. The node's entry is replaced only if all three succeed.
  if (!writeData(content.chunks, old.data, changes ? &changes->chunks : nullptr, kept, node.data) ||
      !writeSubnodes(content.subnodes, old.subnodes, changes, kept, node.subnodes) ||
      (replacing && !release(old, kept)))
    return false;
  nodes_[id] = node;
  changedNodes_.insert(id);
  return true;
}

bool PstNodeDatabase::removeNode(uint32_t id) {
  auto found = nodes_.find(id);
  if (found == nodes_.end()) return fail("node " + std::to_string(id) + " is missing");
  if (!release(found->second, {})) return false;
  nodes_.erase(found);
  // The identifier is noted though the node is gone, so that writeTrees() rebuilds the page that
  // listed it.
  changedNodes_.insert(id);
  return true;
}

bool PstNodeDatabase::release(const Node& node, const std::set<uint64_t>& kept) {
  // One set serves both the data and the subnode trees, so a tree block met twice anywhere in the
  // node is noticed.
  std::set<uint64_t> seen;
  return releaseData(node.data, 0, kept, seen) && releaseSubnodes(node.subnodes, 0, kept, seen);
}

bool PstNodeDatabase::readNode(uint32_t id, PstNodeContent& content) {
  auto found = nodes_.find(id);
  if (found == nodes_.end()) return fail("node " + std::to_string(id) + " is missing");
  // Whatever the caller passed in is discarded first; after a failed read the content may be
  // partly filled.
  content = PstNodeContent();
  std::set<uint64_t> seen;
  return readData(found->second.data, content.chunks, 0, seen) &&
         readSubnodes(found->second.subnodes, content.subnodes, 0, seen);
}

PstBTree::Leaf PstNodeDatabase::nodeLeaf(uint32_t id, const Node& node) {
  PstBTree::Leaf leaf{id, {}};
  putLittle(leaf.entry, id, 8);
  putLittle(leaf.entry, node.data, 8);
  putLittle(leaf.entry, node.subnodes, 8);
  putLittle(leaf.entry, node.parent, 4);
  putLittle(leaf.entry, node.queueHead, 4);
  return leaf;
}

// An entry is 8 + 8 + 2 + 2 + 4 = 24 bytes, the final four being zero padding.
PstBTree::Leaf PstNodeDatabase::blockLeaf(uint64_t id, const Block& block) {
  PstBTree::Leaf leaf{id, {}};
  putLittle(leaf.entry, id, 8);
  putLittle(leaf.entry, block.offset, 8);
  putLittle(leaf.entry, block.size, 2);
  putLittle(leaf.entry, block.references, 2);
  putLittle(leaf.entry, 0, 4);
  return leaf;
}

// Only the pages that hold a node or block changed since the last commit are
// rebuilt, so a commit costs what changed, not what the store holds.
bool PstNodeDatabase::writeTrees() {
  auto nodeLeaves = [this](uint64_t first, uint64_t end) {
    std::vector<PstBTree::Leaf> leaves;
    // Tree keys have 64 bits and node identifiers 32. Without the clamp a bound of 0x100000000
    // would be cut to 0 and the scan would start at the first node. The range excludes `end`.
    for (auto at = nodes_.lower_bound(static_cast<uint32_t>(std::min<uint64_t>(first, UINT32_MAX)));
         at != nodes_.end() && at->first < end; ++at)
      leaves.push_back(nodeLeaf(at->first, at->second));
    return leaves;
  };
  auto blockLeaves = [this](uint64_t first, uint64_t end) {
    std::vector<PstBTree::Leaf> leaves;
    for (auto at = blocks_.lower_bound(first); at != blocks_.end() && at->first < end; ++at)
      leaves.push_back(blockLeaf(at->first, at->second));
    return leaves;
  };
  if (!nodeTree_.write(file_, space_, header_.nextPageId, nodeLeaves, changedNodes_, header_.nodeTree) ||
      !blockTree_.write(file_, space_, header_.nextPageId, blockLeaves, changedBlocks_, header_.blockTree))
    return false;
  // The notes are dropped only once both trees are written; after a failure they remain for
  // another attempt.
  changedNodes_.clear();
  changedBlocks_.clear();
  return true;
}

// New blocks are already written; the trees come next, then the maps, all of them on
// the disk before the header is written, and the header on the disk before the space
// of the old trees and replaced blocks may be used again.
bool PstNodeDatabase::commit() {
  if (!writeTrees() || !space_.save(file_) || !file_.sync()) return fail("cannot write the store file");
  for (const PstBTree* tree : {&nodeTree_, &blockTree_})
    for (uint64_t offset : tree->droppedPages()) unreferenced_.emplace_back(offset, pst::kPageSize);
  // The header has to state the free space as it will be after releaseUnreferenced(), which has
  // not run yet, so the waiting runs are added here. Each counts in whole 64-byte units: 100 bytes
  // count as 128.
  uint64_t freed = 0;
  for (const auto& run : unreferenced_) freed += alignUp(run.second, pst::kBlockAlignment);
  header_.fileEnd = space_.end();
  header_.lastAllocationMap = space_.lastMapOffset();
  header_.allocationMapFree = space_.freeBytes() + freed;
  ++header_.unique;
  if (!file_.write(0, header_.serialize()) || !file_.sync()) return fail("cannot write the store file header");
  // The space is handed back only now; done before the header was synced, it could be reused while
  // the header on disk still led to the old trees.
  return releaseUnreferenced() && moveIntoPlace();
}

bool PstNodeDatabase::moveIntoPlace() {
  if (finalPath_.empty()) return true;
  // Both handles are closed before the files are exchanged. The store is then opened again under
  // its final name, and clearing the path below makes later commits write in place.
  file_.close();
  replaced_.close();
  if (!PstFile::replace(workingPath_, finalPath_) || !file_.open(finalPath_))
    return fail("cannot put the new store in place of " + finalPath_);
  finalPath_.clear();
  return true;
}

bool PstNodeDatabase::releaseUnreferenced() {
  for (const auto& [offset, size] : unreferenced_) space_.release(offset, size);
  unreferenced_.clear();
  if (!space_.save(file_)) return fail("cannot write the store file");
  return true;
}

// False has two meanings here: the block is unknown, or other nodes still use it.
bool PstNodeDatabase::forget(uint64_t blockId) {
  // Bit 0 is not part of the key, so identifiers 0x14 and 0x15 find the same block.
  auto found = blocks_.find(blockId & ~uint64_t(1));
  if (found == blocks_.end()) return false;
  // Noted before the branch because both outcomes alter the block's index entry, by a lower count
  // or by its removal.
  changedBlocks_.insert(found->first);
  // A count of 3 means two users plus the index entry, so it drops to 2 and the block stays. At 2
  // the caller was the last user, and the block goes.
  if (found->second.references > kBlockReferences) {
    --found->second.references;
    return false;
  }
  // The run only joins the waiting list, since the header on disk may still lead to this block
  // until the next commit.
  unreferenced_.emplace_back(found->second.offset, PstTrailer::blockSize(found->second.size));
  blocks_.erase(found);
  return true;
}
