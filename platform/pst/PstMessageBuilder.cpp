/*
 * Turns a message held in memory into the chunks and subnodes of a single node. The message's
 * properties are completed first and become the node's own property context; the recipient table,
 * the attachments and the attachment table follow as subnodes. An attachment that embeds a message
 * goes back through the same build, so nesting in the input becomes nesting of subnodes. Nothing
 * is written to a file here: the caller gets the content as a value, and the given message stays
 * unchanged.
 */
#include "platform/pst/PstMessageBuilder.h"

#include "platform/pst/PstColumns.h"
#include "platform/pst/PstLayout.h"
#include "platform/pst/PstPropertyContext.h"
#include "platform/pst/PstSubject.h"
#include "platform/pst/PstTags.h"

namespace {

// Columns for a table: the usual ones, and any other property some row carries,
// so that no property of a recipient is lost.
std::vector<uint32_t> columnsFor(std::vector<uint32_t> columns, const std::vector<PstTableRow>& rows) {
  for (const PstTableRow& row : rows)
    for (const PstProperty& cell : row.cells)
      if (std::find(columns.begin(), columns.end(), cell.tag) == columns.end()) columns.push_back(cell.tag);
  return columns;
}

// Cells come in column order, and a column the properties lack is skipped, so a row can have fewer
// cells than the table has columns.
PstTableRow rowFrom(uint32_t id, const PstPropertyList& properties, const std::vector<uint32_t>& columns) {
  PstTableRow row{id, {}};
  for (uint32_t tag : columns)
    if (const PstProperty* property = findProperty(properties, tag)) row.cells.push_back(*property);
  return row;
}

// Hands back the completed list through `properties` besides returning the node, because build()
// takes the attachment's table row from it; row and node then agree on size and method.
PstNodeContent buildAttachment(const PstAttachment& attachment, PstPropertyList& properties) {
  properties = attachment.properties;
  if (!attachment.embedded) {
    const PstProperty* data = findProperty(properties, pst::kTagAttachDataBinary);
    setProperty(properties,
                PstProperty::integer(pst::kTagAttachSize, data ? static_cast<uint32_t>(data->value.size()) : 0));
    if (!findProperty(properties, pst::kTagAttachMethod))
      setProperty(properties, PstProperty::integer(pst::kTagAttachMethod, pst::kAttachByValue));
    return PstPropertyContext::build(properties);
  }
  // The subnode is private to this attachment, so a fixed index will do: index 1 gives (1 << 5) |
  // 4 = 0x24.
  PstSubnode message{pst::makeNodeId(pst::kNodeNormalMessage, 1), PstMessageBuilder::build(*attachment.embedded)};
  // Counts the embedded message's own chunks, not what its subnodes hold.
  uint32_t size = static_cast<uint32_t>(message.content.joined().size());
  PstProperty object{pst::kTagAttachDataObject, {}};
  // The value is eight bytes, the subnode's identifier and then the size, so it begins 24 00 00
  // 00.
  putLittle(object.value, message.id, 4);
  putLittle(object.value, size, 4);
  setProperty(properties, object);
  setProperty(properties, PstProperty::integer(pst::kTagAttachMethod, pst::kAttachEmbeddedMessage));
  setProperty(properties, PstProperty::integer(pst::kTagAttachSize, size));
  PstNodeContent content = PstPropertyContext::build(properties);
  content.subnodes.push_back(std::move(message));
  return content;
}

uint64_t valueBytes(const PstPropertyList& properties) {
  uint64_t total = 0;
  for (const PstProperty& property : properties) total += property.value.size();
  return total;
}

// Sums value lengths only, not tags or table overhead, and descends into embedded messages. Values
// of 100 bytes, a recipient of 40 and an attachment of 60 give 200.
uint64_t messageBytes(const PstMessage& message) {
  uint64_t total = valueBytes(message.properties);
  for (const PstPropertyList& recipient : message.recipients) total += valueBytes(recipient);
  for (const PstAttachment& attachment : message.attachments)
    total += valueBytes(attachment.properties) + (attachment.embedded ? messageBytes(*attachment.embedded) : 0);
  return total;
}

}  // namespace

PstPropertyList PstMessageBuilder::completedProperties(const PstMessage& message) {
  PstPropertyList properties = message.properties;
  if (!message.attachments.empty()) {
    const PstProperty* flags = findProperty(properties, pst::kTagMessageFlags);
    uint32_t value = static_cast<uint32_t>(flags ? flags->number() : 0) | pst::kMessageHasAttachment;
    setProperty(properties, PstProperty::integer(pst::kTagMessageFlags, value));
  }
  PstSubject::complete(properties);
  if (!findProperty(properties, pst::kTagMessageClass))
    properties.push_back(PstProperty::text(pst::kTagMessageClass, "IPM.Note"));
  if (!findProperty(properties, pst::kTagMessageSize)) {
    // Measured on the message as given, so properties filled in above do not count. A total beyond
    // 32 bits is capped rather than wrapped.
    uint64_t size = messageBytes(message);
    setProperty(properties, PstProperty::integer(pst::kTagMessageSize,
                                                 static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX))));
  }
  return properties;
}

PstNodeContent PstMessageBuilder::build(const PstMessage& message) {
  PstNodeContent content = PstPropertyContext::build(completedProperties(message));

  std::vector<PstTableRow> recipients;
  for (size_t i = 0; i < message.recipients.size(); ++i)
    recipients.push_back({static_cast<uint32_t>(i), message.recipients[i]});
  // This table is added even when there are no recipients, whereas the attachment table is left
  // out when there are no attachments.
  content.subnodes.push_back({pst::kNodeRecipientTableTemplate,
                              PstTableContext::build(columnsFor(PstColumns::recipients(), recipients), recipients)});
  if (message.attachments.empty()) return content;

  std::vector<PstTableRow> attachments;
  for (size_t i = 0; i < message.attachments.size(); ++i) {
    // Indexes start at 1, so the first attachment is 0x25 and the second 0x45. The same identifier
    // becomes the row's, which ties the row to its subnode.
    PstSubnode node{pst::makeNodeId(pst::kNodeAttachment, static_cast<uint32_t>(i + 1)), {}};
    PstPropertyList attachmentProperties;
    node.content = buildAttachment(message.attachments[i], attachmentProperties);
    attachments.push_back(rowFrom(node.id, attachmentProperties, PstColumns::attachments()));
    content.subnodes.push_back(std::move(node));
  }
  content.subnodes.push_back(
      {pst::kNodeAttachmentTableTemplate, PstTableContext::build(PstColumns::attachments(), attachments)});
  return content;
}
