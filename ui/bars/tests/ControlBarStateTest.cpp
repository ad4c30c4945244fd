/*
 * Checks how a bar's state lies in the registry: the key's name, the values with their bytes and
 * order, and what a failed write or a malformed value does. SaveState() writes below the
 * application's sandboxed key; the tests then read the raw values there or load them into a second
 * bar that has no window. To watch or refuse single writes, a test hands
 * BarStateWriteOrderRegistry to CDovoRegistryHolder as the class to use. That class keeps its
 * record in static members, so a test sets or clears them before it saves.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"

// A registry that notes the names of the values a bar writes, in order, and
// refuses to write the one named in s_refused.
class BarStateWriteOrderRegistry : public CDovoRegistry {
  // The registry holder is given a runtime class and not an object, so MFC must be able to create
  // this class dynamically.
  DECLARE_DYNCREATE(BarStateWriteOrderRegistry)

 public:
  BOOL Write(LPCTSTR name, DWORD value) override {
    // The name is noted before the refusal is decided, so a refused value still counts as an
    // attempted write.
    s_written.push_back(name);
    // A refused name stops at the comparison: the base class is not called, nothing is stored, and
    // the caller gets FALSE.
    return s_refused != name && CDovoRegistry::Write(name, value);
  }
  BOOL Write(LPCTSTR name, LPBYTE data, UINT bytes) override {
    s_written.push_back(name);
    return s_refused != name && CDovoRegistry::Write(name, data, bytes);
  }
  using CDovoRegistry::Write;

  // Static because the tests only pass the class on and never hold the registry object that does
  // the writing.
  static inline std::vector<std::wstring> s_written;
  static inline std::wstring s_refused;
};

IMPLEMENT_DYNCREATE(BarStateWriteOrderRegistry, CDovoRegistry)

namespace {

using Bytes = std::vector<BYTE>;

constexpr UINT kBarId = 0xE81C;

// The four sides as they lie in memory, 16 bytes with the low byte first: a left side of 320,
// 0x140, becomes 40 01 00 00.
Bytes RectBytes(const CRect& rect) {
  const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
  const auto* bytes = reinterpret_cast<const BYTE*>(sides);
  return Bytes(bytes, bytes + sizeof(sides));
}

// Four bytes, low byte first: 1 becomes 01 00 00 00.
Bytes DwordBytes(DWORD value) {
  const auto* bytes = reinterpret_cast<const BYTE*>(&value);
  return Bytes(bytes, bytes + sizeof(value));
}

// A bar in a window, with the application's registry key in a sandbox.
class ControlBarStateTest : public testing::Test {
 protected:
  void TearDown() override {
    // The class is a static setting that would otherwise stay in force for the tests that follow.
    CDovoRegistryHolder::s_registryClass = nullptr;
    // The bar goes before the dock bar, because destroying a parent window takes its child windows
    // with it.
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
    // CWnd::FromHandle() makes temporary objects that MFC normally frees in idle time, and no
    // message loop runs here.
    AfxDeleteTempMaps();
  }

  // The parent decides what state the bar is in: a dock bar, a mini frame or the plain host
  // window.
  void CreateBar(CWnd* parent, const CRect& rect) {
    ASSERT_TRUE(
        m_bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, rect, parent, kBarId, DOVO_CBRS_FLOAT));
  }
  // The bar in the second row of a dock bar along the host's bottom.
  void CreateDocked() {
    ASSERT_TRUE(m_dockBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 100, 300, 160),
                                   CWnd::FromHandle(m_host.handle()), 0xE81B, DWORD{0}));
    m_dockBar.m_dwBarStyle = CBRS_ALIGN_BOTTOM;
    m_dockBar.AddRow(nullptr, 30);
    CreateBar(&m_dockBar, CRect(40, 32, 140, 56));
    // The bar is entered in the row's list and given its parent dock bar by hand. No docking code
    // runs, so it keeps the rectangle (40, 32, 140, 56) that the tests expect to find saved.
    m_dockBar.AddRow(nullptr, 30)->m_lstControlBars.AddTail(&m_bar);
    m_bar.m_parentDockBar = &m_dockBar;
  }
  // The bar's key below HKEY_CURRENT_USER.
  std::wstring Key(const wchar_t* name) const {
    return std::wstring(m_application.ApplicationPath()) + L"REDIvozazoZizs\\" + name;
  }
  // The ID stands in decimal here: 0xE81C gives "DOVOControlBar-59420".
  std::wstring BarKey() const { return Key((L"DOVOControlBar-" + std::to_wstring(kBarId)).c_str()); }

  SandboxedApplication m_application;
  wintest::TestWindow m_host{SIZE{300, 160}};
  CDovoDockBar m_dockBar;
  CDovoControlBar m_bar;
};

TEST_F(ControlBarStateTest, TheKeyNamesTheIndexAndTheIdInHex) {
  CreateBar(CWnd::FromHandle(m_host.handle()), CRect(0, 0, 100, 24));
  // An index alone is appended to the key's name. An ID other than -1 follows it in hexadecimal
  // without a separator, so 3 and 0x1A2 give "31a2". With -1 for both, the bar's own control ID is
  // used in decimal.
  const struct {
    int index;
    UINT id;
    std::wstring key;
  } cases[] = {
      {3, static_cast<UINT>(-1), L"DOVOControlBar-3"},
      {3, 0x1A2, L"DOVOControlBar-31a2"},
      {-1, static_cast<UINT>(-1), L"DOVOControlBar-" + std::to_wstring(kBarId)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.key.begin(), test.key.end()));
    EXPECT_TRUE(m_bar.SaveState(nullptr, test.index, test.id));
    // Reading any one value is enough to show that the save went to this key.
    EXPECT_EQ(wintest::readUserValue(Key(test.key.c_str()), L"MRUWidth").result, ERROR_SUCCESS);
  }
}

TEST_F(ControlBarStateTest, ADockedBarWritesItsEightValuesInOrder) {
  CreateDocked();
  // Differs from the ID the window was created with: the "ID" value takes this number, while the
  // key is still named after kBarId.
  m_bar.m_nID = 0x1234;
  m_bar.m_nMRUWidth = 222;
  m_bar.m_nPinState = 1;
  m_bar.m_recentDockInfo.m_rectRecentFloatingRect = CRect(5, 6, 205, 46);
  // From here on the bar's writes go through the recording class; TearDown() takes the setting
  // back.
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(BarStateWriteOrderRegistry);
  BarStateWriteOrderRegistry::s_written.clear();

  ASSERT_TRUE(m_bar.SaveState());

  // The comparison covers order as well as names, with the base part's IsVisible at the end.
  EXPECT_EQ(BarStateWriteOrderRegistry::s_written,
            (std::vector<std::wstring>{L"ID", L"RectRecentFloat", L"RectRecentDocked", L"RecentFrameAlignment",
                                       L"RecentRowIndex", L"IsFloating", L"MRUWidth", L"PinState", L"IsVisible"}));
  const std::string output = wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\" + BarKey());
  // Rectangles are stored as left, top, right, bottom with the low byte first. For (5, 6, 205,
  // 46), 205 is 0xCD and 46 is 0x2E, hence CD000000 and 2E000000. The docked rectangle is the
  // bar's place inside the dock bar: 40, 32, 140, 56 are 0x28, 0x20, 0x8C, 0x38. Row index 1 is
  // the second row, and 222 is 0xde.
  const struct {
    const char* line;
  } expected[] = {
      {"ID    REG_DWORD    0x1234"},
      {"RectRecentFloat    REG_BINARY    0500000006000000CD0000002E000000"},
      {"RectRecentDocked    REG_BINARY    28000000200000008C00000038000000"},
      {"RecentFrameAlignment    REG_DWORD    0x8000"},
      {"RecentRowIndex    REG_DWORD    0x1"},
      {"IsFloating    REG_DWORD    0x0"},
      {"MRUWidth    REG_DWORD    0xde"},
      {"PinState    REG_DWORD    0x1"},
  };
  for (const auto& value : expected) EXPECT_NE(output.find(value.line), std::string::npos) << value.line << output;
}

TEST_F(ControlBarStateTest, AValueThatCannotBeWrittenFailsTheSaveButTheRestAreWritten) {
  CreateDocked();
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(BarStateWriteOrderRegistry);
  // Each value is refused in turn, so a result dropped at any one of them shows up.
  for (const wchar_t* refused : {L"ID", L"RectRecentFloat", L"RectRecentDocked", L"RecentFrameAlignment",
                                 L"RecentRowIndex", L"IsFloating", L"MRUWidth", L"PinState", L"IsVisible"}) {
    SCOPED_TRACE(testing::Message() << CString(refused));
    BarStateWriteOrderRegistry::s_refused = refused;
    BarStateWriteOrderRegistry::s_written.clear();
    EXPECT_FALSE(m_bar.SaveState());
    // All nine names are noted even when the first is refused: a failure makes SaveState() return
    // FALSE but does not cut it short.
    EXPECT_EQ(BarStateWriteOrderRegistry::s_written.size(), 9u);
  }
  // TearDown() resets only the registry class, so the refused name has to be cleared here.
  BarStateWriteOrderRegistry::s_refused.clear();
}

TEST_F(ControlBarStateTest, AFloatingBarWritesItsMiniFramesRectangle) {
  // A frame deletes itself once its window is gone.
  auto* frame = new CDovoMiniFrameWnd;
  const CRect frameRect(320, 60, 520, 130);
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, frameRect));
  CreateBar(frame, CRect(0, 0, 100, 24));
  // Nothing floated the bar explicitly; having a mini frame as its parent is enough.
  ASSERT_TRUE(m_bar.IsFloating());

  ASSERT_TRUE(m_bar.SaveState());

  EXPECT_EQ(wintest::readUserValue(BarKey(), L"IsFloating").bytes, DwordBytes(1));
  // The rectangle saved is the frame's on the screen, not the bar's own 100 by 24 inside it.
  const wintest::RegistryValue rect = wintest::readUserValue(BarKey(), L"RectRecentFloat");
  EXPECT_EQ(rect.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(rect.bytes, RectBytes(frameRect));
  // The bar belongs to the fixture and the frame frees itself, so the bar leaves first; the frame
  // pointer is dead after the next line.
  m_bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(ControlBarStateTest, LoadingGivesBackWhatWasSaved) {
  CreateDocked();
  m_bar.m_nID = 77;
  m_bar.m_nMRUWidth = 180;
  m_bar.m_nPinState = 1;
  m_bar.m_recentDockInfo.m_rectRecentFloatingRect = CRect(15, 25, 215, 65);
  ASSERT_TRUE(m_bar.SaveState());

  // This bar has no window and so no control ID. Passing kBarId as the index yields the same
  // decimal key that SaveState() used.
  CDovoControlBar loaded;
  ASSERT_TRUE(loaded.LoadState(nullptr, kBarId));

  EXPECT_EQ(loaded.m_nID, 77);
  EXPECT_EQ(loaded.m_nMRUWidth, 180);
  EXPECT_EQ(loaded.m_nPinState, 1);
  EXPECT_EQ(loaded.m_recentDockInfo.m_rectRecentFloatingRect, CRect(15, 25, 215, 65));
  // The one stored docked rectangle ends up in two fields, here and in the recent slider info.
  EXPECT_EQ(loaded.m_rectSavedDockedRect, CRect(40, 32, 140, 56));
  EXPECT_EQ(loaded.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect, CRect(40, 32, 140, 56));
  EXPECT_EQ(loaded.m_recentDockInfo.m_dwRecentAlignmentToFrame, static_cast<DWORD>(CBRS_ALIGN_BOTTOM));
  EXPECT_EQ(loaded.m_recentDockInfo.m_nRecentRowIndex, 1);
  EXPECT_FALSE(loaded.m_bRecentFloatingState);
  EXPECT_TRUE(loaded.IsStateLoaded()) << "the base part's visibility is read too";
}

// A value of the wrong length is not half applied: the field keeps what it had.
TEST_F(ControlBarStateTest, ValuesOfTheWrongLengthLeaveTheirFields) {
  CreateBar(CWnd::FromHandle(m_host.handle()), CRect(0, 0, 100, 24));
  // Four different sides, so even a partly applied rectangle would be noticed.
  const CRect kept(1, 2, 3, 4);
  const struct {
    const char* name;
    const wchar_t* value;
    Bytes bytes;
  } cases[] = {
      {"8-byte rectangle", L"RectRecentFloat", {0x63, 0, 0, 0, 0x64, 0, 0, 0}},
      {"20-byte rectangle", L"RectRecentFloat", Bytes(20, 0x7F)},
      {"empty rectangle", L"RectRecentFloat", {}},
      {"8-byte width", L"MRUWidth", Bytes(8, 0x11)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Saving again in each round replaces the malformed value that the previous case left behind.
    ASSERT_TRUE(m_bar.SaveState());
    // The width is wrong in type as well as length: eight binary bytes stand where a four-byte
    // DWORD was saved.
    ASSERT_TRUE(wintest::writeUserValue(BarKey(), test.value, REG_BINARY, test.bytes));
    CDovoControlBar loaded;
    // Both fields are filled before loading, so a field left alone can be told from one reset to a
    // default.
    loaded.m_recentDockInfo.m_rectRecentFloatingRect = kept;
    loaded.m_nMRUWidth = 99;

    // A malformed value does not fail the load, whereas a refused write does fail a save.
    ASSERT_TRUE(loaded.LoadState(nullptr, kBarId));

    if (std::wstring(test.value) == L"MRUWidth") {
      EXPECT_EQ(loaded.m_nMRUWidth, 99);
    } else {
      EXPECT_EQ(loaded.m_recentDockInfo.m_rectRecentFloatingRect, kept);
    }
  }
}

TEST_F(ControlBarStateTest, WithoutAKeyNothingIsLoaded) {
  CDovoControlBar loaded;
  loaded.m_nMRUWidth = 99;
  // No bar was saved under this number, so the key is missing; the call returns FALSE and leaves
  // the fields as they were.
  EXPECT_FALSE(loaded.LoadState(nullptr, 4711));
  EXPECT_EQ(loaded.m_nMRUWidth, 99);
  EXPECT_FALSE(loaded.IsStateLoaded()) << "the base part is not read either";
}

}  // namespace
