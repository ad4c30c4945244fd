/*
 * Feeds key messages to a calculator that is a child of a plain window, and compares the displayed
 * text, the layout of the keys and the painted display with what is expected. Place creates the
 * bar first and then gives it its size, which the layout follows. Type sends characters as
 * WM_CHAR, while Enter, Delete and the Ctrl keys go as WM_KEYDOWN. Both kinds are sent straight to
 * the window, so no message loop turns a key press into a character.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

// A calculator of its own, as a child of a plain window.
class CalculatorWindowTest : public testing::Test {
 protected:
  CalculatorWindowTest() : m_host(SIZE{320, 340}) {}
  ~CalculatorWindowTest() override {
    if (m_calculator.GetSafeHwnd() != nullptr) m_calculator.DestroyWindow();
    AfxDeleteTempMaps();
  }

  void Place(const CRect& rect) {
    ASSERT_TRUE(m_calculator.Create(CWnd::FromHandle(m_host.handle()), WS_CHILD | WS_VISIBLE | CBRS_TOP, 1));
    m_calculator.MoveWindow(rect);
  }

  // Sends one WM_CHAR for each character with a repeat count of 1. The text should be plain ASCII,
  // as a char is passed on as a character code.
  void Type(const char* text) {
    for (const char* at = text; *at != '\0'; ++at) m_calculator.SendMessage(WM_CHAR, *at, 1);
  }

  std::wstring Shown() const { return m_calculator.GetDisplayText().GetString(); }

  wintest::TestWindow m_host;
  CDovoCalculator m_calculator;
};

TEST_F(CalculatorWindowTest, TypedKeysReachTheEngineAndEnterGivesTheResult) {
  ASSERT_NO_FATAL_FAILURE(Place(CRect(0, 0, 250, 250)));
  // Operations are carried out in the order typed, without precedence: 5+3 is 8, and 8*2 is 16,
  // not 11.
  Type("5+3*2");
  m_calculator.SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(Shown(), L"16");
  // The 1 starts a new number instead of extending the 16. After the division by zero the error
  // stays through the typed 7, until Delete brings back 0.
  Type("1/0");
  m_calculator.SendMessage(WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(Shown(), L"Error");
  Type("7");
  EXPECT_EQ(Shown(), L"Error");
  m_calculator.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_EQ(Shown(), L"0");
}

TEST_F(CalculatorWindowTest, CtrlWithRRecallsTheMemoryAndRAloneInverts) {
  ASSERT_NO_FATAL_FAILURE(Place(CRect(0, 0, 250, 250)));
  Type("4");
  {
    // Ctrl counts as held only while this object lives, so the block has to end before the plain r
    // is typed.
    wintest::HeldKeys ctrl(false, true);
    m_calculator.SendMessage(WM_KEYDOWN, 'P', 1);
  }
  EXPECT_TRUE(m_calculator.HasMemory());
  Type("r");
  EXPECT_EQ(Shown(), L"0.25");
  // A second inversion would turn 0.25 back into 4, so an unchanged 0.25 shows that this key-down
  // did nothing.
  m_calculator.SendMessage(WM_KEYDOWN, 'R', 1);
  EXPECT_EQ(Shown(), L"0.25") << "R without Ctrl is no key-down key";
  {
    wintest::HeldKeys ctrl(false, true);
    m_calculator.SendMessage(WM_KEYDOWN, 'R', 1);
  }
  EXPECT_EQ(Shown(), L"4");
}

TEST_F(CalculatorWindowTest, ExtraKeysAddARowAndASmallClientNarrowsTheMargins) {
  CList<UINT, UINT> extra;
  extra.AddTail(DovoCalculatorKey::kSin);
  extra.AddTail(DovoCalculatorKey::kCos);
  // Given before Place, so the window is created with the extra keys already known. The two keys
  // share one new row, the sixth.
  m_calculator.SetExtraCommandIdList(extra);
  ASSERT_NO_FATAL_FAILURE(Place(CRect(0, 0, 140, 300)));
  EXPECT_EQ(m_calculator.GetRows(), 6);
  const CRect sin = m_calculator.GetKeyRect(DovoCalculatorKey::kSin);
  ASSERT_FALSE(sin.IsRectEmpty());
  // The left edge lies two margins in: 2 for a margin of 1 here, and 6 for a margin of 3 in the
  // wider window below.
  EXPECT_EQ(sin.left, 2) << "margins of 1";
  // The sine key is in the row right under the 0, again two margins away.
  const CRect zero = m_calculator.GetKeyRect(DovoCalculatorKey::kDigit, 0);
  EXPECT_EQ(sin.top - zero.bottom, 2);
  // The height stays at 300, so the wider margins come from the width alone.
  m_calculator.MoveWindow(0, 0, 250, 300);
  EXPECT_EQ(m_calculator.GetKeyRect(DovoCalculatorKey::kSin).left, 6) << "margins of 3";
}

int DifferingPixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b, const CRect& area) {
  int differing = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

TEST_F(CalculatorWindowTest, TheDisplayMarksAMemoryAtItsLeft) {
  ASSERT_NO_FATAL_FAILURE(Place(CRect(0, 0, 250, 250)));
  Type("12.5");
  m_calculator.UpdateWindow();
  const wintest::MemoryCanvas before = wintest::captureClient(m_calculator.GetSafeHwnd());
  {
    wintest::HeldKeys ctrl(false, true);
    m_calculator.SendMessage(WM_KEYDOWN, 'P', 1);
  }
  // Paints the change before the second capture, which would otherwise risk showing the old
  // display.
  m_calculator.UpdateWindow();
  const wintest::MemoryCanvas after = wintest::captureClient(m_calculator.GetSafeHwnd());
  wintest::savePng(after, TEST_OUTPUT_DIR "/calculator.png");
  const CRect display = m_calculator.GetDisplayRect();
  ASSERT_FALSE(display.IsRectEmpty());
  // Compares only the two ends of the display, 20 pixels at the left for the mark and 40 at the
  // right for the last digits.
  const CRect left(display.left, display.top, display.left + 20, display.bottom);
  const CRect right(display.right - 40, display.top, display.right, display.bottom);
  EXPECT_GT(DifferingPixels(before, after, left), 0) << "the M is drawn";
  EXPECT_EQ(DifferingPixels(before, after, right), 0) << "the number stays where it was";
  EXPECT_EQ(Shown(), L"12.5");
}

}  // namespace
