#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SharedBlockCase {
  UINT id;
  const wchar_t* text;
};

// Pairs of texts from different parts of the library that share one block of
// sixteen string ids: a program carrying both parts must find both halves.
const SharedBlockCase kSharedBlocks[] = {
    {16025, L"Expand (%s)"},                   // toolbar
    {16028, L"Drag to make this menu float"},  // popup menu
    {17017, L"Toolbar Options"},               // toolbar
    {17020, L"Back"},                          // wizard back button
    {17040, L"&Docking"},                      // control bar
    {17049, L"Clear All Filters"},             // grid
};

std::wstring LoadText(UINT id) {
  wchar_t buffer[256] = {};
  int length = ::LoadStringW(::GetModuleHandleW(nullptr), id, buffer, 256);
  return std::wstring(buffer, length > 0 ? length : 0);
}

TEST(LibraryStringsTest, EveryHalfOfASharedStringBlockLoads) {
  for (const SharedBlockCase& text : kSharedBlocks) {
    EXPECT_EQ(text.text, LoadText(text.id)) << text.id;
  }
}

}  // namespace
