/*
 * Converts between UTF-8 and UTF-16LE one code point at a time, replacing what cannot be decoded,
 * so neither direction reports failure. toUtf16() splits large code points into surrogate pairs,
 * and toUtf8() joins them again before encoding.
 */
#include "platform/pst/PstText.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[at], advancing at past it.
char32_t decodeUtf8(const std::string& text, size_t& at) {
  unsigned char lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // Leads 0x80 to 0xC1 get -1; 0xF5 and above fall into the 2 case and are turned away by the next
  // line.
  int trail = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (trail < 0 || (lead >= 0xF0 && trail != 3)) return kReplacement;
  char32_t value = lead & (0x3F >> trail);
  for (int i = 0; i < trail; ++i) {
    // The byte that breaks a sequence is not consumed, so it is decoded next: E2 82 41 gives
    // U+FFFD and then "A".
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, values past Unicode's end and encoded surrogates.
  if (value < minimum[trail] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return kReplacement;
  return value;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace

PstBytes PstText::toUtf16(const std::string& utf8) {
  PstBytes out;
  for (size_t at = 0; at < utf8.size();) {
    char32_t value = decodeUtf8(utf8, at);
    if (value >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten DE00.
      value -= 0x10000;
      putLittle(out, 0xD800 | (value >> 10), 2);
      putLittle(out, 0xDC00 | (value & 0x3FF), 2);
    } else {
      putLittle(out, value, 2);
    }
  }
  return out;
}

std::string PstText::toUtf8(const PstBytes& utf16) {
  std::string out;
  for (size_t at = 0; at + 1 < utf16.size(); at += 2) {
    char32_t unit = static_cast<char32_t>(getLittle(utf16.data() + at, 2));
    // A high surrogate is joined only if a whole unit follows and is a low one; otherwise that
    // unit is read on its own next.
    if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < utf16.size()) {
      char32_t low = static_cast<char32_t>(getLittle(utf16.data() + at + 2, 2));
      if (low >= 0xDC00 && low < 0xE000) {
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        // Skips the low half; the loop's own step skips the high one.
        at += 2;
        continue;
      }
    }
    appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
  }
  return out;
}
