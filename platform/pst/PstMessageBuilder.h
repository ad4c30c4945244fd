#pragma once

#include "platform/pst/PstMessage.h"
#include "platform/pst/PstNodeContent.h"
#include "platform/pst/PstTableContext.h"

// Lays out a message as node content: its property context, with the recipient
// and attachment tables and every attachment (embedded messages nested) as subnodes.
namespace PstMessageBuilder {

PstNodeContent build(const PstMessage& message);

// The message's own properties with what the store fills in: the attachment flag,
// the subject in the form a store keeps it and, unless given, the message size and
// the class of a plain note (readers skip a message without a class).
PstPropertyList completedProperties(const PstMessage& message);

}  // namespace PstMessageBuilder
