#pragma once

#include <memory>
#include <vector>

#include "platform/pst/PstProperty.h"

struct PstAttachment;

// A message as the store keeps it: its own properties, one property list per
// recipient, and its attachments.
struct PstMessage {
  PstPropertyList properties;
  std::vector<PstPropertyList> recipients;
  std::vector<PstAttachment> attachments;
};

// An attachment by value carries its bytes in its properties; an embedded message
// is carried whole instead.
struct PstAttachment {
  PstPropertyList properties;
  std::shared_ptr<const PstMessage> embedded;
};
