#include "platform/outlook/EmlItemImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A multipart that holds no part gives no attachment unless it holds text:
// an empty alternative a client left behind is no file of the message.
namespace {

std::string withPart(const std::string& partHeader, const std::string& partBody) {
  return "From: nadia@example.org\r\nTo: archive@example.org\r\nSubject: Minutes\r\n"
         "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
         "--outer\r\nContent-Type: text/plain\r\n\r\nThe minutes.\r\n"
         "--outer\r\n" +
         partHeader + "\r\n\r\n" + partBody + "--outer--\r\n";
}

TEST(EmptyMultipart, GivesNoAttachmentUnlessItHoldsText) {
  const struct {
    const char* name;
    std::string eml;
    const char* kept;  // the attachment's bytes, null for none
  } cases[] = {
      {"closed at once", withPart("Content-Type: multipart/alternative; boundary=\"inner\"", "--inner--\r\n"), nullptr},
      {"blank lines", withPart("Content-Type: multipart/related; boundary=\"inner\"", "\r\n \t\r\n"), nullptr},
      {"nothing", withPart("Content-Type: multipart/mixed; boundary=\"inner\"", ""), nullptr},
      {"text without its boundary", withPart("Content-Type: multipart/mixed; boundary=\"inner\"", "Draft follows.\r\n"),
       "Draft follows."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreItem item;
    EmlItemImport::fill(std::vector<BYTE>(c.eml.begin(), c.eml.end()), item);
    if (c.kept == nullptr) {
      EXPECT_TRUE(item.attachments.empty());
      continue;
    }
    ASSERT_EQ(1u, item.attachments.size());
    std::string bytes(item.attachments[0].data.begin(), item.attachments[0].data.end());
    EXPECT_EQ(0u, bytes.find(c.kept)) << bytes;
  }
}

}  // namespace
