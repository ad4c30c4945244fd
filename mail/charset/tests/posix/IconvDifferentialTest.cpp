/*
 * Compares the conversion engine with iconv as an independent reference. Iconv implements the
 * ReferenceConverter interface by mapping a code page number to an iconv name and running one
 * conversion. The shared checks in the differential namespace get that converter and a random
 * generator. The generators have fixed seeds, so a failing run can be repeated with the same
 * input.
 */
#include "mail/charset/tests/ConversionDifferential.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>

// The engine against glibc's iconv.
namespace {

struct IconvPage {
  int codePage;
  const char* name;
  bool multiByte;
};

const IconvPage pages[] = {
    {437, "IBM437", false},        {737, "CP737", false},        {775, "CP775", false},
    {850, "IBM850", false},        {866, "IBM866", false},       {874, "CP874", false},
    {1250, "CP1250", false},       {1251, "CP1251", false},      {1252, "CP1252", false},
    {1253, "CP1253", false},       {1254, "CP1254", false},      {1255, "CP1255", false},
    {1256, "CP1256", false},       {1257, "CP1257", false},      {20866, "KOI8-R", false},
    {21866, "KOI8-U", false},      {28591, "ISO-8859-1", false}, {28592, "ISO-8859-2", false},
    {28595, "ISO-8859-5", false},  {28597, "ISO-8859-7", false}, {28603, "ISO-8859-13", false},
    {28605, "ISO-8859-15", false}, {37, "IBM037", false},        {500, "IBM500", false},
    {1047, "IBM1047", false},      {10000, "MACINTOSH", false},  {10007, "MAC-CYRILLIC", false},
    {932, "CP932", true},          {936, "CP936", true},         {949, "CP949", true},
    {950, "CP950", true},          {51932, "EUC-JP", true},      {51949, "EUC-KR", true},
    {65001, "UTF-8", false},
};

// Returns null for a page that is not in the table, so every page handed to this reference needs a
// row there.
const char* iconvName(int codePage) {
  for (const IconvPage& page : pages) {
    if (page.codePage == codePage) return page.name;
  }
  return nullptr;
}

class Iconv : public ReferenceConverter {
 public:
  bool toUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) override {
    // Naming UTF-16LE fixes the byte order and keeps iconv from writing a byte order mark, which
    // would otherwise appear as a difference.
    return run(iconvName(codePage), "UTF-16LE", in, out);
  }
  bool fromUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) override {
    return run("UTF-16LE", iconvName(codePage), in, out);
  }

 private:
  static bool run(const char* from, const char* to, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    // Cleared first, so every failure below leaves the output empty.
    out.clear();
    iconv_t descriptor = iconv_open(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1)) return false;
    // Copied because iconv takes a pointer to non-const input, while the caller's vector is const.
    std::vector<char> input(in.begin(), in.end());
    // Room for four bytes per input byte plus 16, so 3 bytes of input get 28. Running out of room
    // would make iconv return -1 and look like a refused input.
    std::vector<char> output(in.size() * 4 + 16);
    char* inPointer = input.data();
    size_t inLeft = input.size();
    char* outPointer = output.data();
    size_t outLeft = output.size();
    size_t result = iconv(descriptor, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(descriptor);
    // A positive result counts the characters converted in a way that cannot be reversed. These
    // are treated as failures too, so only exact conversions serve as reference.
    if (result == static_cast<size_t>(-1) || result != 0 || inLeft != 0) return false;
    out.assign(output.data(), outPointer);
    return true;
  }
};

TEST(IconvDifferential, Utf8AndUtf16) {
  Iconv reference;
  std::mt19937 random(20261212);
  differential::checkUtf8(reference, random);
}

TEST(IconvDifferential, CodePages) {
  Iconv reference;
  std::mt19937 random(4242);
  for (const IconvPage& page : pages) {
    // UTF-8 is left out because it has its own test above. Its row must stay in the table all the
    // same, as iconvName looks it up there.
    if (page.codePage != 65001) differential::checkPage(reference, page.codePage, page.multiByte, random);
  }
}

TEST(IconvDifferential, UnmappableCharacters) {
  Iconv reference;
  std::mt19937 random(77);
  // Each call pairs a page with a character it cannot hold: a Han character for 1252, a Cyrillic
  // one for 28591, a Thai one for 932 and a Hebrew one for 949.
  differential::checkUnmappable(reference, 1252, 0x4E00, random);
  differential::checkUnmappable(reference, 28591, 0x0416, random);
  differential::checkUnmappable(reference, 932, 0x0E01, random);
  differential::checkUnmappable(reference, 949, 0x05D0, random);
}

}  // namespace
