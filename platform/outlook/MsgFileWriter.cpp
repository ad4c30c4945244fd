#include "platform/outlook/MsgFileWriter.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/MsgPropertyStream.h"

#include <cwchar>

namespace {

// The class id an Outlook message file's root storage carries.
constexpr CLSID messageFileClass = {0x00020D0B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr int32_t readFlag = 0x00000001;
constexpr int32_t unicodeStore = 0x00040000;
constexpr int32_t mailUser = 6;
constexpr int32_t attachmentObject = 7;
constexpr int32_t attachByValue = 1;
constexpr int32_t utf8CodePage = 65001;

IStorage *createStorage(IStorage &parent, const wchar_t *name)
{
    IStorage *storage = nullptr;
    parent.CreateStorage(name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &storage);
    return storage;
}

std::wstring numberedName(const wchar_t *prefix, uint32_t index)
{
    wchar_t name[40];
    swprintf(name, 40, L"%ls%08X", prefix, index);
    return name;
}

std::wstring extensionOf(const std::wstring &fileName)
{
    size_t dot = fileName.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : fileName.substr(dot);
}

bool writeInto(IStorage &root, const std::wstring &name, const MsgPropertyStream &properties)
{
    IStorage *storage = createStorage(root, name.c_str());
    if (storage == nullptr)
        return false;
    bool written = properties.writeTo(*storage);
    storage->Release();
    return written;
}

}  // namespace

bool MsgFileWriter::writeRecipient(const StoreRecipient &recipient, uint32_t index, IStorage &root)
{
    MsgPropertyStream properties(8);
    properties.addLong(0x3000, static_cast<int32_t>(index));
    properties.addLong(0x0C15, recipient.type);
    properties.addLong(0x0FFE, mailUser);
    properties.addLong(0x3900, 0);
    properties.addText(0x3001, recipient.name.empty() ? recipient.address : recipient.name);
    properties.addText(0x3002, L"SMTP");
    properties.addText(0x3003, recipient.address);
    properties.addText(0x39FE, recipient.address);
    return writeInto(root, numberedName(L"__recip_version1.0_#", index), properties);
}

bool MsgFileWriter::writeAttachment(const StoreAttachment &attachment, uint32_t index, IStorage &root)
{
    MsgPropertyStream properties(8);
    properties.addLong(0x0E21, static_cast<int32_t>(index));
    properties.addLong(0x3705, attachByValue);
    properties.addLong(0x0FFE, attachmentObject);
    properties.addLong(0x0E20, static_cast<int32_t>(attachment.data.size()));
    properties.addText(0x3001, attachment.fileName);
    properties.addText(0x3704, attachment.fileName);
    properties.addText(0x3707, attachment.fileName);
    properties.addText(0x3703, extensionOf(attachment.fileName));
    properties.addText(0x370E, attachment.mimeType);
    properties.addText(0x3712, attachment.contentId);
    properties.addBinary(0x3701, attachment.data);
    return writeInto(root, numberedName(L"__attach_version1.0_#", index), properties);
}

bool MsgFileWriter::writeNamedPropertyMapping(IStorage &root)
{
    IStorage *mapping = createStorage(root, L"__nameid_version1.0");
    if (mapping == nullptr)
        return false;
    bool written = true;
    for (const wchar_t *name : {L"__substg1.0_00020102", L"__substg1.0_00030102", L"__substg1.0_00040102"})
        written = written && MsgPropertyStream::writeStream(*mapping, name, {});
    mapping->Release();
    return written;
}

bool MsgFileWriter::writeMessage(const StoreItem &item, IStorage &root)
{
    MsgPropertyStream properties(32);
    properties.setCounts(static_cast<uint32_t>(item.recipients.size()), static_cast<uint32_t>(item.attachments.size()));
    properties.addText(0x001A, item.messageClass.empty() ? std::wstring(L"IPM.Note") : item.messageClass);
    properties.addText(0x0037, item.subject);
    for (uint16_t id : {0x0C1A, 0x0042})
        properties.addText(id, item.senderName);
    for (uint16_t id : {0x0C1F, 0x0065, 0x5D01, 0x5D02})
        properties.addText(id, item.senderAddress);
    if (!item.senderAddress.empty()) {
        properties.addText(0x0C1E, L"SMTP");
        properties.addText(0x0064, L"SMTP");
    }
    properties.addTime(0x0039, item.sentOn);
    properties.addTime(0x0E06, item.receivedTime);
    properties.addText(0x0E04, item.displayRecipients(StoreRecipient::to));
    properties.addText(0x0E03, item.displayRecipients(StoreRecipient::cc));
    properties.addText(0x0E02, item.displayRecipients(StoreRecipient::bcc));
    properties.addText(0x1000, item.textBody);
    if (!item.htmlBody.empty())
        properties.addBinary(0x1013, std::vector<BYTE>(item.htmlBody.begin(), item.htmlBody.end()));
    // The HTML bytes are UTF-8, and readers take the page of the text body from here too.
    properties.addLong(0x3FDE, utf8CodePage);
    properties.addText(0x007D, item.transportHeaders);
    properties.addText(0x1035, item.messageId);
    properties.addLong(0x0E07, readFlag);
    properties.addBoolean(0x0E1B, !item.attachments.empty());
    properties.addLong(0x340D, unicodeStore);
    return properties.writeTo(root);
}

void MsgFileWriter::save(const StoreItem &item, const std::wstring &path)
{
    IStorage *root = nullptr;
    HRESULT result = StgCreateStorageEx(path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                        STGFMT_STORAGE, 0, nullptr, nullptr, IID_IStorage,
                                        reinterpret_cast<void **>(&root));
    if (FAILED(result))
        throw AutomationError("Cannot create the message file " + BstrText::toUtf8(path.c_str()) + ".");
    bool written = SUCCEEDED(root->SetClass(messageFileClass)) && writeMessage(item, *root) &&
                   writeNamedPropertyMapping(*root);
    for (uint32_t i = 0; written && i < item.recipients.size(); ++i)
        written = writeRecipient(item.recipients[i], i, *root);
    for (uint32_t i = 0; written && i < item.attachments.size(); ++i)
        written = writeAttachment(item.attachments[i], i, *root);
    written = written && SUCCEEDED(root->Commit(STGC_DEFAULT));
    root->Release();
    if (!written) {
        DeleteFileW(path.c_str());
        throw AutomationError("Cannot write the message file " + BstrText::toUtf8(path.c_str()) + ".");
    }
}
