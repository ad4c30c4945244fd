/*
 * Turns the storages of a compound file into a StoreItem. Both ways in, from a path and from
 * bytes, open a root storage and meet in readFile, which finds the mailer id, then reads the
 * message's own properties and then its numbered parts. An attachment that holds a message leads
 * back into readMessage and readParts, one depth further, until StoreAttachment::deepestEmbedding
 * ends the recursion. A part that cannot be opened or has no properties raises AutomationError,
 * and the item then keeps what was filled so far.
 */
#include "platform/outlook/MsgFileReader.h"

#include "platform/cdo/BstrText.h"
#include "platform/cdo/ComReference.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/EmlItemImport.h"
#include "platform/outlook/MsgPropertyStream.h"
#include "platform/outlook/MsgStorageProperties.h"
#include "platform/outlook/StoreItemProperties.h"
#include "platform/pst/PstNameMap.h"
#include "platform/pst/PstTags.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

const std::wstring recipientPrefix = L"__recip_version1.0_#";
const std::wstring attachmentPrefix = L"__attach_version1.0_#";
constexpr long embeddedMessage = 5;

MsgStorageProperties propertiesOf(IStorage& storage, size_t headerSize) {
  MsgStorageProperties properties;
  if (!properties.read(storage, headerSize)) throw AutomationError("The message file has a part without properties.");
  return properties;
}

// The order of the ids is the order of preference. A property that is there but empty counts as
// missing, so the next id is tried.
std::wstring firstText(const MsgStorageProperties& properties, std::initializer_list<uint16_t> ids) {
  for (uint16_t id : ids) {
    std::wstring text = properties.text(id);
    if (!text.empty()) return text;
  }
  return std::wstring();
}

}  // namespace

void MsgFileReader::readMessage(IStorage& storage, size_t headerSize, uint16_t mailer, StoreItem& item) {
  MsgStorageProperties properties = propertiesOf(storage, headerSize);
  item.messageClass = properties.text(0x001A);
  item.subject = properties.text(0x0037);
  item.senderName = firstText(properties, {0x0C1A, 0x0042});
  item.senderAddress = firstText(properties, {0x5D01, 0x0C1F, 0x0065});
  item.sentOn = properties.date(0x0039);
  item.receivedTime = properties.date(0x0E06);
  item.textBody = properties.text(0x1000);
  std::vector<BYTE> html = properties.binary(0x1013);
  // The HTML comes from a binary property, so its bytes are copied one by one with no charset
  // conversion.
  item.htmlBody.assign(html.begin(), html.end());
  item.transportHeaders = properties.text(0x007D);
  item.messageId = properties.text(0x1035);
  // An id of 0 means the file maps no such name; item.mailer then stays as it was.
  if (mailer != 0) item.mailer = properties.text(mailer);
}

StoreRecipient MsgFileReader::readRecipient(IStorage& storage) {
  MsgStorageProperties properties = propertiesOf(storage, 8);
  StoreRecipient recipient;
  long type = properties.number(0x0C15);
  // number() gives 0 for a missing type. Whatever is neither cc nor bcc becomes to, so the cast
  // never makes a Type out of an unknown number.
  recipient.type =
      type == StoreRecipient::cc || type == StoreRecipient::bcc ? StoreRecipient::Type(type) : StoreRecipient::to;
  recipient.address = firstText(properties, {0x39FE, 0x3003});
  recipient.name = properties.text(0x3001);
  // A name that only repeats the address adds nothing, so it is dropped; the comparison is exact,
  // and a difference in case keeps the name.
  if (recipient.name == recipient.address) recipient.name.clear();
  return recipient;
}

StoreAttachment MsgFileReader::readAttachment(IStorage& storage, uint16_t mailer, int depth) {
  MsgStorageProperties properties = propertiesOf(storage, 8);
  StoreAttachment attachment;
  attachment.fileName = firstText(properties, {0x3707, 0x3704, 0x3001});
  attachment.mimeType = properties.text(0x370E);
  attachment.contentId = properties.text(0x3712);
  attachment.data = properties.binary(0x3701);
  ComReference<IStorage> embedded;
  // Attachments of the file's own message come at depth 0, those of a message embedded in it at
  // depth 1. At the limit, or when the storage does not open, the attachment takes the other
  // branch and is handled as a file.
  if (properties.number(0x3705) == embeddedMessage && depth < StoreAttachment::deepestEmbedding &&
      SUCCEEDED(storage.OpenStorage(L"__substg1.0_3701000D", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                    embedded.out()))) {
    auto item = std::make_shared<StoreItem>();
    readMessage(*embedded.get(), 24, mailer, *item);
    readParts(*embedded.get(), mailer, depth + 1, *item);
    attachment.embedded = std::move(item);
  } else {
    EmlItemImport::readMessageFile(attachment, depth);
  }
  return attachment;
}

// Recipient and attachment storages, in the order of their numbers.
void MsgFileReader::readParts(IStorage& storage, uint16_t mailer, int depth, StoreItem& item) {
  ComReference<IEnumSTATSTG> elements;
  if (FAILED(storage.EnumElements(0, nullptr, 0, elements.out())))
    throw AutomationError("The message file cannot be listed.");
  // The set keeps copies of the names and sorts them as text. That is also the order of their
  // numbers when these are hex digits of one width, as MsgFileWriter writes them: 00000009 comes
  // before 0000000A.
  std::set<std::wstring> storages;
  STATSTG element;
  while (elements->Next(1, &element, nullptr) == S_OK) {
    if (element.type == STGTY_STORAGE) storages.insert(element.pwcsName);
    // The enumerator allocates each name for the caller, who must free it, also for elements that
    // are not storages.
    CoTaskMemFree(element.pwcsName);
  }
  for (const std::wstring& name : storages) {
    bool recipient = name.compare(0, recipientPrefix.size(), recipientPrefix) == 0;
    bool attachment = name.compare(0, attachmentPrefix.size(), attachmentPrefix) == 0;
    if (!recipient && !attachment) continue;
    ComReference<IStorage> part;
    if (FAILED(storage.OpenStorage(name.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, part.out())))
      throw AutomationError("The message file has a part that cannot be opened.");
    if (recipient)
      item.recipients.push_back(readRecipient(*part.get()));
    else
      item.attachments.push_back(readAttachment(*part.get(), mailer, depth));
  }
}

// Embedded messages share the file's named-property mapping.
uint16_t MsgFileReader::mailerId(IStorage& root) {
  ComReference<IStorage> mapping;
  // A file without the mapping can still be read; it only yields no mailer.
  if (FAILED(root.OpenStorage(L"__nameid_version1.0", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                              mapping.out())))
    return 0;
  PstPropertyList streams;
  for (uint32_t tag : {pst::kTagNameIdStreamGuid, pst::kTagNameIdStreamEntry, pst::kTagNameIdStreamString}) {
    std::vector<BYTE> bytes;
    MsgStorageProperties::readStream(*mapping.get(), MsgPropertyStream::streamName(tag).c_str(), bytes);
    streams.push_back(PstProperty::binary(tag, PstBytes(bytes.begin(), bytes.end())));
  }
  PstNameMap names;
  uint16_t id = 0;
  return names.parse(streams) && names.find(StoreItemProperties::mailerName, id) ? id : 0;
}

void MsgFileReader::readFile(IStorage& root, int depth, StoreItem& item) {
  // The mapping is looked for in the root alone, so the id is found once here and passed down to
  // the embedded messages.
  uint16_t mailer = mailerId(root);
  readMessage(root, 32, mailer, item);
  readParts(root, mailer, depth, item);
}

void MsgFileReader::load(const std::wstring& path, StoreItem& item) {
  ComReference<IStorage> root;
  if (FAILED(StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, root.out())))
    throw AutomationError("Cannot open the message file " + BstrText::toUtf8(path.c_str()) + ".");
  readFile(*root.get(), 0, item);
}

void MsgFileReader::fill(const std::vector<BYTE>& bytes, StoreItem& item, int depth) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) throw AutomationError("The message file does not fit in memory.");
  std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  ComReference<ILockBytes> lockBytes;
  // TRUE hands the block to the lock bytes, which free it with their last release. It is freed by
  // hand only when they could not be made.
  if (FAILED(CreateILockBytesOnHGlobal(memory, TRUE, lockBytes.out()))) {
    GlobalFree(memory);
    throw AutomationError("The message file does not fit in memory.");
  }
  ComReference<IStorage> root;
  if (FAILED(StgOpenStorageOnILockBytes(lockBytes.get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                        root.out())))
    throw AutomationError("The attached file is no message file.");
  readFile(*root.get(), depth, item);
}
