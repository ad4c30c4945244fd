/*
 * Checks how the 2003 look draws combo box drop buttons, combo and control borders, and radio
 * buttons, with theme answers supplied by a scripted theme. The fixture gives the window and the
 * button face colours of their own, so that a sampled pixel tells which of them was used. Tests
 * that change the script call Reopen on the look before drawing, because the themes have to be
 * opened again for the new script to count.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <memory>
#include <set>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2003/tests/ScriptedOffice2003Fixture.h"

namespace {

constexpr COLORREF kFace = RGB(111, 122, 133);
constexpr COLORREF kThemeBorder = RGB(5, 6, 7);

// A window and a button face of their own for the combo box.
class Combo2003Test : public ScriptedOffice2003Test {
 protected:
  // The base fixture is set up first and these two colours are then laid over its values.
  void SetUp() override {
    ScriptedOffice2003Test::SetUp();
    dovoGlobalData.m_colorWindow = kWindow;
    Remake(dovoGlobalData.m_brushFace, kFace);
  }
};

// The button (10, 10)-(30, 40): its left edge and a pixel inside away from the arrow.
TEST_F(Combo2003Test, DropButtonStatesAndTheControlsOwnButtonWithoutFrame) {
  CDovoToolbarComboBoxButton toolbarCombo;
  CDovoToolbarComboBoxButton dialogCombo;
  // Marks the combo as a dialog control; the table below expects no separate border colour on its
  // drop button.
  dialogCombo.m_bDialogCombo = TRUE;
  const struct {
    const char* name;
    BOOL disabled, dropped, hot;
    CDovoToolbarComboBoxButton* button;
    COLORREF edge;
    // Zero stands for the bar gradient, which has no single colour to compare with; the checks
    // below branch on it.
    COLORREF inside;
  } cases[] = {
      {"disabled", TRUE, FALSE, FALSE, &toolbarCombo, kFace, kFace},
      {"hot", FALSE, FALSE, TRUE, &toolbarCombo, kBorder, kHot},
      {"dropped", FALSE, TRUE, TRUE, &toolbarCombo, kBorder, kDn},
      {"hot control", FALSE, FALSE, TRUE, &dialogCombo, kHot, kHot},
      {"normal", FALSE, FALSE, FALSE, &toolbarCombo, kWindow, 0},
      {"normal control", FALSE, FALSE, FALSE, &dialogCombo, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas({40, 50});
    m_look->OnDrawComboDropButton(CDC::FromHandle(canvas.dc()), CRect(10, 10, 30, 40), test.disabled, test.dropped,
                                  test.hot, test.button);
    // One pixel beyond the left and right edges must still be the canvas's initial black: 10 is
    // the first column inside, 30 the first one outside.
    EXPECT_EQ(canvas.pixel(9, 20), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(30, 20), RGB(0, 0, 0));
    if (test.inside != 0) {
      EXPECT_EQ(canvas.pixel(10, 20), test.edge);
      EXPECT_EQ(canvas.pixel(15, 12), test.inside);
    } else {
      // The bar gradient: dark at the bottom, light at the top.
      EXPECT_EQ(canvas.pixel(10, 20) == kWindow, test.edge == kWindow);
      // Rows 38 and 11 lie just inside the bottom and top of the button, so each is sampled near
      // one end of the gradient.
      EXPECT_GT(GetBValue(canvas.pixel(15, 38)), 200);
      EXPECT_GT(GetGValue(canvas.pixel(15, 11)), 200);
    }
  }
}

TEST_F(Combo2003Test, BorderIsDrawnOnlyForDisabledDroppedOrHotCombos) {
  const struct {
    const char* name;
    BOOL disabled, dropped, hot;
    COLORREF frame;
  } cases[] = {
      {"normal", FALSE, FALSE, FALSE, RGB(0, 0, 0)},
      {"disabled", TRUE, FALSE, FALSE, kShadow},
      {"dropped", FALSE, TRUE, FALSE, kBorder},
      {"hot", FALSE, FALSE, TRUE, kBorder},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas({40, 30});
    m_look->OnDrawComboBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 30), test.disabled, test.dropped, test.hot,
                              nullptr);
    // The frame is drawn one pixel inside the rectangle: column 0 stays untouched, column 1 and
    // row 28 of 30 carry the colour. In the normal case these stay black too, so nothing was
    // drawn.
    EXPECT_EQ(canvas.pixel(0, 10), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 10), test.frame);
    EXPECT_EQ(canvas.pixel(20, 28), test.frame);
    EXPECT_EQ(canvas.pixel(20, 15), RGB(0, 0, 0));
  }
}

// Without a theme colour for the combo border, control borders are the classic ones (not the Office XP ones).
TEST_F(Combo2003Test, ControlBorderTakesTheComboThemeBorderColour) {
  wintest::MemoryCanvas expected({40, 30});
  // The qualified call bypasses virtual dispatch and gives the base class's drawing as the
  // reference picture.
  m_look->CDovoVisualManager::OnDrawControlBorder(CDC::FromHandle(expected.dc()), CRect(0, 0, 40, 30), nullptr, FALSE);
  for (bool themed : {false, true}) {
    SCOPED_TRACE(themed);
    ScriptedTheme::Current().Reset({L"COMBOBOX"});
    // Set after Reset and before Reopen, so that the look meets the new colour when it opens its
    // themes again.
    if (themed) ScriptedTheme::Current().colors[TMT_BORDERCOLOR] = kThemeBorder;
    m_look->Reopen();
    wintest::MemoryCanvas canvas({40, 30});
    m_look->OnDrawControlBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 30), nullptr, FALSE);
    // Guards the index below, and shows that the look asked for the colour even when the theme had
    // none.
    ASSERT_FALSE(ScriptedTheme::Current().colorQueries.empty());
    EXPECT_EQ(ScriptedTheme::Current().colorQueries[0].part, 5);
    for (POINT p : {POINT{0, 10}, POINT{1, 10}, POINT{20, 29}, POINT{20, 28}, POINT{20, 15}}) {
      // With a theme colour there are two rings: (0, 10) and (20, 29) lie on the outer one in the
      // theme colour, (1, 10) and (20, 28) on the inner one in the window colour. The centre (20,
      // 15) stays unpainted.
      const COLORREF want = !themed                   ? expected.pixel(p.x, p.y)
                            : (p.x == 0 || p.y == 29) ? kThemeBorder
                            : (p.x == 1 || p.y == 28) ? kWindow
                                                      : RGB(0, 0, 0);
      EXPECT_EQ(canvas.pixel(p.x, p.y), want) << p.x << "," << p.y;
    }
  }
}

TEST_F(Combo2003Test, RadioButtonIsTheThemePartWhenThereIsOne) {
  for (bool themed : {false, true}) {
    SCOPED_TRACE(themed);
    // An empty set means that no theme class opens, so the look has to draw the button itself and
    // no theme call is recorded.
    ScriptedTheme::Current().Reset(themed ? std::set<CString>{L"BUTTON"} : std::set<CString>{});
    m_look->Reopen();
    wintest::MemoryCanvas canvas({20, 20});
    m_look->OnDrawRadioButton(CDC::FromHandle(canvas.dc()), CRect(2, 2, 15, 15), TRUE, TRUE, FALSE, TRUE);
    EXPECT_EQ(ScriptedTheme::Current().calls.size(), themed ? 1u : 0u);
    // Comparing two truth values covers both passes: the theme's fill must appear with a theme and
    // must not appear without one.
    EXPECT_EQ(canvas.pixel(8, 3) == ScriptedTheme::kFill, themed);
    if (themed) {
      EXPECT_EQ(ScriptedTheme::Current().calls[0].part, BP_RADIOBUTTON);
    }
  }
}

}  // namespace
