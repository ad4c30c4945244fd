#pragma once

#include <cstdint>

// Sizes, type codes and fixed node identifiers of the Unicode store format.
namespace pst {

constexpr uint64_t kPageSize = 512;
constexpr uint64_t kPageDataSize = 496;
constexpr uint64_t kBlockAlignment = 64;
constexpr uint64_t kBlockTrailerSize = 16;
constexpr uint64_t kMaxBlockSize = 8192;
constexpr uint64_t kMaxBlockData = kMaxBlockSize - kBlockTrailerSize;
constexpr uint64_t kHeaderSize = 0x234;

// One allocation-map page covers this much of the file, starting with itself.
constexpr uint64_t kFirstAllocationMap = 0x4400;
constexpr uint64_t kAllocationMapSpan = kPageDataSize * 8 * kBlockAlignment;
constexpr uint64_t kDensityListOffset = 0x4200;
// A page map follows every eighth allocation map.
constexpr uint64_t kPageMapEvery = 8;
// The header's free maps cover the first ranges. Past them a free map follows every
// 496th allocation map, and a free-page map every 3968th page map.
constexpr uint64_t kHeaderFreeMapRanges = 128;
constexpr uint64_t kFreeMapEvery = kPageDataSize;
constexpr uint64_t kHeaderFreePageMapRanges = 128 * 8 * kPageMapEvery;
constexpr uint64_t kFreePageMapEvery = kPageDataSize * 8 * kPageMapEvery;

enum PageType : uint8_t {
  kPageBlockTree = 0x80,
  kPageNodeTree = 0x81,
  kPageFreeMap = 0x82,
  kPagePageMap = 0x83,
  kPageAllocationMap = 0x84,
  kPageFreePageMap = 0x85,
  kPageDensityList = 0x86,
};

// The low five bits of every node identifier say what the node is.
enum NodeType : uint32_t {
  kNodeHeapItem = 0x00,
  kNodeNormalFolder = 0x02,
  kNodeSearchFolder = 0x03,
  kNodeNormalMessage = 0x04,
  kNodeAttachment = 0x05,
  kNodeAssociatedMessage = 0x08,
  kNodeHierarchyTable = 0x0D,
  kNodeContentsTable = 0x0E,
  kNodeAssociatedContentsTable = 0x0F,
  kNodeValue = 0x1F,
};

constexpr uint32_t makeNodeId(uint32_t type, uint32_t index) { return (index << 5) | type; }
constexpr uint32_t nodeType(uint32_t nodeId) { return nodeId & 0x1F; }
constexpr uint32_t nodeIndex(uint32_t nodeId) { return nodeId >> 5; }

enum WellKnownNode : uint32_t {
  kNodeMessageStore = 0x21,
  kNodeNameToIdMap = 0x61,
  kNodeNormalFolderTemplate = 0xA1,
  kNodeSearchFolderTemplate = 0xC1,
  kNodeRootFolder = 0x122,
  kNodeSearchManagementQueue = 0x1E1,
  kNodeSearchActivityList = 0x201,
  kNodeReserved1 = 0x241,
  kNodeSearchDomain = 0x261,
  kNodeSearchGathererQueue = 0x281,
  kNodeSearchGathererDescriptor = 0x2A1,
  kNodeReserved2 = 0x2E1,
  kNodeReserved3 = 0x301,
  kNodeSearchGathererFolderQueue = 0x321,
  kNodeHierarchyTableTemplate = 0x60D,
  kNodeContentsTableTemplate = 0x60E,
  kNodeAssociatedContentsTableTemplate = 0x60F,
  kNodeSearchContentsTableTemplate = 0x610,
  kNodeReceiveFolderTable = 0x62B,
  kNodeAttachmentTableTemplate = 0x671,
  kNodeRecipientTableTemplate = 0x692,
};

// Block identifiers count in fours; this bit marks blocks that hold structure, not data.
constexpr uint64_t kInternalBlock = 0x2;
constexpr uint64_t kBlockIdStep = 4;

// How the bytes of data blocks are kept: as they are, or through the byte
// substitution most files written by mail clients use. Structure blocks and
// pages are never encoded.
enum Encryption : uint8_t {
  kEncryptionNone = 0,
  kEncryptionPermute = 1,
};

enum BlockType : uint8_t {
  kBlockDataTree = 0x01,
  kBlockSubnodeTree = 0x02,
};

// Heap-on-node limits and signatures.
constexpr uint32_t kHeapMaxItem = 3580;
constexpr uint8_t kHeapSignature = 0xEC;
constexpr uint8_t kClientTable = 0x7C;
constexpr uint8_t kClientTree = 0xB5;
constexpr uint8_t kClientProperties = 0xBC;

}  // namespace pst
