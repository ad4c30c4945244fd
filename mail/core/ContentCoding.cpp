#include "mail/core/ContentCoding.h"

#include "mail/core/Output.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char base64UrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const char base32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

constexpr uint8_t notBase64 = 127;
constexpr uint8_t notBase32 = 255;
constexpr uint8_t base32Pad = 32;

// Indexed by the character's code minus '+', covering '+' through 'z'.
struct Base64Table {
  uint8_t values[80];
  constexpr Base64Table() : values() {
    for (uint8_t& value : values) value = notBase64;
    for (int i = 0; i < 64; ++i) values[base64Alphabet[i] - '+'] = uint8_t(i);
  }
};
constexpr Base64Table base64Values;

// For the characters of a group of four at each place, the bits they give in the group's 24,
// or groupBreak for a character that is not in the alphabet.
constexpr uint32_t groupBreak = 0x80000000u;
struct Base64GroupTable {
  uint32_t bits[4][256];
  constexpr Base64GroupTable() : bits() {
    for (auto& place : bits)
      for (uint32_t& entry : place) entry = groupBreak;
    for (int place = 0; place < 4; ++place)
      for (int i = 0; i < 64; ++i) bits[place][uint8_t(base64Alphabet[i])] = uint32_t(i) << (18 - 6 * place);
  }
};
constexpr Base64GroupTable base64Groups;

// Decodes whole groups of four alphabet characters from text[i] on, three bytes each, up to the first
// group that holds anything else; returns the index after the last group taken.
int decodeBase64Groups(const char* text, int i, int length, uint8_t* block, int& produced) {
  const uint8_t* at = reinterpret_cast<const uint8_t*>(text);
  while (i + 4 <= length) {
    const uint32_t group = base64Groups.bits[0][at[i]] | base64Groups.bits[1][at[i + 1]] |
                           base64Groups.bits[2][at[i + 2]] | base64Groups.bits[3][at[i + 3]];
    if (group & groupBreak) break;
    block[produced] = uint8_t(group >> 16);
    block[produced + 1] = uint8_t(group >> 8);
    block[produced + 2] = uint8_t(group);
    produced += 3;
    i += 4;
  }
  return i;
}

// Indexed by ASCII code; lower-case letters decode like upper-case ones.
struct Base32Table {
  uint8_t values[128];
  constexpr Base32Table() : values() {
    for (uint8_t& value : values) value = notBase32;
    for (int i = 0; i < 26; ++i) {
      values['A' + i] = uint8_t(i);
      values['a' + i] = uint8_t(i);
    }
    for (int i = 0; i < 6; ++i) values['2' + i] = uint8_t(26 + i);
    values['='] = base32Pad;
  }
};
constexpr Base32Table base32Values;

// Collects output characters and appends them in chunks; remembers the text's size at the start so that
// a failed append can take back everything this operation wrote.
class StagedText {
 public:
  StagedText(StringBuffer& out, int flushAt) : out_(out), flushAt_(flushAt), startSize_(out.getSize()) {}

  void put(char c) {
    chunk_[used_++] = c;
    if (used_ >= flushAt_) flush();
  }

  bool finish() {
    flush();
    if (!ok_) out_.shorten(out_.getSize() - startSize_);
    return ok_;
  }

 private:
  void flush() {
    if (used_ > 0 && ok_) ok_ = out_.appendN(chunk_, used_);
    used_ = 0;
  }

  StringBuffer& out_;
  int flushAt_;
  int startSize_;
  char chunk_[400];
  int used_ = 0;
  bool ok_ = true;
};

template <class Sink>
void encodeBase64Group(const uint8_t* bytes, int available, const char* alphabet, Sink&& put) {
  uint32_t group = uint32_t(bytes[0]) << 16;
  if (available > 1) group |= uint32_t(bytes[1]) << 8;
  if (available > 2) group |= bytes[2];
  put(alphabet[(group >> 18) & 63]);
  put(alphabet[(group >> 12) & 63]);
  put(available > 1 ? alphabet[(group >> 6) & 63] : '=');
  put(available > 2 ? alphabet[group & 63] : '=');
}

bool reserve(StringBuffer& out, int count, int lineLength) {
  return out.expectNumBytes(ContentCoding::computeEncodedSize(count, lineLength));
}

// Base64 lines of lineLength characters, each closed by CR LF, and always a closing CR LF, even straight
// after a full line: the text then ends in an empty line.
template <class Sink>
void encodeBase64Lines(const uint8_t* bytes, int count, int lineLength, Sink&& put) {
  int column = 0;
  int index = 0;
  for (; index + 3 <= count; index += 3) {
    encodeBase64Group(bytes + index, 3, base64Alphabet, put);
    column += 4;
    if (column >= lineLength) {
      put('\r');
      put('\n');
      column = 0;
    }
  }
  if (index < count) encodeBase64Group(bytes + index, count - index, base64Alphabet, put);
  put('\r');
  put('\n');
}

}  // namespace

void ContentCoding::setLineLength(int length) { lineLength_ = length < 10 ? 10 : length; }

int ContentCoding::computeEncodedSize(int byteCount, int lineLength) {
  int64_t size = (int64_t(byteCount) + 2) * 5 / 3;
  int64_t estimate = lineLength != 0 ? size + 2 * size / lineLength + 3 : size + 3;
  return estimate > INT32_MAX ? INT32_MAX : int(estimate);
}

bool ContentCoding::encodeBase64(const void* data, int count, StringBuffer& out) const {
  if (data == nullptr || count <= 0) return true;
  reserve(out, count, lineLength_);
  StagedText text(out, 256);
  encodeBase64Lines(static_cast<const uint8_t*>(data), count, lineLength_, [&text](char c) { text.put(c); });
  return text.finish();
}

bool ContentCoding::encodeBase64ToOutput(const void* data, int count, Output& out, ProgressMonitor* monitor,
                                         LogBase& log) const {
  if (data == nullptr || count <= 0) return true;
  char staged[256];
  uint32_t used = 0;
  bool ok = true;
  auto flush = [&]() {
    if (ok && used > 0) ok = out.writeItems(staged, 1, used, monitor, log) == used;
    used = 0;
  };
  // Once a write fails nothing more is written; what went before stays written.
  encodeBase64Lines(static_cast<const uint8_t*>(data), count, lineLength_, [&](char c) {
    if (!ok) return;
    staged[used++] = c;
    if (used == sizeof staged) flush();
  });
  flush();
  return ok;
}

bool ContentCoding::encodeBase64NoCrLf(const void* data, int count, StringBuffer& out) {
  return encodeBase64Alphabet(data, count, base64Alphabet, out);
}

bool ContentCoding::encodeBase64Url(const void* data, int count, StringBuffer& out) {
  return encodeBase64Alphabet(data, count, base64UrlAlphabet, out);
}

bool ContentCoding::encodeBase64Alphabet(const void* data, int count, const char* alphabet, StringBuffer& out) {
  if (data == nullptr || count <= 0 || alphabet == nullptr) return true;
  reserve(out, count, count);
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  StagedText text(out, 256);
  auto put = [&text](char c) { text.put(c); };
  for (int index = 0; index < count; index += 3)
    encodeBase64Group(bytes + index, count - index < 3 ? count - index : 3, alphabet, put);
  return text.finish();
}

char* ContentCoding::encodeBase64Block(const void* data, int count, int* outLength) const {
  if (data == nullptr || count <= 0 || outLength == nullptr) return nullptr;
  char* block = static_cast<char*>(std::malloc(size_t(int64_t(count) * 5 / 3 + 4)));
  if (block == nullptr) return nullptr;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  char* end = block;
  auto put = [&end](char c) { *end++ = c; };
  for (int index = 0; index < count; index += 3)
    encodeBase64Group(bytes + index, count - index < 3 ? count - index : 3, base64Alphabet, put);
  *end = '\0';
  *outLength = int(end - block);
  return block;
}

uint8_t* ContentCoding::decodeBase64Checked(const char* text, int length, int* outCount, bool* success) {
  bool ok = outCount != nullptr;
  uint8_t* block = nullptr;
  if (ok) {
    *outCount = 0;
    if (text != nullptr && length > 0) {
      block = static_cast<uint8_t*>(std::malloc(size_t(length) / 4 * 3 + 4));
      ok = block != nullptr;
    }
  }
  if (block != nullptr) {
    uint32_t bits = 0;
    int bitCount = 0;
    int produced = 0;
    for (int i = 0; i < length; ++i) {
      // Between groups of four the bits stand empty: whole groups decode at once.
      if (bitCount == 0) {
        i = decodeBase64Groups(text, i, length, block, produced);
        if (i >= length) break;
      }
      uint8_t c = uint8_t(text[i]);
      if (c == '=' || c == '\0') break;
      if (c < '+' || c > 'z') continue;
      uint8_t value = base64Values.values[c - '+'];
      // Characters outside the alphabet are skipped like white space.
      if (value == notBase64) continue;
      bits = (bits << 6) | value;
      bitCount += 6;
      if (bitCount >= 8) {
        bitCount -= 8;
        block[produced++] = uint8_t(bits >> bitCount);
      }
    }
    *outCount = produced;
  }
  if (success != nullptr) *success = ok;
  return block;
}

uint8_t* decodeBase64(const char* text, int length, int* outCount) {
  return ContentCoding::decodeBase64Checked(text, length, outCount, nullptr);
}

bool ContentCoding::decodeBase64ToDb(const char* text, int length, DataBuffer& out) {
  int count = 0;
  bool ok = false;
  uint8_t* block = decodeBase64Checked(text, length, &count, &ok);
  if (!ok) {
    std::free(block);
    return false;
  }
  if (block == nullptr || count == 0) {
    std::free(block);
    out.clear();
    return true;
  }
  out.takeData(block, uint32_t(count));
  return true;
}

bool ContentCoding::decodeBase64ToSb(StringBuffer& out, const char* text) {
  if (text == nullptr) return true;
  int count = 0;
  uint8_t* block = decodeBase64(text, int(std::strlen(text)), &count);
  if (block == nullptr) return true;
  bool ok = out.appendN(reinterpret_cast<const char*>(block), count);
  std::free(block);
  return ok;
}

bool ContentCoding::encodeBase32(const void* data, int count, StringBuffer& out) {
  if (data == nullptr || count <= 0) return true;
  static const int paddingFor[5] = {0, 6, 4, 3, 1};
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  StagedText text(out, 391);
  for (int index = 0; index < count; index += 5) {
    int available = count - index < 5 ? count - index : 5;
    uint64_t group = 0;
    for (int k = 0; k < 5; ++k) group = (group << 8) | (k < available ? bytes[index + k] : 0);
    int padding = available < 5 ? paddingFor[available] : 0;
    for (int k = 0; k < 8 - padding; ++k) text.put(base32Alphabet[(group >> (35 - 5 * k)) & 31]);
    for (int k = 0; k < padding; ++k) text.put('=');
  }
  return text.finish();
}

namespace {

// Bytes a group of eight base32 values yields: one fewer for each "=" at the 8th, 6th, 5th and 3rd
// places, counted until the first of those places that is not "=".
int base32GroupLength(const uint8_t values[8]) {
  static const int padPlaces[4] = {7, 5, 4, 2};
  int length = 5;
  for (int place : padPlaces) {
    if (values[place] != base32Pad) break;
    --length;
  }
  return length;
}

}  // namespace

bool ContentCoding::decodeBase32(const char* text, int length, DataBuffer& out) {
  if (text == nullptr || length <= 0) return true;
  uint32_t startSize = out.getSize();
  uint8_t chunk[400];
  uint32_t used = 0;
  bool ok = true;
  auto flush = [&] {
    if (used > 0 && ok) ok = out.appendBytes(chunk, used);
    used = 0;
  };

  uint8_t values[8];
  int filled = 0;
  auto decodeGroup = [&] {
    uint64_t group = 0;
    for (uint8_t value : values) group = (group << 5) | (value == base32Pad ? 0 : value);
    int produce = base32GroupLength(values);
    for (int k = 0; k < produce; ++k) chunk[used++] = uint8_t(group >> (32 - 8 * k));
    if (used > 394) flush();
    filled = 0;
  };

  for (int i = 0; i < length; ++i) {
    uint8_t c = uint8_t(text[i]);
    // Characters outside the alphabet are skipped; bytes of 0x80 and above never belong to it.
    if (c >= 0x80 || base32Values.values[c] == notBase32) continue;
    uint8_t value = base32Values.values[c];
    values[filled++] = value;
    if (filled == 8) decodeGroup();
  }
  // A short last group is taken as if its padding were there.
  if (filled > 0) {
    while (filled < 8) values[filled++] = base32Pad;
    decodeGroup();
  }
  flush();
  if (!ok) out.shorten(out.getSize() - startSize);
  return ok;
}
