/*
 * Checks that a printf format takes a single double, and lowers its precision to the digits worth
 * showing. Both functions walk the same grammar of flags, width, precision and l, so a change to
 * one needs the other. DovoLimitPrecision relies on the check having passed and does not repeat
 * it.
 */
#include "ui/pickers/DovoNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// printf's precision by conversion: fraction digits for f and e, all digits for g.
int PrecisionFor(wchar_t conversion, double value, int significantDigits) {
  switch (conversion) {
    case L'f':
    case L'F': {
      const double magnitude = std::fabs(value);
      // 123.4 has floor(2.09) + 1 = 3 integer digits, leaving 12 of 15 for the fraction. Below 1
      // the count is 0, which also keeps log10 away from zero.
      const int integerDigits = magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
      return std::max(0, significantDigits - integerDigits);
    }
    case L'e':
    case L'E':
      return significantDigits - 1;
    case L'g':
    case L'G':
      return significantDigits;
    default:
      return -1;
  }
}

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
  // A "%%" does not count, so "%.2f%%" passes while "100%%", with no conversion, does not.
  return conversions == 1;
}

std::wstring DovoLimitPrecision(const wchar_t* format, double value, int significantDigits) {
  std::wstring limited(format);
  for (size_t at = 0; at < limited.size(); ++at) {
    if (limited[at] != L'%') continue;
    if (limited[++at] == L'%') continue;
    while (at < limited.size() && std::wcschr(L"-+ #0", limited[at]) != nullptr) ++at;
    while (IsDigit(limited[at])) ++at;
    const size_t precisionStart = at;
    int precision = 6;
    if (limited[at] == L'.') {
      // A point without digits means 0. The cap on the digits read keeps a very long precision
      // from overflowing int.
      precision = 0;
      while (IsDigit(limited[++at])) precision = std::min(precision * 10 + (limited[at] - L'0'), 1 << 16);
    }
    const size_t precisionEnd = at;
    if (limited[at] == L'l') ++at;
    const int most = PrecisionFor(limited[at], value, significantDigits);
    // With 15 digits, "%.16lf" for 4.35 becomes "%.14lf". Where the format has no precision, the
    // new one is inserted before the l.
    if (most >= 0 && most < precision) {
      limited.replace(precisionStart, precisionEnd - precisionStart, L"." + std::to_wstring(most));
    }
    break;
  }
  return limited;
}
