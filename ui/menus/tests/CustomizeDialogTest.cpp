/*
 * Opens the Customize sheet over a real frame and works it by the messages that its controls send
 * when clicked. The fixture gives the frame a menu, a view, a toolbar, a dock bar and two floating
 * windows, so the tests can see what the sheet lists and what it disables. The open sheet is found
 * in g_pActiveCustomizeSheet and deletes itself on closing, so a pointer to it is dead after Close
 * unless the sheet refused to close. Small derived classes note the drag data, help requests and
 * messages that reach them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoCustomizePage.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoToolsPage.h"
#include "ui/menus/tests/CustomizeTestMenus.h"

namespace {

constexpr UINT kOpen = 34001;
constexpr UINT kSaveAs = 34002;
constexpr UINT kOpenRecent = 34003;
constexpr UINT kDragged = 34004;

// Notes what the Customize dialog tells the frame.
class CustomizedFrame : public CDovoFrameWnd {
 public:
  // One entry for each message: TRUE when the sheet opens and FALSE when it closes.
  std::vector<WPARAM> m_customize;
  std::vector<WPARAM> m_helpPages;
  int m_focusMessages = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CUSTOMIZE) m_customize.push_back(wParam);
    if (message == DOVO_WM_CUSTOMIZEHELP) m_helpPages.push_back(wParam);
    if (message == WM_SETFOCUS) ++m_focusMessages;
    // The messages are only noted and still go on to the frame's normal handling.
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A button that notes how it is asked for its drag data.
class NotingButton : public CDovoToolbarButton {
  // The sheet is handed a temporary button and keeps a copy. The runtime class allows the copy to
  // be made as a NotingButton, so that the override below is the one called.
  DECLARE_DYNCREATE(NotingButton)

 public:
  // Creating an object through its runtime class needs a constructor without arguments.
  NotingButton() = default;
  NotingButton(UINT id, LPCTSTR text) : CDovoToolbarButton(id, -1, text) {}
  BOOL PrepareDrag(COleDataSource& source) override {
    // Noted before the base class runs, so it is the value the button has at the moment the drag
    // data is asked for.
    s_itemDataWhilePrepared.push_back(m_dwdItemData);
    return CDovoToolbarButton::PrepareDrag(source);
  }
  // Static because the button that is asked is the sheet's copy and not one the test holds.
  // TearDown empties it for the next test.
  static inline std::vector<DWORD_PTR> s_itemDataWhilePrepared;
};
IMPLEMENT_DYNCREATE(NotingButton, CDovoToolbarButton)

using customizetest::Bar;
using customizetest::Popup;
using customizetest::Sub;

// File holds two commands named Open, one of them in a sub-menu; Edit one.
HMENU FrameMenu() {
  // Built from the inside out, as a menu needs the handle of its sub-menu. Destroying the bar
  // later destroys the sub-menus with it.
  HMENU recent = Popup({{L"Open", kOpenRecent, 0}});
  HMENU file = Popup({{L"&Open", kOpen, 0}, {L"Save &As...", kSaveAs, 0}, {L"&Recent", Sub(recent), MF_POPUP}});
  HMENU edit = Popup({{L"&Open", kOpen, 0}});
  return Bar({{L"&File", Sub(file), MF_POPUP}, {L"&Edit", Sub(edit), MF_POPUP}});
}

std::vector<CString> Rows(const CListBox& list) {
  std::vector<CString> rows;
  for (int row = 0; row < list.GetCount(); ++row) {
    CString text;
    list.GetText(row, text);
    rows.push_back(text);
  }
  return rows;
}

class CustomizeDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CustomizedFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
    // The frame object deletes itself with its window, so TearDown checks this handle and not the
    // pointer to see whether the window still exists.
    m_frameHandle = m_frame->GetSafeHwnd();
    m_menu = FrameMenu();
    // The sheet takes its File and Edit categories from this menu.
    m_frame->m_hMenuDefault = m_menu;
    ASSERT_TRUE(m_view.CreateEx(0, AfxRegisterWndClass(0), L"View", WS_CHILD | WS_VISIBLE, CRect(0, 60, 300, 300),
                                m_frame, AFX_IDW_PANE_FIRST));
    // The qualified call makes a plain child window and passes over the toolbar's own Create.
    ASSERT_TRUE(
        m_toolBar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 30, 300, 56), m_frame, 0xE800));
    ASSERT_TRUE(m_dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 28), m_frame, 7));
    m_floatingToolBarFrame = Float(L"Tools");
    ASSERT_TRUE(m_floatingToolBar.CWnd::Create(nullptr, L"Tools", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 26),
                                               m_floatingToolBarFrame, 0xE801));
    m_floatingPaneFrame = Float(L"Pane");
    ASSERT_TRUE(m_floatingPane.CreateEx(0, AfxRegisterWndClass(0), L"Pane", WS_CHILD | WS_VISIBLE,
                                        CRect(0, 0, 100, 100), m_floatingPaneFrame, 0xE802));
  }

  void TearDown() override {
    // A test that stopped early leaves its sheet open. It goes first, while the frame and the
    // windows it disabled still exist.
    if (g_pActiveCustomizeSheet != nullptr) g_pActiveCustomizeSheet->DestroyWindow();
    CDovoDockManager* dockManager = m_frame->GetDockManager();
    // The list holds plain pointers to the floating frames, so it is emptied before they are
    // destroyed.
    dockManager->m_lstMiniFrames.RemoveAll();
    for (CWnd* window :
         std::initializer_list<CWnd*>{&m_floatingToolBar, &m_floatingPane, &m_toolBar, &m_dockBar, &m_view}) {
      if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    }
    for (CDovoMiniFrameWnd* frame : {m_floatingToolBarFrame, m_floatingPaneFrame}) {
      // The pointer is null when SetUp stopped before it made this frame.
      if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->DestroyWindow();
    }
    if (::IsWindow(m_frameHandle)) m_frame->DestroyWindow();
    ::DestroyMenu(m_menu);
    wintest::pumpPendingMessages();
    NotingButton::s_itemDataWhilePrepared.clear();
  }

  CDovoMiniFrameWnd* Float(LPCTSTR title) {
    auto* frame = new CDovoMiniFrameWnd;
    EXPECT_TRUE(frame->Create(title, WS_POPUP | WS_VISIBLE, CRect(700, 100, 820, 220), m_frame));
    // Puts the frame on the dock manager's list of floating windows, which is where its floating
    // frames are kept.
    m_frame->GetDockManager()->m_lstMiniFrames.AddTail(frame);
    return frame;
  }

  // The sheet as the application opens it; it deletes itself when closed.
  CDovoToolbarCustomize* Open(UINT flags = 15) {
    auto* sheet = new CDovoToolbarCustomize(m_frame, TRUE, flags);
    // Added before the window is created, so the Commands page lists the Drag category from the
    // start.
    sheet->AddButton(L"Drag", NotingButton(kDragged, L"Dragged"));
    EXPECT_TRUE(sheet->Create());
    return sheet;
  }
  static void Close(CDovoToolbarCustomize* sheet) {
    CWnd* close = sheet->GetDlgItem(IDCANCEL);
    // The same message that a click on the button sends. The sheet has handled it when the call
    // returns, and is normally deleted by then.
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(close->GetSafeHwnd()));
  }
  static CDovoCustomizePage& CommandsPage(CDovoToolbarCustomize& sheet) {
    return *static_cast<CDovoCustomizePage*>(sheet.GetPage(0));
  }
  static void ChooseCategory(CDovoCustomizePage& page, LPCTSTR name) {
    page.m_wndCategory.SetCurSel(page.m_wndCategory.FindStringExact(-1, name));
    // SetCurSel changes the selection without notifying the parent, so the message a user's click
    // would cause is sent by hand. Without it the page would keep showing the old category.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(16601, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(page.m_wndCategory.GetSafeHwnd()));
  }
  static void ChooseCommand(CDovoCustomizePage& page, int row) {
    page.m_wndTools.SetCurSel(row);
    // Sent by hand for the same reason, so that the page describes the newly selected command.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(16602, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(page.m_wndTools.GetSafeHwnd()));
  }
  static CString Description(CDovoCustomizePage& page) {
    CString text;
    page.GetDlgItemText(16603, text);
    return text;
  }

  CustomizedFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HMENU m_menu = nullptr;
  CWnd m_view;
  CDovoToolBar m_toolBar;
  CDovoDockBar m_dockBar;
  CDovoMiniFrameWnd* m_floatingToolBarFrame = nullptr;
  CDovoToolBar m_floatingToolBar;
  CDovoMiniFrameWnd* m_floatingPaneFrame = nullptr;
  CWnd m_floatingPane;
};

// A sheet whose tools check answers as the test says.
class CheckingToolsSheet : public CDovoToolbarCustomize {
 public:
  CheckingToolsSheet(CFrameWnd* frame, UINT flags) : CDovoToolbarCustomize(frame, TRUE, flags) {}
  // FALSE keeps the sheet open when it is asked to close.
  BOOL ValidateTools(CObList& /*lstTools*/) override { return m_accept; }
  BOOL m_accept = FALSE;
};

TEST_F(CustomizeDialogTest, TheToolsPageComesWithAToolsManagerAndItsCheckCanKeepTheSheetOpen) {
  // The manager has to exist before a sheet is constructed, since the sheet has a Tools page only
  // when there are user tools to edit.
  CDovoUserToolsManager tools(33100, 33101, 33110);
  const auto hasToolsPage = [](CDovoToolbarCustomize& sheet) {
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
      // Looked up by type, so the test does not depend on the order of the pages.
      if (dynamic_cast<CDovoToolsPage*>(sheet.GetPage(index)) != nullptr) return true;
    }
    return false;
  };
  // This sheet would refuse its tools too, but it has no Tools page, so the check is not made and
  // the sheet closes.
  auto* refused = new CheckingToolsSheet(m_frame, 15 | CUSTOMIZE_NO_TOOLS);
  ASSERT_TRUE(refused->Create());
  EXPECT_FALSE(hasToolsPage(*refused)) << "the flag leaves the page out";
  Close(refused);
  ASSERT_EQ(g_pActiveCustomizeSheet, nullptr) << "without the page nothing is checked";

  auto* sheet = new CheckingToolsSheet(m_frame, 15);
  ASSERT_TRUE(sheet->Create());
  ASSERT_TRUE(hasToolsPage(*sheet));
  Close(sheet);
  ASSERT_EQ(g_pActiveCustomizeSheet, sheet) << "the check refused: the sheet stays";
  EXPECT_NE(dynamic_cast<CDovoToolsPage*>(sheet->GetActivePage()), nullptr) << "on the Tools page";
  // The refused close left the sheet alive, so the pointer is still good here. After the next
  // Close it is not.
  sheet->m_accept = TRUE;
  Close(sheet);
  EXPECT_EQ(g_pActiveCustomizeSheet, nullptr);
}

TEST_F(CustomizeDialogTest, OpeningDisablesAllButTheBarsAndClosingGivesTheFrameBack) {
  // The two floating frames are of the same class and differ in the window they hold, so the sheet
  // has to look inside: the one with a toolbar stays enabled, the one with a plain pane does not.
  const struct {
    const char* name;
    CWnd* window;
    BOOL enabledWhileOpen;
  } windows[] = {
      {"view", &m_view, FALSE},
      {"toolbar", &m_toolBar, TRUE},
      {"dock bar", &m_dockBar, TRUE},
      {"floating toolbar", m_floatingToolBarFrame, TRUE},
      {"floating pane", m_floatingPaneFrame, FALSE},
  };
  CDovoToolbarCustomize* sheet = Open();
  EXPECT_EQ(sheet, g_pActiveCustomizeSheet);
  EXPECT_TRUE(CDovoToolBar::IsCustomizeMode());
  for (const auto& w : windows) EXPECT_EQ(w.enabledWhileOpen, w.window->IsWindowEnabled()) << w.name;

  Close(sheet);
  EXPECT_EQ(nullptr, g_pActiveCustomizeSheet);
  EXPECT_FALSE(CDovoToolBar::IsCustomizeMode());
  for (const auto& w : windows) EXPECT_TRUE(w.window->IsWindowEnabled()) << w.name;
  // The whole list is compared, so a message sent twice would fail as well as a missing one.
  EXPECT_EQ((std::vector<WPARAM>{TRUE, FALSE}), m_frame->m_customize);
  // The focus goes back by a posted message, after the sheet has gone.
  m_frame->m_focusMessages = 0;
  // The count was set to 0 after the sheet closed, so a focus message from opening or closing
  // cannot satisfy this wait.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return m_frame->m_focusMessages > 0; }));
}

TEST_F(CustomizeDialogTest, CloseTakesTheButtonRowAndHelpAsksTheFrame) {
  const struct {
    UINT flags;
    bool help;
  } cases[] = {{15, true}, {15 | CUSTOMIZE_NO_HELP_BUTTON, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    CDovoToolbarCustomize* sheet = Open(c.flags);
    CWnd* close = sheet->GetDlgItem(IDCANCEL);
    ASSERT_NE(nullptr, close);
    CString text;
    close->GetWindowText(text);
    EXPECT_EQ(CString(L"Close"), text);
    EXPECT_TRUE(close->IsWindowVisible());
    CRect rectClose;
    CRect rectClient;
    CRect rectTab;
    close->GetWindowRect(rectClose);
    // GetWindowRect answers in screen coordinates, and the rectangles are compared in those of the
    // sheet.
    sheet->ScreenToClient(rectClose);
    sheet->GetClientRect(rectClient);
    sheet->GetTabControl()->GetWindowRect(rectTab);
    sheet->ScreenToClient(rectTab);
    // Close keeps 8 pixels from the right edge, as Help does from the left, and both stand below
    // the pages.
    EXPECT_EQ(rectClient.right - 8, rectClose.right);
    EXPECT_GT(rectClose.top, rectTab.bottom);
    EXPECT_LE(rectClose.bottom, rectClient.bottom);
    // OK and Apply may be missing or merely hidden, and either will do.
    for (int id : {IDOK, ID_APPLY_NOW}) {
      CWnd* hidden = sheet->GetDlgItem(id);
      EXPECT_TRUE(hidden == nullptr || !hidden->IsWindowVisible()) << id;
    }
    CWnd* help = sheet->GetDlgItem(IDHELP);
    const bool helpShown = help != nullptr && help->IsWindowVisible() && help->IsWindowEnabled();
    EXPECT_EQ(c.help, helpShown);
    if (helpShown) {
      CRect rectHelp;
      help->GetWindowRect(rectHelp);
      sheet->ScreenToClient(rectHelp);
      EXPECT_EQ(8, rectHelp.left);
      sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), reinterpret_cast<LPARAM>(help->GetSafeHwnd()));
      // The message carries 0 while the first page is showing.
      EXPECT_EQ((std::vector<WPARAM>{0}), m_frame->m_helpPages);
    }
    // Taken in one case only, so the second case does not overwrite the picture.
    if (c.flags == 15)
      wintest::savePng(wintest::captureWindow(sheet->GetSafeHwnd()), TEST_OUTPUT_DIR "/customize-commands.png");
    Close(sheet);
  }
}

// A workspace that notes the context help it is asked for instead of
// starting the help program.
class HelpNotingWorkspace : public CDovoWorkspace {
 public:
  BOOL ShowContextHelp(CWnd* wnd, DWORD_PTR data) override {
    m_windows.push_back(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr);
    // Only the address is kept, so the table is read while the sheet that passed it is still open.
    m_tables.push_back(reinterpret_cast<const DWORD*>(data));
    // Answers that help was shown, without calling the base class.
    return TRUE;
  }
  std::vector<HWND> m_windows;
  std::vector<const DWORD*> m_tables;
};

// A right click on a control of a page asks for the control's help, by
// the table of every page's controls with their topics, only where the
// sheet offers context help.
TEST_F(CustomizeDialogTest, ARightClickOnAControlShowsItsContextHelp) {
  for (const UINT flags : {15u, 15u | CUSTOMIZE_CONTEXT_HELP}) {
    SCOPED_TRACE(flags);
    // Made anew for each pass and before the sheet opens, so the notes hold the requests of this
    // sheet alone.
    HelpNotingWorkspace workspace;
    CDovoToolbarCustomize* sheet = Open(flags);
    // This window style puts the question mark in the caption, and it has to follow the same flag
    // as the right click.
    EXPECT_EQ((sheet->GetExStyle() & WS_EX_CONTEXTHELP) != 0, (flags & CUSTOMIZE_CONTEXT_HELP) != 0);
    CWnd* categories = CommandsPage(*sheet).GetDlgItem(16601);
    ASSERT_NE(categories, nullptr);
    // Windows passes the click up to the sheet naming the control itself (Wine names the page instead): the sheet
    // is given the message as Windows delivers it.
    sheet->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(categories->GetSafeHwnd()), MAKELPARAM(60, 60));
    if ((flags & CUSTOMIZE_CONTEXT_HELP) == 0) {
      EXPECT_TRUE(workspace.m_windows.empty());
    } else {
      ASSERT_EQ(workspace.m_windows.size(), 1u);
      EXPECT_EQ(workspace.m_windows[0], categories->GetSafeHwnd());
      std::vector<DWORD> controls;
      // The table is a row of pairs, control id and help topic, ended by an id of 0. The topic is
      // the id plus 0x41000: 16601 is 0x40D9 and gives 0x450D9.
      for (const DWORD* pair = workspace.m_tables[0]; pair[0] != 0; pair += 2) {
        EXPECT_EQ(pair[1], pair[0] + 0x41000) << pair[0];
        controls.push_back(pair[0]);
      }
      EXPECT_EQ(controls.size(), 35u);
      // A sample of ids spread over the controls of the pages, since the count alone would not
      // notice one id replaced by another.
      for (const DWORD id :
           {16601u, 16603u, 16611u, 16617u, 16621u, 16626u, 16631u, 16634u, 16641u, 16647u, 16651u, 16657u}) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), id), controls.end()) << id;
      }
    }
    Close(sheet);
  }
}

TEST_F(CustomizeDialogTest, CommandsAreListedByCategoryWithTheirPrompts) {
  CDovoToolbarCustomize* sheet = Open();
  CDovoCustomizePage& page = CommandsPage(*sheet);
  // The frame's menus come first in menu order, then New Menu, then the category that Open adds,
  // and All Commands closes the list.
  EXPECT_EQ((std::vector<CString>{L"File", L"Edit", L"New Menu", L"Drag", L"All Commands"}), Rows(page.m_wndCategory));
  // Opening shows the first category and describes its first command.
  EXPECT_EQ(0, page.m_wndCategory.GetCurSel());
  EXPECT_EQ(0, page.m_wndTools.GetCurSel());
  EXPECT_EQ(CString(L"Opens a mailbox"), Description(page));

  // Edit has a single Open, so the plain text is enough there. All Commands uses the paths and is
  // sorted by name, and the Open of both menus is one row, FileOpen.
  const struct {
    const wchar_t* category;
    std::vector<CString> rows;
  } categories[] = {
      // Two commands named Open in File go by their menu paths.
      {L"File", {L"FileOpen", L"Save As...", L"FileRecentOpen"}},
      {L"Edit", {L"Open"}},
      {L"All Commands", {L"Dragged", L"FileOpen", L"FileRecentOpen", L"FileSaveAs...", L"New Menu"}},
  };
  for (const auto& c : categories) {
    SCOPED_TRACE(CStringA(c.category).GetString());
    ChooseCategory(page, c.category);
    EXPECT_EQ(c.rows, Rows(page.m_wndTools));
  }
  ChooseCategory(page, L"All Commands");
  // Row 3 of the sorted list is FileSaveAs..., as the rows above show.
  ChooseCommand(page, 3);
  EXPECT_EQ(CString(L"Saves the export under another name"), Description(page));
  // The item that makes a new menu describes itself.
  ChooseCommand(page, 4);
  EXPECT_EQ(CString(L"New Menu"), Description(page));
  Close(sheet);
}

TEST_F(CustomizeDialogTest, APressOnTheSelectedRowDragsItsButton) {
  CDovoToolbarCustomize* sheet = Open();
  CDovoCustomizePage& page = CommandsPage(*sheet);
  ChooseCategory(page, L"Drag");
  CButtonsTextList& list = page.m_wndTools;
  ASSERT_EQ(1, list.GetCount());
  CRect rectRow;
  list.GetItemRect(0, rectRow);
  // A point 20 pixels under the only row. The row stays selected, yet a press on the empty space
  // must not drag it.
  const CPoint below(rectRow.left + 10, rectRow.bottom + 20);
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(below.x, below.y));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(below.x, below.y));
  EXPECT_TRUE(NotingButton::s_itemDataWhilePrepared.empty());

  const CPoint onRow = rectRow.CenterPoint();
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onRow.x, onRow.y));
  // One request, made while the button's item data was 1. That mark is set for the drag alone, and
  // the check below finds it back at 0.
  EXPECT_EQ((std::vector<DWORD_PTR>{1}), NotingButton::s_itemDataWhilePrepared);
  // A row's item data is the address of the button it stands for.
  auto* button = reinterpret_cast<CDovoToolbarButton*>(list.GetItemDataPtr(0));
  EXPECT_EQ(0u, button->m_dwdItemData);
  Close(sheet);
}

TEST_F(CustomizeDialogTest, RowsFitLargeMenuImages) {
  // The menu sizes are shared by the whole program, so the old ones are kept here and put back at
  // the end.
  const CSize buttonSize = CDovoToolBar::GetMenuButtonSize();
  const CSize imageSize = CDovoToolBar::GetMenuImageSize();
  // Set before the sheet opens, so its rows are measured with the new sizes.
  CDovoToolBar::SetMenuSizes(CSize(30, 30), CSize(24, 24));
  CDovoToolbarCustomize* sheet = Open();
  CButtonsTextList& list = CommandsPage(*sheet).m_wndTools;
  ASSERT_GT(list.GetCount(), 0);
  // A row must hold the whole button of 30 pixels and not just its image of 24.
  for (int row = 0; row < list.GetCount(); ++row) EXPECT_GE(list.GetItemHeight(row), 30) << row;
  Close(sheet);
  CDovoToolBar::SetMenuSizes(buttonSize, imageSize);
}

}  // namespace
