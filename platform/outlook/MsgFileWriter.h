#pragma once

#include "platform/outlook/StoreItem.h"
#include "platform/pst/PstMessage.h"
#include "platform/pst/PstNameMap.h"

#include <string>

// Writes an item as an Outlook message file: an OLE compound file made
// through the system's structured storage, with the properties the store
// files give the item (StoreItemProperties) in the message's property
// stream, one storage per recipient and per attachment, an attached message
// embedded in its attachment's storage, and the named-property mapping. Raises AutomationError when the file cannot be
// written; a partly written file is removed.
class MsgFileWriter {
 public:
  static void save(const StoreItem& item, const std::wstring& path);

 private:
  // headerSize: 32 for the file's message, 24 for an embedded one.
  static bool writeMessage(const PstMessage& message, IStorage& storage, size_t headerSize);
  static bool writeRecipient(const PstPropertyList& recipient, uint32_t index, IStorage& parent);
  static bool writeAttachment(const PstAttachment& attachment, uint32_t index, IStorage& parent);
  static bool writeNamedPropertyMapping(const PstNameMap& names, IStorage& root);
};
