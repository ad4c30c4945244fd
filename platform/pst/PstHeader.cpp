/*
 * Converts the store's header between file bytes and fields. parse tests the signature, version,
 * checksum and cipher before it takes over the other fields, and keeps the raw bytes in read.
 * serialize starts from those bytes, or from zeros and fixed values for a fresh header, lays the
 * fields over them and computes the checksums last.
 */
#include "platform/pst/PstHeader.h"

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"

namespace {

constexpr uint16_t kUnicodeVersion = 23;
constexpr uint16_t kClientVersion = 19;
constexpr uint8_t kValidAllocationMap = 0x02;
// Both checksums start at kClientMagic, offset 8. The partial one covers bytes 8 to 478; the full
// one covers 8 to 523 and so ends right before its own field at 0x20C, which is 524.
constexpr size_t kPartialCrcSize = 471;
constexpr size_t kFullCrcSize = 516;

// Field offsets in the Unicode header.
enum : size_t {
  kMagic = 0,
  kPartialCrc = 4,
  kClientMagic = 8,
  kVersion = 10,
  kNextPage = 0x20,
  kUnique = 0x28,
  kNodeIndexes = 0x2C,
  kRoot = 0xB4,
  kFreeMap = 0x100,
  kFreePageMap = 0x180,
  kSentinel = 0x200,
  kCryptMethod = 0x201,
  kNextBlock = 0x204,
  kFullCrc = 0x20C,
};

// Offsets inside the root structure.
enum : size_t {
  // These count from kRoot, not from the start of the file: kBlockTreeRef is at 0xB4 + 52 = 232 in
  // the header.
  kFileEnd = 4,
  kLastAllocationMap = 12,
  kAllocationMapFree = 20,
  kNodeTreeRef = 36,
  kBlockTreeRef = 52,
  kAllocationMapValid = 68,
};

}  // namespace

PstHeader PstHeader::fresh() {
  PstHeader header;
  // Sets the counter of every node type, then three types get their own higher start. read stays
  // empty, which makes serialize build the header from nothing.
  header.nextNodeIndex.fill(0x400);
  header.nextNodeIndex[pst::kNodeSearchFolder] = 0x4000;
  header.nextNodeIndex[pst::kNodeNormalMessage] = 0x10000;
  header.nextNodeIndex[pst::kNodeAssociatedMessage] = 0x8000;
  header.allocationMapValid = kValidAllocationMap;
  return header;
}

bool PstHeader::allocationMapsValid() const { return allocationMapValid == kValidAllocationMap; }

void PstHeader::markAllocationMapsValid() { allocationMapValid = kValidAllocationMap; }

PstBytes PstHeader::serialize() const {
  bool fromFile = read.size() == pst::kHeaderSize;
  PstBytes out = fromFile ? read : PstBytes(pst::kHeaderSize, 0);
  uint8_t* at = out.data();
  if (!fromFile) {
    // The four zeros hold the place of the partial checksum, which is filled in at the end.
    const uint8_t magic[] = {'!', 'B', 'D', 'N', 0, 0, 0, 0, 'S', 'M'};
    std::copy(std::begin(magic), std::end(magic), at);
    setLittle(at + kVersion, kUnicodeVersion, 2);
    setLittle(at + kVersion + 2, kClientVersion, 2);
    at[kVersion + 4] = 1;
    at[kVersion + 5] = 1;
  }
  setLittle(at + kNextPage, nextPageId, 8);
  setLittle(at + kUnique, unique, 4);
  for (size_t i = 0; i < nextNodeIndex.size(); ++i) setLittle(at + kNodeIndexes + 4 * i, nextNodeIndex[i], 4);
  uint8_t* root = at + kRoot;
  setLittle(root + kFileEnd, fileEnd, 8);
  setLittle(root + kLastAllocationMap, lastAllocationMap, 8);
  setLittle(root + kAllocationMapFree, allocationMapFree, 8);
  setLittle(root + kNodeTreeRef, nodeTree.id, 8);
  setLittle(root + kNodeTreeRef + 8, nodeTree.offset, 8);
  setLittle(root + kBlockTreeRef, blockTree.id, 8);
  setLittle(root + kBlockTreeRef + 8, blockTree.offset, 8);
  root[kAllocationMapValid] = allocationMapValid;
  // The old free maps are no longer kept; they say "all full" so that nothing trusts them.
  std::fill(at + kFreeMap, at + kFreeMap + 128, 0xFF);
  std::fill(at + kFreePageMap, at + kFreePageMap + 128, 0xFF);
  at[kSentinel] = 0x80;
  at[kCryptMethod] = encryption;
  setLittle(at + kNextBlock, nextBlockId, 8);
  // Has to follow every other field, since both sums run over them. The two checksum fields lie
  // outside both ranges, so their order between themselves does not matter.
  setLittle(at + kPartialCrc, pstCrc(at + kClientMagic, kPartialCrcSize), 4);
  setLittle(at + kFullCrc, pstCrc(at + kClientMagic, kFullCrcSize), 4);
  return out;
}

bool PstHeader::parse(const PstBytes& bytes, std::string& error) {
  // The numbers are "!BDN" and "SM" read as little-endian. The size is tested first, so a short
  // buffer is refused before any byte is read.
  if (bytes.size() < pst::kHeaderSize || getLittle(bytes.data(), 4) != 0x4E444221 ||
      getLittle(bytes.data() + kClientMagic, 2) != 0x4D53) {
    error = "not a personal store file";
    return false;
  }
  const uint8_t* at = bytes.data();
  // Tested before the checksum, because the field offsets used from here on belong to this
  // version's layout.
  if (getLittle(at + kVersion, 2) != kUnicodeVersion) {
    error = "not a Unicode store file with 512-byte pages, which cannot be extended";
    return false;
  }
  if (getLittle(at + kFullCrc, 4) != pstCrc(at + kClientMagic, kFullCrcSize)) {
    error = "the file header is damaged";
    return false;
  }
  // Set before it is tested, so an unsupported cipher leaves this one field changed; the fields
  // below change only when parse succeeds.
  encryption = at[kCryptMethod];
  if (encryption != pst::kEncryptionNone && encryption != pst::kEncryptionPermute) {
    error = "a store file encrypted with a cipher that cannot be extended";
    return false;
  }
  nextPageId = getLittle(at + kNextPage, 8);
  nextBlockId = getLittle(at + kNextBlock, 8);
  unique = static_cast<uint32_t>(getLittle(at + kUnique, 4));
  for (size_t i = 0; i < nextNodeIndex.size(); ++i)
    nextNodeIndex[i] = static_cast<uint32_t>(getLittle(at + kNodeIndexes + 4 * i, 4));
  const uint8_t* root = at + kRoot;
  fileEnd = getLittle(root + kFileEnd, 8);
  lastAllocationMap = getLittle(root + kLastAllocationMap, 8);
  allocationMapFree = getLittle(root + kAllocationMapFree, 8);
  nodeTree = {getLittle(root + kNodeTreeRef, 8), getLittle(root + kNodeTreeRef + 8, 8)};
  blockTree = {getLittle(root + kBlockTreeRef, 8), getLittle(root + kBlockTreeRef + 8, 8)};
  allocationMapValid = root[kAllocationMapValid];
  // Cut to exactly the header size even when more bytes were passed, because serialize reuses read
  // only at that size.
  read.assign(bytes.begin(), bytes.begin() + pst::kHeaderSize);
  return true;
}
