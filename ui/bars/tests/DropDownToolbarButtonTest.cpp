/*
 * Drives a toolbar's drop-down button with real window messages, under a cursor and timers that
 * the test controls, and checks what commands go out, what the popup does, and how the button
 * measures, draws and turns into a menu item. The fixture loads a second toolbar, and addDropDown
 * puts buttons that open it on the bar under test. A press arms a hold timer: a release before it
 * fires sends the button's command, while firing it opens a popup showing the second toolbar's own
 * buttons. After a release the popup goes as messages are pumped, so tests pump before they look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoDropDownFrame.h"
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using wintest::InputSeam;

// The small toolbar resource: commands 101 and 102 around a separator.
constexpr UINT kSmallToolBar = 129;
// The image strip that goes with the toolbar above; the loading test also loads it on its own.
// Command 101 has image 0 and command 102 has image 1.
constexpr UINT kSmallImages = 201;
constexpr UINT kHoldTimer = CDovoDropDownToolbarButton::kHoldTimerId;

// A bar holding a drop-down button for a second toolbar of two commands;
// the popup plays no sound, and the cursor and the timers are the test's.
class DropDownToolbarButtonTest : public bartest::OwnedToolBarTest {
 protected:
  // The base class runs first because the second toolbar is created under its owner window.
  void SetUp() override {
    OwnedToolBarTest::SetUp();
    // Stops here if the seam did not take hold, as the cursor position and the hold timer would
    // then be out of the test's control.
    ASSERT_TRUE(m_seam.installed());
    // The qualified CWnd::Create below passes by any Create of the toolbar class, so the alignment
    // is set by hand, before the window exists.
    m_source.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_source.CWnd::Create(nullptr, L"Colors", WS_CHILD, CRect(0, 40, 100, 70),
                                      CWnd::FromHandle(m_owner->handle()), 0xE801));
    m_source.SetOwner(CWnd::FromHandle(m_owner->handle()));
    ASSERT_TRUE(m_source.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
    // Two commands and the separator: index 0 is command 101, index 1 the separator and index 2
    // command 102. The tests pass these indexes to openAndSlideTo.
    ASSERT_EQ(m_source.GetCount(), 3);
  }
  // The order matters. The held button goes first, as it may have a timer running on the bar. A
  // popup shows the very buttons of m_source, so open popups have to close before m_source's
  // window is destroyed.
  void TearDown() override {
    m_heldButton.reset();
    pumpUntilClosed();
    m_source.DestroyWindow();
    OwnedToolBarTest::TearDown();
    StopMenuSoundThread();
  }

  // Adds the button straight to the bar's list, so its parent and rectangle are set by hand. Each
  // button is 30 wide and 22 high, from y = 1 to 23, and starts where the one before it ended, so
  // several can stand side by side.
  CDovoDropDownToolbarButton& addDropDown(UINT id) {
    auto button = std::make_unique<CDovoDropDownToolbarButton>(L"Colors", &m_source, id);
    button->OnChangeParentWnd(&m_bar);
    button->m_rect = CRect(m_nextLeft, 1, m_nextLeft + 30, 23);
    m_nextLeft += 30;
    // Taken before release() empties the pointer. The bar's list holds a bare pointer and m_owned
    // keeps the button alive, so the reference stays good for the test.
    CDovoDropDownToolbarButton& added = *button;
    m_bar.m_Buttons.AddTail(button.get());
    m_owned.emplace_back(button.release());
    return added;
  }
  // Presses the button with the cursor over it.
  void press(const CDovoToolbarButton& button) {
    const CPoint centre = button.m_rect.CenterPoint();
    // The message carries client coordinates and the cursor is set in screen coordinates, so the
    // same point is needed in both forms.
    CPoint screen = centre;
    m_bar.ClientToScreen(&screen);
    m_seam.setCursorPos(screen);
    send(WM_LBUTTONDOWN, centre, MK_LBUTTON);
  }
  // Presses, waits out the hold and slides onto the popup's button at the index.
  CDovoDropDownToolBar& openAndSlideTo(CDovoDropDownToolbarButton& button, int index) {
    press(button);
    // Fires the pending hold timer at once instead of waiting for it, which opens the popup within
    // this call.
    EXPECT_TRUE(m_seam.fireTimer(m_bar.GetSafeHwnd(), kHoldTimer));
    EXPECT_NE(button.GetPopup(), nullptr);
    CDovoDropDownToolBar& popupBar = button.GetPopup()->GetToolBar();
    const CPoint item = popupBar.GetButton(index)->m_rect.CenterPoint();
    CPoint screen = item;
    popupBar.ClientToScreen(&screen);
    m_seam.setCursorPos(screen);
    // Goes to the popup's bar and not to the first one, with MK_LBUTTON set because the press
    // begun on the button is still held.
    popupBar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    return popupBar;
  }
  // Waits until no button in m_owned has a popup, then handles what is still queued, so that
  // messages left over from the closing do not reach the next step. Buttons of other kinds fail
  // the cast and are passed over.
  void pumpUntilClosed() {
    wintest::pumpMessagesUntil([this] {
      for (const auto& button : m_owned) {
        const auto* dropDown = dynamic_cast<const CDovoDropDownToolbarButton*>(button.get());
        if (dropDown != nullptr && dropDown->GetPopup() != nullptr) return false;
      }
      return true;
    });
    wintest::pumpPendingMessages();
  }

  InputSeam m_seam;
  SilentMenuSounds m_silentSounds;
  CDovoDropDownToolBar m_source;
  // A button in no bar's list, owned here alone so that a test can delete it in the middle of a
  // press. It stays empty in the tests that do not need it.
  std::unique_ptr<CDovoDropDownToolbarButton> m_heldButton;
};

TEST_F(DropDownToolbarButtonTest, AShortClickSendsTheDefaultCommandAndOpensNothing) {
  CDovoDropDownToolbarButton& colors = addDropDown(102);
  press(colors);
  ASSERT_TRUE(m_seam.timerPending(m_bar.GetSafeHwnd(), kHoldTimer));
  EXPECT_EQ(m_seam.timerCalls().back().elapse, 500u);
  EXPECT_EQ(CDovoDropDownToolbarButton::GetPendingButton(), &colors);
  // The release comes while the timer is still pending. It has to end the timer and clear the
  // pending button, or the popup could open after the command had already gone out.
  send(WM_LBUTTONUP, colors.m_rect.CenterPoint());
  EXPECT_FALSE(m_seam.timerPending(m_bar.GetSafeHwnd(), kHoldTimer));
  EXPECT_EQ(CDovoDropDownToolbarButton::GetPendingButton(), nullptr);
  EXPECT_EQ(commands(), std::vector<WPARAM>{102});
  EXPECT_EQ(colors.GetPopup(), nullptr);
}

// The chosen item's command goes out and becomes the button's; the popup
// closes only after the release that chose it has been handled, as the
// popup's toolbar is part of it.
TEST_F(DropDownToolbarButtonTest, TheChosenItemBecomesTheDefaultAndThePopupClosesAfterTheRelease) {
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  CDovoDropDownToolBar& popupBar = openAndSlideTo(colors, 2);
  EXPECT_EQ(popupBar.GetCount(), 3) << "the very buttons of the second toolbar";
  // The pointers are equal: the popup borrows the buttons and does not copy them. So m_source must
  // outlive the popup, and closing the popup must leave the buttons alone, which the count at the
  // end checks.
  EXPECT_EQ(popupBar.GetButton(2), m_source.GetButton(2));
  // The popup's bar has taken the mouse over from the bar that was pressed, so the release that
  // ends the drag belongs to it.
  EXPECT_EQ(::GetCapture(), popupBar.GetSafeHwnd());
  EXPECT_NE(popupBar.GetButton(2)->m_nStyle & TBBS_PRESSED, 0u) << "the item under the held mouse looks pressed";
  // Kept now because GetPopup() is null once the popup has closed, and the handle is then the one
  // way left to ask whether the window is gone.
  const HWND frame = colors.GetPopup()->GetSafeHwnd();
  const CPoint item = popupBar.GetButton(2)->m_rect.CenterPoint();
  popupBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(item.x, item.y));
  EXPECT_TRUE(::IsWindow(frame)) << "closed under the handler of its own bar";
  pumpUntilClosed();
  EXPECT_FALSE(::IsWindow(frame));
  EXPECT_EQ(colors.GetPopup(), nullptr);
  EXPECT_EQ(commands(), std::vector<WPARAM>{102});
  EXPECT_EQ(colors.m_nID, 102u);
  // Image numbers skip separators: buttons 0, 1 and 2 have image 0, none and image 1, so the
  // default image differs from the button's index.
  EXPECT_EQ(colors.GetDefaultImage(), 1) << "the second image: separators take none";
  EXPECT_EQ(m_source.GetCount(), 3) << "the buttons stay with their toolbar";

  // Forgets the command already heard, so the 102 expected below can come from this click alone.
  // It shows that the choice lasts after the popup has gone.
  m_heard.clear();
  press(colors);
  send(WM_LBUTTONUP, colors.m_rect.CenterPoint());
  EXPECT_EQ(commands(), std::vector<WPARAM>{102});
}

TEST_F(DropDownToolbarButtonTest, AReleaseOutsideThePopupClosesItWithoutACommand) {
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  CDovoDropDownToolBar& popupBar = openAndSlideTo(colors, 0);
  // The point lies above and to the left of the popup bar's client area, so it hits no item. The
  // popup must still close, and the button keeps command 101.
  popupBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
  pumpUntilClosed();
  EXPECT_EQ(colors.GetPopup(), nullptr);
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(colors.m_nID, 101u);
}

TEST_F(DropDownToolbarButtonTest, ThePopupClosesWhenTheApplicationLosesTheActivationUnlessCustomizing) {
  const struct {
    BOOL customizing;
    bool openAfter;
  } cases[] = {{FALSE, false}, {TRUE, true}};
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customizing);
    CDovoToolBar::m_bCustomizeMode = c.customizing;
    // Opens the popup directly, with no press or hold, so no mouse capture or timer plays a part
    // in what follows.
    ASSERT_TRUE(colors.DropDownToolbar(nullptr));
    const HWND frame = colors.GetPopup()->GetSafeHwnd();
    ::SendMessage(frame, WM_ACTIVATEAPP, FALSE, 0);
    wintest::pumpPendingMessages();
    EXPECT_EQ(::IsWindow(frame) != FALSE, c.openAfter);
    // The flag is static and would carry over into later cases and tests.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    // In the customizing case the popup is still open and is destroyed by hand; the button must
    // drop its pointer to it in that case too.
    if (::IsWindow(frame)) ::DestroyWindow(frame);
    EXPECT_EQ(colors.GetPopup(), nullptr);
  }
}

TEST_F(DropDownToolbarButtonTest, AButtonWithoutACommandTakesTheFirstButtonsWhenMeasured) {
  CDovoDropDownToolbarButton& colors = addDropDown(0);
  CClientDC dc(&m_bar);
  // An ID of 0 stands for no command yet. Measuring takes over the first button of the second
  // toolbar, command 101 with image 0, and the width has to exceed the 23 passed in.
  const CSize size = colors.OnCalculateSize(&dc, CSize(23, 22), TRUE);
  EXPECT_EQ(colors.m_nID, 101u);
  EXPECT_EQ(colors.GetDefaultImage(), 0);
  EXPECT_GT(size.cx, 23) << "room for the triangle";
}

TEST_F(DropDownToolbarButtonTest, ThePopupStaysInsideTheWorkArea) {
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(::GetMonitorInfo(::MonitorFromWindow(m_host.handle(), MONITOR_DEFAULTTONEAREST), &info));
  const CRect work(info.rcWork);
  CRect host;
  ::GetWindowRect(m_host.handle(), host);
  CRect barOnScreen;
  m_bar.GetWindowRect(barOnScreen);
  // The bar's offset inside the host window. The tests move the host, not the button, so this
  // offset and the button's own place in the bar are subtracted from the wanted screen position.
  const CPoint barInHost(barOnScreen.left - host.left, barOnScreen.top - host.top);
  const struct {
    const char* name;
    CPoint buttonAt;  // screen position of the button's top left corner
    bool right;
    bool bottom;
  } cases[] = {
      {"at the right edge", CPoint(work.right - 10, work.top + 40), true, false},
      {"at the bottom", CPoint(work.left + 40, work.bottom - 30), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first case the 30 wide button starts 10 pixels before the work area's right edge, so
    // it hangs over it. In the second it starts 30 above the bottom and is 22 high, which leaves
    // about 8 pixels below it, too few for the popup.
    const CPoint hostAt(c.buttonAt.x - colors.m_rect.left - barInHost.x,
                        c.buttonAt.y - colors.m_rect.top - barInHost.y);
    ::SetWindowPos(m_host.handle(), nullptr, hostAt.x, hostAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(colors.DropDownToolbar(nullptr));
    CRect popup;
    colors.GetPopup()->GetWindowRect(popup);
    CRect button = colors.m_rect;
    m_bar.ClientToScreen(button);
    // Normally the popup starts one pixel left of the button and right at its bottom edge. At the
    // right edge it is pushed back to end one pixel inside the work area; at the bottom it ends 4
    // pixels above the button's top.
    EXPECT_EQ(c.right ? popup.right : popup.left, c.right ? work.right - 1 : button.left - 1);
    EXPECT_EQ(c.bottom ? popup.bottom : popup.top, c.bottom ? button.top - 4 : button.bottom)
        << "opens above the button at the bottom";
    colors.GetPopup()->DestroyWindow();
    EXPECT_EQ(colors.GetPopup(), nullptr);
  }
}

TEST_F(DropDownToolbarButtonTest, AButtonDeletedWhileHeldLetsItsTimerGo) {
  m_heldButton = std::make_unique<CDovoDropDownToolbarButton>(L"Colors", &m_source, 101);
  m_heldButton->OnChangeParentWnd(&m_bar);
  // Calling OnClick directly arms the timer on the bar's window, though this button is in no list
  // of the bar.
  ASSERT_FALSE(m_heldButton->OnClick(&m_bar, FALSE));
  ASSERT_TRUE(m_seam.timerPending(m_bar.GetSafeHwnd(), kHoldTimer));
  // The timer belongs to the bar's window and the pending button is static, so both would outlive
  // the button, and a later tick would reach a deleted object, if its destruction did not clear
  // them.
  m_heldButton.reset();
  EXPECT_FALSE(m_seam.timerPending(m_bar.GetSafeHwnd(), kHoldTimer));
  EXPECT_EQ(CDovoDropDownToolbarButton::GetPendingButton(), nullptr);
}

TEST_F(DropDownToolbarButtonTest, TheDropDownToolbarAlwaysLoadsLocked) {
  const struct {
    const char* name;
    // Both loaders pass FALSE as the fourth argument and take a plain toolbar reference, so the
    // locking has to come from the drop-down toolbar class itself.
    BOOL (*load)(CDovoToolBar&);
  } loads[] = {
      {"toolbar", [](CDovoToolBar& bar) { return bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages); }},
      {"bitmap", [](CDovoToolBar& bar) { return bar.LoadBitmap(kSmallImages, 0, 0, FALSE); }},
  };
  for (const auto& load : loads) {
    SCOPED_TRACE(load.name);
    // The shared images are static and may hold what earlier bars loaded. Emptied first, a count
    // of 0 afterwards proves that this load added nothing to them.
    CDovoToolBar::SharedImages().normal.Clear();
    CDovoDropDownToolBar bar;
    ASSERT_TRUE(load.load(bar));
    EXPECT_TRUE(bar.IsLocked());
    EXPECT_GT(bar.m_lockedImages.normal.GetCount(), 0);
    EXPECT_EQ(CDovoToolBar::SharedImages().normal.GetCount(), 0) << "the shared images stay untouched";
  }
}

// The button shows its default command's image from the second toolbar's
// own strip, and the triangle in its bottom right corner.
TEST_F(DropDownToolbarButtonTest, TheButtonShowsItsDefaultCommandsImageAndATriangle) {
  const COLORREF kRed = RGB(200, 30, 30);
  const COLORREF kGreen = RGB(30, 160, 40);
  CDovoDropDownToolbarButton& colors = addDropDown(102);
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const wintest::MemoryCanvas shown = wintest::renderClient(m_bar.GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/drop-down-toolbar-button.png");
  const CRect button = colors.m_rect;
  EXPECT_GT(shown.countPixels(kGreen, button), 0) << "the second command's image";
  EXPECT_EQ(shown.countPixels(kRed, button), 0);
  // The 8 by 8 pixels at the bottom right, kept small so that text-coloured pixels elsewhere on
  // the button do not count as the triangle.
  const CRect corner(button.right - 8, button.bottom - 8, button.right, button.bottom);
  EXPECT_GT(shown.countPixels(dovoGlobalData.m_colorBtnText, corner), 0) << "the triangle";
}

// In a menu the button is a sub-menu of the second toolbar's commands.
TEST_F(DropDownToolbarButtonTest, AsAMenuItemTheButtonListsTheToolbarsCommands) {
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  CDovoToolbarMenuButton item;
  ASSERT_TRUE(colors.PrepareMenuItemCopy(item));
  // The item opens a sub-menu, so it carries no command of its own, although the button's command
  // is 101.
  EXPECT_EQ(item.m_nID, 0u);
  EXPECT_EQ(item.m_strText, L"Colors");
  EXPECT_FALSE(item.m_bImage);
  std::vector<UINT> commands;
  for (POSITION position = item.m_subButtons.GetHeadPosition(); position != nullptr;) {
    const auto* sub = static_cast<const CDovoToolbarButton*>(item.m_subButtons.GetNext(position));
    // A separator is noted as 0, which gives 101, 0, 102 and so checks its place between the
    // commands as well.
    commands.push_back(sub->IsSeparator() ? 0 : sub->m_nID);
  }
  EXPECT_EQ(commands, (std::vector<UINT>{101, 0, 102}));

  CDovoDropDownToolbarButton alone(L"Colors", nullptr, 101);
  EXPECT_FALSE(alone.PrepareMenuItemCopy(item)) << "nothing to list without a toolbar";
}

TEST_F(DropDownToolbarButtonTest, AnOpenDropDownToolbarLooksRight) {
  CDovoDropDownToolbarButton& colors = addDropDown(101);
  openAndSlideTo(colors, 2);
  CDovoDropDownFrame* popup = colors.GetPopup();
  // The toolbar is a child window of the popup, so RDW_ALLCHILDREN is needed to have it painted
  // before the capture.
  popup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureWindow(popup->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/drop-down-toolbar.png");
  CRect client;
  popup->GetClientRect(client);
  EXPECT_GT(client.Height(), client.Width()) << "a column under a horizontal bar";
  // Destroyed directly and not through a release, so the item under the held mouse is not chosen.
  popup->DestroyWindow();
}

}  // namespace
