/*
 * Filters a message file into a byte buffer while reading it in pieces, so memory use stays
 * bounded whatever the file's size. A reader cuts the file at line feeds, or at the longest piece
 * allowed, and each piece is sorted by the state the earlier ones left: the stack of open
 * boundaries, whether a header is being read and whether the current body is wanted. A boundary
 * line opens a header, and the blank line after that header decides what happens to the body.
 * Pieces must therefore arrive in file order.
 */
#include "platform/browser/MessageBodyParts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeHeader.h"

namespace {

// Lines longer than this come in pieces; no header or boundary line is.
constexpr size_t kLongestPiece = 64 * 1024;
constexpr DWORD kChunk = 1024 * 1024;

std::string withoutLineEnd(const std::string& line) {
  size_t end = line.size();
  while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r')) --end;
  return line.substr(0, end);
}

std::string lowered(std::string text) {
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a signed
  // char can hold.
  for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return text;
}

// A field's value before its parameters, in lower case and without blanks.
std::string leadingValue(const MimeHeader& header, const char* name) {
  StringBuffer value;
  LogNull log;
  if (!header.getField(name, value, log)) return std::string();
  std::string text(value.getString(), static_cast<size_t>(value.getSize()));
  // With no semicolon, find gives npos and substr keeps the whole text; "Text/Plain; charset=x"
  // ends up as "text/plain".
  text = text.substr(0, text.find(';'));
  size_t first = text.find_first_not_of(" \t");
  size_t last = text.find_last_not_of(" \t");
  return first == std::string::npos ? std::string() : lowered(text.substr(first, last - first + 1));
}

// Reads a file in pieces as MessageBodyParts takes them.
class PieceReader {
 public:
  explicit PieceReader(HANDLE file) : m_file(file), m_buffer(kChunk) {}

  bool failed() const { return m_failed; }

  // False at the end of the file, or when it cannot be read on.
  bool next(std::string& piece, bool& lineStart) {
    piece.clear();
    lineStart = m_atLineStart;
    // A piece may span several refills of the buffer, so a line cut by the end of a chunk still
    // comes out whole.
    while (piece.size() < kLongestPiece) {
      if (m_position == m_filled && !fill()) break;
      const char* start = m_buffer.data() + m_position;
      size_t available = std::min(m_filled - m_position, kLongestPiece - piece.size());
      const void* lineFeed = std::memchr(start, '\n', available);
      size_t taken = lineFeed != nullptr ? static_cast<const char*>(lineFeed) - start + 1 : available;
      piece.append(start, taken);
      m_position += taken;
      if (lineFeed != nullptr) break;
    }
    // After a piece cut at the length limit this is false, so the rest of that line is never taken
    // for a boundary or a blank line.
    m_atLineStart = !piece.empty() && piece.back() == '\n';
    return !piece.empty();
  }

 private:
  bool fill() {
    DWORD read = 0;
    if (!ReadFile(m_file, m_buffer.data(), kChunk, &read, nullptr)) m_failed = true;
    m_position = 0;
    m_filled = read;
    return read > 0;
  }

  HANDLE m_file;
  std::vector<char> m_buffer;
  size_t m_position = 0;
  size_t m_filled = 0;
  bool m_atLineStart = true;
  bool m_failed = false;
};

}  // namespace

// On a failure part way through, the bytes kept so far stay in the buffer, so callers must go by
// the result.
bool MessageBodyParts::read(const std::wstring& path, size_t largest, std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bytes.clear();
  MessageBodyParts parts(bytes, largest);
  PieceReader reader(file);
  std::string piece;
  bool lineStart = true;
  while (bytes.size() < largest && reader.next(piece, lineStart)) parts.take(piece, lineStart);
  CloseHandle(file);
  return !reader.failed();
}

void MessageBodyParts::take(const std::string& piece, bool lineStart) {
  bool closing = false;
  size_t depth = lineStart ? boundaryDepth(piece, closing) : 0;
  // With three multiparts open, a boundary of depth 2 leaves two open, and its closing form leaves
  // one.
  if (depth > 0) {
    // A boundary ends the parts within its multipart, and a part whose
    // header never ended.
    m_boundaries.resize(closing ? depth - 1 : depth);
    keep(piece);
    // After a closing boundary neither a header nor a wanted body is open, so text is dropped
    // until the next boundary.
    m_inHeader = !closing;
    m_header.clear();
    m_keepBody = false;
    return;
  }
  if (!m_inHeader) {
    if (m_keepBody) keep(piece);
    return;
  }
  keep(piece);
  std::string line = withoutLineEnd(piece);
  if (lineStart && line.empty()) return headerEnded();
  m_header += line;
  // Only a piece that ends its line adds a line end, so the pieces of one long header line join up
  // again.
  if (piece.back() == '\n') m_header += "\r\n";
}

void MessageBodyParts::headerEnded() {
  m_inHeader = false;
  MimeHeader header;
  LogNull log;
  // The added CR LF is the blank line that ends the header block; take does not store it in
  // m_header.
  header.ParseMimeHeader((m_header + "\r\n").c_str(), log, false);
  m_header.clear();
  const std::string type = leadingValue(header, "Content-Type");
  StringBuffer boundary;
  if (type.compare(0, 10, "multipart/") == 0 && header.getFieldParam("Content-Type", "boundary", boundary) &&
      boundary.getSize() > 0) {
    m_boundaries.emplace_back(boundary.getString(), static_cast<size_t>(boundary.getSize()));
    m_keepBody = false;
    return;
  }
  // A part with no type is plain text.
  const bool text = type.empty() || type == "text/plain" || type == "text/html";
  // A multipart without a usable boundary also gets here, and its body is dropped because its type
  // is not a text one.
  m_keepBody = text && leadingValue(header, "Content-Disposition") != "attachment";
}

size_t MessageBodyParts::boundaryDepth(const std::string& line, bool& closing) const {
  if (line.size() < 3 || line[0] != '-' || line[1] != '-') return 0;
  std::string text = withoutLineEnd(line);
  text.erase(text.find_last_not_of(" \t") + 1);
  // The innermost first: an inner boundary may begin with an outer one.
  for (size_t depth = m_boundaries.size(); depth > 0; --depth) {
    const std::string& boundary = m_boundaries[depth - 1];
    if (text.compare(2, boundary.size(), boundary) != 0) continue;
    std::string rest = text.substr(2 + boundary.size());
    // For boundary "ab", "--ab" opens a part and "--ab--" closes the multipart; "--abc" is
    // neither, and the search goes on outwards.
    if (rest.empty() || rest == "--") {
      closing = !rest.empty();
      return depth;
    }
  }
  return 0;
}

void MessageBodyParts::keep(const std::string& piece) {
  // Cuts the last piece to fit: with a limit of 100 and 90 bytes held, a piece of 25 adds 10. The
  // comparison keeps the unsigned subtraction from wrapping.
  size_t room = m_largest > m_bytes.size() ? m_largest - m_bytes.size() : 0;
  m_bytes.insert(m_bytes.end(), piece.begin(),
                 piece.begin() + static_cast<std::ptrdiff_t>(std::min(room, piece.size())));
}
