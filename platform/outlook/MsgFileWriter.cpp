/*
 * Turns a StoreItem into a compound file in two stages. First save has StoreItemProperties make a
 * PstMessage of the item, with ids for named properties drawn from one PstNameMap. Then the
 * message, its recipients and its attachments are written, each into a storage of its own, and an
 * embedded message goes through writeMessage again inside its attachment's storage. The name
 * mapping comes last and goes to the root only. Failures travel up as false, and save turns them
 * into an exception after deleting the file.
 */
#include "platform/outlook/MsgFileWriter.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/MsgPropertyStream.h"
#include "platform/outlook/StoreItemProperties.h"
#include "platform/pst/PstTags.h"

#include <cwchar>

namespace {

// The class id an Outlook message file's root storage carries.
constexpr CLSID messageFileClass = {0x00020D0B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr int32_t unicodeStore = 0x00040000;
constexpr int32_t attachmentObject = 7;
constexpr uint32_t messageFileBuckets = 31;

// A failed call leaves the pointer null, which the callers test instead of a result code. A
// storage that is returned belongs to the caller, who must release it.
IStorage* createStorage(IStorage& parent, const wchar_t* name) {
  IStorage* storage = nullptr;
  parent.CreateStorage(name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &storage);
  return storage;
}

std::wstring numberedName(const wchar_t* prefix, uint32_t index) {
  wchar_t name[40];
  // Index 10 ends the name in 0000000A. The longer of the two prefixes has 21 characters, so a
  // name takes at most 29 and fits with its terminator.
  swprintf(name, 40, L"%ls%08X", prefix, index);
  return name;
}

bool writeInto(IStorage& root, const std::wstring& name, const MsgPropertyStream& properties) {
  IStorage* storage = createStorage(root, name.c_str());
  if (storage == nullptr) return false;
  bool written = properties.writeTo(*storage);
  storage->Release();
  return written;
}

}  // namespace

bool MsgFileWriter::writeRecipient(const PstPropertyList& recipient, uint32_t index, IStorage& parent) {
  MsgPropertyStream properties(8);
  properties.addLong(0x3000, static_cast<int32_t>(index));
  for (const PstProperty& property : recipient) properties.add(property);
  return writeInto(parent, numberedName(L"__recip_version1.0_#", index), properties);
}

bool MsgFileWriter::writeAttachment(const PstAttachment& attachment, uint32_t index, IStorage& parent) {
  MsgPropertyStream properties(8);
  properties.addLong(0x0E21, static_cast<int32_t>(index));
  properties.addLong(0x0FFE, attachmentObject);
  const PstProperty* data = findProperty(attachment.properties, pst::kTagAttachDataBinary);
  // The size counts the bytes of the attachment's data and is 0 when it has no such property.
  properties.addLong(0x0E20, data == nullptr ? 0 : static_cast<int32_t>(data->value.size()));
  for (const PstProperty& property : attachment.properties) properties.add(property);
  // This makes only the entry. The content is the storage created below, whose name joins the id
  // 0x3701 and the object type 0x000D.
  if (attachment.embedded) properties.addObject(0x3701);
  IStorage* storage = createStorage(parent, numberedName(L"__attach_version1.0_#", index).c_str());
  if (storage == nullptr) return false;
  bool written = properties.writeTo(*storage);
  if (written && attachment.embedded) {
    IStorage* embedded = createStorage(*storage, L"__substg1.0_3701000D");
    written = embedded != nullptr && writeMessage(*attachment.embedded, *embedded, 24);
    if (embedded != nullptr) embedded->Release();
  }
  storage->Release();
  return written;
}

// The streams of the map from names to the identifiers from 0x8000 up, in
// the layout the store files use, with the message file's 31 hash buckets.
bool MsgFileWriter::writeNamedPropertyMapping(const PstNameMap& names, IStorage& root) {
  IStorage* mapping = createStorage(root, L"__nameid_version1.0");
  if (mapping == nullptr) return false;
  bool written = true;
  for (const PstProperty& property : names.properties(messageFileBuckets)) {
    // Only binary values become streams of the mapping; a property of another type is passed over.
    if (property.type() != MsgPropertyStream::typeBinary) continue;
    std::vector<BYTE> bytes(property.value.begin(), property.value.end());
    written = written && MsgPropertyStream::writeStream(*mapping, MsgPropertyStream::streamName(property.tag), bytes);
  }
  mapping->Release();
  return written;
}

bool MsgFileWriter::writeMessage(const PstMessage& message, IStorage& storage, size_t headerSize) {
  MsgPropertyStream properties(headerSize);
  auto recipients = static_cast<uint32_t>(message.recipients.size());
  auto attachments = static_cast<uint32_t>(message.attachments.size());
  // The counts must be set before writeTo, which copies the header into the storage.
  properties.setCounts(recipients, attachments);
  for (const PstProperty& property : message.properties) properties.add(property);
  properties.addBoolean(0x0E1B, attachments != 0);
  properties.addLong(0x340D, unicodeStore);
  bool written = properties.writeTo(storage);
  // The indexes run from 0 without gaps, matching the counts in the header. The first failure ends
  // both loops.
  for (uint32_t i = 0; written && i < recipients; ++i) written = writeRecipient(message.recipients[i], i, storage);
  for (uint32_t i = 0; written && i < attachments; ++i) written = writeAttachment(message.attachments[i], i, storage);
  return written;
}

void MsgFileWriter::save(const StoreItem& item, const std::wstring& path) {
  IStorage* root = nullptr;
  // STGM_CREATE replaces a file that is already at the path.
  HRESULT result = StgCreateStorageEx(path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, STGFMT_STORAGE,
                                      0, nullptr, nullptr, IID_IStorage, reinterpret_cast<void**>(&root));
  if (FAILED(result)) throw AutomationError("Cannot create the message file " + BstrText::toUtf8(path.c_str()) + ".");
  // The map starts empty and gets its names while the item's properties are made, so the mapping
  // can be written only after that.
  PstNameMap names;
  auto namedTag = [&names](const PstPropertyName& name, uint16_t type) {
    // An id of 0x8000 with the type 0x001F gives the tag 0x8000001F.
    return (static_cast<uint32_t>(names.idOf(name)) << 16) | type;
  };
  PstMessage message = StoreItemProperties::of(item, namedTag);
  bool written = SUCCEEDED(root->SetClass(messageFileClass)) && writeMessage(message, *root, 32) &&
                 writeNamedPropertyMapping(names, *root);
  // Commit flushes the file, so a write error may show up only here.
  written = written && SUCCEEDED(root->Commit(STGC_DEFAULT));
  // The root holds the file open exclusively, so it must be released before DeleteFileW can remove
  // the file.
  root->Release();
  if (!written) {
    DeleteFileW(path.c_str());
    throw AutomationError("Cannot write the message file " + BstrText::toUtf8(path.c_str()) + ".");
  }
}
