#pragma once

#include <cstdint>

class DataBuffer;
class HashConvert;
class UnicodeLookup;

// Converts text between code pages and appends the result to a DataBuffer.
// Callers make one on the stack per conversion; the code-page tables it reads
// are process-wide.
//
// A conversion returns true when every character of the input was converted.
// False means that some character was not, or that a page has no conversion;
// the output still holds everything that could be converted, in order.
class EncodingConvert {
 public:
  EncodingConvert() = default;
  virtual ~EncodingConvert() = default;

  // What a step writes for a character it cannot convert: 0 nothing, 1 the
  // replacement bytes, 2 a "&#x...;" reference of the bytes, 6 the character
  // in the alternate page (the target page when that is 0), 7 the bytes
  // unchanged, 8 a lone source byte as the code unit of its value.
  int errorAction = 0;
  int alternateCodePage = 0;
  uint32_t replacementCount = 0;
  uint8_t replacementBytes[100] = {};

  // Entry points; a page of 0 stands for the other page.
  bool EncConvert(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  // False, nothing written, for a name without a code page.
  bool ChConvert2(const char* fromCharset, const char* toCharset, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool ChConvert3(const char* fromCharset, int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  // From or to the system's ANSI code page.
  bool AnsiToCodePage(int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool CodePageToAnsi(int fromCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  // Drops the source's byte-order mark and routes the text through UTF-16.
  bool convertViaUnicode(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);

  // True when the page has a conversion to and from Unicode.
  static bool isConvertiblePage(int codePage);

  // Per-character steps: a page's bytes to UTF-16LE and back, and UTF-8 to
  // and from UTF-16LE.
  bool toUnicodeSwitch(int codePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool fromUnicodeSwitch(int codePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool singleByteToUtf16(const UnicodeLookup& lookup, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool multiByteToUtf16(const HashConvert& map, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool utf16ToPage(const HashConvert& map, const uint8_t* in, uint32_t length, DataBuffer& out);
  bool utf16ToUtf8(const uint8_t* in, uint32_t length, DataBuffer& out);
  bool utf8ToUtf16(const uint8_t* in, uint32_t length, DataBuffer& out);

  // Write what the error action asks for one character that did not convert.
  void handleUnmappableByte(const uint8_t* byte, DataBuffer& out);
  // Returns the number of input bytes the character took (1 or 2).
  uint32_t handleUnmappableMultiByte(const uint8_t* lead, uint32_t available, DataBuffer& out);
  // Returns the number of input bytes the ill-formed sequence took.
  uint32_t handleBadUtf8(const uint8_t* sequence, uint32_t available, DataBuffer& out);
  void handleUnmappableUnit(const uint8_t* unit, DataBuffer& out);
  // Two upper-case hexadecimal digits per byte.
  static void appendHexBytes(const uint8_t* bytes, uint32_t count, DataBuffer& out);

  // Decodes one stored table text into map; direction 0 is to Unicode (the
  // page's bytes as keys), any other value from Unicode. A text that does
  // not decode leaves map unchanged.
  static void decodeStoredTable(const char* text, HashConvert& map, uint8_t direction);
  // The records of the delta format (the bytes after the two letters).
  static void parseDeltaTable(const uint8_t* bytes, uint32_t length, HashConvert& map, uint8_t direction);
  // Removals and replacements of the difference format, applied to a
  // from-Unicode map.
  static void parseDifferenceTable(const uint8_t* bytes, uint32_t length, HashConvert& map);
  // Entries 1-255 of lookup from a to-Unicode map of single bytes.
  static void fillSingleByteTable(const HashConvert& map, UnicodeLookup& lookup);

  // Builds the page's table for the direction on first request and keeps it
  // for the life of the process; nothing for a page without tables. Safe to
  // call from several threads: each table is built once.
  static void loadToUnicodeTable(int codePage);
  static void loadFromUnicodeTable(int codePage);

  // The built tables; null until loaded, and for pages without them. The
  // to-Unicode table of a single-byte page is a lookup, of a multibyte page
  // a map.
  static const UnicodeLookup* toUnicodeLookup(int codePage);
  static const HashConvert* toUnicodeMap(int codePage);
  static const HashConvert* fromUnicodeMap(int codePage);

 private:
  // The bytes of one character that did not convert, written as the error
  // action asks. A first step into UTF-16 wraps raw bytes in literal runs so
  // that the second step copies them to the output untouched.
  void writeUnconverted(const uint8_t* bytes, uint32_t count, bool singleSourceByte, int sourcePage, bool outputIsUtf16,
                        DataBuffer& out);
  void writeLiteral(const uint8_t* bytes, uint32_t count, DataBuffer& out);
  void writeReference(const uint8_t* bytes, uint32_t count, bool outputIsUtf16, DataBuffer& out);
  // A conversion of one character inside a step, with error action 0; the
  // state of the step around it is kept.
  bool nestedConversion(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  // True at a literal run that the second step must copy; sets its length.
  bool literalRunAt(const uint8_t* in, uint32_t position, uint32_t length, uint32_t& runLength) const;
  bool routeToTarget(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out);
  // Literal runs carry output of actions 1, 6 and 7 across the UTF-16
  // stage. A run takes FD EF, its count (1 to 5) and the bytes, padded to
  // whole code units.
  bool writesLiteralRuns() const { return errorAction == 1 || errorAction == 6 || errorAction == 7; }
  static uint32_t literalRunSize(uint32_t count) { return (count + 4) & ~1u; }

  int fromCodePage_ = 0;
  int toCodePage_ = 0;
  // Set while the first, and the second, step of a two-step conversion runs.
  bool markerOutput_ = false;
  bool markerInput_ = false;
};
