/*
 * Compares the conversion engine with the Windows conversion functions as reference.
 * SystemConversion wraps MultiByteToWideChar and WideCharToMultiByte behind ReferenceConverter,
 * and the shared checks call it with generators of fixed seed. Both directions first ask for the
 * needed size and then convert. Both are set to report bad or unmappable input as a failure
 * instead of replacing it silently.
 */
#include "mail/charset/tests/ConversionDifferential.h"

#include <gtest/gtest.h>

#include <windows.h>

// The engine against the system's own code-page conversion.
namespace {

struct SystemPage {
  int codePage;
  bool multiByte;
};

const SystemPage pages[] = {
    {437, false},   {850, false},   {866, false},   {874, false},   {1250, false},  {1251, false},  {1252, false},
    {1253, false},  {1254, false},  {1255, false},  {1256, false},  {1257, false},  {1258, false},  {20866, false},
    {21866, false}, {28591, false}, {28592, false}, {28595, false}, {28597, false}, {28605, false}, {37, false},
    {500, false},   {10000, false}, {10007, false}, {932, true},    {936, true},    {949, true},    {950, true},
};

class SystemConversion : public ReferenceConverter {
 public:
  bool toUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) override {
    out.clear();
    // Handled here because the system function treats a length of 0 as an error, while empty input
    // is a valid conversion to nothing.
    if (in.empty()) return true;
    const char* text = reinterpret_cast<const char*>(in.data());
    int size = static_cast<int>(in.size());
    // Without MB_ERR_INVALID_CHARS invalid bytes would be replaced or dropped, and the reference
    // would accept input that it should refuse.
    int units = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text, size, nullptr, 0);
    if (units <= 0) return false;
    std::vector<wchar_t> wide(static_cast<size_t>(units));
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text, size, wide.data(), units);
    for (wchar_t unit : wide) differential::appendUnit(out, unit);
    return true;
  }

  bool fromUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) override {
    out.clear();
    if (in.empty()) return true;
    std::vector<wchar_t> wide(in.size() / 2);
    // Joins the little-endian pairs into units: E9 00 becomes 0x00E9. An odd last byte is left out
    // by the division above.
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<wchar_t>(in[2 * i] | (in[2 * i + 1] << 8));
    bool utf8 = codePage == CP_UTF8;
    // WC_ERR_INVALID_CHARS is accepted for UTF-8 but not for these code pages. For them
    // WC_NO_BEST_FIT_CHARS stops the system from choosing a similar-looking character, so an
    // unmappable one is reported through usedDefault.
    DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    // For UTF-8 the system requires this pointer to be null and fails the call otherwise;
    // usedDefault then stays FALSE.
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
    int size = static_cast<int>(wide.size());
    int bytes = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultOut);
    // A used default character means that some unit had no mapping, which counts as a refusal even
    // though bytes were produced.
    if (bytes <= 0 || usedDefault) return false;
    std::vector<char> text(static_cast<size_t>(bytes));
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), bytes, nullptr, usedDefaultOut);
    out.assign(text.begin(), text.end());
    return !usedDefault;
  }
};

TEST(WindowsConversionDifferential, Utf8AndUtf16) {
  SystemConversion reference;
  std::mt19937 random(20261212);
  differential::checkUtf8(reference, random);
}

TEST(WindowsConversionDifferential, CodePages) {
  SystemConversion reference;
  std::mt19937 random(4242);
  for (const SystemPage& page : pages) {
    // A page that is not installed would make every reference conversion fail, so the test stops
    // here and names the page.
    ASSERT_TRUE(IsValidCodePage(static_cast<UINT>(page.codePage))) << page.codePage;
    differential::checkPage(reference, page.codePage, page.multiByte, random);
  }
}

TEST(WindowsConversionDifferential, UnmappableCharacters) {
  SystemConversion reference;
  std::mt19937 random(77);
  // The character is foreign to the page in each call, for example Cyrillic 0x0416 for Latin-1
  // page 28591, so the usedDefault path above decides the reference result.
  differential::checkUnmappable(reference, 1252, 0x4E00, random);
  differential::checkUnmappable(reference, 28591, 0x0416, random);
  differential::checkUnmappable(reference, 932, 0x0E01, random);
  differential::checkUnmappable(reference, 949, 0x05D0, random);
}

}  // namespace
