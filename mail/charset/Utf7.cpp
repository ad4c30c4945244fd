/*
 * Encodes UTF-16LE into standard UTF-7 and the IMAP variant, and decodes the standard form back. A
 * Utf7Style holds what differs between the two; encodeUtf7 passes code units one by one to a
 * Utf7Encoder, which keeps the open base64 run and its pending bits between calls. The decoder
 * builds its letter table from the standard style, so both directions share one alphabet. The
 * tables are function-local statics, built on first use and constant afterwards.
 */
#include "mail/charset/Utf7.h"

#include "mail/core/DataBuffer.h"

#include <cstring>

namespace {

constexpr uint16_t byteOrderMark = 0xFEFF;

// Which characters below 0x80 an encoder writes as themselves, the letters
// of its base64 and the character that opens a run.
struct Utf7Style {
  bool direct[128];
  char alphabet[65];
  uint8_t shift;
  // IMAP writes its shift character as "&-" even between two runs, so that
  // no printable character ever hides in base64.
  bool shiftAlwaysAsPair;
};

const Utf7Style& utf7Style() {
  static const Utf7Style style = [] {
    Utf7Style built{};
    const char* directCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:? \t\r\n";
    for (const char* c = directCharacters; *c != '\0'; ++c) built.direct[static_cast<uint8_t>(*c)] = true;
    // The 65 bytes are the 64 letters and the terminating zero.
    std::memcpy(built.alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 65);
    built.shift = '+';
    built.shiftAlwaysAsPair = false;
    return built;
  }();
  return style;
}

const Utf7Style& imapUtf7Style() {
  static const Utf7Style style = [] {
    Utf7Style built{};
    // Control characters stay false, so a tab or line break goes into base64 here, while the
    // standard style writes it directly.
    for (int c = 0x20; c <= 0x7E; ++c) built.direct[c] = c != '&';
    std::memcpy(built.alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+,", 65);
    built.shift = '&';
    built.shiftAlwaysAsPair = true;
    return built;
  }();
  return style;
}

// Value of each base64 letter of UTF-7 below 0x80, or -1.
struct Utf7LetterValues {
  int8_t values[128];
};

const Utf7LetterValues& utf7LetterValues() {
  static const Utf7LetterValues letters = [] {
    Utf7LetterValues built{};
    std::memset(built.values, -1, sizeof built.values);
    const char* alphabet = utf7Style().alphabet;
    for (int i = 0; i < 64; ++i) built.values[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    return built;
  }();
  return letters;
}

class Utf7Encoder {
 public:
  Utf7Encoder(const Utf7Style& style, DataBuffer& out) : style_(style), out_(out) {}

  void encodeUnit(uint16_t unit) {
    bool shiftCharacter = unit == style_.shift;
    // Outside a run the shift character becomes a pair such as "+-". Inside a standard run it
    // falls through and is encoded as base64 like other units, which avoids closing the run; the
    // IMAP style closes the run first.
    if (shiftCharacter && (style_.shiftAlwaysAsPair || !inBase64_)) {
      closeRun();
      out_.appendChar(style_.shift);
      out_.appendChar('-');
      return;
    }
    if (unit < 0x80 && style_.direct[unit]) {
      closeRun();
      out_.appendChar(static_cast<uint8_t>(unit));
      return;
    }
    if (!inBase64_) {
      out_.appendChar(style_.shift);
      inBase64_ = true;
    }
    // Pending bits sit at the top of bits_, and at most 4 are left from earlier units, so 16 more
    // fit. U+20AC yields the letters I (001000) and K (001010) and leaves 1100 pending.
    bits_ |= static_cast<uint32_t>(unit) << (16 - bitCount_);
    bitCount_ += 16;
    writeLetters();
  }

  // A run always ends with "-", also at the end of the text, so that a
  // reader never has to guess where it stops.
  void closeRun() {
    if (!inBase64_) return;
    // Rounds up to a whole letter, with the zero bits already below serving as padding: 4 pending
    // bits count as 6, so 1100 becomes 110000, the letter w, and U+20AC ends as "+IKw-". With 0
    // pending bits no letter is added.
    bitCount_ = (bitCount_ + 5) / 6 * 6;
    writeLetters();
    out_.appendChar('-');
    inBase64_ = false;
    bits_ = 0;
    bitCount_ = 0;
  }

 private:
  void writeLetters() {
    while (bitCount_ >= 6) {
      out_.appendChar(static_cast<uint8_t>(style_.alphabet[bits_ >> 26]));
      bits_ <<= 6;
      bitCount_ -= 6;
    }
  }

  const Utf7Style& style_;
  DataBuffer& out_;
  bool inBase64_ = false;
  uint32_t bits_ = 0;
  int bitCount_ = 0;
};

bool encodeUtf7(const DataBuffer& in, DataBuffer& out, const Utf7Style& style) {
  const uint8_t* bytes = in.getData();
  // The division ignores an odd last byte.
  uint32_t units = in.getSize() / 2;
  if (bytes == nullptr || units == 0) return true;
  Utf7Encoder encoder(style, out);
  for (uint32_t i = 0; i < units; ++i) {
    uint16_t unit = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (i == 0 && unit == byteOrderMark) continue;
    encoder.encodeUnit(unit);
  }
  encoder.closeRun();
  return true;
}

void appendUnit(uint16_t unit, DataBuffer& out) {
  uint8_t bytes[2] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
  out.appendBytes(bytes, 2);
}

}  // namespace

bool utf16ToUtf7(const DataBuffer& in, DataBuffer& out) { return encodeUtf7(in, out, utf7Style()); }

bool utf16ToImapUtf7(const DataBuffer& in, DataBuffer& out) { return encodeUtf7(in, out, imapUtf7Style()); }

bool utf7ToUtf16(const DataBuffer& in, DataBuffer& out) {
  const uint8_t* bytes = in.getData();
  uint32_t size = in.getSize();
  if (bytes == nullptr || size == 0) return true;
  const int8_t* letters = utf7LetterValues().values;
  constexpr int end = -1;
  bool result = true;
  bool shifted = false;
  bool first = false;
  bool wrote = false;
  uint32_t bits = 0;
  int bitCount = 0;
  // The loop also visits position == size, where c is the end marker, so a run still open at the
  // end of the input passes the same checks as one closed earlier.
  for (uint32_t position = 0; position <= size; ++position) {
    int c = position < size ? bytes[position] : end;
    if (shifted && c != end && c < 0x80 && letters[c] >= 0) {
      // bitCount is below 16 here, so the shift stays positive. In "+AGE-" the letters 0, 6 and 4
      // give 18 bits: the upper 16 are U+0061 and the 2 left over are zero.
      bits |= static_cast<uint32_t>(letters[c]) << (26 - bitCount);
      bitCount += 6;
      first = false;
      if (bitCount >= 16) {
        appendUnit(static_cast<uint16_t>(bits >> 16), out);
        bits <<= 16;
        bitCount -= 16;
        wrote = true;
      }
      continue;
    }
    if (shifted) {
      shifted = false;
      // A "-" belongs to the run and is consumed, and the character after it is handled below in
      // this same pass. Another terminator is not consumed and is itself handled below. A "-"
      // directly after the "+" stands for a plus sign; otherwise a run that produced no unit is
      // malformed.
      if (c == '-') {
        ++position;
        c = position < size ? bytes[position] : end;
        if (first)
          appendUnit('+', out);
        else if (!wrote)
          result = false;
      } else if (!wrote) {
        result = false;
      }
      // Bits left over from the last unit must be zero padding.
      if (bits != 0) result = false;
      bits = 0;
      bitCount = 0;
    }
    if (c == end) break;
    if (c == '+') {
      shifted = true;
      first = true;
      wrote = false;
    } else if (c > 0x7F) {
      result = false;
    } else if (c != 0) {
      appendUnit(static_cast<uint16_t>(c), out);
    }
  }
  return result;
}
