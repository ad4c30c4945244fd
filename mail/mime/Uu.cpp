#include "mail/mime/Uu.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "mail/core/ExtPtrArray.h"

namespace {

constexpr uint32_t maxLineBytes = 45;

char encodedChar(uint32_t sixBits) { return char((sixBits & 63) + 32); }

// Only a group's first character may stay a space: mail transports strip trailing blanks from lines.
char encodedCharNoSpace(uint32_t sixBits) {
  char c = encodedChar(sixBits);
  return c == ' ' ? '`' : c;
}

bool appendDataLine(const uint8_t* bytes, uint32_t count, StringBuffer& out) {
  // The count character, four characters per group of three bytes, CR LF.
  char line[1 + 4 * (maxLineBytes / 3) + 2];
  int length = 0;
  line[length++] = encodedChar(count);
  for (uint32_t i = 0; i < count; i += 3) {
    uint32_t b0 = bytes[i];
    uint32_t b1 = i + 1 < count ? bytes[i + 1] : 0;
    uint32_t b2 = i + 2 < count ? bytes[i + 2] : 0;
    line[length++] = encodedChar(b0 >> 2);
    line[length++] = encodedCharNoSpace((b0 << 4) | (b1 >> 4));
    line[length++] = encodedCharNoSpace((b1 << 2) | (b2 >> 6));
    line[length++] = encodedCharNoSpace(b2);
  }
  line[length++] = '\r';
  line[length++] = '\n';
  return out.appendN(line, length);
}

// One line of the text: from start up to its LF or the text's end, which is where the next line starts.
struct Line {
  const char* start;
  const char* stop;
  const char* next;
};

Line lineAt(const char* position) {
  const char* stop = position;
  while (*stop != '\0' && *stop != '\n') ++stop;
  return {position, stop, *stop == '\n' ? stop + 1 : stop};
}

void copyWithoutCr(const Line& line, StringBuffer& out) {
  out.clear();
  for (const char* p = line.start; p < line.stop; ++p)
    if (*p != '\r') out.appendChar(*p);
}

const char* firstNonCr(const Line& line) {
  const char* p = line.start;
  while (p < line.stop && *p == '\r') ++p;
  return p;
}

bool isScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum class Variant {
  // The begin line needs a mode and a name; only a count of 0 or the text's end closes the block.
  modeAndName,
  // The begin line needs a mode; a line beginning with "end" closes the block too.
  modeOnly,
};

// The octal mode after "begin", without leading zeros, and whether a word follows it. False without a mode.
bool readBeginFields(const StringBuffer& line, StringBuffer& mode, bool& hasWord) {
  const char* p = line.getString() + 5;
  while (isScanSpace(*p)) ++p;
  const char* digits = p;
  while (*p >= '0' && *p <= '7') ++p;
  if (p == digits) return false;
  const char* significant = digits;
  while (significant + 1 < p && *significant == '0') ++significant;
  mode.appendN(significant, int(p - significant));
  while (isScanSpace(*p)) ++p;
  hasWord = *p != '\0';
  return true;
}

const char* separatorIn(const char* text) {
  const char* separator = std::strchr(text, ' ');
  return separator != nullptr ? separator : std::strchr(text, '\t');
}

// The name is what follows the blank after the mode, blanks inside it kept.
void readFileName(const StringBuffer& line, StringBuffer& name) {
  const char* afterBegin = separatorIn(line.getString());
  if (afterBegin == nullptr) return;
  const char* afterMode = separatorIn(afterBegin + std::strspn(afterBegin, " \t"));
  if (afterMode == nullptr) return;
  name.append(afterMode + std::strspn(afterMode, " \t"));
}

// The value of the index-th character after the count character; nothing past the text's end is read.
struct GroupReader {
  const char* text;
  uint32_t available;

  uint32_t value(uint32_t index) {
    while (available <= index && text[available] != '\0') ++available;
    return index < available ? (uint8_t(text[index]) - 32u) & 63 : 0;
  }
};

// Groups continue into the next line's bytes when the line is shorter than its count asks.
void decodeDataLine(const char* countChar, uint32_t count, DataBuffer& out) {
  GroupReader reader{countChar + 1, 0};
  uint8_t bytes[63];
  for (uint32_t produced = 0, index = 0; produced < count; index += 4) {
    uint32_t v0 = reader.value(index);
    uint32_t v1 = reader.value(index + 1);
    bytes[produced++] = uint8_t((v0 << 2) | (v1 >> 4));
    if (produced == count) break;
    uint32_t v2 = reader.value(index + 2);
    bytes[produced++] = uint8_t((v1 << 4) | (v2 >> 2));
    if (produced == count) break;
    bytes[produced++] = uint8_t((v2 << 6) | reader.value(index + 3));
  }
  out.appendBytes(bytes, count);
}

bool decodeBlock(const char* position, Variant variant, DataBuffer& out, StringBuffer& mode, StringBuffer& name) {
  mode.clear();
  name.clear();
  StringBuffer text;
  Line line = lineAt(position);
  for (;; line = lineAt(line.next)) {
    copyWithoutCr(line, text);
    if (text.beginsWithIgnoreCase("begin ")) break;
    if (*line.next == '\0') return false;
  }
  bool hasWord = false;
  if (!readBeginFields(text, mode, hasWord) || (variant == Variant::modeAndName && !hasWord)) {
    mode.clear();
    return false;
  }
  readFileName(text, name);

  for (line = lineAt(line.next); line.start != line.next; line = lineAt(line.next)) {
    const char* countChar = firstNonCr(line);
    // A line emptied by a transport that stripped its one blank still means count 0.
    if (countChar == line.stop) break;
    // A line starting with "end" is never data: its count character would stand for 69 bytes.
    if (variant == Variant::modeOnly && std::strncmp(countChar, "end", 3) == 0) break;
    uint32_t count = (uint8_t(*countChar) - 32u) & 63;
    if (count == 0) break;
    decodeDataLine(countChar, count, out);
  }
  return true;
}

}  // namespace

bool Uu::uu_encode(const DataBuffer& data, const char* mode, const char* fileName, StringBuffer& out) {
  uint32_t size = data.getSize();
  if (size == 0) return true;
  StringBuffer modeText(mode != nullptr ? mode : "");
  modeText.trim2();
  if (modeText.getSize() == 0) modeText.setString("644");
  StringBuffer name(fileName != nullptr ? fileName : "");
  name.trim2();
  if (name.getSize() == 0) name.setString("file.dat");

  bool ok = out.append("begin ") && out.appendSb2(modeText) && out.appendChar(' ') && out.appendSb2(name) &&
            out.append("\r\n");
  for (uint32_t offset = 0; ok && offset < size; offset += maxLineBytes) {
    uint32_t count = size - offset < maxLineBytes ? size - offset : maxLineBytes;
    ok = appendDataLine(data.getData() + offset, count, out);
  }
  return ok && out.append("`\r\nend\r\n");
}

bool Uu::uu_decodeStr(const char* text, DataBuffer& out) {
  StringBuffer mode;
  return decodeBlock(text, Variant::modeAndName, out, mode, fileName_);
}

bool Uu::uu_decodeSb(const StringBuffer& text, DataBuffer& out) { return uu_decodeStr(text.getString(), out); }

bool Uu::uu_decode(const char* position, DataBuffer& out, StringBuffer& mode, StringBuffer& fileName) {
  return decodeBlock(position, Variant::modeOnly, out, mode, fileName);
}

int Uu::decodeBlocks(const char* text, ExtPtrArray& contents, ExtPtrArray& fileNames) {
  int decoded = 0;
  for (const char* at = std::strstr(text, "begin "); at != nullptr; at = std::strstr(at + 1, "begin ")) {
    auto content = std::make_unique<DataBuffer>();
    auto name = std::make_unique<StringBuffer>();
    StringBuffer mode;
    if (!uu_decode(at, *content, mode, *name)) continue;
    // The two lists stay parallel: a block goes into both or into neither.
    if (!contents.appendPtr(content.get())) break;
    content.release();
    if (!fileNames.appendPtr(name.get())) {
      delete contents.pop();
      break;
    }
    name.release();
    ++decoded;
  }
  return decoded;
}

int Uu::uu_decodeAll(DataBuffer& text, ExtPtrArray& contents, ExtPtrArray& fileNames) {
  if (!text.appendChar(0)) return 0;
  int decoded = decodeBlocks(reinterpret_cast<const char*>(text.getData()), contents, fileNames);
  text.shorten(1);
  return decoded;
}
