/*
 * Cuts a string into pieces, each a new StringBuffer handed to the array. split walks the text
 * byte by byte, tracking quotes and backslashes, and gathers each piece in a PieceBuilder.
 * splitUsingBoundary jumps from one delimiter string to the next. Both stop at the first zero
 * byte, and when a piece cannot be created or handed over they return with the earlier pieces left
 * in the array.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/ExtPtrArray.h"

#include <cstring>
#include <new>

namespace zuradid {

namespace {

// Collects bytes in a small local chunk so that a piece grows in few steps.
class PieceBuilder {
 public:
  // Has to succeed before add or finish is called, because flush writes through piece_.
  bool start() {
    piece_ = new (std::nothrow) StringBuffer();
    used_ = 0;
    return piece_ != nullptr;
  }

  void add(char c) {
    if (used_ == sizeof chunk_) flush();
    chunk_[used_++] = c;
  }

  // Hands the piece to the array; false when it could not be taken.
  bool finish(ExtPtrArray& pieces) {
    flush();
    piece_->minimizeMemory();
    StringBuffer* piece = piece_;
    piece_ = nullptr;
    if (pieces.appendPtr(piece)) return true;
    // The array did not take the piece, so it is still owned here.
    delete piece;
    return false;
  }

 private:
  void flush() {
    piece_->appendN(chunk_, int(used_));
    used_ = 0;
  }

  StringBuffer* piece_ = nullptr;
  char chunk_[255];
  size_t used_ = 0;
};

}  // namespace

void StringBuffer::split(ExtPtrArray& pieces, char delimiter, bool honourQuotes, bool honourBackslash) const {
  checkAlive();
  if (length_ == 0) return;
  PieceBuilder builder;
  if (!builder.start()) return;
  bool inQuotes = false;
  bool escaped = false;
  for (const char* p = data_; *p != '\0'; ++p) {
    char c = *p;
    // The byte after a backslash is taken literally, so neither a delimiter nor a quote has its
    // special effect there.
    if (honourBackslash && escaped) {
      builder.add(c);
      escaped = false;
    } else if (honourBackslash && c == '\\') {
      builder.add(c);
      escaped = true;
    } else if (honourQuotes && c == '"') {
      builder.add(c);
      inQuotes = !inQuotes;
    } else if ((honourQuotes && inQuotes) || c != delimiter) {
      builder.add(c);
    } else if (!builder.finish(pieces) || !builder.start()) {
      return;
    }
  }
  // The last piece has no delimiter behind it; "a," split at the comma therefore ends with an
  // empty piece.
  builder.finish(pieces);
}

void StringBuffer::splitUsingBoundary(const StringBuffer& delimiter, ExtPtrArray& pieces, int maxCount) const {
  checkAlive();
  size_t delimiterLength = size_t(delimiter.getSize());
  if (length_ == 0 || delimiterLength == 0) return;
  StringBuffer copy(*this);
  const char* text = copy.getString();
  const char* boundary = delimiter.getString();
  const char* position = text;
  int count = 0;
  while (*position != '\0') {
    // Delimiters at the start or in a row are stepped over here: "--a--b" split at "--" gives only
    // "a" and "b".
    if (std::strncmp(position, boundary, delimiterLength) == 0) {
      position += delimiterLength;
      continue;
    }
    const char* end = std::strstr(position, boundary);
    size_t pieceLength = end != nullptr ? size_t(end - position) : std::strlen(position);
    StringBuffer* piece = new (std::nothrow) StringBuffer();
    if (piece == nullptr || !piece->appendN(position, int(pieceLength)) || !pieces.appendPtr(piece)) {
      delete piece;
      return;
    }
    position += pieceLength;
    if (end != nullptr) position += delimiterLength;
    // Text behind the last permitted piece is dropped: "a,b,c" with a limit of 2 gives "a" and
    // "b".
    if (maxCount > 0 && ++count >= maxCount) return;
  }
}

}  // namespace zuradid
