/*
 * Draws ribbon parts through the look onto a small memory canvas, then checks which scheme image
 * or colour each pixel came from. Most tests set flags on a panel, button or edit, call one
 * drawing or query method of the look, and compare the result with a table row. Pixels just
 * outside a rectangle are expected to keep the plain background, which catches a part that paints
 * too far. Tests that change the look's state between rows put it back, because the rows share one
 * look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2010/tests/SchemeDrawingTest.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Leaves room around kPanel so that overdraw can be seen. The menu skin test reads the column at
// kPanel.left - margin - 1, which stays on the canvas only while the margin is at most 9.
constexpr SIZE kCanvas = {140, 110};
constexpr COLORREF kBack = RGB(200, 200, 200);
const CRect kPanel(10, 5, 110, 95);
// The bottom 17 rows of kPanel, 78 to 94; both rectangles must keep the same bottom edge.
const CRect kCaption(10, 78, 110, 95);
// Each colour has its own red value, so the colour returned by a draw call tells which field the
// look chose.
constexpr COLORREF kText = RGB(1, 0, 0), kTextHot = RGB(2, 0, 0), kContextText = RGB(3, 0, 0),
                   kContextTextHot = RGB(4, 0, 0);

// Stands in for a panel that reports no border; the popup border test expects 0 for it whether or
// not the scheme is loaded.
class BorderlessPanel : public CDovoRibbonPanel {
 public:
  BOOL IsBorderless() const override { return TRUE; }
};

class RibbonPanelsLookTest : public SchemeDrawingTest {
 protected:
  RibbonPanelsLookTest() : SchemeDrawingTest(kCanvas, kBack) {}

  // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
  // checked here before m_look is used.
  void SetUp() override {
    SchemeDrawingTest::SetUp();
    if (HasFatalFailure()) return;
    m_look->m_clrRibbonPanelText = kText;
    m_look->m_clrRibbonPanelTextHighlighted = kTextHot;
    m_look->m_clrRibbonContextPanelText = kContextText;
    m_look->m_clrRibbonContextPanelTextHighlighted = kContextTextHot;
  }

  // Draws with the fixed panel and caption rectangles and returns the caption text colour chosen
  // by the look. The pixels stay on the canvas for the caller to check.
  COLORREF DrawPanel(CDovoRibbonPanel& panel, const char* png = nullptr) {
    const COLORREF text = m_look->OnDrawRibbonPanel(&Canvas(), &panel, kPanel, kCaption);
    Save(png);
    return text;
  }
};

// A category's context number selects the image and the pair of text colours: 0 is plain, 1 red
// and 7 violet. A parent element in quick access mode overrides that, so the last row has context
// 1 but expects the plain image and kTextHot.
TEST_F(RibbonPanelsLookTest, APanelStandsOnTheFullBackgroundInItsContextsColours) {
  CDovoRibbonPanelMenuBar panelPopup;
  // This flag is what lets a panel inside a popup keep its background; the next test uses a popup
  // that does not set it.
  panelPopup.m_bPanelPopup = TRUE;
  CDovoRibbonButton onToolbar;
  onToolbar.m_bQuickAccessMode = TRUE;
  struct Case {
    const char* name;
    int context;
    BOOL highlighted;
    CWnd* parent;
    CDovoBaseRibbonElement* menuElement;
    const char* image;
    COLORREF text;
  };
  const Case cases[] = {
      {"plain", 0, FALSE, nullptr, nullptr, "RB_PNL_BACK", kText},
      {"plain, highlighted", 0, TRUE, nullptr, nullptr, "RB_PNL_BACK", kTextHot},
      {"in a collapsed panel's popup", 0, FALSE, &panelPopup, nullptr, "RB_PNL_BACK", kText},
      {"red", 1, FALSE, nullptr, nullptr, "RB_CTX_R_CAT_PANEL", kContextText},
      {"violet, highlighted", 7, TRUE, nullptr, nullptr, "RB_CTX_V_CAT_PANEL", kContextTextHot},
      {"red, on the quick access toolbar", 1, TRUE, nullptr, &onToolbar, "RB_PNL_BACK", kTextHot},
  };
  // Lives outside the loop because each row's category is built with its address.
  CDovoRibbonBar bar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonCategory category(&bar, c.context);
    CDovoRibbonPanel panel(L"Panel", &category);
    panel.m_bIsHighlighted = c.highlighted;
    panel.m_pParentWnd = c.parent;
    panel.m_pParentMenuElement = c.menuElement;
    // Two rows have context 1. The menu element check keeps the toolbar row from passing the red
    // panel's file name as well.
    EXPECT_EQ(DrawPanel(panel, c.context == 1 && c.menuElement == nullptr ? "ribbon-red-panel.png" : nullptr), c.text);
    // Highlighting selects the second state of the same image, index 1 instead of 0.
    EXPECT_EQ(At(60, 40), (FrameOracle::Part{c.image, c.highlighted ? 1 : 0, 4}));
    // The background runs under the caption too, from the panel's top to its bottom.
    EXPECT_EQ(At(60, kPanel.top).image, c.image);
    // CRect excludes its bottom edge, so row 94 is the last one painted and row 95 must still be
    // background.
    EXPECT_EQ(At(60, kPanel.bottom - 1).image, c.image);
    EXPECT_EQ(At(kPanel.left, 40).image, c.image);
    EXPECT_EQ(m_canvas->pixel(60, kPanel.bottom), kBack);
  }
}

// Skipping the background does not skip the text colour: each row is highlighted and still expects
// kTextHot. The panels have no category, so the plain colours apply.
TEST_F(RibbonPanelsLookTest, CollapsedMenuModeAndOtherPopupsDrawNoBackground) {
  CDovoRibbonPanelMenuBar menuPopup;
  struct Case {
    const char* name;
    BOOL collapsed, menuMode;
    CWnd* parent;
  };
  const Case cases[] = {{"collapsed", TRUE, FALSE, nullptr},
                        {"as menu items", FALSE, TRUE, nullptr},
                        {"in a menu's popup", FALSE, FALSE, &menuPopup}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonPanel panel;
    panel.m_bIsCollapsed = c.collapsed;
    panel.m_bMenuMode = c.menuMode;
    panel.m_bIsHighlighted = TRUE;
    panel.m_pParentWnd = c.parent;
    EXPECT_EQ(DrawPanel(panel), kTextHot);
    EXPECT_EQ(m_canvas->pixel(60, 40), kBack);
  }
}

// Sets up the main panel in either mode. The commands column covers x 20 to 49 and y 20 to 79,
// well inside kPanel, so a backstage fill of the whole panel would be noticed.
class ApplicationMenu : public CDovoRibbonMainPanel {
 public:
  explicit ApplicationMenu(BOOL backstage) {
    m_bBackstageView = backstage;
    m_rectCommands = CRect(20, 20, 50, 80);
  }
};

// In backstage mode the image fills the commands rectangle alone. In menu mode the skin reaches
// beyond the panel by the menu image margin on the left and right.
TEST_F(RibbonPanelsLookTest, TheApplicationMenuShowsItsBackstageCommandsOrItsMenuSkin) {
  ApplicationMenu backstage(TRUE);
  EXPECT_EQ(DrawPanel(backstage, "ribbon-backstage-commands.png"), kText);
  EXPECT_EQ(At(35, 50).image, "RB_BS_PNL_BACK");
  EXPECT_EQ(At(20, 20).image, "RB_BS_PNL_BACK");
  EXPECT_EQ(m_canvas->pixel(50, 50), kBack) << "only the commands column";
  EXPECT_EQ(m_canvas->pixel(19, 50), kBack);

  ApplicationMenu menu(FALSE);
  const int margin = m_look->GetMenuImageMargin();
  // With a margin of 0 the checks below would fall on the panel's own edges and say nothing about
  // the skin growing outwards.
  ASSERT_GT(margin, 0);
  EXPECT_EQ(DrawPanel(menu), kText);
  EXPECT_EQ(At(kPanel.left - margin, 40).image, "RB_PNL_MAIN");
  EXPECT_EQ(At(kPanel.right + margin - 1, 40).image, "RB_PNL_MAIN");
  EXPECT_EQ(m_canvas->pixel(kPanel.left - margin - 1, 40), kBack);
}

// The call returns the caption colour and paints nothing: (60, 85) lies inside kCaption and stays
// background. The panel is highlighted, yet the ordinary caption colour is expected.
TEST_F(RibbonPanelsLookTest, ThePanelCaptionIsLeftToThePanelsBackground) {
  CDovoRibbonPanel panel;
  panel.m_bIsHighlighted = TRUE;
  m_look->m_clrRibbonPanelCaptionText = RGB(5, 0, 0);
  EXPECT_EQ(m_look->OnFillRibbonPanelCaption(&Canvas(), &panel, kCaption), RGB(5, 0, 0));
  EXPECT_EQ(m_canvas->pixel(60, 85), kBack);
}

// Asks for each border twice, with the scheme loaded and with m_bLoaded cleared. Only the rows
// without a panel differ, 0 against 2; with a panel, the panel decides in both cases.
TEST_F(RibbonPanelsLookTest, ThePopupBorderIsNoneWithoutAPanelWhileTheSchemeDraws) {
  CDovoRibbonPanel scenic;
  scenic.m_bScenicLook = TRUE;
  CDovoRibbonPanel plain;
  BorderlessPanel borderless;
  struct Case {
    const char* name;
    CDovoRibbonPanel* panel;
    bool element;
    int styled, unstyled;
  };
  const Case cases[] = {{"no element", nullptr, false, 0, 2},
                        {"an element outside panels", nullptr, true, 0, 2},
                        {"on a scenic panel", &scenic, true, 2, 2},
                        {"on a plain panel", &plain, true, 4, 4},
                        {"on a borderless panel", &borderless, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoBaseRibbonElement element;
    element.m_pParentPanel = c.panel;
    // A null element and an element whose parent panel is null are separate inputs that must give
    // the same answer.
    const CDovoBaseRibbonElement* asked = c.element ? &element : nullptr;
    EXPECT_EQ(m_look->GetRibbonPopupBorderSize(asked), c.styled);
    // As a failed load leaves it.
    m_look->m_bLoaded = FALSE;
    EXPECT_EQ(m_look->GetRibbonPopupBorderSize(asked), c.unstyled);
    // The look is shared by the rows, so the next styled query needs the flag set again.
    m_look->m_bLoaded = TRUE;
  }
}

TEST_F(RibbonPanelsLookTest, TheMinimizeButtonShowsTheSchemesArrowCentred) {
  CDovoBaseRibbonElement button;
  // The spare space is even both ways, 21 - 9 = 12 and 19 - 9 = 10, so centring the icon needs no
  // rounding.
  button.SetRect(CRect(20, 20, 41, 39));
  const CSize icon = m_look->m_RibbonBtnMinimizeIcon.GetImageSize();
  ASSERT_EQ(icon, CSize(9, 9));
  // The reported size is 4 wider than the image; the pixel checks below follow the 9 x 9 image.
  EXPECT_EQ(m_look->GetRibbonMinimizeButtonImageSize(), CSize(13, 9));
  for (const BOOL minimized : {FALSE, TRUE}) {
    SCOPED_TRACE(minimized ? "minimized" : "open");
    m_look->OnDrawRibbonMinimizeButtonImage(&Canvas(), &button, minimized);
    // 21 x 19 around a 9 x 9 image: from (26, 25) to (34, 33).
    EXPECT_EQ(At(30, 29), (FrameOracle::Part{"RB_BTN_MINIMIZE_ICON", minimized ? 1 : 0, 4}));
    EXPECT_EQ(At(26, 25).image, "RB_BTN_MINIMIZE_ICON");
    EXPECT_EQ(At(34, 33).image, "RB_BTN_MINIMIZE_ICON");
    EXPECT_EQ(m_canvas->pixel(25, 29), kBack);
    EXPECT_EQ(m_canvas->pixel(35, 29), kBack);
    EXPECT_EQ(m_canvas->pixel(30, 24), kBack);
  }
  // The loop ended on the minimized image, so the open one is drawn again. Both samples must come
  // from the same image state to be comparable.
  m_look->OnDrawRibbonMinimizeButtonImage(&Canvas(), &button, FALSE);
  const COLORREF opaque = m_canvas->pixel(30, 29);
  button.m_bIsDisabled = TRUE;
  m_look->OnDrawRibbonMinimizeButtonImage(&Canvas(), &button, FALSE);
  const COLORREF faded = m_canvas->pixel(30, 29);
  // A disabled icon is blended at 128/255 over the background. With an opaque channel of 100 over
  // 200, the expected value is 200 - 100 * 128 / 255 = 150. The formula starts from kBack, so it
  // relies on Canvas() giving a fresh background, not the opaque icon. The tolerance of 1 absorbs
  // rounding.
  EXPECT_NEAR(GetRValue(faded), GetRValue(kBack) + (GetRValue(opaque) - GetRValue(kBack)) * 128 / 255, 1);
  EXPECT_NEAR(GetGValue(faded), GetGValue(kBack) + (GetGValue(opaque) - GetGValue(kBack)) * 128 / 255, 1);

  // Without its icon the look has no image of its own for the button.
  m_look->m_RibbonBtnMinimizeIcon.Clear();
  EXPECT_EQ(m_look->GetRibbonMinimizeButtonImageSize(), CSize(0, 0));
}

TEST_F(RibbonPanelsLookTest, GroupsOfButtonsAreSeparatedByTheSchemesLine) {
  EXPECT_EQ(m_look->GetRibbonButtonsGroupSeparatorWidth(), 3);
  EXPECT_TRUE(m_look->IsRibbonDrawButtonsGroupSeparator());
  // The rectangle is 3 wide, matching the reported separator width; x 33 and y 40 are the first
  // pixels outside it.
  m_look->OnDrawRibbonButtonsGroupSeparator(&Canvas(), CRect(30, 10, 33, 40));
  EXPECT_EQ(At(31, 25).image, "RB_BTN_GRP_SEPARATOR");
  EXPECT_EQ(m_canvas->pixel(33, 25), kBack);
  EXPECT_EQ(m_canvas->pixel(31, 40), kBack);
  EXPECT_EQ(m_look->GetRibbonLargeFont(), &dovoGlobalData.m_fontMedium);
}

// An edit with m_bPanelPopupOption set takes its colour from the global data. Any other edit must
// get exactly what the 2007 base class answers; the qualified call bypasses the override to obtain
// that.
TEST_F(RibbonPanelsLookTest, AnEditOfAPopupPanelTakesTheWindowOrFaceColour) {
  CDovoRibbonEdit edit;
  edit.m_bPanelPopupOption = TRUE;
  EXPECT_EQ(m_look->GetRibbonEditBackgroundColor(&edit, FALSE, FALSE, FALSE), dovoGlobalData.m_colorWindow);
  EXPECT_EQ(m_look->GetRibbonEditBackgroundColor(&edit, TRUE, FALSE, TRUE), dovoGlobalData.m_colorFace);
  CDovoRibbonEdit onRibbon;
  m_look->m_clrRibbonEdit = RGB(6, 0, 0);
  m_look->m_clrRibbonEditHighlighted = RGB(7, 0, 0);
  EXPECT_EQ(m_look->GetRibbonEditBackgroundColor(&onRibbon, FALSE, FALSE, FALSE),
            m_look->CDovoVisualManager2007::GetRibbonEditBackgroundColor(&onRibbon, FALSE, FALSE, FALSE));
  EXPECT_EQ(m_look->GetRibbonEditBackgroundColor(&onRibbon, TRUE, FALSE, FALSE),
            m_look->CDovoVisualManager2007::GetRibbonEditBackgroundColor(&onRibbon, TRUE, FALSE, FALSE));
}

// Draws the expected glyph on a second canvas with CDovoGlyphImages and compares the two pixel by
// pixel, so position and variant are checked together. When disabled, blue uses the light gray
// variant and black the gray one.
TEST_F(RibbonPanelsLookTest, AGalleryGlyphIsCentredAndGreyedByTheStyleWhenDisabled) {
  constexpr UINT kGlyph = 0;
  const CRect rect(20, 20, 40, 40);
  struct Case {
    const char* name;
    int style;
    BOOL disabled;
    int variant;
  };
  const Case cases[] = {{"enabled", CDovoVisualManager2010::kBlue, FALSE, CDovoGlyphImages::kBase},
                        {"disabled, blue", CDovoVisualManager2010::kBlue, TRUE, CDovoGlyphImages::kLightGray},
                        {"disabled, black", CDovoVisualManager2010::kBlack, TRUE, CDovoGlyphImages::kGray}};
  // The style is a static member that outlives this test, so it is saved here and restored after
  // the loop.
  const int style = CDovoVisualManager2010::m_nStyle2010;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoVisualManager2010::m_nStyle2010 = c.style;
    CDovoRibbonPaletteIcon icon;
    icon.m_bIsDisabled = c.disabled;
    m_look->OnDrawRibbonPaletteButtonIcon(&Canvas(), &icon, kGlyph, rect);
    wintest::MemoryCanvas expected(kCanvas);
    // FromHandle returns a temporary wrapper that does not own the device context; the memory
    // canvas must outlive its use.
    CDC& expectedDc = *CDC::FromHandle(expected.dc());
    expectedDc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBack);
    CDovoGlyphImages::DrawCentered(&expectedDc, kGlyph, rect, c.variant);
    // Two blank canvases would match as well, so the count proves that the glyph really left some
    // pixels.
    int glyphPixels = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        EXPECT_EQ(m_canvas->pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
        if (expected.pixel(x, y) != kBack) ++glyphPixels;
      }
    }
    EXPECT_GT(glyphPixels, 0);
  }
  CDovoVisualManager2010::m_nStyle2010 = style;
}

}  // namespace
