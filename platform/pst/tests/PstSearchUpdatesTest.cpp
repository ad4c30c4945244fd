/*
 * Checks that a store holding a search folder appends an update to the search management queue for
 * each message added or removed, and that a store without one leaves the queue empty. PstStore
 * makes the folder and messages, while PstNodeDatabase plants the search folder and older queue
 * bytes and reads the result back. The queue's head lies in the node's index entry, not in its
 * content, so it is read and set straight in the file's pages.
 */
#include <gtest/gtest.h>

#include "platform/pst/PstBTree.h"
#include "platform/pst/PstFolder.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"
#include "platform/pst/PstTrailer.h"
#include "platform/pst/tests/PstTestFiles.h"

namespace {

// A function that returns a value cannot use gtest's fatal ASSERT, so a failed read is reported
// and the test goes on.
PstBytes searchQueue(const std::string& path) {
  PstNodeDatabase database;
  PstNodeContent content;
  EXPECT_TRUE(database.open(path) && database.readNode(pst::kNodeSearchManagementQueue, content)) << database.error();
  return content.joined();
}

// Builds one queue record by hand: fields of 2 + 2 + 4 + 4 bytes make 12, and zeros pad it to 20.
PstBytes update(uint16_t type, uint32_t folder, uint32_t message) {
  PstBytes bytes;
  putLittle(bytes, 0, 2);
  putLittle(bytes, type, 2);
  putLittle(bytes, folder, 4);
  putLittle(bytes, message, 4);
  bytes.resize(20, 0);
  return bytes;
}

// Reads, and with a value given also changes, the last field of a node's index entry
// in place, as a mail client that has worked through part of a queue leaves it.
uint32_t queueHeadInFile(const std::string& path, uint32_t nodeId, const uint32_t* newHead = nullptr) {
  PstFile file;
  PstBytes bytes;
  PstHeader header;
  std::string error;
  PstBTree tree(pst::kPageNodeTree);
  EXPECT_TRUE(file.open(path) && file.read(0, pst::kHeaderSize, bytes) && header.parse(bytes, error));
  EXPECT_TRUE(tree.read(
      file, header.nodeTree, [](const uint8_t*) {}, error))
      << error;
  for (uint64_t offset : tree.pageOffsets()) {
    PstBytes page;
    EXPECT_TRUE(file.read(offset, pst::kPageSize, page));
    // Only leaf pages, whose level byte 491 is zero, hold node entries; byte 488 counts them, and
    // each takes 32 bytes, so the last 4-byte field starts at 28.
    for (size_t i = 0; page[491] == 0 && i < page[488]; ++i) {
      uint8_t* entry = page.data() + i * 32;
      if (getLittle(entry, 4) != nodeId) continue;
      if (newHead != nullptr) {
        setLittle(entry + 28, *newHead, 4);
        // The trailer's checksum covers the entry just changed, so the page is sealed again, with
        // its own block id from byte 504 kept.
        PstTrailer::sealPage(page, pst::kPageNodeTree, offset, getLittle(page.data() + 504, 8), true);
        EXPECT_TRUE(file.write(offset, page));
      }
      return static_cast<uint32_t>(getLittle(entry + 28, 4));
    }
  }
  ADD_FAILURE() << "node " << nodeId << " is not in the index";
  return 0;
}

// A store that holds a search folder hears of every message added or taken out, behind
// the updates already queued, and the queue's head stays where the client left it.
TEST(PstSearchUpdates, SearchFoldersHearOfAddedAndRemovedMessages) {
  std::string path = testPath("searched.pst");
  uint32_t inbox = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Searched")) << store.error();
    ASSERT_TRUE(store.addFolder({"Inbox"}, "IPF.Note", inbox));
    ASSERT_TRUE(store.addMessage(inbox, note("before any search folder"))) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
  }
  EXPECT_TRUE(searchQueue(path).empty()) << "a store without search folders";

  const PstBytes earlier(40, 0xAB);
  {
    PstNodeDatabase database;
    ASSERT_TRUE(database.open(path)) << database.error();
    uint32_t searchFolder = database.allocateNodeId(pst::kNodeSearchFolder);
    ASSERT_TRUE(database.putNode(searchFolder, pst::kNodeRootFolder,
                                 PstPropertyContext::build(PstFolder(0, 0, "Unread", "").properties())));
    ASSERT_TRUE(database.putNode(pst::kNodeSearchManagementQueue, 0, PstNodeContent::fromStream(earlier)));
    ASSERT_TRUE(database.commit()) << database.error();
  }
  // The 40 older bytes fill two 20-byte records, so a head of 20 stands just past the first.
  const uint32_t head = 20;
  queueHeadInFile(path, pst::kNodeSearchManagementQueue, &head);

  uint32_t kept = 0, removed = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.open(path)) << store.error();
    ASSERT_TRUE(store.addMessage(inbox, note("kept"), &kept)) << store.error();
    ASSERT_TRUE(store.addMessage(inbox, note("removed"), &removed)) << store.error();
    ASSERT_TRUE(store.removeMessage(inbox, removed)) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
  }
  // A message added and removed before one commit still leaves both updates, in call order: 40 old
  // bytes and three records make 100.
  PstBytes expected = earlier;
  for (const PstBytes& each : {update(1, inbox, kept), update(1, inbox, removed), update(3, inbox, removed)})
    putBytes(expected, each);
  EXPECT_EQ(searchQueue(path), expected);
  EXPECT_EQ(queueHeadInFile(path, pst::kNodeSearchManagementQueue), head);
}

}  // namespace
