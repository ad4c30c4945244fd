#include "mail/mime/HeaderCodePage.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/AsciiCase.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/TextMatch.h"

#include <algorithm>
#include <array>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int utf8Page = 65001;

struct NamedPage {
  const char* name;
  int codePage;
};

// Charsets looked for anywhere in the message, in this order.
const NamedPage messageCharsets[] = {
    {"GB2312", 936},        {"shift_jis", 932},     {"Windows-31J", 932},   {"ks_c_5601-1987", 949},
    {"windows-874", 874},   {"big5", 950},          {"euc-kr", 51949},      {"iso-8859-2", 28592},
    {"iso-8859-3", 28593},  {"iso-8859-4", 28594},  {"iso-8859-5", 28595},  {"iso-8859-6", 28596},
    {"iso-8859-7", 28597},  {"iso-8859-8", 28598},  {"iso-8859-9", 28599},  {"windows-1250", 1250},
    {"windows-1251", 1251}, {"windows-1252", 1252}, {"windows-1253", 1253}, {"windows-1254", 1254},
    {"windows-1255", 1255}, {"windows-1256", 1256}, {"windows-1257", 1257}, {"koi8-r", 20866},
    {"koi8-u", 21866},
};
constexpr size_t messageCharsetCount = sizeof(messageCharsets) / sizeof(messageCharsets[0]);

bool convertsFrom(const StringBuffer& header, int codePage) {
  DataBuffer out;
  return EncodingConvert().EncConvert(codePage, utf8Page, reinterpret_cast<const uint8_t*>(header.getString()),
                                      static_cast<uint32_t>(header.getSize()), out);
}

// The page named by the digit after a prefix such as "windows-125"; 0 when the digit is out of range.
int pageAfterPrefix(const StringBuffer& header, const char* prefix, char lowest, char highest, int basePage) {
  const char* found = stristr(header.getString(), prefix);
  char digit = found == nullptr ? '\0' : found[std::char_traits<char>::length(prefix)];
  if (digit < lowest || digit > highest) return 0;
  return basePage + (digit - lowest);
}

int pageNamedInHeader(const StringBuffer& header, LogBase& log, bool verbose) {
  int candidate = 0;
  if (header.containsSubstringNoCase("windows-125")) {
    if (verbose) log.logInfo("Detecting windows-125* code page.");
    candidate = pageAfterPrefix(header, "windows-125", '0', '8', 1250);
  } else if (header.containsSubstringNoCase("iso-8859-")) {
    if (verbose) log.logInfo("Detecting iso-8859-* code page.");
    candidate = pageAfterPrefix(header, "iso-8859-", '1', '8', 28591);
  } else if (header.containsSubstringNoCase("koi8-r")) {
    candidate = 20866;
  } else if (header.containsSubstringNoCase("koi8-u")) {
    candidate = 21866;
  }
  return candidate != 0 && convertsFrom(header, candidate) ? candidate : 0;
}

unsigned foldedPair(const char* at) {
  return unsigned(foldAscii(static_cast<unsigned char>(at[0]))) << 8 | foldAscii(static_cast<unsigned char>(at[1]));
}

// The first two letters of every name, case folded: most bytes of a message are passed over on these.
const std::array<bool, 65536>& nameBeginnings() {
  static const std::array<bool, 65536> beginnings = [] {
    std::array<bool, 65536> table{};
    for (const NamedPage& page : messageCharsets) table[foldedPair(page.name)] = true;
    return table;
  }();
  return beginnings;
}

// Calls found(name index, at) for every name that begins at at, among those that may end before end.
template <typename Found>
void findNamesAt(const char* at, const char* end, Found& found) {
  if (!nameBeginnings()[foldedPair(at)]) return;
  for (size_t i = 0; i < messageCharsetCount; ++i) {
    const char* name = messageCharsets[i].name;
    const size_t length = std::char_traits<char>::length(name);
    if (size_t(end - at) >= length && compareIgnoreCaseAsciiN(at, name, length) == 0) found(i, at);
  }
}

#if defined(__SSE2__)
// The distinct first two bytes of the names, each with bit 5 set: a byte with that bit set equals one
// of them exactly when it folds to the same letter, and a non-letter that folds to itself still matches.
struct BeginningPairs {
  __m128i first[messageCharsetCount];
  __m128i second[messageCharsetCount];
  size_t count = 0;
};

const BeginningPairs& beginningPairs() {
  static const BeginningPairs pairs = [] {
    BeginningPairs made;
    unsigned seen[messageCharsetCount] = {};
    for (const NamedPage& page : messageCharsets) {
      const unsigned pair = foldedPair(page.name) | 0x2020;
      if (std::find(seen, seen + made.count, pair) != seen + made.count) continue;
      seen[made.count] = pair;
      made.first[made.count] = _mm_set1_epi8(static_cast<char>(pair >> 8));
      made.second[made.count] = _mm_set1_epi8(static_cast<char>(pair & 0xFF));
      ++made.count;
    }
    return made;
  }();
  return pairs;
}

// One bit for each of the sixteen places from at on whose two bytes may begin a name; reads at[16].
unsigned placesThatMayBeginNames(const char* at, const BeginningPairs& pairs) {
  const __m128i caseBit = _mm_set1_epi8(0x20);
  const __m128i first = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), caseBit);
  const __m128i second = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1)), caseBit);
  __m128i places = _mm_setzero_si128();
  for (size_t i = 0; i < pairs.count; ++i)
    places = _mm_or_si128(
        places, _mm_and_si128(_mm_cmpeq_epi8(first, pairs.first[i]), _mm_cmpeq_epi8(second, pairs.second[i])));
  return static_cast<unsigned>(_mm_movemask_epi8(places));
}
#endif

// Calls found(name index, where) for every charset name in [begin, end), in one pass, in the order of
// the text; most of its bytes are passed over sixteen at a time on the names' first two letters.
template <typename Found>
void findCharsetNames(const char* begin, const char* end, Found found) {
  const char* at = begin;
#if defined(__SSE2__)
  const BeginningPairs& pairs = beginningPairs();
  for (; end - at > 16; at += 16) {
    for (unsigned places = placesThatMayBeginNames(at, pairs); places != 0; places &= places - 1)
      findNamesAt(at + __builtin_ctz(places), end, found);
  }
#endif
  for (; end - at >= 2; ++at) findNamesAt(at, end, found);
}

int pageNamedInMessage(const StringBuffer& header, const HeaderMessageText& message) {
  const uint32_t named = charsetsNamedIn(message.text, message.textEnd) |
                         (message.bodyCharsets != nullptr && *message.bodyCharsets ? (*message.bodyCharsets)() : 0);
  for (size_t i = 0; i < messageCharsetCount; ++i) {
    if ((named >> i & 1) != 0 && convertsFrom(header, messageCharsets[i].codePage)) return messageCharsets[i].codePage;
  }
  return 0;
}

// A Latin-range UTF-8 pair marks UTF-8; so do 8-bit bytes that are well-formed UTF-8 throughout, which
// text in any other script is (read in the ANSI page it would turn into mojibake).
bool looksLikeUtf8(const StringBuffer& header) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(header.getString());
  for (int i = 0; i + 1 < header.getSize(); ++i) {
    if ((bytes[i] == 0xC2 || bytes[i] == 0xC3) && bytes[i + 1] >= 0x80) return true;
  }
  DataBuffer ignored;
  return EncodingConvert().EncConvert(utf8Page, 1200, bytes, static_cast<uint32_t>(header.getSize()), ignored);
}

}  // namespace

static_assert(messageCharsetCount <= 32, "one bit per charset name");

// A message of any size is read once per header, not once per name.
uint32_t charsetsNamedIn(const char* begin, const char* end) {
  uint32_t named = 0;
  findCharsetNames(begin, end, [&named](size_t name, const char*) { named |= uint32_t(1) << name; });
  return named;
}

CharsetNamePlaces::CharsetNamePlaces(const char* begin, const char* end) : begin_(begin), places_(messageCharsetCount) {
  findCharsetNames(begin, end, [this](size_t name, const char* at) { places_[name].push_back(uint32_t(at - begin_)); });
}

uint32_t CharsetNamePlaces::namedWithin(const char* begin, const char* end) const {
  uint32_t named = 0;
  for (size_t i = 0; i < messageCharsetCount; ++i) {
    const std::vector<uint32_t>& places = places_[i];
    auto first = std::lower_bound(places.begin(), places.end(), uint32_t(begin - begin_));
    const size_t length = std::char_traits<char>::length(messageCharsets[i].name);
    if (first != places.end() && *first + length <= size_t(end - begin_)) named |= uint32_t(1) << i;
  }
  return named;
}

int detectHeaderCodePage(const StringBuffer& header, const HeaderMessageText& message, LogBase& log, bool verbose) {
  int codePage = pageNamedInHeader(header, log, verbose);
  if (codePage == 0) codePage = pageNamedInMessage(header, message);
  if (codePage != 0) {
    if (verbose) log.logDataLong("DetectedCodePage", codePage);
    return codePage;
  }
  if (looksLikeUtf8(header)) {
    if (verbose) log.logInfo("Probably utf-8");
    return utf8Page;
  }
  if (verbose) log.logInfo("No code page detected yet, check to see if header is valid ANSI...");
  int ansi = static_cast<int>(mkGetACP());
  if (convertsFrom(header, ansi)) return ansi;
  if (verbose) log.logInfo("Not ANSI, checking some common code pages...");
  if (convertsFrom(header, 28591)) return 28591;
  if (convertsFrom(header, 28592)) return 28592;
  return 0;
}
