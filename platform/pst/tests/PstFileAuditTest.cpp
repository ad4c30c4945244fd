/*
 * Grows one store to 72 messages, in six sessions of three commits, and audits the file after
 * creation and after each commit. Folder paths repeat after three sessions, so the later ones add
 * to folders that already exist. The audits after commits read the file while the store is still
 * open.
 */
#include <gtest/gtest.h>

#include "PstFileAudit.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

namespace {

// The index sets the body's length and the attachment's fill byte, so sizes vary between messages:
// index 10 gives a body of 870 characters.
PstMessage messageWith(size_t attachmentSize, int index) {
  PstMessage message;
  message.properties = {PstProperty::text(pst::kTagSubject, "Audit " + std::to_string(index)),
                        PstProperty::text(0x1000001F, std::string(500 + index * 37, 'b'))};
  PstAttachment attachment;
  attachment.properties = {PstProperty::binary(pst::kTagAttachDataBinary, PstBytes(attachmentSize, uint8_t(index)))};
  message.attachments.push_back(attachment);
  return message;
}

// Space is marked, freed and taken again correctly over many sessions: what the maps
// say is in use is exactly what the trees point to.
TEST(PstFileAudit, MapsMatchWhatIsInUseAfterEverySession) {
  std::string path = std::string(TEST_OUTPUT_DIR) + "/audit.pst";
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Audit")) << store.error();
  }
  EXPECT_EQ(auditStoreFile(path), "") << "new store";
  int index = 0;
  for (int session = 0; session < 6; ++session) {
    PstStore store;
    ASSERT_TRUE(store.open(path)) << store.error();
    uint32_t folder = 0;
    ASSERT_TRUE(store.addFolder({"Inbox", "Session " + std::to_string(session % 3)}, "IPF.Note", folder));
    for (int commit = 0; commit < 3; ++commit) {
      for (int i = 0; i < 4; ++i, ++index)
        ASSERT_TRUE(store.addMessage(folder, messageWith(index % 3 == 0 ? 300000 : 2000, index))) << store.error();
      ASSERT_TRUE(store.commit()) << store.error();
      EXPECT_EQ(auditStoreFile(path), "") << "session " << session << ", commit " << commit;
    }
  }
}

}  // namespace
