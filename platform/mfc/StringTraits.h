#pragma once
#include <cstdarg>
#include <string>

#include "platform/mfc/AfxDefs.h"

// Character-type operations behind CStringT: conversion to the other
// character type through the ANSI code page, comparisons, case mapping and
// printf-style formatting (the runtime's, so %I64d and %s work as the code
// expects).
template <typename Char>
struct StringTraits;

template <>
struct StringTraits<wchar_t> {
  using OtherChar = char;
  static std::wstring Convert(const char* text, int length);
  static int Compare(const wchar_t* a, const wchar_t* b);
  static int CompareNoCase(const wchar_t* a, const wchar_t* b);
  static int Collate(const wchar_t* a, const wchar_t* b);
  static void MakeLower(std::wstring& text);
  static void MakeUpper(std::wstring& text);
  static bool IsSpace(wchar_t ch);
  static int FormattedLength(const wchar_t* format, va_list args);
  static void FormatInto(wchar_t* buffer, size_t length, const wchar_t* format, va_list args);
  static BSTR AllocSysString(const std::wstring& text);
  static int LoadResourceString(HINSTANCE instance, UINT id, std::wstring& text);
};

template <>
struct StringTraits<char> {
  using OtherChar = wchar_t;
  static std::string Convert(const wchar_t* text, int length);
  static int Compare(const char* a, const char* b);
  static int CompareNoCase(const char* a, const char* b);
  static int Collate(const char* a, const char* b);
  static void MakeLower(std::string& text);
  static void MakeUpper(std::string& text);
  static bool IsSpace(char ch);
  static int FormattedLength(const char* format, va_list args);
  static void FormatInto(char* buffer, size_t length, const char* format, va_list args);
  static BSTR AllocSysString(const std::string& text);
  static int LoadResourceString(HINSTANCE instance, UINT id, std::string& text);
};
