/*
 * Builds messages in memory and parses the resulting node content back, with no store file
 * involved. One fixture makes a message nested to a chosen depth, and a recursive checker follows
 * table rows to attachment subnodes and from there to embedded messages. Two further tests look at
 * the properties completed for a message: which given values are kept, and how a subject is split
 * into mark, prefix and rest.
 */
#include <gtest/gtest.h>

#include "platform/pst/PstLayout.h"
#include "platform/pst/PstMessageBuilder.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstTags.h"

namespace {

// The byte depends on place and seed, so data shifted by a few bytes no longer matches: seed 3
// gives 3, 14, 25.
PstBytes pattern(size_t size, uint8_t seed) {
  PstBytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed ^ (i * 13));
  return bytes;
}

// Depth counts the messages nested inside: 2 gives three messages, the outer one and two within,
// and 0 ends the recursion. Every level has its own 20000-byte file, listed before the embedded
// message.
PstMessage sample(const std::string& subject, int depth) {
  PstMessage message;
  message.properties = {PstProperty::text(pst::kTagSubject, subject), PstProperty::integer(pst::kTagMessageFlags, 1)};
  message.recipients = {{PstProperty::integer(0x0C150003, 1), PstProperty::text(0x3003001F, "to@example.com"),
                         PstProperty::text(0x5FF6001F, "a property no column names")},
                        {PstProperty::integer(0x0C150003, 2), PstProperty::text(0x3003001F, "cc@example.com")}};
  PstAttachment file;
  file.properties = {PstProperty::text(0x3704001F, "a.bin"),
                     PstProperty::binary(pst::kTagAttachDataBinary, pattern(20000, 3))};
  message.attachments.push_back(file);
  if (depth > 0) {
    PstAttachment forwarded;
    forwarded.embedded = std::make_shared<PstMessage>(sample("inner " + subject, depth - 1));
    message.attachments.push_back(forwarded);
  }
  return message;
}

PstPropertyList propertiesOf(const PstNodeContent& content) {
  PstPropertyList properties;
  EXPECT_TRUE(PstPropertyContext::parse(content, properties));
  return properties;
}

// Uses EXPECT because gtest's ASSERT can't stand in a function that returns a value. A missing
// table gives no rows, which the caller's count check then catches.
std::vector<PstTableRow> rowsOf(const PstNodeContent& content, uint32_t tableId) {
  std::vector<uint32_t> columns;
  std::vector<PstTableRow> rows;
  const PstSubnode* table = content.findSubnode(tableId);
  EXPECT_NE(table, nullptr) << std::hex << tableId;
  if (table) {
    EXPECT_TRUE(PstTableContext::parse(table->content, columns, rows));
  }
  return rows;
}

// Reads a built message back the way a reader walks it, down through its embedded messages.
void expectMessage(const PstNodeContent& content, const PstMessage& expected) {
  PstPropertyList properties = propertiesOf(content);
  // These subjects have no prefix, so the second mark character is 0 + 1.
  EXPECT_EQ(findProperty(properties, pst::kTagSubject)->text(),
            "\x01\x01" + findProperty(expected.properties, pst::kTagSubject)->text());
  EXPECT_EQ(findProperty(properties, pst::kTagMessageFlags)->number(), 1u | pst::kMessageHasAttachment);
  EXPECT_GT(findProperty(properties, pst::kTagMessageSize)->number(), 20000u);

  std::vector<PstTableRow> recipients = rowsOf(content, pst::kNodeRecipientTableTemplate);
  ASSERT_EQ(recipients.size(), expected.recipients.size());
  // Looks up what was given among the cells, so further cells in the row do not fail the test.
  for (size_t i = 0; i < recipients.size(); ++i)
    for (const PstProperty& want : expected.recipients[i])
      EXPECT_EQ(findProperty(recipients[i].cells, want.tag)->value, want.value) << std::hex << want.tag;

  std::vector<PstTableRow> attachments = rowsOf(content, pst::kNodeAttachmentTableTemplate);
  ASSERT_EQ(attachments.size(), expected.attachments.size());
  // A table row's id is also the id of the attachment's subnode, which joins the two.
  for (size_t i = 0; i < attachments.size(); ++i) {
    const PstSubnode* node = content.findSubnode(attachments[i].id);
    ASSERT_NE(node, nullptr);
    PstPropertyList attachment = propertiesOf(node->content);
    const PstAttachment& want = expected.attachments[i];
    if (!want.embedded) {
      EXPECT_EQ(findProperty(attachment, pst::kTagAttachDataBinary)->value,
                findProperty(want.properties, pst::kTagAttachDataBinary)->value);
      EXPECT_EQ(findProperty(attachments[i].cells, pst::kTagAttachSize)->number(), 20000u);
      continue;
    }
    EXPECT_EQ(findProperty(attachment, pst::kTagAttachMethod)->number(), pst::kAttachEmbeddedMessage);
    const PstProperty* object = findProperty(attachment, pst::kTagAttachDataObject);
    ASSERT_NE(object, nullptr);
    // The object's first four bytes, low byte first, give the id of the subnode under the
    // attachment that holds the embedded message.
    const PstSubnode* inner = node->content.findSubnode(static_cast<uint32_t>(getLittle(object->value.data(), 4)));
    ASSERT_NE(inner, nullptr);
    expectMessage(inner->content, *want.embedded);
  }
}

TEST(PstMessageBuilder, MessageReadsBackWithRecipientsAttachmentsAndNesting) {
  PstMessage message = sample("outer", 2);
  expectMessage(PstMessageBuilder::build(message), message);
}

TEST(PstMessageBuilder, StoreFillsInOnlyWhatIsMissing) {
  PstMessage message = sample("sized", 0);
  EXPECT_EQ(findProperty(PstMessageBuilder::completedProperties(message), pst::kTagMessageClass)->text(), "IPM.Note");
  message.properties.push_back(PstProperty::integer(pst::kTagMessageSize, 1234));
  message.properties.push_back(PstProperty::text(pst::kTagMessageClass, "IPM.Note.SMIME"));
  PstPropertyList completed = PstMessageBuilder::completedProperties(message);
  EXPECT_EQ(findProperty(completed, pst::kTagMessageSize)->number(), 1234u);
  EXPECT_EQ(findProperty(completed, pst::kTagMessageClass)->text(), "IPM.Note.SMIME");
  // With no attachments left the flags stay at the 1 that was given, without the attachment bit
  // expected of the full sample.
  message.attachments.clear();
  EXPECT_EQ(findProperty(PstMessageBuilder::completedProperties(message), pst::kTagMessageFlags)->number(), 1u);
}

// A store keeps the subject behind a mark that gives the length of its prefix, and the
// prefix and the rest of the subject beside it. A missing or empty subject gets no mark.
TEST(PstMessageBuilder, SubjectIsKeptMarkedWithItsPrefixApart) {
  // In these cases a prefix is two or three letters, a colon and a space. Four letters, digits,
  // nothing before the colon or no space after it make none, and of stacked prefixes the first
  // alone is split off.
  const struct {
    const char* subject;
    const char* prefix;
  } cases[] = {
      {"Minutes", ""},          {"Re: Minutes", "Re: "}, {"Fwd: Offer", "Fwd: "},    {"AW: WG: Termin", "AW: "},
      {"Отв: Привет", "Отв: "}, {"Привет", ""},          {"会議: 議事録", "会議: "}, {"10: agenda", ""},
      {"Re:Minutes", ""},       {"Long: words", ""},     {": colon first", ""},      {"Re: ", "Re: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject);
    PstMessage message;
    message.properties = {PstProperty::text(pst::kTagSubject, c.subject)};
    PstPropertyList properties = propertiesOf(PstMessageBuilder::build(message));
    std::string prefix = c.prefix;
    // The mark counts UTF-16 units, not bytes: "Отв: " is 5 units, giving mark 6, but takes 8
    // bytes in UTF-8. The rest of the subject is cut by bytes, as both strings are UTF-8 there.
    size_t prefixCharacters = PstProperty::text(0, prefix).value.size() / 2;
    EXPECT_EQ(findProperty(properties, pst::kTagSubject)->text(),
              std::string("\x01") + char(prefixCharacters + 1) + c.subject);
    EXPECT_EQ(findProperty(properties, 0x003D001F)->text(), prefix);
    EXPECT_EQ(findProperty(properties, 0x0E1D001F)->text(), std::string(c.subject).substr(prefix.size()));
  }
  PstMessage untitled;
  untitled.properties = {PstProperty::text(pst::kTagSubject, "")};
  PstPropertyList properties = PstMessageBuilder::completedProperties(untitled);
  EXPECT_EQ(findProperty(properties, pst::kTagSubject)->text(), "");
  EXPECT_EQ(findProperty(properties, 0x0E1D001F), nullptr);
}

}  // namespace
