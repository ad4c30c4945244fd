/*
 * Opens a popup menu from a floating frame's pushed menu button, closes it, and checks what is
 * left behind. A menu told to show its items until closed must release the button and have the
 * frame's caption repainted; an ordinary menu must leave the button pushed. In both cases the
 * process-wide personalized menus flag has to end with the value it had before the menu was made.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using Frame = CDovoMiniFrameWnd;

// A floating frame opens its options menu with every item shown until the
// menu closes, and keeps its menu button pushed meanwhile.
TEST(PopupMenuShowAllUntilClosedTest, ClosingReleasesTheMenuButtonOfTheFloatingFrameThatOpenedIt) {
  const struct {
    const char* what;
    BOOL showAllUntilClosed;
    BOOL pushedAfterClosing;
  } cases[] = {
      {"the frame's options menu", TRUE, FALSE},
      {"a menu that personalizes as usual", FALSE, TRUE},
  };
  popuptest::FrameFixture fixture;
  PopupMenuSettings settings;
  SilentMenuSounds silentSounds;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both delete themselves with their windows.
    auto* miniFrame = new Frame;
    ASSERT_TRUE(miniFrame->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Standard", WS_POPUP | WS_VISIBLE,
                                    CRect(300, 200, 400, 240), &fixture.frame()));
    const HWND frameWindow = miniFrame->GetSafeHwnd();
    CDovoCaptionButton* button = miniFrame->AddButton(Frame::kHitMenu);
    button->m_bPushed = TRUE;
    // Read before ShowAllItemsUntilClosed, so the last check compares with the value from before
    // this menu could change it.
    const BOOL personalized = CDovoMenuBar::m_bRecentlyUsedMenus;
    auto* menu = new CDovoPopupMenu;
    if (c.showAllUntilClosed) menu->ShowAllItemsUntilClosed();
    ASSERT_TRUE(menu->Create(miniFrame, 300, 240, popuptest::MakeMenu({L"&Reset"}), FALSE, TRUE));
    menu->m_bAutoDelete = TRUE;
    wintest::pumpPendingMessages();

    // Recording starts after the pending messages are pumped; otherwise a WM_NCPAINT left from
    // showing the frame or opening the menu could pass for the repaint of the released button.
    wintest::MessageRecorder recorder;
    recorder.watch(frameWindow, wintest::WindowRole::parent);
    menu->SendMessage(WM_CLOSE);
    EXPECT_EQ(button->m_bPushed, c.pushedAfterClosing);
    if (!c.pushedAfterClosing) {
      const auto& messages = recorder.messages();
      EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const wintest::RecordedMessage& m) {
        return m.message == WM_NCPAINT;
      })) << "the caption shows the button released";
    }
    EXPECT_EQ(CDovoMenuBar::m_bRecentlyUsedMenus, personalized) << "personalized menus are back as they were";
    miniFrame->DestroyWindow();
  }
}

}  // namespace
