#include "platform/outlook/EmlItemImport.h"
#include "platform/outlook/MsgFileReader.h"
#include "platform/outlook/MsgFileWriter.h"
#include "platform/outlook/tests/win32/Base64Lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Attached messages come in as message/rfc822 parts or as attached .eml and
// .msg files; each becomes an item embedded in its attachment, read from the
// attached bytes as they came, which the attachment keeps.
namespace {

namespace fs = std::filesystem;

// The inner message's header is folded and its body is 8-bit Latin-1, both of
// which a rewrite would change.
const std::string inner =
    "From: Dach Roth <angebot@dachroth.example>\r\n"
    "To: hugo@kaimauer.example\r\n"
    "Subject: Offer for the\r\n roof\r\n"
    "Content-Type: text/plain; charset=iso-8859-1\r\n"
    "Content-Transfer-Encoding: 8bit\r\n\r\n"
    "Gr\xFC\xDF Gott.\r\n";

std::string innerMessage() { return inner; }

std::string innerMessageFile() {
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(inner.begin(), inner.end()), item);
  fs::path path = fs::path(TEST_OUTPUT_DIR) / "attached-inner.msg";
  MsgFileWriter::save(item, path.wstring());
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string forwarding(const std::string& partHeader, const std::string& partBody, const std::string& boundary = "b") {
  return "From: hugo@kaimauer.example\r\nTo: board@allotment.example\r\nSubject: Fwd\r\n"
         "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" +
         boundary +
         "\"\r\n\r\n"
         "--" +
         boundary +
         "\r\nContent-Type: text/plain\r\n\r\nSee the attachment.\r\n"
         "--" +
         boundary + "\r\n" + partHeader + "\r\n\r\n" + partBody + "\r\n--" + boundary + "--\r\n";
}

std::string notAMessageFile() { return "not a message file"; }

struct AttachedCase {
  const char* name;
  const char* partHeader;
  bool base64Encoded;
  std::string (*attachedBytes)();
  bool embedded;
};

void PrintTo(const AttachedCase& c, std::ostream* out) { *out << c.name; }

const AttachedCase attachedCases[] = {
    {"rfc822_8bit", "Content-Type: message/rfc822", false, innerMessage, true},
    {"rfc822_base64", "Content-Type: message/rfc822\r\nContent-Transfer-Encoding: base64", true, innerMessage, true},
    {"eml_file", "Content-Type: application/octet-stream; name=offer.EML\r\nContent-Transfer-Encoding: base64", true,
     innerMessage, true},
    {"msg_file", "Content-Type: application/vnd.ms-outlook; name=offer.msg\r\nContent-Transfer-Encoding: base64", true,
     innerMessageFile, true},
    {"msg_name_without_message_file",
     "Content-Type: application/octet-stream; name=offer.msg\r\nContent-Transfer-Encoding: base64", true,
     notAMessageFile, false},
};

class AttachedMessage : public testing::TestWithParam<AttachedCase> {};

TEST_P(AttachedMessage, IsEmbeddedFromTheBytesAsTheyCame) {
  const AttachedCase& c = GetParam();
  std::string attached = c.attachedBytes();
  std::string eml = forwarding(c.partHeader, c.base64Encoded ? Base64Lines(attached) : attached);
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(eml.begin(), eml.end()), item);
  ASSERT_EQ(1u, item.attachments.size());
  const StoreAttachment& attachment = item.attachments.front();
  EXPECT_EQ(attached, std::string(attachment.data.begin(), attachment.data.end()));
  ASSERT_EQ(c.embedded, attachment.embedded != nullptr);
  if (!c.embedded) return;
  const StoreItem& embedded = *attachment.embedded;
  EXPECT_EQ(L"Offer for the roof", embedded.subject);
  EXPECT_EQ(L"angebot@dachroth.example", embedded.senderAddress);
  EXPECT_EQ(L"Gr\u00FC\u00DF Gott.\r\n", embedded.textBody);
  EXPECT_NE(std::wstring::npos, embedded.transportHeaders.find(L"Subject: Offer for the\r\n roof\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Parts, AttachedMessage, testing::ValuesIn(attachedCases),
                         [](const testing::TestParamInfo<AttachedCase>& info) { return std::string(info.param.name); });

// Messages nested far deeper than any client nests them are embedded down to
// a bound; below it the attached message stays a file with its bytes.
TEST(AttachedMessageNesting, StopsEmbeddingAtTheDeepestLevel) {
  std::string eml = inner;
  for (int level = 0; level < 40; ++level)
    eml = forwarding("Content-Type: message/rfc822", eml, "level" + std::to_string(level));
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(eml.begin(), eml.end()), item);
  const StoreItem* level = &item;
  int embedded = 0;
  while (level->attachments.size() == 1 && level->attachments.front().embedded != nullptr) {
    level = level->attachments.front().embedded.get();
    ++embedded;
  }
  EXPECT_EQ(StoreAttachment::deepestEmbedding, embedded);
  ASSERT_EQ(1u, level->attachments.size());
  EXPECT_FALSE(level->attachments.front().data.empty());
}

// The X-Mailer fields of the message and of both messages it embeds are
// named properties of the file, found again through its name mapping.
TEST(AttachedMessageFile, KeepsEachMessagesMailerByName) {
  fs::path source = fs::path(TESTDATA_DIR) / "email-messages" / "30-forwarded-as-attachments.eml";
  fs::path saved = fs::path(TEST_OUTPUT_DIR) / "attached-mailers.msg";
  StoreItem item, reread;
  EmlItemImport::load(source.wstring(), item);
  MsgFileWriter::save(item, saved.wstring());
  MsgFileReader::load(saved.wstring(), reread);
  EXPECT_EQ(L"Quillmail 4.2 (build 1187)", reread.mailer);
  ASSERT_EQ(2u, reread.attachments.size());
  for (const StoreAttachment& attachment : reread.attachments) {
    ASSERT_NE(nullptr, attachment.embedded);
    EXPECT_EQ(L"Tallyware Mail 2.0", attachment.embedded->mailer);
  }
}

}  // namespace
