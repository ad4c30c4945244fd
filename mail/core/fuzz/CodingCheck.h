#pragma once

// The content decoders on any text, shared by the fuzz target and the
// regression test that replays its corpus: no crash, output within the bound
// that the input's length allows, and base64 and base32 read back what they
// wrote.

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace codingcheck {

inline std::string bytesOf(const uint8_t* data, int count) {
  return data != nullptr ? std::string(reinterpret_cast<const char*>(data), size_t(count)) : std::string();
}

inline std::string checkBase64(const std::string& text) {
  int count = 0;
  uint8_t* decoded = decodeBase64(text.data(), int(text.size()), &count);
  std::free(decoded);
  if (size_t(count) > text.size() * 3 / 4 + 3)
    return "base64 decoded " + std::to_string(count) + " bytes from " + std::to_string(text.size());
  StringBuffer encoded;
  ContentCoding::encodeBase64NoCrLf(text.data(), int(text.size()), encoded);
  DataBuffer back;
  ContentCoding::decodeBase64ToDb(encoded.getString(), encoded.getSize(), back);
  if (bytesOf(back.getData(), int(back.getSize())) != text) return "base64 did not read back what it wrote";
  return std::string();
}

inline std::string checkBase32(const std::string& text) {
  DataBuffer decoded;
  ContentCoding::decodeBase32(text.data(), int(text.size()), decoded);
  if (decoded.getSize() > text.size() * 5 / 8 + 5)
    return "base32 decoded " + std::to_string(decoded.getSize()) + " bytes from " + std::to_string(text.size());
  StringBuffer encoded;
  ContentCoding::encodeBase32(text.data(), int(text.size()), encoded);
  DataBuffer back;
  ContentCoding::decodeBase32(encoded.getString(), encoded.getSize(), back);
  if (bytesOf(back.getData(), int(back.getSize())) != text) return "base32 did not read back what it wrote";
  return std::string();
}

inline std::string checkQuotedPrintable(const std::string& text) {
  int count = 0;
  uint8_t* decoded = ContentCoding::decodeQp(text.data(), int(text.size()), &count);
  std::free(decoded);
  // A bare line feed may come out as CR LF.
  if (size_t(count) > text.size() * 2)
    return "quoted-printable decoded " + std::to_string(count) + " bytes from " + std::to_string(text.size());
  int qCount = 0;
  uint8_t* q = decodeQ(text.data(), int(text.size()), &qCount);
  std::free(q);
  if (size_t(qCount) > text.size())
    return "Q decoded " + std::to_string(qCount) + " bytes from " + std::to_string(text.size());
  return std::string();
}

inline std::string checkEncodedWords(const std::string& text) {
  StringBuffer value;
  value.appendN(text.data(), int(text.size()));
  DataBuffer raw;
  ContentCoding::decodeEncodedWordsRaw(value, raw);
  if (raw.getSize() > text.size())
    return "raw words decoded " + std::to_string(raw.getSize()) + " bytes from " + std::to_string(text.size());
  ContentCoding::decodeEncodedWordsToUtf8(value);
  // No charset takes more than four UTF-8 bytes for one input byte.
  if (size_t(value.getSize()) > text.size() * 4)
    return "words decoded to " + std::to_string(value.getSize()) + " bytes from " + std::to_string(text.size());
  StringBuffer commaSafe;
  commaSafe.appendN(text.data(), int(text.size()));
  bool commasEscaped = false;
  ContentCoding::decodeEncodedWordsCommaSafe(commaSafe, commasEscaped);
  return std::string();
}

// The first byte picks the decoder; the rest is its text.
inline std::string check(const std::string& input) {
  if (input.empty()) return std::string();
  std::string text = input.substr(1);
  switch (uint8_t(input[0]) % 4) {
    case 0:
      return checkBase64(text);
    case 1:
      return checkBase32(text);
    case 2:
      return checkQuotedPrintable(text);
    default:
      return checkEncodedWords(text);
  }
}

}  // namespace codingcheck
