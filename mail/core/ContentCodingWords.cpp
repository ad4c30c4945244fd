/*
 * Builds the encoded words of mail header values and turns such words back into text. On the way
 * out, encodeWords cuts a long value before spaces, and writeWords then keeps each word within the
 * length limit by adding whole characters, as found by Characters, while their encoded form still
 * fits. On the way in, decodeWords scans for "=?", parses each word, and decodes and converts it
 * by itself. Words are joined by CR LF TAB, white space that the decoder drops again between
 * adjacent words.
 */
#include "mail/core/ContentCoding.h"

#include "mail/core/AsciiCase.h"
#include "mail/charset/CharsetNames.h"
#include "mail/charset/EncodingConvert.h"
#include "mail/charset/Utf8Helpers.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int utf16Page = 1200;
constexpr int utf8Page = 65001;
// RFC 2047 section 2: an encoded word is at most 75 characters long.
constexpr int longestWord = 75;
// Used in two units: the longest value, in bytes of its charset, that is passed on uncut, and the
// shortest piece in UTF-16 bytes, 60 bytes being 30 code units.
constexpr int piecePrefixBytes = 60;
const char wordSeparator[] = "\r\n\t";

// Names are compared whole, ignoring only ASCII case, so each spelling needs an entry of its own,
// as with "shift_jis" and "shift-jis".
const char* const bEncodedCharsets[] = {
    "shift_jis",   "shift-jis",  "Windows-31J",  "iso-2022-jp", "euc-jp",       "euc-kr",  "iso-2022-kr", "gb2312",
    "hz-gb-2312",  "euc-cn",     "cp-936",       "euc-tw",      "big5",         "cp-950",  "cp-932",      "tis-620",
    "windows-874", "iso-8859-9", "windows-1254", "iso-8859-6",  "windows-1256", "cp-1256",
};

// A null first argument counts as an empty name; the second must not be null.
bool equalsNoCase(const char* a, const char* b) { return compareIgnoreCaseAscii(a != nullptr ? a : "", b) == 0; }

bool usesBEncoding(const char* charset) {
  if (charset == nullptr) return false;
  for (const char* name : bEncodedCharsets) {
    if (equalsNoCase(charset, name)) return true;
  }
  return false;
}

using Bytes = std::vector<uint8_t>;

enum class WordEncoding { b, q, qCommas };

std::string encodeText(WordEncoding encoding, const Bytes& bytes) {
  if (bytes.empty()) return std::string();
  if (encoding == WordEncoding::b) {
    StringBuffer text;
    ContentCoding::encodeBase64NoCrLf(bytes.data(), static_cast<int>(bytes.size()), text);
    return text.getString();
  }
  int count = 0;
  char* block = encoding == WordEncoding::qCommas
                    ? ContentCoding::encodeQBlock(bytes.data(), static_cast<int>(bytes.size()), &count)
                    : ContentCoding::encodeQBlockPlain(bytes.data(), static_cast<int>(bytes.size()), &count);
  std::string text(block == nullptr ? "" : block);
  std::free(block);
  return text;
}

Bytes convert(int fromPage, int toPage, const uint8_t* bytes, size_t count) {
  DataBuffer out;
  EncodingConvert().EncConvert(fromPage, toPage, bytes, static_cast<uint32_t>(count), out);
  return Bytes(out.getData(), out.getData() + out.getSize());
}

// Units are little-endian, so the second byte holds the high half: U+1F600 is stored as 3D D8 00
// DE, and 0xD8 marks the start of a pair.
bool isHighSurrogate(const uint8_t* unit) { return unit[1] >= 0xD8 && unit[1] <= 0xDB; }

// The value as characters: each one's bytes in the value's charset. Text in
// a page the engine knows is read through UTF-16, so that no word ends inside
// a character; other text is taken as UTF-8, byte by byte where it is not.
class Characters {
 public:
  Characters(const uint8_t* bytes, int count, const char* charset) : bytes_(bytes, bytes + count) {
    int codePage = charset != nullptr ? charsetNameToCodePage(charset) : 0;
    if (codePage != 0 && codePage != utf8Page) {
      DataBuffer utf16;
      if (EncodingConvert().EncConvert(codePage, utf16Page, bytes, static_cast<uint32_t>(count), utf16)) {
        // Set only after the conversion succeeds, because range() uses it to decide whether the
        // offsets refer to units_ or to bytes_.
        codePage_ = codePage;
        units_.assign(utf16.getData(), utf16.getData() + utf16.getSize());
        for (size_t i = 0; i + 1 < units_.size();) {
          // A surrogate pair counts as one character of four bytes; a high surrogate with no full
          // unit after it is taken alone.
          size_t length = isHighSurrogate(&units_[i]) && i + 3 < units_.size() ? 4 : 2;
          ends_.push_back(i + length);
          i += length;
        }
        return;
      }
    }
    for (size_t i = 0; i < bytes_.size();) {
      i += static_cast<size_t>(utf8SequenceLength(bytes_.data() + i, static_cast<int>(bytes_.size() - i)));
      ends_.push_back(i);
    }
  }

  size_t count() const { return ends_.size(); }

  // The bytes of characters first to last - 1, in the value's charset.
  Bytes range(size_t first, size_t last) const {
    size_t begin = first == 0 ? 0 : ends_[first - 1];
    size_t end = ends_[last - 1];
    if (codePage_ == 0)
      return Bytes(bytes_.begin() + static_cast<long>(begin), bytes_.begin() + static_cast<long>(end));
    // The piece is converted back from UTF-16 rather than cut out of the original bytes, as the
    // offsets here count UTF-16 bytes.
    return convert(utf16Page, codePage_, units_.data() + begin, end - begin);
  }

 private:
  Bytes bytes_;
  int codePage_ = 0;
  Bytes units_;
  // The offset just past each character, ascending; a character begins where the one before it
  // ends.
  std::vector<size_t> ends_;
};

void appendWord(const char* charset, WordEncoding encoding, const std::string& text, StringBuffer& out) {
  out.append("=?");
  out.append(charset);
  out.append(encoding == WordEncoding::b ? "?B?" : "?Q?");
  out.append(text.c_str());
  out.append("?=");
}

// One word, or several joined by CR LF TAB when one would be too long.
void writeWords(const uint8_t* bytes, int count, const char* charset, WordEncoding encoding, StringBuffer& out) {
  // The 7 are the fixed characters "=?", "?B?" or "?Q?", and "?=". For "utf-8" this leaves 75 - 5
  // - 7 = 63 characters of encoded text.
  const int budget = longestWord - static_cast<int>(std::strlen(charset)) - 7;
  Bytes all(bytes, bytes + count);
  std::string whole = encodeText(encoding, all);
  // Below 4 not even one base64 group fits, so splitting could not keep the limit and a single
  // long word is written.
  if (static_cast<int>(whole.size()) <= budget || budget < 4) {
    appendWord(charset, encoding, whole, out);
    return;
  }
  Characters characters(bytes, count, charset);
  size_t first = 0;
  while (first < characters.count()) {
    // One character is taken without a length check, so each round advances even if that character
    // alone exceeds the budget.
    size_t last = first + 1;
    std::string text = encodeText(encoding, characters.range(first, last));
    while (last < characters.count()) {
      // The longer range is encoded afresh, because base64 padding makes lengths not add up. In Q
      // with a budget of 63, characters of three escaped bytes take 9 places each, so seven fit
      // and the eighth starts a new word.
      std::string longer = encodeText(encoding, characters.range(first, last + 1));
      if (static_cast<int>(longer.size()) > budget) break;
      text = longer;
      ++last;
    }
    if (first != 0) out.append(wordSeparator);
    appendWord(charset, encoding, text, out);
    first = last;
  }
}

bool isBlank(const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (bytes[i] != ' ' && bytes[i] != '\t') return false;
  }
  return true;
}

bool needsBEncoding(const uint8_t* bytes, int count, int codePage) {
  // The ISO-2022 charsets write their characters in 7-bit bytes, so the test for 0x80 would miss
  // them; the escape byte and the characters used in escape sequences are looked for instead. An
  // ordinary '$' or '[' then also causes encoding.
  bool iso2022 = codePage >= 50220 && codePage <= 50225;
  for (int i = 0; i < count; ++i) {
    if (bytes[i] >= 0x80 || (iso2022 && (bytes[i] == 0x1B || bytes[i] == '[' || bytes[i] == '$'))) return true;
  }
  return false;
}

}  // namespace

bool ContentCoding::encodeBWord(const void* data, int count, const char* charset, StringBuffer& out) {
  if (data == nullptr || count <= 0 || charset == nullptr) return true;
  writeWords(static_cast<const uint8_t*>(data), count, charset, WordEncoding::b, out);
  return true;
}

bool ContentCoding::encodeQWord(const void* data, int count, const char* charset, StringBuffer& out) const {
  if (data == nullptr || count <= 0) return true;
  // A missing charset name falls back to UTF-8 here, whereas encodeBWord writes nothing when the
  // name is null.
  if (charset == nullptr || charset[0] == '\0') charset = "utf-8";
  WordEncoding encoding = escapeCommas ? WordEncoding::qCommas : WordEncoding::q;
  writeWords(static_cast<const uint8_t*>(data), count, charset, encoding, out);
  return true;
}

bool ContentCoding::encodeRfc2047(const void* data, int count, const char* charset, StringBuffer& out) const {
  if (data == nullptr || count <= 0) return true;
  // Only the first 100 bytes are searched for the mark of an existing word; finding one copies the
  // whole value, so that it is not encoded twice.
  StringBuffer head(static_cast<const char*>(data), count < 100 ? count : 100, 0);
  if (head.containsSubstringNoCase("?Q?") || head.containsSubstringNoCase("?B?"))
    return out.appendN(static_cast<const char*>(data), count);
  if (usesBEncoding(charset)) return encodeBWord(data, count, charset, out);
  return encodeQWord(data, count, charset, out);
}

namespace {

// Values longer than one word are cut into pieces of about 30 characters,
// each ending before a space, so that words break where the text does.
bool encodeWords(const ContentCoding& coder, const uint8_t* bytes, int count, int codePage, const char* charset,
                 bool bEncoding, StringBuffer& out) {
  auto word = [&](const uint8_t* piece, int length) {
    if (bEncoding)
      ContentCoding::encodeBWord(piece, length, charset, out);
    else
      coder.encodeQWord(piece, length, charset, out);
  };
  // The short value goes out in one call, though writeWords may still split it if its encoded form
  // is too long.
  if (count <= piecePrefixBytes) {
    word(bytes, count);
    return true;
  }
  DataBuffer utf16;
  EncodingConvert().EncConvert(codePage, utf16Page, bytes, static_cast<uint32_t>(count), utf16);
  const uint8_t* units = utf16.getData();
  // An even size means that units[end + 1] exists whenever end < size, as end moves in steps of
  // two.
  uint32_t size = utf16.getSize() & ~1u;
  uint32_t start = 0;
  while (start < size) {
    // The cut falls at the first space at or after 30 units, and that space opens the next piece.
    // With a space at unit 34 the first piece covers units 0 to 33. Keeping the space inside a
    // word preserves it, since white space between words is dropped on decoding.
    uint32_t end = start + piecePrefixBytes < size ? start + piecePrefixBytes : size;
    while (end < size && !(units[end] == ' ' && units[end + 1] == 0)) end += 2;
    Bytes piece = convert(utf16Page, codePage, units + start, end - start);
    if (start != 0) out.append(wordSeparator);
    if (!piece.empty()) word(piece.data(), static_cast<int>(piece.size()));
    start = end;
  }
  return true;
}

}  // namespace

bool ContentCoding::encodeBWords(const void* data, int count, int codePage, const char* charset,
                                 StringBuffer& out) const {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || count <= 0) return true;
  if (codePage == 0) codePage = utf8Page;
  // Plain ASCII is copied unchanged here; encodeQWords has no such test and encodes everything
  // except blank values.
  if (isBlank(bytes, count) || !needsBEncoding(bytes, count, codePage))
    return out.appendN(static_cast<const char*>(data), count);
  return encodeWords(*this, bytes, count, codePage, charset, true, out);
}

bool ContentCoding::encodeQWords(const void* data, int count, int codePage, const char* charset,
                                 StringBuffer& out) const {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || count <= 0) return true;
  if (codePage == 0) codePage = utf8Page;
  if (isBlank(bytes, count)) return out.appendN(static_cast<const char*>(data), count);
  return encodeWords(*this, bytes, count, codePage, charset, false, out);
}

namespace {

enum class WordOutput { utf8, raw, commaSafe };

// text and end point into the scanned string, so a word is usable only while that string stays
// unchanged.
struct EncodedWord {
  std::string charset;
  bool base64;
  const char* text;
  int textLength;
  const char* end;
};

// Reads the word that starts at "=?"; false when it is not a complete word.
bool parseWord(const char* start, EncodedWord& word) {
  const char* charsetEnd = std::strchr(start + 2, '?');
  // The tests run from left to right and stop at a NUL, so nothing past the end of the string is
  // read. The encoding must be a single character between two '?'.
  if (charsetEnd == nullptr || charsetEnd[1] == '\0' || charsetEnd[2] != '?' || charsetEnd[3] == '\0') return false;
  // The search starts behind the third '?', so in "=?utf-8?Q?=41?=" the "?=" formed by that mark
  // and the first escape is not mistaken for the end.
  const char* textEnd = std::strstr(charsetEnd + 3, "?=");
  if (textEnd == nullptr) return false;
  word.charset.assign(start + 2, charsetEnd);
  // Any letter other than B, in either case, is later read as Q.
  word.base64 = charsetEnd[1] == 'B' || charsetEnd[1] == 'b';
  word.text = charsetEnd + 3;
  word.textLength = static_cast<int>(textEnd - word.text);
  word.end = textEnd + 2;
  return true;
}

bool isFoldingWhiteSpace(const char* begin, const char* end) {
  for (const char* c = begin; c != end; ++c) {
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
  }
  return true;
}

void appendDecodedWord(const EncodedWord& word, WordOutput output, DataBuffer& collected, bool& commasEscaped) {
  // Must come before the decoders: decodeQ takes a length of 0 to mean "up to the NUL" and would
  // read on past the word.
  if (word.textLength == 0) return;
  int count = 0;
  uint8_t* bytes =
      word.base64 ? decodeBase64(word.text, word.textLength, &count) : decodeQ(word.text, word.textLength, &count);
  if (bytes == nullptr) return;
  DataBuffer decoded(bytes, static_cast<uint32_t>(count));
  std::string charset = equalsNoCase(word.charset.c_str(), "8bit") ? "utf-8" : word.charset;
  // Raw output, words already in UTF-8 and words with an unknown charset name keep their decoded
  // bytes unconverted.
  if (output != WordOutput::raw && !equalsNoCase(charset.c_str(), "utf-8") && isKnownCharsetName(charset.c_str())) {
    DataBuffer utf8;
    EncodingConvert().ChConvert2(charset.c_str(), "utf-8", decoded.getData(), decoded.getSize(), utf8);
    decoded.moveFrom(utf8);
  }
  if (output != WordOutput::commaSafe) {
    collected.append(decoded);
    return;
  }
  // Only commas from inside a word are replaced; those in the surrounding text pass through
  // decodeWords as they are, so the two kinds remain distinguishable. The flag is only ever set
  // here, so it must start out false.
  for (uint32_t i = 0; i < decoded.getSize(); ++i) {
    if (decoded.getData()[i] == ',') {
      collected.appendBytes("_COMMA_", 7);
      commasEscaped = true;
    } else {
      collected.appendChar(decoded.getData()[i]);
    }
  }
}

// White space between two adjacent words is no part of the text; a "=?"
// that does not begin a complete word is ordinary text.
void decodeWords(const char* text, WordOutput output, DataBuffer& collected, bool& commasEscaped) {
  const char* position = text;
  bool afterWord = false;
  while (*position != '\0') {
    const char* start = std::strstr(position, "=?");
    EncodedWord word;
    if (start == nullptr) {
      collected.appendStr(position);
      return;
    }
    if (!parseWord(start, word)) {
      // The failed "=?" is copied along with the text before it, and scanning resumes behind it,
      // so the same mark is not found again.
      collected.appendBytes(position, static_cast<uint32_t>(start + 2 - position));
      position = start + 2;
      afterWord = false;
      continue;
    }
    // "=?utf-8?Q?a?= =?utf-8?Q?b?=" decodes to "ab", but in "=?utf-8?Q?a?= b" the space is kept,
    // because no word follows it.
    if (!(afterWord && isFoldingWhiteSpace(position, start)))
      collected.appendBytes(position, static_cast<uint32_t>(start - position));
    appendDecodedWord(word, output, collected, commasEscaped);
    position = word.end;
    afterWord = true;
  }
}

void replaceWithDecoded(StringBuffer& value, WordOutput output, bool& commasEscaped) {
  // The result is collected separately because the scan reads the value's own storage; clearing
  // may happen only afterwards.
  DataBuffer collected;
  decodeWords(value.getString(), output, collected, commasEscaped);
  value.clear();
  value.appendDataBuffer(collected);
}

}  // namespace

void ContentCoding::decodeEncodedWordsToUtf8(StringBuffer& value) {
  bool commasEscaped = false;
  replaceWithDecoded(value, WordOutput::utf8, commasEscaped);
  value.setEncodingTag(2);
}

void ContentCoding::decodeEncodedWordsRaw(const StringBuffer& value, DataBuffer& out) {
  // Needed only for the call: raw output returns before the step that replaces commas. The decoded
  // bytes are added to out, which is not cleared here.
  bool commasEscaped = false;
  decodeWords(value.getString(), WordOutput::raw, out, commasEscaped);
}

void ContentCoding::decodeEncodedWordsCommaSafe(StringBuffer& value, bool& commasEscaped) {
  commasEscaped = false;
  replaceWithDecoded(value, WordOutput::commaSafe, commasEscaped);
}
