#pragma once

#include "platform/outlook/StoreItem.h"

#include <string>
#include <vector>

// Fills an item from an Outlook message file: the properties, recipients
// and attachments an MSG file holds, read through the system's structured
// storage, an embedded message as an item of its own. Raises AutomationError when the file is no message file.
class MsgFileReader {
 public:
  static void load(const std::wstring& path, StoreItem& item);
  // The same from the bytes of a message file, as an attached one comes.
  // depth: how many messages the file is embedded in; messages it embeds
  // deeper than StoreAttachment::deepestEmbedding are not read.
  static void fill(const std::vector<BYTE>& bytes, StoreItem& item, int depth = 0);

 private:
  static void readFile(IStorage& root, int depth, StoreItem& item);
  // The identifier the file maps the X-Mailer field's name to; 0 for none.
  static uint16_t mailerId(IStorage& root);
  // headerSize: 32 for the file's message, 24 for an embedded one.
  static void readMessage(IStorage& storage, size_t headerSize, uint16_t mailer, StoreItem& item);
  static void readParts(IStorage& storage, uint16_t mailer, int depth, StoreItem& item);
  static StoreRecipient readRecipient(IStorage& storage);
  static StoreAttachment readAttachment(IStorage& storage, uint16_t mailer, int depth);
};
