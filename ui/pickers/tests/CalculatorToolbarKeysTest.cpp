/*
 * Drives a calculator placed as a control in a bare host window with sent mouse and key messages,
 * and checks the button objects on the bar, the status prompts that reach the host and the pixels
 * painted. The tests begin with Create, because the key rectangles and captures come from the
 * created window. Click turns a key's rectangle into a move, a press and a release; the outcome is
 * then read from the display button, which is button 0 of the bar. Prompts travel the other way,
 * from the calculator to the host's message handler, which stores them in m_prompts.
 */
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CCalculatorButton.h"
#include "ui/pickers/CCalculatorDisplay.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

const UINT kControlId = 4321;

// A calculator as a dialog control of a window that keeps the status
// prompts it is asked to show.
class CalculatorToolbarKeysTest : public testing::Test {
 protected:
  CalculatorToolbarKeysTest()
      : m_host(SIZE{320, 320}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
          // The command whose prompt is wanted travels in wParam. Returning 0 ends the message
          // here, so the default procedure does not see it.
          if (message == WM_SETMESSAGESTRING) {
            m_prompts.push_back(static_cast<UINT>(wParam));
            return 0;
          }
          return ::DefWindowProc(window, message, wParam, lParam);
        }) {}
  ~CalculatorToolbarKeysTest() override {
    // The window is destroyed while the calculator and its host are both still whole objects. The
    // check covers a test in which Create failed and left no window.
    if (m_calculator.GetSafeHwnd() != nullptr) m_calculator.DestroyWindow();
    // FromHandle in Create may leave a temporary CWnd for the host in MFC's handle map, so the map
    // is emptied before the host itself goes.
    AfxDeleteTempMaps();
  }

  // A fatal assertion in a helper returns from the helper alone, so the tests wrap this call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void Create() {
    ASSERT_TRUE(m_calculator.CreateControl(CWnd::FromHandle(m_host.handle()), CRect(10, 20, 260, 270), kControlId));
  }

  // The rectangle is in the calculator's client coordinates, as are the points that these mouse
  // messages carry. The move precedes the press, so the bar has seen the pointer over the key by
  // the time the button goes down.
  void Click(const CRect& key) {
    const CPoint at = key.CenterPoint();
    m_calculator.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    m_calculator.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    m_calculator.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }

  CRect Digit(int digit) const { return m_calculator.GetKeyRect(DovoCalculatorKey::kDigit, digit); }
  CRect Key(UINT keyId) const { return m_calculator.GetKeyRect(keyId); }
  // Gives null if button 0 is missing or of another class; the first test asserts that it is not.
  CCalculatorDisplay* Display() const { return dynamic_cast<CCalculatorDisplay*>(m_calculator.GetButton(0)); }

  // Declared before the host, so that it exists before the host's window can send a message and
  // outlives that window.
  std::vector<UINT> m_prompts;
  wintest::TestWindow m_host;
  CDovoCalculator m_calculator;
};

TEST_F(CalculatorToolbarKeysTest, TheDisplayAndTheKeysAreButtonsOfTheBarAndClicksPressThem) {
  ASSERT_NO_FATAL_FAILURE(Create());
  // The display at index 0 and 26 keys at indexes 1 to 26.
  ASSERT_EQ(m_calculator.GetCount(), 27);
  ASSERT_NE(Display(), nullptr);
  EXPECT_EQ(Display()->m_rect, m_calculator.GetDisplayRect());
  EXPECT_EQ(Display()->m_pCalculator, &m_calculator);
  // A sample of the keys by their index on the bar. The digit is -1 for a key that is not a digit.
  // The image number is separate from the index: backspace is button 1 but uses image 25, while
  // for the digit 7 both happen to be 7.
  const struct {
    int index;
    UINT keyId;
    int digit;
    int image;
  } keys[] = {{1, DovoCalculatorKey::kBackspace, -1, 25},
              {2, DovoCalculatorKey::kMemoryClear, -1, 12},
              {7, DovoCalculatorKey::kDigit, 7, 7},
              {23, DovoCalculatorKey::kPoint, -1, 20},
              {26, DovoCalculatorKey::kReciprocal, -1, 24}};
  for (const auto& expected : keys) {
    const auto* key = dynamic_cast<const CCalculatorButton*>(m_calculator.GetButton(expected.index));
    ASSERT_NE(key, nullptr) << expected.index;
    EXPECT_EQ(key->m_nKeyId, expected.keyId);
    EXPECT_EQ(key->m_nDigit, expected.digit);
    EXPECT_EQ(key->m_nKeyImage, expected.image);
    EXPECT_EQ(key->m_pCalculator, &m_calculator);
    EXPECT_FALSE(key->m_rect.IsRectEmpty());
  }

  // Presses 7, +, 2 and M+ with no = between them. The display has to show 9 and not the last
  // operand, 2.
  for (const CRect& key : {Digit(7), Key(DovoCalculatorKey::kAdd), Digit(2), Key(DovoCalculatorKey::kMemoryAdd)}) {
    Click(key);
  }
  EXPECT_EQ(Display()->m_strText, CString(L"9")) << "M+ carries out the pending +";
  EXPECT_TRUE(Display()->m_bMemory);
  // Brings the number back to 0 and the memory mark off, which gives the click on the display
  // below a known text to leave unchanged.
  Click(Key(DovoCalculatorKey::kClear));
  Click(Key(DovoCalculatorKey::kMemoryClear));
  EXPECT_EQ(Display()->m_strText, CString(L"0"));
  EXPECT_FALSE(Display()->m_bMemory);
  // A click on the display presses nothing.
  Click(m_calculator.GetDisplayRect());
  EXPECT_EQ(Display()->m_strText, CString(L"0"));
}

TEST_F(CalculatorToolbarKeysTest, AHotKeyLightsUpAndThePromptIsTheCalculatorsWhicheverKeyItIs) {
  ASSERT_NO_FATAL_FAILURE(Create());
  // Paints what is still pending, so that the first capture holds the finished keys before one of
  // them turns hot.
  m_calculator.UpdateWindow();
  const wintest::MemoryCanvas before = wintest::captureClient(m_calculator.GetSafeHwnd());
  const CRect seven = Digit(7);
  m_calculator.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(seven.CenterPoint().x, seven.CenterPoint().y));
  // The highlight is kept as an index on the bar, where the digit 7 is button 7.
  EXPECT_EQ(m_calculator.m_iHighlighted, 7);
  m_calculator.UpdateWindow();
  const wintest::MemoryCanvas hot = wintest::captureClient(m_calculator.GetSafeHwnd());
  int changed = 0;
  int changedElsewhere = 0;
  for (int y = 0; y < before.size().cy; ++y) {
    for (int x = 0; x < before.size().cx; ++x) {
      if (before.pixel(x, y) == hot.pixel(x, y)) continue;
      // The conditional picks which counter is incremented, so a changed pixel counts once, either
      // inside the key or outside it. PtInRect leaves out the right and bottom edges.
      ++(seven.PtInRect(CPoint(x, y)) ? changed : changedElsewhere);
    }
  }
  EXPECT_GT(changed, 0) << "the hot key is drawn hot";
  EXPECT_EQ(changedElsewhere, 0);
  const CRect plus = Key(DovoCalculatorKey::kAdd);
  m_calculator.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(plus.CenterPoint().x, plus.CenterPoint().y));
  // Two moves over two different keys give two prompts, both with the control's own ID and not the
  // ID of the key.
  EXPECT_EQ(m_prompts, (std::vector<UINT>{kControlId, kControlId}));

  // Without an owner the calculator leaves the pointer to the toolbar.
  m_prompts.clear();
  // Sent by hand, so the test does not depend on where the real pointer is. An index of -1 means
  // that no button is highlighted.
  m_calculator.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(m_calculator.m_iHighlighted, -1);
  EXPECT_EQ(m_prompts, std::vector<UINT>{AFX_IDS_IDLEMESSAGE});
}

// Allows each channel to be off by 2: 100 matches 102 but not 103. The channel values are promoted
// to int before the subtraction, so a negative difference is handled by abs.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 2 && std::abs(GetGValue(a) - GetGValue(b)) <= 2 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 2;
}

// The area is in the coordinates of the canvas, which for these captures are client coordinates;
// its right and bottom edges are excluded.
int PixelsOf(const wintest::MemoryCanvas& canvas, const CRect& area, COLORREF color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += Near(canvas.pixel(x, y), color) ? 1 : 0;
  }
  return count;
}

TEST_F(CalculatorToolbarKeysTest, TheKeyImagesShowInTheLooksKeyTextColours) {
  ASSERT_NO_FATAL_FAILURE(Create());
  EXPECT_EQ(m_calculator.GetKeyImages().GetCount(), 36);
  EXPECT_EQ(m_calculator.GetKeyImages().GetImageSize(), CSize(25, 20));
  m_calculator.UpdateWindow();
  const wintest::MemoryCanvas shown = wintest::captureClient(m_calculator.GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/calculator-keys.png");
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF digits = look->GetCalculatorButtonTextColor(FALSE, DovoCalculatorKey::kDigit);
  const COLORREF operations = look->GetCalculatorButtonTextColor(FALSE, DovoCalculatorKey::kAdd);
  // If the two colours were equal, the check below that a key shows none of the other group's
  // colour could not hold.
  ASSERT_NE(digits, operations);
  const struct {
    CRect key;
    COLORREF color;
    COLORREF other;
  } cases[] = {
      {Digit(7), digits, operations},
      {Key(DovoCalculatorKey::kPoint), digits, operations},
      {Key(DovoCalculatorKey::kAdd), operations, digits},
      {Key(DovoCalculatorKey::kSqrt), operations, digits},
  };
  for (const auto& c : cases) {
    // Four pixels show that the colour is present without tying the test to the exact shape of a
    // glyph.
    EXPECT_GE(PixelsOf(shown, c.key, c.color), 4) << c.key.left << "," << c.key.top;
    EXPECT_EQ(PixelsOf(shown, c.key, c.other), 0);
    EXPECT_EQ(PixelsOf(shown, c.key, RGB(0, 0, 0)), 0) << "no glyph keeps the strip's black";
  }
}

TEST_F(CalculatorToolbarKeysTest, AsAControlItFillsItsRectangleWithoutGripperOrBorders) {
  ASSERT_NO_FATAL_FAILURE(Create());
  // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points turns both
  // corners into host coordinates, which is what Create was given.
  CRect placed;
  m_calculator.GetWindowRect(placed);
  ::MapWindowPoints(nullptr, m_host.handle(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed, CRect(10, 20, 260, 270));
  EXPECT_EQ(m_calculator.GetBarStyle() & (CBRS_GRIPPER | CBRS_BORDER_ANY), 0u);
  EXPECT_EQ(m_calculator.GetDlgCtrlID(), static_cast<int>(kControlId));
  EXPECT_EQ(m_calculator.GetPromptCommand(), kControlId);
  EXPECT_EQ(m_calculator.GetOwner()->GetSafeHwnd(), m_host.handle());
  EXPECT_FALSE(m_calculator.m_bRouteToFrameIfOwnerNotFrame);
  EXPECT_EQ(::GetCapture(), nullptr) << "only a popup's calculator takes the mouse";
  // Escape closes nothing without an owner: it is the C key.
  m_calculator.SendMessage(WM_CHAR, '8', 1);
  // The 8 typed just before gives Escape something to clear; from a fresh calculator the 0 would
  // prove nothing.
  m_calculator.SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(Display()->m_strText, CString(L"0"));
  EXPECT_TRUE(::IsWindow(m_host.handle()));
}

}  // namespace
