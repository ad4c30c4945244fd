#pragma once

#include "platform/outlook/StoreItem.h"
#include "platform/pst/PstMessage.h"

// An item of a store as a message of a store file: the properties the MSG
// writer gives it, with its recipients and its attachments by value.
class PstItemConversion {
public:
    static PstMessage toPst(const StoreItem &item);

private:
    static PstPropertyList recipient(const StoreRecipient &recipient);
    static PstAttachment attachment(const StoreAttachment &attachment, uint32_t position);
};
