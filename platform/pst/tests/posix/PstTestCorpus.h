#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pst/PstMessage.h"

// Mail shaped like what real mailboxes hold, described plainly, so that what the
// readers export can be compared with it.
struct CorpusAttachment {
  std::string name;
  std::string mimeType;
  PstBytes data;
};

struct CorpusMessage {
  std::vector<std::string> folder;
  std::string subject;
  std::string fromName;
  std::string fromAddress;
  std::vector<std::pair<std::string, std::string>> to;
  std::vector<std::pair<std::string, std::string>> cc;
  int64_t sent = 0;  // seconds since 1970, UTC
  std::string body;
  std::string html;
  std::vector<CorpusAttachment> attachments;
  std::vector<std::shared_ptr<CorpusMessage>> embedded;

  // The properties a mail client's export gives such a message.
  PstMessage toPst() const;
};

namespace PstTestCorpus {

// Several folders, nested, with non-ASCII names, bodies over a block, attachments
// over the largest data tree of one level, and a forwarded message with its own attachment.
std::vector<CorpusMessage> mailbox();
// Subjects that begin with a character readers could take for the mark a store
// keeps before a subject, some behind a prefix.
std::vector<CorpusMessage> foreignSubjects();
// Many short messages in one folder, enough for every table to outgrow one heap item.
std::vector<CorpusMessage> crowdedFolder(const std::vector<std::string>& folder, int count, const std::string& tag);
PstBytes patternBytes(size_t size, uint32_t seed);

// The messages as JSON, for the export checker.
std::string toJson(const std::vector<CorpusMessage>& messages);

}  // namespace PstTestCorpus
