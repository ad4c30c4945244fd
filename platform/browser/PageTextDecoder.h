#pragma once

#include <string>
#include <vector>

// Reads the bytes of a page as text: in the charset the page declares (a
// meta element of an HTML page), else UTF-8 where the bytes are UTF-8, else
// windows-1252. Conversions go through the mail library's code pages.
class PageTextDecoder {
 public:
  static std::wstring decode(const std::vector<unsigned char>& bytes, const std::string& charset);
  // The charset an HTML page names in a meta element; empty when it names none.
  static std::string declaredCharset(const std::vector<unsigned char>& bytes);
  static std::wstring fromUtf8(const std::string& text);
};
