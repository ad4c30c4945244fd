/*
 * Converts between raw bytes and URL form-encoded text. Both directions collect output in a
 * 300-byte chunk and append it when full, which saves an append per byte. If an append fails, they
 * cut the output back to its starting size and return false.
 */
#include "mail/core/UrlCoding.h"

namespace {

// Punctuation such as '-', '.' and '_' is outside this set, so the encoder escapes it: '-' becomes
// "%2D".
bool isAsciiAlphanumeric(uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Digits and either case of A to F give their values; other bytes give whatever this arithmetic makes of them.
int hexDigitValue(uint8_t c) {
  int signedByte = int(int8_t(c));
  // The mask folds lower case onto upper case: 'a' is 0x61, masked 0x41, less 0x37 gives 10.
  return signedByte < 0x41 ? signedByte - 0x30 : (signedByte & 0x4F) - 0x37;
}

}  // namespace

bool urlEncode(const DataBuffer& bytes, StringBuffer& out) {
  return urlEncodeBytes(bytes.getData(), bytes.getSize(), out);
}

bool urlEncodeBytes(const void* bytes, uint32_t count, StringBuffer& out) {
  if (bytes == nullptr || count == 0) return true;
  static const char hexDigits[] = "0123456789ABCDEF";
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  int startSize = out.getSize();
  char chunk[300];
  int used = 0;
  bool ok = true;
  for (uint32_t i = 0; i < count && ok; ++i) {
    uint8_t c = input[i];
    if (isAsciiAlphanumeric(c)) {
      chunk[used++] = char(c);
    } else if (c == ' ') {
      chunk[used++] = '+';
    } else {
      chunk[used++] = '%';
      chunk[used++] = hexDigits[c >> 4];
      chunk[used++] = hexDigits[c & 15];
    }
    // One input byte can need three places, so the chunk is flushed once fewer than three are
    // free.
    if (used > int(sizeof chunk) - 3) {
      ok = out.appendN(chunk, used);
      used = 0;
    }
  }
  if (ok && used > 0) ok = out.appendN(chunk, used);
  if (!ok) out.shorten(out.getSize() - startSize);
  return ok;
}

bool urlDecode(const StringBuffer& text, DataBuffer& out) {
  const uint8_t* input = reinterpret_cast<const uint8_t*>(text.getString());
  uint32_t startSize = out.getSize();
  uint8_t chunk[300];
  uint32_t used = 0;
  bool ok = true;
  for (const uint8_t* p = input; *p != '\0' && ok; ++p) {
    if (*p == '+') {
      chunk[used++] = ' ';
    } else if (*p == '%') {
      // Testing p[1] first keeps p[2] from being read past the terminator. Bytes already in the
      // chunk are still appended after the loop, so "ab%4" gives "ab".
      if (p[1] == '\0' || p[2] == '\0') break;
      chunk[used++] = uint8_t(16 * hexDigitValue(p[1]) + hexDigitValue(p[2]));
      p += 2;
    } else {
      chunk[used++] = *p;
    }
    if (used == sizeof chunk) {
      ok = out.appendBytes(chunk, used);
      used = 0;
    }
  }
  if (ok && used > 0) ok = out.appendBytes(chunk, used);
  if (!ok) out.shorten(out.getSize() - startSize);
  return ok;
}

bool urlDecodeInPlace(StringBuffer& text) {
  DataBuffer decoded;
  // Decoding goes to a separate buffer, so text is unchanged when it fails.
  if (!urlDecode(text, decoded)) return false;
  text.clear();
  return text.appendN(reinterpret_cast<const char*>(decoded.getData()), int(decoded.getSize()));
}
