/*
 * Stores a node's content as blocks and reads it back. A value's chunks become data blocks, under
 * a tree of one or two levels if there are several, and its subnodes become another kind of tree
 * whose entries lead to further data and subnodes. The write methods look for blocks of the
 * previous content that still hold, reuse them and note their ids in kept. The release methods
 * walk the old trees and forget what is not in kept, so kept must be complete before they run.
 * Block contents pass through writeBlock and readBlock, which share header_, file_ and blocks_.
 */
#include "platform/pst/PstNodeDatabase.h"

#include <algorithm>

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPermutation.h"
#include "platform/pst/PstTrailer.h"

namespace {

constexpr size_t kTreeHeaderSize = 8;
constexpr size_t kDataTreeFanout = (pst::kMaxBlockData - kTreeHeaderSize) / 8;
// A leaf entry is a subnode id, a data block id and a nested tree id at 8 bytes each, so 24; a
// branch entry is a first subnode id and a block id, so 16.
constexpr size_t kLeafEntrySize = 24;
constexpr size_t kBranchEntrySize = 16;
constexpr size_t kSubnodeLeafFanout = (pst::kMaxBlockData - kTreeHeaderSize) / kLeafEntrySize;
constexpr size_t kSubnodeBranchFanout = (pst::kMaxBlockData - kTreeHeaderSize) / kBranchEntrySize;
// Subnodes nest for embedded messages; deeper than this is a loop in a damaged file.
constexpr int kMaxDepth = 32;

// In data trees level 1 lists data blocks and level 2 lists level 1 blocks; in subnode trees level
// 0 is the leaf and level 1 the branch. extra is the byte total of a data tree. The caller must
// append exactly count entries.
PstBytes treeHeader(uint8_t type, uint8_t level, size_t count, uint32_t extra) {
  PstBytes block{type, level};
  putLittle(block, count, 2);
  putLittle(block, extra, 4);
  return block;
}

}  // namespace

// The id is used up even if the write fails. Space is allocated before sealing because the trailer
// is made from the block's offset and id.
bool PstNodeDatabase::writeBlock(const PstBytes& data, bool internal, uint64_t& id) {
  id = header_.nextBlockId | (internal ? pst::kInternalBlock : 0);
  header_.nextBlockId += pst::kBlockIdStep;
  uint64_t offset = space_.allocate(PstTrailer::blockSize(data.size()), pst::kBlockAlignment);
  PstBytes block = data;
  // Only data blocks are encoded; tree blocks stay plain. Encoding comes before sealing because
  // readBlock checks the checksum against the encoded bytes and decodes afterwards.
  if (!internal && header_.encryption == pst::kEncryptionPermute) PstPermutation::encode(block.data(), block.size());
  PstTrailer::sealBlock(block, offset, id);
  if (!file_.write(offset, block)) return fail("cannot write the store file");
  // Entered only after the write succeeded. The size is that of the data alone, from which
  // readBlock works out the length on disk.
  blocks_[id] = {offset, static_cast<uint16_t>(data.size()), kBlockReferences};
  changedBlocks_.insert(id);
  return true;
}

bool PstNodeDatabase::readBlock(uint64_t id, PstBytes& data) {
  // The lowest bit of an id is ignored, so a reference that has it set finds the same block.
  auto found = blocks_.find(id & ~uint64_t(1));
  if (found == blocks_.end()) return fail("block " + std::to_string(id) + " is missing");
  const Block& block = found->second;
  if (!file_.read(block.offset, PstTrailer::blockSize(block.size), data))
    return fail("block " + std::to_string(id) + " lies past the end of the file");
  const uint8_t* trailer = data.data() + data.size() - pst::kBlockTrailerSize;
  if (getLittle(trailer, 2) != block.size || getLittle(trailer + 4, 4) != pstCrc(data.data(), block.size))
    return fail("block " + std::to_string(id) + " is damaged");
  data.resize(block.size);
  // With 8 bytes assured, callers holding an internal id can read the type, level and count, and
  // can subtract the header size without wrapping below zero.
  if ((id & pst::kInternalBlock) && data.size() < kTreeHeaderSize)
    return fail("block " + std::to_string(id) + " is damaged");
  if (!(id & pst::kInternalBlock) && header_.encryption == pst::kEncryptionPermute)
    PstPermutation::decode(data.data(), data.size());
  return true;
}

// changed holds the indexes of chunks that differ from the previous content; null means that is
// not known, and old blocks are then compared by content. Chunk i is matched with the i-th old
// data block, so a chunk inserted at the front shifts the later matches.
bool PstNodeDatabase::writeData(const std::vector<PstBytes>& chunks, uint64_t previous, const std::set<size_t>* changed,
                                std::set<uint64_t>& kept, uint64_t& id) {
  // An empty value still gets a block of its own, so its id can be read back like any other.
  if (chunks.empty()) return writeBlock({}, false, id);
  bool written = false;
  if (changed && chunks.size() > kDataTreeFanout &&
      !writeKeepingBranches(chunks, previous, *changed, kept, id, written))
    return false;
  if (written) return true;
  std::vector<uint64_t> previousIds;
  // A damaged tree may have given some ids before it failed. Without them every chunk is written
  // anew.
  if (previous != 0 && !dataBlockIds(previous, previousIds, 0)) previousIds.clear();
  std::vector<uint64_t> ids(chunks.size());
  std::vector<uint64_t> sizes(chunks.size());
  for (size_t i = 0; i < chunks.size(); ++i) {
    sizes[i] = chunks[i].size();
    if (i < previousIds.size() &&
        sameBlock(previousIds[i], chunks[i], changed != nullptr, changed && changed->count(i))) {
      ids[i] = previousIds[i];
      kept.insert(ids[i]);
    } else if (!writeBlock(chunks[i], false, ids[i])) {
      return false;
    }
  }
  if (chunks.size() == 1) {
    id = ids[0];
    return true;
  }
  return writeDataTree(ids, sizes, id);
}

// A caller that says what changed wrote the node's blocks itself and keeps what they hold.
bool PstNodeDatabase::sameBlock(uint64_t id, const PstBytes& chunk, bool known, bool changed) {
  if (known) return !changed;
  auto found = blocks_.find(id);
  if (found == blocks_.end() || found->second.size != chunk.size()) return false;
  PstBytes data;
  // A failed read only means that the block cannot be reused, so the earlier error text is put
  // back.
  std::string error = error_;
  bool same = readBlock(id, data) && data == chunk;
  error_ = error;
  return same;
}

// The data blocks a data tree points to, in order; a damaged tree gives none to keep.
bool PstNodeDatabase::dataBlockIds(uint64_t id, std::vector<uint64_t>& ids, int depth) {
  if (!(id & pst::kInternalBlock)) {
    ids.push_back(id);
    return true;
  }
  PstBytes block;
  std::string error = error_;
  bool read = depth <= 2 && readBlock(id, block) && block[0] == pst::kBlockDataTree;
  error_ = error;
  if (!read) return false;
  // The stored count is capped by what fits: a 24-byte block has room for (24 - 8) / 8 = 2 ids,
  // whatever its count says.
  size_t count = std::min<size_t>(getLittle(block.data() + 2, 2), (block.size() - kTreeHeaderSize) / 8);
  for (size_t i = 0; i < count; ++i)
    if (!dataBlockIds(getLittle(block.data() + kTreeHeaderSize + 8 * i, 8), ids, depth + 1)) return false;
  return true;
}

// Reads one tree block without going down, so that writeKeepingBranches opens only the branches it
// has to rewrite. It also returns false for a plain data block or id 0, and leaves the error text
// as it was.
bool PstNodeDatabase::treeEntries(uint64_t id, std::vector<uint64_t>& entries, uint8_t& level) {
  PstBytes block;
  std::string error = error_;
  bool read = (id & pst::kInternalBlock) && readBlock(id, block) && block[0] == pst::kBlockDataTree;
  error_ = error;
  if (!read) return false;
  level = block[1];
  size_t count = std::min<size_t>(getLittle(block.data() + 2, 2), (block.size() - kTreeHeaderSize) / 8);
  for (size_t i = 0; i < count; ++i) entries.push_back(getLittle(block.data() + kTreeHeaderSize + 8 * i, 8));
  return true;
}

// Updates a two-level tree without reading or rewriting its untouched full branches. A true result
// with written still false means the old tree has no such shape, and writeData goes on with its
// general path; a false result is a real failure.
bool PstNodeDatabase::writeKeepingBranches(const std::vector<PstBytes>& chunks, uint64_t previous,
                                           const std::set<size_t>& changed, std::set<uint64_t>& kept, uint64_t& id,
                                           bool& written) {
  std::vector<uint64_t> oldBranches;
  uint8_t level = 0;
  written = false;
  if (!treeEntries(previous, oldBranches, level) || level != 2) return true;
  if (chunks.size() > kDataTreeFanout * kDataTreeFanout) return fail("a value is too large for the store file");
  // Every branch but the last is full, as writeDataTree lays them out.
  std::vector<uint64_t> branchIds;
  uint64_t total = 0;
  for (size_t first = 0; first < chunks.size(); first += kDataTreeFanout) {
    size_t last = std::min(chunks.size(), first + kDataTreeFanout);
    size_t branch = first / kDataTreeFanout;
    uint64_t branchTotal = 0;
    for (size_t i = first; i < last; ++i) branchTotal += chunks[i].size();
    total += branchTotal;
    // Finds the first changed index in or after this branch. If a branch held 1000 chunks and
    // changed were {1500}, branch 0 to 999 would find 1500, past its end, and be untouched, while
    // branch 1000 to 1999 would not.
    auto firstChanged = changed.lower_bound(first);
    bool untouched = firstChanged == changed.end() || *firstChanged >= last;
    // The last old branch may be only partly filled, so it is not taken over whole. An earlier one
    // covers the same chunk positions as before.
    if (untouched && last - first == kDataTreeFanout && branch + 1 < oldBranches.size()) {
      branchIds.push_back(oldBranches[branch]);
      // The branch id alone is enough, because releaseData stops at a kept block and leaves the
      // data blocks below it.
      kept.insert(oldBranches[branch]);
      continue;
    }
    std::vector<uint64_t> previousIds;
    if (branch >= oldBranches.size() || !treeEntries(oldBranches[branch], previousIds, level) || level != 1)
      previousIds.clear();
    PstBytes block = treeHeader(pst::kBlockDataTree, 1, last - first, static_cast<uint32_t>(branchTotal));
    for (size_t i = first; i < last; ++i) {
      uint64_t blockId = 0;
      if (i - first < previousIds.size() && !changed.count(i)) {
        blockId = previousIds[i - first];
        kept.insert(blockId);
      } else if (!writeBlock(chunks[i], false, blockId)) {
        return false;
      }
      putLittle(block, blockId, 8);
    }
    branchIds.emplace_back();
    if (!writeBlock(block, true, branchIds.back())) return false;
  }
  PstBytes block = treeHeader(pst::kBlockDataTree, 2, branchIds.size(), static_cast<uint32_t>(total));
  for (uint64_t branch : branchIds) putLittle(block, branch, 8);
  written = true;
  return writeBlock(block, true, id);
}

// One level of the data tree holds up to a block full of identifiers; a second level covers the rest.
bool PstNodeDatabase::writeDataTree(const std::vector<uint64_t>& ids, const std::vector<uint64_t>& sizes,
                                    uint64_t& id) {
  if (ids.size() > kDataTreeFanout * kDataTreeFanout) return fail("a value is too large for the store file");
  std::vector<uint64_t> branchIds;
  uint64_t total = 0;
  for (size_t first = 0; first < ids.size(); first += kDataTreeFanout) {
    size_t last = std::min(ids.size(), first + kDataTreeFanout);
    uint64_t branchTotal = 0;
    for (size_t i = first; i < last; ++i) branchTotal += sizes[i];
    PstBytes block = treeHeader(pst::kBlockDataTree, 1, last - first, static_cast<uint32_t>(branchTotal));
    for (size_t i = first; i < last; ++i) putLittle(block, ids[i], 8);
    branchIds.emplace_back();
    if (!writeBlock(block, true, branchIds.back())) return false;
    total += branchTotal;
  }
  if (branchIds.size() == 1) {
    id = branchIds[0];
    return true;
  }
  PstBytes block = treeHeader(pst::kBlockDataTree, 2, branchIds.size(), static_cast<uint32_t>(total));
  for (uint64_t branch : branchIds) putLittle(block, branch, 8);
  return writeBlock(block, true, id);
}

// Appends the data blocks to chunks in order. A count that does not fit the block is an error
// here, not capped as in the search for reusable blocks, since a shortened value would pass for a
// whole one.
bool PstNodeDatabase::readData(uint64_t id, std::vector<PstBytes>& chunks, int depth, std::set<uint64_t>& seen) {
  PstBytes block;
  bool internal = (id & pst::kInternalBlock) != 0;
  // An internal block may be met once per seen set, which breaks loops; plain data blocks are not
  // recorded.
  if (depth > 2 || (internal && !seen.insert(id).second) || !readBlock(id, block))
    return fail(error_.empty() ? "a data tree is damaged" : error_);
  if (!(id & pst::kInternalBlock)) {
    chunks.push_back(std::move(block));
    return true;
  }
  size_t count = block.size() >= kTreeHeaderSize ? getLittle(block.data() + 2, 2) : 0;
  if (block[0] != pst::kBlockDataTree || kTreeHeaderSize + 8 * count > block.size())
    return fail("a data tree is damaged");
  for (size_t i = 0; i < count; ++i)
    if (!readData(getLittle(block.data() + kTreeHeaderSize + 8 * i, 8), chunks, depth + 1, seen)) return false;
  return true;
}

// Writes a tree of at most two levels, sorted by subnode id, and gives id 0 when there are no
// subnodes. Old blocks are looked up by subnode id, so the order in which the caller lists the
// subnodes does not matter for reuse.
bool PstNodeDatabase::writeSubnodes(const std::vector<PstSubnode>& subnodes, uint64_t previous,
                                    const PstNodeChanges* changes, std::set<uint64_t>& kept, uint64_t& id) {
  id = 0;
  if (subnodes.empty()) return true;
  std::map<uint32_t, std::pair<uint64_t, uint64_t>> before;
  if (previous != 0 && !subnodeEntries(previous, before, 0)) before.clear();
  std::vector<const PstSubnode*> sorted;
  for (const PstSubnode& subnode : subnodes) sorted.push_back(&subnode);
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->id < b->id; });
  if (sorted.size() > kSubnodeLeafFanout * kSubnodeBranchFanout)
    return fail("a message or folder holds more parts than a store file can list");
  // The address of this empty set marks a subnode that changes does not name. If that subnode has
  // no old entry either, the set goes on to writeData, which finds no old blocks and writes all
  // the chunks.
  const std::set<size_t> unchanged;
  std::vector<std::pair<uint32_t, uint64_t>> leaves;
  for (size_t first = 0; first < sorted.size(); first += kSubnodeLeafFanout) {
    size_t last = std::min(sorted.size(), first + kSubnodeLeafFanout);
    PstBytes block = treeHeader(pst::kBlockSubnodeTree, 0, last - first, 0);
    for (size_t i = first; i < last; ++i) {
      uint64_t data = 0;
      uint64_t nested = 0;
      auto was = before.find(sorted[i]->id);
      std::pair<uint64_t, uint64_t> previousIds = was == before.end() ? std::pair<uint64_t, uint64_t>() : was->second;
      const std::set<size_t>* changed = nullptr;
      if (changes) {
        auto named = changes->subnodes.find(sorted[i]->id);
        changed = named == changes->subnodes.end() ? &unchanged : &named->second;
      }
      // A subnode the caller does not name keeps its blocks whole, unread.
      if (changed == &unchanged && was != before.end()) {
        for (uint64_t keptId : {previousIds.first, previousIds.second})
          if (keptId != 0) kept.insert(keptId);
        putLittle(block, sorted[i]->id, 8);
        putLittle(block, previousIds.first, 8);
        putLittle(block, previousIds.second, 8);
        continue;
      }
      // Nested subnodes belong to embedded messages, which a caller's changes do not describe.
      if (!writeData(sorted[i]->content.chunks, previousIds.first, changed, kept, data) ||
          !writeSubnodes(sorted[i]->content.subnodes, previousIds.second, nullptr, kept, nested))
        return false;
      putLittle(block, sorted[i]->id, 8);
      putLittle(block, data, 8);
      putLittle(block, nested, 8);
    }
    // The sort makes the first id the lowest in the leaf, and the branch block lists each leaf
    // under it.
    leaves.emplace_back(sorted[first]->id, 0);
    if (!writeBlock(block, true, leaves.back().second)) return false;
  }
  if (leaves.size() == 1) {
    id = leaves[0].second;
    return true;
  }
  PstBytes block = treeHeader(pst::kBlockSubnodeTree, 1, leaves.size(), 0);
  for (const auto& [firstId, leafId] : leaves) {
    putLittle(block, firstId, 8);
    putLittle(block, leafId, 8);
  }
  return writeBlock(block, true, id);
}

// Maps each subnode id to its data id and nested tree id. Nested trees are not entered, so depth 1
// is enough. After a failure entries may be partly filled, which is why writeSubnodes clears it.
bool PstNodeDatabase::subnodeEntries(uint64_t id, std::map<uint32_t, std::pair<uint64_t, uint64_t>>& entries,
                                     int depth) {
  PstBytes block;
  std::string error = error_;
  bool read = depth <= 1 && readBlock(id, block) && block[0] == pst::kBlockSubnodeTree;
  error_ = error;
  if (!read) return false;
  bool leaf = block[1] == 0;
  size_t entrySize = leaf ? kLeafEntrySize : kBranchEntrySize;
  size_t count = std::min<size_t>(getLittle(block.data() + 2, 2), (block.size() - kTreeHeaderSize) / entrySize);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = block.data() + kTreeHeaderSize + entrySize * i;
    if (leaf)
      entries[static_cast<uint32_t>(getLittle(entry, 4))] = {getLittle(entry + 8, 8), getLittle(entry + 16, 8)};
    else if (!subnodeEntries(getLittle(entry + 8, 8), entries, depth + 1))
      return false;
  }
  return true;
}

// depth counts tree levels and nesting together: below a branch block at depth 0 the leaves are at
// depth 1 and the trees nested in them at depth 2. An id of 0 stands for no subnodes.
bool PstNodeDatabase::readSubnodes(uint64_t id, std::vector<PstSubnode>& subnodes, int depth,
                                   std::set<uint64_t>& seen) {
  if (id == 0) return true;
  PstBytes block;
  if (depth > kMaxDepth || !seen.insert(id).second || !readBlock(id, block))
    return fail(error_.empty() ? "a subnode tree is damaged" : error_);
  size_t count = block.size() >= kTreeHeaderSize ? getLittle(block.data() + 2, 2) : 0;
  bool leaf = block[1] == 0;
  size_t entrySize = leaf ? kLeafEntrySize : kBranchEntrySize;
  if (block[0] != pst::kBlockSubnodeTree || kTreeHeaderSize + entrySize * count > block.size())
    return fail("a subnode tree is damaged");
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = block.data() + kTreeHeaderSize + entrySize * i;
    if (!leaf) {
      if (!readSubnodes(getLittle(entry + 8, 8), subnodes, depth + 1, seen)) return false;
      continue;
    }
    PstSubnode subnode;
    subnode.id = static_cast<uint32_t>(getLittle(entry, 4));
    // The data tree starts again at depth 0 because it has its own limit of two levels, but it
    // shares seen with the subnode trees.
    if (!readData(getLittle(entry + 8, 8), subnode.content.chunks, 0, seen) ||
        !readSubnodes(getLittle(entry + 16, 8), subnode.content.subnodes, depth + 1, seen))
      return false;
    subnodes.push_back(std::move(subnode));
  }
  return true;
}

// A tree block still used by another node keeps what it points to.
bool PstNodeDatabase::releaseData(uint64_t id, int depth, const std::set<uint64_t>& kept, std::set<uint64_t>& seen) {
  if (kept.count(id)) return true;
  if (!(id & pst::kInternalBlock)) {
    forget(id);
    return true;
  }
  PstBytes block;
  // The block is read before it is forgotten, because its entries are still needed to reach the
  // children.
  if (depth > 2 || !seen.insert(id).second || !readBlock(id, block)) return fail("a data tree is damaged");
  if (!forget(id)) return true;
  size_t count = std::min<size_t>(getLittle(block.data() + 2, 2), (block.size() - kTreeHeaderSize) / 8);
  for (size_t i = 0; i < count; ++i)
    if (!releaseData(getLittle(block.data() + kTreeHeaderSize + 8 * i, 8), depth + 1, kept, seen)) return false;
  return true;
}

// Follows both ids of each leaf entry, the data tree and the nested subnodes, with the same kept
// and seen sets throughout. As in releaseData, the children are left alone when forget reports the
// block still in use.
bool PstNodeDatabase::releaseSubnodes(uint64_t id, int depth, const std::set<uint64_t>& kept,
                                      std::set<uint64_t>& seen) {
  if (id == 0 || kept.count(id)) return true;
  PstBytes block;
  if (depth > kMaxDepth || !seen.insert(id).second || !readBlock(id, block)) return false;
  if (!forget(id)) return true;
  bool leaf = block[1] == 0;
  size_t entrySize = leaf ? kLeafEntrySize : kBranchEntrySize;
  size_t count = std::min<size_t>(getLittle(block.data() + 2, 2), (block.size() - kTreeHeaderSize) / entrySize);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = block.data() + kTreeHeaderSize + entrySize * i;
    bool released = leaf ? releaseData(getLittle(entry + 8, 8), 0, kept, seen) &&
                               releaseSubnodes(getLittle(entry + 16, 8), depth + 1, kept, seen)
                         : releaseSubnodes(getLittle(entry + 8, 8), depth + 1, kept, seen);
    if (!released) return false;
  }
  return true;
}
