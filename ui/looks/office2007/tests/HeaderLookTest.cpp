/*
 * Checks header items pixel by pixel against a picture the test paints itself. SetOf picks the
 * four colours of a state, DrawExpected paints them on a second canvas, and SamePixels compares it
 * with the canvas the look drew on. The first test runs this for the styles in kStyles and four
 * states, and also checks the DC, the rectangle and the text colour. The second takes the 2003
 * look's own drawing as its reference instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using HeaderLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {80, 40};
// Leaves ten pixels free on each side of the 80 by 40 canvas, so drawing that strays outside the
// item shows up in the comparison.
const CRect kItem(10, 10, 70, 30);

class Header : public CDovoHeaderCtrl {
 public:
  explicit Header(BOOL lookColours) { m_bVisualManagerStyle = lookColours; }
};

struct Colours {
  COLORREF start, finish, border, text;
};

Colours SetOf(CDovoVisualManager2007& look, bool pressed, bool highlighted) {
  // Pressed is asked first, so an item that is both pressed and highlighted takes the pressed
  // colours; the fourth case of the first test relies on this.
  if (pressed) {
    return {look.m_clrHeaderPressedStart, look.m_clrHeaderPressedFinish, look.m_clrHeaderPressedBorder,
            look.m_clrHeaderPressedText};
  }
  if (highlighted) {
    return {look.m_clrHeaderHighlightedStart, look.m_clrHeaderHighlightedFinish, look.m_clrHeaderHighlightedBorder,
            look.m_clrHeaderHighlightedText};
  }
  return {look.m_clrHeaderNormalStart, look.m_clrHeaderNormalFinish, look.m_clrHeaderNormalBorder,
          look.m_clrHeaderNormalText};
}

// The gradient, finish at the bottom, with the border lines of the item.
void DrawExpected(CDC& dc, const Colours& set, bool outlined) {
  CDovoDrawManager(dc).FillGradient(kItem, set.finish, set.start, TRUE);
  // A CRect's right and bottom lie just outside it, so the lines go one pixel in: column 69 and
  // row 29 for kItem.
  for (int y = kItem.top; y < kItem.bottom; ++y) dc.SetPixel(kItem.right - 1, y, set.border);
  for (int x = kItem.left; x < kItem.right; ++x) dc.SetPixel(x, kItem.bottom - 1, set.border);
  if (outlined) {
    for (int y = kItem.top; y < kItem.bottom; ++y) dc.SetPixel(kItem.left, y, set.border);
  }
}

TEST_F(HeaderLookTest, ItemsTakeTheGradientAndLinesOfTheirState) {
  struct Case {
    BOOL pressed, highlighted;
    bool outlined;
  };
  const Case cases[] = {{FALSE, FALSE, false}, {FALSE, TRUE, true}, {TRUE, FALSE, true}, {TRUE, TRUE, true}};
  Header header(TRUE);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    for (const Case& c : cases) {
      const Colours set = SetOf(*look, c.pressed, c.highlighted);
      // A null control must give the same picture as a header that asks for the look's colours.
      for (CDovoHeaderCtrl* ctrl : {static_cast<CDovoHeaderCtrl*>(&header), static_cast<CDovoHeaderCtrl*>(nullptr)}) {
        wintest::MemoryCanvas drawn(kCanvas);
        wintest::MemoryCanvas expected(kCanvas);
        CDC& dc = *CDC::FromHandle(drawn.dc());
        const DcSnapshot before(dc);
        CRect rect = kItem;
        look->OnDrawHeaderCtrlBorder(ctrl, &dc, rect, c.pressed, c.highlighted);
        EXPECT_TRUE(DcSnapshot(dc) == before) << style.name;
        EXPECT_EQ(rect, kItem) << style.name;
        DrawExpected(*CDC::FromHandle(expected.dc()), set, c.outlined);
        EXPECT_TRUE(SamePixels(drawn, expected)) << style.name << " pressed " << c.pressed << " hot " << c.highlighted;
        EXPECT_EQ(look->GetHeaderCtrlTextColor(ctrl, c.pressed, c.highlighted), set.text) << style.name;
      }
    }
  }
}

TEST_F(HeaderLookTest, HeadersWithoutTheLookColoursAndLooksWithoutAStyleDrawAsThe2003Look) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  Header systemColours(FALSE);
  Header lookColours(TRUE);
  struct Case {
    CDovoHeaderCtrl* ctrl;
    BOOL highContrast;
  };
  const Case cases[] = {{&systemColours, FALSE}, {&lookColours, TRUE}};
  for (const Case& c : cases) {
    // The second case has the look's colours switched on, so high contrast alone must bring the
    // 2003 drawing.
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
    CRect rect = kItem, expectedRect = kItem;
    look->OnDrawHeaderCtrlBorder(c.ctrl, CDC::FromHandle(drawn.dc()), rect, TRUE, FALSE);
    // The qualified name bypasses virtual dispatch, so the 2003 code runs on the same object and
    // its result is the reference.
    look->CDovoVisualManager2003::OnDrawHeaderCtrlBorder(c.ctrl, CDC::FromHandle(expected.dc()), expectedRect, TRUE,
                                                         FALSE);
    const COLORREF text = look->GetHeaderCtrlTextColor(c.ctrl, FALSE, FALSE);
    // The flag is global, so it goes back before the checks and before the next case.
    dovoGlobalData.m_highContrastBlack = FALSE;
    EXPECT_EQ(text, static_cast<COLORREF>(-1));
    EXPECT_EQ(rect, expectedRect);
    EXPECT_TRUE(SamePixels(drawn, expected));
  }
}

}  // namespace
