#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExportChecker.h"
#include "PstTestCorpus.h"
#include "platform/pst/PstBTree.h"
#include "platform/pst/PstCrc.h"
#include "platform/pst/PstHeader.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTrailer.h"
#include "platform/pst/tests/PstFileAudit.h"

// Stores as other writers leave them, made from one of ours by changing the file
// the way they would: blocks shared among nodes, reserved header bytes in use,
// allocation maps that cannot be trusted. Each is extended and read back by both
// independent readers.
namespace {

// Header fields no writer of ours interprets: reserved words, the unused identifier
// fields, the root's reserved bytes and those after the checksums.
const std::pair<size_t, size_t> kReservedHeaderRanges[] = {
    {0x10, 8}, {0x18, 8}, {0xAC, 8}, {0xB4, 4}, {0xFC, 4}, {0x202, 2}, {0x210, 36},
};
constexpr size_t kAllocationMapValidAt = 0xB4 + 68;

void sealHeader(PstBytes& header) {
  setLittle(header.data() + 4, pstCrc(header.data() + 8, 471), 4);
  setLittle(header.data() + 0x20C, pstCrc(header.data() + 8, 516), 4);
}

PstHeader readHeader(PstFile& file) {
  PstBytes bytes;
  PstHeader header;
  std::string error;
  EXPECT_TRUE(file.read(0, pst::kHeaderSize, bytes) && header.parse(bytes, error)) << error;
  return header;
}

// Changes the leaf entry of that key in one of the index trees, in place.
bool patchTreeEntry(PstFile& file, uint8_t pageType, uint64_t key, const std::function<void(uint8_t*)>& patch) {
  PstHeader header = readHeader(file);
  PstBTree tree(pageType);
  std::string error;
  if (!tree.read(
          file, pageType == pst::kPageNodeTree ? header.nodeTree : header.blockTree, [](const uint8_t*) {}, error))
    return false;
  for (uint64_t offset : tree.pageOffsets()) {
    PstBytes page;
    if (!file.read(offset, pst::kPageSize, page) || page[491] != 0) continue;
    for (size_t i = 0; i < page[488]; ++i) {
      uint8_t* entry = page.data() + i * page[490];
      if (getLittle(entry, 8) != key) continue;
      patch(entry);
      setLittle(page.data() + pst::kPageDataSize + 4, pstCrc(page.data(), pst::kPageDataSize), 4);
      return file.write(offset, page);
    }
  }
  return false;
}

// The leaf entry of that key, or an empty one.
PstBytes treeEntry(PstFile& file, uint8_t pageType, uint64_t key) {
  PstBytes found;
  patchTreeEntry(file, pageType, key, [&found](uint8_t* entry) { found.assign(entry, entry + 24); });
  return found;
}

CorpusMessage plainMessage(const std::string& subject, size_t attachmentSize) {
  CorpusMessage message = PstTestCorpus::crowdedFolder({"Inbox"}, 1, subject)[0];
  if (attachmentSize != 0)
    message.attachments = {{"data.bin", "application/octet-stream", PstTestCorpus::patternBytes(attachmentSize, 3)}};
  return message;
}

std::vector<CorpusMessage> laterMessages() {
  std::vector<CorpusMessage> later;
  for (int i = 0; i < 6; ++i) later.push_back(plainMessage("later " + std::to_string(i), 3000 + 9000 * i));
  return later;
}

// Two messages whose property blocks are one block, counted three times, as a
// writer that shares equal blocks leaves them; the header's reserved bytes carry
// values. Taking out the first message must keep the second whole, and the bytes.
TEST(PstForeignStore, SharedBlocksAndReservedHeaderBytesSurviveExtension) {
  std::string path = scratchDirectory("shared") + "/shared.pst";
  CorpusMessage twin = plainMessage("twin", 0);
  CorpusMessage other = plainMessage("other", 20000);
  uint32_t inbox = 0, first = 0, second = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Shared")) << store.error();
    ASSERT_TRUE(store.addFolder({"Inbox"}, "IPF.Note", inbox)) << store.error();
    ASSERT_TRUE(store.addMessage(inbox, twin.toPst(), &first)) << store.error();
    ASSERT_TRUE(store.addMessage(inbox, twin.toPst(), &second)) << store.error();
    ASSERT_TRUE(store.addMessage(inbox, other.toPst())) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
  }
  PstBytes header;
  uint64_t shared = 0;
  {
    PstFile file;
    ASSERT_TRUE(file.open(path));
    shared = getLittle(treeEntry(file, pst::kPageNodeTree, first).data() + 8, 8);
    ASSERT_TRUE(patchTreeEntry(file, pst::kPageNodeTree, second,
                               [shared](uint8_t* entry) { setLittle(entry + 8, shared, 8); }));
    ASSERT_TRUE(patchTreeEntry(file, pst::kPageBlockTree, shared, [](uint8_t* entry) { setLittle(entry + 18, 3, 2); }));
    ASSERT_TRUE(file.read(0, pst::kHeaderSize, header));
    uint8_t value = 0x11;
    for (const auto& [offset, size] : kReservedHeaderRanges)
      for (size_t i = 0; i < size; ++i) header[offset + i] = value++;
    sealHeader(header);
    ASSERT_TRUE(file.write(0, header));
  }
  ASSERT_EQ(checkExport(path, {twin, twin, other}), "");

  std::vector<CorpusMessage> later = laterMessages();
  {
    PstStore store;
    std::string error;
    ASSERT_TRUE(store.open(path)) << store.error();
    ASSERT_TRUE(store.removeMessage(inbox, first)) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
    ASSERT_TRUE(writeMessages(store, later, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  std::vector<CorpusMessage> expected = {twin, other};
  expected.insert(expected.end(), later.begin(), later.end());
  EXPECT_EQ(checkExport(path, expected), "");
  EXPECT_EQ(auditStoreFile(path), "");
  PstFile file;
  ASSERT_TRUE(file.open(path));
  PstBytes extended;
  ASSERT_TRUE(file.read(0, pst::kHeaderSize, extended));
  for (const auto& [offset, size] : kReservedHeaderRanges)
    EXPECT_EQ(PstBytes(extended.begin() + offset, extended.begin() + offset + size),
              PstBytes(header.begin() + offset, header.begin() + offset + size))
        << "header bytes at " << offset;
  PstBytes entry = treeEntry(file, pst::kPageBlockTree, shared);
  ASSERT_FALSE(entry.empty()) << "the shared block left the index";
  EXPECT_EQ(getLittle(entry.data() + 18, 2), 2u);
}

// A map that marks the space of a live block free, under each value the header's
// map-valid byte may hold: only 2 says the maps are sound, and even then no space a
// tree refers to is given out again.
TEST(PstForeignStore, LyingAllocationMapsNeverGiveOutLiveSpace) {
  for (uint8_t valid : {2, 1, 0}) {
    SCOPED_TRACE(static_cast<int>(valid));
    std::string path = scratchDirectory("maps" + std::to_string(valid)) + "/maps.pst";
    std::vector<CorpusMessage> first = {plainMessage("kept", 60000), plainMessage("small", 0)};
    {
      PstStore store;
      std::string error;
      ASSERT_TRUE(store.create(path, "Maps")) << store.error();
      ASSERT_TRUE(writeMessages(store, first, error)) << error;
      ASSERT_TRUE(store.commit()) << store.error();
    }
    {
      PstFile file;
      ASSERT_TRUE(file.open(path));
      PstHeader header = readHeader(file);
      PstBTree blocks(pst::kPageBlockTree);
      std::string error;
      uint64_t largest = 0, largestSize = 0;
      ASSERT_TRUE(blocks.read(
          file, header.blockTree,
          [&](const uint8_t* entry) {
            if (getLittle(entry + 16, 2) > largestSize) {
              largestSize = getLittle(entry + 16, 2);
              largest = getLittle(entry + 8, 8);
            }
          },
          error))
          << error;
      uint64_t mapOffset = pst::kFirstAllocationMap;
      PstBytes map;
      ASSERT_TRUE(file.read(mapOffset, pst::kPageSize, map));
      for (uint64_t slot = (largest - mapOffset) / pst::kBlockAlignment;
           slot < (largest + PstTrailer::blockSize(largestSize) - mapOffset) / pst::kBlockAlignment; ++slot)
        map[slot / 8] &= static_cast<uint8_t>(~(0x80 >> (slot % 8)));
      PstTrailer::sealPage(map, pst::kPageAllocationMap, mapOffset, mapOffset, false);
      ASSERT_TRUE(file.write(mapOffset, map));
      PstBytes bytes;
      ASSERT_TRUE(file.read(0, pst::kHeaderSize, bytes));
      bytes[kAllocationMapValidAt] = valid;
      sealHeader(bytes);
      ASSERT_TRUE(file.write(0, bytes));
    }
    std::vector<CorpusMessage> later = laterMessages();
    {
      PstStore store;
      std::string error;
      ASSERT_TRUE(store.open(path)) << store.error();
      ASSERT_TRUE(writeMessages(store, later, error)) << error;
      ASSERT_TRUE(store.commit()) << store.error();
    }
    first.insert(first.end(), later.begin(), later.end());
    EXPECT_EQ(checkExport(path, first), "");
    EXPECT_EQ(auditStoreFile(path), "");
  }
}

}  // namespace
