/*
 * Builds a store file message from an item held in memory, without touching a file. toPst fills
 * the properties first, then converts recipients and attachments one by one through the private
 * helpers. Text goes out as UTF-8 under a tag made from its id, dates as UTC file times. The
 * fields of the opening block are written even when empty; several others follow only when they
 * hold a value.
 */
#include "platform/outlook/PstItemConversion.h"

#include "platform/cdo/BstrText.h"
#include "platform/pst/PstTags.h"

namespace {

constexpr uint32_t mailUser = 6;
constexpr uint32_t attachByValue = 1;
constexpr uint32_t utf8CodePage = 65001;

PstProperty text(uint32_t id, const std::wstring &value)
{
    // The id fills the high half of the tag and the type the low half: 0x3001 becomes 0x3001001F.
    return PstProperty::text((id << 16) | 0x001F, BstrText::toUtf8(value.c_str()));
}

// Automation dates are local time; the file keeps UTC. False for no date.
bool fileTime(DATE date, uint64_t &value)
{
    SYSTEMTIME local, utc;
    FILETIME time;
    // A date of 0 means none and stops here; a failed conversion also gives false and leaves value
    // untouched. The null zone argument selects the machine's current time zone.
    if (date == 0 || !VariantTimeToSystemTime(date, &local) || !TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) ||
        !SystemTimeToFileTime(&utc, &time))
        return false;
    // FILETIME comes as two 32-bit halves: high 1 and low 2 give 0x100000002.
    value = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return true;
}

std::wstring extensionOf(const std::wstring &fileName)
{
    // The last dot counts and stays in the result: a.tar.gz gives .gz, and a name without a dot
    // gives an empty text.
    size_t dot = fileName.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : fileName.substr(dot);
}

}  // namespace

PstPropertyList PstItemConversion::recipient(const StoreRecipient &recipient)
{
    // A recipient without a name is shown by its address, so the name field is blank only when
    // both are.
    return {
        PstProperty::integer(0x0C150003, static_cast<uint32_t>(recipient.type)),
        text(0x3001, recipient.name.empty() ? recipient.address : recipient.name),
        text(0x3002, L"SMTP"),
        text(0x3003, recipient.address),
        text(0x39FE, recipient.address),
        PstProperty::integer(0x0FFE0003, mailUser),
        PstProperty::integer(0x39000003, 0),
    };
}

PstAttachment PstItemConversion::attachment(const StoreAttachment &attachment, uint32_t position)
{
    PstAttachment out;
    out.properties = {
        PstProperty::integer(pst::kTagAttachMethod, attachByValue),
        text(0x3001, attachment.fileName),
        text(0x3704, attachment.fileName),
        text(0x3707, attachment.fileName),
        text(0x3703, extensionOf(attachment.fileName)),
        text(0x370E, attachment.mimeType),
        PstProperty::binary(pst::kTagAttachDataBinary, PstBytes(attachment.data.begin(), attachment.data.end())),
        PstProperty::integer(pst::kTagRenderingPosition, position),
    };
    if (!attachment.contentId.empty())
        out.properties.push_back(text(0x3712, attachment.contentId));
    return out;
}

PstMessage PstItemConversion::toPst(const StoreItem &item)
{
    PstMessage message;
    PstPropertyList &properties = message.properties;
    properties = {
        text(0x001A, item.messageClass.empty() ? std::wstring(L"IPM.Note") : item.messageClass),
        text(0x0037, item.subject),
        text(0x0070, item.subject),
        text(0x0E04, item.displayRecipients(StoreRecipient::to)),
        text(0x0E03, item.displayRecipients(StoreRecipient::cc)),
        text(0x0E02, item.displayRecipients(StoreRecipient::bcc)),
        text(0x1000, item.textBody),
        // The HTML bytes are UTF-8, and readers take the page of the text body from here too.
        PstProperty::integer(0x3FDE0003, utf8CodePage),
        PstProperty::integer(pst::kTagMessageFlags, pst::kMessageRead),
    };
    for (uint16_t id : {0x0C1A, 0x0042})
        properties.push_back(text(id, item.senderName));
    for (uint16_t id : {0x0C1F, 0x0065, 0x5D01, 0x5D02})
        properties.push_back(text(id, item.senderAddress));
    // The address type is written only beside an address, as it would describe nothing otherwise.
    if (!item.senderAddress.empty()) {
        properties.push_back(text(0x0C1E, L"SMTP"));
        properties.push_back(text(0x0064, L"SMTP"));
    }
    uint64_t time = 0;
    // One variable serves both dates: it is read only after fileTime has set it, so a missing date
    // leaves its property out.
    if (fileTime(item.sentOn, time))
        properties.push_back(PstProperty::time(0x00390040, time));
    if (fileTime(item.receivedTime, time))
        properties.push_back(PstProperty::time(0x0E060040, time));
    if (!item.htmlBody.empty())
        properties.push_back(PstProperty::binary(0x10130102, PstBytes(item.htmlBody.begin(), item.htmlBody.end())));
    if (!item.transportHeaders.empty())
        properties.push_back(text(0x007D, item.transportHeaders));
    if (!item.messageId.empty())
        properties.push_back(text(0x1035, item.messageId));
    for (const StoreRecipient &each : item.recipients)
        message.recipients.push_back(recipient(each));
    // The size is taken before the push, so positions run 0, 1, 2 in the item's order.
    for (const StoreAttachment &each : item.attachments)
        message.attachments.push_back(attachment(each, static_cast<uint32_t>(message.attachments.size())));
    return message;
}
