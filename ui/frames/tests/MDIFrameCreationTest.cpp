// The MDI frame's creation steps and its print preview.
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr UINT kStandard = 0xE810;
constexpr UINT kBarsCommand = 0x8100;

CRect WorkArea() {
  CRect area;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// A menu of the library's own resources, loaded as a frame's.
constexpr UINT kFrameResource = 16102;

// A frame that makes its menu bar with its window, as applications do.
class MenuBarFrame : public CDovoMDIFrameWnd {
 public:
  CDovoMenuBar m_bar;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CDovoMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    return m_bar.Create(this) ? 0 : -1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuBarFrame, CDovoMDIFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

// An MDI frame made the plain way in a sandboxed application with a
// workspace, with a docked toolbar; the frame deletes itself with its window.
class MDIFrameCreationTest : public testing::Test {
 protected:
  void SetUp() override { m_savedShow = AfxGetApp()->m_nCmdShow; }
  void TearDown() override {
    m_standard.DestroyWindow();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
    AfxGetApp()->m_nCmdShow = m_savedShow;
  }
  void Create() {
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_standard.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kStandard));
    m_standard.SetWindowText(L"Standard");
    m_frame->AddControlBar(&m_standard);
    m_frame->RecalcLayout();
  }

  SandboxedApplication m_application;
  int m_savedShow = SW_SHOWNORMAL;
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoToolBar m_standard;
};

// Before its window is made the frame takes the stored placement, and its
// frame implementation docks through the frame's dock manager: the bars
// menu lists the frame's bars.
TEST_F(MDIFrameCreationTest, TheFrameTakesTheStoredPlacementAndItsBarsReachTheBarsMenu) {
  const CRect area = WorkArea();
  const CRect stored(area.left + 60, area.top + 70, area.left + 460, area.top + 370);
  ASSERT_TRUE(m_application.m_workspace->StoreWindowPlacement(stored, 0, SW_SHOWNORMAL));
  AfxGetApp()->m_nCmdShow = SW_SHOWNORMAL;
  Create();
  CRect placed;
  m_frame->GetWindowRect(placed);
  EXPECT_EQ(placed, stored);

  m_frame->m_Impl.SetBarsMenuCommand(kBarsCommand);
  HMENU items = ::CreatePopupMenu();
  ::AppendMenuW(items, MF_STRING, kBarsCommand, L"Bars");
  auto* popup = new CDovoPopupMenu;  // deletes itself as it closes
  ASSERT_TRUE(popup->Create(m_frame, placed.left + 100, placed.top + 100, items));
  popup->m_bAutoDelete = TRUE;
  std::vector<UINT> commands;
  for (int index = 0; index < popup->GetMenuItemCount(); index++) commands.push_back(popup->GetMenuItem(index)->m_nID);
  EXPECT_EQ(commands, std::vector<UINT>{kStandard});
  popup->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
}

// Print preview: the MDI tabs step aside and come back, the library's bars
// leave and come back through the dock manager, and the base's record of
// visible bars stays the caller's.
TEST_F(MDIFrameCreationTest, APrintPreviewHidesTheMDITabsAndTheBarsAndGivesThemBack) {
  Create();
  auto* child = new CDovoMDIChildWnd;
  ASSERT_TRUE(child->Create(nullptr, L"Inbox", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME,
                            CFrameWnd::rectDefault, m_frame));
  m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
  CDovoTabWnd& tabs = m_frame->m_wndClientArea.m_wndTab;
  ASSERT_TRUE(tabs.IsWindowVisible());
  CPrintPreviewState state;
  state.dwStates = 0x5A;
  m_frame->OnSetPreviewMode(TRUE, &state);
  EXPECT_FALSE(tabs.IsWindowVisible());
  EXPECT_FALSE(m_standard.IsWindowVisible());
  EXPECT_EQ(state.dwStates, 0x5Au);
  m_frame->RecalcLayout();
  EXPECT_FALSE(tabs.IsWindowVisible()) << "the layout keeps the tabs away during the preview";
  m_frame->OnSetPreviewMode(FALSE, &state);
  EXPECT_TRUE(tabs.IsWindowVisible());
  EXPECT_TRUE(m_standard.IsWindowVisible());
  EXPECT_EQ(state.dwStates, 0x5Au);
}

// Loaded from a resource, the frame keeps the resource as its default one
// and its own menu as the menu its menu bar goes back to, though the bar
// took the menu off the window as it was made.
TEST_F(MDIFrameCreationTest, ALoadedFrameKeepsItsResourceAndItsMenuForTheMenuBar) {
  auto* frame = new MenuBarFrame;
  ASSERT_TRUE(frame->LoadFrame(kFrameResource, WS_OVERLAPPEDWINDOW));
  m_window = frame->GetSafeHwnd();
  EXPECT_EQ(frame->m_Impl.m_nIDDefaultResource, kFrameResource);
  EXPECT_EQ(::GetMenu(m_window), nullptr) << "the bar shows the menu";
  EXPECT_TRUE(::IsMenu(frame->m_hMenuDefault));
  EXPECT_EQ(frame->m_Impl.m_hDefaultMenu, frame->m_hMenuDefault);
  EXPECT_EQ(frame->m_bar.GetMenu(), frame->m_hMenuDefault);
}

}  // namespace
