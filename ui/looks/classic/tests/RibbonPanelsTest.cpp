/*
 * Checks how the classic look paints ribbon panels, their captions, launch buttons, default
 * buttons and popup parts, and which sizes and colours it reports for them. Fills and frames are
 * probed or compared on a ClassicCanvas, while text, its position and its colour come from a
 * metafile recording. Two helper classes observe calls rather than pixels: ImageButton notes the
 * image and text rectangles it is given, and CountingLook notes the order of the drawing hooks.
 * Tests that depend on caption colours use a fixture of their own, which adds them to the shared
 * dovoGlobalData before the test runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

using RibbonPanelsTest = ClassicLookTest;

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
// Four different levels of green, so that a pixel or a recorded text colour points to exactly one
// of the caption settings.
constexpr COLORREF kActiveCaption = RGB(0, 40, 0);
constexpr COLORREF kInactiveCaption = RGB(0, 50, 0);
constexpr COLORREF kCaptionText = RGB(0, 60, 0);
constexpr COLORREF kInactiveCaptionText = RGB(0, 70, 0);

// The caption colours on top of the fixture's bar colours.
class RibbonPanelsCaptionTest : public ClassicLookTest {
 protected:
  void SetUp() override {
    ClassicLookTest::SetUp();
    CDovoGlobalData& data = dovoGlobalData;
    data.m_colorCaptionText = kCaptionText;
    data.m_colorInactiveCaptionText = kInactiveCaptionText;
    // The text colours are plain values, but a GDI brush cannot change its colour once created, so
    // the fills need new brushes.
    Remake(data.m_brushActiveCaption, kActiveCaption);
    Remake(data.m_brushInactiveCaption, kInactiveCaption);
  }
};

// The selection fill and its text colour need both a collapsed panel and a focused default button.
// On an expanded panel that focus changes nothing; on a collapsed one it beats the highlight. The
// etched frame is expected in each case.
TEST_F(RibbonPanelsTest, PanelIsEtchedAndShowsItsFocusedDefaultButton) {
  struct Case {
    const char* name;
    BOOL collapsed, focused, highlighted;
    COLORREF text;
    bool selectionFill, highlightFill;
  };
  const Case cases[] = {
      {"idle", 0, 0, 0, kBarText, false, false},
      {"collapsed, button focused", 1, 1, 0, kSelectionText, true, false},
      {"collapsed and highlighted, button focused", 1, 1, 1, kSelectionText, true, false},
      {"expanded, button focused", 0, 1, 0, kBarText, false, false},
      {"highlighted", 0, 0, 1, kBarText, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonPanel panel(L"Clipboard");
    panel.m_bIsCollapsed = test.collapsed;
    panel.m_bIsHighlighted = test.highlighted;
    panel.GetDefaultButton().m_bIsFocused = test.focused;
    ClassicCanvas canvas(50, 50);
    // The highlight frame has its sides at x = 5 and 44; the shadow frame, at (4, 4)-(44, 44), has
    // them at 4 and 43. That gives the pairs of neighbouring lines probed below.
    const CRect rect(5, 5, 45, 45);
    EXPECT_EQ(m_look->OnDrawRibbonPanel(canvas.DC(), &panel, rect, CRect(5, 35, 45, 45)), test.text);
    const COLORREF inside = canvas.At(25, 25);
    EXPECT_EQ(inside == kSelection, test.selectionFill);
    // The exact highlight colour is left open: the inside has to be painted, and not in the
    // selection colour.
    EXPECT_EQ(inside != kPaper && inside != kSelection, test.highlightFill);
    // Highlight around the rectangle, shadow around it moved one pixel up and left.
    EXPECT_EQ(canvas.At(4, 25), kBarShadow);
    EXPECT_EQ(canvas.At(5, 25), kBarHighlight);
    EXPECT_EQ(canvas.At(43, 25), kBarShadow);
    EXPECT_EQ(canvas.At(44, 25), kBarHighlight);
    EXPECT_EQ(canvas.At(25, 4), kBarShadow);
    EXPECT_EQ(canvas.At(25, 44), kBarHighlight);
  }
}

// High contrast beats the highlight: nothing is filled and the text takes the bar's text colour. A
// launch button shortens the room for the text but not the fill, which still reaches x = 96.
TEST_F(RibbonPanelsCaptionTest, PanelCaptionIsFilledInCaptionColoursAndEndsAtTheLaunchButton) {
  struct Case {
    const char* name;
    BOOL highlighted, highContrast, launch;
    COLORREF fill, text;
  };
  const Case cases[] = {
      {"inactive", 0, 0, 0, kInactiveCaption, kInactiveCaptionText},
      {"highlighted", 1, 0, 0, kActiveCaption, kCaptionText},
      {"with a launch button", 0, 0, 1, kInactiveCaption, kInactiveCaptionText},
      {"high contrast", 1, 1, 0, kPaper, kBarText},
  };
  const CRect caption(0, 0, 100, 16);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    CDovoRibbonPanel panel(L"C");
    panel.m_bIsHighlighted = test.highlighted;
    if (test.launch) {
      panel.GetLaunchButton().m_nID = 100;
      panel.GetLaunchButton().SetRect(CRect(60, 1, 75, 15));
    }
    ClassicCanvas canvas(100, 16);
    m_look->OnDrawRibbonPanelCaption(canvas.DC(), &panel, caption);
    // Filled one pixel in, three from the right.
    EXPECT_EQ(canvas.At(1, 1), test.fill);
    EXPECT_EQ(canvas.At(96, 14), test.fill);
    EXPECT_EQ(canvas.At(97, 8), kPaper);
    EXPECT_EQ(canvas.At(0, 8), kPaper);

    // A metafile's stock font measures wider than it draws.
    EmfRecording recording([&](CDC& dc) {
      dc.SelectObject(&dovoGlobalData.m_fontMain);
      m_look->OnDrawRibbonPanelCaption(&dc, &panel, caption);
    });
    ASSERT_EQ(recording.Texts().size(), 1U);
    const EmfRecording::Text& text = recording.Texts().front();
    EXPECT_EQ(text.text, L"C");
    EXPECT_EQ(text.color, test.text);
    // Centred between the caption's inner left and its right end.
    const int right = test.launch ? 60 : 97;
    // Without a button the middle is (1 + 97) / 2 = 49; with one whose left side is at 60 it is (1
    // + 60) / 2 = 30. The pixel of tolerance absorbs the integer halving.
    EXPECT_NEAR(text.origin.x + text.width / 2, (1 + right) / 2, 1);
  }
}

// Disabled gives the grey variant even when hot. Hot gives the base variant, except in high
// contrast, where the variant is chosen for the bar's text colour. Otherwise the caption text
// colour decides. The panel is highlighted in all five cases, so that colour is
// m_colorCaptionText, the one the loop sets.
TEST_F(RibbonPanelsCaptionTest, LaunchGlyphContrastsWithTheCaption) {
  UseDistinctGlyphVariants();
  struct Case {
    const char* name;
    BOOL disabled, hot, panelHighlighted, highContrast;
    COLORREF captionText;
    int variant;
  };
  const Case cases[] = {
      {"disabled", 1, 1, 1, 0, RGB(255, 255, 255), CDovoGlyphImages::kGray},
      {"on a light caption text", 0, 0, 1, 0, RGB(255, 255, 255),
       CDovoGlyphImages::GetStateByColor(RGB(255, 255, 255), FALSE)},
      {"on a dark caption text", 0, 0, 1, 0, RGB(0, 0, 0), CDovoGlyphImages::GetStateByColor(RGB(0, 0, 0), FALSE)},
      {"hot", 0, 1, 1, 0, RGB(255, 255, 255), CDovoGlyphImages::kBase},
      {"hot in high contrast", 0, 1, 1, 1, RGB(255, 255, 255), CDovoGlyphImages::GetStateByColor(kBarText, FALSE)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_colorCaptionText = test.captionText;
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    CDovoRibbonPanel panel(L"Clipboard");
    panel.m_bIsHighlighted = test.panelHighlighted;
    CDovoRibbonLaunchButton& button = panel.GetLaunchButton();
    button.SetRect(CRect(0, 0, 15, 15));
    button.m_bIsDisabled = test.disabled;
    button.m_bIsHighlighted = test.hot;
    ClassicCanvas canvas(15, 15), reference(15, 15);
    m_look->OnDrawRibbonLaunchButton(canvas.DC(), &button, &panel);
    CDovoGlyphImages::DrawCentered(reference.DC(), 35, CRect(0, 0, 15, 15), test.variant);
    // A hot button is framed like any ribbon button, disabled or not.
    EXPECT_EQ(canvas.At(0, 0), test.hot ? kBarHighlight : ClassicCanvas::kPaper);
    // Inside the one-pixel frame the reference is the bare glyph on paper, so a hot button must
    // not fill its background here.
    for (int y = 1; y < 14; ++y) {
      for (int x = 1; x < 14; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
    }
  }
}

// A button with images of fixed sizes that records where it was asked to draw.
class ImageButton : public CDovoRibbonButton {
 public:
  struct Drawn {
    RibbonImageType type;
    CRect rect;
  };
  CSize GetImageSize(RibbonImageType type) const override {
    return type == RibbonImageLarge ? CSize(32, 32) : CSize(16, 16);
  }
  // Paints nothing and returns TRUE, so the placement is read from the list and a recording holds
  // no image.
  BOOL DrawImage(CDC* /*pDC*/, RibbonImageType type, CRect rectImage) override {
    images.push_back({type, rectImage});
    return TRUE;
  }
  // Notes the rectangle, then lets the base class draw, so that the text still reaches the
  // recording. When this is not called textRect stays empty, which the two kinds of copy rely on.
  void DrawDefaultPanelText(CDC* pDC, CRect rectText) override {
    textRect = rectText;
    CDovoRibbonButton::DrawDefaultPanelText(pDC, rectText);
  }

  std::vector<Drawn> images;
  CRect textRect;
};

// Counts the fills and borders a default button asks for.
class CountingLook : public PlainClassicLook {
 public:
  COLORREF OnFillRibbonButton(CDC* /*pDC*/, CDovoRibbonButton* /*pButton*/) override {
    calls.push_back("fill");
    return kNone;
  }
  void OnDrawRibbonButtonBorder(CDC* /*pDC*/, CDovoRibbonButton* /*pButton*/) override { calls.push_back("border"); }
  // Unlike the fill and border hooks, this one logs its call and then passes it on to the real
  // drawing.
  COLORREF OnDrawRibbonDefaultPaneButtonContext(CDC* pDC, CDovoRibbonButton* pButton) override {
    calls.push_back("context");
    return PlainClassicLook::OnDrawRibbonDefaultPaneButtonContext(pDC, pButton);
  }

  std::vector<std::string> calls;
};

// The lists are compared whole, so order counts: the fill has to come before the content, which it
// could otherwise cover, and the border after it. On the ribbon itself the content is drawn with
// neither.
TEST_F(RibbonPanelsTest, DefaultButtonIsFramedOnlyAsACopy) {
  struct Case {
    const char* name;
    BOOL quickAccess, menuCopy;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"on the ribbon", FALSE, FALSE, {"context"}},
      {"on the quick access toolbar", TRUE, FALSE, {"fill", "context", "border"}},
      {"in the application menu", FALSE, TRUE, {"fill", "context", "border"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CountingLook look;
    ImageButton button;
    button.SetRect(CRect(0, 0, 60, 80));
    button.m_bQuickAccessMode = test.quickAccess;
    button.m_bApplicationMenuCopy = test.menuCopy;
    ClassicCanvas canvas(60, 80);
    look.OnDrawRibbonDefaultPaneButton(canvas.DC(), &button);
    EXPECT_EQ(look.calls, test.calls);
  }
}

// For the button (10, 5)-(70, 85): on the ribbon the image, 32 high, starts 10 below the top at 15
// and ends at 47, and the text gets the rest. On the toolbar the small image is handed the whole
// rectangle and there is no text. In the menu the image starts 3 pixels in, at 13, and being 16
// wide ends at 29; its text is drawn without DrawDefaultPanelText, so the text rectangle stays
// empty.
TEST_F(RibbonPanelsTest, DefaultButtonPlacesItsImageAndText) {
  const CRect rect(10, 5, 70, 85);
  struct Case {
    const char* name;
    BOOL quickAccess, menuCopy;
    CDovoBaseRibbonElement::RibbonImageType type;
    CRect image;
    CRect text;
  };
  const Case cases[] = {
      {"on the ribbon", FALSE, FALSE, CDovoBaseRibbonElement::RibbonImageLarge, CRect(10, 15, 70, 47),
       CRect(10, 47, 70, 85)},
      {"on the quick access toolbar", TRUE, FALSE, CDovoBaseRibbonElement::RibbonImageSmall, rect, CRect()},
      {"in the application menu", FALSE, TRUE, CDovoBaseRibbonElement::RibbonImageSmall, CRect(13, 5, 29, 85), CRect()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ImageButton button;
    button.SetRect(rect);
    button.m_strText = L"Paste";
    button.m_bQuickAccessMode = test.quickAccess;
    button.m_bApplicationMenuCopy = test.menuCopy;
    EmfRecording recording([&](CDC& dc) {
      dc.SelectObject(&dovoGlobalData.m_fontMain);
      m_look->OnDrawRibbonDefaultPaneButtonContext(&dc, &button);
    });
    ASSERT_EQ(button.images.size(), 1U);
    EXPECT_EQ(button.images.front().type, test.type);
    EXPECT_EQ(button.images.front().rect, test.image);
    EXPECT_EQ(button.textRect, test.text);
    // A toolbar copy has no text, so it must leave the pass before the check for one recorded
    // text.
    if (test.quickAccess) {
      EXPECT_TRUE(recording.Texts().empty());
      continue;
    }
    ASSERT_EQ(recording.Texts().size(), 1U);
    EXPECT_EQ(recording.Texts().front().text, L"Paste");
    // A menu copy's text starts three pixels after its image.
    if (test.menuCopy) {
      EXPECT_EQ(recording.Texts().front().origin.x, 32);
    }
  }
}

// The square measures 18 pixels, the height of 20 less one pixel above and below. It ends one
// pixel from the right, at 59, and so starts at 41. The whole canvas is compared, so drawing
// outside the square fails too.
TEST_F(RibbonPanelsTest, IndicatorIsAFramedSquareAtTheRight) {
  UseDistinctGlyphVariants();
  ClassicCanvas canvas(60, 20), reference(60, 20);
  CDovoRibbonButton button;
  m_look->OnDrawRibbonDefaultPaneButtonIndicator(canvas.DC(), &button, CRect(0, 0, 60, 20), FALSE, FALSE);
  const CRect square(41, 1, 59, 19);
  reference.DC()->FillSolidRect(square, kBarFace);
  reference.DC()->Draw3dRect(square, kBarShadow, kBarShadow);
  // The white copy goes first, one pixel lower, and the glyph over it; the other way round the
  // shadow could cover parts of the glyph.
  CDovoGlyphImages::DrawCentered(reference.DC(), 0, square + CPoint(0, 1), CDovoGlyphImages::kWhite);
  CDovoGlyphImages::DrawCentered(reference.DC(), 0, square, CDovoGlyphImages::kBase);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
  }
}

TEST_F(RibbonPanelsTest, ApplicationMenuFramesAndAreas) {
  {
    SCOPED_TRACE("main panel frame");
    ClassicCanvas canvas(40, 40);
    m_look->OnDrawRibbonMainPanelFrame(canvas.DC(), nullptr, CRect(5, 5, 35, 35));
    EXPECT_EQ(canvas.At(5, 20), kBarShadow);
    EXPECT_EQ(canvas.At(34, 20), kBarShadow);
    EXPECT_EQ(canvas.At(4, 20), kBarHighlight);
    EXPECT_EQ(canvas.At(35, 20), kBarHighlight);
    EXPECT_EQ(canvas.At(20, 20), kPaper);
  }
  {
    SCOPED_TRACE("recent files");
    CDovoRibbonMainPanel panel;
    // With the separator at 20 the left part ends in a highlight line at x = 19, opposite the
    // shadow line at x = 5. The face colour goes on to its right up to the last column, 34, where
    // no line is expected.
    panel.m_nSeparatorX = 20;
    ClassicCanvas canvas(40, 40);
    m_look->OnDrawRibbonRecentFilesFrame(canvas.DC(), &panel, CRect(5, 5, 35, 35));
    EXPECT_EQ(canvas.At(5, 20), kShadow);
    EXPECT_EQ(canvas.At(19, 20), kBtnHighlight);
    EXPECT_EQ(canvas.At(12, 20), kFace);
    EXPECT_EQ(canvas.At(25, 20), kFace);
    EXPECT_EQ(canvas.At(34, 20), kFace);
  }
  struct Fill {
    const char* name;
    std::function<void(CDC*, CRect)> draw;
    COLORREF colour;
  };
  const Fill fills[] = {
      {"menu area", [&](CDC* dc, CRect rect) { m_look->OnFillRibbonMenuArea(dc, nullptr, rect); }, kWindow},
      {"menu bar", [&](CDC* dc, CRect rect) { m_look->OnFillRibbonPanelMenuBar(dc, nullptr, rect); }, kBarFace},
      {"menu bar list", [&](CDC* dc, CRect rect) { m_look->OnFillRibbonPanelMenuBarList(dc, nullptr, rect); }, kWindow},
  };
  for (const Fill& fill : fills) {
    SCOPED_TRACE(fill.name);
    ClassicCanvas canvas(20, 20);
    // Right and bottom sides are exclusive, so (17, 17) is the last pixel painted and (18, 18)
    // must still be paper.
    fill.draw(canvas.DC(), CRect(2, 2, 18, 18));
    EXPECT_EQ(canvas.At(2, 2), fill.colour);
    EXPECT_EQ(canvas.At(17, 17), fill.colour);
    EXPECT_EQ(canvas.At(18, 18), kPaper);
  }
}

// A panel whose contents carry no border, as a gallery's does.
class BorderlessPanel : public CDovoRibbonPanel {
 public:
  BOOL IsBorderless() const override { return TRUE; }
};

// Without an element, or with one that has no panel, the border is 2. A plain panel widens it to
// 4, a scenic one keeps it at 2 and a borderless one removes it.
TEST_F(RibbonPanelsTest, PopupBorderDependsOnThePanel) {
  CDovoRibbonPanel plain, scenic;
  scenic.m_bScenicLook = TRUE;
  BorderlessPanel borderless;
  struct Case {
    const char* name;
    CDovoRibbonPanel* panel;
    int size;
  };
  const Case cases[] = {
      {"no panel", nullptr, 2}, {"plain", &plain, 4}, {"scenic", &scenic, 2}, {"borderless", &borderless, 0}};
  EXPECT_EQ(m_look->GetRibbonPopupBorderSize(nullptr), 2);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonButton element;
    element.m_pParentPanel = test.panel;
    EXPECT_EQ(m_look->GetRibbonPopupBorderSize(&element), test.size);
  }
}

// Both answers come from the same look: setting the flag between the two calls is enough to change
// the colour, so the look must not keep its first answer.
TEST_F(RibbonPanelsTest, BackstageTextIsBlackUnlessHighContrast) {
  EXPECT_EQ(m_look->GetRibbonBackstageTextColor(), RGB(0, 0, 0));
  dovoGlobalData.m_highContrastWhite = TRUE;
  EXPECT_EQ(m_look->GetRibbonBackstageTextColor(), kBarText);
}

}  // namespace
