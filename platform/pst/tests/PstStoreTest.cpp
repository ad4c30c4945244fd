/*
 * Drives a store through PstStore and checks what a later session or another reader finds in the
 * file. The tests on folders, writers, named tags and errors use PstStore alone, with scopes
 * closing one store before the next opens the same file. The layout tests go beneath it:
 * PstNodeDatabase reads nodes by id, and the heap, property and table parsers take their content
 * apart. Two of them share kStoreNodes, so a table listed there is checked for its columns and for
 * its layout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstHeapReader.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstNodeDatabase.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTableContext.h"
#include "platform/pst/PstTags.h"
#include "platform/pst/tests/PstTestFiles.h"

namespace {

// Folder lookup ignores case in the ASCII names but not in the umlaut: "inbox" and "LISTS" match,
// "ärger" does not find "Ärger". Adding a path that exists gives back the old id instead of making
// a second folder, and Deleted Items is found without having been added.
TEST(PstStore, FoldersAreFoundAgainAfterReopening) {
  std::string path = testPath("Ordner für Ärger.pst");
  uint32_t lists = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Folders")) << store.error();
    ASSERT_TRUE(store.addFolder({"Inbox", "Lists", "Ärger"}, "IPF.Note", lists)) << store.error();
    ASSERT_TRUE(store.addMessage(lists, note("one"))) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
  }
  PstStore store;
  ASSERT_TRUE(store.open(path)) << store.error();
  uint32_t found = 0;
  ASSERT_TRUE(store.findFolder({"inbox", "LISTS", "Ärger"}, found)) << store.error();
  EXPECT_EQ(found, lists);
  uint32_t again = 0;
  ASSERT_TRUE(store.addFolder({"Inbox", "Lists", "Ärger"}, "IPF.Note", again));
  EXPECT_EQ(again, lists);
  uint32_t deleted = 0;
  EXPECT_TRUE(store.findFolder({"Deleted Items"}, deleted)) << store.error();

  uint32_t missing = 0;
  EXPECT_FALSE(store.findFolder({"Inbox", "ärger"}, missing));
  // The error must name the part of the path that was not found.
  EXPECT_NE(store.error().find("ärger"), std::string::npos) << store.error();
}

// Two writers would each drop what the other wrote: while a store is open for a
// save, new or existing, no second writer opens it; once it is let go, one can.
TEST(PstStore, NoSecondWriterWhileAStoreIsOpen) {
  std::string path = testPath("one writer.pst");
  {
    PstStore first;
    ASSERT_TRUE(first.create(path, "One writer")) << first.error();
    PstStore second;
    EXPECT_FALSE(second.open(path));
    EXPECT_FALSE(second.create(path, "Second writer"));
  }
  {
    PstStore first;
    ASSERT_TRUE(first.open(path)) << first.error();
    PstStore second;
    EXPECT_FALSE(second.open(path));
    // The lock also holds between two stores of one process, though the message speaks of another
    // program.
    EXPECT_NE(second.error().find("another program"), std::string::npos) << second.error();
  }
  PstStore again;
  EXPECT_TRUE(again.open(path)) << again.error();
}

// A named tag holds a property id in its high sixteen bits and a value type in its low ones: id
// 0x8000 with type 0x001F gives 0x8000001F. A known name must get its old id back after reopening,
// or values stored under it would no longer be found; a new name takes the next id, 0x8001 in this
// example.
TEST(PstStore, NamedTagsStayTheSameAcrossSessions) {
  std::string path = testPath("named.pst");
  const PstPropertyName mailer{{0x86, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}, true, 0, "x-mailer"};
  const PstPropertyName account{{0x08, 0x20, 0x06, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}, false, 0x8580, ""};
  uint32_t mailerTag = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Named"));
    mailerTag = store.namedTag(mailer, 0x001F);
    EXPECT_GE(mailerTag >> 16, 0x8000u);
    EXPECT_EQ(mailerTag & 0xFFFF, 0x001Fu);
    ASSERT_TRUE(store.commit());
  }
  PstStore store;
  ASSERT_TRUE(store.open(path)) << store.error();
  EXPECT_EQ(store.namedTag(mailer, 0x001F), mailerTag);
  EXPECT_EQ(store.namedTag(account, 0x001F) >> 16, (mailerTag >> 16) + 1);
}

enum class NodeKind { kEmpty, kFolderProperties, kTable };

// The columns pointer is null except for kTable, the one kind whose check reads it.
struct StoreNode {
  uint32_t id;
  NodeKind kind;
  const std::vector<uint32_t>* columns;
};

// Beyond the folders, a mail client expects the search queues and lists, the templates
// it makes folders and tables from, and the receive-folder table.
const StoreNode kStoreNodes[] = {
    {pst::kNodeNormalFolderTemplate, NodeKind::kFolderProperties, nullptr},
    {pst::kNodeSearchFolderTemplate, NodeKind::kFolderProperties, nullptr},
    {pst::kNodeSearchManagementQueue, NodeKind::kEmpty, nullptr},
    {pst::kNodeSearchActivityList, NodeKind::kEmpty, nullptr},
    {pst::kNodeSearchDomain, NodeKind::kEmpty, nullptr},
    {pst::kNodeSearchGathererQueue, NodeKind::kEmpty, nullptr},
    {pst::kNodeSearchGathererDescriptor, NodeKind::kEmpty, nullptr},
    {pst::kNodeSearchGathererFolderQueue, NodeKind::kEmpty, nullptr},
    {pst::kNodeReserved1, NodeKind::kEmpty, nullptr},
    {pst::kNodeReserved2, NodeKind::kEmpty, nullptr},
    {pst::kNodeReserved3, NodeKind::kEmpty, nullptr},
    {pst::kNodeHierarchyTableTemplate, NodeKind::kTable, &PstColumns::hierarchy()},
    {pst::kNodeContentsTableTemplate, NodeKind::kTable, &PstColumns::contents()},
    {pst::kNodeAssociatedContentsTableTemplate, NodeKind::kTable, &PstColumns::associatedContents()},
    {pst::kNodeSearchContentsTableTemplate, NodeKind::kTable, &PstColumns::contents()},
    {pst::kNodeAttachmentTableTemplate, NodeKind::kTable, &PstColumns::attachments()},
    {pst::kNodeRecipientTableTemplate, NodeKind::kTable, &PstColumns::recipients()},
    {pst::kNodeReceiveFolderTable, NodeKind::kTable, &PstColumns::receiveFolders()},
};

// No commit() follows create() here, so create() itself must put these nodes in the file.
TEST(PstStore, NewStoreHoldsTheNodesMailClientsExpect) {
  std::string path = testPath("skeleton.pst");
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Skeleton")) << store.error();
  }
  PstNodeDatabase database;
  ASSERT_TRUE(database.open(path)) << database.error();
  for (const StoreNode& node : kStoreNodes) {
    PstNodeContent content;
    ASSERT_TRUE(database.readNode(node.id, content)) << std::hex << node.id << ": " << database.error();
    PstPropertyList properties;
    std::vector<uint32_t> columns;
    std::vector<PstTableRow> rows;
    switch (node.kind) {
      case NodeKind::kEmpty:
        // An empty node still has one chunk, of no bytes, rather than no chunks.
        EXPECT_EQ(content.chunks, std::vector<PstBytes>(1)) << std::hex << node.id;
        EXPECT_TRUE(content.subnodes.empty()) << std::hex << node.id;
        break;
      case NodeKind::kFolderProperties: {
        ASSERT_TRUE(PstPropertyContext::parse(content, properties)) << std::hex << node.id;
        const PstProperty* name = findProperty(properties, pst::kTagDisplayName);
        const PstProperty* count = findProperty(properties, pst::kTagContentCount);
        // The name must be present even though its text is empty; a missing property ends the test
        // here, before the pointers are used.
        ASSERT_TRUE(name && count) << std::hex << node.id;
        EXPECT_EQ(name->text(), "");
        EXPECT_EQ(count->number(), 0u);
        break;
      }
      case NodeKind::kTable:
        ASSERT_TRUE(PstTableContext::parse(content, columns, rows)) << std::hex << node.id;
        EXPECT_EQ(columns, *node.columns) << std::hex << node.id;
        EXPECT_TRUE(rows.empty()) << std::hex << node.id;
        break;
    }
  }
}

// What a reader that finds a table's row index by its place reads: the heap's first item
// is the row index's tree header (4-byte keys and values), and the table's header names it.
std::string tableLayoutProblems(const PstNodeContent& content) {
  // The first problem comes back as text, so a caller's comparison with an empty string prints the
  // reason. Item id 0x20 is 1 shifted past five type bits: the first item of heap page 0.
  PstHeapReader heap;
  PstBytes first;
  PstBytes info;
  if (!heap.load(content.chunks, pst::kClientTable) || !heap.item(0x20, first) || !heap.item(heap.root(), info))
    return "no table heap";
  if (first.size() != 8 || first[0] != pst::kClientTree || first[1] != 4 || first[2] != 4)
    return "the first heap item is no row index";
  // The size is tested first so that bytes 10 to 13, which name the row index, lie within the
  // item; 22 bytes is the header's fixed part, before its column descriptions.
  if (info.size() < 22 || info[0] != pst::kClientTable || getLittle(info.data() + 10, 4) != 0x20)
    return "the table's header names another row index";
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> rows;
  return PstTableContext::parse(content, columns, rows) ? "" : "the table does not parse";
}

// Every table of a store with a folder tree and a message: the store's own, the folders'
// hierarchy and contents tables, and the message's recipient and attachment tables.
TEST(PstStore, EveryTableLeadsWithItsRowIndex) {
  std::string path = testPath("table layout.pst");
  uint32_t folder = 0;
  uint32_t message = 0;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Tables")) << store.error();
    ASSERT_TRUE(store.addFolder({"Inbox", "Lists"}, "IPF.Note", folder)) << store.error();
    PstMessage withParts = note("with parts");
    // One recipient and one attachment give the message the two tables counted at the end.
    withParts.recipients.push_back({PstProperty::text(pst::kTagDisplayName, "Ann")});
    withParts.attachments.push_back({{PstProperty::binary(pst::kTagAttachDataBinary, PstBytes(10, 7))}, nullptr});
    ASSERT_TRUE(store.addMessage(folder, withParts, &message)) << store.error();
    ASSERT_TRUE(store.commit()) << store.error();
  }
  PstNodeDatabase database;
  ASSERT_TRUE(database.open(path)) << database.error();
  std::vector<uint32_t> tables;
  for (const StoreNode& node : kStoreNodes)
    if (node.kind == NodeKind::kTable) tables.push_back(node.id);
  // A folder's tables share its id except for the low five type bits: a folder 0x8022 is cut to
  // 0x8020 and then takes each table type in turn.
  for (uint32_t folderId : {uint32_t(pst::kNodeRootFolder), folder})
    for (uint32_t type : {pst::kNodeHierarchyTable, pst::kNodeContentsTable, pst::kNodeAssociatedContentsTable})
      tables.push_back((folderId & ~0x1Fu) | type);
  for (uint32_t id : tables) {
    PstNodeContent content;
    ASSERT_TRUE(database.readNode(id, content)) << std::hex << id << ": " << database.error();
    EXPECT_EQ(tableLayoutProblems(content), "") << std::hex << id;
  }
  PstNodeContent messageContent;
  ASSERT_TRUE(database.readNode(message, messageContent)) << database.error();
  size_t subnodeTables = 0;
  for (const PstSubnode& subnode : messageContent.subnodes) {
    PstHeapReader heap;
    // Subnodes that are no table heap are passed over, so the count below is what keeps the test
    // from passing when no table was recognised.
    if (!heap.load(subnode.content.chunks, pst::kClientTable)) continue;
    EXPECT_EQ(tableLayoutProblems(subnode.content), "") << std::hex << subnode.id;
    ++subnodeTables;
  }
  EXPECT_EQ(subnodeTables, 2u);
}

// The low five bits of 0x7FFFE2 are 2, the type of an ordinary folder, so the call has to fail
// because the folder does not exist, not because of the id's type.
TEST(PstStore, MessageToUnknownFolderFails) {
  PstStore store;
  ASSERT_TRUE(store.create(testPath("unknown.pst"), "Unknown"));
  EXPECT_FALSE(store.addMessage(0x7FFFE2, note("lost")));
  EXPECT_FALSE(store.error().empty());
}

TEST(PstStore, OpenReportsWhyItCannot) {
  std::string path = testPath("text.pst");
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // open() reads it.
  std::ofstream(path) << "This is a text file, not a store.\n";
  PstStore store;
  EXPECT_FALSE(store.open(path));
  EXPECT_EQ(store.error(), "not a personal store file");
  // The same store object tries again after a failed open, and its error must tell of this second
  // failure.
  EXPECT_FALSE(store.open(testPath("no such file.pst")));
  EXPECT_NE(store.error().find("cannot open"), std::string::npos);
}

}  // namespace
