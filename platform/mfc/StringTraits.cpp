/*
 * Implements the character operations of StringTraits for wide and ANSI strings on top of Win32
 * and the C runtime. The two specializations mirror each other, and both case-blind comparisons
 * run through the CompareFolded template, which picks the FoldCase overload for its character
 * type. The ANSI side goes through the wide side where the system works in UTF-16: BSTRs and
 * string resources are handled as wide text and converted by Convert. Formatting is a pair of
 * calls, FormattedLength to size a buffer and FormatInto to fill it.
 */
#include "platform/mfc/StringTraits.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

// CharLowerW takes a single character instead of a string when the pointer's upper bits are zero,
// and returns the result the same way.
wchar_t FoldCase(wchar_t ch) {
  return static_cast<wchar_t>(
      reinterpret_cast<ULONG_PTR>(CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(ch)))));
}

// The step through unsigned char stops sign extension: 0xE9 as a negative char would fill the
// upper bits and be taken for a string address.
char FoldCase(char ch) {
  return static_cast<char>(reinterpret_cast<ULONG_PTR>(
      CharLowerA(reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<unsigned char>(ch))))));
}

// Unsigned values put characters from 0x80 up after ASCII. "ab" against "ABc" gives -1, as the
// terminator 0 is below 'c'.
template <typename Char>
int CompareFolded(const Char* a, const Char* b) {
  using Unsigned = std::make_unsigned_t<Char>;
  for (;; ++a, ++b) {
    const Unsigned x = static_cast<Unsigned>(FoldCase(*a));
    const Unsigned y = static_cast<Unsigned>(FoldCase(*b));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

// The runtime promises only the sign of a comparison, so results are brought to -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

std::wstring StringTraits<wchar_t>::Convert(const char* text, int length) {
  // A negative length means null-terminated text; the terminator is not counted, so it does not
  // end up inside the result.
  if (length < 0) length = static_cast<int>(std::strlen(text));
  // MultiByteToWideChar treats a zero length as an error, so empty text is answered here.
  if (length == 0) return std::wstring();
  // The first call only measures, the second fills a string of exactly that size.
  const int needed = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
  std::wstring result(needed, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, length, &result[0], needed);
  return result;
}

int StringTraits<wchar_t>::Compare(const wchar_t* a, const wchar_t* b) { return Sign(std::wcscmp(a, b)); }
int StringTraits<wchar_t>::CompareNoCase(const wchar_t* a, const wchar_t* b) { return CompareFolded(a, b); }
// Orders by the runtime's current locale, while Compare goes by character values.
int StringTraits<wchar_t>::Collate(const wchar_t* a, const wchar_t* b) { return Sign(std::wcscoll(a, b)); }

void StringTraits<wchar_t>::MakeLower(std::wstring& text) {
  if (!text.empty()) CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
}

void StringTraits<wchar_t>::MakeUpper(std::wstring& text) {
  if (!text.empty()) CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
}

bool StringTraits<wchar_t>::IsSpace(wchar_t ch) { return iswspace(ch) != 0; }

int StringTraits<wchar_t>::FormattedLength(const wchar_t* format, va_list args) { return _vscwprintf(format, args); }

// _vsnwprintf writes no terminator when the text fills the whole length, so the buffer's owner
// must provide for one.
void StringTraits<wchar_t>::FormatInto(wchar_t* buffer, size_t length, const wchar_t* format, va_list args) {
  _vsnwprintf(buffer, length, format, args);
}

// The explicit length keeps embedded nulls. The caller owns the BSTR and frees it with
// SysFreeString.
BSTR StringTraits<wchar_t>::AllocSysString(const std::wstring& text) {
  return SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
}

int StringTraits<wchar_t>::LoadResourceString(HINSTANCE instance, UINT id, std::wstring& text) {
  // A zero buffer length answers a read-only pointer into the resource itself.
  const wchar_t* resource = nullptr;
  const int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&resource), 0);
  if (length <= 0 || resource == nullptr) return 0;
  // Resource strings are not null-terminated, so the length decides where the copy ends.
  text.assign(resource, length);
  return length;
}

std::string StringTraits<char>::Convert(const wchar_t* text, int length) {
  if (length < 0) length = static_cast<int>(std::wcslen(text));
  if (length == 0) return std::string();
  // Needed bytes can exceed the character count, since a double-byte code page may use two per
  // character.
  const int needed = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(needed, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, &result[0], needed, nullptr, nullptr);
  return result;
}

int StringTraits<char>::Compare(const char* a, const char* b) { return Sign(std::strcmp(a, b)); }
int StringTraits<char>::CompareNoCase(const char* a, const char* b) { return CompareFolded(a, b); }
int StringTraits<char>::Collate(const char* a, const char* b) { return Sign(std::strcoll(a, b)); }

void StringTraits<char>::MakeLower(std::string& text) {
  if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
}

void StringTraits<char>::MakeUpper(std::string& text) {
  if (!text.empty()) CharUpperBuffA(&text[0], static_cast<DWORD>(text.size()));
}

// isspace is undefined for negative values other than EOF, hence the cast.
bool StringTraits<char>::IsSpace(char ch) { return isspace(static_cast<unsigned char>(ch)) != 0; }

int StringTraits<char>::FormattedLength(const char* format, va_list args) { return _vscprintf(format, args); }

void StringTraits<char>::FormatInto(char* buffer, size_t length, const char* format, va_list args) {
  _vsnprintf(buffer, length, format, args);
}

BSTR StringTraits<char>::AllocSysString(const std::string& text) {
  const std::wstring wide = StringTraits<wchar_t>::Convert(text.c_str(), static_cast<int>(text.size()));
  return SysAllocStringLen(wide.c_str(), static_cast<UINT>(wide.size()));
}

int StringTraits<char>::LoadResourceString(HINSTANCE instance, UINT id, std::string& text) {
  std::wstring wide;
  const int length = StringTraits<wchar_t>::LoadResourceString(instance, id, wide);
  if (length == 0) return 0;
  text = StringTraits<char>::Convert(wide.c_str(), length);
  // Returns the converted length in bytes, which can differ from the wide length. A missing string
  // returns 0 and leaves text as it was.
  return static_cast<int>(text.size());
}
