/*
 * Paints a toolbar border through the 2003 look onto an in-memory canvas, at 32 and at 8 bits per
 * pixel, and checks the pixels as well as the rectangle handed back. The colour depth lives in the
 * shared dovoGlobalData, so the fixture saves it before the test and restores it afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

constexpr COLORREF kPaper = RGB(1, 2, 3);

class BarBorderTest : public ::testing::Test {
 protected:
  void SetUp() override { m_savedBits = dovoGlobalData.m_bitsPerPixel; }
  void TearDown() override {
    // The depth goes back first, so that UpdateSysColors below runs with the restored value.
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

  int m_savedBits = 32;
};

// The 2003 bars meet without borders; at 256 colours they get the XP strips.
TEST_F(BarBorderTest, BordersAreDrawnOnlyInTheFallback) {
  CDovoVisualManager2003 look;
  CDovoToolBar bar;
  bar.m_dwBarStyle = CBRS_BORDER_ANY;
  const struct {
    const char* name;
    int bitsPerPixel;
    CRect after;
  } cases[] = {{"true colour", 32, CRect(0, 0, 20, 10)}, {"256 colours", 8, CRect(1, 1, 19, 9)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_bitsPerPixel = test.bitsPerPixel;
    wintest::MemoryCanvas canvas(SIZE{30, 20});
    ::SetBkColor(canvas.dc(), kPaper);
    const RECT whole = {0, 0, 30, 20};
    ::ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    CRect rect(0, 0, 20, 10);
    // rect is an in-out argument: at 8 bits it comes back one pixel smaller on each side, at 32
    // bits unchanged.
    look.OnDrawBarBorder(CDC::FromHandle(canvas.dc()), &bar, rect);
    EXPECT_EQ(rect, test.after);
    const COLORREF edge = test.bitsPerPixel <= 8 ? dovoGlobalData.m_colorBarFace : kPaper;
    EXPECT_EQ(canvas.pixel(0, 5), edge);
    EXPECT_EQ(canvas.pixel(5, 0), edge);
    EXPECT_EQ(canvas.pixel(5, 5), kPaper);
  }
}

}  // namespace
