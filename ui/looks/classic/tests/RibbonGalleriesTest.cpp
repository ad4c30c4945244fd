/*
 * Checks what the classic look paints for galleries, menu arrows, links and colour boxes of a
 * ribbon. Glyph drawings are compared pixel by pixel with references that the fixture composes
 * from CDovoGlyphImages, while borders, boxes and link colours are checked at chosen points or by
 * value. Case tables set states such as hot, disabled or checked and name the glyph, variant or
 * colour expected. The fixture switches to distinct glyph variants before a test and cleans up the
 * glyph images after the base teardown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
// 24 by 24 pixels in the middle of the 40 by 40 area the loops compare, which leaves 8 pixels on
// each side where a moved shadow or stray drawing would show.
const CRect kCell(8, 8, 32, 32);

class RibbonGalleriesTest : public ClassicLookTest {
 protected:
  void SetUp() override {
    ClassicLookTest::SetUp();
    UseDistinctGlyphVariants();
  }
  // The glyph images are reached through static calls and do not belong to the fixture object, so
  // its destruction does not release them and CleanUp has to be called.
  void TearDown() override {
    ClassicLookTest::TearDown();
    CDovoGlyphImages::CleanUp();
  }

  // The glyph as DrawCentered puts it in kCell, in the variant.
  static void DrawReference(ClassicCanvas& canvas, UINT id, int variant, CSize offset = CSize(0, 0)) {
    CRect rect = kCell;
    rect.OffsetRect(offset);
    CDovoGlyphImages::DrawCentered(canvas.DC(), id, rect, variant);
  }

  // Every pixel of the drawing equals the glyph in its variant, laid over
  // a white copy moved by offset.
  static void ExpectShadowedGlyph(ClassicCanvas& drawn, UINT id, int variant, CSize offset, const char* name) {
    // The two layers are drawn on separate canvases and merged pixel by pixel: a glyph pixel wins,
    // and where the glyph canvas still has the paper colour the shadow canvas is used.
    ClassicCanvas glyph, shadow;
    DrawReference(glyph, id, variant);
    DrawReference(shadow, id, CDovoGlyphImages::kWhite, offset);
    // A glyph that failed to load would make both sides of the comparison blank and let it pass.
    ASSERT_FALSE(glyph.IsBlank()) << name;
    int shadowPixels = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        COLORREF expected = glyph.At(x, y);
        if (expected == ClassicCanvas::kPaper) expected = shadow.At(x, y);
        // Counts the pixels where the shadow shows beside the glyph. With none of them the loop
        // would also accept a drawing that has no shadow, so the count is checked at the end.
        shadowPixels += expected != glyph.At(x, y) ? 1 : 0;
        // A failure returns from this helper but not from the test, so the caller goes on to its
        // next case; the name in the message tells which case it was.
        ASSERT_EQ(drawn.At(x, y), expected) << name << " at " << x << "," << y;
      }
    }
    EXPECT_GT(shadowPixels, 0) << name;
  }
};

TEST_F(RibbonGalleriesTest, MarksArrowsAndGalleryGlyphsStandOnAWhiteShadow) {
  struct Case {
    const char* name;
    UINT glyph;
    int variant;
    CSize offset;
    std::function<void(CDC*)> draw;
  };
  // The lambdas in the table capture these locals by reference, so they have to be declared before
  // it and live until the loop is done.
  CDovoRibbonButton item;
  RibbonElementState off;
  off.disabled = TRUE;
  RibbonStateElement<CDovoRibbonButton> disabledItem(kCell, off);
  CDovoRibbonPaletteIcon icon;
  RibbonStateElement<CDovoRibbonPaletteIcon> disabledIcon(kCell, off);
  CDovoVisualManager& look = *m_look;
  // Both marks are drawn on a disabled element and still expect the base variant, while the menu
  // arrow and the gallery scroll icon turn grey with their element. The marks' shadow also moves
  // sideways, the others' just down.
  const Case cases[] = {
      {"check mark", 2, CDovoGlyphImages::kBase, CSize(1, 1),
       [&](CDC* dc) { look.OnDrawRibbonCheckBoxMark(dc, &disabledItem, kCell, TRUE, TRUE, TRUE); }},
      {"radio mark", 12, CDovoGlyphImages::kBase, CSize(1, 1),
       [&](CDC* dc) { look.OnDrawRibbonRadioButtonMark(dc, &disabledItem, kCell, TRUE, TRUE, TRUE); }},
      {"menu arrow", 14, CDovoGlyphImages::kBase, CSize(0, 1),
       [&](CDC* dc) { look.OnDrawRibbonMenuArrow(dc, &item, 14, kCell); }},
      {"disabled menu arrow", 14, CDovoGlyphImages::kGray, CSize(0, 1),
       [&](CDC* dc) { look.OnDrawRibbonMenuArrow(dc, &disabledItem, 14, kCell); }},
      {"gallery scroll", 7, CDovoGlyphImages::kBase, CSize(0, 1),
       [&](CDC* dc) { look.OnDrawRibbonPaletteButtonIcon(dc, &icon, 7, kCell); }},
      {"disabled gallery scroll", 7, CDovoGlyphImages::kGray, CSize(0, 1),
       [&](CDC* dc) { look.OnDrawRibbonPaletteButtonIcon(dc, &disabledIcon, 7, kCell); }},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    c.draw(canvas.DC());
    ExpectShadowedGlyph(canvas, c.glyph, c.variant, c.offset, c.name);
  }
}

// A look in a dark scheme.
class DarkLook : public PlainClassicLook {
 public:
  BOOL IsDarkScheme() const override { return TRUE; }
};

// The alternate flag picks glyph 37 instead of 36, and the state picks the variant. Disabled beats
// the dark scheme, and hot brings a dark scheme back to the base variant. This arrow has no
// shadow: the canvas must equal the bare glyph.
TEST_F(RibbonGalleriesTest, MenuButtonArrowTakesTheVariantOfItsState) {
  struct Case {
    const char* name;
    BOOL alternate, hot, disabled, dark;
    UINT glyph;
    int variant;
  };
  const Case cases[] = {
      {"down", FALSE, FALSE, FALSE, FALSE, 36, CDovoGlyphImages::kBase},
      {"right", TRUE, FALSE, FALSE, FALSE, 37, CDovoGlyphImages::kBase},
      {"disabled", FALSE, FALSE, TRUE, TRUE, 36, CDovoGlyphImages::kLightGray},
      {"dark scheme", FALSE, FALSE, FALSE, TRUE, 36, CDovoGlyphImages::kWhite},
      {"dark scheme, hot", FALSE, TRUE, FALSE, TRUE, 36, CDovoGlyphImages::kBase},
  };
  DarkLook dark;
  for (const Case& c : cases) {
    RibbonElementState state;
    state.hot = c.hot;
    state.disabled = c.disabled;
    RibbonStateElement<CDovoRibbonButton> button(kCell, state);
    ClassicCanvas canvas, reference;
    (c.dark ? static_cast<CDovoVisualManager&>(dark) : *m_look)
        .OnDrawRibbonMenuButtonArrow(canvas.DC(), &button, c.alternate);
    DrawReference(reference, c.glyph, c.variant);
    ASSERT_FALSE(reference.IsBlank()) << c.name;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << c.name << " " << x << "," << y;
    }
  }
  EXPECT_EQ(m_look->GetRibbonMenuButtonArrowSize(), CDovoGlyphImages::Size());
}

// The two link colours differ by a single step of blue, so a mix-up fails the exact comparison.
// Disabled wins over hot.
TEST_F(RibbonGalleriesTest, HyperlinkColourFollowsItsState) {
  dovoGlobalData.m_colorLink = RGB(0, 0, 201);
  dovoGlobalData.m_colorLinkHot = RGB(0, 0, 202);
  struct Case {
    BOOL hot, disabled;
    COLORREF colour;
  };
  for (const Case& c :
       {Case{FALSE, FALSE, RGB(0, 0, 201)}, Case{TRUE, FALSE, RGB(0, 0, 202)}, Case{TRUE, TRUE, kGrayText}}) {
    RibbonElementState state;
    state.hot = c.hot;
    state.disabled = c.disabled;
    RibbonStateElement<CDovoRibbonHyperlink> link(kCell, state);
    EXPECT_EQ(m_look->GetRibbonHyperlinkTextColor(&link), c.colour) << c.hot << c.disabled;
  }
}

TEST_F(RibbonGalleriesTest, GalleryBorderIsAShadowFrame) {
  ClassicCanvas canvas;
  CDovoRibbonPaletteButton gallery;
  m_look->OnDrawRibbonPaletteBorder(canvas.DC(), &gallery, kCell);
  EXPECT_EQ(canvas.At(kCell.left, 20), kBarShadow);
  EXPECT_EQ(canvas.At(kCell.right - 1, 20), kBarShadow);
  EXPECT_EQ(canvas.At(20, kCell.bottom - 1), kBarShadow);
  EXPECT_EQ(canvas.At(20, 20), ClassicCanvas::kPaper);
}

TEST_F(RibbonGalleriesTest, ColourBoxesOfAColumnShareTheirInnerEdges) {
  const COLORREF kFill = RGB(200, 100, 50);
  const COLORREF paper = ClassicCanvas::kPaper;
  // The box (10, 10)-(30, 24); probes on the left, top, right and bottom edge lines, one pixel in from the left
  // and top, two in, and the middle.
  struct Case {
    const char* name;
    BOOL top, bottom, hot, checked;
    COLORREF fill;
    COLORREF left, topEdge, right, bottomEdge, oneIn, twoIn, middle;
  };
  // Left and right edges are drawn in each case, top and bottom ones just when their flag is set;
  // otherwise the fill runs on into that row, as at y = 23 for the top of a column. Hot and
  // checked boxes ignore this and get four edges, light at the top left when hot and at the bottom
  // right when checked, with a light ring one pixel in. Without a colour the inside stays paper.
  const Case cases[] = {
      {"alone", TRUE, TRUE, FALSE, FALSE, kFill, kShadow, kShadow, kShadow, kShadow, kFill, kFill, kFill},
      {"top of column", TRUE, FALSE, FALSE, FALSE, kFill, kShadow, kShadow, kShadow, kFill, kFill, kFill, kFill},
      {"bottom of column", FALSE, TRUE, FALSE, FALSE, kFill, kShadow, kFill, kShadow, kShadow, kFill, kFill, kFill},
      {"inside column", FALSE, FALSE, FALSE, FALSE, kFill, kShadow, kFill, kShadow, kFill, kFill, kFill, kFill},
      {"no colour", FALSE, FALSE, FALSE, FALSE, kNoColor, kShadow, paper, kShadow, paper, paper, paper, paper},
      {"hot", FALSE, FALSE, TRUE, FALSE, kFill, kBarHighlight, kBarHighlight, kBarShadow, kBarShadow, kLightBrush,
       kFill, kFill},
      {"checked", TRUE, TRUE, FALSE, TRUE, kFill, kBarShadow, kBarShadow, kBarHighlight, kBarHighlight, kLightBrush,
       kFill, kFill},
  };
  CDovoRibbonColorButton colours;
  CDovoRibbonPaletteIcon icon;
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    m_look->OnDrawRibbonColorPaletteBox(canvas.DC(), &colours, &icon, c.fill, CRect(10, 10, 30, 24), c.top, c.bottom,
                                        c.hot, c.checked);
    EXPECT_EQ(canvas.At(10, 17), c.left) << c.name;
    EXPECT_EQ(canvas.At(20, 10), c.topEdge) << c.name;
    EXPECT_EQ(canvas.At(29, 17), c.right) << c.name;
    EXPECT_EQ(canvas.At(20, 23), c.bottomEdge) << c.name;
    EXPECT_EQ(canvas.At(11, 11), c.oneIn) << c.name;
    EXPECT_EQ(canvas.At(12, 12), c.twoIn) << c.name;
    EXPECT_EQ(canvas.At(20, 17), c.middle) << c.name;
    EXPECT_EQ(canvas.At(9, 17), paper) << c.name;
    EXPECT_EQ(canvas.At(20, 24), paper) << c.name;
  }
}

}  // namespace
