/*
 * Checks how a frame's window placement travels between the workspace and the window.
 * ApplyStoredPlacement takes a CREATESTRUCT filled with a default rectangle and may rewrite its
 * position as well as the application's m_nCmdShow. SaveFramePlacement goes the other way, from
 * the live window to the workspace. Tests store a placement first, reset m_nCmdShow, then apply
 * and compare both results, since the show command is shared state that outlives a single call.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

using frametest::FrameImplTest;

// SPI_GETWORKAREA reports the primary monitor only, without its taskbar. Expected rectangles are
// built from it, so they hold at any screen size.
CRect WorkArea() {
  CRect area;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// The process's command line reads as the one given while the object lives.
class CommandLine {
 public:
  explicit CommandLine(const wchar_t* line)
      : m_standIn(L"kernel32.dll", "GetCommandLineW", reinterpret_cast<void*>(&Read)) {
    // Only the pointer is kept, so the string must outlive the object, as a literal does. The
    // pointer is static, so two objects alive together would share the later line.
    s_line = line;
  }

  bool installed() const { return m_standIn.installed(); }

 private:
  static LPWSTR WINAPI Read() { return const_cast<LPWSTR>(s_line); }

  static inline const wchar_t* s_line = nullptr;
  wintest::ImportStandIn m_standIn;
};

class FrameImplPlacement : public FrameImplTest {
 protected:
  void TearDown() override {
    // ApplyStoredPlacement changes the application's show command, so the value found at
    // construction is put back for whatever runs next.
    AfxGetApp()->m_nCmdShow = m_savedShow;
    FrameImplTest::TearDown();
  }

  // CREATESTRUCT holds a corner and a size, not two corners. With a work area starting at (0, 0),
  // m_creation gives x 30, y 30, cx 500, cy 400, and Placed turns that back into right 530, bottom
  // 430.
  static CREATESTRUCT Creation(const CRect& rect) {
    CREATESTRUCT cs = {};
    cs.hInstance = AfxGetInstanceHandle();
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    return cs;
  }
  static CRect Placed(const CREATESTRUCT& cs) { return CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy); }

  const int m_savedShow = AfxGetApp()->m_nCmdShow;
  const CRect m_creation{CRect(WorkArea().TopLeft(), CSize(500, 400)) + CPoint(30, 30)};
};

TEST_F(FrameImplPlacement, AStoredPlacementIsFittedToTheWorkArea) {
  const CRect area = WorkArea();
  // With a work area of (0, 0, 1920, 1040), the row sticking out left stores (-100, 40, 200, 240).
  // Its width of 300 is kept and the result is (0, 40, 300, 240).
  const struct {
    const char* name;
    CRect stored;
    int showCmd;
    CRect expected;
  } cases[] = {
      {"maximized fills the work area", CRect(area.left + 50, area.top + 50, area.left + 350, area.top + 250),
       SW_SHOWMAXIMIZED, area},
      {"off every work area keeps the creation rectangle",
       CRect(area.right + 5000, area.bottom + 5000, area.right + 5300, area.bottom + 5200), SW_SHOWNORMAL, m_creation},
      {"sticking out left moves right with its size",
       CRect(area.left - 100, area.top + 40, area.left + 200, area.top + 240), SW_SHOWNORMAL,
       CRect(area.left, area.top + 40, area.left + 300, area.top + 240)},
      {"inside stays", CRect(area.left + 60, area.top + 70, area.left + 460, area.top + 370), SW_SHOWNORMAL,
       CRect(area.left + 60, area.top + 70, area.left + 460, area.top + 370)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(m_application.m_workspace->StoreWindowPlacement(test.stored, 0, test.showCmd));
    // The maximized row leaves SW_SHOWMAXIMIZED behind, so each row starts again from
    // SW_SHOWNORMAL.
    AfxGetApp()->m_nCmdShow = SW_SHOWNORMAL;
    CREATESTRUCT cs = Creation(m_creation);
    impl().ApplyStoredPlacement(cs);
    EXPECT_EQ(Placed(cs), test.expected);
    EXPECT_EQ(AfxGetApp()->m_nCmdShow, test.showCmd);
  }
}

TEST_F(FrameImplPlacement, AStartFromAMinimizedShortcutStaysMinimized) {
  // The stored command is maximized so that a stored value winning over the minimized start would
  // show.
  ASSERT_TRUE(m_application.m_workspace->StoreWindowPlacement(CRect(10, 10, 300, 300), 0, SW_SHOWMAXIMIZED));
  for (const int start : {SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE}) {
    AfxGetApp()->m_nCmdShow = start;
    CREATESTRUCT cs = Creation(m_creation);
    impl().ApplyStoredPlacement(cs);
    EXPECT_EQ(AfxGetApp()->m_nCmdShow, start);
  }
}

TEST_F(FrameImplPlacement, AnAutomatedStartKeepsTheDefaultPosition) {
  const CRect area = WorkArea();
  // The stored placement differs from the defaults in both rectangle and show command, so using
  // either one would fail the test.
  ASSERT_TRUE(m_application.m_workspace->StoreWindowPlacement(
      CRect(area.left + 60, area.top + 70, area.left + 460, area.top + 370), 0, SW_SHOWMAXIMIZED));
  AfxGetApp()->m_nCmdShow = SW_SHOWNORMAL;
  // Must stay alive across ApplyStoredPlacement, because the replaced command line is read only
  // while this object exists.
  const CommandLine automated(L"mailmig.exe /Automation");
  ASSERT_TRUE(automated.installed());
  CREATESTRUCT cs = Creation(m_creation);
  impl().ApplyStoredPlacement(cs);
  EXPECT_EQ(Placed(cs), m_creation);
  EXPECT_EQ(AfxGetApp()->m_nCmdShow, SW_SHOWNORMAL);
}

TEST_F(FrameImplPlacement, ClosingStoresThePlacementInScreenCoordinates) {
  const CRect area = WorkArea();
  const CRect normal(area.left + 70, area.top + 50, area.left + 570, area.top + 450);
  // For a top-level window these are screen coordinates. Windows' own WINDOWPLACEMENT counts from
  // the work area instead, and the two differ when a taskbar sits at the top or left.
  m_frame->MoveWindow(normal);
  ASSERT_TRUE(impl().SaveFramePlacement());
  CRect stored;
  int flags = -1;
  int showCmd = -1;
  ASSERT_TRUE(m_application.m_workspace->LoadWindowPlacement(stored, flags, showCmd));
  EXPECT_EQ(stored, normal);
  // Read straight from the registry, so the stored value is checked without going through
  // LoadWindowPlacement. The size is asserted before the bytes are read as a DWORD.
  const wintest::RegistryValue show =
      wintest::readUserValue(std::wstring(m_application.WorkspacePath()) + L"WindowPlacement", L"ShowCmd");
  ASSERT_EQ(show.result, ERROR_SUCCESS);
  ASSERT_EQ(show.bytes.size(), sizeof(DWORD));
  EXPECT_EQ(*reinterpret_cast<const DWORD*>(show.bytes.data()), static_cast<DWORD>(SW_SHOWNORMAL));

  m_frame->ShowWindow(SW_MAXIMIZE);
  ASSERT_TRUE(impl().SaveFramePlacement());
  ASSERT_TRUE(m_application.m_workspace->LoadWindowPlacement(stored, flags, showCmd));
  EXPECT_EQ(showCmd, SW_SHOWMAXIMIZED);
  EXPECT_EQ(stored, normal) << "the normal rectangle is kept while maximized";
}

TEST_F(FrameImplPlacement, WithoutAWorkspaceNothingIsLoadedOrStored) {
  const CRect area = WorkArea();
  ASSERT_TRUE(m_application.m_workspace->StoreWindowPlacement(
      CRect(area.left + 60, area.top + 70, area.left + 460, area.top + 370), 0, SW_SHOWMAXIMIZED));
  const std::wstring key = std::wstring(m_application.WorkspacePath()) + L"WindowPlacement";
  // Proves that the key is the right one, so its absence at the end means something.
  ASSERT_EQ(wintest::readUserValue(key, L"ShowCmd").result, ERROR_SUCCESS);
  // Copied while the workspace still exists. The tree is deleted before saving, so a value found
  // afterwards could only come from that save.
  const CString path = m_application.WorkspacePath();
  m_application.m_workspace.reset();

  AfxGetApp()->m_nCmdShow = SW_SHOWNORMAL;
  CREATESTRUCT cs = Creation(m_creation);
  impl().ApplyStoredPlacement(cs);
  EXPECT_EQ(Placed(cs), m_creation);
  EXPECT_EQ(AfxGetApp()->m_nCmdShow, SW_SHOWNORMAL);

  ::RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(path).c_str());
  EXPECT_FALSE(impl().SaveFramePlacement());
  EXPECT_NE(wintest::readUserValue(key, L"ShowCmd").result, ERROR_SUCCESS);
}

}  // namespace
