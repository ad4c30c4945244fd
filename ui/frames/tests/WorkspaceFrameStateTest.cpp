#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

using Bytes = std::vector<BYTE>;
using frametest::FrameImplTest;

class WorkspaceFrameStateTest : public FrameImplTest {
 protected:
  CDovoWorkspace& Workspace() { return *m_application.m_workspace; }
  std::wstring Key(LPCTSTR subSection = L"") const { return std::wstring(m_application.WorkspacePath()) + subSection; }
};

// The frame's input mode goes with its state and comes back with it.
TEST_F(WorkspaceFrameStateTest, TheInputModeIsSavedAndLoadedWithTheFrame) {
  impl().m_nInputMode = 2;
  ASSERT_TRUE(Workspace().SaveState(m_frame));
  EXPECT_EQ(wintest::readUserValue(Key(), L"InputMode").bytes, (Bytes{2, 0, 0, 0}));

  impl().m_nInputMode = 0;
  ASSERT_TRUE(Workspace().LoadState(m_frame));
  EXPECT_EQ(impl().m_nInputMode, 2);
}

// Saving the frame's state keeps its placement too.
TEST_F(WorkspaceFrameStateTest, SavingTheFrameStoresItsPlacement) {
  ASSERT_TRUE(Workspace().SaveState(m_frame));
  CRect stored;
  int flags = 0;
  int showCmd = 0;
  ASSERT_TRUE(Workspace().LoadWindowPlacement(stored, flags, showCmd));
  EXPECT_EQ(stored, CRect(40, 40, 640, 440));
  EXPECT_EQ(showCmd, SW_SHOWNORMAL);
}

// The user's toolbars come back with the frame's state unless the
// workspace is told to leave them.
TEST_F(WorkspaceFrameStateTest, UserToolbarsComeBackUnlessLeftOut) {
  impl().SetUserToolbarRange(100, 101, L"UserBars");
  ASSERT_NE(m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(L"Mine")), 0);
  ASSERT_TRUE(Workspace().SaveState(m_frame));
  for (const BOOL load : {FALSE, TRUE}) {
    SCOPED_TRACE(load ? "loaded" : "left out");
    CDovoFrameWnd* next = new CDovoFrameWnd;
    ASSERT_TRUE(next->Create(nullptr, L"Next", WS_OVERLAPPEDWINDOW, CRect(60, 60, 600, 400)));
    next->m_Impl.SetUserToolbarRange(100, 101, L"UserBars");
    Workspace().m_bLoadUserToolbars = load;
    ASSERT_TRUE(Workspace().LoadState(next));
    // Other tests' bars of the range may be stored beside this one.
    EXPECT_EQ(next->m_Impl.m_listUserDefinedToolbars.GetCount() > 0, load);
    next->DestroyWindow();
  }
}

// A frame that still shows its own menu gets a menu bar on load only when
// the workspace asks for one.
TEST_F(WorkspaceFrameStateTest, AMenuBarIsMadeOnLoadOnlyWhenAsked) {
  for (const BOOL create : {FALSE, TRUE}) {
    SCOPED_TRACE(create ? "asked" : "not asked");
    CDovoFrameWnd* frame = new CDovoFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"Menu", WS_OVERLAPPEDWINDOW, CRect(60, 60, 600, 400)));
    HMENU menu = ::CreateMenu();
    ::AppendMenuW(menu, MF_STRING, 32870, L"&Now");
    ::SetMenu(frame->GetSafeHwnd(), menu);
    Workspace().m_bCreateMenuBar = create;
    ASSERT_TRUE(Workspace().LoadState(frame));
    EXPECT_EQ(frame->m_Impl.m_pMenuBar != nullptr, create);
    EXPECT_EQ(::GetMenu(frame->GetSafeHwnd()) == nullptr, create) << "the bar takes the frame's menu";
    // The frame's window destroys the menu it shows, the bar the one it keeps.
    const BOOL menuLeftOver = create && frame->m_Impl.m_pMenuBar->GetMenu() != menu;
    frame->DestroyWindow();
    if (menuLeftOver) ::DestroyMenu(menu);
  }
}

// Cleaning the state deletes the workspace's own key and nothing beside
// or above it; a base that names no key of its own deletes nothing.
TEST_F(WorkspaceFrameStateTest, CleaningTheStateDeletesOnlyTheWorkspacesOwnKey) {
  const std::wstring application(m_application.ApplicationPath());
  const struct {
    const char* what;
    LPCTSTR base;
    BOOL cleaned;
  } cases[] = {{"own section", L"Settings", TRUE},
               {"nested section", L"Settings\\Inner", TRUE},
               {"empty base", L"", FALSE},
               {"leading backslash", L"\\Settings", FALSE},
               {"trailing backslash", L"Settings\\", FALSE},
               {"empty part", L"Settings\\\\Inner", FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(wintest::writeUserValue(application + L"Settings\\Inner", L"Kept", REG_DWORD, Bytes{1, 0, 0, 0}));
    ASSERT_TRUE(wintest::writeUserValue(application + L"Settings2", L"Kept", REG_DWORD, Bytes{2, 0, 0, 0}));
    ASSERT_TRUE(
        wintest::writeUserValue(application.substr(0, application.size() - 1), L"Kept", REG_DWORD, Bytes{3, 0, 0, 0}));

    EXPECT_EQ(Workspace().CleanState(c.base), c.cleaned);

    EXPECT_EQ(wintest::readUserValue(application + L"Settings\\Inner", L"Kept").result == ERROR_SUCCESS, !c.cleaned);
    EXPECT_EQ(wintest::readUserValue(application + L"Settings2", L"Kept").bytes, (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(wintest::readUserValue(application.substr(0, application.size() - 1), L"Kept").bytes,
              (Bytes{3, 0, 0, 0}));
  }
}

}  // namespace
