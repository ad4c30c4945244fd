/*
 * Builds a command as a list of pieces, appending to the last one until an argument needs a
 * literal, which closes that piece and opens the next.
 */
#include "mail/net/ImapCommand.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/SecureWipe.h"

namespace {

// Only printable ASCII may be quoted; control characters and bytes above 0x7E force a literal.
bool quotable(const char* value) {
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(value); *c != 0; ++c)
    if (*c < 0x20 || *c > 0x7E) return false;
  return true;
}

}  // namespace

ImapCommand::~ImapCommand() {
  for (std::string& piece : pieces_) secureWipe(&piece[0], piece.size());
}

void ImapCommand::appendText(const char* text) { pieces_.back().append(text); }

bool ImapCommand::appendString(const char* value, LogBase& log) {
  if (std::strpbrk(value, "\r\n") != nullptr) {
    log.logError("An IMAP argument may not hold CR or LF.");
    return false;
  }
  std::string& piece = pieces_.back();
  if (quotable(value)) {
    piece.push_back('"');
    for (const char* c = value; *c != 0; ++c) {
      if (*c == '"' || *c == '\\') piece.push_back('\\');
      piece.push_back(*c);
    }
    piece.push_back('"');
    return true;
  }
  // The size counts bytes: a value of two characters that takes three bytes in UTF-8 is announced
  // as {3}.
  piece.append("{").append(std::to_string(std::strlen(value))).append("}\r\n");
  // This may reallocate the vector, so the piece reference must not be used afterwards.
  pieces_.emplace_back(value);
  return true;
}

void ImapCommand::finish() { pieces_.back().append("\r\n"); }
