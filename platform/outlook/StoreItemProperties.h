#pragma once

#include "platform/outlook/StoreItem.h"
#include "platform/pst/PstMessage.h"
#include "platform/pst/PstPropertyName.h"

#include <functional>

// The one mapping from an item to the properties a message keeps, shared by
// the MSG writer and the store files so that both hold the same: the
// message's own properties, one list per recipient, and its attachments by
// value or, for an attached message, embedded whole. Named properties get
// their tags from the store or file that maps their names.
class StoreItemProperties {
 public:
  using NamedTag = std::function<uint32_t(const PstPropertyName& name, uint16_t type)>;

  static PstMessage of(const StoreItem& item, const NamedTag& namedTag);

  // The named property that keeps the X-Mailer field.
  static const PstPropertyName mailerName;

 private:
  static PstPropertyList recipient(const StoreRecipient& recipient);
  static PstAttachment attachment(const StoreAttachment& attachment, uint32_t position, const NamedTag& namedTag);
};
