#pragma once

// What the MIME parser must hold on any input, shared by the fuzz target and the regression test that
// replays its corpus: it never fails on text of a sane size, a multipart node with parts keeps no body
// of its own, and the tree never grows deeper than its bound.

#include "mail/core/LogNull.h"
#include "mail/mime/MimeMessage2.h"

#include <cstdint>
#include <string>

namespace mimecheck {

constexpr int deepestTree = 65;

inline std::string checkNode(const MimeMessage2& node, int depth) {
  if (depth > deepestTree) return "the tree grew deeper than its bound";
  if (node.getNumParts() != 0 && const_cast<MimeMessage2&>(node).getMimeBodyDb().getSize() != 0)
    return "a multipart node with parts kept a body";
  for (int i = 0; i < node.getNumParts(); ++i) {
    if (node.getPart(i) == nullptr) return "a null part";
    std::string failure = checkNode(*node.getPart(i), depth + 1);
    if (!failure.empty()) return failure;
  }
  return "";
}

// Empty when every property holds, otherwise what broke.
inline std::string checkParser(const uint8_t* data, size_t size) {
  LogNull log;
  const bool fromText = size % 2 == 0;
  const bool utf8 = size % 3 == 0;
  MimeMessage2 root;
  if (!root.LoadMimeComplete2(reinterpret_cast<const char*>(data), static_cast<int>(size), fromText, log, utf8,
                              size % 5 == 0))
    return "a load of a small text failed";
  return checkNode(root, 0);
}

}  // namespace mimecheck
