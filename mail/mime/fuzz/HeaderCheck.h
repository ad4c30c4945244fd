#pragma once

// What every assembled header block must hold, shared by the folding tests and the fuzz target of the
// header parser: lines of at most 998 octets, CR only before LF and LF only after CR, one line opened by
// a non-blank per field (every other line continues one), no break at the end, and every encoded word
// well formed.

#include <cctype>
#include <cstddef>
#include <string>

namespace headercheck {

inline bool isBase64Text(const std::string& text) {
  size_t padding = 0;
  for (char c : text) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (c == '=')
      ++padding;
    else if (!letter || padding != 0)
      return false;
  }
  return text.size() % 4 == 0 && padding <= 2;
}

inline bool isQText(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c <= 0x20 || c >= 0x7F || c == '?') return false;
    if (c == '=' && (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
                     !std::isxdigit(static_cast<unsigned char>(text[i + 2]))))
      return false;
  }
  return true;
}

// Empty when the word at start is well formed; sets end past it.
inline std::string checkWord(const std::string& block, size_t start, size_t& end) {
  size_t charsetEnd = block.find('?', start + 2);
  if (charsetEnd == std::string::npos || charsetEnd + 2 >= block.size() || block[charsetEnd + 2] != '?')
    return "an encoded word without its encoding letter";
  size_t textEnd = block.find("?=", charsetEnd + 3);
  if (textEnd == std::string::npos) return "an unterminated encoded word";
  end = textEnd + 2;
  std::string charset = block.substr(start + 2, charsetEnd - start - 2);
  std::string text = block.substr(charsetEnd + 3, textEnd - charsetEnd - 3);
  char encoding = block[charsetEnd + 1];
  if (end - start > 75) return "an encoded word longer than 75 characters";
  if (charset.empty() || charset.find_first_of(" \t\r\n\"()<>@,;:/[]=") != std::string::npos)
    return "an encoded word with a bad charset";
  if ((encoding == 'B' || encoding == 'b') ? !isBase64Text(text) : !isQText(text))
    return "an encoded word with bad text";
  if (encoding != 'B' && encoding != 'b' && encoding != 'Q' && encoding != 'q')
    return "an encoded word with an unknown encoding";
  return "";
}

// Empty when the block of the given number of fields holds; otherwise what broke. Encoded words are
// checked unless the values themselves hold text that looks like one.
inline std::string checkAssembledBlock(const std::string& block, int fields, bool checkWords = true) {
  if (block.empty()) return fields == 0 ? "" : "fields went missing";
  if (block.size() >= 2 && block.compare(block.size() - 2, 2, "\r\n") == 0) return "the block ends with a line break";
  int fieldLines = 0;
  size_t lineStart = 0;
  for (size_t i = 0; i <= block.size(); ++i) {
    if (i < block.size() && block[i] == '\r' && (i + 1 == block.size() || block[i + 1] != '\n'))
      return "a CR without LF";
    if (i < block.size() && block[i] == '\n' && (i == 0 || block[i - 1] != '\r')) return "a LF without CR";
    if (i == block.size() || block[i] == '\n') {
      size_t end = i == block.size() ? i : i - 1;
      if (end == lineStart) return "an empty line inside the block";
      if (end - lineStart > 998) return "a line longer than 998 octets";
      if (end > lineStart && block[lineStart] != ' ' && block[lineStart] != '\t') ++fieldLines;
      lineStart = i + 1;
    }
  }
  if (fieldLines != fields) return "a value broke out of its field";
  for (size_t start = checkWords ? block.find("=?") : std::string::npos; start != std::string::npos;
       start = block.find("=?", start)) {
    size_t end = start + 2;
    std::string failure = checkWord(block, start, end);
    // "=?" that opens no word is plain text, as in a Q word's "=3F" neighbour or a quoted "=?".
    if (!failure.empty() && failure != "an encoded word without its encoding letter" &&
        failure != "an unterminated encoded word")
      return failure + ": " + block.substr(start, 90);
    start = failure.empty() ? end : start + 2;
  }
  return "";
}

}  // namespace headercheck
