/*
 * Checks the caption of an app bar and the border of an auto-hide button. Fonts differ between
 * machines, so the caption tests do not compare exact glyphs: FindText gives the box around the
 * text pixels and InkOf counts them. The border test instead probes exact pixels on and just
 * inside each side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using DockingPartsTest = ClassicLookTest;

constexpr COLORREF kDcBack = RGB(0, 0, 77);

struct TextBounds {
  CRect box;
  BOOL otherColours = FALSE;
};

// Where the bar-text pixels lie, and whether anything but face and text was drawn.
TextBounds FindText(ClassicCanvas& canvas, const CSize& size, COLORREF face, COLORREF text) {
  TextBounds bounds;
  // Starts inside out, so the first text pixel sets all four sides. If none is found, left stays
  // greater than right, which callers can test. Right and bottom are the last text pixels
  // themselves, not one past them as is usual for a CRect.
  bounds.box.SetRect(size.cx, size.cy, -1, -1);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF pixel = canvas.At(x, y);
      if (pixel == text) {
        bounds.box.SetRect(std::min<int>(bounds.box.left, x), std::min<int>(bounds.box.top, y),
                           std::max<int>(bounds.box.right, x), std::max<int>(bounds.box.bottom, y));
      } else if (pixel != face) {
        bounds.otherColours = TRUE;
      }
    }
  }
  return bounds;
}

TEST_F(DockingPartsTest, AppBarCaptionIsBoldBarTextOnTheFaceLeftAlignedAndCentredUpright) {
  const CSize size(120, 30);
  ClassicCanvas canvas(size.cx, size.cy);
  canvas.DC()->SetBkColor(kDcBack);
  canvas.DC()->SetBkMode(OPAQUE);
  m_look->OnDrawAppBarCaption(canvas.DC(), nullptr, CRect(CPoint(0, 0), size), L"Hidden Pane");
  const TextBounds drawn = FindText(canvas, size, kBarFace, kBarText);
  ASSERT_LE(drawn.box.left, drawn.box.right) << "no text drawn";
  EXPECT_GE(drawn.box.left, 2);
  EXPECT_LE(drawn.box.left, 4);
  // Ending well short of the right edge rules out text that is centred or right aligned.
  EXPECT_LT(drawn.box.right, size.cx - 30);
  // Compares the free rows above and below the text. With text in rows 10 to 19 of 30, both are 10
  // and the difference is 0; up to 3 is accepted because glyphs do not fill their line evenly.
  EXPECT_LE(std::abs(drawn.box.top - (size.cy - 1 - drawn.box.bottom)), 3)
      << "rows " << drawn.box.top << " to " << drawn.box.bottom;
  EXPECT_EQ(canvas.At(0, 0), kBarFace);
  EXPECT_EQ(canvas.At(size.cx - 1, size.cy - 1), kBarFace);
  // An opaque text background would show the DC's own background colour.
  for (int x = 0; x < size.cx; ++x) {
    for (int y = 0; y < size.cy; ++y) ASSERT_NE(canvas.At(x, y), kDcBack) << x << "," << y;
  }
}

// Counts exact matches only, so blended edge pixels are left out and the background does not
// matter.
int InkOf(ClassicCanvas& canvas, const CSize& size, COLORREF text) {
  int ink = 0;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) ink += canvas.At(x, y) == text;
  }
  return ink;
}

TEST_F(DockingPartsTest, AppBarCaptionTextIsBolderThanTheRegularFont) {
  const CSize size(120, 30);
  ClassicCanvas regular(size.cx, size.cy);
  // The main font is shared, so the old one is selected back before the canvas deletes its DC.
  CFont* old = regular.DC()->SelectObject(&dovoGlobalData.m_fontMain);
  regular.DC()->SetTextColor(kBarText);
  regular.DC()->SetBkMode(TRANSPARENT);
  CRect rect(2, 0, size.cx - 2, size.cy);
  regular.DC()->DrawText(L"Hidden Pane", rect, DT_SINGLELINE | DT_VCENTER);
  regular.DC()->SelectObject(old);
  ClassicCanvas caption(size.cx, size.cy);
  m_look->OnDrawAppBarCaption(caption.DC(), nullptr, CRect(CPoint(0, 0), size), L"Hidden Pane");
  // Same words, colour and canvas size, so more text pixels means heavier strokes.
  EXPECT_GT(InkOf(caption, size, kBarText), InkOf(regular, size, kBarText));
}

// A look whose docking tabs have a border colour of their own.
class BorderColourLook : public PlainClassicLook {
 public:
  static constexpr COLORREF kBorder = RGB(0, 99, 0);
  COLORREF GetDockingTabsBorderColor(CDovoAutoHideButton* /*pButton*/) override { return kBorder; }
};

TEST_F(DockingPartsTest, AutoHideBorderFillsOnlyTheSidesThatHaveAWidth) {
  struct Case {
    CRect widths;
  };
  // Each CRect holds four side widths, not a position.
  const Case cases[] = {
      {CRect(1, 0, 0, 0)}, {CRect(0, 2, 0, 0)}, {CRect(0, 0, 3, 0)},
      {CRect(0, 0, 0, 1)}, {CRect(2, 1, 2, 1)}, {CRect(0, 0, 0, 0)},
  };
  const CRect button(5, 5, 35, 25);
  BorderColourLook look;
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    look.OnDrawAutoHideButtonBorder(canvas.DC(), button, c.widths, nullptr);
    const CRect& w = c.widths;
    auto expect = [&](int x, int y, BOOL drawn, const char* side) {
      EXPECT_EQ(canvas.At(x, y), drawn ? BorderColourLook::kBorder : ClassicCanvas::kPaper)
          << side << " of " << w.left << "," << w.top << "," << w.right << "," << w.bottom;
    };
    expect(button.left, 15, w.left > 0, "left edge");
    // For a left width of 2 the border is columns 5 and 6, and this probe reads column 7. With a
    // width of 0 it reads the edge pixel itself, which must then be paper too.
    expect(button.left + w.left, 15, FALSE, "inside left");
    expect(20, button.top, w.top > 0, "top edge");
    expect(20, button.top + w.top, FALSE, "inside top");
    expect(button.right - 1, 15, w.right > 0, "right edge");
    // Mirrors the left side: the last column is 34, so a right width of 2 puts this probe at 32.
    expect(button.right - 1 - w.right, 15, FALSE, "inside right");
    expect(20, button.bottom - 1, w.bottom > 0, "bottom edge");
    expect(20, button.bottom - 1 - w.bottom, FALSE, "inside bottom");
    expect(button.left - 1, button.top - 1, FALSE, "outside");
    expect(button.right, button.bottom, FALSE, "outside");
  }
  EXPECT_EQ(m_look->GetDockingTabsBorderColor(nullptr), kBarShadow);
}

}  // namespace
