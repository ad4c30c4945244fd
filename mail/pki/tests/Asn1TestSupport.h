#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "AsnTestSupport.h"

// A compact rendering of a raw tree: p<class>:<tag>=<hex> for a primitive node, c<class>:<tag>(...) for a
// constructed one with children, with "i" after the tag when it was read indefinite, "-" for a
// constructed node without a child list and {<hex>} for raw content.
inline std::string renderAsn1(const Asn1& node) {
  char head[32];
  std::snprintf(head, sizeof head, "%c%d:%u%s", node.isPrimitive() ? 'p' : 'c', node.getTagClass(), node.getTagNumber(),
                node.isIndefinite() ? "i" : "");
  std::string text = head;
  if (node.isPrimitive()) return text + "=" + hexOfBytes(node.getContent(), node.getLength());
  if (node.getRawContent() != nullptr)
    return text + "{" + hexOfBytes(node.getRawContent()->getData(), node.getRawContent()->getSize()) + "}";
  if (!node.hasChildList()) return text + "-";
  text += "(";
  for (int i = 0; i < node.getNumChildren(); ++i) text += (i ? "," : "") + renderAsn1(*node.getChild(i));
  return text + ")";
}

inline std::string derHex(const Asn1& node) {
  DataBuffer out;
  LogNull log;
  if (!node.encodeDer(out, false, nullptr, log)) return "encoding failed";
  return hexOfBytes(out.getData(), out.getSize());
}
