#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/ui/RecordingLook.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using routingtest::FrameHolder;
using routingtest::MessageAt;
using routingtest::NotingChild;

CPoint CenterOf(const CWnd& window) {
  CRect client;
  window.GetClientRect(client);
  return client.CenterPoint();
}

// A view that shows nothing; it deletes itself with its window.
class PlainView : public CView {
 protected:
  void OnDraw(CDC* /*dc*/) override {}
};

// A menu that clicks outside leave open, as a palette's.
class StayOpenMenu : public CDovoPopupMenu {
 public:
  BOOL IsStayOpen() const override { return TRUE; }
};

// A menu with a text box of its own, which keeps the keyboard.
class TypingMenu : public CDovoPopupMenu {
 public:
  BOOL KeepsKeyboard() const override { return TRUE; }
};

// A frame with a toolbar along its top, a pane and a view below it, and a
// menu opened from the toolbar's button, away from all three.
class FrameRoutingPopupTest : public testing::Test {
 protected:
  void SetUp() override {
    CDovoPopupMenu::ResetClassSettings();
    CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
    CDovoFrameWnd& frame = m_holder.frame();
    ASSERT_TRUE(m_bar.Create(&frame));
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 26, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_button = new CDovoToolbarMenuButton(0, nullptr, -1, L"&Folders");
    m_bar.InsertButton(m_button);
    ASSERT_TRUE(m_pane.Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE, CRect(0, 150, 200, 250), &frame, 1));
    m_view = new PlainView;
    ASSERT_TRUE(m_view->Create(nullptr, L"View", WS_CHILD | WS_VISIBLE, CRect(220, 180, 480, 280), &frame, 2));
    OpenMenu(new CDovoPopupMenu);
  }
  // The menu deletes itself when it closes.
  void OpenMenu(CDovoPopupMenu* menu) {
    HMENU items = ::CreatePopupMenu();
    ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
    ::AppendMenuW(items, MF_STRING, 101, L"Sent");
    m_menu = menu;
    m_menu->m_bAutoDelete = TRUE;
    m_menu->m_pParentBtn = m_button;
    m_button->m_pPopupMenu = m_menu;
    CPoint at(300, 60);
    m_holder.frame().ClientToScreen(&at);
    ASSERT_TRUE(m_menu->Create(&m_holder.frame(), at.x, at.y, items));
    m_menuHandle = m_menu->GetSafeHwnd();
    ASSERT_EQ(CDovoPopupMenu::GetActiveMenu(), m_menu);
  }
  // The menu the test opens in place of the one open, if any.
  void ReopenMenu(CDovoPopupMenu* menu) {
    if (::IsWindow(m_menuHandle)) ::SendMessage(m_menuHandle, WM_CLOSE, 0, 0);
    OpenMenu(menu);
  }
  BOOL Click(const CWnd& window, UINT message, CPoint clientPoint) {
    MSG msg = MessageAt(window, message, clientPoint);
    return m_holder.frame().PreTranslateMessage(&msg);
  }
  void TearDown() override {
    if (::IsWindow(m_menuHandle)) ::DestroyWindow(m_menuHandle);
    CDovoPopupMenu::ResetClassSettings();
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    wintest::pumpPendingMessages();
  }
  BOOL MoveOver(const CWnd& window) {
    MSG msg = MessageAt(window, WM_MOUSEMOVE, CenterOf(window));
    return m_holder.frame().PreTranslateMessage(&msg);
  }

  FrameHolder m_holder;
  CDovoToolBar m_bar;
  CDovoToolbarMenuButton* m_button = nullptr;  // the bar's
  CWnd m_pane;
  CView* m_view = nullptr;           // deletes itself
  CDovoPopupMenu* m_menu = nullptr;  // deletes itself
  HWND m_menuHandle = nullptr;
};

// While the menu is open the rest of the frame does not light up under the
// mouse; the menu and the bar it came from follow it.
TEST_F(FrameRoutingPopupTest, MovesAwayFromTheMenuAndItsBarsAreSwallowed) {
  EXPECT_TRUE(MoveOver(m_pane)) << "the pane";
  EXPECT_FALSE(MoveOver(m_bar)) << "the bar that opened the menu";
  EXPECT_FALSE(MoveOver(*m_menu->GetMenuBar())) << "the menu's items";
  m_menu->SendMessage(WM_CLOSE);
  EXPECT_FALSE(MoveOver(m_pane)) << "no menu open";
}

TEST_F(FrameRoutingPopupTest, TheWheelScrollsOnlyTheOpenMenu) {
  MSG msg = MessageAt(m_pane, WM_MOUSEWHEEL, CenterOf(m_pane), MAKEWPARAM(0, WHEEL_DELTA));
  EXPECT_TRUE(m_holder.frame().PreTranslateMessage(&msg));
}

// A click on the button that opened the menu closes it, and is not left to
// the button, which would open the menu again.
TEST_F(FrameRoutingPopupTest, AClickOnTheOpeningButtonClosesTheMenu) {
  m_button->m_rect = CRect(2, 2, 60, 24);
  MSG msg = MessageAt(m_bar, WM_LBUTTONDOWN, m_button->m_rect.CenterPoint(), MK_LBUTTON);
  EXPECT_TRUE(m_holder.frame().PreTranslateMessage(&msg));
  EXPECT_FALSE(::IsWindow(m_menuHandle));
}

// A click away from the menu closes it. It is kept from a view, which
// would act on it as on a click of its own; any other window takes it. A
// window the menu shows in place of an item takes the mouse as the menu
// does, and a click there closes the menu, even one that stays open.
TEST_F(FrameRoutingPopupTest, AClickAwayClosesTheMenuAndIsKeptOnlyFromAView) {
  const struct {
    const char* what;
    BOOL stayOpen;
    BOOL inPlace;
    CWnd* window;
    BOOL moveSwallowed;
    BOOL clickKept;
  } cases[] = {{"over a view", FALSE, FALSE, m_view, TRUE, TRUE},
               {"over another window", FALSE, FALSE, &m_pane, TRUE, FALSE},
               {"over the menu's in-place window", TRUE, TRUE, m_view, FALSE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReopenMenu(c.stayOpen ? new StayOpenMenu : new CDovoPopupMenu);
    if (c.inPlace) m_menu->m_hInPlaceWnd = c.window->GetSafeHwnd();
    EXPECT_EQ(MoveOver(*c.window), c.moveSwallowed);
    EXPECT_EQ(Click(*c.window, WM_LBUTTONDOWN, CenterOf(*c.window)), c.clickKept);
    EXPECT_FALSE(::IsWindow(m_menuHandle)) << "closed";
  }
}

// A menu that stays open may leave right clicks on its button to the button.
TEST_F(FrameRoutingPopupTest, RightClicksOnTheButtonOfAnOpenMenuGoOnWhenItSaysSo) {
  m_button->m_rect = CRect(2, 2, 60, 24);
  const struct {
    const char* what;
    UINT message;
    BOOL passRightClicks;
    BOOL kept;
  } cases[] = {{"right press, passed", WM_RBUTTONDOWN, TRUE, FALSE},
               {"right release, passed", WM_RBUTTONUP, TRUE, FALSE},
               {"left press", WM_LBUTTONDOWN, TRUE, TRUE},
               {"right press, kept", WM_RBUTTONDOWN, FALSE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReopenMenu(new StayOpenMenu);
    m_menu->m_bPassRightClicks = c.passRightClicks;
    EXPECT_EQ(Click(m_bar, c.message, m_button->m_rect.CenterPoint()), c.kept);
    EXPECT_TRUE(::IsWindow(m_menuHandle)) << "still open";
  }
}

// A menu whose text box keeps the keyboard closes once the focus is
// elsewhere, at the next key or turn of the wheel, which go on.
TEST_F(FrameRoutingPopupTest, AMenuThatKeepsTheKeyboardClosesWhenTheFocusIsElsewhere) {
  const struct {
    const char* what;
    UINT message;
    BOOL kept;
  } cases[] = {{"a key", WM_KEYDOWN, FALSE}, {"the wheel", WM_MOUSEWHEEL, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReopenMenu(new TypingMenu);
    m_holder.frame().SetFocus();
    MSG msg{m_holder.handle(), c.message, c.message == WM_KEYDOWN ? VK_DOWN : MAKEWPARAM(0, WHEEL_DELTA), 0, 0, {0, 0}};
    EXPECT_EQ(m_holder.frame().PreTranslateMessage(&msg), c.kept);
    EXPECT_FALSE(::IsWindow(m_menuHandle)) << "closed";
  }
}

// While a menu is up, the releases of system keys are the menu's.
TEST_F(FrameRoutingPopupTest, SystemKeyReleasesBelongToTheMenuShownLast) {
  MSG release{m_holder.handle(), WM_SYSKEYUP, 'F', 1 << 29, 0, {0, 0}};
  EXPECT_TRUE(m_holder.frame().PreTranslateMessage(&release));
  m_menu->SendMessage(WM_CLOSE);
  EXPECT_FALSE(m_holder.frame().PreTranslateMessage(&release));
}

// The open menu takes the keys the frame gets; Alt closes it.
TEST_F(FrameRoutingPopupTest, TheOpenMenuTakesTheKeysAndAltClosesIt) {
  m_holder.frame().SetFocus();
  MSG down{m_holder.handle(), WM_KEYDOWN, VK_DOWN, 0, 0, {0, 0}};
  EXPECT_TRUE(m_holder.frame().PreTranslateMessage(&down));
  EXPECT_EQ(m_menu->GetMenuBar()->m_iHighlighted, 0);
  MSG alt{m_holder.handle(), WM_SYSKEYDOWN, VK_MENU, 1 << 29, 0, {0, 0}};
  EXPECT_TRUE(m_holder.frame().PreTranslateMessage(&alt));
  EXPECT_FALSE(::IsWindow(m_menuHandle));
}

// A workspace may send the wheel to the window under the mouse, rather than
// to the one with the focus.
class FrameRoutingWheelTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    CDovoFrameWnd& frame = m_holder.frame();
    ASSERT_TRUE(m_pane.Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, 1));
    ASSERT_TRUE(m_focused.Create(nullptr, L"Focused", WS_CHILD | WS_VISIBLE, CRect(250, 0, 450, 100), &frame, 2));
    m_focused.SetFocus();
    CPoint cursor = CenterOf(m_pane);
    m_pane.ClientToScreen(&cursor);
    m_seam.setCursorPos(cursor);
  }

  wintest::InputSeam m_seam;
  FrameHolder m_holder;
  NotingChild m_pane;
  NotingChild m_focused;
};

TEST_F(FrameRoutingWheelTest, TheWheelGoesUnderTheMouseOnlyWhenTheWorkspaceSaysSo) {
  for (const BOOL routing : {TRUE, FALSE}) {
    SCOPED_TRACE(routing ? "routing on" : "routing off");
    CDovoWorkspace workspace;
    workspace.m_bMouseWheelRouting = routing;
    m_pane.m_messages.clear();
    MSG msg = MessageAt(m_focused, WM_MOUSEWHEEL, CPoint(0, 0), MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_EQ(m_holder.frame().PreTranslateMessage(&msg), routing);
    const auto wheels = std::count(m_pane.m_messages.begin(), m_pane.m_messages.end(), WM_MOUSEWHEEL);
    EXPECT_EQ(wheels, routing ? 1 : 0);
  }
}

// A look that draws the frames' captions itself.
class CaptionLook : public wintest::RecordingLook {
 public:
  BOOL IsOwnerDrawCaption() override { return TRUE; }
};

// The state of a system menu item: TRUE when grayed.
BOOL IsGrayed(CWnd& frame, UINT command) {
  return (frame.GetSystemMenu(FALSE)->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// A right click on a caption the look draws shows the frame's system menu,
// which the system would not show for a caption it does not know.
TEST(FrameRoutingCaptionTest, ARightClickOnTheDrawnCaptionShowsTheSystemMenu) {
  const struct {
    const char* what;
    int show;
    BOOL maximizeGrayed;
    BOOL restoreGrayed;
  } cases[] = {{"maximized", SW_MAXIMIZE, TRUE, FALSE}, {"normal", SW_RESTORE, FALSE, TRUE}};
  CaptionLook look;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameHolder holder;
    routingtest::NotingFrame& frame = holder.frame();
    frame.m_hit = HTCAPTION;
    frame.ShowWindow(c.show);
    CRect window;
    frame.GetWindowRect(window);
    const CPoint onCaption(window.CenterPoint().x, window.top + 10);
    BOOL maximizeGrayed = FALSE;
    BOOL restoreGrayed = FALSE;
    const auto pickMinimize = wintest::ModalDriver::pickMenuCommand(SC_MINIMIZE);
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::menu, [&](HWND menu) {
      maximizeGrayed = IsGrayed(frame, SC_MAXIMIZE);
      restoreGrayed = IsGrayed(frame, SC_RESTORE);
      pickMinimize(menu);
    });
    MSG msg{holder.handle(), WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(onCaption.x, onCaption.y), 0, {0, 0}};
    EXPECT_TRUE(frame.PreTranslateMessage(&msg));
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(maximizeGrayed, c.maximizeGrayed);
    EXPECT_EQ(restoreGrayed, c.restoreGrayed);
    EXPECT_EQ(frame.m_systemCommands, std::vector<UINT>{SC_MINIMIZE});
  }
}

// Off the caption, or with the system's own caption, the click is the system's.
TEST(FrameRoutingCaptionTest, OtherRightClicksGoOn) {
  FrameHolder holder;
  routingtest::NotingFrame& frame = holder.frame();
  CRect window;
  frame.GetWindowRect(window);
  MSG msg{holder.handle(), WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(window.left + 40, window.top + 10), 0, {0, 0}};
  frame.m_hit = HTCAPTION;
  EXPECT_FALSE(frame.PreTranslateMessage(&msg)) << "the system's caption";
  CaptionLook look;
  frame.m_hit = HTCLIENT;
  EXPECT_FALSE(frame.PreTranslateMessage(&msg)) << "the client area";
}

}  // namespace
