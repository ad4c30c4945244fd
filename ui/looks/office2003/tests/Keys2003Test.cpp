/*
 * Checks how the Office 2003 look draws calculator keys, the calculator display and the browse
 * button of an edit. Most cases draw into a canvas and probe the frame and one inner pixel, or two
 * rows where the face is a gradient. The last test offers a scripted button theme, reopens the
 * look's themes and reads the recorded call instead. The state numbers are shared by both kinds of
 * button: 0 is idle, 1 pressed and 2 hot.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <memory>
#include <set>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2003/tests/ScriptedOffice2003Fixture.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

constexpr COLORREF kFace = RGB(250, 0, 0);
constexpr COLORREF kBtnHighlight = RGB(0, 250, 250);

class DialogCalculator : public CDovoCalculator {
 public:
  // Marks the calculator as a dialog control, which changes the frame and the shading of its idle
  // keys.
  DialogCalculator() { m_bIsDlgControl = TRUE; }
};

// A button face and highlight and a window brush of their own for the keys.
class Keys2003Test : public ScriptedOffice2003Test {
 protected:
  void SetUp() override {
    // The base fixture goes first, so nothing it sets up can replace the three values given here.
    ScriptedOffice2003Test::SetUp();
    dovoGlobalData.m_colorFace = kFace;
    dovoGlobalData.m_colorBtnHighlight = kBtnHighlight;
    Remake(dovoGlobalData.m_brushWindow, kWindow);
  }
};

// Idle faces run from the first colour at the bottom to the second at the top; the probes sit three rows in.
void ExpectGradient(const wintest::MemoryCanvas& canvas, COLORREF bottom, COLORREF top) {
  // The keys cover rows 10 to 39, so rows 37 and 12 lie clear of the frame. Over 30 rows a channel
  // that changes by 250 moves about 8 a row, or some 25 in three rows, which the tolerance of 40
  // allows for.
  const COLORREF low = canvas.pixel(15, 37);
  const COLORREF high = canvas.pixel(15, 12);
  EXPECT_NEAR(GetRValue(low), GetRValue(bottom), 40);
  EXPECT_NEAR(GetGValue(low), GetGValue(bottom), 40);
  EXPECT_NEAR(GetBValue(low), GetBValue(bottom), 40);
  EXPECT_NEAR(GetRValue(high), GetRValue(top), 40);
  EXPECT_NEAR(GetGValue(high), GetGValue(top), 40);
  EXPECT_NEAR(GetBValue(high), GetBValue(top), 40);
}

// Keys and browse buttons: (10, 10)-(30, 40).
TEST_F(Keys2003Test, CalculatorKeysAreFramedHighlightsOrBarGradients) {
  CDovoCalculator calculator;
  DialogCalculator dialogCalculator;
  const struct {
    const char* name;
    int state;
    CDovoCalculator* calculator;
    COLORREF frame;
    // A fill of 0 marks an idle key, whose face is a gradient and is checked by ExpectGradient.
    COLORREF fill;
  } cases[] = {
      {"pressed", 1, &calculator, kBarDark, kDn},
      {"hot", 2, &calculator, kBarDark, kHot},
      {"idle", 0, &calculator, kBarDark, 0},
      {"idle in a dialog", 0, &dialogCalculator, kShadow, 0},
      {"hot in a dialog", 2, &dialogCalculator, kBarDark, kHot},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas({40, 50});
    EXPECT_TRUE(m_look->OnDrawCalculatorButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 30, 40), nullptr, test.state,
                                               3, test.calculator));
    EXPECT_EQ(canvas.pixel(10, 20), test.frame);
    EXPECT_EQ(canvas.pixel(29, 39), test.frame);
    EXPECT_EQ(canvas.pixel(30, 40), RGB(0, 0, 0));
    if (test.fill != 0) {
      EXPECT_EQ(canvas.pixel(15, 20), test.fill);
    } else if (test.calculator == &dialogCalculator) {
      ExpectGradient(canvas, kFace, kBtnHighlight);
    } else {
      ExpectGradient(canvas, kBarDark, kBarLight);
    }
  }
  wintest::MemoryCanvas canvas({40, 50});
  EXPECT_TRUE(
      m_look->OnDrawCalculatorDisplay(CDC::FromHandle(canvas.dc()), CRect(10, 10, 30, 40), L"12", FALSE, &calculator));
  EXPECT_EQ(canvas.pixel(10, 20), kBarDark);
  // The display is filled with the window brush, not with a key's shading.
  EXPECT_EQ(canvas.pixel(15, 20), kWindow);
}

TEST_F(Keys2003Test, BrowseButtonStates) {
  // The call needs a variable for the text colour, but its value is not checked here.
  COLORREF text = 0;
  const struct {
    int state;
    COLORREF frame;
    // The zeros of the idle row stand for no expected value: only its gradient is checked, not its
    // frame.
    COLORREF fill;
  } cases[] = {{1, kBorder, kDn}, {2, kBorder, kHot}, {0, 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    wintest::MemoryCanvas canvas({40, 50});
    EXPECT_TRUE(
        m_look->OnDrawBrowseButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 30, 40), nullptr, test.state, text));
    if (test.fill != 0) {
      EXPECT_EQ(canvas.pixel(10, 20), test.frame);
      EXPECT_EQ(canvas.pixel(15, 20), test.fill);
    } else {
      ExpectGradient(canvas, kBarDark, kBarLight);
    }
  }
}

// An edit in the system's style gets the theme's push button in the state the edit is in.
TEST_F(Keys2003Test, BrowseButtonOfAPlainEditIsTheThemedPushButton) {
  ScriptedTheme::Current().Reset({L"BUTTON"});
  // The look already exists, so it has to open its themes again to find the class just offered.
  m_look->Reopen();
  CDovoEdit edit;
  // The disabled case needs a real window to disable; as a popup it needs no parent.
  ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_POPUP, CRect(0, 0, 50, 20), nullptr, 0));
  COLORREF text = 0;
  const struct {
    int state;
    BOOL enabled;
    // A disabled edit wins over the mouse: state 2 gives PBS_HOT when enabled but PBS_DISABLED
    // when not.
    int themeState;
  } cases[] = {{0, TRUE, PBS_NORMAL}, {1, TRUE, PBS_PRESSED}, {2, TRUE, PBS_HOT}, {2, FALSE, PBS_DISABLED}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    edit.EnableWindow(test.enabled);
    // The record is emptied just before drawing, so the single call counted below belongs to this
    // case.
    ScriptedTheme::Current().calls.clear();
    wintest::MemoryCanvas canvas({40, 50});
    EXPECT_TRUE(
        m_look->OnDrawBrowseButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 30, 40), &edit, test.state, text));
    ASSERT_EQ(ScriptedTheme::Current().calls.size(), 1u);
    EXPECT_EQ(ScriptedTheme::Current().calls[0].part, BP_PUSHBUTTON);
    EXPECT_EQ(ScriptedTheme::Current().calls[0].state, test.themeState);
    EXPECT_EQ(ScriptedTheme::Current().calls[0].rect, CRect(10, 10, 30, 40));
  }
  edit.DestroyWindow();
}

}  // namespace
