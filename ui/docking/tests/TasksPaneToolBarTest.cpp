/*
 * Drives the tasks pane's toolbar in a real docked or floating pane: when it shows, how its
 * buttons walk the page history, and which window receives Enter and Escape. Tests build the pane
 * with MakePane, change pages with SetActivePage or by sending the toolbar's commands to the pane,
 * then read the buttons, the history and the shown page. Whether a button is enabled is brought up
 * to date by an idle pass, so IdleUpdate comes before a look at a disabled flag. Page 0 is the
 * pane's own, and added pages count from 1.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneHistoryButton.h"
#include "ui/docking/CDovoTasksPaneMenuButton.h"
#include "ui/docking/CDovoTasksPaneNavigateButton.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr DWORD kAllBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
constexpr UINT kBack = CDovoTasksPaneToolBar::kBack;
constexpr UINT kForward = CDovoTasksPaneToolBar::kForward;
constexpr UINT kHome = CDovoTasksPaneToolBar::kHome;

// A window hosted by a pane that keeps the commands it is sent.
class CommandSink : public CWnd {
 public:
  BOOL Make(CWnd* parent) {
    // The child style and the parent matter most here: the pane looks for the focus among the
    // windows inside it.
    return CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), parent, 900);
  }
  std::vector<WPARAM> m_commands;

 protected:
  // Commands, not the notifications of the window's own controls.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The edit control inside this window reports its focus changes as WM_COMMAND too, but with
    // its handle in lParam. Forwarded commands carry 0 there.
    if (lParam == 0) m_commands.push_back(wParam);
    return TRUE;
  }
};

class TasksPaneToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    // Comes before any pane is made, since MakePane docks to this frame.
    ASSERT_TRUE(m_frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
  }
  void TearDown() override {
    // One test never creates m_pane, and a failed assertion may leave either window missing, so
    // both are checked.
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  // A pane docked at the frame's left with the pages named, the first one
  // the pane's own.
  void MakePane(std::initializer_list<const wchar_t*> extraPages, BOOL toolBar, BOOL historyButtons = FALSE) {
    // Both switches are set before Create, so the pane starts its life with them.
    m_pane.ShowToolBar(toolBar);
    m_pane.EnableHistoryMenuButtons(historyButtons);
    ASSERT_TRUE(m_pane.Create(L"Tasks", m_frame, CRect(0, 0, 220, 300), TRUE, 101, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                              kAllBehaviour));
    m_pane.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(m_pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    for (const wchar_t* page : extraPages) m_pane.AddPage(page);
    // The toolbar's place depends on the number of pages, so the pane is laid out again once they
    // are added.
    m_pane.RecalcAndRedraw(FALSE);
    m_frame->RecalcLayout();
  }
  CDovoTasksPaneToolBar& Bar() { return m_pane.GetToolBar(); }
  template <typename Button>
  std::vector<Button*> ButtonsOf() {
    std::vector<Button*> found;
    for (int i = 0; i < Bar().GetCount(); ++i) {
      // The cast picks buttons by class and keeps their order on the bar; separators and other
      // kinds fall out.
      if (auto* button = dynamic_cast<Button*>(Bar().GetButton(i))) found.push_back(button);
    }
    return found;
  }
  CDovoToolbarButton* ButtonOf(UINT id) { return Bar().GetButton(Bar().CommandToIndex(id)); }
  // Sent, not posted, so the page has already changed when this returns. The zero lParam marks a
  // command that comes from no control.
  void Command(UINT id) { m_pane.SendMessage(WM_COMMAND, id); }
  // The frame's idle pass reaches the toolbar.
  void IdleUpdate() { Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE); }
  // The command must be on the bar, as the button is used without a null check.
  BOOL Disabled(UINT id) { return (ButtonOf(id)->m_nStyle & TBBS_DISABLED) != 0; }
  std::vector<std::wstring> Names(const CStringList& list) {
    std::vector<std::wstring> names;
    // GetNext moves the position on and leaves it null after the last name, which ends the loop.
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
      names.emplace_back(static_cast<LPCWSTR>(list.GetNext(position)));
    }
    return names;
  }
  std::wstring WindowText() {
    CString text;
    m_pane.GetWindowText(text);
    return static_cast<LPCWSTR>(text);
  }

  docktest::DockingTestFrame* m_frame = nullptr;
  CDovoTasksPane m_pane;
};

TEST_F(TasksPaneToolBarTest, TheToolBarTakesTheTopOnlyWithSeveralPagesAndHidesTheCaptionsNavigation) {
  MakePane({}, TRUE);
  // The toolbar was asked for, but its rectangle stays empty until there is a second page.
  EXPECT_TRUE(m_pane.GetToolBarRect().IsRectEmpty()) << "one page: nowhere to go";
  EXPECT_FALSE(Bar().IsWindowVisible());

  m_pane.AddPage(L"Search");
  m_pane.RecalcAndRedraw(FALSE);
  const CRect bar = m_pane.GetToolBarRect();
  CRect client;
  m_pane.GetClientRect(client);
  EXPECT_EQ(client.top, bar.top);
  EXPECT_EQ(client.Width(), bar.Width());
  EXPECT_GT(bar.Height(), 16);
  EXPECT_TRUE(Bar().IsWindowVisible());
  // The task area begins where the toolbar ends, with no gap or overlap.
  EXPECT_EQ(bar.bottom, m_pane.GetTasksRect().top);

  // The caption is painted first, so the flags read below belong to the present toolbar setting.
  m_pane.SendMessage(WM_NCPAINT);
  for (UINT hit : {23u, 24u, 25u}) EXPECT_TRUE(m_pane.FindButtonByHit(hit)->m_bHidden) << hit;
  // The title is still the one given to Create and not the name of a page.
  EXPECT_EQ(L"Tasks", WindowText());

  // Off again: the caption's buttons come back and the tasks get the top.
  m_pane.ShowToolBar(FALSE);
  m_pane.SendMessage(WM_NCPAINT);
  for (UINT hit : {23u, 24u, 25u}) EXPECT_FALSE(m_pane.FindButtonByHit(hit)->m_bHidden) << hit;
  EXPECT_TRUE(m_pane.GetToolBarRect().IsRectEmpty());
  EXPECT_EQ(client.top, m_pane.GetTasksRect().top);
}

TEST_F(TasksPaneToolBarTest, TheFloatingFrameHidesItsNavigationWhileTheToolBarIsOn) {
  // Starts with the toolbar off, so that it is switched on while the pane floats. The second page
  // is needed for the toolbar to have a rectangle at all.
  MakePane({L"Search"}, FALSE);
  ASSERT_TRUE(m_pane.FloatControlBar(CRect(300, 200, 520, 450), DM_UNKNOWN));
  auto* frame = dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(m_pane.GetParentMiniFrame());
  ASSERT_NE(nullptr, frame);
  frame->SendMessage(WM_NCPAINT);
  for (UINT hit : {23u, 24u, 25u}) EXPECT_FALSE(frame->FindButton(hit)->m_bHidden) << hit;
  // No paint message follows: the switch itself has to reach the buttons of the floating frame.
  m_pane.ShowToolBar(TRUE);
  for (UINT hit : {23u, 24u, 25u}) EXPECT_TRUE(frame->FindButton(hit)->m_bHidden) << hit;
  EXPECT_FALSE(m_pane.GetToolBarRect().IsRectEmpty());
}

TEST_F(TasksPaneToolBarTest, ThePageButtonStretchesToTheRightEdgeAndCloseNeverShows) {
  MakePane({L"Search", L"Clipboard"}, TRUE);
  const auto navigate = ButtonsOf<CDovoTasksPaneNavigateButton>();
  ASSERT_EQ(4u, navigate.size());
  // The order on the bar matters, because the checks below use index 2 for Home and 3 for Close.
  const std::vector<UINT> ids = {navigate[0]->m_nID, navigate[1]->m_nID, navigate[2]->m_nID, navigate[3]->m_nID};
  EXPECT_EQ((std::vector<UINT>{kBack, kForward, kHome, CDovoTasksPaneToolBar::kClose}), ids);
  EXPECT_TRUE(navigate[3]->m_bIsHidden);
  const auto pages = ButtonsOf<CDovoTasksPaneMenuButton>();
  ASSERT_EQ(1u, pages.size());
  EXPECT_EQ(&m_pane, pages[0]->GetPane());
  CRect client;
  Bar().GetClientRect(client);
  // One pixel stays free at the right edge of the bar.
  EXPECT_EQ(client.right - 1, pages[0]->m_rect.right);
  EXPECT_GT(pages[0]->m_rect.left, navigate[2]->m_rect.right);
  EXPECT_STREQ(L"Tasks Pane", pages[0]->m_strText);

  // Page 2 is "Clipboard", after the pane's own page and "Search". The button found earlier is
  // still in use and only its text changes.
  m_pane.SetActivePage(2);
  EXPECT_STREQ(L"Clipboard", pages[0]->m_strText);

  // The pages menu it opens checks the shown page.
  const HMENU menu = pages[0]->CreateMenu();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(3, ::GetMenuItemCount(menu));
  // Item positions equal page indexes, so the shown page 2 is the third item.
  EXPECT_EQ(static_cast<UINT>(MF_CHECKED), ::GetMenuState(menu, 2, MF_BYPOSITION) & MF_CHECKED);
  ::DestroyMenu(menu);

  CString tip;
  ASSERT_TRUE(Bar().OnUserToolTip(pages[0], tip));
  EXPECT_STREQ(L"Other Task Panes", tip);
  ASSERT_TRUE(Bar().OnUserToolTip(navigate[2], tip));
  EXPECT_STREQ(L"Home", tip);
}

TEST_F(TasksPaneToolBarTest, TheToolBarsCommandsWalkTheHistoryAndFollowIt) {
  MakePane({L"Search", L"Clipboard"}, TRUE);
  IdleUpdate();
  EXPECT_TRUE(Disabled(kBack));
  EXPECT_TRUE(Disabled(kForward));
  // The history becomes {0, 1, 2} at position 2, which leaves a way back but none forward.
  m_pane.SetActivePage(1);
  m_pane.SetActivePage(2);
  IdleUpdate();
  EXPECT_FALSE(Disabled(kBack));
  EXPECT_TRUE(Disabled(kForward));

  Command(kBack);
  EXPECT_EQ(1, m_pane.GetActivePage());
  IdleUpdate();
  EXPECT_FALSE(Disabled(kForward));
  Command(kForward);
  EXPECT_EQ(2, m_pane.GetActivePage());
  // Home opens page 0 as a new entry and does not step back to the first one, so the history grows
  // to {0, 1, 2, 0}, four entries.
  Command(kHome);
  EXPECT_EQ(0, m_pane.GetActivePage());
  EXPECT_EQ(4, m_pane.GetHistory().GetCount());

  // A page chosen in the pages menu: the item's index names it.
  g_nLastCommandIndex = 1;
  Command(CDovoTasksPaneToolBar::kOtherPage);
  EXPECT_EQ(1, m_pane.GetActivePage());
}

TEST_F(TasksPaneToolBarTest, HistoryButtonsListTheWayBackNewestFirstAndJumpThereInOneStep) {
  // The last argument turns on the buttons with menus; without it the toolbar steps one page at a
  // time.
  MakePane({L"B", L"C", L"D"}, TRUE, TRUE);
  CDovoTasksPaneHistoryButton* back = Bar().m_pBackButton;
  CDovoTasksPaneHistoryButton* forward = Bar().m_pForwardButton;
  ASSERT_NE(nullptr, back);
  ASSERT_NE(nullptr, forward);
  EXPECT_EQ(&m_pane, back->GetPane());
  EXPECT_TRUE(back->m_bArrow);
  // The pane's strip is its own: Back's image there is no image of the command elsewhere.
  EXPECT_EQ(-1, GetCmdMgr()->GetCmdImage(kBack, FALSE));
  m_pane.SetActivePage(1);
  m_pane.SetActivePage(2);
  m_pane.SetActivePage(3);
  // At position 3 of {0, 1, 2, 3} the way back is C, B and the pane's own page. The button keeps
  // one menu item for each name.
  EXPECT_EQ((std::vector<std::wstring>{L"C", L"B", L"Tasks Pane"}), Names(back->m_pages));
  EXPECT_EQ(3, back->m_subButtons.GetCount());
  EXPECT_TRUE(forward->m_subButtons.IsEmpty());

  // The second item of the open menu: two steps back at once.
  ASSERT_TRUE(back->OpenPopupMenu());
  ASSERT_NE(nullptr, back->m_pPopupMenu);
  CDovoPopupMenuBar& items = *back->m_pPopupMenu->GetMenuBar();
  ASSERT_EQ(3, items.GetCount());
  // Item 1 is B: from position 3 two steps back lead to 1. The item's place in the open menu gives
  // the number of steps.
  ASSERT_TRUE(items.OnSendCommand(items.GetButton(1)));
  // Messages still waiting are handled before the page and the history are read.
  wintest::pumpPendingMessages();
  EXPECT_EQ(1, m_pane.GetActivePage());
  EXPECT_EQ(1, m_pane.GetHistory().GetPosition());
  // Jumping back keeps the entries ahead, and Forward lists them nearest first.
  EXPECT_EQ((std::vector<std::wstring>{L"C", L"D"}), Names(forward->m_pages));

  // With no menu open the command is a plain step.
  Command(kForward);
  // From position 1 a single step leads to C at position 2, so the earlier menu choice is not used
  // again.
  EXPECT_EQ(2, m_pane.GetActivePage());
}

TEST_F(TasksPaneToolBarTest, EnterAndEscapeGoToTheHostedWindowHoldingTheFocus) {
  MakePane({}, FALSE);
  CommandSink sink;
  ASSERT_TRUE(sink.Make(&m_pane));
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 16), &sink, 901));
  // Makes the sink a hosted window of the pane; being a child alone is not what the test is about.
  m_pane.AddWindow(m_pane.AddGroup(0, L"Find"), sink.GetSafeHwnd(), 20);

  m_frame->SetFocus();
  m_pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0));
  EXPECT_TRUE(sink.m_commands.empty()) << "the focus is not in the pane";

  // The focus sits in the edit control, yet the command must go to the hosted window around it.
  edit.SetFocus();
  m_pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0));
  EXPECT_EQ((std::vector<WPARAM>{IDOK}), sink.m_commands);
  m_pane.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0));
  EXPECT_EQ((std::vector<WPARAM>{IDOK, IDCANCEL}), sink.m_commands);
  EXPECT_EQ(m_frame->GetSafeHwnd(), ::GetFocus()) << "Escape leaves the pane";
  // Destroyed while both objects still exist, as the sink's window takes the edit control's window
  // with it.
  sink.DestroyWindow();
}

TEST_F(TasksPaneToolBarTest, AToolBoxForwardsNoEnterOrEscape) {
  CDovoToolBoxEx toolBox;
  ASSERT_TRUE(toolBox.Create(L"Tools", m_frame, CRect(0, 0, 200, 300), TRUE, 102, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                             kAllBehaviour));
  CommandSink sink;
  ASSERT_TRUE(sink.Make(&toolBox));
  // The focus is inside the tool box, which for a tasks pane would be enough to forward the
  // command.
  sink.SetFocus();
  toolBox.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0));
  toolBox.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0));
  EXPECT_TRUE(sink.m_commands.empty());
  sink.DestroyWindow();
  // TearDown knows only m_pane, so this pane is destroyed here, after its child.
  toolBox.DestroyWindow();
}

TEST_F(TasksPaneToolBarTest, Screenshot) {
  MakePane({L"Search Results", L"Clipboard"}, TRUE, TRUE);
  const int group = m_pane.AddGroup(1, L"Search");
  m_pane.AddTask(group, L"Find messages", -1, 32001);
  m_pane.AddTask(group, L"Find people", -1, 32002);
  // Gives Back an entry to return to, and the idle pass after it enables the button before the
  // picture is taken.
  m_pane.SetActivePage(1);
  IdleUpdate();
  // Paints the frame and all its children at once, including their borders, because the picture is
  // copied from the screen and not drawn by the pane into the canvas.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  CRect window;
  m_pane.GetWindowRect(window);
  wintest::MemoryCanvas canvas(window.Size());
  HDC screen = ::GetDC(nullptr);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen, window.left, window.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/tasks-pane-toolbar.png"));
  // The strip's Back arrow is drawn: some of the toolbar is green.
  CRect bar;
  Bar().GetWindowRect(bar);
  // Screen coordinates become canvas coordinates, as the canvas has the pane's top left corner at
  // 0, 0.
  bar.OffsetRect(-window.left, -window.top);
  EXPECT_GT(canvas.countPixels(RGB(60, 150, 70), bar), 10);
}

}  // namespace
