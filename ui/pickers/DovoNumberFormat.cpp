#include "ui/pickers/DovoNumberFormat.h"

#include <cwchar>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

bool DovoIsSingleNumberFormat(const wchar_t* format) {
  if (format == nullptr) return false;
  int conversions = 0;
  for (const wchar_t* at = format; *at != L'\0'; ++at) {
    if (*at != L'%') continue;
    ++at;
    if (*at == L'%') continue;
    while (*at != L'\0' && std::wcschr(L"-+ #0", *at) != nullptr) ++at;
    while (IsDigit(*at)) ++at;
    if (*at == L'.') {
      ++at;
      while (IsDigit(*at)) ++at;
    }
    if (*at == L'l') ++at;
    // A '*' width, another length or any other conversion reads an argument
    // that is not there, or of another type.
    if (*at == L'\0' || std::wcschr(L"fFeEgGaA", *at) == nullptr) return false;
    ++conversions;
  }
  return conversions == 1;
}
