/*
 * Checks what a toolbar sets up when its window is made and what it gives up when the window goes:
 * window and bar styles, borders, the tooltip, the cursor and the OLE drop target. Two tests go
 * further and check that a font setting reaches the buttons of other toolbars, and that mouse and
 * key messages are passed on to the tooltip. Each bar is a child of a plain host window, and the
 * tests destroy its window before the bar object goes out of scope.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"

namespace {

// The style the application gives its main toolbar: a visible child docked
// at the top with a gripper, tooltips and fly-by prompts, dynamic size.
constexpr DWORD kApplicationBarStyle = 0x50402834;

CString WindowClassName(const CWnd& window) {
  TCHAR name[256] = {};
  ::GetClassName(window.GetSafeHwnd(), name, 256);
  return name;
}

class ToolBarCreateTest : public testing::Test {
 protected:
  CWnd* Host() { return CWnd::FromHandle(m_host.handle()); }

  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{300, 80}};
};

TEST_F(ToolBarCreateTest, TheApplicationsBarGetsItsWindowAndBarStyles) {
  TestToolBar bar;
  ASSERT_TRUE(bar.CreateEx(Host(), TBSTYLE_FLAT, kApplicationBarStyle, CRect(0, 0, 1, 1), AFX_IDW_TOOLBAR));
  // Only the 11 characters of "DOVOToolBar" are compared; whatever follows them in the class name
  // is left open.
  EXPECT_EQ(WindowClassName(bar).Left(11), CString(_T("DOVOToolBar")));
  // The CBRS bits must not reach the window: CBRS_GRIPPER has the same value as WS_DLGFRAME and
  // would give the bar a dialog frame. They go to m_dwBarStyle instead, checked next.
  EXPECT_EQ(bar.GetStyle(), static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                               TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER));
  // CBRS_HIDE_INPLACE was not asked for. The bar adds it for the ID AFX_IDW_TOOLBAR; the bar with
  // ID 0x81 in the next test does not get it.
  EXPECT_EQ(bar.m_dwBarStyle, static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                                 CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_HIDE_INPLACE));
  EXPECT_TRUE(bar.IsHorizontal());
  EXPECT_EQ(bar.GetBorders(), CRect(1, 1, 1, 1));
  EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_TOOLBAR);
  // Made as a control bar: its ID, owner and borders are the control bar's.
  EXPECT_EQ(bar.m_nID, AFX_IDW_TOOLBAR);
  EXPECT_EQ(bar.GetOwner(), Host());
  EXPECT_EQ(CRect(bar.m_nLeftBorder, bar.m_nTopBorder, bar.m_nRightBorder, bar.m_nBottomBorder), CRect(1, 1, 1, 1));
  EXPECT_NE(bar.GetTextPen().GetSafeHandle(), nullptr);
  bar.DestroyWindow();
}

TEST_F(ToolBarCreateTest, CreateMakesAFlatBarAndOnlyTheMainBarHidesInPlace) {
  TestToolBar bar;
  ASSERT_TRUE(bar.Create(Host(), WS_CHILD | CBRS_LEFT, 0x81));
  // WS_VISIBLE and CCS_NOMOVEY are in the mask to show that they are absent: the caller did not
  // ask for a visible bar.
  EXPECT_EQ(bar.GetStyle() & (TBSTYLE_FLAT | WS_VISIBLE | CCS_NOMOVEY), static_cast<DWORD>(TBSTYLE_FLAT));
  // The gripper comes from Create itself, as the caller gave only CBRS_LEFT.
  EXPECT_EQ(bar.m_dwBarStyle, static_cast<DWORD>(CBRS_LEFT | CBRS_GRIPPER));
  EXPECT_FALSE(bar.IsHorizontal());
  EXPECT_EQ(bar.GetBorders(), CRect(1, 1, 1, 1));
  bar.DestroyWindow();
}

// A button that notes in a shared record when the library fonts changed.
class RecordingButton : public CDovoToolbarButton {
 public:
  // The record is held by reference, so the names from several bars end up in one list, in the
  // order in which they are told.
  RecordingButton(std::string name, std::vector<std::string>& record) : m_name(std::move(name)), m_record(record) {}
  void OnGlobalFontsChanged() override { m_record.push_back(m_name); }

 private:
  std::string m_name;
  std::vector<std::string>& m_record;
};

// A change of the fonts the system uses, sent to any one toolbar, reaches
// the buttons of every toolbar that has a window; other changes do not.
TEST_F(ToolBarCreateTest, AFontSettingChangeReachesTheButtonsOfEveryLiveToolbar) {
  const struct {
    const char* name;
    UINT setting;
    std::vector<std::string> heard;
  } cases[] = {
      {"non-client metrics", SPI_SETNONCLIENTMETRICS, {"first", "second"}},
      {"work area", SPI_SETWORKAREA, {"first", "second"}},
      {"icon title font", SPI_SETICONTITLELOGFONT, {"first", "second"}},
      {"wallpaper", SPI_SETDESKWALLPAPER, {}},
  };
  for (const auto& test : cases) {
    std::vector<std::string> record;
    TestToolBar first;
    TestToolBar second;
    TestToolBar destroyed;
    TestToolBar unborn;
    int id = 1;
    // Two bars keep their windows, one loses its window before the message and one never gets one.
    // Only the first two may be heard.
    for (auto* bar : {&first, &second, &destroyed, &unborn}) {
      const char* name = bar == &first       ? "first"
                         : bar == &second    ? "second"
                         : bar == &destroyed ? "destroyed"
                                             : "unborn";
      bar->InsertButton(new RecordingButton(name, record));
      if (bar != &unborn) {
        ASSERT_TRUE(bar->Create(Host(), WS_CHILD | CBRS_TOP, id++));
      }
    }
    destroyed.DestroyWindow();
    // Sent to the second bar, yet the first is expected to be heard first: the order is that of
    // the toolbars, not that of the receiver.
    second.SendMessage(WM_SETTINGCHANGE, test.setting, 0);
    EXPECT_EQ(record, test.heard) << test.name;
    first.DestroyWindow();
    second.DestroyWindow();
  }
}

TEST_F(ToolBarCreateTest, ABarMakesItsTooltipAndTheSizeAllCursorAndDropsTheTooltipWithItsWindow) {
  TestToolBar bar;
  ASSERT_TRUE(bar.Create(Host()));
  ASSERT_NE(bar.m_pToolTip, nullptr);
  EXPECT_TRUE(::IsWindow(bar.m_pToolTip->GetSafeHwnd()));
  // LoadCursor returns the same shared handle each time for a system cursor, so handles can be
  // compared.
  EXPECT_EQ(dovoGlobalData.m_cursorMove, ::LoadCursor(nullptr, IDC_SIZEALL));
  bar.DestroyWindow();
  EXPECT_EQ(bar.m_pToolTip, nullptr);
}

// The messages a tooltip window was asked to relay, noted by a window
// procedure put in front of its own.
std::vector<UINT> g_relayed;
// A window procedure is a plain function and cannot capture anything, so the original procedure
// and the notes are kept in globals.
WNDPROC g_tooltipProcedure = nullptr;

LRESULT CALLBACK NoteRelays(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The relayed message sits in the MSG that lParam points to. It is noted and still handed on, so
  // the tooltip works as before.
  if (message == TTM_RELAYEVENT) g_relayed.push_back(reinterpret_cast<const MSG*>(lParam)->message);
  return ::CallWindowProcW(g_tooltipProcedure, window, message, wParam, lParam);
}

TEST_F(ToolBarCreateTest, TheBarRelaysTheMouseAndKeysToItsTooltip) {
  TestToolBar bar;
  ASSERT_TRUE(bar.Create(Host()));
  const HWND tooltip = bar.m_pToolTip->GetSafeHwnd();
  g_tooltipProcedure =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(tooltip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteRelays)));
  g_relayed.clear();
  // Mouse and key-down messages are relayed in the order they came; WM_CHAR and WM_PAINT are not.
  for (const UINT message : {WM_MOUSEMOVE, WM_CHAR, WM_LBUTTONDOWN, WM_PAINT, WM_KEYDOWN, WM_NCRBUTTONUP}) {
    MSG msg = {bar.GetSafeHwnd(), message, 0, 0, 0, {0, 0}};
    bar.PreTranslateMessage(&msg);
  }
  EXPECT_EQ(g_relayed, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_KEYDOWN, WM_NCRBUTTONUP}));
  ::SetWindowLongPtrW(tooltip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_tooltipProcedure));
  bar.DestroyWindow();
}

// Whether OLE already holds a drop target for the window: a second one is refused.
BOOL TakesDrops(HWND window) {
  COleDropTarget probe;
  // If this succeeds, the window had no drop target. The registration is then undone at once,
  // because the probe dies with this function.
  const HRESULT result = ::RegisterDragDrop(window, probe.GetDropTarget());
  if (SUCCEEDED(result)) ::RevokeDragDrop(window);
  return result == DRAGDROP_E_ALREADYREGISTERED;
}

TEST_F(ToolBarCreateTest, ABarTakesDropsUnlessItRefusesThem) {
  const struct {
    const char* name;
    BOOL noDropTarget;
    BOOL takesDrops;
  } cases[] = {
      {"takes drops", FALSE, TRUE},
      {"refuses drops", TRUE, FALSE},
  };
  // RegisterDragDrop works only on a thread on which OLE has been initialized.
  ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TestToolBar bar;
    // Set before Create, as the registration is checked straight after the window is made.
    bar.m_bNoDropTarget = test.noDropTarget;
    ASSERT_TRUE(bar.Create(Host()));
    EXPECT_EQ(TakesDrops(bar.GetSafeHwnd()), test.takesDrops);
    bar.DestroyWindow();
  }
  ::OleUninitialize();
}

}  // namespace
