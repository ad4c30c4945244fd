#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

struct StoreItem;

// One attachment of a stored message: its name, type and bytes as they
// were sent. An attached message is also held as an item of its own, which
// the store files embed in place of the bytes; an attached .msg or .eml
// file keeps its bytes in the files, whose signatures, bodies and
// properties a rebuilt message would lose.
struct StoreAttachment {
  // Messages are embedded this many levels deep at most: input nested
  // deeper must not exhaust the stack.
  static constexpr int deepestEmbedding = 16;

  std::wstring fileName;
  std::wstring mimeType;
  std::wstring contentId;
  std::vector<BYTE> data;
  std::shared_ptr<const StoreItem> embedded;
  // An attached .msg or .eml file: the item it embeds is only a reading of it.
  bool messageFile = false;
};
