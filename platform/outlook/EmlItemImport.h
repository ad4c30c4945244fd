#pragma once

#include "platform/outlook/StoreItem.h"

#include <string>
#include <vector>

// Fills an item from an EML file as an importer sets a mail message's
// properties (class IPM.Note): subject, sender, recipients, dates, bodies, attachments with
// their bytes, the message id and the transport headers as they came, read in
// the charset they came in.
class EmlItemImport {
 public:
  // Raises AutomationError when the file cannot be read or parsed.
  static void load(const std::wstring& path, StoreItem& item);
  // depth: how many messages the message is embedded in; attached
  // messages deeper than StoreAttachment::deepestEmbedding stay files.
  static void fill(const std::vector<BYTE>& bytes, StoreItem& item, int depth = 0);
  // An attached .eml or .msg file is kept as the file it is and read as the
  // message it holds, when it holds one.
  static void readMessageFile(StoreAttachment& attachment, int depth);
};
