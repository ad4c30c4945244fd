/*
 * Writes and reads quoted-printable text and the Q encoding used inside encoded words. The
 * encoders classify each byte as literal, space or escape, while the decoders reverse this and
 * tolerate malformed input instead of rejecting it. The quoted-printable pair works through
 * StagedOutput, which gathers characters and appends them to a StringBuffer in pieces, so its
 * flush result decides success. The Q pair fills a single malloc block sized for the worst case up
 * front.
 */
#include "mail/core/ContentCoding.h"

#include <cstdlib>
#include <cstring>

namespace {

const char hexDigits[] = "0123456789ABCDEF";
constexpr int stagingBytes = 2000;

// Printable ASCII without the space (0x20) and '=' (0x3D), which starts an escape.
bool isQpLiteral(uint8_t byte) { return (byte >= 0x21 && byte <= 0x3C) || (byte >= 0x3E && byte <= 0x7E); }

// In an encoded word '?' is a delimiter and '_' stands for a space, so both must be escaped there.
bool isQLiteral(uint8_t byte) { return isQpLiteral(byte) && byte != '?' && byte != '_'; }

// Inside a display name an encoded word may keep only these: any special would end the phrase.
bool isPhraseLiteral(uint8_t byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '!' ||
         byte == '*' || byte == '+' || byte == '-' || byte == '/';
}

int hexValue(uint8_t byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  return -1;
}

// Output collected in a local block and appended to the buffer in pieces.
class StagedOutput {
 public:
  explicit StagedOutput(StringBuffer& out) : out_(out) {}
  // A copy would hold the same pending characters, and both destructors would append them.
  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;
  // The destructor cannot report a failed append, so code that needs the result calls flush()
  // first; the second flush then finds nothing pending.
  ~StagedOutput() { flush(); }

  void put(char c) {
    // Flushing before the store keeps used_ within the block.
    if (used_ == stagingBytes) flush();
    block_[used_++] = c;
  }
  void put(const char* text) {
    while (*text != '\0') put(*text++);
  }
  void putEscape(uint8_t byte) {
    put('=');
    put(hexDigits[byte >> 4]);
    put(hexDigits[byte & 0x0F]);
  }
  // False once any piece could not be appended.
  bool flush() {
    if (used_ != 0 && !out_.appendN(block_, used_)) failed_ = true;
    used_ = 0;
    return !failed_;
  }

 private:
  StringBuffer& out_;
  char block_[stagingBytes];
  int used_ = 0;
  // Stays set once a piece fails, so a later successful append cannot hide the gap.
  bool failed_ = false;
};

bool crLfAt(const uint8_t* bytes, int position, int count) {
  return position + 1 < count && bytes[position] == '\r' && bytes[position + 1] == '\n';
}

bool isLineWhiteSpace(uint8_t byte) { return byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t'; }

char* qBlock(const void* data, int count, int* outCount, bool escapeCommas) {
  if (data == nullptr || count <= 0 || outCount == nullptr) return nullptr;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // Every byte may become a three-character escape, and one more place is needed for the NUL.
  auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(count) * 3 + 1));
  if (block == nullptr) return nullptr;
  int used = 0;
  for (int i = 0; i < count; ++i) {
    uint8_t byte = bytes[i];
    // With escapeCommas "a b," becomes "a_b=2C"; without it the comma stays and the text is
    // "a_b,".
    if (escapeCommas ? isPhraseLiteral(byte) : isQLiteral(byte)) {
      block[used++] = static_cast<char>(byte);
    } else if (byte == ' ') {
      block[used++] = '_';
    } else {
      block[used++] = '=';
      block[used++] = hexDigits[byte >> 4];
      block[used++] = hexDigits[byte & 0x0F];
    }
  }
  block[used] = '\0';
  *outCount = used;
  return block;
}

}  // namespace

bool ContentCoding::encodeQp(const void* data, int count, StringBuffer& out) const {
  if (data == nullptr || count <= 0) return true;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // One place on each line is kept for the '=' of a soft break: at the default length of 76, text
  // fills at most 75 columns.
  const int maximum = lineLength_ - 1;
  out.expectNumBytes(count);
  StagedOutput staged(out);
  int column = 0;
  auto softBreak = [&] {
    staged.put("=\r\n");
    column = 0;
  };
  auto escape = [&](uint8_t byte) {
    // An escape must not be split over two lines. With maximum 75, column 72 still has room for
    // all three characters, while column 73 breaks first.
    if (column >= maximum - 2) softBreak();
    staged.putEscape(byte);
    column += 3;
  };
  for (int i = 0; i < count; ++i) {
    uint8_t byte = bytes[i];
    bool startsFrom = byte == 'F' && count - i >= 5 && std::memcmp(bytes + i, "From ", 5) == 0;
    if (column == 0 && (byte == '.' || startsFrom)) {
      // A line starting "." or "From " is changed by some mail transports.
      staged.putEscape(byte);
      column += 3;
    } else if (isQpLiteral(byte)) {
      staged.put(static_cast<char>(byte));
      ++column;
    } else if (byte == ' ' || byte == '\t') {
      // White space at the end of a line may be lost in transport, and decodeQp strips it too, so
      // it is escaped before CR LF and at the end of the data.
      if (i + 1 == count || crLfAt(bytes, i + 1, count)) {
        escape(byte);
      } else {
        staged.put(static_cast<char>(byte));
        ++column;
      }
    } else if (crLfAt(bytes, i, count)) {
      // Only a CR LF pair passes as a line break; a lone CR or LF reaches the last branch and
      // becomes "=0D" or "=0A".
      staged.put("\r\n");
      ++i;
      column = 0;
      continue;
    } else {
      escape(byte);
    }
    // No soft break is needed when a real line break comes next.
    if (column >= maximum && !crLfAt(bytes, i + 1, count)) softBreak();
  }
  return staged.flush();
}

uint8_t* ContentCoding::decodeQp(const char* text, int length, int* outCount) {
  if (text == nullptr || length <= 0 || outCount == nullptr) return nullptr;
  // Text ends at the first NUL, even when length reaches further.
  const void* nul = std::memchr(text, 0, static_cast<size_t>(length));
  if (nul != nullptr) length = static_cast<int>(static_cast<const char*>(nul) - text);
  if (length == 0) return nullptr;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  StringBuffer decoded(3000);
  bool complete = true;
  {
    // The inner scope ends the staging object before the buffer's data is released.
    StagedOutput staged(decoded);
    int lineStart = 0;
    while (lineStart < length) {
      int lineEnd = lineStart;
      while (lineEnd < length && bytes[lineEnd] != '\n') ++lineEnd;
      bool endedWithLf = lineEnd < length;
      int next = endedWithLf ? lineEnd + 1 : lineEnd;
      // Trailing white space, including the CR, is dropped before decoding, so "= " followed by a
      // line end still counts as a soft break.
      int end = lineEnd;
      while (end > lineStart && isLineWhiteSpace(bytes[end - 1])) --end;
      bool softBreak = false;
      for (int i = lineStart; i < end; ++i) {
        uint8_t byte = bytes[i];
        if (byte != '=') {
          staged.put(static_cast<char>(byte));
          continue;
        }
        if (i + 1 == end) {
          softBreak = true;
          break;
        }
        // A digit beyond the trimmed line end reads as -1, so an escape never continues into the
        // next line.
        int high = i + 1 < end ? hexValue(bytes[i + 1]) : -1;
        int low = i + 2 < end ? hexValue(bytes[i + 2]) : -1;
        if (high == 15 && low == 15 && end - i >= 7 && std::memcmp(bytes + i + 3, "FFFF", 4) == 0) {
          // A byte written sign-extended, "=FFFFFFE9": its last two digits count.
          int digitHigh = i + 7 < end ? hexValue(bytes[i + 7]) : -1;
          int digitLow = i + 8 < end ? hexValue(bytes[i + 8]) : -1;
          int value = ((digitHigh < 0 ? 0 : digitHigh) << 4) | (digitLow < 0 ? 0 : digitLow);
          staged.put(static_cast<char>(value));
          // Together with the loop's own increment this passes all nine characters; "=FFFFFFE9"
          // yields the single byte 0xE9.
          i += 8;
        } else if (high >= 0 && low >= 0) {
          staged.put(static_cast<char>((high << 4) | low));
          i += 2;
        } else {
          // A malformed escape keeps its '=', and the characters after it are decoded as usual:
          // "=4G" stays "=4G".
          staged.put('=');
        }
      }
      // A bare LF also comes out as CR LF, and a last line without LF gains no line end.
      if (endedWithLf && !softBreak) staged.put("\r\n");
      lineStart = next;
    }
    complete = staged.flush();
  }
  if (!complete) return nullptr;
  int size = 0;
  char* block = decoded.releaseData(&size);
  if (block == nullptr) return nullptr;
  *outCount = size;
  return reinterpret_cast<uint8_t*>(block);
}

bool ContentCoding::decodeQpToDb(const char* text, int length, DataBuffer& out) {
  int count = 0;
  uint8_t* decoded = decodeQp(text, length, &count);
  if (decoded == nullptr) return false;
  out.takeData(decoded, static_cast<uint32_t>(count));
  return true;
}

char* ContentCoding::encodeQBlock(const void* data, int count, int* outCount) {
  return qBlock(data, count, outCount, true);
}

char* ContentCoding::encodeQBlockPlain(const void* data, int count, int* outCount) {
  return qBlock(data, count, outCount, false);
}

uint8_t* decodeQ(const char* text, int length, int* outCount) {
  if (text == nullptr) return nullptr;
  if (length <= 0) length = static_cast<int>(std::strlen(text));
  if (length == 0) return nullptr;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  // Decoding never lengthens the text, so its length plus the NUL is enough.
  auto* block = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length) + 1));
  if (block == nullptr) return nullptr;
  int used = 0;
  for (int i = 0; i < length; ++i) {
    uint8_t byte = bytes[i];
    // Raw bytes from 0xA0 up are kept although they should have been escaped. Bytes that match no
    // branch, such as control characters, '?' and 0x80 to 0x9F, are dropped.
    if (isQLiteral(byte) || byte >= 0xA0) {
      block[used++] = byte;
    } else if (byte == '_' || byte == ' ') {
      block[used++] = ' ';
    } else if (byte == '=') {
      // Both digits must lie inside the given length; otherwise the '=' is kept as a literal.
      int high = i + 2 < length ? hexValue(bytes[i + 1]) : -1;
      int low = i + 2 < length ? hexValue(bytes[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        block[used++] = static_cast<uint8_t>((high << 4) | low);
        i += 2;
      } else {
        block[used++] = byte;
      }
    }
  }
  block[used] = 0;
  if (outCount != nullptr) *outCount = used;
  return block;
}
