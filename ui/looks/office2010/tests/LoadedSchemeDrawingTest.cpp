#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/ButtonInWindow.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemeOracle.h"

namespace {

constexpr SIZE kCanvas = {100, 40};
const CRect kRect(8, 6, 92, 34);

// The look current with the generator's whole blue text, whose skins give
// each frame colours of its own.
class LoadedSchemeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = m_scheme.MakeCurrent();
    ASSERT_NE(m_look, nullptr);
  }

  SchemeOracle m_scheme;
  CDovoVisualManager2010* m_look = nullptr;
};

// The middle of the button tells its frame: each frame of the scheme's skin is drawn beside it to compare.
TEST_F(LoadedSchemeDrawingTest, ACheckedPressedBackstageButtonUsesThePressedImage) {
  ButtonInWindow window(TRUE);
  LookButton& button = window.button();
  const struct {
    const char* name;
    BOOL hot, pushed, checked;
    int frame;
  } cases[] = {
      {"checked and pressed", TRUE, TRUE, TRUE, 2}, {"checked", FALSE, FALSE, TRUE, 3}, {"hot", TRUE, FALSE, FALSE, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button.SetState(c.hot, c.pushed, c.checked);
    wintest::MemoryCanvas drawn(kCanvas);
    wintest::MemoryCanvas expected(kCanvas);
    COLORREF text = RGB(9, 9, 9);
    EXPECT_TRUE(m_look->OnDrawPushButton(CDC::FromHandle(drawn.dc()), kRect, &button, text));
    // The skin lies on the parent's background, which the button paints first.
    const COLORREF parentBack = drawn.pixel(kRect.left, kRect.top);
    CDC::FromHandle(expected.dc())->FillSolidRect(kRect, parentBack);
    m_look->m_ctrlRibbonBsBtnPush.Draw(CDC::FromHandle(expected.dc()), kRect, c.frame);
    for (int y = kRect.top; y < kRect.bottom; y += 3) {
      for (int x = kRect.left + 1; x < kRect.right - 1; x += 5) {
        EXPECT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
      }
    }
    if (c.frame == 2) wintest::savePng(drawn, TEST_OUTPUT_DIR "/oracle-backstage-push-pressed.png");
  }
}

// The scheme's line is 16 pixels wide: a 40-pixel separator repeats it at 16 and 32.
TEST_F(LoadedSchemeDrawingTest, TheSchemesLineTilesAPopupMenuSeparator) {
  ASSERT_EQ(m_look->m_RibbonBsSeparatorHorz.GetImageSize().cx, 16);
  wintest::MemoryCanvas drawn(kCanvas);
  m_look->DrawPopupMenuSeparator(CDC::FromHandle(drawn.dc()), CRect(4, 10, 44, 18), TRUE);
  wintest::savePng(drawn, TEST_OUTPUT_DIR "/oracle-popup-separator.png");
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(drawn.pixel(4 + x, 13), drawn.pixel(20 + x, 13)) << x;
    EXPECT_EQ(drawn.pixel(4 + x, 13), drawn.pixel(36 + x, 13)) << x;
  }
}

}  // namespace
