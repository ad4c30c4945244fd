/*
 * Stores the lines of one response and finds its verdict by walking the lines that begin with the
 * tag.
 */
#include "mail/net/ImapResultSet.h"

#include "mail/core/LogBase.h"

ImapResultSet::~ImapResultSet() = default;

// The array owns its elements, so the line must be heap-allocated and not freed by the caller.
void ImapResultSet::addLine(StringBuffer* line) {
  byteCount_ += uint64_t(line->getSize());
  lines_.appendPtr(line);
}

const StringBuffer* ImapResultSet::lineAt(int index) const {
  return static_cast<const StringBuffer*>(lines_.elementAt(index));
}

void ImapResultSet::joinLines(StringBuffer& out) const {
  for (int i = 0; i < lines_.getSize(); ++i) out.append(lineAt(i)->getString());
}

const StringBuffer* ImapResultSet::nextTaggedLine(int& position) const {
  if (position < 0) return nullptr;
  for (int i = position; i < lines_.getSize(); ++i) {
    const StringBuffer* line = lineAt(i);
    if (line->beginsWith(tag_.getString())) {
      // With three lines and the tag on index 1, position becomes 2; with it on index 2, position
      // becomes -1 and the next call returns null.
      position = i + 1 < lines_.getSize() ? i + 1 : -1;
      return line;
    }
  }
  position = -1;
  return nullptr;
}

bool ImapResultSet::isOK(LogBase& log) const {
  if (tag_.getSize() == 0) {
    log.logError("Internal Error: tag not set for IMAP result set.");
    return false;
  }
  int position = 0;
  const StringBuffer* line = nextTaggedLine(position);
  if (line == nullptr) {
    log.logDataLong("NoLineAtIndex", position);
    return false;
  }
  for (; line != nullptr; line = nextTaggedLine(position)) {
    // The shortest line that can pass is the tag, a space and OK: 7 characters for a tag of 4.
    // Shorter ones are skipped, which keeps the reads below inside the line.
    if (line->getSize() < tag_.getSize() + 3) continue;
    const char* text = line->getString() + tag_.getSize();
    while (*text == ' ') ++text;
    // A tagged line that is not OK does not end the search; a later one can still succeed.
    if (text[0] == 'O' && text[1] == 'K') return true;
  }
  log.logError("Failed to find OK line in response.");
  return false;
}
