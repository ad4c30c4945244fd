#include <gtest/gtest.h>

#include <fstream>

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"
#include "platform/pst/tests/PstTestFiles.h"

namespace {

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
    EXPECT_NE(second.error().find("another program"), std::string::npos) << second.error();
  }
  PstStore again;
  EXPECT_TRUE(again.open(path)) << again.error();
}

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
        EXPECT_EQ(content.chunks, std::vector<PstBytes>(1)) << std::hex << node.id;
        EXPECT_TRUE(content.subnodes.empty()) << std::hex << node.id;
        break;
      case NodeKind::kFolderProperties: {
        ASSERT_TRUE(PstPropertyContext::parse(content, properties)) << std::hex << node.id;
        const PstProperty* name = findProperty(properties, pst::kTagDisplayName);
        const PstProperty* count = findProperty(properties, pst::kTagContentCount);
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

TEST(PstStore, MessageToUnknownFolderFails) {
  PstStore store;
  ASSERT_TRUE(store.create(testPath("unknown.pst"), "Unknown"));
  EXPECT_FALSE(store.addMessage(0x7FFFE2, note("lost")));
  EXPECT_FALSE(store.error().empty());
}

TEST(PstStore, OpenReportsWhyItCannot) {
  std::string path = testPath("text.pst");
  std::ofstream(path) << "This is a text file, not a store.\n";
  PstStore store;
  EXPECT_FALSE(store.open(path));
  EXPECT_EQ(store.error(), "not a personal store file");
  EXPECT_FALSE(store.open(testPath("no such file.pst")));
  EXPECT_NE(store.error().find("cannot open"), std::string::npos);
}

}  // namespace
