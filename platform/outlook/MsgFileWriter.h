#pragma once

#include "platform/outlook/StoreItem.h"

#include <string>

// Writes an item as an Outlook message file: an OLE compound file made
// through the system's structured storage, with the message's property
// stream, one storage per recipient and per attachment, and the (empty)
// named-property mapping. Raises AutomationError when the file cannot be
// written; a partly written file is removed.
class MsgFileWriter {
public:
    static void save(const StoreItem &item, const std::wstring &path);

private:
    static bool writeMessage(const StoreItem &item, IStorage &root);
    static bool writeRecipient(const StoreRecipient &recipient, uint32_t index, IStorage &root);
    static bool writeAttachment(const StoreAttachment &attachment, uint32_t index, IStorage &root);
    static bool writeNamedPropertyMapping(IStorage &root);
};
