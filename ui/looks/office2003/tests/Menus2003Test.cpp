/*
 * Paints menu parts of the Office 2003 look into memory canvases and reads single pixels back to
 * see which colour landed where. The fixture gives the look strong test colours, so one pixel
 * tells which setting painted it. The depth in dovoGlobalData chooses between the gradient at 32
 * bits and the flat Office XP fill at 8, so the fixture saves it before a test and restores it
 * after. Pixels that the look must leave alone are expected to stay black.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

// The gradient ends differ in their strongest channel, so a blended pixel can be judged by one
// channel alone.
constexpr COLORREF kRarelyUsed = RGB(250, 0, 0);
constexpr COLORREF kBarDark = RGB(0, 0, 250);
constexpr COLORREF kBarLight = RGB(0, 250, 0);
constexpr COLORREF kMenuLight = RGB(11, 22, 33);
constexpr COLORREF kBorder = RGB(44, 55, 66);

class Menus2003Test : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    m_look.m_clrMenuRarelyUsed = kRarelyUsed;
    // The field and its brush are separate, so both must change. The old GDI object goes first
    // because an MFC brush must be empty before it is created again.
    m_look.m_brMenuRarelyUsed.DeleteObject();
    m_look.m_brMenuRarelyUsed.CreateSolidBrush(kRarelyUsed);
    m_look.m_clrToolBarGradientDark = kBarDark;
    m_look.m_clrToolBarGradientLight = kBarLight;
    m_look.m_clrMenuLight = kMenuLight;
    m_look.m_brMenuLight.DeleteObject();
    m_look.m_brMenuLight.CreateSolidBrush(kMenuLight);
    m_look.m_clrHighlightBorder = kBorder;
  }
  // The depth is global and outlives the test, so a value of 8 left behind would switch later
  // tests to the fallback.
  void TearDown() override { dovoGlobalData.m_bitsPerPixel = m_savedBits; }

  // The image column: the menu image, a pixel either side and the gutter margins.
  int ColumnWidth() const { return CDovoToolBar::GetMenuImageSize().cx + 2 + 2 * m_look.GetMenuImageGutterMargin(); }

  CDovoVisualManager2003 m_look;
  int m_savedBits = 32;
};

// The band covers only the image column, from one pixel left of the rectangle.
TEST_F(Menus2003Test, RarelyUsedBandIsAGradientOverTheImageColumnOrTheXPFillInTheFallback) {
  for (int bits : {32, 8}) {
    SCOPED_TRACE(bits);
    dovoGlobalData.m_bitsPerPixel = bits;
    wintest::MemoryCanvas canvas({200, 30});
    m_look.OnHighlightRarelyUsedMenuItems(CDC::FromHandle(canvas.dc()), CRect(10, 5, 190, 25));
    // The band starts at x 9, so this is the first column past it. With an image 16 wide and a
    // margin of 2, the column would be 22 and this value 31.
    const int right = 9 + ColumnWidth();
    EXPECT_EQ(canvas.pixel(8, 10), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(right, 10), RGB(0, 0, 0));
    if (bits == 8) {
      EXPECT_EQ(canvas.pixel(9, 10), kRarelyUsed);
      EXPECT_EQ(canvas.pixel(right - 1, 10), kRarelyUsed);
    } else {
      // Blended ends only come close to the set colours, hence limits here and exact matches in
      // the flat case.
      EXPECT_GT(GetRValue(canvas.pixel(9, 10)), 200);
      EXPECT_GT(GetBValue(canvas.pixel(right - 1, 10)), 200);
      EXPECT_LT(GetRValue(canvas.pixel(right - 1, 10)), 50);
    }
  }
}

TEST_F(Menus2003Test, CommandsListRowsShowTheImageColumnAndReadableSelectedText) {
  dovoGlobalData.m_colorBarText = RGB(1, 2, 3);
  {
    wintest::MemoryCanvas canvas({200, 30});
    EXPECT_EQ(m_look.OnFillCommandsListBackground(CDC::FromHandle(canvas.dc()), CRect(10, 5, 190, 25), FALSE),
              RGB(1, 2, 3));
    // This gradient counts the gutter margin once, unlike ColumnWidth, and starts at the
    // rectangle's own left edge. The flat menu colour begins at 10 + column.
    const int column = 2 + CDovoToolBar::GetMenuImageSize().cx + m_look.GetMenuImageGutterMargin();
    EXPECT_GT(GetGValue(canvas.pixel(10, 10)), 200);
    EXPECT_GT(GetBValue(canvas.pixel(9 + column, 10)), 200);
    EXPECT_EQ(canvas.pixel(10 + column, 10), kMenuLight);
    EXPECT_EQ(canvas.pixel(189, 10), kMenuLight);
    EXPECT_EQ(canvas.pixel(9, 10), RGB(0, 0, 0));
  }
  // A menuItem of -1 makes the row fall back to the highlight colour. The first two rows sit on
  // either side of the text switch: a channel of 100 gives white text, a lowest channel of 101
  // gives black.
  const struct {
    COLORREF menuItem;
    COLORREF highlight;
    COLORREF fill;
    COLORREF text;
  } cases[] = {
      {RGB(100, 200, 200), RGB(9, 9, 9), RGB(100, 200, 200), RGB(255, 255, 255)},
      {RGB(200, 101, 200), RGB(9, 9, 9), RGB(200, 101, 200), RGB(0, 0, 0)},
      {static_cast<COLORREF>(-1), RGB(20, 30, 40), RGB(20, 30, 40), RGB(255, 255, 255)},
      {static_cast<COLORREF>(-1), RGB(240, 230, 220), RGB(240, 230, 220), RGB(0, 0, 0)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << test.fill);
    m_look.m_clrHighlightMenuItem = test.menuItem;
    m_look.m_clrHighlight = test.highlight;
    wintest::MemoryCanvas canvas({200, 30});
    EXPECT_EQ(m_look.OnFillCommandsListBackground(CDC::FromHandle(canvas.dc()), CRect(10, 5, 190, 25), TRUE),
              test.text);
    // A selected row starts at the list's left edge.
    EXPECT_EQ(canvas.pixel(0, 10), kBorder);
    EXPECT_EQ(canvas.pixel(5, 5), kBorder);
    EXPECT_EQ(canvas.pixel(5, 10), test.fill);
    EXPECT_EQ(canvas.pixel(189, 10), kBorder);
  }
}

TEST_F(Menus2003Test, ShowAllEntrySitsInACircleFourPixelsTaller) {
  CDovoVisualManagerXP xp(TRUE);
  wintest::MemoryCanvas canvas({100, 40});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  // The Office XP look supplies the base height, so the test states only the difference of 4.
  EXPECT_EQ(m_look.GetShowAllMenuItemsHeight(&dc, CSize(20, 20)), xp.GetShowAllMenuItemsHeight(&dc, CSize(20, 20)) + 4);
  // A 30-pixel square centred at x 50: the circle spans x 36 to 63 and y 6 to 33.
  m_look.OnDrawShowAllMenuItems(&dc, CRect(0, 5, 100, 35), CDovoVisualManager::ButtonsIsRegular);
  // The circle's edge is smoothed: its pixels lie near the outline colour.
  EXPECT_GT(GetBValue(canvas.pixel(36, 20)), 200);
  EXPECT_GT(GetBValue(canvas.pixel(50, 6)), 200);
  // Inside the outline the circle holds the plain menu colour, while x 34 and x 10 lie outside it
  // and stay unpainted.
  EXPECT_EQ(canvas.pixel(40, 20), kMenuLight);
  EXPECT_EQ(canvas.pixel(50, 9), kMenuLight);
  EXPECT_EQ(canvas.pixel(34, 20), RGB(0, 0, 0));
  EXPECT_EQ(canvas.pixel(10, 20), RGB(0, 0, 0));
}

}  // namespace
