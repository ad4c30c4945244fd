#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/frames/tests/FrameRibbonTestSupport.h"

namespace ribbontest {
namespace {

constexpr wchar_t kSection[] = L"RibbonState";

class RibbonBarState : public RibbonFrameTest {
 protected:
  // The ribbon's key: its control ID 0xE806 in decimal.
  std::wstring Key() const {
    return std::wstring(m_application.ApplicationPath()) + kSection + L"\\ZAVRibbonBar-59398";
  }
  void WriteCommands(const std::vector<BYTE>& bytes) {
    ASSERT_TRUE(wintest::writeUserValue(Key(), L"QuickAccessToolbarCommands", REG_BINARY, bytes));
  }
  void WriteMinimized(DWORD value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    ASSERT_TRUE(wintest::writeUserValue(Key(), L"IsMinimized", REG_DWORD, std::vector<BYTE>(bytes, bytes + 4)));
  }
};

TEST_F(RibbonBarState, TheQuickAccessToolbarAndTheMinimizedStateGoRoundTheRegistry) {
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPasteId, 0, kCutId, 0x9C40});
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId, 0, kCutId}))
      << "a command the ribbon lacks is left out";
  m_ribbon.m_bQuickAccessToolbarOnTop = TRUE;
  m_ribbon.ToggleMinimize();
  ASSERT_TRUE(m_ribbon.IsMinimized());
  EXPECT_TRUE(m_ribbon.SaveState(kSection));

  const wintest::RegistryValue commands = wintest::readUserValue(Key(), L"QuickAccessToolbarCommands");
  EXPECT_EQ(commands.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(commands.bytes, (std::vector<BYTE>{3, 0, 0x25, 0xE1, 0, 0, 0, 0, 0, 0, 0x23, 0xE1, 0, 0}));
  EXPECT_EQ(wintest::readUserValue(Key(), L"IsMinimized").bytes, (std::vector<BYTE>{1, 0, 0, 0}));
  EXPECT_EQ(wintest::readUserValue(Key(), L"QuickAccessToolbarOnTop").bytes, (std::vector<BYTE>{1, 0, 0, 0}));

  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {});
  m_ribbon.m_bQuickAccessToolbarOnTop = FALSE;
  m_ribbon.ToggleMinimize();
  ASSERT_FALSE(m_ribbon.IsMinimized());
  EXPECT_TRUE(m_ribbon.LoadState(kSection));
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId, 0, kCutId}));
  EXPECT_TRUE(m_ribbon.IsQuickAccessToolbarOnTop());
  EXPECT_TRUE(m_ribbon.IsMinimized());
}

TEST_F(RibbonBarState, AStoredCountTakesNoMoreCommandsThanTheValueHolds) {
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    std::vector<UINT> commands;
  };
  const Case cases[] = {
      {"whole", {2, 0, 0x23, 0xE1, 0, 0, 0x25, 0xE1, 0, 0}, {kCutId, kPasteId}},
      {"a count past the data", {0xFF, 0x7F, 0x23, 0xE1, 0, 0}, {kCutId}},
      {"a long count past the data", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x25, 0xE1, 0, 0}, {kPasteId}},
      {"a command cut short", {2, 0, 0x23, 0xE1, 0, 0, 0x25, 0xE1}, {kCutId}},
      {"a long count cut short", {0xFF, 0xFF, 3, 0}, {}},
      {"one byte", {1}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    WriteCommands(test.bytes);
    m_ribbon.LoadState(kSection);
    EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), test.commands);
  }
}

TEST_F(RibbonBarState, AStoredRestoredStateLeavesAMinimizedRibbonMinimized) {
  WriteMinimized(0);
  m_ribbon.LoadState(kSection);
  EXPECT_FALSE(m_ribbon.IsMinimized());
  m_ribbon.ToggleMinimize();
  m_ribbon.LoadState(kSection);
  EXPECT_TRUE(m_ribbon.IsMinimized());
  WriteMinimized(1);
  m_ribbon.ToggleMinimize();
  ASSERT_FALSE(m_ribbon.IsMinimized());
  m_ribbon.LoadState(kSection);
  EXPECT_TRUE(m_ribbon.IsMinimized()) << "a stored minimized state minimizes";
}

// The section exists as a volatile key, under which no lasting key can be
// made: the ribbon's key cannot be written.
TEST_F(RibbonBarState, SavingAnswersFalseWhenTheRibbonsKeyCannotBeWritten) {
  HKEY key = nullptr;
  const std::wstring application(m_application.ApplicationPath());
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, application.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, (application + kSection).c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(key);

  EXPECT_FALSE(m_ribbon.SaveState(kSection));
  EXPECT_EQ(wintest::readUserValue(Key(), L"IsMinimized").result, ERROR_FILE_NOT_FOUND);
}

TEST_F(RibbonBarState, WithoutAStoredKeyNothingIsLoaded) {
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPasteId});
  EXPECT_FALSE(m_ribbon.LoadState(L"NoSuchSection"));
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId}));
}

}  // namespace
}  // namespace ribbontest
