/*
 * Checks a ribbon progress bar through tables of cases: what it hands the look to paint, how it
 * holds its position, how it measures itself and which part of a rect counts as done. Painting
 * goes through OnDraw into a recorder whose text is compared, while the fill tests call
 * CalcProgressRect directly and need no device context. Each table case builds a bar of its own,
 * so no position or mode carries over to the next.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;

// What the look is asked to paint for a bar of the range and position in the rect; empty when nothing.
std::string Painted(CDovoRibbonProgressBar& bar, const CRect& rect) {
  // OnDraw is handed no look, so the recorder has to be alive before the call and until its text
  // is read.
  wintest::RecordingLook look;
  wintest::MemoryCanvas canvas(CSize(200, 200));
  bar.m_rect = rect;
  bar.OnDraw(CDC::FromHandle(canvas.dc()));
  return look.lastArguments("OnDrawRibbonProgressBar");
}

struct PaintCase {
  const char* name;
  BOOL vertical;
  int rangeMin;
  int rangeMax;
  int pos;
  CRect rect;
  const char* painted;
};

// The bar is the element's rect less 5 pixels on every side.
const PaintCase kPaintCases[] = {
    {"half of 100 pixels", FALSE, 0, 100, 50, CRect(0, 0, 100, 22), "range=0..100 pos=50 5,5,95,17 chunk=5,5,50,17"},
    {"half up", TRUE, 0, 100, 50, CRect(0, 0, 22, 100), "range=0..100 pos=50 5,5,17,95 chunk=5,50,17,95"},
    {"full", FALSE, -50, 50, 50, CRect(10, 10, 110, 32), "range=-50..50 pos=50 15,15,105,27 chunk=15,15,105,27"},
    {"too small to fill", FALSE, 0, 100, 50, CRect(0, 0, 10, 22), "range=0..100 pos=50 5,5,5,17 chunk=0,0,0,0"},
    {"an empty range", FALSE, 7, 7, 7, CRect(0, 0, 100, 22), ""},
    {"a reversed range", FALSE, 9, 7, 7, CRect(0, 0, 100, 22), ""},
    {"no rect", FALSE, 0, 100, 50, CRect(), ""},
};

// Half of a bar from 5 to 95 is 45 pixels, so the chunk ends at 5 + 45 = 50; standing, it grows
// from the bottom, 95 - 45 = 50. A rect 10 pixels wide leaves no width, yet the look is still
// called, with an empty chunk. An empty or reversed range or an empty rect records no call.
TEST(RibbonProgressElement, PaintsTheDonePartOfTheBarInsideItsRect) {
  for (const PaintCase& c : kPaintCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonProgressBar bar(0, 100, 22, c.vertical);
    bar.SetRange(c.rangeMin, c.rangeMax);
    bar.SetPos(c.pos, FALSE);
    EXPECT_EQ(c.painted, Painted(bar, c.rect));
  }
}

struct PosCase {
  int rangeMin;
  int rangeMax;
  int pos;
  int kept;
};

// The maximum has to be applied last: 25 in 30..20 is raised to 30 and then lowered to 20, while
// the other order would end at 30.
const PosCase kPosCases[] = {
    {0, 100, 50, 50},
    {0, 100, -1, 0},
    {0, 100, 101, 100},
    {10, 20, INT_MIN, 10},
    {10, 20, INT_MAX, 20},
    // A minimum above the maximum: the maximum wins.
    {30, 20, 25, 20},
};

TEST(RibbonProgressElement, APositionIsKeptWithinTheRange) {
  for (const PosCase& c : kPosCases) {
    SCOPED_TRACE(testing::Message() << c.rangeMin << ".." << c.rangeMax << " at " << c.pos);
    CDovoRibbonProgressBar bar;
    bar.SetRange(c.rangeMin, c.rangeMax);
    bar.SetPos(c.pos);
    EXPECT_EQ(c.kept, bar.GetPos());
  }
}

struct SizeCase {
  const char* name;
  double scale;
  int width;
  int height;
  BOOL vertical;
  BOOL quickAccess;
  CSize size;
};

// Only the thickness grows, by half of what the scale would add.
const SizeCase kSizeCases[] = {
    {"100 %", 1.0, 100, 22, FALSE, FALSE, CSize(100, 22)},
    {"lying at 150 %", 1.5, 100, 22, FALSE, FALSE, CSize(100, 28)},
    {"standing at 150 %", 1.5, 22, 100, TRUE, FALSE, CSize(28, 100)},
    {"lying at 125 %", 1.25, 100, 22, FALSE, FALSE, CSize(100, 25)},
    {"standing, on the quick access toolbar", 1.0, 22, 100, TRUE, TRUE, CSize(100, 22)},
    {"standing, on the quick access toolbar at 150 %", 1.5, 22, 100, TRUE, TRUE, CSize(100, 28)},
};

// At 150 % a thickness of 22 would gain 11 and gains half of it, so 27.5 rounds to 28; at 125 % it
// is 24.75, so 25. On the quick access toolbar a standing bar lies down: 22 by 100 becomes 100 by
// 22.
TEST(RibbonProgressElement, MeasuresItsLengthAndAHalfScaledThickness) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    DpiScale scale(c.scale);
    CDovoRibbonProgressBar bar(0x9301, c.width, c.height, c.vertical);
    bar.m_bQuickAccessMode = c.quickAccess;
    EXPECT_EQ(c.size, bar.GetSize(CDC::FromHandle(canvas.dc())));
  }
}

TEST(RibbonProgressElement, OnTheQuickAccessToolbarAStandingBarFillsFromTheLeft) {
  CDovoRibbonProgressBar bar(0, 22, 100, TRUE);
  bar.SetPos(50, FALSE);
  bar.m_bQuickAccessMode = TRUE;
  CRect done;
  bar.CalcProgressRect(CRect(0, 0, 100, 12), done);
  EXPECT_EQ(CRect(0, 0, 50, 12), done);
}

struct MarqueeCase {
  const char* name;
  BOOL vertical;
  int pos;
  CRect rect;
  CRect chunk;
};

// The chunk moves over the bar widened by its own size on both ends.
const MarqueeCase kMarqueeCases[] = {
    {"half way", FALSE, 50, CRect(0, 0, 120, 10), CRect(60, 0, 80, 10)},
    {"entering", FALSE, 10, CRect(0, 0, 120, 10), CRect(0, 0, 16, 10)},
    {"half way up", TRUE, 50, CRect(0, 0, 10, 120), CRect(0, 30, 10, 60)},
};

// A chunk of 20 on a bar of 120 travels 160 pixels from -20: position 50 gives 60 to 80, and
// position 10 gives -4 to 16, cut off at 0. Standing, the chunk is 30 and climbs: its lower edge
// is 150 - 90 = 60.
TEST(RibbonProgressElement, AnInfiniteBarShowsAMovingChunk) {
  for (const MarqueeCase& c : kMarqueeCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonProgressBar bar(0, 100, 22, c.vertical);
    bar.SetInfiniteMode();
    bar.SetPos(c.pos, FALSE);
    CRect chunk;
    bar.CalcProgressRect(c.rect, chunk);
    EXPECT_EQ(c.chunk, chunk);
  }
}

// The numbers all differ, so a copy that mixed up two fields would fail. The caller owns the copy.
TEST(RibbonProgressElement, ACopyTakesEveryField) {
  CDovoRibbonProgressBar bar(0x9301, 80, 18, TRUE);
  bar.SetRange(5, 15);
  bar.SetPos(9, FALSE);
  bar.SetInfiniteMode();
  std::unique_ptr<CDovoBaseRibbonElement> copy(bar.CreateQATCopy());
  const auto* progress = dynamic_cast<CDovoRibbonProgressBar*>(copy.get());
  ASSERT_NE(nullptr, progress);
  EXPECT_EQ(0x9301u, progress->GetID());
  EXPECT_EQ(5, progress->GetRangeMin());
  EXPECT_EQ(15, progress->GetRangeMax());
  EXPECT_EQ(9, progress->GetPos());
  EXPECT_EQ(80, progress->GetWidth());
  EXPECT_EQ(18, progress->GetHeight());
  EXPECT_TRUE(progress->IsVertical());
  EXPECT_TRUE(progress->IsInfiniteMode());
}

}  // namespace
