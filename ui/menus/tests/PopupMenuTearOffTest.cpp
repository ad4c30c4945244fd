/*
 * Tears an open popup menu off into a toolbar and checks where the bar ends up and who still holds
 * it. TearOff reuses a bar that the frame lists under the button's ID or makes a new one, tells
 * the frame, and lets the bar follow the mouse until it is released or the move is cancelled. That
 * move reads the message queue, so a test posts its input before it calls TearOff. Success closes
 * the menu, while a refusal or a cancelled move deletes the new bar and leaves the menu open.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const UINT kTearOffId = 0x9100;

// The "Edit" menu, opened from a button whose sub-menu tears off as bar kTearOffId.
class PopupMenuTearOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_button.m_nTearOffId = kTearOffId;
    // The separator at the end and the tab in the sub-menu's text are there for the test of the
    // bar's contents.
    m_popup = popuptest::OpenMenu(&m_fixture.frame(),
                                  popuptest::MakeMenu({L"Cut", L"-", L">Paste special\tCtrl+V", L"Copy", L"-"}),
                                  CPoint(100, 100), &m_button);
    ASSERT_NE(m_popup, nullptr);
  }
  void TearDown() override {
    // A menu that was torn off has deleted itself and m_popup dangles, so the button's pointer is
    // the one to ask.
    if (m_button.m_pPopupMenu != nullptr) m_button.m_pPopupMenu->DestroyWindow();
  }
  CList<CDovoControlBar*, CDovoControlBar*>& TornOffBars() { return m_fixture.frame().m_Impl.m_listTearOffToolbars; }
  // Input the torn-off bar's move reads once it holds the mouse: it takes
  // every message in turn, whichever window it was posted to.
  void PostInput(UINT message, WPARAM wParam = 0, CPoint client = CPoint(0, 0)) {
    ::PostMessageW(m_popup->GetSafeHwnd(), message, wParam, MAKELPARAM(client.x, client.y));
  }

  // Declared first, so the frame is there before the button and outlives it.
  popuptest::FrameFixture m_fixture;
  CDovoToolbarMenuButton m_button{static_cast<UINT>(-1), nullptr, -1, L"&Edit"};
  CDovoPopupMenu* m_popup = nullptr;
};

TEST_F(PopupMenuTearOffTest, AMenuThatAlreadyFloatsMovesItsBarToTheMouse) {
  CDovoMiniFrameWnd miniFrame;
  ASSERT_TRUE(miniFrame.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Edit", WS_POPUP | WS_VISIBLE,
                                 CRect(300, 200, 400, 240), &m_fixture.frame()));
  auto* bar = new CDovoToolBar;
  ASSERT_TRUE(bar->Create(&miniFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kTearOffId));
  ASSERT_TRUE(bar->IsFloating());
  // The bar has the ID of the button's sub-menu and stands in the frame's list, so TearOff takes
  // this one instead of making another.
  TornOffBars().AddTail(bar);
  // Kept because the menu object is gone after a successful TearOff; its handle can still be
  // tested.
  const HWND popup = m_popup->GetSafeHwnd();
  PostInput(WM_LBUTTONUP);

  EXPECT_TRUE(m_popup->TearOff(CPoint(10, 20)));
  CRect rectFloating;
  miniFrame.GetWindowRect(rectFloating);
  // The menu was opened at (100, 100) and torn at (10, 20) within it, which gives (110, 120) on
  // the screen.
  EXPECT_EQ(rectFloating.TopLeft(), CPoint(110, 120));
  EXPECT_EQ(TornOffBars().GetCount(), 1) << "no second bar";
  EXPECT_EQ(m_fixture.frame().m_tornOff, std::vector<CDovoControlBar*>{bar});
  EXPECT_FALSE(::IsWindow(popup)) << "the bar takes the menu's place";
  // The list is emptied first so that the frame keeps no pointer to the bar deleted below.
  TornOffBars().RemoveAll();
  miniFrame.DestroyWindow();
  delete bar;
}

TEST_F(PopupMenuTearOffTest, ANewBarFloatsInAMiniFrameAtTheMouseAndFollowsItUntilReleased) {
  const HWND popup = m_popup->GetSafeHwnd();
  // The bar's move puts the cursor on the frame's caption, then the mouse
  // goes this far from the bar's client origin and is released.
  const CPoint moved(40, 30);
  // The move has to come before the release, which ends the dragging.
  PostInput(WM_MOUSEMOVE, MK_LBUTTON, moved);
  PostInput(WM_LBUTTONUP);

  EXPECT_TRUE(m_popup->TearOff(CPoint(10, 20)));
  ASSERT_EQ(TornOffBars().GetCount(), 1);
  CDovoControlBar* bar = TornOffBars().GetHead();
  CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame();
  ASSERT_NE(miniFrame, nullptr);
  EXPECT_TRUE(bar->IsFloating());
  EXPECT_TRUE(miniFrame->IsWindowVisible());
  CRect rectFloating;
  miniFrame->GetWindowRect(rectFloating);
  CPoint barOrigin(0, 0);
  bar->ClientToScreen(&barOrigin);
  // Held at its caption's middle, 5 pixels below its top.
  const CSize grip(rectFloating.Width() / 2, 5);
  const CSize barInFrame = barOrigin - rectFloating.TopLeft();
  // With a frame 100 wide and the bar 3 right of and 20 below its corner, the mouse goes to (110 +
  // 3 + 40, 120 + 20 + 30) = (153, 170). Less the grip of (50, 5), the frame's corner is at (103,
  // 165).
  EXPECT_EQ(rectFloating.TopLeft(), CPoint(110, 120) + barInFrame + moved - grip)
      << "the frame went from the point torn at to where the mouse moved";
  // Guards against sizes at which the offsets cancel out and a frame that never moved would pass
  // the check above.
  EXPECT_NE(rectFloating.TopLeft(), CPoint(110, 120));
  EXPECT_EQ(::GetCapture(), nullptr) << "released with the button";
  EXPECT_FALSE(::IsWindow(popup)) << "a kept bar closes the menu";
  TornOffBars().RemoveAll();
  miniFrame->DestroyWindow();
  delete bar;
}

TEST_F(PopupMenuTearOffTest, ADockedBarTornOffAgainFloatsAtTheMouse) {
  auto* bar = new CDovoToolBar;
  ASSERT_TRUE(bar->Create(&m_fixture.frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, kTearOffId));
  bar->EnableDocking(CBRS_ALIGN_ANY);
  // Its parent is the main frame, not a mini frame; TearOff has to give it one.
  ASSERT_FALSE(bar->IsFloating());
  TornOffBars().AddTail(bar);
  // A release without a move before it leaves the frame at the point torn at.
  PostInput(WM_LBUTTONUP);

  EXPECT_TRUE(m_popup->TearOff(CPoint(10, 20)));
  CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame();
  ASSERT_NE(miniFrame, nullptr);
  CRect rectFloating;
  miniFrame->GetWindowRect(rectFloating);
  EXPECT_EQ(rectFloating.TopLeft(), CPoint(110, 120));
  EXPECT_EQ(TornOffBars().GetCount(), 1) << "no second bar";
  ::ReleaseCapture();
  TornOffBars().RemoveAll();
  miniFrame->DestroyWindow();
  delete bar;
}

TEST_F(PopupMenuTearOffTest, ACancelledMoveTakesTheNewBarAwayAndBringsTheMenuBack) {
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
  } cases[] = {{"Esc", WM_KEYDOWN, VK_ESCAPE}, {"right button", WM_RBUTTONDOWN, MK_RBUTTON}};
  // Both cases use the same menu, which works because a cancelled move shows it again instead of
  // closing it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied so that the count below covers this round alone.
    m_fixture.frame().m_tornOffWindows.clear();
    PostInput(c.message, c.wParam);
    EXPECT_FALSE(m_popup->TearOff(CPoint(10, 20)));
    EXPECT_TRUE(TornOffBars().IsEmpty()) << "no deleted bar stays listed";
    ASSERT_EQ(m_fixture.frame().m_tornOffWindows.size(), 1u);
    // The bar object is deleted by now, so the handle the frame noted in OnTearOffMenu is what can
    // be checked.
    EXPECT_FALSE(::IsWindow(m_fixture.frame().m_tornOffWindows[0])) << "the bar is gone";
    EXPECT_TRUE(m_popup->IsWindowVisible()) << "the menu is back";
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

TEST_F(PopupMenuTearOffTest, TheTearOffCaptionTellsWhatDraggingItDoes) {
  CToolTipCtrl& tip = m_popup->m_wndTearOffToolTip;
  ASSERT_NE(tip.GetSafeHwnd(), nullptr);
  EXPECT_EQ(tip.GetToolCount(), 1);
  CToolInfo info;
  ASSERT_TRUE(tip.GetToolInfo(info, m_popup, 1));
  EXPECT_EQ(CString(info.lpszText), L"Drag to make this menu float");
  // The tip belongs to the tear-off caption alone, so its tool has to cover that rectangle.
  EXPECT_EQ(CRect(info.rect), m_popup->m_rectTearOff);
}

TEST_F(PopupMenuTearOffTest, ABarTheFrameRefusesLeavesItsListAndIsGone) {
  // No input is posted here: the refusal comes before the bar starts to follow the mouse.
  m_fixture.frame().m_refuseTearOff = TRUE;
  EXPECT_FALSE(m_popup->TearOff(CPoint(10, 20)));
  ASSERT_EQ(m_fixture.frame().m_tornOffWindows.size(), 1u);
  EXPECT_FALSE(::IsWindow(m_fixture.frame().m_tornOffWindows[0]));
  EXPECT_TRUE(TornOffBars().IsEmpty());
  EXPECT_TRUE(m_popup->IsWindowVisible()) << "the menu stays open";
}

TEST_F(PopupMenuTearOffTest, OnlyASubMenuWithATearOffIdTearsOff) {
  // TearOff reads the ID from the button when called, so clearing it after the menu opened is
  // enough. With 0 it gives up before it asks the frame.
  m_button.m_nTearOffId = 0;
  EXPECT_FALSE(m_popup->TearOff(CPoint(10, 20)));
  EXPECT_TRUE(m_fixture.frame().m_tornOff.empty());
}

TEST_F(PopupMenuTearOffTest, TheBarHoldsTheMenusItemsAsTexts) {
  // Called directly, without a move or a listing in the frame, so the test owns the bar.
  std::unique_ptr<CDovoControlBar> made(m_popup->CreateTearOffBar(&m_fixture.frame(), kTearOffId, L"Edit"));
  auto* bar = dynamic_cast<CDovoToolBar*>(made.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetDlgCtrlID(), static_cast<int>(kTearOffId));
  CString name;
  bar->GetWindowText(name);
  EXPECT_EQ(name, L"Edit");
  std::vector<std::wstring> buttons;
  for (int index = 0; index < bar->GetCount(); ++index) {
    const CDovoToolbarButton* button = bar->GetButton(index);
    buttons.push_back(button->IsSeparator() ? L"-" : std::wstring(button->m_strText));
    if (!button->IsSeparator()) {
      EXPECT_TRUE(button->m_bText && !button->m_bImage);
    }
  }
  EXPECT_EQ(buttons, (std::vector<std::wstring>{L"Cut", L"-", L"Paste special", L"Copy"}))
      << "the last separator is dropped, the sub-menu's text ends at its tab";
  // "Paste special" is third, after "Cut" and the separator, and must still be able to open its
  // sub-menu.
  EXPECT_NE(dynamic_cast<CDovoToolbarMenuButton*>(bar->GetButton(2)), nullptr);
  EXPECT_TRUE((bar->GetBarStyle() & CBRS_SIZE_DYNAMIC) != 0);
  // Ends the window while the object is whole; the unique_ptr then deletes the object.
  bar->DestroyWindow();
}

}  // namespace
