/*
 * Gathers the pieces of one parameter by section number and joins them on request. A parser offers
 * each name and value to take, which files those that belong here; appendUtf8 then walks the
 * numbers from 0, decodes the encoded pieces and converts the joined bytes. A second piece with
 * the same number replaces the first.
 */
#include "mail/mime/Rfc2231Param.h"

#include "mail/charset/CharsetNames.h"
#include "mail/charset/EncodingConvert.h"
#include "mail/core/AsciiCase.h"
#include "mail/core/DataBuffer.h"

namespace {

constexpr int highestSection = 999;
constexpr int utf8Page = 65001;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A percent sign without two hex digits after it is copied as it stands: "%41" gives "A", while
// "%4" and "%zz" stay unchanged.
void appendPercentDecoded(const std::string& text, std::string& out) {
  for (size_t i = 0; i < text.size(); ++i) {
    int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      out.push_back(static_cast<char>((high << 4) | low));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
}

// Splits "charset'language'text"; without both apostrophes the whole is text.
std::string takeCharset(std::string& text) {
  size_t first = text.find('\'');
  size_t second = first == std::string::npos ? first : text.find('\'', first + 1);
  if (second == std::string::npos) return std::string();
  std::string charset = text.substr(0, first);
  text.erase(0, second + 1);
  return charset;
}

}  // namespace

Rfc2231Param::Rfc2231Param(const char* name) : m_name(name != nullptr ? name : "") {}

bool Rfc2231Param::take(const StringBuffer& pieceName, const StringBuffer& pieceValue) {
  const int nameLength = static_cast<int>(m_name.size());
  if (pieceName.getSize() <= nameLength || pieceName.getString()[nameLength] != '*') return false;
  if (compareIgnoreCaseAsciiN(pieceName.getString(), m_name.c_str(), m_name.size()) != 0) return false;
  const char* rest = pieceName.getString() + nameLength + 1;
  // The uncut form name* is filed as encoded section 0, just as name*0* would be.
  if (*rest == '\0') {
    m_pieces[0] = Piece{true, pieceValue.getString()};
    return true;
  }
  int section = 0;
  for (; *rest >= '0' && *rest <= '9'; ++rest) {
    section = section * 10 + (*rest - '0');
    // Checked after each digit, so a long run of digits cannot overflow the int.
    if (section > highestSection) return false;
  }
  bool encoded = *rest == '*';
  if (encoded) ++rest;
  if (*rest != '\0' || rest == pieceName.getString() + nameLength + 1) return false;
  m_pieces[section] = Piece{encoded, pieceValue.getString()};
  return true;
}

void Rfc2231Param::appendUtf8(StringBuffer& out) const {
  std::string charset;
  std::string bytes;
  for (int section = 0;; ++section) {
    auto piece = m_pieces.find(section);
    if (piece == m_pieces.end()) break;
    std::string text = piece->second.text;
    if (!piece->second.encoded) {
      bytes += text;
      continue;
    }
    // Only section 0 carries the charset. It is split off before decoding, so a %27 in the text is
    // not taken for a separator.
    if (section == 0) charset = takeCharset(text);
    appendPercentDecoded(text, bytes);
  }
  // Conversion waits until the pieces are joined, because a multibyte character may be cut between
  // two of them.
  int codePage = charset.empty() ? 0 : charsetNameToCodePage(charset.c_str());
  if (codePage == 0 || codePage == utf8Page) {
    out.appendN(bytes.data(), static_cast<int>(bytes.size()));
    return;
  }
  DataBuffer utf8;
  EncodingConvert().EncConvert(codePage, utf8Page, reinterpret_cast<const uint8_t*>(bytes.data()),
                               static_cast<uint32_t>(bytes.size()), utf8);
  out.appendDataBuffer(utf8);
}
