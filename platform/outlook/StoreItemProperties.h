#pragma once

#include "platform/outlook/StoreItem.h"
#include "platform/pst/PstMessage.h"

// The one mapping from an item to the properties a message keeps, shared by
// the MSG writer and the store files so that both hold the same: the
// message's own properties, one list per recipient, and its attachments by
// value or, for an attached message, embedded whole.
class StoreItemProperties {
public:
    static PstMessage of(const StoreItem &item);

private:
    static PstPropertyList recipient(const StoreRecipient &recipient);
    static PstAttachment attachment(const StoreAttachment &attachment, uint32_t position);
};
