/*
 * Converts text between code pages by bringing the source into UTF-16LE or UTF-8 and writing the
 * target from there. The name and ANSI entry points end in EncConvert, which copies when both
 * pages agree, prepares Mac Arabic and ISO-2022 sources, and passes the rest to routeToTarget.
 * That builds an intermediate form for targets such as UTF-7 or UTF-32 and leaves the conversion
 * itself to convertViaUnicode. The recorded pages and the two marker flags are members shared with
 * the per-character steps, so one object serves one conversion at a time.
 */
#include "mail/charset/EncodingConvert.h"

#include "mail/charset/CharsetNames.h"
#include "mail/charset/Japanese.h"
#include "mail/charset/Korean.h"
#include "mail/charset/Utf7.h"
#include "mail/charset/Utf8Helpers.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/OsServices.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

constexpr int utf16 = 1200;
constexpr int utf16BigEndian = 1201;
constexpr int utf7 = 65000;
constexpr int utf8 = 65001;
constexpr int utf32 = 65005;
constexpr int utf32BigEndian = 65006;
constexpr int shiftJis = 932;
constexpr int eucKr = 949;
constexpr int iso2022Kr = 50225;
constexpr int macArabic = 10004;

bool isIso2022Jp(int codePage) { return codePage >= 50220 && codePage <= 50222; }

// Room for extra more bytes; a failed reservation only means the steps grow
// the buffer as they go.
void reserve(DataBuffer& out, uint64_t extra) {
  uint64_t wanted = out.getSize() + extra;
  if (wanted <= UINT32_MAX) out.ensureBuffer(static_cast<uint32_t>(wanted));
}

// Bytes of every group of groupSize reversed into a new block that out owns;
// an incomplete last group is left out.
void appendReversedGroups(const uint8_t* in, uint32_t length, uint32_t groupSize, DataBuffer& out) {
  // With length 10 and groups of 4, whole is 10 - 2 = 8 and the last two bytes are left out.
  uint32_t whole = length - length % groupSize;
  // malloc(0) may return null, which the next line would take for a failure, so an empty input
  // still asks for one byte.
  auto* block = static_cast<uint8_t*>(std::malloc(whole == 0 ? 1 : whole));
  if (block == nullptr) return;
  for (uint32_t i = 0; i < whole; i += groupSize) std::reverse_copy(in + i, in + i + groupSize, block + i);
  out.takeData(block, whole);
}

// Bytes that Mac Arabic shares with left-to-right text: a run of them is
// stored in visual order, so it is reversed before the table is read.
bool isMacArabicNeutral(uint8_t byte) {
  static const uint8_t singles[] = {0x81, 0x8C, 0x93, 0x98, 0x9B, 0xC0};
  if (std::find(std::begin(singles), std::end(singles), byte) != std::end(singles)) return true;
  return (byte >= 0xA0 && byte <= 0xA4) || (byte >= 0xA6 && byte <= 0xAB) || (byte >= 0xAD && byte <= 0xBA) ||
         (byte >= 0xBC && byte <= 0xBE) || (byte >= 0xDB && byte <= 0xDF) || (byte >= 0xFB && byte <= 0xFD);
}

// Moves a byte from the upper half to its ASCII twin by taking off 0x80, so 0xA8 becomes 0x28,
// '('. It must run once per byte: 0x81 becomes 0xA0, which a second pass would turn into 0x20.
uint8_t foldMacArabicByte(uint8_t byte) {
  if (byte >= 0xB0 && byte <= 0xB9) return static_cast<uint8_t>(byte - 0x80);
  if (byte >= 0xA0 && byte <= 0xAF && byte != 0xA5 && byte != 0xAC) return static_cast<uint8_t>(byte - 0x80);
  switch (byte) {
    case 0xBA:
    case 0xBC:
    case 0xBD:
    case 0xBE:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFB:
    case 0xFC:
    case 0xFD:
      return static_cast<uint8_t>(byte - 0x80);
    case 0x81:
      return 0xA0;
    default:
      return byte;
  }
}

// Works in place in one pass, folding each byte and reversing a neutral run when it ends. In C7 A8
// B1 C8 the middle two are a run: they fold to 28 31 and are then reversed, giving C7 31 28 C8.
void foldMacArabic(uint8_t* bytes, uint32_t length) {
  bool runOpen = false;
  uint32_t runStart = 0;
  auto closeRun = [&](uint32_t end) {
    std::reverse(bytes + runStart, bytes + end);
    runOpen = false;
  };
  for (uint32_t i = 0; i < length; ++i) {
    // Tested before the byte is folded, since folding changes the value the test looks at.
    bool neutral = bytes[i] >= 0x20 && isMacArabicNeutral(bytes[i]);
    if (runOpen && !neutral)
      closeRun(i);
    else if (!runOpen && neutral) {
      runOpen = true;
      runStart = i;
    }
    bytes[i] = foldMacArabicByte(bytes[i]);
  }
  if (runOpen) closeRun(length);
}

}  // namespace

bool EncodingConvert::EncConvert(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length,
                                 DataBuffer& out) {
  if (toCodePage == 0) toCodePage = fromCodePage;
  if (fromCodePage == 0) fromCodePage = toCodePage;
  // The copy keeps the bytes as they are: a byte-order mark stays and nothing is checked for being
  // well formed.
  if (fromCodePage == toCodePage) {
    if (in != nullptr && length != 0) out.appendBytes(in, length);
    return true;
  }

  // Made only for the rare source that needs it: each buffer is a library object, and a thread
  // converting every header of a mailbox would make three for nothing each time.
  std::optional<DataBuffer> folded;
  // The fold writes in place and the input is const, so it works on a copy. folded lives to the
  // end of the function because in points into it from here on.
  if (fromCodePage == macArabic && in != nullptr && length != 0) {
    folded.emplace();
    folded->appendBytes(in, length);
    foldMacArabic(folded->getData(), folded->getSize());
    in = folded->getData();
    length = folded->getSize();
  }
  // ISO-2022 text is first decoded to a table page, 949 for Korean and 932 for Japanese, and
  // EncConvert then starts again from that page. The second call cannot come back here, since
  // neither page is an ISO-2022 one.
  if (isIso2022Jp(fromCodePage) || fromCodePage == iso2022Kr) {
    DataBuffer decoded;
    if (fromCodePage == iso2022Kr)
      Korean().decodeIso2022Kr(in, length, decoded);
    else
      Japanese().decodeIso2022Jp(in, length, decoded);
    if (decoded.getSize() == 0) return true;
    return EncConvert(fromCodePage == iso2022Kr ? eucKr : shiftJis, toCodePage, decoded.getData(), decoded.getSize(),
                      out);
  }

  // Recorded after the ISO-2022 branch, so for such a source the member holds 949 or 932. The UTF
  // forms that convertViaUnicode switches to internally are not recorded.
  markerInput_ = false;
  fromCodePage_ = fromCodePage;
  toCodePage_ = toCodePage;
  return routeToTarget(fromCodePage, toCodePage, in, length, out);
}

// Targets that are not written straight from UTF-16 or UTF-8 get an
// intermediate form first. Whatever part of the text reached that form is
// encoded, so one character that did not convert costs only itself.
bool EncodingConvert::routeToTarget(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length,
                                    DataBuffer& out) {
  switch (toCodePage) {
    case utf7: {
      DataBuffer working;
      bool converted = convertViaUnicode(fromCodePage, utf16, in, length, working);
      // Stored apart from converted, so that a failed first step cannot keep the encoder from
      // running through a short-circuited &&.
      bool encoded = utf16ToUtf7(working, out);
      return converted && encoded;
    }
    case utf32:
    case utf32BigEndian: {
      DataBuffer working;
      bool converted = convertViaUnicode(fromCodePage, utf8, in, length, working);
      bool encoded = toCodePage == utf32 ? utf8ToUtf32LE(working, out) : utf8ToUtf32BE(working, out);
      return converted && encoded;
    }
    case utf16BigEndian: {
      // The text is made in little-endian units and its bytes are swapped afterwards, so 1200 is
      // the target while the steps run.
      toCodePage_ = utf16;
      DataBuffer working;
      bool converted = convertViaUnicode(fromCodePage, utf16, in, length, working);
      if (working.getSize() >= 2) {
        DataBuffer swapped;
        appendReversedGroups(working.getData(), working.getSize(), 2, swapped);
        out.append(swapped);
      }
      return converted;
    }
    case iso2022Kr: {
      DataBuffer working;
      bool converted = convertViaUnicode(fromCodePage, eucKr, in, length, working);
      if (working.getSize() != 0) Korean().encodeIso2022Kr(working.getData(), working.getSize(), out);
      return converted;
    }
    default:
      break;
  }
  if (isIso2022Jp(toCodePage)) {
    DataBuffer working;
    bool converted = convertViaUnicode(fromCodePage, shiftJis, in, length, working);
    if (working.getSize() != 0) Japanese().encodeIso2022Jp(working.getData(), working.getSize(), out);
    return converted;
  }
  return convertViaUnicode(fromCodePage, toCodePage, in, length, out);
}

bool EncodingConvert::convertViaUnicode(int fromCodePage, int toCodePage, const uint8_t* in, uint32_t length,
                                        DataBuffer& out) {
  if (in == nullptr || length == 0) return true;

  // Step 1: the source's byte-order mark decides its byte order and is dropped.
  bool bigEndian = fromCodePage == utf16BigEndian || fromCodePage == utf32BigEndian;
  // A mark counts only under its own family of pages, and just one is removed; the bytes of a
  // table page are not inspected.
  if (fromCodePage == utf8 && length >= 3 && std::memcmp(in, "\xEF\xBB\xBF", 3) == 0) {
    in += 3;
    length -= 3;
  } else if ((fromCodePage == utf16 || fromCodePage == utf16BigEndian) && length >= 2 &&
             (std::memcmp(in, "\xFE\xFF", 2) == 0 || std::memcmp(in, "\xFF\xFE", 2) == 0)) {
    // The mark outranks the page: page 1200 with a leading FE FF is read as big-endian.
    bigEndian = in[0] == 0xFE;
    in += 2;
    length -= 2;
  } else if ((fromCodePage == utf32 || fromCodePage == utf32BigEndian) && length >= 4 &&
             (std::memcmp(in, "\x00\x00\xFE\xFF", 4) == 0 || std::memcmp(in, "\xFF\xFE\x00\x00", 4) == 0)) {
    bigEndian = in[0] == 0x00;
    in += 4;
    length -= 4;
  }
  if (length == 0) return true;

  // Step 2: UTF-16 and UTF-32 in either order, and UTF-7, become UTF-16LE or UTF-8.
  bool sourceWellFormed = true;
  // Declared out here because in points into it until step 3 is done.
  std::optional<DataBuffer> normalisedStore;
  if (fromCodePage == utf16 || fromCodePage == utf16BigEndian) {
    if (bigEndian) {
      if (length < 2) return true;
      DataBuffer& normalised = normalisedStore.emplace();
      appendReversedGroups(in, length, 2, normalised);
      in = normalised.getData();
      length = normalised.getSize();
    }
    fromCodePage = utf16;
  } else if (fromCodePage == utf32 || fromCodePage == utf32BigEndian) {
    if (length < 4) return true;
    // UTF-32 becomes UTF-8 and not UTF-16, so a UTF-8 target needs only the copy in step 3, while
    // a table page takes the two-step path.
    DataBuffer& normalised = normalisedStore.emplace();
    DataBuffer values;
    if (bigEndian)
      appendReversedGroups(in, length, 4, values);
    else
      values.borrowData(const_cast<uint8_t*>(in), length - length % 4);
    utf32ToUtf8(values, normalised);
    in = normalised.getData();
    length = normalised.getSize();
    fromCodePage = utf8;
  } else if (fromCodePage == utf7) {
    DataBuffer& normalised = normalisedStore.emplace();
    DataBuffer encoded;
    encoded.borrowData(const_cast<uint8_t*>(in), length);
    // Kept until the end, so that ill-formed UTF-7 makes the result false even when the later
    // steps succeed.
    sourceWellFormed = utf7ToUtf16(encoded, normalised);
    in = normalised.getData();
    length = normalised.getSize();
    fromCodePage = utf16;
  }

  // Step 3: one step where a side is UTF-16 already, else two through UTF-16.
  if (fromCodePage == toCodePage) {
    if (in != nullptr && length != 0) out.appendBytes(in, length);
    return sourceWellFormed;
  }
  bool converted;
  if (fromCodePage == utf16) {
    reserve(out, length / 2 + 4);
    converted = toCodePage == utf8 ? utf16ToUtf8(in, length, out) : fromUnicodeSwitch(toCodePage, in, length, out);
  } else if (toCodePage == utf16) {
    // One byte can become a two-byte unit, and the product is taken in 64 bits so that it cannot
    // wrap.
    reserve(out, uint64_t(length) * 2);
    converted = fromCodePage == utf8 ? utf8ToUtf16(in, length, out) : toUnicodeSwitch(fromCodePage, in, length, out);
  } else {
    DataBuffer unicode;
    reserve(unicode, uint64_t(length) * 2 + 4);
    // The flags tell which half is running. In the first, bytes from an error action are wrapped
    // as literal runs; in the second, literalRunAt recognises those runs. Both are cleared
    // afterwards, because a one-step conversion must read FD EF as ordinary text.
    markerOutput_ = true;
    markerInput_ = false;
    bool first =
        fromCodePage == utf8 ? utf8ToUtf16(in, length, unicode) : toUnicodeSwitch(fromCodePage, in, length, unicode);
    markerOutput_ = false;
    markerInput_ = true;
    reserve(out, unicode.getSize() / 2 + 4);
    bool second = toCodePage == utf8 ? utf16ToUtf8(unicode.getData(), unicode.getSize(), out)
                                     : fromUnicodeSwitch(toCodePage, unicode.getData(), unicode.getSize(), out);
    markerInput_ = false;
    converted = first && second;
  }
  return converted && sourceWellFormed;
}

bool EncodingConvert::ChConvert2(const char* fromCharset, const char* toCharset, const uint8_t* in, uint32_t length,
                                 DataBuffer& out) {
  int toCodePage = charsetNameToCodePage(toCharset);
  // Must stop here: EncConvert reads a target of 0 as the source page and would copy the text
  // unconverted and report success.
  if (toCodePage == 0) return false;
  return ChConvert3(fromCharset, toCodePage, in, length, out);
}

bool EncodingConvert::ChConvert3(const char* fromCharset, int toCodePage, const uint8_t* in, uint32_t length,
                                 DataBuffer& out) {
  int fromCodePage = charsetNameToCodePage(fromCharset);
  // A source of 0 would likewise be taken for the target page. A toCodePage of 0 is let through
  // and means no change of page.
  if (fromCodePage == 0) return false;
  return EncConvert(fromCodePage, toCodePage, in, length, out);
}

bool EncodingConvert::AnsiToCodePage(int toCodePage, const uint8_t* in, uint32_t length, DataBuffer& out) {
  return EncConvert(static_cast<int>(mkGetACP()), toCodePage, in, length, out);
}

bool EncodingConvert::CodePageToAnsi(int fromCodePage, const uint8_t* in, uint32_t length, DataBuffer& out) {
  return EncConvert(fromCodePage, static_cast<int>(mkGetACP()), in, length, out);
}
