#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoPrintPreviewToolBar.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using routingtest::FrameHolder;

constexpr UINT kDeleteCommand = 0xE120;
constexpr UINT kFolderCombo = 350;
// The system key message context: Alt is down.
constexpr LPARAM kAltDown = 1 << 29;

MSG KeyMessage(HWND window, UINT message, WPARAM key, LPARAM keyData = 0) {
  return MSG{window, message, key, keyData, 0, {0, 0}};
}

// A toolbar that notes the button presses it gets instead of acting on them.
class PressNotingToolBar : public CDovoToolBar {
 public:
  std::vector<CPoint> m_presses;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_LBUTTONDOWN) return CDovoToolBar::WindowProc(message, wParam, lParam);
    m_presses.emplace_back(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    return 0;
  }
};

// A frame whose Delete key is a shortcut, with a toolbar holding a combo box.
class FrameRoutingAcceleratorTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    ACCEL deleteKey{FVIRTKEY, VK_DELETE, kDeleteCommand};
    // The frame destroys its table.
    m_holder.frame().m_hAccelTable = ::CreateAcceleratorTableW(&deleteKey, 1);
    ASSERT_TRUE(m_bar.Create(&m_holder.frame()));
    m_combo = new CDovoToolbarComboBoxButton(kFolderCombo, -1, CBS_DROPDOWN, 120);
    m_bar.InsertButton(m_combo);
    ASSERT_NE(m_combo->GetHwnd(), nullptr);
    ::ShowWindow(m_combo->GetHwnd(), SW_SHOW);
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  wintest::InputSeam m_seam;
  FrameHolder m_holder;
  PressNotingToolBar m_bar;
  CDovoToolbarComboBoxButton* m_combo = nullptr;  // the bar's
};

// Delete typed into the combo box deletes text there, not the selection.
TEST_F(FrameRoutingAcceleratorTest, AKeyTypedIntoAToolbarComboIsNoShortcut) {
  const struct {
    const char* focus;
    BOOL inCombo;
    std::vector<UINT> commands;
  } cases[] = {{"the frame", FALSE, {kDeleteCommand}}, {"the toolbar's combo box", TRUE, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    m_holder.frame().m_commands.clear();
    if (c.inCombo) {
      ::SetFocus(m_combo->GetHwnd());
    } else {
      m_holder.frame().SetFocus();
    }
    ASSERT_EQ(m_combo->EmbeddedWindowHasFocus(), c.inCombo);
    MSG msg = KeyMessage(::GetFocus(), WM_KEYDOWN, VK_DELETE);
    m_holder.frame().PreTranslateMessage(&msg);
    EXPECT_EQ(m_holder.frame().m_commands, c.commands);
  }
}

// F1 alone asks for help on the frame; with a modifier, or held, it is a
// key like any other.
TEST(FrameRoutingHelpKeyTest, OnlyAPlainF1IsTheHelpKey) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  const struct {
    const char* what;
    UINT message;
    WPARAM key;
    LPARAM keyData;
    int modifier;
    BOOL plain;
  } cases[] = {{"F1", WM_KEYDOWN, VK_F1, 0, 0, TRUE},
               {"F1 held down", WM_KEYDOWN, VK_F1, 1 << 30, 0, FALSE},
               {"Ctrl+F1", WM_KEYDOWN, VK_F1, 0, VK_CONTROL, FALSE},
               {"Shift+F1", WM_KEYDOWN, VK_F1, 0, VK_SHIFT, FALSE},
               {"F2", WM_KEYDOWN, VK_F2, 0, 0, FALSE},
               {"F1 released", WM_KEYUP, VK_F1, 0, 0, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.modifier != 0) seam.press(c.modifier);
    const MSG msg = KeyMessage(nullptr, c.message, c.key, c.keyData);
    EXPECT_EQ(CDovoFrameImpl::IsPlainF1(&msg), c.plain);
    if (c.modifier != 0) seam.release(c.modifier);
  }
}

// A button that counts the times it is told to leave its pressed or dropped mode.
class CancelCountingButton : public CDovoToolbarButton {
 public:
  CancelCountingButton() : CDovoToolbarButton(300, -1, L"Send") {}
  void OnCancelMode() override { ++m_cancels; }
  int m_cancels = 0;
};

// Alt pressed with no menu open ends what the toolbar buttons were doing.
TEST_F(FrameRoutingAcceleratorTest, AltEndsTheToolbarButtonsModes) {
  auto* button = new CancelCountingButton;
  m_bar.InsertButton(button);
  const int before = button->m_cancels;
  MSG msg = KeyMessage(m_holder.handle(), WM_SYSKEYDOWN, VK_MENU, kAltDown);
  m_holder.frame().PreTranslateMessage(&msg);
  EXPECT_EQ(button->m_cancels, before + 1);
}

// A slider between panes that counts the times its drag is cancelled.
class CancelCountingSlider : public CDovoSlider {
 public:
  int m_cancels = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CANCELMODE) ++m_cancels;
    return CDovoSlider::WindowProc(message, wParam, lParam);
  }
};

// Escape while a slider is dragged ends the drag, and goes no further.
TEST(FrameRoutingEscapeTest, EscapeCancelsTheDragOfASlider) {
  FrameHolder holder;
  CancelCountingSlider slider;
  ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 300, 104), &holder.frame(), 1234));
  for (const BOOL dragging : {FALSE, TRUE}) {
    SCOPED_TRACE(dragging ? "dragging" : "not dragging");
    if (dragging) slider.SetCapture();
    slider.m_cancels = 0;
    MSG msg = KeyMessage(holder.handle(), WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(holder.frame().PreTranslateMessage(&msg), dragging);
    EXPECT_EQ(slider.m_cancels, dragging ? 1 : 0);
  }
  ::ReleaseCapture();
  slider.DestroyWindow();
}

// Alt and a press on the combo box take hold of its button, to move it,
// rather than of the combo box.
TEST_F(FrameRoutingAcceleratorTest, AltAndAPressOnAToolbarControlReachTheToolbar) {
  const CPoint inCombo(4, 4);
  CPoint onBar = inCombo;
  ::ClientToScreen(m_combo->GetHwnd(), &onBar);
  m_bar.ScreenToClient(&onBar);
  m_combo->m_rect = CRect(onBar - CSize(4, 4), CSize(120, 22));
  for (const BOOL alt : {FALSE, TRUE}) {
    SCOPED_TRACE(alt ? "Alt held" : "alone");
    if (alt) m_seam.press(VK_MENU);
    m_bar.m_presses.clear();
    MSG msg{m_combo->GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inCombo.x, inCombo.y), 0, {0, 0}};
    EXPECT_EQ(m_holder.frame().PreTranslateMessage(&msg), alt);
    const std::vector<CPoint> expected = alt ? std::vector<CPoint>{onBar} : std::vector<CPoint>{};
    EXPECT_EQ(m_bar.m_presses, expected);
  }
  m_seam.release(VK_MENU);
}

// A frame with a menu bar in place of its Windows menu.
class FrameRoutingMenuBarTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, 32863, L"&Open");
    m_menu = ::CreateMenu();
    ::AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    ::AppendMenuW(m_menu, MF_STRING, 32870, L"&Now");
    ::SetMenu(m_holder.handle(), m_menu);
    ASSERT_TRUE(m_bar.Create(&m_holder.frame()));
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_holder.frame().SetFocus();
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    wintest::pumpPendingMessages();
    if (m_bar.GetMenu() != m_menu) ::DestroyMenu(m_menu);
    dovoGlobalData.m_isWin8Plus = m_win8;
  }
  BOOL ReleaseKey(WPARAM key, LPARAM keyData) {
    MSG msg = KeyMessage(::GetFocus(), WM_SYSKEYUP, key, keyData);
    return m_holder.frame().PreTranslateMessage(&msg);
  }

  wintest::InputSeam m_seam;
  FrameHolder m_holder;
  HMENU m_menu = nullptr;
  CDovoMenuBar m_bar;
  const BOOL m_win8 = dovoGlobalData.m_isWin8Plus;
};

// Alt pressed and released alone takes the keyboard to the menu bar, with
// its first title lit; the next release, or F10, gives it back.
TEST_F(FrameRoutingMenuBarTest, AltReleasedAloneTogglesTheMenuBarsKeyboardMode) {
  dovoGlobalData.m_isWin8Plus = FALSE;
  EXPECT_TRUE(ReleaseKey(VK_MENU, kAltDown));
  EXPECT_EQ(CWnd::GetFocus(), &m_bar);
  EXPECT_EQ(m_bar.m_iHighlighted, 0);
  EXPECT_TRUE(ReleaseKey(VK_MENU, kAltDown));
  EXPECT_EQ(::GetFocus(), m_holder.handle());

  m_bar.SetFocus();
  EXPECT_TRUE(ReleaseKey(VK_F10, 0));
  EXPECT_EQ(::GetFocus(), m_holder.handle());
}

// The release comes without Alt's context, or the system opens the menu
// bar itself: the bar is left alone.
TEST_F(FrameRoutingMenuBarTest, AQuietReleaseLeavesTheFocus) {
  const struct {
    const char* what;
    BOOL win8;
    WPARAM key;
    LPARAM keyData;
  } cases[] = {{"Alt on a system that opens menus itself", TRUE, VK_MENU, kAltDown},
               {"F10 alone", FALSE, VK_F10, 0},
               {"Alt without its context", FALSE, VK_MENU, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dovoGlobalData.m_isWin8Plus = c.win8;
    m_holder.frame().SetFocus();
    EXPECT_TRUE(ReleaseKey(c.key, c.keyData));
    EXPECT_EQ(::GetFocus(), m_holder.handle());
  }
}

// An auto-hidden menu bar comes up on Alt, or on Alt and a title's access
// key, except in full screen, which keeps the screen to the content.
TEST_F(FrameRoutingMenuBarTest, AnAutoHiddenMenuBarComesUpOnAltOutsideFullScreen) {
  dovoGlobalData.m_isWin8Plus = FALSE;
  CDovoFullScreenImpl& fullScreen = m_holder.frame().m_Impl.m_FullScreen;
  const struct {
    const char* what;
    BOOL fullScreen;
    BOOL byLetter;
  } cases[] = {{"Alt", FALSE, FALSE},
               {"Alt+F", FALSE, TRUE},
               {"Alt in full screen", TRUE, FALSE},
               {"Alt+F in full screen", TRUE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_bar.SetAutoHideMode(TRUE);
    m_bar.m_bTemporarilyShown = FALSE;
    m_holder.frame().SetFocus();
    ASSERT_FALSE(m_bar.IsVisible());
    fullScreen.m_bFullScreen = c.fullScreen;
    if (c.byLetter) {
      m_holder.frame().m_Impl.RouteAltLetter('F');
    } else {
      ReleaseKey(VK_MENU, kAltDown);
    }
    EXPECT_EQ(m_bar.IsVisible(), !c.fullScreen);
    EXPECT_EQ(m_bar.m_bTemporarilyShown, !c.fullScreen);
    if (!c.byLetter) {
      EXPECT_EQ(CWnd::GetFocus() == &m_bar, !c.fullScreen);
    }
    if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
    m_bar.SetAutoHideMode(FALSE);
  }
  fullScreen.m_bFullScreen = FALSE;
}

// Alt and a title's access key open the title's menu, except in print
// preview, which shows no menu bar.
TEST_F(FrameRoutingMenuBarTest, AltAndALetterOpenTheMenuOfThatTitle) {
  m_seam.press(VK_MENU);
  for (const BOOL preview : {FALSE, TRUE}) {
    SCOPED_TRACE(preview ? "print preview" : "normal");
    m_holder.frame().GetDockManager()->m_bPrintPreviewMode = preview;
    MSG msg = KeyMessage(m_holder.handle(), WM_SYSKEYDOWN, 'F', kAltDown);
    EXPECT_EQ(m_holder.frame().PreTranslateMessage(&msg), !preview);
    EXPECT_EQ(m_bar.GetDroppedDownMenu() != nullptr, !preview);
    if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
  }
  m_holder.frame().GetDockManager()->m_bPrintPreviewMode = FALSE;
  m_seam.release(VK_MENU);
}

// The frame loses the activation while a menu of the bar is open: the
// bar's title goes out with it.
TEST_F(FrameRoutingMenuBarTest, DeactivationPutsOutTheTitleOfAnOpenMenu) {
  m_seam.press(VK_MENU);
  MSG msg = KeyMessage(m_holder.handle(), WM_SYSKEYDOWN, 'F', kAltDown);
  ASSERT_TRUE(m_holder.frame().PreTranslateMessage(&msg));
  m_seam.release(VK_MENU);
  ASSERT_EQ(m_bar.m_iHighlighted, 0);
  m_holder.frame().m_Impl.OnFrameDeactivated();
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
}

// A click elsewhere ends the menu bar's keyboard mode.
TEST_F(FrameRoutingMenuBarTest, AClickAwayFromTheMenuBarPutsOutItsTitle) {
  m_bar.SetFocus();
  ASSERT_EQ(m_bar.m_iHighlighted, 0);
  MSG msg{m_holder.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200), 0, {0, 0}};
  EXPECT_FALSE(m_holder.frame().PreTranslateMessage(&msg));
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
}

// Other keys, and frames without a menu bar, go on to the system.
TEST_F(FrameRoutingMenuBarTest, OtherSystemKeysAreNotTaken) {
  dovoGlobalData.m_isWin8Plus = FALSE;
  EXPECT_FALSE(ReleaseKey('F', kAltDown));
  m_bar.DestroyWindow();
  EXPECT_FALSE(ReleaseKey(VK_MENU, kAltDown));
}

// A bar of the given kind that takes every letter it is offered, noting it.
template <typename Bar>
class LetterTakingBar : public Bar {
 public:
  BOOL ProcessMnemonic(UINT character) override {
    m_letters.push_back(character);
    return TRUE;
  }
  std::vector<UINT> m_letters;
};

// Print preview hides the frame's own bars behind it: Alt and a letter go
// to the preview's bar only.
TEST(FrameRoutingPreviewTest, AltAndALetterInPrintPreviewReachOnlyThePreviewBar) {
  FrameHolder holder;
  CDovoFrameWnd& frame = holder.frame();
  LetterTakingBar<CDovoToolBar> own;
  LetterTakingBar<CDovoPrintPreviewToolBar> preview;
  ASSERT_TRUE(own.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE901));
  ASSERT_TRUE(preview.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE902));
  own.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  preview.SetWindowPos(nullptr, 0, 30, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  const std::vector<UINT> letter{'P'};
  for (const BOOL inPreview : {FALSE, TRUE}) {
    SCOPED_TRACE(inPreview ? "print preview" : "normal");
    own.m_letters.clear();
    preview.m_letters.clear();
    frame.GetDockManager()->m_bPrintPreviewMode = inPreview;
    EXPECT_TRUE(frame.m_Impl.RouteAltLetter('P'));
    EXPECT_EQ(own.m_letters, inPreview ? std::vector<UINT>{} : letter);
    EXPECT_EQ(preview.m_letters, inPreview ? letter : std::vector<UINT>{});
  }
  frame.GetDockManager()->m_bPrintPreviewMode = FALSE;
  own.DestroyWindow();
  preview.DestroyWindow();
}

}  // namespace
