/*
 * Turns the raw bytes of a page into wide text in two steps: whatever the charset, the bytes first
 * become UTF-8, and that is then widened. declaredCharset searches the markup for a charset name,
 * while decode takes a name and falls back when it is empty or cannot be converted. decode does
 * not search for the name itself, so a caller passes in what declaredCharset found.
 */
#include "platform/browser/PageTextDecoder.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"

namespace {

std::string lowered(std::string text) {
  for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return text;
}

// MB_ERR_INVALID_CHARS makes the call return 0 on a malformed sequence. Empty text is answered
// first, because a length of zero makes it return 0 too.
bool isUtf8(const std::string& text) {
  return text.empty() ||
         MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) > 0;
}

// The bytes converted to UTF-8 from the named charset; false when the
// charset has no code page here.
bool toUtf8(const std::vector<unsigned char>& bytes, const std::string& charset, std::string& utf8) {
  DataBuffer out;
  EncodingConvert converter;
  converter.ChConvert2(charset.c_str(), "utf-8", bytes.data(), static_cast<uint32_t>(bytes.size()), out);
  if (out.getSize() == 0 && !bytes.empty()) return false;
  utf8.assign(reinterpret_cast<const char*>(out.getData()), out.getSize());
  return true;
}

}  // namespace

std::wstring PageTextDecoder::fromUtf8(const std::string& text) {
  if (text.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}

std::string PageTextDecoder::declaredCharset(const std::vector<unsigned char>& bytes) {
  const std::string text = lowered(std::string(bytes.begin(), bytes.end()));
  size_t meta = text.find("<meta");
  while (meta != std::string::npos) {
    size_t end = text.find('>', meta);
    if (end == std::string::npos) break;
    size_t charset = text.find("charset", meta);
    if (charset != std::string::npos && charset < end) {
      size_t value = text.find_first_not_of(" \t\r\n=\"'", charset + 7);
      // In "charset=KOI8-R'>" the search starts after the seven letters, skips the "=" and stops
      // at the quote, which gives "koi8-r".
      size_t valueEnd = text.find_first_of(" \t\r\n\"';/>", value);
      if (value != std::string::npos && value < end) return text.substr(value, std::min(valueEnd, end) - value);
    }
    meta = text.find("<meta", end);
  }
  return std::string();
}

std::wstring PageTextDecoder::decode(const std::vector<unsigned char>& bytes, const std::string& charset) {
  std::string utf8;
  const std::string named = lowered(charset);
  // A page named as UTF-8 is still checked below, and a failed conversion leaves utf8 to be filled
  // there.
  if (named.empty() || named == "utf-8" || named == "utf8" || !toUtf8(bytes, named, utf8)) {
    utf8.assign(bytes.begin(), bytes.end());
    if (!isUtf8(utf8) && !toUtf8(bytes, "windows-1252", utf8)) utf8.clear();
  }
  // A byte order mark left in place would become U+FEFF at the start of the text.
  if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) utf8.erase(0, 3);
  return fromUtf8(utf8);
}
