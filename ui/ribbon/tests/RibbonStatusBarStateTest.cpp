#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::SizedElement;
using ribbontest::StatusBarFrameTest;

constexpr wchar_t kValue[] = L"StatusBarPanes";

class RibbonStatusBarState : public StatusBarFrameTest {
 protected:
  // The bar's key under HKEY_CURRENT_USER for the program's own profile.
  static std::wstring Key() {
    return static_cast<LPCTSTR>(CDovoRibbonBar::StateKey(nullptr, CDovoRibbonStatusBar::kStatusBarId, UINT(-1)));
  }
  // An element of the command, shown or hidden, in the area.
  SizedElement* Add(UINT id, BOOL visible, BOOL extended = FALSE) {
    auto* element = new SizedElement(CSize(20, 10), TRUE, id);
    if (extended) {
      m_bar.AddExtendedElement(element, L"extended", visible);
    } else {
      m_bar.AddElement(element, L"main", visible);
    }
    return element;
  }
};

std::vector<BYTE> Bytes(std::initializer_list<DWORD> words, WORD count) {
  std::vector<BYTE> bytes = {static_cast<BYTE>(count), static_cast<BYTE>(count >> 8)};
  for (const DWORD word : words) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(word >> shift));
  }
  return bytes;
}

// The hidden elements' commands, main area first, as a count and 32-bit IDs;
// elements without a command are left out. What the system's own registry
// tool shows of the key is left for the independent reader.
TEST_F(RibbonStatusBarState, SavesTheCommandsOfTheHiddenElements) {
  MakeBar();
  Add(0x3001, FALSE, TRUE);
  Add(0x2001, FALSE);
  Add(0, FALSE);
  Add(0x2002, TRUE);
  ASSERT_TRUE(m_bar.SaveState());
  const wintest::RegistryValue value = wintest::readUserValue(Key(), kValue);
  ASSERT_EQ(value.result, ERROR_SUCCESS);
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(value.bytes, Bytes({0x2001, 0x3001}, 2));
  const std::string query = wintest::querySystemRegistry(L"HKCU\\" + Key());
  EXPECT_NE(query.find("StatusBarPanes"), std::string::npos) << query;
  std::ofstream(TEST_OUTPUT_DIR "/statusbar-panes-query.txt", std::ios::binary) << query;
}

// A frame names its state section by its full path: the key sits right under it.
TEST_F(RibbonStatusBarState, AProfilePathIsTheSectionTheKeySitsIn) {
  const std::wstring section = L"SOFTWARE\\DovoTests\\RibbonProfile\\Settings\\";
  MakeBar();
  Add(0x2001, FALSE);
  ASSERT_TRUE(m_bar.SaveState(section.c_str()));
  const wintest::RegistryValue value = wintest::readUserValue(section + L"ZAVRibbonBar-59393", kValue);
  EXPECT_EQ(value.result, ERROR_SUCCESS);
  EXPECT_EQ(value.bytes, Bytes({0x2001}, 1));
}

TEST_F(RibbonStatusBarState, LoadingOnlyHidesTheListedElements) {
  MakeBar();
  SizedElement* listed = Add(0x2001, TRUE);
  SizedElement* listedExtended = Add(0x3001, TRUE, TRUE);
  SizedElement* unlisted = Add(0x2002, TRUE);
  SizedElement* hiddenByProgram = Add(0x2003, FALSE);
  SizedElement* withoutCommand = Add(0, TRUE);
  // The docking values are there; the list is replaced. 0x9999 names no element, 0 none either.
  ASSERT_TRUE(m_bar.SaveState());
  ASSERT_TRUE(wintest::writeUserValue(Key(), kValue, REG_BINARY, Bytes({0x9999, 0x3001, 0, 0x2001}, 4)));
  EXPECT_TRUE(m_bar.LoadState());
  EXPECT_FALSE(listed->IsVisible());
  EXPECT_FALSE(listedExtended->IsVisible());
  EXPECT_TRUE(unlisted->IsVisible());
  EXPECT_FALSE(hiddenByProgram->IsVisible()) << "loading never shows what the program hid";
  EXPECT_TRUE(withoutCommand->IsVisible());
  EXPECT_TRUE(listed->GetRect().IsRectEmpty()) << "the bar is laid out again";
}

// A count the value does not hold is outside input: the list is dropped whole.
TEST_F(RibbonStatusBarState, ACountBeyondTheValueChangesNothing) {
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"count of five, one ID", Bytes({0x2001}, 5)},
      {"huge count", Bytes({0xFFFFFFFF, 0x2001}, 0xFFFF)},
      {"cut inside an ID", {1, 0, 0x01, 0x20}},
      {"cut inside the count", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBar();
    SizedElement* element = Add(0x2001, TRUE);
    ASSERT_TRUE(wintest::writeUserValue(Key(), kValue, REG_BINARY, c.bytes));
    m_bar.LoadState();
    EXPECT_TRUE(element->IsVisible());
    TearDown();
    m_bar.RemoveAll();
  }
}

TEST_F(RibbonStatusBarState, WithoutItsKeyLoadingFailsAndHidesNothing) {
  MakeBar();
  SizedElement* element = Add(0x2001, TRUE);
  EXPECT_FALSE(m_bar.LoadState(nullptr, 77));
  EXPECT_TRUE(element->IsVisible());
}

}  // namespace
