#pragma once

#include "platform/pst/PstNodeContent.h"
#include "platform/pst/PstProperty.h"

// A node holding one object's properties: a heap B-tree from property identifier to value.
namespace PstPropertyContext {

// The node content for these properties; the caller may add further subnodes
// whose identifiers are not of the value type.
PstNodeContent build(const PstPropertyList& properties);

// False when the node is not a sound property context.
bool parse(const PstNodeContent& content, PstPropertyList& properties);

}  // namespace PstPropertyContext
