/*
 * Converts between UTF-8 and UTF-16 in two passes of the Windows conversion calls: the first
 * measures, the second fills a buffer of that size.
 */
#include "platform/cdo/BstrText.h"

BSTR BstrText::fromUtf8(const std::string& utf8) {
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(length));
  // Empty text measures 0 and keeps the empty BSTR; null comes back only when the allocation
  // fails.
  if (text != nullptr && length > 0)
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, length);
  return text;
}

std::string BstrText::toUtf8(const wchar_t* text) {
  if (text == nullptr) return std::string();
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // With -1 the count includes the closing NUL: 1 means empty text and 0 a failure. Text of two
  // ASCII letters measures 3 and is trimmed back to 2.
  if (length <= 1) return std::string();
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], length, nullptr, nullptr);
  utf8.resize(static_cast<size_t>(length - 1));
  return utf8;
}

std::string BstrText::toUtf8(const std::wstring& text) {
  const auto units = static_cast<int>(text.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), units, &utf8[0], length, nullptr, nullptr);
  return utf8;
}

HRESULT BstrText::answer(const std::string& utf8, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = fromUtf8(utf8);
  return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}
