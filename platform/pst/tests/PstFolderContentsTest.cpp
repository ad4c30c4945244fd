#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstMessageBuilder.h"
#include "platform/pst/PstNodeDatabase.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTableContext.h"
#include "platform/pst/PstTags.h"
#include "platform/pst/tests/PstFileAudit.h"
#include "platform/pst/tests/PstTestFiles.h"

namespace {

// Subjects long and short, so that the rows fill heap pages at an uneven pace, a
// recipient list too long for the heap now and then, and every third message read.
PstMessage messageOf(int i) {
  PstMessage message = note("Message " + std::to_string(i) + " " + std::string(i * 37 % 400, 'a' + i % 26));
  std::string to = i % 211 == 3 ? std::string(2500, 'r') : "Ann Smith";
  message.properties.push_back(PstProperty::text(0x0E04001F, to));
  message.properties.push_back(PstProperty::integer(pst::kTagMessageFlags, i % 3 == 0 ? pst::kMessageRead : 0));
  return message;
}

struct Stored {
  uint32_t id;
  int message;
};

// Many commits into one folder over two sessions, a message removed between them:
// the folder's contents table, read back from the file, holds one row per message
// left, in the order they were added, each cell as the message gave it, and its
// counts say so.
TEST(PstFolderContents, ManyCommitsKeepEveryRow) {
  std::string path = testPath("many commits.pst");
  std::vector<Stored> stored;
  uint32_t inbox = 0;
  int next = 0;
  auto addBatches = [&](PstStore& store, const std::vector<int>& batches) {
    for (int batch : batches) {
      for (int i = 0; i < batch; ++i, ++next) {
        uint32_t id = 0;
        ASSERT_TRUE(store.addMessage(inbox, messageOf(next), &id)) << store.error();
        stored.push_back({id, next});
      }
      ASSERT_TRUE(store.commit()) << store.error();
    }
  };
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Many commits")) << store.error();
    ASSERT_TRUE(store.addFolder({"Inbox"}, "IPF.Note", inbox)) << store.error();
    addBatches(store, {1, 1, 2, 40, 64, 64, 300, 446, 1, 64, 64, 64, 7});
  }
  {
    PstStore store;
    ASSERT_TRUE(store.open(path)) << store.error();
    ASSERT_TRUE(store.removeMessage(inbox, stored[500].id)) << store.error();
    stored.erase(stored.begin() + 500);
    ASSERT_TRUE(store.commit()) << store.error();
    addBatches(store, {1, 64, 64, 64, 64, 64, 200, 3});
  }
  EXPECT_EQ(auditStoreFile(path), "");

  PstNodeDatabase database;
  ASSERT_TRUE(database.open(path)) << database.error();
  PstNodeContent content;
  ASSERT_TRUE(database.readNode(pst::makeNodeId(pst::kNodeContentsTable, pst::nodeIndex(inbox)), content))
      << database.error();
  EXPECT_GT(content.chunks.size(), 9u) << "the heap has a page past those its first page rates";
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> rows;
  ASSERT_TRUE(PstTableContext::parse(content, columns, rows));
  ASSERT_EQ(rows.size(), stored.size());
  size_t unread = 0;
  for (size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i].id, stored[i].id);
    PstPropertyList expected = PstMessageBuilder::completedProperties(messageOf(stored[i].message));
    size_t cells = 0;
    for (uint32_t tag : PstColumns::contents()) {
      const PstProperty* want = findProperty(expected, tag);
      const PstProperty* got = findProperty(rows[i].cells, tag);
      ASSERT_EQ(got != nullptr, want != nullptr) << std::hex << tag;
      if (want == nullptr) continue;
      EXPECT_EQ(got->value, want->value) << std::hex << tag;
      ++cells;
    }
    EXPECT_EQ(rows[i].cells.size(), cells);
    unread += stored[i].message % 3 != 0;
  }

  PstNodeContent folder;
  PstPropertyList properties;
  ASSERT_TRUE(database.readNode(inbox, folder)) << database.error();
  ASSERT_TRUE(PstPropertyContext::parse(folder, properties));
  ASSERT_TRUE(findProperty(properties, pst::kTagContentCount) && findProperty(properties, pst::kTagContentUnreadCount));
  EXPECT_EQ(findProperty(properties, pst::kTagContentCount)->number(), stored.size());
  EXPECT_EQ(findProperty(properties, pst::kTagContentUnreadCount)->number(), unread);
}

}  // namespace
