/*
 * Presses a real CDovoMenuButton inside a CommandHost and checks its popup menu, the clicks the
 * host is told of and the result left in m_nMenuResult. A menu runs a modal loop inside the press,
 * so a MenuWatch has to be set up first to act on the menu from within that loop. The fixture owns
 * the menu and lends its handle to the button; create() makes the window, and a test may destroy
 * it and create it again. Other tests cover the keys, the size with the arrow and the arrow's
 * pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoMenuButton.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/controls/tests/InkBounds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

const int kButtonId = 9;
// Both command ids differ from 0, the value m_nMenuResult has when nothing was chosen.
const UINT kFirst = 101;
const UINT kSecond = 102;

// Waits for the next menu the button tracks, notes that it opened and where,
// then acts on it inside its modal loop.
class MenuWatch {
 public:
  explicit MenuWatch(wintest::ModalDriver::Action act, std::function<void()> onMenu = {})
      : m_driver(wintest::ModalDriver::Awaited::menu, [this, act, onMenu](HWND menu) {
          ++m_menusSeen;
          ::GetWindowRect(menu, m_menuRect);
          // Runs before act, because act picks or cancels and so ends the state that onMenu wants
          // to look at. An empty function must be skipped, since calling it would throw.
          if (onMenu) onMenu();
          act(menu);
        }) {}

  int m_menusSeen = 0;
  CRect m_menuRect;

 private:
  // Declared last, so the counter and rectangle its callback writes exist before the driver starts
  // and outlive it.
  wintest::ModalDriver m_driver;
};

class MenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_menu = ::CreatePopupMenu();
    ::AppendMenuW(m_menu, MF_STRING, kFirst, L"Sender");
    ::AppendMenuW(m_menu, MF_STRING, kSecond, L"Subject");
  }
  void TearDown() override {
    // Tests that create the button in a loop have already destroyed it, so the handle may be null
    // here. The window goes before the menu whose handle it holds.
    if (m_button.GetSafeHwnd() != nullptr) m_button.DestroyWindow();
    ::DestroyMenu(m_menu);
    // Frees the temporary wrapper objects MFC makes for window and menu handles. An MFC
    // application does this when idle, but these tests don't run its message loop.
    AfxDeleteTempMaps();
  }

  // May be called again once the window is destroyed. A failed ASSERT in here returns from this
  // helper only, not from the test that called it.
  void create() {
    ASSERT_NE(m_host.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(m_button.Create(L"Add", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(20, 20, 140, 50),
                                &m_host, kButtonId));
    m_button.m_hMenu = m_menu;
  }

  // SendMessage returns when the button has handled the press, so if a menu opens, this returns
  // only after the menu has closed.
  void press(CPoint point) { m_button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
  void release(CPoint point) { m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }

  CRect buttonOnScreen() {
    CRect rect;
    m_button.GetWindowRect(rect);
    return rect;
  }

  // Declared before the button, so the parent is destroyed after its child.
  controltest::CommandHost m_host;
  CDovoMenuButton m_button;
  HMENU m_menu = nullptr;
};

TEST_F(MenuButtonTest, PressOpensTheMenuAndAChoiceIsReportedOnce) {
  create();
  MenuWatch watch(wintest::ModalDriver::pickMenuCommand(kSecond));
  press(CPoint(10, 10));
  EXPECT_EQ(watch.m_menusSeen, 1) << "the menu opened on the press";
  release(CPoint(10, 10));
  // Lets posted messages arrive before the clicks are counted, so that a second report of the same
  // choice would show up.
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_host.clicks(), std::vector<int>{kButtonId});
  EXPECT_EQ(m_button.m_nMenuResult, static_cast<int>(kSecond));
  EXPECT_FALSE(m_button.IsMenuShown());
  const CRect button = buttonOnScreen();
  // The menu hangs from the button's lower left corner, both measured in screen coordinates.
  EXPECT_EQ(watch.m_menuRect.TopLeft(), CPoint(button.left, button.bottom));
}

TEST_F(MenuButtonTest, DismissingTheMenuReportsNothing) {
  create();
  // A leftover result from an earlier choice, so the 0 expected below proves that dismissing the
  // menu clears it.
  m_button.m_nMenuResult = static_cast<int>(kFirst);
  MenuWatch watch(wintest::ModalDriver::cancelMenu());
  press(CPoint(10, 10));
  release(CPoint(10, 10));
  wintest::pumpPendingMessages();
  EXPECT_EQ(watch.m_menusSeen, 1);
  EXPECT_TRUE(m_host.clicks().empty());
  EXPECT_EQ(m_button.m_nMenuResult, 0);
}

TEST_F(MenuButtonTest, MenuToTheRightOpensAtTheTopRightCorner) {
  create();
  m_button.m_bRightArrow = TRUE;
  MenuWatch watch(wintest::ModalDriver::cancelMenu());
  press(CPoint(10, 10));
  const CRect button = buttonOnScreen();
  EXPECT_EQ(watch.m_menuRect.TopLeft(), CPoint(button.right, button.top));
}

TEST_F(MenuButtonTest, SplitModeActsAsAPushButtonLeftOfTheArrow) {
  create();
  m_button.m_bDefaultClick = TRUE;
  m_button.m_nMenuResult = static_cast<int>(kFirst);
  // Already watching during the first press, so a count of 0 afterwards shows that no menu opened
  // left of the arrow.
  MenuWatch watch(wintest::ModalDriver::pickMenuCommand(kFirst));
  press(CPoint(10, 10));
  EXPECT_EQ(watch.m_menusSeen, 0);
  EXPECT_TRUE(m_button.IsPressed());
  // The old result is dropped on the press itself, before the click is reported, so the host can
  // tell a plain click from a menu choice.
  EXPECT_EQ(m_button.m_nMenuResult, 0);
  release(CPoint(10, 10));
  EXPECT_EQ(m_host.clicks(), std::vector<int>{kButtonId});
  EXPECT_EQ(m_button.m_nMenuResult, 0);

  // Forgets the plain click, so the next check counts only what the arrow reports.
  m_host.m_commands.clear();
  CRect client;
  m_button.GetClientRect(client);
  // Three pixels in from the right edge, at half height, which falls on the arrow part.
  const CPoint onArrow(client.right - 3, client.CenterPoint().y);
  press(onArrow);
  release(onArrow);
  EXPECT_EQ(watch.m_menusSeen, 1);
  EXPECT_EQ(m_host.clicks(), std::vector<int>{kButtonId});
  EXPECT_EQ(m_button.m_nMenuResult, static_cast<int>(kFirst));
}

// While its menu is open the button is busy, and looks pressed when asked to.
TEST_F(MenuButtonTest, StaysPressedWhileTheMenuIsOpenOnlyWhenAsked) {
  for (const BOOL stayPressed : {TRUE, FALSE}) {
    SCOPED_TRACE(stayPressed ? "stays pressed" : "does not stay pressed");
    create();
    m_button.m_bStayPressed = stayPressed;
    BOOL shownWhileOpen = FALSE;
    BOOL pressedWhileOpen = FALSE;
    // The two states have to be read while the menu is open, because both are FALSE again by the
    // time press() returns.
    MenuWatch watch(wintest::ModalDriver::cancelMenu(), [&] {
      shownWhileOpen = m_button.IsMenuShown();
      pressedWhileOpen = m_button.IsPressed();
    });
    press(CPoint(10, 10));
    release(CPoint(10, 10));
    // If no menu was seen, the callback never ran and the two flags would say nothing.
    ASSERT_EQ(watch.m_menusSeen, 1);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_EQ(pressedWhileOpen, stayPressed);
    EXPECT_FALSE(m_button.IsMenuShown());
    EXPECT_FALSE(m_button.IsPressed());
    m_button.DestroyWindow();
  }
}

struct KeyCase {
  const char* name;
  WPARAM key;
};

TEST_F(MenuButtonTest, EnterSpaceAndDownOpenTheMenu) {
  const KeyCase cases[] = {{"Enter", VK_RETURN}, {"Space", VK_SPACE}, {"Down", VK_DOWN}};
  create();
  m_button.SetFocus();
  for (const KeyCase& key : cases) {
    SCOPED_TRACE(key.name);
    m_host.m_commands.clear();
    // A new watch for each key, so its count starts at 0 and must reach exactly 1.
    MenuWatch watch(wintest::ModalDriver::pickMenuCommand(kFirst));
    // As the message loop delivers a key: the window's pre-translation first.
    MSG msg = {m_button.GetSafeHwnd(), WM_KEYDOWN, key.key, 1, 0, {0, 0}};
    // A key that the pre-translation consumes must not be sent as well, or it would be handled
    // twice.
    if (!m_button.PreTranslateMessage(&msg)) m_button.SendMessage(WM_KEYDOWN, key.key, 1);
    EXPECT_EQ(watch.m_menusSeen, 1);
    EXPECT_EQ(m_host.clicks(), std::vector<int>{kButtonId});
    EXPECT_EQ(m_button.m_nMenuResult, static_cast<int>(kFirst));
  }
}

TEST_F(MenuButtonTest, SizeOnlyRequestAddsTheArrowAndLeavesTheWindow) {
  create();
  CDovoButton plain;
  // A plain button with the same caption and parent gives the size to compare with. It is never
  // shown, as only its measurements count.
  ASSERT_TRUE(plain.Create(L"Add", WS_CHILD | BS_PUSHBUTTON, CRect(20, 60, 140, 90), &m_host, 10));
  const CSize plainSize = plain.SizeToContent(TRUE);
  const CRect before = buttonOnScreen();
  // TRUE asks only for the size, so the window must stay where it was. The later call without an
  // argument does resize it.
  const CSize size = m_button.SizeToContent(TRUE);
  // The arrow adds the width of one glyph and leaves the height alone.
  EXPECT_EQ(size, CSize(plainSize.cx + CDovoGlyphImages::Size().cx, plainSize.cy));
  EXPECT_EQ(buttonOnScreen(), before);
  m_button.SizeToContent();
  EXPECT_EQ(buttonOnScreen().Size(), size);
  plain.DestroyWindow();
}

struct ArrowCase {
  const char* name;
  BOOL rightArrow;
  BOOL enabled;
  // Whether the arrow's black box is wider than high: true for one pointing down, false for one
  // pointing right.
  bool wide;
};

// The arrow at the right end says where the menu opens; a disabled button greys it.
TEST_F(MenuButtonTest, ArrowPointsWhereTheMenuOpens) {
  const ArrowCase cases[] = {
      {"down", FALSE, TRUE, true},
      {"right", TRUE, TRUE, false},
      {"disabled", FALSE, FALSE, true},
  };
  for (const ArrowCase& arrow : cases) {
    SCOPED_TRACE(arrow.name);
    create();
    m_button.m_bRightArrow = arrow.rightArrow;
    m_button.EnableWindow(arrow.enabled);
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_button.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    // Inside the borders, right of the text.
    const int arrowWidth = CDovoGlyphImages::Size().cx + 10;
    // Three pixels are cut off at the top, right and bottom, so that dark border lines don't count
    // as part of the arrow.
    const RECT arrowPart = {canvas.size().cx - arrowWidth, 3, canvas.size().cx - 3, canvas.size().cy - 3};
    const RECT black = controltest::inkBounds(canvas, RGB(0, 0, 0), arrowPart);
    if (!arrow.enabled) {
      EXPECT_EQ(black.right - black.left, 0) << "no black arrow on a disabled button";
      const int area = (arrowPart.right - arrowPart.left) * (arrowPart.bottom - arrowPart.top);
      // Fewer face-coloured pixels than the area holds means something was drawn there, and the
      // check above rules out black.
      EXPECT_LT(canvas.countPixels(dovoGlobalData.m_colorFace, arrowPart), area) << "a grey arrow is drawn";
    } else {
      const int width = black.right - black.left;
      const int height = black.bottom - black.top;
      ASSERT_GT(width * height, 0) << "an arrow is drawn";
      EXPECT_EQ(width > height, arrow.wide) << width << " x " << height;
    }
    m_button.DestroyWindow();
  }
}

}  // namespace
