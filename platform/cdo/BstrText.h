#pragma once

#include <windows.h>

#include <string>

// Conversions between the library's UTF-8 texts and automation strings.
class BstrText {
 public:
  // A new BSTR (empty, not null, for empty text); the caller frees it.
  static BSTR fromUtf8(const std::string& utf8);
  // A null BSTR reads as empty text.
  static std::string toUtf8(const wchar_t* text);
  // The whole text, NULs included.
  static std::string toUtf8(const std::wstring& text);
  // Writes a new BSTR for the text to out; E_POINTER when out is null.
  static HRESULT answer(const std::string& utf8, BSTR* out);
};
