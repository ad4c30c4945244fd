/*
 * Searches, edits, trims and changes the case of the text, mostly inside its own block. Filters
 * copy the bytes they keep towards the front and then set the new length, while a single
 * replacement is spliced in and a replacement of all matches is built in a second buffer that is
 * then taken over. Searches built on strchr and strstr end at the first zero byte; loops bounded
 * by length_ go past it.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/AsciiCase.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zuradid {

namespace {

bool isTrimSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

bool isXmlNameChar(char c) {
  auto byte = static_cast<unsigned char>(c);
  // Bytes from 0x80 up pass, so multi-byte UTF-8 characters stay whole.
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte >= 0x80 ||
         std::strchr("!-.:_", c) != nullptr;
}

// The first place in [text, end), before its first zero byte, where the
// needle stands, case ignored. The rest is compared only where the first
// byte matches; header blocks are searched for several names each, and
// the places are looked for sixteen bytes at a time.
const char* findIgnoreCase(const char* text, const char* end, const char* needle) {
  size_t needleLength = std::strlen(needle);
  // An empty needle is found at the start, as with strstr.
  if (needleLength == 0) return text;
  const unsigned char first = foldAscii(static_cast<unsigned char>(*needle));
  const char* at = text;
#if defined(__SSE2__)
  const bool letter = first >= 'a' && first <= 'z';
  const __m128i lower = _mm_set1_epi8(static_cast<char>(first));
  // first is in lower case here, so its capital lies 32 below: 's' is 115 and 'S' is 83. For any
  // other byte both patterns are the same.
  const __m128i upper = _mm_set1_epi8(static_cast<char>(letter ? first - ('a' - 'A') : first));
  const __m128i zero = _mm_setzero_si128();
  // The bound keeps each 16-byte load inside the text. In the masks below, bit k stands for byte k
  // of the block.
  for (; end - at >= 16; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
    unsigned places = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lower), _mm_cmpeq_epi8(block, upper))));
    // Drops candidates behind the first zero byte: with that byte at position 5 the mask is 31,
    // which keeps positions 0 to 4.
    if (zeros != 0) places &= (1u << __builtin_ctz(zeros)) - 1;
    // Each step clears the lowest set bit, so candidates are tried from left to right: 20 stands
    // for positions 2 and 4 and becomes 16 after the first.
    for (; places != 0; places &= places - 1) {
      const char* place = at + __builtin_ctz(places);
      if (compareIgnoreCaseAsciiN(place, needle, needleLength) == 0) return place;
    }
    if (zeros != 0) return nullptr;
  }
#endif
  // Handles the last bytes, fewer than 16, or the whole text when SSE2 is not available.
  for (; at < end && *at != 0; ++at) {
    if (foldAscii(static_cast<unsigned char>(*at)) == first && compareIgnoreCaseAsciiN(at, needle, needleLength) == 0)
      return at;
  }
  return nullptr;
}

}  // namespace

// Zero is always found, because strchr also matches the terminator.
bool StringBuffer::containsChar(char c) const { return std::strchr(data_, c) != nullptr; }

bool StringBuffer::containsSubstring(const char* text) const {
  return text != nullptr && std::strstr(data_, text) != nullptr;
}

bool StringBuffer::containsSubstringNoCase(const char* text) const {
  return text != nullptr && findIgnoreCase(data_, data_ + length_, text) != nullptr;
}

int StringBuffer::countCharOccurances(char c) const {
  int count = 0;
  for (int i = 0; i < length_; ++i) {
    if (data_[i] == c) ++count;
  }
  return count;
}

bool StringBuffer::is7bit(int count) const {
  // A count of 0 or less, or one beyond the text, means the whole text.
  int end = (count <= 0 || count > length_) ? length_ : count;
  for (int i = 0; i < end; ++i) {
    if (static_cast<unsigned char>(data_[i]) >= 0x80) return false;
  }
  return true;
}

bool StringBuffer::captureToSubstring(const char* text, int start, int& distance, StringBuffer& out) const {
  distance = 0;
  if (text == nullptr || start < 0 || start >= length_) return false;
  const char* match = std::strstr(data_ + start, text);
  if (match == nullptr) return false;
  // Counted from start, not from the beginning: in "a=b;c" with start 2, looking for ";" gives 1
  // and appends "b" to out. A distance of 0 is also what a failed search leaves, so the return
  // value has to be checked.
  distance = static_cast<int>(match - (data_ + start));
  return out.appendN(data_ + start, distance);
}

bool StringBuffer::replaceFirstOccurance(const char* text, const char* replacement) {
  checkAlive();
  if (text == nullptr || *text == 0) return false;
  const char* match = std::strstr(data_, text);
  if (match == nullptr) return false;
  if (replacement == nullptr) replacement = "";
  return spliceBytes(static_cast<int>(match - data_), static_cast<int>(std::strlen(text)), replacement,
                     static_cast<int>(std::strlen(replacement)));
}

int StringBuffer::replaceAllOccurances(const char* text, const char* replacement) {
  checkAlive();
  if (text == nullptr || *text == 0) return 0;
  const char* match = std::strstr(data_, text);
  if (match == nullptr) return 0;
  // One pass into a fresh block, so that a text with many matches is not
  // shifted once per match and the replacement is never searched again.
  int textLength = static_cast<int>(std::strlen(text));
  if (replacement == nullptr) replacement = "";
  int replacementLength = static_cast<int>(std::strlen(replacement));
  StringBuffer result(growthStep_);
  // The constructor returns no status, so a capacity other than the one requested is treated as a
  // failed allocation.
  if (result.getCapacity() != growthStep_) return 0;
  int count = 0;
  const char* rest = data_;
  while (match != nullptr) {
    if (!result.appendN(rest, static_cast<int>(match - rest)) || !result.appendN(replacement, replacementLength))
      return 0;
    ++count;
    // The search resumes behind the match, so matches do not overlap: replacing "aa" by "b" in
    // "aaa" gives "ba" and a count of 1.
    rest = match + textLength;
    match = std::strstr(rest, text);
  }
  // The tail is measured by length_, so bytes behind an embedded zero are carried over as well.
  if (!result.appendN(rest, static_cast<int>(data_ + length_ - rest))) return 0;
  // The text changes only here, after the result is complete; the earlier returns leave it as it
  // was.
  takeBlock(result);
  return count;
}

void StringBuffer::replaceCharSimple(char from, char to) {
  checkAlive();
  for (int i = 0; i < length_; ++i) {
    if (data_[i] == from) data_[i] = to;
  }
}

void StringBuffer::replaceCharsAnyOf5(const char* set, char to) {
  checkAlive();
  if (set == nullptr) return;
  for (int i = 0; i < length_; ++i) {
    // set must have five readable bytes, as no terminator is looked for. With a four-character
    // literal the fifth is its zero byte, so zero bytes in the text are replaced too.
    if (std::memchr(set, data_[i], 5) != nullptr) data_[i] = to;
  }
}

void StringBuffer::removeChar(char c) { removeCharFrom(c, 0); }

void StringBuffer::removeCharFrom(char c, int start) {
  checkAlive();
  if (start < 0 || start >= length_) return;
  // write never gets ahead of read, so no byte is overwritten before it has been examined.
  // Removing '-' from "a-b-c" ends with write at 3 and the text "abc".
  int write = start;
  for (int read = start; read < length_; ++read) {
    if (data_[read] != c) data_[write++] = data_[read];
  }
  setLength(write);
}

void StringBuffer::removeChunk(int offset, int count) {
  checkAlive();
  // A range that does not fit is ignored, not clipped: offset 3 with count 5 removes nothing from
  // a 6-byte text. Subtracting avoids the overflow that offset + count could cause.
  if (offset < 0 || offset >= length_ || count <= 0 || count > length_ - offset) return;
  spliceBytes(offset, count, nullptr, 0);
}

void StringBuffer::shorten(int count) {
  checkAlive();
  if (count <= 0) return;
  setLength(count >= length_ ? 0 : length_ - count);
}

void StringBuffer::chopAtChar(char c) {
  checkAlive();
  const void* found = length_ > 0 ? std::memchr(data_, c, static_cast<size_t>(length_)) : nullptr;
  if (found != nullptr) setLength(static_cast<int>(static_cast<const char*>(found) - data_));
}

void StringBuffer::chopAtFirstSubstring(const char* text, bool keepSubstring) {
  checkAlive();
  if (text == nullptr || *text == 0) return;
  const char* match = std::strstr(data_, text);
  if (match == nullptr) return;
  int cut = static_cast<int>(match - data_);
  // For "key=val" and "=", cut is 3, or 4 when the substring is kept.
  if (keepSubstring) cut += static_cast<int>(std::strlen(text));
  setLength(cut);
}

void StringBuffer::keepXmlNameChars() {
  checkAlive();
  int write = 0;
  for (int read = 0; read < length_; ++read) {
    if (isXmlNameChar(data_[read])) data_[write++] = data_[read];
  }
  setLength(write);
}

bool StringBuffer::encodeXmlSpecial() {
  checkAlive();
  // "&" goes first so that the entities written later are not escaped again.
  static const char* const entities[][2] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
  for (const auto& entity : entities) {
    // replaceAllOccurances returns 0 both for no match and for lack of memory; looking first
    // leaves only the second meaning. After a failure, entities already written stay in the text.
    if (containsSubstring(entity[0]) && replaceAllOccurances(entity[0], entity[1]) == 0) return false;
  }
  return true;
}

bool StringBuffer::toCRLF() {
  // Existing carriage returns go first, otherwise "\r\n" would turn into "\r\r\n". Ones standing
  // alone are lost as well.
  removeChar('\r');
  return !containsChar('\n') || replaceAllOccurances("\n", "\r\n") > 0;
}

bool StringBuffer::toLF() {
  checkAlive();
  // Only complete pairs are changed; a carriage return without a line feed stays.
  return !containsSubstring("\r\n") || replaceAllOccurances("\r\n", "\n") > 0;
}

void StringBuffer::trim2() {
  checkAlive();
  // The end is found first and bounds the search for the start, so a text of nothing but white
  // space gives start equal to end and becomes empty.
  int end = length_;
  while (end > 0 && isTrimSpace(data_[end - 1])) --end;
  int start = 0;
  while (start < end && isTrimSpace(data_[start])) ++start;
  // Source and target overlap, which memmove allows and memcpy does not.
  if (start > 0) std::memmove(data_, data_ + start, static_cast<size_t>(end - start));
  if (end - start != length_) setLength(end - start);
}

void StringBuffer::trimSpacesTabs() {
  checkAlive();
  // Works like trim2, but line breaks are kept and also stop the trimming.
  int end = length_;
  while (end > 0 && isSpaceOrTab(data_[end - 1])) --end;
  int start = 0;
  while (start < end && isSpaceOrTab(data_[start])) ++start;
  if (start > 0) std::memmove(data_, data_ + start, static_cast<size_t>(end - start));
  if (end - start != length_) setLength(end - start);
}

void StringBuffer::trimInsideSpaces() {
  checkAlive();
  int write = 0;
  bool spaceCopied = false;
  for (int read = 0; read < length_; ++read) {
    char c = data_[read];
    // Line breaks and tabs count as spaces, and a run of them shrinks to one: "a \t\nb" becomes "a
    // b". A run at either end also leaves one space.
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (c != ' ') {
      data_[write++] = c;
      spaceCopied = false;
    } else if (!spaceCopied) {
      data_[write++] = c;
      spaceCopied = true;
    }
  }
  if (write != length_) setLength(write);
}

void StringBuffer::splitNameValue(StringBuffer& name, StringBuffer& value) const {
  // Both outputs are emptied before the text is read, so neither may be this string itself.
  name.clear();
  value.clear();
  int at = 0;
  while (at < length_ && isTrimSpace(data_[at])) ++at;
  int nameStart = at;
  while (at < length_ && data_[at] != '=') ++at;
  name.appendN(data_ + nameStart, at - nameStart);
  name.trim2();
  // Without '=' the whole trimmed text is the name and value stays empty.
  if (at >= length_) return;
  ++at;
  while (at < length_ && isTrimSpace(data_[at])) ++at;
  if (at < length_ && data_[at] == '"') ++at;
  value.appendN(data_ + at, length_ - at);
  value.trim2();
  // The closing quote can be recognised only after trimming: ' id = "7" ' gives the name "id" and
  // first '7"', then "7".
  if (value.lastChar() == '"') value.shorten(1);
}

void StringBuffer::toLowerCase() {
  checkAlive();
  // Ends at the first zero byte, so text behind an embedded one keeps its case.
  for (char* at = data_; *at != 0; ++at) {
    if (*at >= 'A' && *at <= 'Z') *at = static_cast<char>(*at + ('a' - 'A'));
  }
}

void StringBuffer::toUpperCase() {
  checkAlive();
  for (char* at = data_; *at != 0; ++at) {
    if (*at >= 'a' && *at <= 'z') *at = static_cast<char>(*at - ('a' - 'A'));
  }
}

}  // namespace zuradid
