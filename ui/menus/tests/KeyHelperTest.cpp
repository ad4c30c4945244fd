#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cwctype>
#include <string>

#include "ui/menus/CDovoKeyHelper.h"

namespace {

// UTF-16 units in hexadecimal, so that a failure shows every character.
std::string Units(const CString& text) {
  std::string units;
  for (int index = 0; index < text.GetLength(); ++index) {
    char unit[8];
    snprintf(unit, sizeof(unit), "%04X ", static_cast<unsigned>(text[index]));
    units += unit;
  }
  return units;
}

// The layout's own spelling of a key, as the system gives it.
CString SystemName(UINT virtualKey) {
  LONG keyData = static_cast<LONG>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC) << 16);
  if (virtualKey >= VK_PRIOR && virtualKey <= VK_HELP) keyData |= 1L << 24;
  wchar_t name[64] = {};
  ::GetKeyNameTextW(keyData, name, 63);
  return name;
}

// How a key's name reads in a shortcut: lower case but its first letter.
CString Capitalised(CString name) {
  name.MakeLower();
  if (!name.IsEmpty()) name.SetAt(0, static_cast<wchar_t>(std::towupper(name[0])));
  return name;
}

// The expected text with {Ctrl}, {Shift}, {Alt} and {Next} spelt as the layout
// names those keys.
CString Spelt(CString text) {
  text.Replace(L"{Ctrl}", Capitalised(SystemName(VK_CONTROL)));
  text.Replace(L"{Shift}", Capitalised(SystemName(VK_SHIFT)));
  text.Replace(L"{Alt}", Capitalised(SystemName(VK_MENU)));
  text.Replace(L"{Next}", Capitalised(SystemName(VK_NEXT)));
  return text;
}

TEST(KeyHelperTest, ModifiersComeFirstInTheirOrderThenTheKey) {
  ASSERT_FALSE(SystemName(VK_CONTROL).IsEmpty());
  const struct {
    ACCEL entry;
    const wchar_t* expected;
  } cases[] = {
      {{FVIRTKEY | FCONTROL, 'S', 1}, L"{Ctrl}+S"},
      {{FVIRTKEY | FALT | FSHIFT | FCONTROL, VK_F5, 1}, L"{Ctrl}+{Shift}+{Alt}+F5"},
      {{FVIRTKEY | FALT, VK_PAUSE, 1}, L"{Alt}+Pause"},
      {{FVIRTKEY, VK_PAUSE, 1}, L"Pause"},
      {{FVIRTKEY, VK_DELETE, 1}, L"Delete"},
      {{FCONTROL, 'k', 1}, L"{Ctrl}+k"},
      {{0, 'a', 1}, L"a"},
      {{0, VK_ESCAPE, 1}, L""},
      {{FSHIFT, VK_ESCAPE, 1}, L"{Shift}+"},
      // A character entry is its low byte, sign-extended.
      {{0, 0x01E9, 1}, L"\xFFE9"},
  };
  for (const auto& c : cases) {
    CString text = L"old";
    CDovoKeyHelper(&c.entry).Format(text);
    EXPECT_EQ(Units(text), Units(Spelt(c.expected))) << CStringA(text).GetString();
  }
  CString text = L"old";
  CDovoKeyHelper(nullptr).Format(text);
  EXPECT_TRUE(text.IsEmpty());
}

// Names are capitalised whatever case the layout gives them in.
TEST(KeyHelperTest, KeyNamesAreCapitalisedAndEndedAsAsked) {
  CString text;
  CDovoKeyHelper::AppendKeyName(text, VK_CONTROL, FALSE);
  CDovoKeyHelper::AppendKeyName(text, VK_PAUSE, FALSE);
  CDovoKeyHelper::AppendKeyName(text, VK_NEXT, TRUE);
  EXPECT_EQ(Units(text), Units(Spelt(L"{Ctrl}+Pause+{Next}"))) << CStringA(text).GetString();
}

}  // namespace
