#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

struct StoreItem;

// One attachment of a stored message: its name, type and bytes as they
// were sent. An attached message is also held as an item of its own, which
// the store files embed in place of the bytes.
struct StoreAttachment {
  // Messages are embedded this many levels deep at most: input nested
  // deeper must not exhaust the stack.
  static constexpr int deepestEmbedding = 16;

  std::wstring fileName;
  std::wstring mimeType;
  std::wstring contentId;
  std::vector<BYTE> data;
  std::shared_ptr<const StoreItem> embedded;
};
