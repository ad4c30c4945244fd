/*
 * Parses a message and copies out the body of its message/rfc822 parts, walking the part tree
 * depth first; a message that does not load gives an empty list.
 */
#include "platform/outlook/AttachedMessageBytes.h"

#include "mail/core/LogNull.h"
#include "mail/mime/MimeMessage2.h"

namespace {

void collect(MimeMessage2& entity, std::vector<std::vector<BYTE>>& found) {
  if (StringBuffer(entity.getContentType()).equalsIgnoreCase("message/rfc822")) {
    DataBuffer body;
    entity.copyBodyTo(body);
    found.emplace_back(body.getData(), body.getData() + body.getSize());
    // Not searched further: a message attached inside this one stays within its bytes.
    return;
  }
  for (int i = 0; i < entity.getNumParts(); ++i) collect(*entity.getPart(i), found);
}

}  // namespace

std::vector<std::vector<BYTE>> AttachedMessageBytes::of(const std::vector<BYTE>& message) {
  DataBuffer source;
  source.appendBytes(message.data(), static_cast<uint32_t>(message.size()));
  MimeMessage2 mime;
  LogNull log;
  std::vector<std::vector<BYTE>> found;
  if (mime.loadMimeDb(source, log, false)) collect(mime, found);
  return found;
}
