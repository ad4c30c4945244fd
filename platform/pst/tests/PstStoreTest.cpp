#include <gtest/gtest.h>

#include <fstream>

#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

namespace {

std::string testPath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

PstMessage note(const std::string& subject) {
  PstMessage message;
  message.properties = {PstProperty::text(pst::kTagMessageClass, "IPM.Note"),
                        PstProperty::text(pst::kTagSubject, subject)};
  return message;
}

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
