#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cwctype>
#include <string>

#include "ui/menus/CDovoKeyHelper.h"
#include "ui/menus/tests/KeyNames.h"

namespace {

using keynames::Capitalised;
using keynames::Spelt;
using keynames::SystemName;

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

// The names come from the keyboard layout: the tests pin the US one.
class KeyHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    m_previous = ::GetKeyboardLayout(0);
    ASSERT_NE(::LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE), nullptr);
  }
  void TearDown() override { ::ActivateKeyboardLayout(m_previous, 0); }

 private:
  HKL m_previous = nullptr;
};

TEST_F(KeyHelperTest, ModifiersComeFirstInTheirOrderThenTheKey) {
  ASSERT_FALSE(SystemName(VK_CONTROL).IsEmpty());
  const struct {
    ACCEL entry;
    const wchar_t* expected;
  } cases[] = {
      {{FVIRTKEY | FCONTROL, 'S', 1}, L"{Ctrl}+S"},
      {{FVIRTKEY | FCONTROL | FSHIFT, 'S', 1}, L"{Ctrl}+{Shift}+S"},
      {{FVIRTKEY | FALT, VK_F4, 1}, L"{Alt}+F4"},
      {{FVIRTKEY, VK_NEXT, 1}, L"{Next}"},
      {{FVIRTKEY | FALT | FSHIFT | FCONTROL, VK_F5, 1}, L"{Ctrl}+{Shift}+{Alt}+F5"},
      {{FVIRTKEY | FALT, VK_PAUSE, 1}, L"{Alt}+Pause"},
      {{FVIRTKEY, VK_PAUSE, 1}, L"Pause"},
      {{FVIRTKEY, VK_DELETE, 1}, L"Delete"},
      {{FCONTROL, 'k', 1}, L"{Ctrl}+k"},
      {{0, 'a', 1}, L"a"},
      {{0, VK_ESCAPE, 1}, L""},
      {{FSHIFT, VK_ESCAPE, 1}, L"{Shift}+"},
      {{FCONTROL, VK_ESCAPE, 1}, L"{Ctrl}+"},
      // A character entry is its low byte, a Latin-1 letter above 0x7F.
      {{0, 0x01E9, 1}, L"\x00E9"},
      {{FCONTROL, 0x00FF, 1}, L"{Ctrl}+\x00FF"},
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
TEST_F(KeyHelperTest, KeyNamesAreCapitalisedAndEndedAsAsked) {
  CString text;
  CDovoKeyHelper::AppendKeyName(text, VK_CONTROL, FALSE);
  CDovoKeyHelper::AppendKeyName(text, VK_PAUSE, FALSE);
  CDovoKeyHelper::AppendKeyName(text, VK_NEXT, TRUE);
  EXPECT_EQ(Units(text), Units(Spelt(L"{Ctrl}+Pause+{Next}"))) << CStringA(text).GetString();
  // Page Down of the navigation block, not 3 of the numeric pad.
  LONG numericPad = static_cast<LONG>(::MapVirtualKeyW(VK_NEXT, MAPVK_VK_TO_VSC) << 16);
  wchar_t padName[64] = {};
  ::GetKeyNameTextW(numericPad, padName, 63);
  EXPECT_NE(Capitalised(padName), Capitalised(SystemName(VK_NEXT)));
}

}  // namespace
