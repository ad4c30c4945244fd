#pragma once

#include "platform/outlook/StoreItem.h"

#include <string>

// Fills an item from an Outlook message file: the properties, recipients
// and attachments an MSG file holds, read through the system's structured
// storage. Raises AutomationError when the file is no message file.
class MsgFileReader {
public:
    static void load(const std::wstring &path, StoreItem &item);

private:
    static void readMessage(IStorage &root, StoreItem &item);
    static void readParts(IStorage &root, StoreItem &item);
    static StoreRecipient readRecipient(IStorage &storage);
    static StoreAttachment readAttachment(IStorage &storage);
};
