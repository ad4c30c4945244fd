/*
 * Checks that drawing is collected offscreen and copied to the target when the memory device
 * context is destroyed, with the system's buffered paint or with a plain memory bitmap. Tests draw
 * through GetDrawDC inside an inner block and read the target's pixels once the block has closed,
 * because the copy happens in the destructor. Scale, clip region, mirrored layout and scroll
 * position change what is copied or how large the surface is. The buffered paint pointer and the
 * offscreen flag are global, so both are restored after use.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/CMemoryDC.h"

namespace {

const COLORREF kBackground = RGB(0, 128, 0);
const COLORREF kDrawn = RGB(200, 0, 0);

// Takes buffered painting away for the test's life, as on systems without it.
class NoBufferedPaint {
 public:
  // With this pointer null, the class under test falls back to its own bitmap. Declare the guard
  // before the memory device context, so that the pointer returns only after the copy is done.
  NoBufferedPaint() : m_begin(dovoGlobalData.m_pfnBeginBufferedPaint) {
    dovoGlobalData.m_pfnBeginBufferedPaint = nullptr;
  }
  ~NoBufferedPaint() { dovoGlobalData.m_pfnBeginBufferedPaint = m_begin; }

 private:
  decltype(dovoGlobalData.m_pfnBeginBufferedPaint) m_begin;
};

// A 300 by 200 target filled with the background colour.
class MemDCTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearTarget(); }
  void ClearTarget() {
    m_target.SetSize(CSize(300, 200));
    Fill(m_target.GetDC(), CRect(0, 0, 300, 200), kBackground);
  }
  static void Fill(CDC& dc, const CRect& rect, COLORREF colour) {
    CBrush brush;
    brush.CreateSolidBrush(colour);
    dc.FillRect(rect, &brush);
  }
  COLORREF At(int x, int y) { return m_target.GetDC().GetPixel(x, y); }
  // Measures the bitmap selected into the device context, which is the real surface and not the
  // area asked for.
  static CSize SelectedBitmapSize(CDC& dc) {
    BITMAP info = {};
    ::GetObject(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), sizeof(info), &info);
    return CSize(info.bmWidth, info.bmHeight);
  }

  CMemoryDC m_target;
};

TEST_F(MemDCTest, DrawingReachesTheTargetOnlyAtTheEnd) {
  struct Case {
    const char* name;
    bool buffered;
  } const cases[] = {{"buffered paint", true}, {"memory bitmap", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearTarget();
    // Lives to the end of the round and so outlasts the inner block with its copy.
    std::unique_ptr<NoBufferedPaint> noBuffer(c.buffered ? nullptr : new NoBufferedPaint);
    // A system without buffered paint has a null pointer here, and the case is skipped.
    if (c.buffered && dovoGlobalData.m_pfnBeginBufferedPaint == nullptr) continue;
    {
      CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 100, 50));
      ASSERT_TRUE(memDC.IsOffscreen());
      EXPECT_NE(&memDC.GetDrawDC(), &m_target.GetDC());
      Fill(memDC.GetDrawDC(), CRect(10, 10, 100, 50), kDrawn);
      EXPECT_EQ(At(50, 30), kBackground) << "nothing shows before the end";
    }
    EXPECT_EQ(At(10, 10), kDrawn);
    // A filled rectangle leaves out its right and bottom edges, so the last drawn pixel of a 100
    // by 50 area is 99, 49.
    EXPECT_EQ(At(99, 49), kDrawn);
    EXPECT_EQ(At(100, 30), kBackground) << "outside the painted area";
    EXPECT_EQ(At(50, 50), kBackground) << "outside the painted area";
  }
}

// In a mirrored target the picture arrives as if drawn there directly: text
// reads forwards, only positions are mirrored.
TEST_F(MemDCTest, TextInAMirroredTargetReadsAsWhenDrawnDirectly) {
  const CRect whole(0, 0, 300, 200);
  // One function draws both the reference and the tested picture, so a difference can only come
  // from the way through the offscreen surface.
  const auto drawText = [&whole](CDC& dc) {
    Fill(dc, whole, kBackground);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kDrawn);
    dc.TextOut(20, 10, CString(L"Go Right"));
  };
  CMemoryDC direct;
  direct.SetSize(whole.Size());
  ::SetLayout(direct.GetDC().GetSafeHdc(), LAYOUT_RTL);
  drawText(direct.GetDC());
  const DWORD* expected = direct.GetBits();
  const int pixels = whole.Width() * whole.Height();
  // If every pixel equalled the first, no text would have been drawn and two blank pictures would
  // match.
  ASSERT_NE(std::count(expected, expected + pixels, expected[0]), pixels) << "the text was drawn";

  struct Case {
    const char* name;
    bool buffered;
  } const cases[] = {{"buffered paint", true}, {"memory bitmap", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<NoBufferedPaint> noBuffer(c.buffered ? nullptr : new NoBufferedPaint);
    if (c.buffered && dovoGlobalData.m_pfnBeginBufferedPaint == nullptr) continue;
    ClearTarget();
    ::SetLayout(m_target.GetDC().GetSafeHdc(), LAYOUT_RTL);
    {
      CDovoMemDC memDC(m_target.GetDC(), whole);
      ASSERT_TRUE(memDC.IsOffscreen());
      drawText(memDC.GetDrawDC());
    }
    ::SetLayout(m_target.GetDC().GetSafeHdc(), 0);
    // Compares all 300 * 200 = 60000 pixels, which covers both the mirrored position and the shape
    // of the letters.
    EXPECT_TRUE(std::equal(expected, expected + pixels, m_target.GetBits()));
  }
}

TEST_F(MemDCTest, AScaleOtherThanOneDrawsIntoABitmapOfTheUnscaledSize) {
  for (const double scale : {1.5, 0.5}) {
    SCOPED_TRACE(scale);
    CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 200, 100), 0, scale);
    ASSERT_TRUE(memDC.IsOffscreen());
    // The surface stays 200 by 100 for 1.5 and for 0.5; the scale plays no part in its size.
    EXPECT_EQ(SelectedBitmapSize(memDC.GetDrawDC()), CSize(200, 100));
  }
}

TEST_F(MemDCTest, HalfScaleLeavesAnLShapedAreaInTheWindowColour) {
  {
    CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 200, 100), 0, 0.5);
    Fill(memDC.GetDrawDC(), CRect(0, 0, 200, 100), kDrawn);
  }
  const COLORREF window = dovoGlobalData.m_colorWindow;
  // If the system's window colour matched the drawn one, the probes could not tell the two apart.
  ASSERT_NE(window, kDrawn);
  struct Probe {
    int x, y;
    // At 0.5 the 200 by 100 picture shrinks to 100 by 50, with its last pixel at 99, 49. The rest
    // of the area, right of and below it, takes the window colour, while 200, 50 and 50, 100 lie
    // just outside and keep the background.
    COLORREF expected;
  } const probes[] = {
      {0, 0, kDrawn},  {99, 49, kDrawn}, {100, 0, window},       {199, 99, window},
      {0, 50, window}, {99, 99, window}, {200, 50, kBackground}, {50, 100, kBackground},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(At(probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y;
  }
}

// Whatever the scale, an area away from the target's corner arrives where
// it was painted: the picture's corner lands on the area's corner.
TEST_F(MemDCTest, AnAreaAwayFromTheOriginArrivesAtItsPlace) {
  NoBufferedPaint noBuffer;
  const CRect area(60, 40, 160, 100);
  for (const double scale : {1.0, 1.5, 0.5}) {
    SCOPED_TRACE(scale);
    ClearTarget();
    {
      CDovoMemDC memDC(m_target.GetDC(), area, 0, scale);
      ASSERT_TRUE(memDC.IsOffscreen());
      // Drawing uses the target's coordinates, although the surface holds only this area.
      Fill(memDC.GetDrawDC(), area, kDrawn);
    }
    // At 0.5 the last pixel is 60 + 50 - 1 = 109 across and 40 + 30 - 1 = 69 down. Scales above 1
    // are capped, so 1.5 is checked at the area's own last pixel, 159, 99.
    const int right = area.left + static_cast<int>(area.Width() * std::min(scale, 1.0)) - 1;
    const int bottom = area.top + static_cast<int>(area.Height() * std::min(scale, 1.0)) - 1;
    EXPECT_EQ(At(area.left, area.top), kDrawn);
    EXPECT_EQ(At(right, bottom), kDrawn);
    EXPECT_EQ(At(area.left - 1, area.top), kBackground);
    EXPECT_EQ(At(area.left, area.top - 1), kBackground);
  }
}

TEST_F(MemDCTest, AnEmptyClipCopiesNothing) {
  NoBufferedPaint noBuffer;
  CRgn empty;
  empty.CreateRectRgn(0, 0, 0, 0);
  m_target.GetDC().SelectClipRgn(&empty);
  {
    CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 100, 100));
    ASSERT_TRUE(memDC.IsOffscreen());
    Fill(memDC.GetDrawDC(), CRect(0, 0, 100, 100), kDrawn);
  }
  // The clip stays through the copy and must go before the pixel is read: GetPixel reports an
  // invalid colour outside the clip region.
  m_target.GetDC().SelectClipRgn(nullptr);
  EXPECT_EQ(At(50, 50), kBackground);
}

TEST_F(MemDCTest, ASimpleClipCopiesOnlyTheClipBox) {
  NoBufferedPaint noBuffer;
  CRgn clip;
  clip.CreateRectRgn(20, 20, 40, 40);
  m_target.GetDC().SelectClipRgn(&clip);
  {
    CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 100, 100));
    Fill(memDC.GetDrawDC(), CRect(0, 0, 100, 100), kDrawn);
  }
  m_target.GetDC().SelectClipRgn(nullptr);
  // The clip covers 20 to 39 both ways. All three points lie in the painted area, but only 30, 30
  // lies in the clip.
  EXPECT_EQ(At(30, 30), kDrawn);
  EXPECT_EQ(At(10, 10), kBackground);
  EXPECT_EQ(At(50, 50), kBackground);
}

TEST_F(MemDCTest, AScrolledWindowPaintsAnAreaWiderByTheScrollPosition) {
  NoBufferedPaint noBuffer;
  wintest::TestWindow frame(SIZE{300, 200});
  wintest::TestWindow child(frame.handle(), RECT{0, 0, 200, 100}, {}, WS_CHILD | WS_VISIBLE | WS_HSCROLL);
  ::SetScrollRange(child.handle(), SB_HORZ, 0, 500, FALSE);
  ::SetScrollPos(child.handle(), SB_HORZ, 30, FALSE);
  // Measured and not assumed, because the scroll bar takes part of the child's height.
  CRect client;
  ::GetClientRect(child.handle(), &client);
  CWnd window;
  window.Attach(child.handle());
  {
    CDovoMemDC memDC(m_target.GetDC(), &window);
    ASSERT_TRUE(memDC.IsOffscreen());
    // The scroll position of 30 is added to the width alone; the height stays that of the client
    // area.
    EXPECT_EQ(SelectedBitmapSize(memDC.GetDrawDC()), CSize(client.Width() + 30, client.Height()));
  }
  // A CWnd destroys a window still attached to it when it ends, so the child is handed back first.
  window.Detach();
}

TEST_F(MemDCTest, WithoutAnyOffscreenSurfaceDrawingGoesToTheTarget) {
  NoBufferedPaint noBuffer;
  // With buffered paint gone and this flag off, neither surface is left and the target's own
  // device context is handed out.
  CDovoMemDC::s_allowOffscreen = FALSE;
  {
    CDovoMemDC memDC(m_target.GetDC(), CRect(0, 0, 100, 100));
    EXPECT_FALSE(memDC.IsOffscreen());
    EXPECT_EQ(&memDC.GetDrawDC(), &m_target.GetDC());
  }
  // The flag is static; left off, it would make later tests draw directly.
  CDovoMemDC::s_allowOffscreen = TRUE;
}

}  // namespace
