#include "platform/outlook/StoreItemProperties.h"

#include "platform/cdo/BstrText.h"
#include "platform/pst/PstTags.h"

namespace {

constexpr uint32_t mailUser = 6;
constexpr uint32_t utf8CodePage = 65001;

// Empty text is left out: readers take a missing text as empty. A NUL in
// a body is text like any other.
void addText(PstPropertyList& properties, uint32_t id, const std::wstring& value) {
  if (!value.empty()) properties.push_back(PstProperty::text((id << 16) | 0x001F, BstrText::toUtf8(value)));
}

// Text in the message's 8-bit page, UTF-8. Readers that rebuild a message
// from its transport headers take 8-bit text as the bytes of its header
// block and set the body's bytes beside them; Unicode text would have them
// encode the body a second time.
void addText8(PstPropertyList& properties, uint32_t id, const std::wstring& value) {
  const std::string utf8 = BstrText::toUtf8(value);
  if (!utf8.empty()) properties.push_back(PstProperty::binary((id << 16) | 0x001E, PstBytes(utf8.begin(), utf8.end())));
}

// Automation dates are local time; the file keeps UTC. False for no date.
bool fileTime(DATE date, uint64_t& value) {
  SYSTEMTIME local, utc;
  FILETIME time;
  if (date == 0 || !VariantTimeToSystemTime(date, &local) || !TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) ||
      !SystemTimeToFileTime(&utc, &time))
    return false;
  value = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return true;
}

std::wstring extensionOf(const std::wstring& fileName) {
  size_t dot = fileName.rfind(L'.');
  return dot == std::wstring::npos ? std::wstring() : fileName.substr(dot);
}

}  // namespace

// Header fields an importer keeps beside the transport headers are named by
// their lower-case names in this property set.
const PstPropertyName StoreItemProperties::mailerName{
    {0x86, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}, true, 0, "x-mailer"};

PstPropertyList StoreItemProperties::recipient(const StoreRecipient& recipient) {
  PstPropertyList properties = {
      PstProperty::integer(0x0C150003, static_cast<uint32_t>(recipient.type)),
      PstProperty::integer(0x0FFE0003, mailUser),
      PstProperty::integer(0x39000003, 0),
  };
  addText(properties, 0x3001, recipient.name.empty() ? recipient.address : recipient.name);
  addText(properties, 0x3002, L"SMTP");
  for (uint16_t id : {0x3003, 0x39FE}) addText(properties, id, recipient.address);
  return properties;
}

PstAttachment StoreItemProperties::attachment(const StoreAttachment& attachment, uint32_t position,
                                              const NamedTag& namedTag) {
  PstAttachment out;
  PstPropertyList& properties = out.properties;
  properties.push_back(PstProperty::integer(pst::kTagRenderingPosition, position));
  for (uint16_t id : {0x3001, 0x3704, 0x3707}) addText(properties, id, attachment.fileName);
  addText(properties, 0x3703, extensionOf(attachment.fileName));
  addText(properties, 0x370E, attachment.mimeType);
  addText(properties, 0x3712, attachment.contentId);
  if (attachment.embedded && !attachment.messageFile) {
    properties.push_back(PstProperty::integer(pst::kTagAttachMethod, pst::kAttachEmbeddedMessage));
    out.embedded = std::make_shared<const PstMessage>(of(*attachment.embedded, namedTag));
  } else {
    properties.push_back(PstProperty::integer(pst::kTagAttachMethod, pst::kAttachByValue));
    properties.push_back(
        PstProperty::binary(pst::kTagAttachDataBinary, PstBytes(attachment.data.begin(), attachment.data.end())));
  }
  return out;
}

PstMessage StoreItemProperties::of(const StoreItem& item, const NamedTag& namedTag) {
  PstMessage message;
  PstPropertyList& properties = message.properties;
  properties = {
      // The HTML bytes are UTF-8, and readers take the page of the text body from here too.
      PstProperty::integer(0x3FDE0003, utf8CodePage),
      // The page of the 8-bit texts: the transport headers.
      PstProperty::integer(0x3FFD0003, utf8CodePage),
      PstProperty::integer(pst::kTagMessageFlags, pst::kMessageRead),
  };
  addText(properties, 0x001A, item.messageClass.empty() ? std::wstring(L"IPM.Note") : item.messageClass);
  for (uint16_t id : {0x0037, 0x0070}) addText(properties, id, item.subject);
  addText(properties, 0x0E04, item.displayRecipients(StoreRecipient::to));
  addText(properties, 0x0E03, item.displayRecipients(StoreRecipient::cc));
  addText(properties, 0x0E02, item.displayRecipients(StoreRecipient::bcc));
  addText(properties, 0x1000, item.textBody);
  for (uint16_t id : {0x0C1A, 0x0042}) addText(properties, id, item.senderName);
  for (uint16_t id : {0x0C1F, 0x0065, 0x5D01, 0x5D02}) addText(properties, id, item.senderAddress);
  if (!item.senderAddress.empty()) {
    addText(properties, 0x0C1E, L"SMTP");
    addText(properties, 0x0064, L"SMTP");
  }
  uint64_t time = 0;
  if (fileTime(item.sentOn, time)) properties.push_back(PstProperty::time(0x00390040, time));
  if (fileTime(item.receivedTime, time)) properties.push_back(PstProperty::time(0x0E060040, time));
  if (!item.htmlBody.empty())
    properties.push_back(PstProperty::binary(0x10130102, PstBytes(item.htmlBody.begin(), item.htmlBody.end())));
  addText8(properties, 0x007D, item.transportHeaders);
  addText(properties, 0x1035, item.messageId);
  if (!item.mailer.empty())
    properties.push_back(PstProperty::text(namedTag(mailerName, 0x001F), BstrText::toUtf8(item.mailer)));
  for (const StoreRecipient& each : item.recipients) message.recipients.push_back(recipient(each));
  for (const StoreAttachment& each : item.attachments)
    message.attachments.push_back(attachment(each, static_cast<uint32_t>(message.attachments.size()), namedTag));
  return message;
}
