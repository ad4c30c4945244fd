/*
 * Exercises CButtonsList as a child window: selecting by pointer, image index, key and mouse,
 * scrolling by rows, emptying and drawing. Fill creates the list and its buttons, ListParent
 * counts the BN_CLICKED notifications that report a changed selection, and the tests compare the
 * list's own fields with both. The buttons belong to the fixture while the list only points to
 * them, so the list has to let go of them before they are deleted. Scroll positions are in pixels
 * but move in whole rows.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/menus/CButtonsList.h"

namespace {

constexpr UINT kListId = 16508;

// Notes the BN_CLICKED notifications its children send.
class ListParent : public CWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // WM_COMMAND carries the notification code in the high word and the control id in the low
    // word; both must match for a click to count.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kListId) ++m_clicks;
    return CWnd::OnCommand(wParam, lParam);
  }
  int m_clicks = 0;
};

// A list of `count` buttons showing the images of a 16 x 15 strip, one
// colour per image, in a client area the test chooses.
class ButtonsListTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Parent", WS_POPUP | WS_VISIBLE,
                                  CRect(100, 100, 500, 400), nullptr, 0));
    m_images.SetImageSize(CSize(16, 15));
    const COLORREF colours[] = {RGB(0, 128, 0), RGB(0, 0, 192), RGB(192, 96, 0), RGB(128, 0, 128)};
    for (const COLORREF colour : colours) {
      HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, colour);
      m_images.AddImage(bitmap, TRUE);
      ::DeleteObject(bitmap);
    }
  }
  void TearDown() override {
    if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // Creates the list, then gives it the images and the buttons. Images repeat after four, so six
  // buttons show 0, 1, 2, 3, 0, 1, and no button shows an image above 3. It can be called again
  // only after Empty.
  void Fill(int count, CSize client = CSize(160, 120)) {
    CRect rect(10, 10, 10 + client.cx, 10 + client.cy);
    ASSERT_TRUE(m_list.Create(L"Images", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, &m_parent, kListId));
    m_list.SetImages(&m_images);
    for (int index = 0; index < count; ++index) {
      auto button = std::make_unique<CDovoToolbarButton>();
      button->m_iImage = index % 4;
      m_list.AddButton(button.get());
      m_buttons.push_back(std::move(button));
    }
    // Tests count notifications from here, whatever filling the list may have sent.
    m_parent.m_clicks = 0;
  }
  // Back to no list window and no buttons.
  void Empty() {
    if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
    // The list drops its pointers before the next line deletes the buttons they point to.
    m_list.RemoveButtons();
    m_buttons.clear();
  }
  CDovoToolbarButton* Button(int index) { return m_buttons[static_cast<size_t>(index)].get(); }
  void Key(UINT key) { m_list.SendMessage(WM_KEYDOWN, key, 0); }
  // The selection's cell as it is on screen.
  CRect ShownCell() const {
    // A button's m_rect is its place in the whole content and does not change with scrolling; with
    // an offset of 60, a cell whose top is 70 shows at 10. A button must be selected when this is
    // called.
    CRect cell = m_list.m_pSelButton->m_rect;
    cell.OffsetRect(0, -m_list.m_iScrollOffset);
    return cell;
  }
  CRect Client() const {
    CRect client;
    m_list.GetClientRect(client);
    return client;
  }

  ListParent m_parent;
  CDovoToolBarImages m_images;
  CButtonsList m_list;
  std::vector<std::unique_ptr<CDovoToolbarButton>> m_buttons;
};

TEST_F(ButtonsListTest, EveryNewChoiceIsToldOnceAndTheSameChoiceNever) {
  Fill(6);
  m_list.SelectButton(Button(2));
  EXPECT_EQ(m_parent.m_clicks, 1);
  m_list.SelectButton(Button(2));
  EXPECT_EQ(m_parent.m_clicks, 1) << "reselecting sends nothing";

  // This overload looks for a button by its image index, unlike the calls above, which pass the
  // button itself. An index that no button shows returns FALSE and leaves the selection alone,
  // while -1 clears it and succeeds.
  EXPECT_TRUE(m_list.SelectButton(3));
  EXPECT_EQ(m_list.m_pSelButton, Button(3));
  EXPECT_EQ(m_parent.m_clicks, 2);
  EXPECT_FALSE(m_list.SelectButton(7)) << "no button shows image 7";
  EXPECT_EQ(m_list.m_pSelButton, Button(3));
  EXPECT_EQ(m_parent.m_clicks, 2);

  EXPECT_TRUE(m_list.SelectButton(-1));
  EXPECT_EQ(m_list.m_pSelButton, nullptr);
  EXPECT_EQ(m_parent.m_clicks, 3) << "clearing the selection is told";
  EXPECT_TRUE(m_list.SelectButton(-1));
  EXPECT_EQ(m_parent.m_clicks, 3) << "clearing nothing is not";
}

// A user button is matched by m_iUserImage alone: button 1 still has m_iImage 1, but asking for 1
// finds nothing.
TEST_F(ButtonsListTest, AUserImageButtonIsFoundByItsUserImage) {
  Fill(3);
  Button(1)->m_bUserButton = TRUE;
  Button(1)->m_iUserImage = 9;
  EXPECT_TRUE(m_list.SelectButton(9));
  EXPECT_EQ(m_list.m_pSelButton, Button(1));
  EXPECT_FALSE(m_list.SelectButton(1)) << "its standard image no longer counts";
}

TEST_F(ButtonsListTest, KeysWalkTheButtonsAndStopAtTheEnds) {
  const struct {
    const char* name;
    int count;
    int selected;  // -1 none
    UINT key;
    int expected;  // -1 none
  } cases[] = {
      {"Home on an empty list", 0, -1, VK_HOME, -1},
      {"Down on an empty list", 0, -1, VK_DOWN, -1},
      {"Home", 5, 3, VK_HOME, 0},
      {"End", 5, 1, VK_END, 4},
      {"End without a selection", 5, -1, VK_END, 4},
      {"Right", 5, 1, VK_RIGHT, 2},
      {"Down", 5, 1, VK_DOWN, 2},
      {"Left", 5, 3, VK_LEFT, 2},
      {"Up", 5, 3, VK_UP, 2},
      {"Left at the first", 5, 0, VK_LEFT, 0},
      {"Down at the last", 5, 4, VK_DOWN, 4},
      {"Up without a selection", 5, -1, VK_UP, 0},
      {"Right without a selection", 5, -1, VK_RIGHT, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts with a new list, so neither selection nor scroll offset carries over. On
    // the first pass there is no window yet to destroy.
    Empty();
    Fill(test.count);
    if (test.selected >= 0) m_list.SelectButton(Button(test.selected));
    // Taken after the starting selection, which sends a notification of its own.
    const int clicksBefore = m_parent.m_clicks;
    Key(test.key);
    EXPECT_EQ(m_list.m_pSelButton, test.expected >= 0 ? Button(test.expected) : nullptr);
    // One notification when the key moves the selection and none when it stays: Left at button 0
    // sends nothing, while Up without a selection goes from -1 to 0 and sends one.
    EXPECT_EQ(m_parent.m_clicks - clicksBefore, test.expected != test.selected ? 1 : 0);
  }
}

TEST_F(ButtonsListTest, NoScrollBarWhileEveryRowFits) {
  Fill(5, CSize(200, 120));
  EXPECT_EQ(m_list.m_wndScrollBar.GetSafeHwnd(), nullptr);
  EXPECT_EQ(m_list.m_iScrollTotal, 0);
  EXPECT_EQ(m_list.GetScrollBarCtrl(SB_VERT), nullptr);
}

TEST_F(ButtonsListTest, TheLastRowScrollsFullyIntoViewAndTheFirstBackToTheTop) {
  Fill(40, CSize(160, 100));
  ASSERT_NE(m_list.m_wndScrollBar.GetSafeHwnd(), nullptr);
  ASSERT_GT(m_list.m_iScrollTotal, 0);
  EXPECT_EQ(m_list.GetScrollBarCtrl(SB_VERT), &m_list.m_wndScrollBar);

  m_list.SelectButton(Button(0));
  // Button 0 is selected, so 39 key presses end on button 39, the last of 40.
  for (int step = 1; step < 40; ++step) Key(VK_DOWN);
  ASSERT_EQ(m_list.m_pSelButton, Button(39));
  EXPECT_GT(m_list.m_iScrollOffset, 0);
  EXPECT_GE(ShownCell().top, Client().top);
  EXPECT_LE(ShownCell().bottom, Client().bottom) << "the last row is wholly in view";
  // The scroll bar's thumb and the list's own offset are separate values that have to be kept
  // equal.
  EXPECT_EQ(m_list.m_wndScrollBar.GetScrollPos(), m_list.m_iScrollOffset);

  for (int step = 1; step < 40; ++step) Key(VK_UP);
  ASSERT_EQ(m_list.m_pSelButton, Button(0));
  EXPECT_EQ(m_list.m_iScrollOffset, 0);
  EXPECT_EQ(m_list.m_wndScrollBar.GetScrollPos(), 0);
}

TEST_F(ButtonsListTest, ScrollCommandsMoveByRowsAndStayInRange) {
  Fill(40, CSize(160, 100));
  // The height of one row, the button and the 5 pixels that go with it. The thumb case asks for
  // just over one and a half rows, so it rounds up to two: with a step of 20, position 31 becomes
  // 40.
  const int step = m_list.m_sizeButton.cy + 5;
  const struct {
    const char* name;
    UINT code;
    UINT position;
    int from;
    int expected;  // -1: the largest position
  } cases[] = {
      {"line down", SB_LINEDOWN, 0, 0, step},
      {"line up at the top", SB_LINEUP, 0, 0, 0},
      {"page down", SB_PAGEDOWN, 0, 0, step * m_list.m_iScrollPage},
      {"thumb rounds to a row", SB_THUMBPOSITION, static_cast<UINT>(step + step / 2 + 1), 0, 2 * step},
      {"bottom", SB_BOTTOM, 0, 0, -1},
      {"line down at the bottom", SB_LINEDOWN, 0, -1, -1},
      {"top", SB_TOP, 0, step, 0},
      {"ignored code", SB_ENDSCROLL, 0, step, step},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The offset is set directly, so no case depends on where the one before it ended; -1 stands
    // for the largest offset.
    m_list.m_iScrollOffset = test.from < 0 ? m_list.m_iScrollTotal : test.from;
    // The bar is a child control and not the window's own scroll bar, so its handle goes in
    // lParam.
    m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(test.code, test.position),
                       reinterpret_cast<LPARAM>(m_list.m_wndScrollBar.GetSafeHwnd()));
    EXPECT_EQ(m_list.m_iScrollOffset, test.expected < 0 ? m_list.m_iScrollTotal : test.expected);
  }
}

TEST_F(ButtonsListTest, EmptiedTheListKeepsItsScrollBarWithNothingToScroll) {
  Fill(40, CSize(160, 100));
  m_list.SelectButton(Button(39));
  ASSERT_GT(m_list.m_iScrollOffset, 0);
  const int clicks = m_parent.m_clicks;
  m_list.RemoveButtons();
  EXPECT_EQ(m_list.m_pSelButton, nullptr);
  // Losing the selection counts as a change and is told to the parent like any other.
  EXPECT_EQ(m_parent.m_clicks, clicks + 1);
  EXPECT_TRUE(m_list.m_Buttons.IsEmpty());
  EXPECT_EQ(Button(0)->m_pWndParent, nullptr) << "the buttons leave, not deleted";
  ASSERT_NE(m_list.m_wndScrollBar.GetSafeHwnd(), nullptr);
  int low = -1;
  int high = -1;
  m_list.m_wndScrollBar.GetScrollRange(&low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(m_list.m_iScrollOffset, 0);
}

TEST_F(ButtonsListTest, AClickSelectsTheButtonUnderTheMouseAndEmptySpaceNothing) {
  Fill(3);
  // The three buttons need no scrolling, so a cell's m_rect can be used directly as client
  // coordinates.
  const CPoint onSecond = Button(1)->m_rect.CenterPoint();
  m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onSecond.x, onSecond.y));
  EXPECT_EQ(m_list.m_pSelButton, Button(1));
  EXPECT_EQ(::GetFocus(), m_list.GetSafeHwnd());
  // A point near the lower right corner, below the only row. A click there keeps the selection and
  // sends nothing, so the count stays at the one click on the button.
  const CPoint below = Client().BottomRight() - CSize(30, 5);
  m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(below.x, below.y));
  EXPECT_EQ(m_list.m_pSelButton, Button(1));
  EXPECT_EQ(m_parent.m_clicks, 1);
}

// What a person sees: the enabled list with its selection, and the same
// list disabled.
TEST_F(ButtonsListTest, ADisabledListDrawsNoSelection) {
  Fill(7);
  m_list.SelectButton(Button(2));
  const CPoint inside = Button(2)->m_rect.TopLeft() + CSize(1, 1);
  wintest::MemoryCanvas enabled = wintest::captureClient(m_list.GetSafeHwnd());
  ASSERT_TRUE(enabled.valid());
  EXPECT_TRUE(wintest::savePng(enabled, TEST_OUTPUT_DIR "/buttons-list.png"));
  m_list.EnableWindow(FALSE);
  wintest::MemoryCanvas disabled = wintest::captureClient(m_list.GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(disabled, TEST_OUTPUT_DIR "/buttons-list-disabled.png"));
  EXPECT_NE(enabled.pixel(inside.x, inside.y), disabled.pixel(inside.x, inside.y))
      << "the highlight of the selection goes with the window's enabling";
  // The pixel at (2, 2) lies outside the button cells, so it shows the list's background, which
  // also changes with the enabled state.
  EXPECT_EQ(disabled.pixel(2, 2), ::GetSysColor(COLOR_BTNFACE)) << "a disabled list stands on the button face";
  EXPECT_EQ(enabled.pixel(2, 2), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
