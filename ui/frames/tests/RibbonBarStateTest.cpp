/*
 * Saves and loads a ribbon's state through the registry and checks both the stored bytes and the
 * ribbon that results. Tests write raw values under the ribbon's key to stand for damaged or older
 * state, then call LoadState. Others change the ribbon, save it and read the values back. A
 * registry class that refuses one value shows that SaveState reports a failed write.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/tests/FrameRibbonTestSupport.h"

// A registry that refuses to write one named value.
class RibbonValueRefusingRegistry : public CDovoRegistry {
  DECLARE_DYNCREATE(RibbonValueRefusingRegistry)

 public:
  // For the refused name the base class is not called, so nothing is stored and the caller gets
  // FALSE.
  BOOL Write(LPCTSTR name, DWORD value) override { return s_refused != name && CDovoRegistry::Write(name, value); }
  BOOL Write(LPCTSTR name, LPBYTE data, UINT bytes) override {
    return s_refused != name && CDovoRegistry::Write(name, data, bytes);
  }
  using CDovoRegistry::Write;

  // Static because the registry object is made from its runtime class, and the test has no
  // instance to set up.
  static inline std::wstring s_refused;
};

IMPLEMENT_DYNCREATE(RibbonValueRefusingRegistry, CDovoRegistry)

namespace ribbontest {
namespace {

constexpr wchar_t kSection[] = L"RibbonState";

// The helpers write below the sandboxed application's path, under the same key that SaveState and
// LoadState use.
class RibbonBarState : public RibbonFrameTest {
 protected:
  // The ribbon's key: its control ID 0xE806 in decimal.
  std::wstring Key() const { return Section() + L"ZAVRibbonBar-59398"; }
  // The frame hands its bars the full path of its state section.
  std::wstring Section() const { return std::wstring(m_application.ApplicationPath()) + kSection + L"\\"; }
  void WriteCommands(const std::vector<BYTE>& bytes) {
    ASSERT_TRUE(wintest::writeUserValue(Key(), L"QuickAccessToolbarCommands", REG_BINARY, bytes));
  }
  void WriteMinimized(DWORD value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    // The four bytes in memory order, low byte first: 1 is stored as 1, 0, 0, 0.
    ASSERT_TRUE(wintest::writeUserValue(Key(), L"IsMinimized", REG_DWORD, std::vector<BYTE>(bytes, bytes + 4)));
  }
};

TEST_F(RibbonBarState, TheQuickAccessToolbarAndTheMinimizedStateGoRoundTheRegistry) {
  // The 0 names no command yet is kept in its place, unlike the unknown 0x9C40.
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPasteId, 0, kCutId, 0x9C40});
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId, 0, kCutId}))
      << "a command the ribbon lacks is left out";
  m_ribbon.m_bQuickAccessToolbarOnTop = TRUE;
  m_ribbon.ToggleMinimize();
  ASSERT_TRUE(m_ribbon.IsMinimized());
  EXPECT_TRUE(m_ribbon.SaveState(Section().c_str()));

  const wintest::RegistryValue commands = wintest::readUserValue(Key(), L"QuickAccessToolbarCommands");
  EXPECT_EQ(commands.type, static_cast<DWORD>(REG_BINARY));
  // A two-byte count of 3, then four bytes for each entry, low byte first: 0xE125 for paste, 0,
  // and 0xE123 for cut, 14 bytes in all.
  EXPECT_EQ(commands.bytes, (std::vector<BYTE>{3, 0, 0x25, 0xE1, 0, 0, 0, 0, 0, 0, 0x23, 0xE1, 0, 0}));
  EXPECT_EQ(wintest::readUserValue(Key(), L"IsMinimized").bytes, (std::vector<BYTE>{1, 0, 0, 0}));
  EXPECT_EQ(wintest::readUserValue(Key(), L"QuickAccessToolbarOnTop").bytes, (std::vector<BYTE>{1, 0, 0, 0}));

  // Each saved setting is turned to its opposite, so that the checks below pass only if LoadState
  // brings the values back.
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {});
  m_ribbon.m_bQuickAccessToolbarOnTop = FALSE;
  m_ribbon.ToggleMinimize();
  ASSERT_FALSE(m_ribbon.IsMinimized());
  EXPECT_TRUE(m_ribbon.LoadState(Section().c_str()));
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId, 0, kCutId}));
  EXPECT_TRUE(m_ribbon.IsQuickAccessToolbarOnTop());
  EXPECT_TRUE(m_ribbon.IsMinimized());
}

// The count is two bytes, or FF FF followed by four bytes for a long one. Reading stops where the
// data does: 0x7FFF with four bytes behind it gives one command, and a second command with only
// two of its bytes is dropped. A value too short for its count gives no commands.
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
    m_ribbon.LoadState(Section().c_str());
    // The cases share one ribbon, so an empty result also shows that the commands of the case
    // before were cleared.
    EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), test.commands);
  }
}

// A stored 0 does not expand a ribbon that is already minimized, while a stored 1 does minimize an
// expanded one.
TEST_F(RibbonBarState, AStoredRestoredStateLeavesAMinimizedRibbonMinimized) {
  WriteMinimized(0);
  m_ribbon.LoadState(Section().c_str());
  EXPECT_FALSE(m_ribbon.IsMinimized());
  m_ribbon.ToggleMinimize();
  m_ribbon.LoadState(Section().c_str());
  EXPECT_TRUE(m_ribbon.IsMinimized());
  WriteMinimized(1);
  m_ribbon.ToggleMinimize();
  ASSERT_FALSE(m_ribbon.IsMinimized());
  m_ribbon.LoadState(Section().c_str());
  EXPECT_TRUE(m_ribbon.IsMinimized()) << "a stored minimized state minimizes";
}

TEST_F(RibbonBarState, SavingAnswersFalseWhenAValueCannotBeWritten) {
  // One value is refused at a time, so a failure must be reported whichever of the three writes it
  // hits.
  for (const wchar_t* value : {L"QuickAccessToolbarOnTop", L"QuickAccessToolbarCommands", L"IsMinimized"}) {
    SCOPED_TRACE(testing::Message() << CString(value));
    RibbonValueRefusingRegistry::s_refused = value;
    CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(RibbonValueRefusingRegistry);
    const BOOL saved = m_ribbon.SaveState(Section().c_str());
    // Cleared before the check, as the static setting would otherwise outlast this test.
    CDovoRegistryHolder::s_registryClass = nullptr;
    EXPECT_FALSE(saved);
  }
}

TEST_F(RibbonBarState, WithoutAStoredKeyNothingIsLoaded) {
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPasteId});
  EXPECT_FALSE(m_ribbon.LoadState(L"NoSuchSection"));
  // A failed load must leave the present commands as they were.
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPasteId}));
}

}  // namespace
}  // namespace ribbontest
